// The inventory window: what it shows when it opens, the hover with its voice, highlight and
// mouth, the pick, Esc and the background, its opening and closing by the play screen, and a
// replay of a player choosing an object and using it on the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/state.h"
#include "objects/inventory.h"
#include "objects/takeform.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Takeform\\";

class TakeformTest : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // Each object's slot picture, and the pentacle by its pieces.
    for (int n = 0; n <= 20; ++n) store(kForms + "Image1_" + std::to_string(n) + ".bmp", n);
    for (int p = 1; p <= 4; ++p) store(kForms + "Image2_" + std::to_string(p) + ".bmp", 100 + p);
    // The portraits' neutral and open-mouthed faces, and the voices the window plays.
    for (const char* who : {"Marie", "Marc"})
      for (int f = 0; f <= 1; ++f)
        store_picture(std::string(who) + "_" + std::to_string(f), 0xFF102030u + f);
    for (const char* voice : {"_grp.wav", "_ometal.wav", "_5metal.wav", "_pot.wav", "vide._"})
      machine.write("C:\\ORVANDESSE\\sound\\" + std::string(voice), plat::make_wave(200, 300));
  }
  // A player who has left the prologue behind, the idle portrait stopped so that only the
  // window moves the mouth.
  static void ready_to_speak(const char* character) {
    g.player_char = character;
    g.prologue_done = -1;
    game().Gamer.set_enabled(false);
    game().Portrait.set_picture(nullptr);
  }
  void store(const std::string& path, int shade) const {
    plat::ImageData img;
    img.width = 64;
    img.height = 48;
    img.pixels.assign(64 * 48, 0xFF000000u + static_cast<uint32_t>(shade));
    machine.write(path, plat::encode_bmp(img));
  }
  static void carry(std::initializer_list<int> objects) {
    g.inventory.fill(-1);
    g.inventory_last = -1;
    for (int n : objects) add_object(n);
  }
  // The picture a slot shows: the stored file it came from, "" for none.
  static std::string slot_picture(int slot) {
    const plat::Picture& p = takeform().Picture2(slot).picture();
    if (!p) return "";
    return p->source.substr(p->source.rfind('\\') + 1);
  }
};

TEST_F(TakeformTest, OpeningShowsEachCarriedObjectInItsSlot) {
  run([] {
    carry({6, 18, 9});
    g.pentacle_pieces = 3;
    g.selected_slot = 1;
    objects_list();
    Takeform& t = takeform();
    ASSERT_TRUE(t.loaded());
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(g.selected_slot, -1) << "every opening starts with nothing chosen";
    EXPECT_EQ(t.left(), 237);
    EXPECT_EQ(t.top(), 118);
    EXPECT_EQ(slot_picture(0), "Image1_6.bmp");
    EXPECT_EQ(slot_picture(1), "Image2_3.bmp") << "the pentacle shows its pieces";
    EXPECT_EQ(slot_picture(2), "Image1_9.bmp");
    for (int s = 3; s <= 15; ++s) EXPECT_EQ(slot_picture(s), "") << s;
    EXPECT_EQ(t.Picture2(5).left(), 64);
    EXPECT_EQ(t.Picture2(5).top(), 48);

    // Opened again, it is rebuilt from the inventory.
    g.pentacle_pieces = 4;
    voleur1(6);
    plat::trace::clear_captured();
    objects_list();
    EXPECT_EQ(testing::trace_events(plat::trace::captured()).front(), "unload Takeform");
    EXPECT_EQ(slot_picture(0), "Image2_4.bmp");
    EXPECT_EQ(slot_picture(1), "Image1_9.bmp");
    EXPECT_EQ(slot_picture(2), "");
  });
}

// The voices the window tried, each as "NAME FLAGS".
std::vector<std::string> voices(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const std::string& e : events) {
    if (e.rfind("sound ", 0) != 0) continue;
    const size_t slash = e.rfind("\\\\");
    const size_t quote = e.rfind('"');
    out.push_back(e.substr(slash + 2, quote - slash - 2) + e.substr(quote + 1));
  }
  return out;
}

