// The study's computer, played by scripts on a fresh play screen standing in BUREAU18: the boot,
// the passwords, the Scanshop's buttons, the documents, the connection and the mail, the
// switch-off, and the study's click rule that starts it and puts it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/save_format.h"
#include "engine/scene_display.h"
#include "engine/state.h"
#include "objects/computer.h"
#include "platform/app.h"
#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/text.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::in_order;

const std::string kPlace = "D:\\OZMIRE\\maison\\";

// The screen's pictures, each of the screen's size.
const char* const kScreens[] = {"umx",        "pass",       "clear",      "scanshop0", "scanshopa",
                                "scanshopb",  "scanshopc",  "scanshopd",  "scanshop",  "scanshopf1",
                                "scanshopf2", "scanshopf3", "scanshopf4", "edit",      "connex",
                                "connex1",    "connex11",   "www"};

// Screen points: the computer's screen pixel (x, y) lies at (168 + x, 43 + y) with the strip
// centred; the scene panel's pixel (x, y) at (x, y - 29).
std::string at_screen(const std::string& what, int x, int y) {
  return what + " " + std::to_string(168 + x) + " " + std::to_string(43 + y);
}
// Presses in the study: zone 1 (the computer, under its screen once it is on), zone 2 (the way
// out), and zone 1 just beside the screen.
const std::string kClickComputer = "click 300 171";
const std::string kClickWayOut = "click 560 221";
const std::string kClickBesideScreen = "click 165 171";
// The menu's entries, at their middles.
const std::string kClickScanshop = at_screen("click", 180, 82);
const std::string kClickDocuments = at_screen("click", 180, 114);
const std::string kClickInternet = at_screen("click", 180, 146);

std::vector<std::string> boot_and_type(const std::string& word) {
  return {kClickComputer, "wait 0.1", "type " + word, "key Enter", "wait 0.1"};
}

class ComputerTest : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    machine.write(kPlace + "BUREAU18.txt",
                  "+\r\nBUREAU18\r\n0\r\nBUREAU18\r\n0\r\n2\r\n"
                  "168, 72, 488, 328\r\nBUREAU18\r\n0\r\n"
                  "520, 100, 600, 400\r\nSALON\r\npas.wav\r\n");
    testing::write_fixture_place(machine, kPlace, {"BUREAU18", "bureau18a"}, {"SALON"});
    plat::ImageData screen;
    screen.width = 320;
    screen.height = 256;
    screen.pixels.assign(320 * 256, 0xFF102010);
    for (const char* name : kScreens)
      machine.write(kPlace + name + ".bit", plat::encode_bmp(screen));
    machine.write("D:\\OZMIRE\\sound\\key.wav", plat::make_wave(100, 800));
    machine.write("C:\\ORVANDESSE\\sound\\modem.wav", plat::make_wave(2000, 600));
    machine.write("C:\\ORVANDESSE\\sound\\pas.wav", plat::make_wave(200, 200));
    store_picture("Confirm", 0xFF00FF00);
    plat::set_state_printer([](std::string_view name) {
      std::optional<std::string> value = format_field(name);
      return value ? value : format_play_screen_field(name);
    });
  }
  void TearDown() override {
    plat::set_state_printer(nullptr);
    PlayScreenTest::TearDown();
  }

  // The play screen in the study with the computer off, the victim found or not, then the
  // script; returns the trace.
  std::string in_study(const std::vector<std::string>& script, int16_t victim_found = -1,
                       const std::function<void()>& more = nullptr) {
    return run(
        [&] {
          g.place_dir = kPlace;
          g.victim_found = victim_found;
          if (more) more();
          show_scene("BUREAU18.txt");
        },
        script);
  }
};

