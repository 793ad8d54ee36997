// Routines of the conversations that other subsystems call (filled in with them).
#pragma once

namespace orv {

void data_dialog();  // the opening conversation's table, at every load of the play screen
// The first step of every conversation but the opening one (kinds 1 to 13).
void init_dialog0();
// One step of the police interrogation after choice `i`, and its outcome.
void flics(int i);
// The book handed over at the end of the kind-3 exchange, and the information centre's video.
void other_dialog_book();
void app_gardien(int n);  // the guardian's conversation n
void app_darek();         // Darek speaks to the player in the castle cell

}  // namespace orv
