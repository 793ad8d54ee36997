// The game program's start: the title window's load run by the replay driver on machines made
// for each case (data disc, codec marker, options file, display), and its helpers in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/save_format.h"
#include "engine/startup.h"
#include "engine/state.h"
#include "flow/introd.h"
#include "platform/app.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

using testing::Machine;
using Events = std::vector<std::string>;

const std::string kCopyLauncher = R"(copy "C:\\ORVANDESSE\\kivet_.exe" "C:\\WINDOWS\\kivet_.exe")";
const std::string kWriteMarker = R"(write "C:\\WINDOWS\\norunset.up")";
const std::string kMarkerText = "C:\\WINDOWS\\kivet_.exe\r\nC:\\ORVANDESSE\\Orvandesse.exe\r\n";
const std::string kTitleMusic = R"(sound "C:\\ORVANDESSE\\sound\\music.wav" 9)";
const std::string kDefaultOptions = " 1\r\n 0\r\n 1\r\n 0\r\n";

// A machine ready for a later run: launcher, codec marker, the data disc in F with D and E empty.
// `options` is the content of "_1st._"; none: a first run.
void prepare(const Machine& m, const char* options = kDefaultOptions.c_str()) {
  m.write("C:\\ORVANDESSE\\kivet_.exe", std::string("launcher"));
  m.write("C:\\WINDOWS\\_ir4.set", std::string("[IR4]\r\n"));
  m.write("C:\\WINDOWS\\norunset.up", std::string("stale\r\n"));
  m.add_drive('D');
  m.add_drive('E');
  m.write("F:\\OZMIRE\\SOUND\\SOUND.LST", std::string("vide._\r\n"));
  if (options) m.write("C:\\WINDOWS\\_1st._", std::string(options));
}

// Runs the game program headless; its trace events without times.
Events run_game(const Machine& m, const std::vector<std::string>& script,
                const std::vector<std::string>& display = {}) {
  const testing::GameReplay replay = testing::replay_game(m, script, display);
  EXPECT_EQ(replay.exit_code, 0) << replay.output;
  return testing::trace_events(replay.trace);
}