// The trace's pictures of the screen and the scene panel, sounds and printed fields, each with
// its time: "1000 scan pass", "0 plan bureau18a", "1000 sound key 0", "state scan_clicks 1".
std::vector<std::string> computer_events(const std::string& trace, bool timed = false) {
  auto base = [](const std::string& text) {
    const size_t slash = text.rfind('\\'), dot = text.rfind('.');
    return slash == std::string::npos || dot == std::string::npos || dot < slash
               ? std::string()
               : text.substr(slash + 1, dot - slash - 1);
  };
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const size_t sp = line.find(' ');
    const std::string what = line.substr(sp + 1);
    std::string event;
    if (what.starts_with("picture Game.scan ")) {
      event = "scan " + base(what);
    } else if (what.starts_with("picture Game.Plan(1) ")) {
      event = "plan " + base(what);
    } else if (what.starts_with("sound ")) {
      const size_t quote = what.rfind('"');
      event = "sound " + base(what.substr(0, quote)) + what.substr(quote + 1);
    } else if (what.starts_with("state ")) {
      event = what;
    } else {
      continue;
    }
    out.push_back(timed ? line.substr(0, sp) + " " + event : event);
  }
  return out;
}

// The time of an event in "ms event" lines, the first after `after` when that is given; -1 when
// it is not there.
long time_of(const std::vector<std::string>& timed, const std::string& event,
             const std::string& after = "") {
  bool looking = after.empty();
  for (const std::string& e : timed) {
    const std::string what = e.substr(e.find(' ') + 1);
    if (looking && what == event) return std::atol(e.c_str());
    if (what == after) looking = true;
  }
  return -1;
}

TEST_F(ComputerTest, TheBootShowsItsPicturesWithTheKeysAndAsksForThePassword) {
  const std::string trace =
      in_study({kClickComputer, "wait 0.1", "print computer_active password_typed scan_clicks"});
  const std::vector<std::string> timed = computer_events(trace, true);
  const long start = time_of(timed, "plan bureau18a");
  ASSERT_GE(start, 0) << trace;
  std::vector<std::string> boot;
  for (const std::string& e : timed) {
    if (boot.empty() && !e.ends_with(" plan bureau18a")) continue;
    boot.push_back(std::to_string(std::atol(e.c_str()) - start) + e.substr(e.find(' ')));
  }
  // The scene panel first, then the screen with one key, a wait, three keys in a row.
  EXPECT_EQ(boot,
            (std::vector<std::string>{"0 plan bureau18a", "0 sound key 1", "0 scan umx",
                                      "1000 sound key 0", "1100 sound key 0", "1200 sound key 0",
                                      "1300 scan pass", "1400 state computer_active -1",
                                      "1400 state password_typed 0", "1400 state scan_clicks 0"}))
      << trace;
  Game& w = game();
  EXPECT_TRUE(w.scan.visible());
  EXPECT_EQ(w.scan.left(), 168);
  EXPECT_EQ(w.scan.top(), 72);
  EXPECT_EQ(w.scan.width(), 320) << "sized by its picture";
  EXPECT_TRUE(w.Text1.visible());
  EXPECT_TRUE(w.Confirm.visible());
  EXPECT_EQ(w.Confirm.left(), 264);
  EXPECT_EQ(w.Confirm.top(), 216);
  EXPECT_EQ(g.scene_names[1], "BUREAU18") << "the click that boots does not move the player";
  // The menu's Internet is off until a password enables it, and green from the load on.
  EXPECT_FALSE(w.ord(2).enabled());
  EXPECT_EQ(w.ord(2).fore_color(), plat::rgb(0, 128, 0));
}

