// The game program as a whole: the replay driver's `print` reaches the record, the scene state's
// own names and the play screen's own state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

TEST(Program, PrintReachesTheRecordTheSceneStateAndThePlayScreen) {
  testing::Machine machine;
  std::string output;
  ASSERT_EQ(testing::run_program(
                ORV_MAKE_DEMO, {"--ready", machine.root(), ORV_GAME_PROGRAM, ORV_LAUNCHER_PROGRAM},
                &output),
            0)
      << output;
  // The demo's house: a click on the door zone walks from MAISON03 to MAISON_ESCALIER.
  const testing::GameReplay replay = testing::replay_game(
      machine, {"wait 3", "click 300 250", "wait 2",
                "print current_scene scene_names(1) clicked_zone click_busy arrow_busy "
                "escape_clicks dialog_open playing_car no_such_name"});
  ASSERT_EQ(replay.exit_code, 0) << replay.output;
  std::vector<std::string> printed;
  for (const std::string& event : testing::trace_events(replay.trace))
    if (event.starts_with("state ")) printed.push_back(event);
  EXPECT_EQ(printed, (std::vector<std::string>{
                         R"(state current_scene "MAISON_ESCALIER")",
                         R"(state scene_names(1) "MAISON_ESCALIER")", "state clicked_zone 1",
                         "state click_busy 0", "state arrow_busy 0", "state escape_clicks 18",
                         "state dialog_open 0", "state playing_car 0", "state no_such_name ?"}))
      << replay.trace;
}

TEST(Program, ThePlayScreensNamesAreNotTheRecordsAndTheBusyFlagsPrintAsFlags) {
  for (const FieldInfo& field : all_fields())
    EXPECT_EQ(format_play_screen_field(field.name), std::nullopt) << field.name;
  game().click_busy = true;
  EXPECT_EQ(format_play_screen_field("click_busy"), "-1");
  game().click_busy = false;
  EXPECT_EQ(format_play_screen_field("click_busy"), "0");
  EXPECT_EQ(format_play_screen_field("scene_names"), std::nullopt);
}

// The three programs' command lines: --help prints the usage and does nothing else; an unknown
// option or a missing value is an error with the usage and status 2.
TEST(Program, CommandLinesGiveTheirUsage) {
  struct Case {
    const char* program;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> said;
  };
  const std::string game = ORV_GAME_PROGRAM, launcher = ORV_LAUNCHER_PROGRAM, demo = ORV_MAKE_DEMO;
  const Case cases[] = {
      {ORV_GAME_PROGRAM, {"--help"}, 0, {"usage: orvandesse", "--headless", "Ctrl+C"}},
      {ORV_GAME_PROGRAM, {"-h", "--bogus"}, 0, {"usage: orvandesse"}},
      {ORV_GAME_PROGRAM, {"--bogus"}, 2, {"orvandesse: unknown option --bogus", "usage:"}},
      {ORV_GAME_PROGRAM, {"--root"}, 2, {"option --root needs a value", "usage:"}},
      {ORV_LAUNCHER_PROGRAM, {"--help"}, 0, {"usage: kivet [--root DIR]"}},
      {ORV_LAUNCHER_PROGRAM, {"--bogus"}, 2, {"kivet: unknown option --bogus", "usage: kivet"}},
      {ORV_MAKE_DEMO, {"--help"}, 0, {"usage: orv_make_demo", "--seeds"}},
      {ORV_MAKE_DEMO, {"--bogus"}, 2, {"orv_make_demo: unknown option --bogus", "usage:"}},
      {ORV_MAKE_DEMO, {}, 2, {"usage: orv_make_demo"}},
  };
  testing::Machine cwd;  // where a program that took an option for a folder would write it
  for (const Case& c : cases) {
    std::string line = c.program;
    for (const std::string& a : c.args) line += " " + a;
    SCOPED_TRACE(line);
    std::vector<std::string> args = {"-c", "cd '" + cwd.root() + "' && exec \"$0\" \"$@\"",
                                     c.program};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string output;
    EXPECT_EQ(testing::run_program("/bin/sh", args, &output), c.status) << output;
    for (const std::string& part : c.said)
      EXPECT_NE(output.find(part), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(cwd.root() + "/--help"));
    EXPECT_FALSE(std::filesystem::exists(cwd.root() + "/--bogus"));
  }
}

// A machine folder that is not there is named in one line before the start-up checks, which then
// ask for the disc as the game does; standard error also says where the disc was looked for.
TEST(Program, AMissingMachineFolderIsNamed) {
  testing::Machine machine;
  const std::string absent = machine.root() + "/absent";
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  const Case cases[] = {
      {{ORV_GAME_PROGRAM, "--headless", "--root", absent},
       "the machine folder " + absent + " does not exist (given by --root)"},
      {{"XDG_DATA_HOME=" + absent, ORV_GAME_PROGRAM, "--headless"},
       "the machine folder " + absent + "/orvandesse does not exist (the default one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    std::string output;
    EXPECT_EQ(testing::run_program("/usr/bin/env", c.args, &output), 0) << output;
    EXPECT_NE(output.find(c.said), std::string::npos) << output;
    EXPECT_NE(output.find("README.md, \"The machine folder\""), std::string::npos) << output;
    EXPECT_NE(output.find("no data disc: no drive of the machine folder"), std::string::npos)
        << output;
    EXPECT_LT(output.find(c.said), output.find("no data disc")) << output;
  }
  // A machine with drives but no disc: the drives searched are named.
  machine.add_drive('E');
  std::string output;
  EXPECT_EQ(
      testing::run_program(ORV_GAME_PROGRAM, {"--headless", "--root", machine.root()}, &output), 0);
  EXPECT_NE(output.find("(drives searched: C:, E:)"), std::string::npos) << output;
  EXPECT_EQ(output.find("does not exist"), std::string::npos) << output;
}

}  // namespace
}  // namespace orv
