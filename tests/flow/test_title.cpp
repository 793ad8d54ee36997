// The title menu: its entries under the pointer, the slot pages with their thumbnail, loading and
// saving a slot, the options page, Esc, the title videos and quit, run in-process on machines
// made for each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/save_format.h"
#include "engine/state.h"
#include "flow/introd.h"
#include "flow/save_game.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/text.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::kInstall;
using testing::Machine;
using testing::quoted;
using Events = std::vector<std::string>;

const std::string kForms = kInstall + "forms\\Introd\\";
const std::string kTempSave = kInstall + "SAVE\\TempSave";

bool has(const Events& events, const std::string& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

// Colours of the stored pictures, so that a screenshot tells them apart.
constexpr uint32_t kTitleColor = 0xFF102040;
constexpr uint32_t kSlotPageColor = 0xFF204010;
uint32_t highlight_color(int i) { return 0xFF800000u + static_cast<uint32_t>(i); }

class TitleMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    machine.add_drive('D');
    std::filesystem::create_directories(machine.host(kInstall + "SAVE"));
    machine.write(kForms + "Image1.bmp", plat::solid_bmp(800, 600, kTitleColor));
    machine.write(kForms + "Image4.bmp", plat::solid_bmp(800, 600, kSlotPageColor));
    for (int i = 0; i <= 4; ++i)
      machine.write(kForms + "Image3_" + std::to_string(i) + ".bmp",
                    plat::solid_bmp(320, 56, highlight_color(i)));
    machine.write(kForms + "Image3_5.bmp", plat::solid_bmp(405, 54, highlight_color(5)));
    machine.write(kForms + "Image3_6.bmp", plat::solid_bmp(290, 50, highlight_color(6)));
    machine.write(kForms + "Image5.bmp", plat::solid_bmp(490, 70, 0xFF404040));
    machine.write(kForms + "Calque_1.bmp", plat::solid_bmp(84, 50, 0xFF505050));
    machine.write(kForms + "Calque_2.bmp", plat::solid_bmp(84, 50, 0xFF606060));
    machine.write(kInstall + "option.bit", plat::solid_bmp(800, 600, 0xFF303030));
  }

  // A program on the machine: the title window over Paul's running game or after an end
  // screen, then `body`, then the script. Returns the trace's events from the title's load on
  // (the running game's own opening and its video come before).
  Events run(bool over_game, const std::function<void()>& body,
             const std::vector<std::string>& script = {}) {
    const Events all = testing::trace_events(testing::run_headless(machine, script, [&] {
      testing::open_title(over_game);
      if (body) body();
    }));
    return Events(std::find(all.begin(), all.end(), "load Introd"), all.end());
  }

  void write_slot(const std::string& name, const std::string& description,
                  const std::string& character, const std::string& scene,
                  const std::string& place) const {
    GameState s;
    s.player_char = character;
    s.scene_names[1] = scene;
    s.place_dir = place;
    machine.write(kInstall + "SAVE\\" + name,
                  plat::utf8_to_cp1252(write_save_text(s, description, "")));
  }

  Machine machine;
};

