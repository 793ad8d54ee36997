#include "engine/sound.h"

namespace orv {

void play(const std::string&, int) {}
void histonewplay(const std::string&, int) {}
void play_wave(const std::string&, int) {}
void ouxi() {}
void attente(double) {}
void attente_prise() {}
void play_midi(const std::string&) {}
std::string folder_of_place(const std::string&) { return {}; }
void play_place_music() {}

}  // namespace orv