TEST_F(ComputerTest, ThePasswordsOpenTheMenuOnceTheVictimIsFoundAndAnythingElseSwitchesOff) {
  struct Case {
    const char* what;
    std::vector<std::string> typing;  // after the boot
    int16_t victim_found;
    const char* message;  // null: the menu
    const char* box_after;
    bool internet;
    int16_t second_password_known;
  };
  const Case cases[] = {
      {"the first word before the victim is found",
       {"type OZMIRE"},
       0,
       "Erreur inconnue",
       "",
       false,
       0},
      {"the first word in small letters", {"type ozmire"}, -1, nullptr, "ozmire", false, 0},
      {"the second word", {"type OBLATIONS"}, -1, nullptr, "OBLATIONS", false, 0},
      {"the third word", {"type Veltra"}, -1, nullptr, "Veltra", true, -1},
      {"the third word before the victim is found",
       {"type VELTRA"},
       0,
       "Erreur inconnue",
       "",
       false,
       0},
      {"a wrong word", {"type abc"}, -1, "Erreur du Mot de Passe", "abc", false, 0},
      {"a wrong word before the victim is found",
       {"type abc"},
       0,
       "Erreur du Mot de Passe",
       "abc",
       false,
       0},
      {"a word with a blank before it",
       {"key Space", "type OZMIRE"},
       -1,
       "Erreur du Mot de Passe",
       " OZMIRE",
       false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> script = {kClickComputer, "wait 0.1"};
    script.insert(script.end(), c.typing.begin(), c.typing.end());
    script.insert(script.end(), {"key Enter", "wait 0.1"});
    // Internet, once the menu is up (with the computer off, the press would boot it again).
    if (!c.message) script.insert(script.end(), {kClickInternet, "wait 0.1"});
    const std::string trace = in_study(script, c.victim_found);
    const std::vector<std::string> timed = computer_events(trace, true);
    Game& w = game();
    EXPECT_EQ(w.Text1.text(), c.box_after);
    EXPECT_EQ(g.second_password_known, c.second_password_known);
    const long cleared = time_of(timed, "scan clear");
    ASSERT_GE(cleared, 0) << trace;
    if (c.message) {
      EXPECT_EQ(w.invalid.caption(), c.message);
      EXPECT_FALSE(w.invalid.visible());
      EXPECT_EQ(g.computer_active, 0);
      EXPECT_FALSE(w.scan.visible());
      // Off after the message (a second and a half), and after a further wait when the word was
      // right but came too early; then the study again, read in the 5 ms in which a descriptor
      // read settles.
      const long back = time_of(timed, "plan BUREAU18", "scan clear");
      EXPECT_EQ(back - cleared, std::string(c.message) == "Erreur inconnue" ? 3005 : 1505) << trace;
      continue;
    }
    EXPECT_EQ(g.computer_active, -1);
    EXPECT_TRUE(w.ord(1).enabled());
    EXPECT_EQ(w.ord(2).enabled(), c.internet);
    // Internet answers its click only once enabled.
    EXPECT_EQ(time_of(timed, "scan connex") >= 0, c.internet) << trace;
    EXPECT_EQ(w.ord(1).visible(), !c.internet);
  }
}

TEST_F(ComputerTest, TheFirstKeyAfterABootClearsWhatTheBoxKeptAndTheSaveKeepsIt) {
  // A wrong word stays in the box; the quick save writes it as its field 110; after the next
  // boot the first key clears it.
  machine.folder("C:\\ORVANDESSE\\SAVE");
  const std::string trace = in_study({kClickComputer, "wait 0.1", "type abc", "key Enter",
                                      "wait 0.1", "key F2", "wait 0.1", kClickComputer, "wait 0.1",
                                      "print password_typed", "type x", "print password_typed"});
  const SaveReadResult saved =
      parse_save_text(plat::cp1252_to_utf8(machine.read("C:\\ORVANDESSE\\SAVE\\savegame0")));
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_EQ(saved.save.password_text(), "abc");
  EXPECT_EQ(game().Text1.text(), "x");
  EXPECT_TRUE(
      in_order(computer_events(trace), {"state password_typed 0", "state password_typed 1"}))
      << trace;

  // What the first key clears: text, but not blanks alone; later keys clear nothing.
  struct Case {
    const char* box;
    int16_t typed;
    const char* after;
  };
  const Case cases[] = {{"abc", 0, ""}, {"  ", 0, "  "}, {"abc", 1, "abc"}, {"", 0, ""}};
  drive_directly();
  Game& w = game();
  for (const Case& c : cases) {
    w.Text1.set_text(c.box);
    w.password_typed = c.typed;
    int key = 'x';
    w.Text1_KeyPress(key);
    EXPECT_EQ(w.Text1.text(), c.after) << "\"" << c.box << "\" " << c.typed;
    EXPECT_EQ(key, 'x') << "the key itself is typed";
    EXPECT_EQ(w.password_typed, 1);
  }
}

TEST_F(ComputerTest, ScanshopCountsItsButtonsAndTheScanGoesThroughOnTheFourthCount) {
  std::vector<std::string> script = boot_and_type("OZMIRE");
  script.insert(script.end(), {kClickScanshop, "wait 0.1", "print computer_screen"});
  // Left of the buttons first: the line turns red, nothing else.
  script.insert(script.end(),
                {at_screen("click", 8, 60), "print open_eaux scan_clicks scan_buttons(1)"});
  for (int y : {60, 85, 110, 135, 60, 60})
    script.insert(script.end(), {at_screen("click", 30, y), "print scan_clicks"});
  const std::string trace = in_study(script, -1, [] { g.open_eaux = 0; });
  const std::vector<std::string> events = computer_events(trace);
  EXPECT_TRUE(
      in_order(events, {"plan bureau18a",      "scan scanshop0",      "sound key 1",
                        "scan scanshopa",      "scan scanshopb",      "scan scanshopc",
                        "scan scanshopd",      "scan scanshop",       "state computer_screen -99",
                        "state open_eaux -1",  "state scan_clicks 0", "state scan_buttons(1) 0",
                        "scan scanshopf2",     "state scan_clicks 0", "scan scanshopf3",
                        "state scan_clicks 1", "scan scanshopf2",     "state scan_clicks 2",
                        "scan scanshopf4",     "state scan_clicks 3", "state scan_clicks 4",
                        "scan scanshopf1",     "state scan_clicks 4"}))
      << trace;
  // (The fifth press shows scanshopf4 again, which the trace does not repeat.) The click at x 8
  // showed no picture.
  const auto scanshop = std::find(events.begin(), events.end(), "state computer_screen -99");
  const auto first_button = std::find(scanshop, events.end(), "scan scanshopf2");
  EXPECT_EQ(std::count_if(scanshop, first_button,
                          [](const std::string& e) { return e.starts_with("scan "); }),
            0);
  Game& w = game();
  EXPECT_EQ(w.Label1.caption(), " 4Scym 26-0x89......");
  EXPECT_EQ(w.Label1.fore_color(), plat::rgb(0, 128, 0));

  // Beside the buttons again: red, the text and the count as they were.
  drive_directly();
  g.scene_names[1] = "BUREAU18";
  g.computer_screen = -99;
  g.scan_clicks = 4;
  w.Label1.set_caption(" 4Scym 26-0x89......");
  w.scan_MouseDown(plat::kLeftButton, 0, 53, 60);
  EXPECT_EQ(w.Label1.fore_color(), plat::rgb(255, 0, 0));
  EXPECT_EQ(w.Label1.caption(), " 4Scym 26-0x89......");
  EXPECT_EQ(g.scan_clicks, 4);
  EXPECT_EQ(g.open_eaux, -1);
}

TEST_F(ComputerTest, ADocumentShowsAloneWithItsTitleAndPathAndSetsItsField) {
  // Rows of the list's font height below its one-pixel margin, the list at (16, 37).
  const int line = plat::font_metrics(plat::FontRequest{}).line_height;
  auto row = [&](int r) { return at_screen("click", 30, 37 + 1 + r * line + line / 2); };
  std::vector<std::string> script = boot_and_type("OZMIRE");
  script.insert(script.end(), {at_screen("move", 180, 114), kClickDocuments, "wait 0.1", row(6),
                               "print doc_saint_martin_read"});
  const std::string trace = in_study(script);
  Game& w = game();
  EXPECT_EQ(w.ord(1).fore_color(), plat::rgb(0, 255, 0)) << "lit under the pointer";
  EXPECT_EQ(w.ord(0).fore_color(), plat::rgb(0, 128, 0));
  EXPECT_TRUE(in_order(computer_events(trace), {"scan edit", "state doc_saint_martin_read 2"}))
      << trace;
  EXPECT_TRUE(w.List1.visible());
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(w.Text2(i).visible(), i == 6) << i;
    EXPECT_EQ(w.Text2(i).left(), 72);
    EXPECT_EQ(w.Text2(i).top(), 64);
  }
  EXPECT_EQ(w.Label2.caption(), "Saint Martin");
  EXPECT_EQ(w.Label3.caption(), "C:\\Vernon\\SM\\Z3.doc");
  EXPECT_TRUE(w.Label2.visible() && w.Label3.visible());

  // The first entry sets no field; keys typed into its text change nothing.
  script = boot_and_type("OZMIRE");
  script.insert(script.end(), {kClickDocuments, "wait 0.1", row(0), at_screen("click", 100, 100),
                               "type zz", "key Back", "key Enter"});
  in_study(script);
  EXPECT_TRUE(w.Text2(0).visible());
  EXPECT_EQ(w.Label2.caption(), "L'Art Chrétien II");
  EXPECT_EQ(w.Text2(0).text(), document_text(0));
  for (int16_t flag : {g.doc_potion_read, g.doc_plants_read, g.doc_vatican_read, g.open_veronique,
                       g.doc_saint_martin_read, g.doc_essence_read, g.doc_darek_mail_read})
    EXPECT_EQ(flag, 0);
}

