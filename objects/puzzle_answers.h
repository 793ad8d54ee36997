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
  // Laboratory enigma 3: the state (0..3) each of the five columns must be turned to, top to
  // bottom.
  std::array<int16_t, 5> columns;
  // Laboratory enigma 4: the top (80, 160, 240 or 320) each of the three levers must be moved
  // to, from the left; a lever never moved counts for none of them.
  std::array<int16_t, 3> levers;
  int16_t compass;  // the compass's state (0..2)
  int16_t ball;     // the ball's state (0..2)
  // The slider's knob: its left edge above `above` and at most `up_to`.
  struct Interval {
    int16_t above, up_to;
  } slider;
  // The final potion: the goblet (1..5, numbered from the left) poured at each of the five
  // steps.
  std::array<int16_t, 5> potion;
};

// The game's own answers.
const PuzzleAnswers& puzzle_answers();

}  // namespace orv
