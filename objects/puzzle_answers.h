// The answers of the game's puzzles, as data.
#pragma once

#include <array>
#include <cstdint>

namespace orv {

struct PuzzleAnswers {
  // Laboratory enigma 1: the picture (0..7) each of the six bowls must show, bowls 0..2 the left
  // column top to bottom, 3..5 the right one.
  std::array<int16_t, 6> bowls;
  // Laboratory enigma 2: each of the five lights' place (1..5) in the order of lighting.
  std::array<int16_t, 5> lights;
};

// The game's own answers.
const PuzzleAnswers& puzzle_answers();

}  // namespace orv
