// The conversations of the dialogue box (story/dialogue.h runs them): the tables copied into the
// box's state, the first step of every conversation but the opening one, the police
// interrogation's steps with its arrest and release, and the ways the story opens the box for
// Orvandesse's guardian and for Darek in the castle cell.
#pragma once

namespace orv {

// The opening conversation's table into the box's state; at every load of the play screen, so
// that a game loaded later starts it again from node 1.
void data_dialog();
// The police interrogation's table into the box's state, as the interrogation starts.
void data_dialog0();
// The first step of the current dialogue_kind's conversation, for every kind but the opening one:
// Orvandesse's single exchanges (1, 2, 3, 5, 12, 13), Darek in the cell (6), the police (8).
void init_dialog0();
// One step of the police interrogation after choice `i`; its last answers end in the arrest (the
// end screen, then the title) or the release (the travel map).
void flics(int i);
// The close of the guardian's exchange with the book (kind 3): the book is given and the player
// is taken to the information centre.
void other_dialog_book();
// The guardian's conversation `n` (1 and 2 at his door, 3 when the book is brought).
void app_gardien(int n);
// Darek comes to the castle cell: the blow on the door, his picture, then his conversation.
void app_darek();

}  // namespace orv
