// Routines of the objects and puzzles that the engine calls (filled in with their windows).
#pragma once

namespace orv {

void open_notebook();  // the notebook window

void bogue_ord();  // the computer starts
void ord_clear();  // the computer's screens hidden

}  // namespace orv
