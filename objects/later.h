// Routines of the objects and puzzles that the engine calls (filled in with their windows).
#pragma once

namespace orv {

void quilian(float x, float y);  // the hover hint circle
void animation_igor();           // Igor's shadow at the castle
void anim_inverse();             // the enigma room's door closing
void killer();                   // the murder animation
void open_notebook();            // the notebook window
void tombe_open();               // the Morland tomb opening
void show_document(int n);       // the close-up of object n
void open_ngma();                // the laboratory enigmas window, modal

}  // namespace orv
