// The close-ups: the picture on the panel, which objects have one, the magic parchment's marks,
// and the click that puts it away, keeping the object chosen or not by where the pointer is.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/state.h"
#include "objects/closeup.h"
#include "objects/inventory.h"
#include "objects/takeform.h"
#include "platform/app.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kFlasks = 0xFF336699;
constexpr uint32_t kParchment = 0xFFC0A060;
// The overlays' colours: Image11(i) is kOverlay + i.
constexpr uint32_t kOverlay = 0xFF200000;
const std::string kDisc = "D:\\OZMIRE\\";

class Closeup : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // The close-up pictures: the flasks at a quarter of their shown size, the parchment whole.
    machine.write(kDisc + "maison\\flacons.bit", plat::solid_bmp(320, 240, kFlasks));
    machine.write(kDisc + "labo\\parchmag.bit", plat::solid_bmp(640, 480, kParchment));
    // The parchment's overlays, 6 x 3 each; the pointers of the close-up and of the scene.
    for (int i = 0; i <= 11; ++i)
      machine.write("C:\\ORVANDESSE\\forms\\Game\\Image11_" + std::to_string(i) + ".bmp",
                    plat::solid_bmp(6, 3, kOverlay + static_cast<uint32_t>(i)));
    for (int i : {0, 2, 5}) store_picture("Image1_" + std::to_string(i), 0xFF000100u * (i + 1));
  }
  static void carry(std::initializer_list<int> objects) {
    g.inventory.fill(-1);
    g.inventory_last = -1;
    for (int n : objects) add_object(n);
  }
  // A left click on slot 0 of a freshly opened inventory window.
  static void pick_first() {
    objects_list();
    takeform().Picture2_MouseUp(0, plat::kLeftButton);
  }
  // The trace of a player carrying the flasks in the room ROOM of the house, who runs the
  // script; `then` changes the game after the room is shown.
  std::string play_in_room(const std::vector<std::string>& script,
                           const std::function<void()>& then = {}) {
    const std::string place = kDisc + "maison\\";
    testing::write_fixture_place(machine, place, {}, {"ROOM"});
    plat::set_state_printer([](std::string_view name) { return format_field(name); });
    const std::string text = run(
        [&] {
          carry({9});
          g.place_dir = place;
          show_scene("ROOM.txt");
          if (then) then();
        },
        script);
    plat::set_state_printer(nullptr);
    return text;
  }
  static uint32_t panel_pixel(int x, int y) {
    const plat::Picture drawn = game().Disp_Object.image();
    if (!drawn) return game().Disp_Object.back_color() == 0 ? kBlack : 0;
    return drawn->pixels[static_cast<size_t>(y) * drawn->width + x];
  }
};

TEST_F(Closeup, TheFlasksCoverTheScreenWithTheirPictureScaledIntoTheMiddle) {
  const auto events = run_events([] {
    carry({9, 2});
    pick_first();
    Game& w = game();
    EXPECT_FALSE(takeform().loaded());
    EXPECT_EQ(g.selected_slot, 0);
    EXPECT_EQ(g.closeup_shown, -1);
    EXPECT_TRUE(w.Disp_Object.visible());
    EXPECT_EQ(w.Disp_Object.left(), 0);
    EXPECT_EQ(w.Disp_Object.top(), 0);
    EXPECT_EQ(w.Disp_Object.width(), 800);
    EXPECT_EQ(w.Disp_Object.height(), 600);
    EXPECT_EQ(w.Disp_Object.mouse_icon(), w.Image1(0).picture());
    EXPECT_FALSE(w.Savepic.visible());
    EXPECT_FALSE(w.Savepic.auto_size);
    EXPECT_EQ(w.Savepic.picture(), nullptr);
    // The picture fills 640 x 480 from (80, 60); the rest is black.
    for (auto [x, y] : {std::pair{80, 60}, {719, 539}, {400, 300}})
      EXPECT_EQ(panel_pixel(x, y), kFlasks);
    for (auto [x, y] : {std::pair{79, 60}, {80, 59}, {720, 539}, {719, 540}})
      EXPECT_EQ(panel_pixel(x, y), kBlack) << x << "," << y;

    // No second close-up while this one shows.
    show_document(2);
    EXPECT_EQ(panel_pixel(400, 300), kFlasks);
  });
  const std::string savepic = "picture Game.Savepic ";
  std::vector<std::string> loads;
  for (const std::string& e : events)
    if (e.rfind(savepic, 0) == 0) loads.push_back(e.substr(savepic.size()));
  EXPECT_EQ(loads, (std::vector<std::string>{R"("D:\\OZMIRE\\maison\\flacons.bit")", R"("")"}));
}

