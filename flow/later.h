// Routines of the credits, the knock-outs and the final puzzle that other subsystems call (filled
// in with them).
#pragma once

#include <string>

namespace orv {

void generique();      // the credits window Generique, shown modally
void assomer_start();  // a knock-out about to start
void assomer_back();   // the ambush from behind in the house (MAISIN01)
void assomer_salon();  // the ambush in the living room (SALON01)
void reanim();         // the wake-up after a knock-out
void open_lastform();  // the final potion puzzle

// The knock-outs of the scene clicks.
void assomer();       // knocked out at the castle, to wake in its cell
void assomer0();      // the Saint-Hermon knock-out
void assomer_eaux();  // knocked out at the river, the stones taken

}  // namespace orv
