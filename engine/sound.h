// Sound, music and wait services shared by every window.
#pragma once

#include <string>

namespace orv {

// The play screen's sound helper: plays the wave `file` (a full path) with the sound flags (0
// synchronous, 1 asynchronous, 2 no default sound, 8 loop, 16 not over a playing sound), moving
// the portrait's mouth for the player's voice files and after the door sounds.
void play(const std::string& file, int flags);
// Plain wave calls without lip-sync: the play screen's and the shared module's.
void histonewplay(const std::string& file, int flags);
void play_wave(const std::string& file, int flags);
// The refusal sound.
void ouxi();
// Busy wait of `quarters` quarter seconds.
void attente(double quarters);
// The short pause after taking something: a quarter second with the grabbing hand as the
// pointer, under the short lock.
void attente_prise();
// Starts the MIDI file `file` (a full path) from its beginning on the play screen's music control,
// closing what it played before.
void play_midi(const std::string& file);
// A place folder kept in a save, re-rooted onto the current data disc ("" for no place word).
std::string folder_of_place(const std::string& saved_place);
// Starts the music or the ambience of the current place and scene, after letting events run.
void play_place_music();

}  // namespace orv
