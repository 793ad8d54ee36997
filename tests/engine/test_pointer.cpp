// Pointer input over the play screen: the hover and the cursor re-test, the turn arrows, the
// minimap drag and the portrait.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/pointer.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"

namespace orv {

namespace {

using plat::Picture;

Picture picture_named(const std::string& name) {
  auto p = std::make_shared<plat::ImageData>();
  p->width = p->height = 2;
  p->pixels.assign(4, 0xFF000000);
  p->source = name;
  return p;
}

void set_zone(int zone, int x1, int y1, int x2, int y2) {
  g.zone_rects[1][zone] = static_cast<int16_t>(x1);
  g.zone_rects[2][zone] = static_cast<int16_t>(y1);
  g.zone_rects[3][zone] = static_cast<int16_t>(x2);
  g.zone_rects[4][zone] = static_cast<int16_t>(y2);
  g.zone_count = static_cast<int16_t>(std::max<int>(g.zone_count, zone));
}

class Pointer : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    drive_directly();
    Game& w = game();
    g.place_dir = "D:\\ozmire\\maison\\";
    g.scene_names[1] = "MAISON01";
    g.scene_kind = "+";
    w.Image1(2).set_picture(neutral);
    for (int i = 4; i <= 7; ++i)
      w.Image6(i).set_picture(picture_named("arrow " + std::to_string(i)));
    w.Ikones(5).set_picture(picture_named("icons unlit"));
    set_zone(1, 100, 100, 200, 150);
    start_trace();
  }

  static const Picture& pointer() { return game().Plan(1).mouse_icon(); }
  static std::string arrow(int index) {
    const Picture& p = game().Image6(index).picture();
    return p ? p->source : "";
  }

  Picture neutral = picture_named("neutral");
  Picture before = picture_named("before");
};

TEST_F(Pointer, TheHoverWidensZonesByFourPixelsAndTheRetestDoesNot) {
  struct Case {
    bool hover;  // or the re-test after a scene change
    float x, y;
    bool on_zone;
  };
  const Case cases[] = {
      {true, 96, 120, true},    {true, 95, 120, false},  {true, 204, 154, true},
      {true, 150, 155, false},  {false, 96, 120, false}, {false, 100, 150, true},
      {false, 200, 151, false},
  };
  for (const Case& c : cases) {
    game().Plan(1).set_mouse_icon(before);
    if (c.hover)
      game().Plan_MouseMove(1, 0, 0, c.x, c.y);
    else
      retest(c.x, c.y);
    // Off every zone the pointer is the neutral one; a zone chooses its own cursor.
    EXPECT_EQ(pointer() == neutral, !c.on_zone)
        << (c.hover ? "hover " : "retest ") << c.x << ", " << c.y;
  }

  // Overlapping zones: the first listed wins.
  set_zone(2, 300, 200, 500, 400);
  set_zone(3, 400, 300, 600, 450);
  EXPECT_EQ(zone_at(450, 350, kZoneMargin), 2);
  EXPECT_EQ(zone_at(502, 350, 0), 3);
  EXPECT_EQ(zone_at(504, 350, kZoneMargin), 2);

  // A scene without zones keeps the pointer it has; a damaged zone count reads no further than
  // the zones there are room for.
  g.zone_count = 0;
  game().Plan(1).set_mouse_icon(before);
  retest(10, 10);
  EXPECT_EQ(pointer(), before);
  g.zone_count = 500;
  EXPECT_EQ(zone_at(10, 10, kZoneMargin), 0);
}

TEST_F(Pointer, ASelectedObjectShowsItsCursorEverywhere) {
  const Picture cup = picture_named("object 7");
  game().objcur(7).set_picture(cup);
  g.inventory[0] = 7;
  g.inventory_last = 0;
  g.selected_slot = 0;
  for (float x : {150.f, 400.f}) {
    game().Plan(1).set_mouse_icon(before);
    game().Plan_MouseMove(1, 0, 0, x, 120);
    EXPECT_EQ(pointer(), cup) << x;
  }
  // A slot holding no object (a save may have one) gives no object's cursor.
  game().objcur(0).set_picture(picture_named("object 0"));
  g.inventory[0] = 0;
  game().Plan_MouseMove(1, 0, 0, 150, 120);
  EXPECT_EQ(pointer(), nullptr);
}

TEST_F(Pointer, LockedInputHidesTheArrowsButKeepsThePointer) {
  Game& w = game();
  g.input_lock = -1;
  w.Plan(1).set_mouse_icon(before);
  w.Image6(2).set_picture(w.Image6(4).picture());
  w.Image6(3).set_picture(w.Image6(6).picture());
  w.Plan_MouseMove(1, 0, 0, 400, 300);
  EXPECT_EQ(arrow(2), "");
  EXPECT_EQ(arrow(3), "");
  EXPECT_EQ(w.Ikones(0).picture(), w.Ikones(5).picture());
  EXPECT_EQ(g.last_x, 400);
  EXPECT_EQ(g.last_y, 300);
  EXPECT_EQ(pointer(), before);
}