TEST_F(TitleMenu, TheEntryUnderThePointerIsHighlightedAndAPageLightsItsButtons) {
  struct Case {
    float x, y;
    int picture;  // Image3 element shown in Image2, -1 hidden
    int top;
  };
  const Case entries[] = {
      {280, 258, 0, 252}, {279, 258, -1, 0},  {515, 308, 0, 252}, {516, 300, -1, 0},
      {300, 316, 1, 317}, {498, 430, 2, 376}, {246, 432, 3, 435}, {550, 480, 3, 435},
      {400, 490, -1, 0},  {308, 504, 4, 502}, {490, 555, 4, 502}, {400, 556, -1, 0},
  };
  struct ButtonCase {
    bool options_page;
    float x, y;
    bool shown;
    int left, top;  // where the highlight lies after the move
  };
  const ButtonCase buttons[] = {
      {true, 500, 378, true, 481, 379},   {true, 545, 492, true, 481, 444},
      {false, 520, 426, true, 482, 380},  {false, 520, 449, true, 482, 445},
      {false, 520, 440, true, 482, 445},  // between the buttons: unchanged
      {false, 499, 400, false, 482, 445},
  };
  run(false, [&] {
    Introd& w = introd();
    for (const Case& c : entries) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
      w.Image2.set_visible(false);
      w.Picture1_MouseMove(0, 0, c.x, c.y);
      EXPECT_EQ(w.Image2.visible(), c.picture >= 0);
      if (c.picture < 0) continue;
      EXPECT_EQ(w.Image2.picture(), w.Image3(c.picture).picture());
      EXPECT_EQ(w.Image2.left(), 240);
      EXPECT_EQ(w.Image2.top(), c.top);
    }
    w.main_menu_shown = 0;
    for (const ButtonCase& c : buttons) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
      w.options_menu_shown = c.options_page ? -1 : 0;
      w.Picture1_MouseMove(0, 0, c.x, c.y);
      EXPECT_EQ(w.Calque(0).visible(), c.shown);
      if (!c.shown) continue;
      EXPECT_EQ(w.Calque(0).left(), c.left);
      EXPECT_EQ(w.Calque(0).top(), c.top);
    }
  });
}

// The first run ends its introduction on the live menu: the video released, the title picture
// back at 800x600, no title music.
TEST_F(TitleMenu, TheFirstRunShowsTheMenuWhenTheIntroductionEnds) {
  machine.write("C:\\ORVANDESSE\\kivet_.exe", std::string("launcher"));
  machine.write("C:\\WINDOWS\\_ir4.set", std::string("[IR4]\r\n"));
  machine.write("D:\\OZMIRE\\SOUND\\SOUND.LST", std::string("vide._\r\n"));
  std::vector<std::vector<uint32_t>> frames(10, std::vector<uint32_t>(16 * 16, 0xFF00FF00));
  machine.write(kInstall + "video\\intro.avi", plat::make_avi(16, 16, 10, frames, false));
  const std::string at_entry = testing::temp_path("entry.png");
  const std::string beside = testing::temp_path("beside.png");
  const Events events = testing::trace_events(
      testing::run_headless(machine,
                            {"wait 2", "move 280 258", "shot " + at_entry, "move 100 100",
                             "move 279 258", "shot " + beside},
                            [] {
                              g = GameState{};
                              introd().load();
                            }));
  const auto stopped = std::find(events.begin(), events.end(), "video MCIWnd1 stopped");
  ASSERT_NE(stopped, events.end());
  EXPECT_EQ(Events(stopped + 1, stopped + 4),
            (Events{"picture Introd.Picture1 " + quoted(kForms + "Image1.bmp"),
                    R"(video MCIWnd1 file "")", "video MCIWnd1 Close"}));
  EXPECT_FALSE(std::any_of(events.begin(), events.end(), [](const std::string& e) {
    return e.find("music.wav") != std::string::npos;
  }));
  const Introd& w = introd();
  EXPECT_EQ(w.Picture1.left(), 0);
  EXPECT_EQ(w.Picture1.top(), 0);
  EXPECT_EQ(w.Picture1.width(), 800);
  EXPECT_EQ(w.Picture1.height(), 600);
  EXPECT_EQ(w.playing_title_video, 0);
  // On the screen: the new game's highlight at (240, 252), then nothing one pixel to the left.
  for (const auto& [file, color] :
       {std::pair{at_entry, highlight_color(0)}, std::pair{beside, kTitleColor}}) {
    SCOPED_TRACE(file);
    const std::string png = testing::read_host_file(file);
    auto shot =
        plat::decode_image(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->at(240, 252), color);
    EXPECT_EQ(shot->at(559, 307), color);
    EXPECT_EQ(shot->at(239, 252), kTitleColor);
  }
}

