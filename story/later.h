// Routines of the conversations that other subsystems call (filled in with them).
#pragma once

#include <cstdint>

namespace orv {

void pj_talk();         // the player character's own line
void data_dialog();     // the conversations' tables
void display_dialog();  // opens the dialogue box
void init_dialog();     // the opening conversation's first step
void init_dialog0();    // the first step of every other conversation
void p_copy();          // the choices of the current node
// The node that a choice (1 or 2) of a node leads to; -1 ends the conversation.
int16_t choice_next(int choice, int node);
void app_gardien(int n);  // the guardian's conversation n

}  // namespace orv
