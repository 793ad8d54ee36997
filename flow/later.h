// Routines of the title menu, knock-outs, deaths and endings that other subsystems call (filled
// in with them).
#pragma once

#include <string>

namespace orv {

void generique();      // the credits window Generique, shown modally
void assomer_start();  // a knock-out about to start
void assomer_back();   // the ambush from behind in the house (MAISIN01)
void assomer_salon();  // the ambush in the living room (SALON01)
void game_end_ecu();   // the shield-trap death
void game_end6();      // the falling death
void game_end_faux();  // the false pentacle's ending
void finale();         // the end screen
void reanim();         // the wake-up after a knock-out
void open_lastform();  // the final potion puzzle

}  // namespace orv