// The slot rows come from the save folder by the last character of each name; the picked row
// shows its thumbnail from the disc as it is mounted now and its character; OK loads it.
TEST_F(TitleMenu, TheLoadPageListsTheSlotsAndLoadsThePickedOne) {
  machine.add_drive('E');
  machine.write("E:\\OZMIRE\\chateau\\CHAT101.bit", plat::solid_bmp(640, 480, 0xFF777777));
  write_slot("savegame3", "Au château", "MARI", "CHAT101", "D:\\ozmire\\chateau\\");
  write_slot("savegamex", "Une lettre", "ALIC", "MAISON02", "D:\\ozmire\\maison\\");
  write_slot("savegame5", "Plus tard", "PAUL", "LABO1", "D:\\ozmire\\labo\\");
  machine.write(kInstall + "SAVE\\savegame6", std::string("\"sans fin\r\n"));  // unreadable
  std::vector<std::string> rows;
  std::string picked_3, picked_6, picked_7;
  const Events events =
      run(false,
          [&] {
            g.disc_dir = "E:\\ozmire\\";
            std::filesystem::remove(machine.host(kInstall + "SAVE\\savegame5"));  // gone since
          },
          {"move 320 330", "click 320 330",  // load
           "click 300 354",                  // row 3
           "click 300 426",                  // row 6, unreadable
           "click 300 450",                  // row 7, no file
           "click 300 354", "move 520 400", "click 520 400"});
  const Introd& w = introd();
  for (int i = 0; i < Introd::kSlots; ++i) rows.push_back(w.Label2(i).caption());
  EXPECT_EQ(rows,
            (std::vector<std::string>{"Une lettre", "Vide 1", "Vide 2", "Au château", "Vide 4",
                                      "Vide 5", "Vide 6", "Vide 7", "Vide 8", "Vide 9"}));
  EXPECT_TRUE(has(events, "picture Introd.Image6 " + quoted("E:\\ozmire\\chateau\\CHAT101.bit")));
  EXPECT_TRUE(has(events, R"(picture Introd.Image6 "")")) << "an unreadable slot empties it";
  EXPECT_TRUE(has(events, "load Game"));
  EXPECT_EQ(g.load_path, kInstall + "SAVE\\savegame3");
  EXPECT_EQ(g.player_char, "MARI");
  EXPECT_EQ(g.scene_names[1], "CHAT101");
  EXPECT_EQ(g.game_status, 1);
  EXPECT_EQ(w.Player.caption(), "MARIE");
  EXPECT_EQ(w.Label2(3).back_color(), plat::rgb(255, 255, 255));
  EXPECT_EQ(w.Label2(7).back_color(), plat::rgb(224, 224, 224));
}

// Picking shows what the slot holds, and never what an earlier file held.
TEST_F(TitleMenu, PickingASlotShowsItsOwnThumbnailAndName) {
  machine.write("D:\\OZMIRE\\chateau\\CHAT101.bit", plat::solid_bmp(64, 48, 0xFF777777));
  write_slot("savegame3", "Au château", "ALIC", "CHAT101", "D:\\ozmire\\chateau\\");
  write_slot("savegame4", "Ailleurs", "marc", "NULLE", "D:\\ozmire\\nulle_part\\");
  machine.write(kInstall + "SAVE\\savegame6", std::string(""));
  struct Case {
    int row;
    bool thumbnail;
    const char* name;
  };
  const Case cases[] = {
      {3, true, "ALICE"}, {6, false, ""},      // empty file
      {3, true, "ALICE"}, {4, false, "MARC"},  // a place the disc does not have
      {8, false, ""},                          // no file
  };
  run(false, [&] {
    Introd& w = introd();
    w.slot_list_mode = 1;
    w.init_text();
    w.fichier();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.row);
      w.Label2_MouseDown(c.row, plat::kLeftButton, 0, 5, 5);
      EXPECT_EQ(w.Image6.picture() != nullptr, c.thumbnail);
      EXPECT_EQ(w.Player.caption(), c.name);
      EXPECT_EQ(w.picked_slot, c.row);
    }
    EXPECT_EQ(w.Label2(6).caption(), "Vide 6");
  });
}

// Outside a game, OK on a slot without a file does nothing, as with no slot picked.
TEST_F(TitleMenu, OkOnAnEmptySlotDoesNotStartAGame) {
  for (const bool pick : {false, true}) {
    SCOPED_TRACE(pick ? "an empty slot picked" : "nothing picked");
    std::vector<std::string> script = {"move 320 330", "click 320 330"};
    if (pick) script.push_back("click 300 354");
    script.insert(script.end(), {"move 520 400", "click 520 400"});
    const Events events = run(false, {}, script);
    EXPECT_TRUE(has(events, "sound " + quoted(kInstall + "sound\\beep1.wav") + " 16"));
    EXPECT_FALSE(has(events, "load Game"));
    EXPECT_EQ(g.load_path, "");
    EXPECT_FALSE(has(events, "unload Introd"));
  }
}

