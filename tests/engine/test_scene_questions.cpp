// The questions every rule asks about where the player is, and the music stop before videos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene_questions.h"
#include "engine/state.h"
#include "platform/trace.h"
#include "tests/fixtures.h"

namespace orv {
namespace {

// Checks that scene, turn and place names come back in upper case whatever case the state holds,
// and that stopping the music leaves a fixed trace of MIDI calls.
TEST(SceneQuestions, SceneTurnAndPlaceAreReadUpperCased) {
  g = GameState{};
  g.scene_names[1] = "Maison01";
  g.scene_names[2] = "maison0b";
  g.place_dir = "D:\\ozmire\\Labo\\";
  EXPECT_EQ(current_scene(), "MAISON01");
  EXPECT_EQ(turn_scene(), "MAISON0B");
  EXPECT_EQ(current_place(), "D:\\OZMIRE\\LABO\\");
  EXPECT_TRUE(in_place("LABO"));
  // The match is a plain substring: this word spans a backslash and stops halfway through LABO.
  EXPECT_TRUE(in_place("OZMIRE\\LA"));
  EXPECT_FALSE(in_place("labo")) << "the word is looked for as written";
  EXPECT_FALSE(in_place("MAISON"));
}

TEST(SceneQuestions, StopMusicStopsThenClosesTheMidiControl) {
  plat::trace::clear_captured();
  plat::trace::capture(true);
  stop_music();
  plat::trace::capture(false);
  // The whole list is compared, so Close before Stop would fail.
  EXPECT_EQ(testing::trace_events(plat::trace::captured()),
            (std::vector<std::string>{"midi Stop", "midi Close"}));
  plat::trace::clear_captured();
}

}  // namespace
}  // namespace orv
