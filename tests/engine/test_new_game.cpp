// A new game from the play screen: what it resets and what it keeps.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/game.h"
#include "engine/new_game.h"
#include "engine/state.h"

namespace orv {
namespace {

// Each field gets a value unlike the one expected after the call, so a reset that skips it fails;
// fields meant to survive are checked for the value set here.
TEST(NouveauJeu, ResetsThePlayScreensStateAndKeepsTheRest) {
  g = GameState{};
  g.player_char = "MARC";
  g.igor_in_cave = -1;
  g.opt_expert_player = 1;
  Game& w = game();
  // Flags use -1 for true, so a cleared one reads 0.
  w.playing_car = w.water_object = w.playing_appearance = w.playing_to_end = -1;
  w.jail_end = w.enigma_end = w.bad_way_end = w.bad_pentacle_end = w.lab_marks_complete = -1;
  w.escape_clicks = 3;
  w.next_node = 5;
  w.dialog_node = 6;
  // These two must still be -1 afterwards, unlike the flags above.
  w.police_ending = -1;
  w.playing_meanwhile = -1;
  w.PNJ.set_caption("Darek");
  w.Text1.set_text("secret");

  nouveau_jeu();

  // dialog_node is checked with the flags because it also returns to 0, whereas next_node returns
  // to -1.
  for (int16_t v :
       {w.playing_car, w.water_object, w.playing_appearance, w.playing_to_end, w.jail_end,
        w.enigma_end, w.bad_way_end, w.bad_pentacle_end, w.lab_marks_complete, w.dialog_node})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(w.escape_clicks, 18);
  EXPECT_EQ(w.next_node, -1);
  EXPECT_EQ(w.PNJ.caption(), "");
  EXPECT_EQ(w.Text1.text(), "");
  EXPECT_EQ(w.police_ending, -1) << "not one of the end flags a new game clears";
  EXPECT_EQ(w.playing_meanwhile, -1);
  EXPECT_EQ(g.player_char, "MARC");
  EXPECT_EQ(g.igor_in_cave, -1);
  EXPECT_EQ(g.knockout_stage, -3);
  EXPECT_EQ(g.plant_list_found, 0) << "an expert player";

  // Only the option changes before the second call, so plant_list_found going from 0 to -1 comes
  // from it.
  g.opt_expert_player = 0;
  nouveau_jeu();
  EXPECT_EQ(g.plant_list_found, -1) << "a beginner";
}

}  // namespace
}  // namespace orv