// Over a running game the save entry takes the video entry's place; its page writes the slot
// with the typed description, then the game comes back from the temporary save.
TEST_F(TitleMenu, TheSavePageWritesTheTypedSlotAndReloadsTheGame) {
  const Events events = run(true,
                            [] {
                              Introd& w = introd();
                              w.Image3_MouseMove(5, 0, 0, 10, 10);
                              EXPECT_EQ(w.Image2.left(), 257);
                              EXPECT_EQ(w.Image2.top(), 434);
                              EXPECT_EQ(w.Image2.picture(), w.Image3(6).picture());
                            },
                            {"move 300 440", "click 300 450",  // save
                             "click 450 330",                  // row 2, the caret at its end
                             "key Back", "key Back", "key Back", "key Back", "key Back", "key Back",
                             "type Cave", "move 520 400", "click 520 400"});
  const std::string slot = kInstall + "SAVE\\savegame2";
  ASSERT_TRUE(machine.exists(slot));
  EXPECT_EQ(read_save_description(plat::cp1252_to_utf8(machine.read(slot))), "Cave");
  const auto written = std::find(events.begin(), events.end(), "write " + quoted(slot));
  ASSERT_NE(written, events.end());
  const auto reloaded = std::find(written, events.end(), "load Game");
  EXPECT_NE(std::find(written, reloaded, "unload Game"), reloaded);
  EXPECT_NE(std::find(reloaded, events.end(), "unload Introd"), events.end());
  EXPECT_EQ(g.load_path, kTempSave);
  EXPECT_EQ(g.player_char, "PAUL");
  EXPECT_EQ(g.game_status, 1);
}

// When the game menu could not take its temporary save, reloading would lose the game: the slot
// is written and the game goes on as it stands.
TEST_F(TitleMenu, WithoutATemporarySaveTheSavePageReturnsToTheGame) {
  std::filesystem::create_directories(machine.host(kTempSave));  // a folder: it cannot be written
  const Events events = run(true, {},
                            {"answer 1", "move 300 440", "click 300 450", "click 450 330", "type !",
                             "move 520 400", "click 520 400"});
  EXPECT_TRUE(machine.exists(kInstall + "SAVE\\savegame2"));
  const auto written =
      std::find(events.begin(), events.end(), "write " + quoted(kInstall + "SAVE\\savegame2"));
  ASSERT_NE(written, events.end());
  EXPECT_EQ(std::find(written, events.end(), "unload Game"), events.end());
  EXPECT_NE(std::find(written, events.end(), "unload Introd"), events.end());
  EXPECT_FALSE(game().menu_save_written);
}

// An option changed and left by back holds for the run, unwritten; OK writes the file in its
// format; opening the page reads the file again.
TEST_F(TitleMenu, OptionsHoldAtOnceAndOkWritesThem) {
  const std::string file = "C:\\WINDOWS\\_1st._";
  machine.write(file, std::string(" 1\r\n 0\r\n 1\r\n 0\r\n"));
  const std::vector<std::string> open = {"move 400 400", "click 400 400"};
  const std::string back = "click 520 470", ok = "click 520 400";
  std::vector<std::string> script = open;
  // The check box of fast scroll, then the caption of the automatic launch; back.
  script.insert(script.end(), {"click 258 288", "click 280 318", "move 520 470", back});
  run(false, {}, script);
  EXPECT_EQ(g.opt_fast_scroll, 0);
  EXPECT_EQ(g.opt_auto_resume, 1);
  EXPECT_EQ(machine.read(file), " 1\r\n 0\r\n 1\r\n 0\r\n");
  EXPECT_TRUE(introd().Image2.visible()) << "back on the main menu";

  script = open;
  script.insert(script.end(), {"click 258 378", "move 520 400", ok});  // expert player, OK
  run(
      false, [] { g.opt_fast_scroll = 0; }, script);
  EXPECT_EQ(g.opt_fast_scroll, 1) << "the page read the file again";
  EXPECT_EQ(introd().Check1(0).value(), 1);
  EXPECT_EQ(machine.read(file), " 1\r\n 0\r\n 1\r\n 1\r\n");
}

