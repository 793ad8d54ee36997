// Routines of the engine's later pieces (travel) that are called already.
#pragma once

#include <cstdint>

namespace orv {

void aller_labo();                           // the trip to the laboratory
void jump_carte();                           // the travel map
void get_event(int zone, int16_t& refused);  // -1: a zone of a still locked place, refused
// The first scene of the story proper for each character, once the place is the house.
void marc_way();
void mari_way();
void alic_way();
void paul_way();

}  // namespace orv