// The portrait's face over the next `ms` milliseconds, events running: "T 0", "T 1" (the
// neutral and the open mouth; "-" for no face) at the start and at each change, and "T off"
// when the mouth timer stops.
std::vector<std::string> mouth_timeline(int ms) {
  auto face = [] {
    const plat::Picture& shown = game().Portrait.picture();
    ControlArray<Image>* frames = portrait_frames();
    for (int f = 0; f <= 1 && frames; ++f)
      if (shown && shown == (*frames)(f).picture()) return std::to_string(f);
    return std::string("-");
  };
  const int64_t start = plat::now_ms();
  std::string shown = face();
  std::vector<std::string> out = {"0 " + shown};
  bool ticking = takeform().Timer1.enabled();
  for (int t = 10; t <= ms; t += 10) {
    plat::busy_wait_ms(10);
    plat::do_events();
    const std::string at = std::to_string(plat::now_ms() - start) + " ";
    if (face() != shown) out.push_back(at + (shown = face()));
    if (ticking && !takeform().Timer1.enabled()) out.push_back(at + "off");
    ticking = takeform().Timer1.enabled();
  }
  return out;
}

TEST_F(TakeformTest, HoveringASlotNamesItsObjectWhileTheMouthMoves) {
  struct Case {
    const char* character;
    int object;
    int pieces;
    std::string voice;
    std::vector<std::string> mouth;
  };
  const std::vector<std::string> four_ticks = {"0 1", "400 0", "700 1", "1000 0", "1300 off"};
  const Case cases[] = {
      {"MARI", 3, 0, "_grp.wav 17", four_ticks},
      {"MARC", 3, 0, "_grp.wav 17", {"0 1", "300 0", "500 1", "700 0", "900 off"}},
      {"MARI", 9, 0, "_pot.wav 17", {"0 1", "100 0", "400 1", "700 0", "1000 off"}},
      {"MARI", 7, 0, "vide._ 17", {"0 -"}},  // the newspaper and the box: silent, no mouth
      {"MARI", 19, 0, "vide._ 17", {"0 -"}},
      {"MARI", 18, 3, "_ometal.wav 17", four_ticks},  // the pentacle not yet whole
      {"MARI", 18, 4, "_5metal.wav 17", four_ticks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.character) + " " + std::to_string(c.object));
    std::vector<std::string> mouth;
    const auto events = run_events([&] {
      ready_to_speak(c.character);
      carry({6, c.object});
      g.pentacle_pieces = static_cast<int16_t>(c.pieces);
      objects_list();
      takeform().Picture2_MouseMove(1);
      mouth = mouth_timeline(1500);
      EXPECT_TRUE(takeform().Shape1(1).visible());
    });
    EXPECT_EQ(voices(events), std::vector<std::string>{c.voice});
    EXPECT_EQ(mouth, c.mouth);
  }
}

TEST_F(TakeformTest, NoVoiceInTheVirginsPlaceBeforeTheProloguesEndOverTheInfoScreenOrAtIgors) {
  const std::function<void()> silencers[] = {
      [] { g.place_dir = "D:\\OZMIRE\\virgin\\"; },
      [] { g.prologue_done = 0; },
      [] { g.info_screen_active = -1; },
      [] { g.scene_names[1] = "zoomdort"; },
  };
  for (const auto& silence : silencers) {
    std::vector<std::string> mouth;
    const auto events = run_events([&] {
      ready_to_speak("MARI");
      carry({3});
      silence();
      objects_list();
      takeform().Picture2_MouseMove(0);
      mouth = mouth_timeline(500);
      EXPECT_TRUE(takeform().Shape1(0).visible()) << "the slot lights all the same";
    });
    EXPECT_EQ(voices(events), std::vector<std::string>{});
    EXPECT_EQ(mouth, std::vector<std::string>{"0 -"});
  }
}