// Esc goes back to the game, back to the menu, or stops a title video; never an ending video.
TEST_F(TitleMenu, EscapeKeepsItsThreeRules) {
  std::vector<uint32_t> frame(16 * 16, 0xFF00FF00);
  machine.write(kInstall + "video\\intro.avi",
                plat::make_avi(16, 16, 10, std::vector<std::vector<uint32_t>>(30, frame), false));
  struct Case {
    const char* what;
    bool over_game;
    std::vector<std::string> before;  // script before Esc
    bool title_loaded;                // after Esc
    bool main_menu;
  };
  const Case cases[] = {
      {"over a game, on the menu", true, {}, false, true},
      {"over a game, on a page", true, {"move 320 330", "click 320 330"}, false, false},
      {"a page, no game", false, {"move 320 330", "click 320 330"}, true, true},
      {"the menu, no game", false, {}, true, true},
      {"the introduction from the menu",
       false,
       {"move 300 450", "click 300 450", "wait 1"},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> script = c.before;
    script.insert(script.end(), {"key Esc", "wait 4"});
    const Events events = run(c.over_game, {}, script);
    EXPECT_EQ(!has(events, "unload Introd"), c.title_loaded);
    if (c.title_loaded) {
      EXPECT_EQ(introd().main_menu_shown != 0, c.main_menu);
    }
    EXPECT_FALSE(has(events, "video MCIWnd1 stopped"));
    EXPECT_EQ(introd().playing_title_video, 0);
  }
  // The ending video plays to its end whatever the player presses.
  machine.write(kInstall + "video\\end.avi",
                plat::make_avi(16, 16, 10, std::vector<std::vector<uint32_t>>(30, frame), false));
  const Events ending =
      testing::trace_events(testing::run_headless(machine, {"key Esc", "wait 4"}, [] {
        g = GameState{};
        g.game_status = 2;
        introd().load();
      }));
  EXPECT_TRUE(has(ending, "video MCIWnd1 stopped"));
  EXPECT_TRUE(has(ending, "sound " + quoted(kInstall + "sound\\vierge.wav") + " 9"));
  EXPECT_EQ(g.game_status, 2);
}

// Quit leaves the game and shows the credits until their video stops (at once without one), then
// gives the screen back its width and ends the program.
TEST_F(TitleMenu, QuitShowsTheCreditsRestoresTheDisplayAndEnds) {
  for (int seconds : {0, 50}) {
    SCOPED_TRACE(seconds);
    const std::string video = kInstall + "video\\demo.avi";
    if (seconds > 0)
      machine.write(video, plat::make_avi(8, 8, 1,
                                          std::vector<std::vector<uint32_t>>(
                                              static_cast<size_t>(seconds),
                                              std::vector<uint32_t>(64, 0xFF808080)),
                                          false));
    else
      std::filesystem::remove(machine.host(video));
    const std::string trace =
        testing::run_headless(machine, {"move 400 530", "click 400 530", "wait 60"}, [] {
          testing::open_title(true);
          g.saved_screen_width = 1024;
        });
    const Events all = testing::trace_events(trace);
    const Events from_quit(
        std::find(all.begin(), all.end(), "sound " + quoted(kInstall + "sound\\beep.wav") + " 0"),
        all.end());
    EXPECT_TRUE(testing::in_order(
        from_quit,
        {"sound " + quoted(kInstall + "sound\\beep.wav") + " 0", "unload Game", "load Generique",
         "video MCIWnd1 stopped", "unload Generique", "display 1024 768", "unload Introd", "end"}));
    // The program ends when the video stops.
    EXPECT_NEAR(testing::trace_time(trace, "end") - testing::trace_time(trace, "load Generique"),
                seconds * 1000, 1000);
  }
}

}  // namespace
}  // namespace orv
