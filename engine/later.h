// Routines of the engine's later pieces (travel, score) that are called already.
#pragma once

namespace orv {

void aller_labo();   // the trip to the laboratory
void jump_carte();   // the travel map
void progres();      // the score

}  // namespace orv
