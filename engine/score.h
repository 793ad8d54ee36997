// The score: a weighted sum of story flags and stages, recomputed whenever a scene is shown and
// redrawn under the portrait (five digits and a red line that grows with it) when it changed.
#pragma once

#include <cstdint>
#include <span>

#include "engine/state.h"

namespace orv {

// Recomputes `score` from the weights and redraws it.
void progres();
// Redraws the score unless it is 0 or already drawn: the digits in both labels and the line's
// right end.
void display_progres();

// A term of the score: a field of the game-state record and its weight. Each counts its absolute
// value times the weight, so a flag that holds -1 counts once.
struct ScoreWeight {
  int16_t GameState::*field;
  int32_t weight;
};
std::span<const ScoreWeight> score_weights();

}  // namespace orv
