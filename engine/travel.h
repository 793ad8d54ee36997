// Travel between the places of the story: the opening of the travel map from a place's entry
// scene (its checks and unlocks), the arrival at the place chosen there, the refusal at the border
// of a place that is not unlocked yet, the two trips into the laboratory, and the first scene of a
// new game for each character. The map window itself is `Lieux` (engine/lieux.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv {

// Opens the travel map and takes the player to the place chosen there; at the first opening that
// finds a laboratory enigma ready, the trip into the laboratory instead.
void jump_carte();
// The arrival at the place whose choice flag the map set (the first set, in the map's order).
void ou_aller();
// The arrivals at the thirteen places of the map, by their hotspots.
void aller_maison();
void aller_eaux();
void aller_stpaul();
void aller_rouille();
void aller_cimetiere();
void aller_chateau();
void aller_cheval();
void aller_vierge();
void aller_maxime();
void aller_marche();
void aller_archer();
void aller_veronique();
void aller_martin();

// A zone click at the border scene of a place that is still locked is refused: `refused` comes
// back -1 once the refusal voice has started, 0 otherwise (`zone` is not looked at).
void get_event(int zone, int16_t& refused);

// The laboratory icon's trip: the laboratory checkpoint, then the video into the laboratory; the
// refusal sound where the trip is not allowed or the checkpoint could not be written.
void aller_labo();
// The trip of a map opening that found an enigma ready. False when the checkpoint could not be
// written: then the trip does not start.
bool aller_labo_NGM();

// The first scene of the story proper for each character, in the place the caller has set.
void alic_way();
void paul_way();
void mari_way();
void marc_way();

// The scenes that travel leads to, each with its place folder ("maison\\"): every place's start
// scene, the border scenes of the locked places and the characters' first scenes in the house.
struct TravelScene {
  std::string folder;
  std::string scene;  // upper-cased, without ".txt"
};
std::vector<TravelScene> travel_scenes();

}  // namespace orv
