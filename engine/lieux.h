// The travel map: a full-screen window over the play screen with the painted map (wider than the
// screen), thirteen invisible hotspots on the places of the story and the name of the place under
// the pointer. The pointer at the left or right edge scrolls the map; a click on a hotspot chooses
// the destination. The window shows itself modally when it loads and hands the choice back
// through the one-hot destination flags of the game-state record (dest_maison ... dest_martin);
// it closes only through a choice.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/state.h"
#include "platform/forms.h"

namespace orv {

class Lieux : public plat::Form {
 public:
  static constexpr int kHotspots = 13;
  static constexpr int kCave = 10;  // the archer's cave: only once its way out has been found

  Lieux();

  void design() override;
  // Stops the play screen's music and idle portrait, sets the hotspots up, clears the choice and
  // shows the window modally: returns once a place has been chosen.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_KeyDown(int& key_code, int shift) override;

  // ---- Controls ----
  plat::PictureBox Back1;                  // the painted map, 1280x450
  plat::ControlArray<plat::Label> Label1;  // (0..12) the hotspots, inside Back1
  plat::Label Titre;                       // the name of the place under the pointer

  // ---- The window's own state ----
  std::array<std::string, kHotspots + 1> place_name;  // the titles; (13) is never shown
  int place_pos[3][kHotspots] = {};                   // (1..2, 0..12): left and top in the map
  bool place_chosen = false;                          // this opening's choice has been made

  // ---- Handlers ----
  void Back1_MouseMove(int button, int shift, float x, float y);
  void Back1_Click();
  void Label1_MouseMove(int index, int button, int shift, float x, float y);
  void Label1_Click(int index);

  // Starts the map's music and shows the map, centred.
  void carte();

 private:
  void centre_title();
};

Lieux& lieux();

// A hotspot of the map: its title, its rectangle in map pixels and the choice flag it sets.
struct MapHotspot {
  int index;
  const char* title;
  int left, top, width, height;
  int16_t GameState::*chosen;
};
// The thirteen, by index.
std::span<const MapHotspot> map_hotspots();

}  // namespace orv
