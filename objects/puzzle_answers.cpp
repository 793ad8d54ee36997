#include "objects/puzzle_answers.h"

namespace orv {
namespace {

// clang-format off

// These values are this game's own choice: nothing in the story fixes them. The backgrounds of
// the enigmas are where the player finds them as clues, so pictures drawn for the game must show
// these very values.
constexpr PuzzleAnswers kAnswers = {
    /* bowls  */ {3, 5, 1, 6, 0, 2},
    /* lights */ {2, 4, 1, 5, 3},
};

// clang-format on

}  // namespace

const PuzzleAnswers& puzzle_answers() { return kAnswers; }

}  // namespace orv