TEST_F(Closeup, TheKeysAndTheStonesHaveNoneAndTheOthersFollowTheirState) {
  struct Case {
    int object;
    std::function<void()> state;
    std::string picture;  // closeup_picture
    bool panel;           // a close-up shows
  };
  const Case cases[] = {
      {1, {}, "", false},
      {6, {}, "", false},
      {15, {}, "", false},
      {5, {}, "chateau\\plan.bit", true},  // missing on this disc: a black panel
      {17, [] { g.sphere_metal = 2; }, "labo\\bronze.bit", true},
      {17, [] { g.sphere_metal = 4; }, "labo\\or.bit", true},
      {17, [] { g.sphere_metal = 0; }, "", true},  // no metal: a black panel
      {18, [] { g.pentacle_pieces = 3; }, "labo\\pentakle3.bit", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    run([&] {
      if (c.state) c.state();
      carry({c.object});
      pick_first();
      EXPECT_EQ(closeup_picture(c.object), c.picture);
      EXPECT_EQ(g.selected_slot, 0) << "chosen, with or without a close-up";
      EXPECT_EQ(game().Disp_Object.visible(), c.panel);
      EXPECT_EQ(g.closeup_shown, c.panel ? -1 : 0);
      if (c.panel) {
        EXPECT_EQ(panel_pixel(400, 300), kBlack);
      }
      EXPECT_EQ(g.martin_plan_taken, c.object == 5 ? -1 : 0) << "the plan, once seen, is taken";
    });
  }
}

TEST_F(Closeup, TheMagicParchmentShowsTheMarksOfWhatIsStillToBeFound) {
  auto found_all = [] {
    g.inter_reached = g.rouille_knockout_done = g.objects_recovered = -1;
    g.flasks_held = g.goblets_held = -1;
    g.pentagram_held = 0;
    g.glass_state = 2;
  };
  struct Case {
    const char* what;
    std::function<void()> state;
    std::vector<int> overlays;
  };
  const Case cases[] = {
      {"nothing found yet", {}, {11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"everything found", found_all, {}},
      {"the pentagram piece still held",
       [&] {
         found_all();
         g.pentagram_held = -1;
       },
       {0}},
      {"the pentagram piece held and the pentacle whole",
       [&] {
         found_all();
         g.pentagram_held = -1;
         g.pentacle_pieces = 4;
       },
       {}},
      {"the goblets and the filled glass",
       [] { g.goblets_held = -1, g.glass_state = 2; },
       {11, 0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run([&] {
      if (c.state) c.state();
      EXPECT_EQ(parchment_overlays(), c.overlays);
      carry({20});
      pick_first();
      // Each mark due at its own size at its point, over the parchment.
      struct Point {
        int x, y;
      };
      const Point points[12] = {{349, 201}, {371, 314}, {259, 195}, {473, 212},
                                {312, 427}, {263, 104}, {368, 85},  {497, 104},
                                {258, 387}, {487, 386}, {313, 456}, {320, 146}};
      for (int i = 0; i <= 11; ++i) {
        const bool due = std::find(c.overlays.begin(), c.overlays.end(), i) != c.overlays.end();
        const Point p = points[i];
        const uint32_t mark = kOverlay + static_cast<uint32_t>(i);
        EXPECT_EQ(panel_pixel(p.x, p.y), due ? mark : kParchment) << i;
        EXPECT_EQ(panel_pixel(p.x + 5, p.y + 2), due ? mark : kParchment) << i;
        EXPECT_EQ(panel_pixel(p.x + 6, p.y + 3), kParchment) << i;
      }
    });
  }
}

// The player's session: a right click opens the window, a left click on the flasks opens their
// close-up, a click on the close-up puts it away. The pointer's height on the close-up decides
// whether the flasks stay chosen; either way the scene is read and shown again.
TEST_F(Closeup, AClickAboveTheBottomKeepsTheObjectChosenAndBelowDropsIt) {
  struct Case {
    int y;
    int16_t selected;
  };
  for (const Case c : {Case{499, 0}, Case{500, -1}}) {
    SCOPED_TRACE(c.y);
    const std::vector<std::string> script = {
        "wait 0.1",
        "click 300 200 right",
        "click 300 285",  // slot 0 of the window
        "print closeup_shown",
        "move 400 " + std::to_string(c.y),
        "click 400 " + std::to_string(c.y),
        "print closeup_shown selected_slot zone_count",
    };
    const std::string text = play_in_room(script, [] {
      g.zone_count = 3;  // changed since it was read: reading it again undoes that
    });
    const std::vector<std::string> events = testing::trace_events(text);
    auto state = std::find(events.begin(), events.end(), "state closeup_shown -1");
    ASSERT_NE(state, events.end()) << text;
    std::vector<std::string> after;
    std::copy_if(state + 1, events.end(), std::back_inserter(after),
                 [](const std::string& e) { return e.rfind("pointer ", 0) != 0; });
    EXPECT_EQ(after, (std::vector<std::string>{"state closeup_shown 0",
                                               "state selected_slot " + std::to_string(c.selected),
                                               "state zone_count 0", "end"}))
        << "the scene read again";
    EXPECT_FALSE(game().Disp_Object.visible());
    if (c.selected == -1) {
      EXPECT_EQ(game().Plan(1).mouse_icon(), game().Image1(2).picture()) << "the neutral pointer";
    }
  }
}

// A close-up put away with the pointer low, then another opened and clicked where the pick left
// the pointer, without a move: the second click reads the pointer where it is now.
TEST_F(Closeup, TheKeepIsReadWhereThePointerIsWhenTheCloseUpShows) {
  const std::vector<std::string> script = {
      "wait 0.1",
      "click 300 200 right",
      "click 300 285",
      "click 400 550",  // put away low: dropped
      "print selected_slot",
      "click 300 200 right",
      "click 300 285",
      "click 300 285",  // put away where the pick left the pointer
      "print selected_slot",
  };
  const std::string text = play_in_room(script);
  std::vector<std::string> printed;
  for (const std::string& e : testing::trace_events(text))
    if (e.rfind("state ", 0) == 0) printed.push_back(e);
  EXPECT_EQ(printed, (std::vector<std::string>{"state selected_slot -1", "state selected_slot 0"}))
      << text;
}

}  // namespace
}  // namespace orv
