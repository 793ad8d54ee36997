// Routines of the objects and puzzles that the engine calls (filled in with their windows).
#pragma once

namespace orv {

void objects_list();                            // the inventory window (Takeform), opened anew
void use_object(int object, float x, float y);  // an object used at a point of the scene
void quilian(float x, float y);                 // the hover hint circle
void animation_igor();                          // Igor's shadow at the castle
void anim_inverse();                            // the enigma room's door closing
void killer();                                  // the murder animation
void open_notebook();                           // the notebook window
void close_side_windows();                      // the inventory and tarot windows closed if open
void take_pentakle();                           // a pentacle piece taken
void take_journal();                            // the newspaper taken
void open_ngma();                               // the laboratory enigmas window, modal

}  // namespace orv
