// Routines of the conversations and videos that other subsystems call (filled in with them).
#pragma once

namespace orv {

void video_labo();        // the new-game opening video
void video_labo1();       // into the laboratory
void video_bad_enigma();  // the failed enigma's ending
void video_induite();     // the door video of the prologue
void fuite_video();       // the escape video
void pj_talk();           // the player character's own line
void data_dialog();       // the conversations' tables
void display_dialog();    // opens the dialogue box

}  // namespace orv