// The pointer over the window: slot 0 at screen (269..332, 262..309), the grid's frame showing
// one pixel to the right of the last column (x 525), the background around it.
TEST_F(TakeformTest, TheSameSlotSpeaksOnceUntilThePointerLeavesTheSlots) {
  const std::vector<std::string> script = {
      "move 300 285", "wait 0.3",     "move 310 290", "wait 0.3",  // the same slot: once
      "move 250 150", "move 300 285", "wait 0.3",                  // off to the background and back
      "move 525 300", "move 300 285", "wait 0.3",                  // over the grid's frame and back
      "move 364 285", "wait 0.3",     "move 300 285",              // another slot, then this one
  };
  const std::string text = run(
      [] {
        ready_to_speak("MARI");
        carry({9, 3});
        objects_list();
      },
      script);
  std::vector<std::string> events = testing::trace_events(text);
  events.erase(events.begin(), std::find(events.begin(), events.end(), "show Takeform"));
  EXPECT_EQ(voices(events), (std::vector<std::string>{"_pot.wav 17", "_pot.wav 17", "_pot.wav 17",
                                                      "_grp.wav 17", "_pot.wav 17"}));
}

TEST_F(TakeformTest, AHoveredSlotKeepsOnlyItsRedAndAnEmptySlotHidesTheHighlight) {
  // The flasks' slot picture in a colour of all three components.
  plat::ImageData mixed;
  mixed.width = 64;
  mixed.height = 48;
  mixed.pixels.assign(64 * 48, 0xFFA05030);
  machine.write(kForms + "Image1_9.bmp", plat::encode_bmp(mixed));
  run([] {
    ready_to_speak("MARI");
    carry({9});
    objects_list();
    auto pixel = [](int slot) {
      plat::repaint();
      // Slot s's middle on the screen: the window at (237, 118), the grid at (32, 144) in it.
      const int x = 237 + 32 + 64 * (slot % 4) + 32, y = 118 + 144 + 48 * (slot / 4) + 24;
      return plat::composed_screen().row(y)[x];
    };
    EXPECT_EQ(pixel(0), 0xFFA05030u);
    takeform().Picture2_MouseMove(0);
    EXPECT_EQ(pixel(0), 0xFFA00000u) << "only the red is left";
    takeform().Picture2_MouseMove(1);
    EXPECT_FALSE(takeform().Shape1(0).visible()) << "another slot puts out the first";
    EXPECT_FALSE(takeform().Shape1(1).visible()) << "an empty slot shows no highlight";
    EXPECT_EQ(takeform().last_slot, -1);
    EXPECT_EQ(pixel(0), 0xFFA05030u);
    EXPECT_EQ(pixel(1), 0xFF000000u);
  });
}

// However the window closes while the character speaks, the portrait is left at rest.
TEST_F(TakeformTest, EveryWayOfClosingLeavesTheMouthAtRest) {
  struct Case {
    const char* how;
    std::function<void()> close;
    int selected_after;
  };
  const Case cases[] = {
      {"left pick", [] { takeform().Picture2_MouseUp(0, plat::kLeftButton); }, 0},
      {"right pick", [] { takeform().Picture2_MouseUp(0, plat::kRightButton); }, -1},
      {"Esc",
       [] {
         int key = plat::kKeyEscape;
         takeform().Form_KeyPress(key);
       },
       -1},
      {"background", [] { takeform().Picture3_Click(); }, -1},
      {"scene click or turn", [] { close_side_windows(); }, -1},
      {"the icon opening it again", [] { objects_list(); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    run([&] {
      ready_to_speak("MARI");
      carry({6, 3});
      objects_list();
      takeform().Picture2_MouseMove(1);
      ASSERT_TRUE(takeform().Timer1.enabled());
      g.selected_slot = -1;
      c.close();
      EXPECT_EQ(game().Portrait.picture(), game().Marie(0).picture());
      EXPECT_FALSE(takeform().Timer1.enabled());
      EXPECT_EQ(g.selected_slot, c.selected_after);
    });
  }
}

TEST_F(TakeformTest, APickChoosesWithTheLeftButtonAndClosesTheWindow) {
  struct Case {
    std::vector<int> carried;
    int slot;
    int button;
    int selected_after;
    bool closes;
  };
  const Case cases[] = {
      {{6, 9}, 1, plat::kLeftButton, 1, true},
      {{6, 9}, 0, plat::kRightButton, -1, true},  // a right click closes without choosing
      {{6, 9}, 2, plat::kLeftButton, -1, false},  // an empty slot does nothing
      {{}, 4, plat::kLeftButton, -1, true},       // with nothing carried any slot closes it
  };
  run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.button));
      g.inventory.fill(-1);
      g.inventory_last = -1;
      for (int n : c.carried) add_object(n);
      objects_list();
      takeform().Picture2_MouseUp(c.slot, c.button);
      EXPECT_EQ(g.selected_slot, c.selected_after);
      EXPECT_EQ(takeform().loaded(), !c.closes);
    }
  });
}