TEST_F(ComputerTest, TheConnectionHoldsInputUntilAPressOnTheScreenAndTheMailComesInOnce) {
  std::vector<std::string> script = boot_and_type("VELTRA");
  script.insert(script.end(), {kClickInternet, "wait 0.1", "print input_lock net_waiting",
                               "# the key beside the mail icon", at_screen("click", 70, 230),
                               "print input_lock net_waiting mail_opened", "# the mail icon",
                               at_screen("click", 30, 235), "wait 0.1",
                               "print mail_opened mail_seen net_first_done net_waiting input_lock",
                               "# put away beside the screen, booted again, the mail again",
                               kClickBesideScreen, "wait 0.1", "print computer_active"});
  const std::vector<std::string> again = boot_and_type("VELTRA");
  script.insert(script.end(), again.begin(), again.end());
  script.insert(script.end(), {kClickInternet, "wait 0.1", at_screen("click", 30, 235), "wait 0.1",
                               "print net_waiting"});
  const std::string trace = in_study(script);
  const std::vector<std::string> timed = computer_events(trace, true);
  const std::vector<std::string> events = computer_events(trace);
  EXPECT_TRUE(in_order(events, {"scan connex",
                                "sound modem 0",
                                "scan connex1",
                                "state input_lock -1",
                                "state net_waiting -1",
                                "sound key 1",
                                "state input_lock 0",
                                "state net_waiting -1",
                                "state mail_opened 0",
                                "scan connex11",
                                "scan www",
                                "state mail_opened -1",
                                "state mail_seen -1",
                                "state net_first_done -1",
                                "state net_waiting 0",
                                "state input_lock 0",
                                "state computer_active 0",
                                "scan connex",
                                "sound modem 0",
                                "scan connex1",
                                "scan www",
                                "state net_waiting 0"}))
      << trace;
  // The modem plays whole before the connection's second picture; the mail's first coming
  // shows its connection for two and a quarter seconds.
  EXPECT_EQ(time_of(timed, "scan connex1") - time_of(timed, "scan connex"), 2000) << trace;
  EXPECT_EQ(time_of(timed, "scan www") - time_of(timed, "scan connex11"), 2250) << trace;
  EXPECT_EQ(std::count(events.begin(), events.end(), "scan connex11"), 1) << trace;
}

TEST_F(ComputerTest, TheStudysZonesStartTheComputerAndWhenItIsOnPutItAwayAndLeadOn) {
  const std::string trace =
      in_study({kClickWayOut, "wait 0.1", "print computer_active current_scene", kClickWayOut,
                "wait 0.5", "print computer_active current_scene"});
  EXPECT_TRUE(in_order(
      computer_events(trace),
      {"scan pass", "state computer_active -1", R"(state current_scene "BUREAU18")", "plan S_SALON",
       "sound pas 1", "state computer_active 0", R"(state current_scene "S_SALON")"}))
      << trace;
  Game& w = game();
  EXPECT_FALSE(w.scan.visible());
  EXPECT_FALSE(w.Text1.visible());
  EXPECT_FALSE(w.Confirm.visible());
}

}  // namespace
}  // namespace orv
