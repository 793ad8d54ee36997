// Sound, music and wait services shared by every window.
#pragma once

#include <string>

namespace orv {

// The play screen's sound helper, with the portrait's lip-sync for the player's voice files.
void play(const std::string& file, int flags);
// Plain wave calls without lip-sync: the play screen's and the shared module's.
void histonewplay(const std::string& file, int flags);
void play_wave(const std::string& file, int flags);
// The refusal sound.
void ouxi();
// Busy wait of `quarters` quarter seconds.
void attente(double quarters);
// The short pause after taking something.
void attente_prise();
void play_midi(const std::string& file);
// A place folder kept in a save, re-rooted onto the current data disc ("" for no place word).
std::string folder_of_place(const std::string& text);
void play_place_music();

}  // namespace orv
