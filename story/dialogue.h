// The dialogue box: the interlocutor's picture over the whole play screen, his line at the top of
// the lower band and up to two choices for the player below it. `dialog_kind` says which
// conversation runs: 0 the opening one (a table of nodes), 1 to 5, 12 and 13 single exchanges,
// 6 the linear one in the castle cell, 8 the police interrogation. Voices play from the
// installation folder's sound folder; the texts show in step with them, and every wait is a busy
// wait between which events run where the steps say.
//
// The conversation's content is the dialogue state of the play screen (engine/game.h); a cell
// outside a table's range reads as empty, so a missing row gives no text, no voice and no wait.
#pragma once

#include <string>

namespace orv {

// Opens the box for the current dialogue_kind: its picture, the interlocutor's voices staged,
// then the first step (for Orvandesse's conversations other than kinds 1 to 3, only once his
// appearance video has ended).
void display_dialog();
// Shows the box, or starts Orvandesse's appearance video instead.
void anim_dialog();
// The first step of the current kind's conversation; then the choices take clicks.
void start_conversation();
// The opening conversation's first step: his greeting, then the choices of node 1.
void init_dialog();
// One step after the player chose `index` (1 or 2), by the kind of conversation.
void phrases_bis(int index);
// The choices of the current node, each shown with its text.
void p_copy();
// Every cell of the table conversation emptied (before a table is filled).
void clear_table();
// The interlocutor says a line of a table or a single exchange: `voice` (a full path) with the
// sound flags, then count / 2 beats (rounded half to even) of 2.9 quarter seconds while it plays;
// in the opening conversation his answer's text shows in the first beat.
void talk(const std::string& voice, int flags, int count);
// Darek's or the police's line: the police's plays to its end; Darek's plays while
// speech_length / 2 beats of 2.1 quarter seconds pass, then a quarter second.
void talk_darek(const std::string& voice);
// The player says a line: the texts go, the voice plays to its end.
void talk_labo(const std::string& voice);
// A single exchange closes on the player's reply `voice`.
void other_dialog(const std::string& voice);
// Beats of a pacing count: count / 2, rounded to the nearest whole number, halves to the even one.
int beats_of(int count);

// The portrait opens its mouth (frame 1 of the player character's faces).
void mouth();
// The portrait talks without a voice and ends on its neutral face.
void pj_talk();

}  // namespace orv
