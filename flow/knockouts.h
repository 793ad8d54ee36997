// The knock-outs the player survives and the wake-up after them. A knock-out is a short sequence
// in the scene view (the blow, the hurt face, a few frames, maybe a fade) that ends by starting
// an interlude video and returns; when that video stops, the wake-up `reanim` plays the waking
// frames, takes the player to where they come to, applies what the blow cost and gives control
// back. The play screen's `wake_kind` carries the knock-out to its wake-up (1 the castle cell, 2
// struck from behind in the house, 3 the living room, 4 the Saint-Hermon cell, 5 the river); while
// it is not 0 the turn arrows and the edge panning do nothing. Knock-outs lock no input: they run
// inside a scene click or a turn, whose busy guard keeps the keys and the icon bar away.
#pragma once

namespace orv {

void assomer();        // at the castle (CHAT113), to wake in the castle cell robbed
void assomer_back();   // struck from behind in the house (MAISIN01)
void assomer_salon();  // struck in the living room (SALON01)
void assomer0();       // at Saint-Hermon (ROUIL06), to wake in its cell robbed
void assomer_eaux();   // at the river (RIVI06), the stones already taken
// The wake-up for the current wake_kind, then control given back; with wake_kind 0 only the
// latter.
void reanim();
// The house's door scene that arms the ambush: at MAISON08 while knockout_stage is -1, the door
// opens and shuts and the stage becomes 0; elsewhere nothing.
void assomer_start();

}  // namespace orv
