// Routines of the objects and puzzles that the engine calls (filled in with their windows).
#pragma once

namespace orv {

void open_notebook();       // the notebook window
void show_document(int n);  // the close-up of object n

}  // namespace orv
