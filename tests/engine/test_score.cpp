// The score: its weights, its digits and line, what a zero, an edited save and a theft do, and
// when a load or a new game draws it again.
#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "engine/save_format.h"
#include "engine/scene_display.h"
#include "engine/score.h"
#include "engine/state.h"
#include "flow/save_game.h"
#include "platform/text.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

class Score : public testing::PlayScreenTest {
 protected:
  static std::string digits() { return game().Labelscore.caption(); }
  static int line_end() { return game().prfore.x2(); }
  // Every weighted field at its largest: the flags set, the stages at their last value.
  static void everything_done() {
    for (const ScoreWeight& term : score_weights()) g.*term.field = -1;
    g.journal_stage = 2;
    g.doc_saint_martin_read = 2;
    g.pentacle_pieces = 4;
    g.stones_found = 1;
    g.morland_note_read = 1;
  }
};

TEST_F(Score, FieldsCountTheirWeightsInTheDigitsAndTheLine) {
  drive_directly();
  game().design();
  Game& w = game();
  struct Case {
    const char* what;
    void (*set)();
    const char* digits;
    int line_end;
  };
  const Case cases[] = {
      {"1250", [] { g.goblets_held = g.key2_taken = g.grim04_seen = -1; }, "01250", 692},
      {"a stage counts its value", [] { g.journal_stage = 2; }, "00400", 689},
      {"everything", everything_done, "18320", 752},
      {"the spare flag adds nothing", [] { everything_done(), g.spare_score_flag = -1; }, "18320",
       752},
      // An edited save: far beyond the 16 bits of the sum, held at 23000 with a full line.
      {"edited",
       [] {
         for (const ScoreWeight& t : score_weights()) g.*t.field = 32767;
       },
       "23000", 761},
      {"edited negative", [] { g.pentacle_pieces = -32768; }, "23000", 761},
      {"just below the hold", [] { g.pentacle_pieces = 11, g.stones_found = 99; }, "22990", 761},
      {"a line short of full", [] { g.doc_saint_martin_read = 207, g.stones_found = 3; }, "20730",
       760},
      {"a full line", [] { g.doc_saint_martin_read = 207, g.stones_found = 4; }, "20740", 761},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drive_directly();
    w.design();
    c.set();
    progres();
    EXPECT_EQ(digits(), c.digits);
    EXPECT_EQ(w.Labelback.caption(), c.digits);
    EXPECT_TRUE(w.prfore.visible());
    EXPECT_EQ(line_end(), c.line_end);
    EXPECT_EQ(w.prfore.x1(), 688);
    EXPECT_EQ(g.score_shown, g.score);
  }
}

TEST_F(Score, ZeroOrAnUnchangedScoreDrawsNothing) {
  drive_directly();
  Game& w = game();
  w.design();
  progres();
  EXPECT_EQ(digits(), "00000");
  EXPECT_FALSE(w.prfore.visible());
  g.goblets_held = -1;
  progres();
  EXPECT_EQ(digits(), "01000");
  g.goblets_held = 0;
  progres();
  EXPECT_EQ(g.score, 0);
  EXPECT_EQ(digits(), "01000") << "a score of 0 leaves the last text drawn";
  g.goblets_held = -1;
  w.Labelscore.set_caption("-----");
  progres();
  EXPECT_EQ(digits(), "-----") << "the score drawn last is not drawn again";
}

TEST_F(Score, ATheftLowersTheScoreAtTheNextScene) {
  run([] {
    g.place_dir = "D:\\ozmire\\chateau\\";
    g.scene_names[1] = "CHAT101";
    g.goblets_held = g.pentagon_held = g.pentagram_held = -1;
    picload();
    // 2500, and 300 that a beginner's play screen starts with: the second visit allowed, the
    // plant list found.
    EXPECT_EQ(digits(), "02800");
    g.goblets_held = g.pentagon_held = g.pentagram_held = 0;
    EXPECT_EQ(digits(), "02800");
    picload();
    EXPECT_EQ(digits(), "00300");
    EXPECT_EQ(line_end(), 689);
  });
}

// A fresh play screen shows no line and "00000" until its first score, even when a game before
// drew the same score; a load draws the score again though it did not change.
TEST_F(Score, ALoadAndANewGameDrawTheScoreAgain) {
  const std::string slot = "C:\\ORVANDESSE\\SAVE\\savegame1";
  run([&] {
    Game& w = game();
    // The new game's first scene has drawn its score: the 300 of a beginner's play screen.
    EXPECT_TRUE(w.prfore.visible());
    EXPECT_EQ(digits(), "00300");
    g.goblets_held = g.pentagon_held = -1;
    progres();
    EXPECT_EQ(digits(), "01800");
    EXPECT_EQ(line_end(), 694);

    machine.write(slot, plat::utf8_to_cp1252(write_save_text(g, "score", "")));
    w.Labelscore.set_caption("-----");
    loadgame(slot);
    EXPECT_EQ(g.score, 1800);  // with the 300 of a beginner's play screen
    EXPECT_EQ(digits(), "01800");

    // The game ends and a new one begins on a fresh play screen.
    w.unload();
    w.load();
    EXPECT_FALSE(w.prfore.visible());
    EXPECT_EQ(digits(), "00000");
    g.goblets_held = g.pentagon_held = -1;
    progres();
    EXPECT_EQ(digits(), "01800");
    EXPECT_TRUE(w.prfore.visible());
  });
}

}  // namespace
}  // namespace orv
