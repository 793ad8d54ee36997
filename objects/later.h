// Routines of the objects and puzzles that the engine calls (filled in with their windows).
#pragma once

namespace orv {

void open_notebook();       // the notebook window
void show_document(int n);  // the close-up of object n

void bogue_ord();   // the computer starts
void ord_clear();   // the computer's screens hidden
void open_tarot();  // the tarot window, modal; returns once it has closed

}  // namespace orv
