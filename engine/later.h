// Routines of the engine's later pieces (travel) that are called already.
#pragma once

#include <cstdint>

namespace orv {

void aller_labo();                           // the trip to the laboratory
void jump_carte();                           // the travel map
void get_event(int zone, int16_t& refused);  // -1: a zone of a still locked place, refused

}  // namespace orv
