// The demo machine's writer: drawing helpers and the parts that each write their share of the
// machine folder (the foundation's disc and media, later the windows' stored pictures ...).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/state.h"
#include "platform/image.h"
#include "tools/writers/machine_folder.h"

namespace demo {

// A picture drawn by code.
struct Canvas {
  Canvas(int w, int h, uint32_t fill = 0xFF000000);
  void fill(int x, int y, int w, int h, uint32_t color);
  void frame(int x, int y, int w, int h, uint32_t color, int thickness = 2);
  void text(int x, int y, const std::string& s, float size_pt, uint32_t color = 0xFFFFFFFF);
  void gradient(uint32_t top, uint32_t bottom);
  plat::ImageData image;
};

// A labelled panel: a frame and its name.
Canvas panel(int w, int h, uint32_t top, uint32_t bottom, const std::string& label,
             float size_pt = 10);
// A 32x32 cursor file with a letter on it and its hot spot marked by a small cross.
std::vector<uint8_t> letter_cursor(const std::string& letter, uint32_t color, int hot_x = 16,
                                   int hot_y = 16);
// An arrow cursor file with its tip as the hot spot.
std::vector<uint8_t> arrow_cursor();

// Frames of a labelled video: its name, a second line, and a bar that fills as it plays.
std::vector<std::vector<uint32_t>> labelled_frames(int w, int h, int count, uint32_t top,
                                                   uint32_t bottom, const std::string& name,
                                                   const std::string& line);

// The machine folder the demo is written into.
using Machine = plat::MachineFolder;

// A scene of the demo's data disc: its descriptor's lines, and a picture that shows its name and
// outlines its zones.
struct Zone {
  int x1, y1, x2, y2;
  const char* target;
  const char* sound;
};
struct Scene {
  const char* place;
  const char* name;
  const char* kind;
  const char* arrival;
  const char* turn;
  const char* turn_sound;
  std::vector<Zone> zones;
  uint32_t top, bottom;
  const char* note = "";  // what the story's rules do here, written on the picture
};
void write_scenes(const Machine& m, const std::vector<Scene>& scenes);

// One part of the demo data: (machine, game program, launcher program; both may be empty).
using Part = void (*)(const Machine&, const std::string&, const std::string&);
// Every part, in the order they are written.
const std::vector<Part>& parts();

// A ready start: the options with the automatic resume on, and `saved` as the temporary save,
// so that the game opens straight on the play screen where `saved` stands.
void write_ready_start(const Machine& m, const orv::GameState& saved);
// A running game's record after a new game: the disc in D, the game in C:\ORVANDESSE, `player`
// with its dexterity, perception, luck and hidden attribute, in the house's scene `scene`.
orv::GameState house_game(const std::string& player, const std::array<int, 4>& attributes,
                          const std::string& scene);
// The demo's own (--ready): Mari after the prologue in the house entrance MAISON03, turned
// towards MAISON_ESCALIER, with the bicycle ready and the map found, after the ambush, carrying
// the second key, the flasks, the chalice, the magic parchment and the pentacle with three pieces,
// the note on the victim read.
orv::GameState ready_game();
// A new game of Mari's standing in `scene` of the place folder `place`, turned towards `turn`.
orv::GameState game_at(const std::string& place, const std::string& scene, const std::string& turn);
// The save slots the demo writes, each a game at one of the places it shows: before the story's
// picture sequences (3 and 5) and where a game is lost or an enigma is played (6 to 9). The quick
// save 0 is left to the player.
struct DemoSlot {
  int slot;  // "SAVE\savegame" followed by this digit
  std::string description;
  orv::GameState game;
};
std::vector<DemoSlot> moment_slots();
std::vector<DemoSlot> ending_slots();
std::vector<DemoSlot> demo_slots();  // all of them
void write_slot(const Machine& m, const DemoSlot& s);
// Start points that no slot holds, each a game that `orv_make_demo --start NAME ROOT` puts in a
// written demo folder as its ready start.
struct DemoStart {
  std::string name;
  std::string what;  // for the usage
  orv::GameState game;
};
std::vector<DemoStart> demo_starts();

// Seeds of the fuzz targets, one folder per target under `dir`, from the demo machine written
// at `machine_root` (--seeds).
void write_fuzz_seeds(const std::string& dir, const std::string& machine_root);

}  // namespace demo