TEST_F(TakeformTest, EscDropsTheChoiceAndTheBackgroundOnlyCloses) {
  run([] {
    carry({6, 9});
    objects_list();
    g.selected_slot = 1;
    takeform().Picture3_Click();
    EXPECT_FALSE(takeform().loaded());
    EXPECT_EQ(g.selected_slot, 1);

    objects_list();
    g.selected_slot = 1;
    int key = 'a';
    takeform().Form_KeyPress(key);
    EXPECT_TRUE(takeform().loaded());
    key = plat::kKeyEscape;
    takeform().Form_KeyPress(key);
    EXPECT_FALSE(takeform().loaded());
    EXPECT_EQ(g.selected_slot, -1);

    // A scene click or a turn closes it.
    objects_list();
    close_side_windows();
    EXPECT_FALSE(takeform().loaded());
  });
}

// A player's session: a right click opens the window, a left click on the key's slot chooses it
// and closes the window, a click on the door uses it; opened again, Esc leaves nothing chosen.
TEST_F(TakeformTest, APlayerChoosesTheKeyAndOpensTheDoor) {
  const std::string place = "D:\\OZMIRE\\CHATEAU\\";
  for (const char* scene : {"CHAT131", "CHAT133"}) {
    machine.write(place + scene + ".txt",
                  std::string("+\r\n") + scene + "\r\n0\r\n" + scene + "\r\n0\r\n0\r\n");
    store(place + scene + ".bit", 7);
  }
  machine.write("C:\\ORVANDESSE\\sound\\OPNCHA.WAV", plat::make_wave(500, 300));
  // Scene pixel (x, y) is at screen (x, y - 29); the window's slot 1 is at (333..396, 262..309).
  const std::vector<std::string> script = {
      "wait 1",
      "click 300 200 right",
      "print selected_slot",
      "click 364 285",
      "print selected_slot",
      "move 388 271",
      "click 388 271",
      "wait 1",
      "print selected_slot scene_names(1)",
      "click 100 100 right",
      "key Esc",
      "print selected_slot",
  };
  plat::set_state_printer([](std::string_view name) { return format_field(name); });
  const std::string text = run(
      [&] {
        carry({9, 6});
        g.place_dir = place;
        g.scene_text_path = place + "CHAT131.txt";
        txtopen(g.scene_text_path);
        picload();
      },
      script);
  std::vector<std::string> seen;
  for (const std::string& e : testing::trace_events(text)) {
    const bool wanted = e.rfind("load Takeform", 0) == 0 || e.rfind("unload Takeform", 0) == 0 ||
                        e.rfind("picture Takeform.Picture2", 0) == 0 || e.rfind("state ", 0) == 0 ||
                        e.find("OPNCHA") != std::string::npos;
    if (wanted) seen.push_back(e);
  }
  const std::string slot_0 =
      R"(picture Takeform.Picture2(0) "C:\\ORVANDESSE\\forms\\Takeform\\Image1_9.bmp")";
  const std::string slot_1 =
      R"(picture Takeform.Picture2(1) "C:\\ORVANDESSE\\forms\\Takeform\\Image1_6.bmp")";
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "load Takeform", slot_0, slot_1, "state selected_slot -1", "unload Takeform",
                "state selected_slot 1", R"(sound "C:\\ORVANDESSE\\sound\\OPNCHA.WAV" 0)",
                "state selected_slot -1", R"(state scene_names(1) "CHAT133")", "load Takeform",
                slot_0, slot_1, "unload Takeform", "state selected_slot -1"}))
      << text;
  plat::set_state_printer(nullptr);
}

}  // namespace
}  // namespace orv
