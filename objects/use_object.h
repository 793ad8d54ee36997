// Using the selected object on the scene: the game's table of object uses, the refusal when no
// use fits, and the routines that only these uses (and a few scene rules) run.
#pragma once

#include <cstdint>

namespace orv::coverage {
struct Table;
}

namespace orv {

// Object `object` (from the selected slot) used at (x, y), scene pixels. The first use row whose
// object, scene and area match acts; without one the player's character refuses. The caller
// ends the selection afterwards.
void use_object(int object, float x, float y);
// The refusal: a voice line and, for Marie, a face; nothing in the places where the character
// keeps quiet.
void refusal(int object);

void p_penta();        // the two pentagon pieces placed at FIND5
void p_pots();         // the flasks used at POT14
void porte_gardien();  // the guardian door at FINC5
// Which of the guardian's conversations the door opens: 1 while the flasks or the goblets are
// missing, 2 with both but without the book, 0 with all three (FINC5B's rule opens the third).
int guardian_conversation();
void ecu_ouvre();  // the shield opens, full or empty
// At each opening of the travel map the laboratory's enigma stage moves on by at most one: ret
// -1 when it moved, else 0.
void enigma_ready(int16_t& ret);

// The use rows, in their order, for the report of the rows a run reached.
coverage::Table use_rows_table();

}  // namespace orv