bool has(const Events& events, const std::string& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

TEST(StartUp, FirstRunWritesTheDefaultsSwitchesTheScreenAndPlaysTheIntroduction) {
  Machine m;
  prepare(m, nullptr);
  Events events = run_game(m, {"print disc_dir saved_screen_width"}, {"--screen", "1024x768"});
  EXPECT_EQ(events,
            (Events{"load Introd", kCopyLauncher, kWriteMarker, R"(mkdir "C:\\ORVANDESSE\\save")",
                    "show Introd", R"(write "C:\\WINDOWS\\_1st._")", "display 800 600",
                    R"(sound "C:\\ORVANDESSE\\sound\\vide._" 0)",
                    R"(video MCIWnd1 file "C:\\ORVANDESSE\\video\\intro.avi")",
                    "video MCIWnd1 Play", "video MCIWnd1 stopped",      // no such file here
                    R"(video MCIWnd1 file "")", "video MCIWnd1 Close",  // the title is back
                    R"(state disc_dir "F:\\ozmire\\")", "state saved_screen_width 1024", "end"}));
  EXPECT_EQ(m.read("C:\\WINDOWS\\_1st._"), kDefaultOptions);
  EXPECT_EQ(m.read("C:\\WINDOWS\\norunset.up"), kMarkerText);
  EXPECT_EQ(m.read("C:\\WINDOWS\\kivet_.exe"), "launcher");
}

TEST(StartUp, LaterRunReadsTheOptionsAndStartsTheTitleMusic) {
  Machine m;
  prepare(m, "0\r\n  1 \r\n 1\r\n 1\r\n");
  Events events = run_game(m, {"print opt_fast_scroll opt_auto_resume opt_auto_resolution "
                               "opt_expert_player saved_screen_width"});
  EXPECT_EQ(events,
            (Events{"load Introd", kCopyLauncher, kWriteMarker, R"(mkdir "C:\\ORVANDESSE\\save")",
                    kTitleMusic, "show Introd", "state opt_fast_scroll 0",
                    "state opt_auto_resume 1", "state opt_auto_resolution 1",
                    "state opt_expert_player 1", "state saved_screen_width -1", "end"}));
  EXPECT_EQ(m.read("C:\\WINDOWS\\norunset.up"), kMarkerText);
}

TEST(StartUp, LaterRunOnAWideScreenSwitchesItWhenAllowed) {
  Machine m;
  prepare(m);
  Events events = run_game(m, {"print saved_screen_width"}, {"--screen", "1024x768"});
  EXPECT_TRUE(has(events, "display 800 600"));
  EXPECT_TRUE(has(events, kTitleMusic));
  EXPECT_TRUE(has(events, "state saved_screen_width 1024"));
}

TEST(StartUp, AutomaticLaunchResumesTheTemporarySave) {
  Machine m;
  prepare(m, " 1\r\n 1\r\n 1\r\n 0\r\n");
  GameState saved;
  saved.player_char = "MARI";
  saved.place_dir = "F:\\ozmire\\labo\\";
  saved.scene_names[1] = "LABO1";
  m.write("C:\\ORVANDESSE\\SAVE\\TempSave", write_save_text(saved, "temp", ""));
  Events events = run_game(m, {"print load_path"});
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(Events(events.begin(), events.begin() + 4),
            (Events{"load Introd", kCopyLauncher, kWriteMarker, "load Game"}));
  EXPECT_TRUE(has(events, R"(state load_path "C:\\ORVANDESSE\\save\\tempsave")"));
  EXPECT_TRUE(has(events, "unload Introd"));
  EXPECT_FALSE(has(events, kTitleMusic));
}

// A check that refuses the machine: its message, what it leaves, and the end of the program.
struct Refusal {
  const char* name;
  std::vector<std::string> display;
  bool codec_marker;
  const char* options;
  Events expected_after_marker;  // the events after the launcher copy and the marker
};

TEST(StartUp, RefusedMachinesShowTheirMessageAndEnd) {
  const std::vector<Refusal> cases = {
      {"large fonts",
       {"--twips", "12"},
       true,
       kDefaultOptions.c_str(),
       {R"(msgbox 16 "<L'Orvandesse> nécessite l'utilisation de la petite Police de caractères." 1)",
        "end"}},
      {"256 colours",
       {"--colors", "256"},
       true,
       kDefaultOptions.c_str(),
       {R"(msgbox 16 "<L'Orvandesse> nécessite le mode milliers de couleurs." 1)", "end"}},
      {"no codec",
       {},
       false,
       kDefaultOptions.c_str(),
       {R"(msgbox 48 "Pilotes vidéo non installés. Lancement de l'installation." 1)",
        R"(write "C:\\WINDOWS\\_ir4.set")", R"(exec "ivi_95nt.exe")", "end"}},
      {"wide screen, no switch",
       {"--screen", "1024x768"},
       true,
       " 1\r\n 0\r\n 0\r\n 0\r\n",
       {R"(mkdir "C:\\ORVANDESSE\\save")",
        R"(msgbox 16 "<L'Orvandesse> nécessite le mode 800x600." 1)", "end"}},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m;
    prepare(m, c.options);
    if (!c.codec_marker) std::remove(m.host("C:\\WINDOWS\\_ir4.set").c_str());
    Events expected = {"load Introd", kCopyLauncher, kWriteMarker};
    expected.insert(expected.end(), c.expected_after_marker.begin(), c.expected_after_marker.end());
    EXPECT_EQ(run_game(m, {"answer 1", "print disc_dir"}, c.display), expected);
    if (!c.codec_marker) {
      EXPECT_EQ(m.read("C:\\WINDOWS\\_ir4.set"), "[IR4]\r\n");
      // The installer is started once: the next start goes on to the title.
      EXPECT_TRUE(has(run_game(m, {}), kTitleMusic));
    }
  }
}

TEST(StartUp, WithoutTheDiscOkAsksAgainAndCancelEnds) {
  Machine m;
  prepare(m);
  std::remove(m.host("F:\\OZMIRE\\SOUND\\SOUND.LST").c_str());
  const std::string ask = R"(msgbox 49 "Inserez le Cd : L'Orvandesse" )";
  EXPECT_EQ(run_game(m, {"answer 1", "answer 2", "print disc_dir"}),
            (Events{"load Introd", kCopyLauncher, kWriteMarker, ask + "1", ask + "2", "end"}));
}

// In-process: the title window's load with a game status set before it, on a machine where every
// check would refuse (large fonts, no disc).
Events load_title_with_status(const Machine& m, int16_t status) {
  g = GameState{};
  g.game_status = status;
  plat::ProgramOptions options;
  options.headless = true;
  options.root = m.root();
  options.twips_per_pixel = 12;
  plat::trace::capture(true);
  plat::trace::clear_captured();
  plat::run_program(options, [] { introd().load(); });
  Events events = testing::trace_events(plat::trace::captured());
  plat::trace::capture(false);
  return events;
}

TEST(StartUp, OverAGameOrAnEndingNoCheckRuns) {
  Machine m;
  m.write("C:\\ORVANDESSE\\kivet_.exe", std::string("launcher"));
  const Events renewed = {"load Introd", kCopyLauncher, kWriteMarker};
  struct Case {
    int16_t status;
    Events then;
  };
  const std::vector<Case> cases = {
      {1, {"show Introd", "end"}},
      {4, {"show Introd", "end"}},
      {2,
       {"show Introd", R"(sound "C:\\ORVANDESSE\\sound\\vide._" 0)",
        R"(video MCIWnd1 file "C:\\ORVANDESSE\\video\\end.avi")", "video MCIWnd1 Play",
        "video MCIWnd1 stopped", R"(video MCIWnd1 file "")", "video MCIWnd1 Close",
        R"(sound "C:\\ORVANDESSE\\sound\\vierge.wav" 9)", "end"}},
      {3,
       {"show Introd", R"(sound "C:\\ORVANDESSE\\sound\\vide._" 0)",
        R"(video MCIWnd1 file "C:\\ORVANDESSE\\video\\bad_end.avi")", "video MCIWnd1 Play",
        "video MCIWnd1 stopped", R"(video MCIWnd1 file "")", "video MCIWnd1 Close",
        R"(sound "C:\\ORVANDESSE\\sound\\morland.wav" 9)", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Events expected = renewed;
    expected.insert(expected.end(), c.then.begin(), c.then.end());
    EXPECT_EQ(load_title_with_status(m, c.status), expected);
    EXPECT_EQ(g.game_status, c.status == 3 ? 0 : c.status) << "the good ending stays due";
    EXPECT_EQ(g.disc_dir, "");
    EXPECT_EQ(introd().Image3(5).visible(), c.status == 1) << "the save entry";
    EXPECT_EQ(introd().Image3(5).left(), 196);
    EXPECT_EQ(introd().Image3(5).top(), 433);
  }
  EXPECT_EQ(m.read("C:\\WINDOWS\\norunset.up"), kMarkerText);
}

TEST(DeviceColors, CountsColoursAndGivesUpWhenTheyDoNotFitALong) {
  struct Case {
    int planes, bits;
    int32_t colors;
  };
  for (const Case& c : std::vector<Case>{{1, 8, 256},
                                         {1, 16, 65536},
                                         {1, 24, 16777216},
                                         {4, 4, 64},
                                         {1, 30, 1 << 30},
                                         {1, 31, 0},
                                         {2, 30, 0},
                                         {1, 32, 0}}) {
    plat::DisplayInfo device;
    device.planes = c.planes;
    device.bits_per_pixel = c.bits;
    EXPECT_EQ(DeviceColors(device), c.colors) << c.planes << " x 2^" << c.bits;
  }
}

TEST(WindowsDirectory, GetsOneTrailingBackslash) {
  EXPECT_EQ(with_backslash(WindowsDirectory()), "C:\\WINDOWS\\");
  EXPECT_EQ(with_backslash("C:\\"), "C:\\") << "a drive root";
}

TEST(DisplayMode, RestoresOnlyTheUsualWidths) {
  struct Case {
    int32_t saved;
    Events events;
  };
  for (const Case& c : std::vector<Case>{{640, {"display 640 480"}},
                                         {1024, {"display 1024 768"}},
                                         {1280, {"display 1280 1024"}},
                                         {1600, {"display 1600 1200"}},
                                         {-1, {}},
                                         {800, {}},
                                         {1152, {}}}) {
    g = GameState{};
    g.saved_screen_width = c.saved;
    plat::trace::capture(true);
    plat::trace::clear_captured();
    restore_display_mode();
    EXPECT_EQ(testing::trace_events(plat::trace::captured()), c.events) << c.saved;
    plat::trace::capture(false);
  }
  set_display_mode(800.5f, 601.5f);  // whole pixels, halves to even
  EXPECT_EQ(g.display_settings_record.mask, 0x180000);
  EXPECT_EQ(g.display_settings_record.width, 800);
  EXPECT_EQ(g.display_settings_record.height, 602);
  EXPECT_EQ(plat::display().width, 800);
}

TEST(OptionsFile, MissingLinesAndAMissingFileKeepTheOptions) {
  Machine m;
  m.use();
  g = GameState{};
  g.windows_dir = "C:\\WINDOWS\\";
  g.opt_fast_scroll = g.opt_auto_resume = g.opt_auto_resolution = g.opt_expert_player = 7;
  EXPECT_FALSE(read_options_file());
  EXPECT_EQ(g.opt_fast_scroll, 7);

  m.write("C:\\WINDOWS\\_1st._", std::string("  0  \r\n1\r\n"));
  EXPECT_TRUE(read_options_file());
  EXPECT_EQ(g.opt_fast_scroll, 0);
  EXPECT_EQ(g.opt_auto_resume, 1);
  EXPECT_EQ(g.opt_auto_resolution, 7);
  EXPECT_EQ(g.opt_expert_player, 7);

  g.opt_auto_resolution = 0;
  g.opt_expert_player = -1;
  EXPECT_TRUE(write_options_file());
  EXPECT_EQ(m.read("C:\\WINDOWS\\_1st._"), " 0\r\n 1\r\n 0\r\n-1\r\n");
}

}  // namespace
}  // namespace orv
