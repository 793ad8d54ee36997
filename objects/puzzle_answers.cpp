#include "objects/puzzle_answers.h"

namespace orv {
namespace {

// clang-format off

// Where nothing in the story fixes an answer, it is this game's own choice; the backgrounds of
// the enigmas are where the player finds it as a clue, so pictures drawn for the game must show
// these very values.
constexpr PuzzleAnswers kAnswers = {
    /* bowls   */ {3, 5, 1, 6, 0, 2},       // our choice, shown on the wall of enigma 1
    /* lights  */ {2, 4, 1, 5, 3},          // our choice, shown on the wall of enigma 2
    /* columns */ {2, 0, 3, 1, 2},          // our choice, shown on the wall of enigma 3
    /* levers  */ {160, 240, 80},           // our choice, shown on the wall of enigma 4; the
                                            // middle lever is moved and brought back to rest
    /* compass */ 1,                        // our choice, shown on the wall of enigma 4
    /* ball    */ 2,                        // our choice, shown on the wall of enigma 4
    /* slider  */ {300, 380},               // our choice, shown on the wall of enigma 4
    /* potion  */ {1, 4, 2, 5, 3},          // the story's: Ozm.doc sends the player to Saint
                                            // Hermon, whose epitaph the notebook keeps as
                                            // "I, IV, II, V, III"
};

// clang-format on

}  // namespace

const PuzzleAnswers& puzzle_answers() { return kAnswers; }

}  // namespace orv