TEST_F(Pointer, TheArrowsShowTheirPicturesWhereTheyTurn) {
  struct Case {
    const char* place;
    const char* scene;
    const char* kind;
    std::string left, right;  // what each arrow shows when hovered
  };
  const Case cases[] = {
      {"maison", "MAISON01", "+", "arrow 4", "arrow 6"},
      {"maison", "MAISON01", "-", "arrow 5", "arrow 7"},
      {"maison", "startal", "+", "", ""},
      {"labo", "STARTAL", "+", "arrow 4", "arrow 6"},
      {"chateau", "CHAT209", "+", "", ""},
      {"chateau", "CHAT211", "+", "arrow 4", "arrow 6"},
      {"labo", "SALLEA", "-", "", ""},
      {"labo", "SALLE5Z", "-", "arrow 5", "arrow 7"},
      {"rouille", "JOURNAL", "+", "", ""},
  };
  Game& w = game();
  for (const Case& c : cases) {
    g.place_dir = std::string("D:\\ozmire\\") + c.place + "\\";
    g.scene_names[1] = c.scene;
    g.scene_kind = c.kind;
    w.Image6_MouseMove(2, 0, 0, 5, 5);
    EXPECT_EQ(arrow(2), c.left) << c.place << " " << c.scene;
    w.Image6_MouseMove(3, 0, 0, 5, 5);
    EXPECT_EQ(arrow(3), c.right) << c.place << " " << c.scene;
    w.Form_MouseMove(0, 0, 700, 500);
    EXPECT_EQ(arrow(2) + arrow(3), "");
  }

  // Nothing while a video covers the scene; a mouse-up on an arrow takes both away.
  g.place_dir = "D:\\ozmire\\maison\\";
  g.scene_names[1] = "MAISON01";
  g.scene_kind = "+";
  w.Image6_MouseMove(2, 0, 0, 5, 5);
  w.Savepic.set_visible(true);
  w.Image6_MouseMove(3, 0, 0, 5, 5);
  EXPECT_EQ(arrow(2), "arrow 4");
  EXPECT_EQ(arrow(3), "");
  w.Image6_MouseUp(2, 1, 0, 5, 5);
  EXPECT_EQ(arrow(2), "");
}

TEST_F(Pointer, ASecondArrowClickDuringATurnIsIgnored) {
  g.scene_names[2] = "MAISON02";
  // The turn scene leads on to MAISON03: a second turn taken would end there.
  machine.write("D:\\ozmire\\maison\\MAISON02.txt", "/\r\nMAISON02\r\n0\r\nMAISON03\r\n0\r\n");
  // A click that arrives while the turn lets events run.
  int nested = 0;
  plat::schedule(plat::now_ms(), nullptr, [&] {
    ++nested;
    game().Image6_Click(3);
  });
  game().Image6_Click(2);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(g.scene_text_path, "D:\\ozmire\\maison\\MAISON02.txt");
  EXPECT_FALSE(game().arrow_busy);
  // A turn that the program ended in the middle of leaves the arrows free.
  plat::schedule(plat::now_ms(), nullptr, [] { plat::end_program(); });
  EXPECT_THROW(game().Image6_Click(2), plat::ProgramEnd);
  EXPECT_FALSE(game().arrow_busy);
}

TEST_F(Pointer, TheMinimapDragKeepsSixteenPixelsInsideItsFrame) {
  struct Case {
    const char* way;
    int dx, dy;
    int left, top;  // where the plan stops
  };
  // The frame is 208x107 and the plan 300x200. A step is refused once the plan's edge has gone
  // past the limit, so the last step may leave one pixel less inside.
  const Case cases[] = {
      {"left", -1, 0, 16 - 300 - 1, 0},
      {"right", 1, 0, 208 - 16, 0},
      {"up", 0, -1, 0, 16 - 200 - 1},
      {"down", 0, 1, 0, 107 - 16},
  };
  Game& w = game();
  for (const Case& c : cases) {
    w.Picture1.move(0, 0, 208, 107);
    w.Picture2.move(0, 0, 300, 200);
    w.Picture2_MouseDown(1, 0, 50, 50);
    // The plan follows the pointer, so the pointer stays one step from where it went down.
    for (int i = 0; i < 400; ++i) w.Picture2_MouseMove(1, 0, 50.f + c.dx, 50.f + c.dy);
    EXPECT_EQ(w.Picture2.left(), c.left) << c.way;
    EXPECT_EQ(w.Picture2.top(), c.top) << c.way;
  }
  w.Picture2.move(0, 0, 300, 200);
  w.Picture2_MouseMove(2, 0, 10, 10);  // only the left button drags
  EXPECT_EQ(w.Picture2.left(), 0);
}

TEST_F(Pointer, ThePortraitAnswersByTheRandomDraw) {
  struct Case {
    const char* place;
    const char* scene;
    int16_t info_screen;
    double draw;  // negative: no draw expected
    std::string sound;
  };
  const Case cases[] = {
      {"maison", "MAISON01", 0, 0.5, "_oui.wav"},
      {"maison", "MAISON01", 0, 0.51, "_ok.wav"},
      {"labo", "LABO1", 0, -1, ""},
      {"inter", "IR03", 0, -1, ""},
      {"virgin", "VIRGIN03", 0, -1, ""},
      {"maison", "MAISON01", -1, -1, ""},
      {"archer", "zoomdort", 0, -1, ""},
  };
  for (const Case& c : cases) {
    g.place_dir = std::string("D:\\ozmire\\") + c.place + "\\";
    g.scene_names[1] = c.scene;
    g.info_screen_active = c.info_screen;
    if (c.draw >= 0) plat::queue_random_values({c.draw});
    plat::trace::clear_captured();
    game().Portrait_Click();
    std::string played;
    for (const std::string& e : testing::trace_events(plat::trace::captured()))
      if (e.rfind("sound ", 0) == 0) played += e;
    EXPECT_EQ(played, c.sound.empty() ? "" : R"(sound "C:\\ORVANDESSE\\sound\\)" + c.sound + "\" 1")
        << c.place << " " << c.scene;
  }
}

}  // namespace
}  // namespace orv
