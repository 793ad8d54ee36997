// Routines of the title menu, knock-outs, deaths and endings that other subsystems call (filled
// in with them).
#pragma once

#include <string>

namespace orv {

void init_text();        // the title's save-slot list
void show_title_menu();  // the title menu takes over
void assomer_start();    // a knock-out about to start
void assomer_back();
void assomer_salon();
void game_end_ecu();               // the shield-trap death
void game_end6();                  // the falling death
void historique_new(int chapter);  // the chapter screen of a stage

}  // namespace orv
