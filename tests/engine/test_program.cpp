// The game program as a whole: the replay driver's `print` reaches the record, the scene state's
// own names and the play screen's own state.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orv
