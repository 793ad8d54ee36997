// The play screen's living parts: the portrait's frames (each expression drawn differently, MARC's
// cigarette), the exits indicator's eight pictures, the floor plans of the minimap, the
// laboratory fire's frames, the gunshot cue's sounds and two saved games that show them, for the
// title's load page: slot 1 in the house at MAISON08, where a turn fires the shot, with enough of
// the story done for the score and its line; slot 2 in the laboratory's fourth enigma room, where
// the fire burns. Slot 0, the quick save, is left to the player.
#include <algorithm>
#include <string>

#include "engine/state.h"
#include "scenes/exits_minimap.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Game\\";

void write_bmp(const Machine& m, const std::string& name, const Canvas& c) {
  m.write(kForms + name + ".bmp", plat::encode_bmp(c.image));
}

// A face of the portrait: 0 neutral, 1 mouth open, 2 and 3 glances to the left and the right,
// 4 hurt, 5 eyes closed, 6 surprised, 7 dead.
Canvas face(const std::string& label, int frame, uint32_t skin) {
  Canvas c = panel(98, 120, 0xFF303040, 0xFF101018, label, 9);
  c.fill(24, 30, 50, 64, frame == 4 ? 0xFFD07060 : frame == 7 ? 0xFF909090 : skin);
  const uint32_t eye = 0xFF202020, mouth = 0xFF400000;
  if (frame == 4 || frame == 5) {
    c.fill(33, 49, 10, 2, eye);
    c.fill(55, 49, 10, 2, eye);
  } else if (frame == 7) {
    for (int d = 0; d < 8; ++d)
      for (int x : {34, 56}) c.fill(x + d, 45 + d, 2, 2, eye), c.fill(x + 7 - d, 45 + d, 2, 2, eye);
  } else {
    const int look = frame == 2 ? -3 : frame == 3 ? 3 : 0;
    const int size = frame == 6 ? 10 : 8;
    for (int x : {34, 56}) {
      c.fill(x, 46, size, size - 2, 0xFFF0F0F0);
      c.fill(x + 3 + look, 48, 3, 3, eye);
    }
  }
  if (frame == 1) {
    c.fill(40, 72, 18, 14, mouth);
  } else if (frame == 6) {
    c.fill(44, 72, 10, 12, mouth);
  } else {
    c.fill(38, 78, 22, 3, mouth);
    if (frame == 4) c.fill(28, 34, 12, 4, 0xFF800000);  // the bruise
  }
  return c;
}

// MARC smoking: (0) lights the cigarette, (2) draws on it, (3) and (4) the smoke rises.
Canvas smoking(int step) {
  Canvas c = face("Marc smoking " + std::to_string(step), 0, 0xFFB08868);
  c.fill(58, 78, 22, 4, 0xFFF0F0F0);
  c.fill(78, 77, 4, 6, step == 0 ? 0xFFFFC020 : 0xFFE04010);
  for (int puff = 1; puff < step; ++puff)
    c.fill(76 + 3 * puff, 72 - 16 * puff, 10 + 2 * puff, 8, 0xFFB0B0B8);
  return c;
}

// The exits indicator: the player's figure between four panels; the one behind is always lit,
// the others where picture `i` leads on.
Canvas exits_picture(int i) {
  struct Ways {
    bool forward, left, right;
  };
  constexpr Ways kWays[] = {{true, false, false}, {false, false, false}, {true, true, true},
                            {false, true, false}, {false, false, true},  {true, true, false},
                            {true, false, true},  {false, true, true}};
  const Ways& ways = kWays[i];
  std::string label = "exits:";
  if (ways.forward) label += " ahead";
  if (ways.left) label += " left";
  if (ways.right) label += " right";
  if (!ways.forward && !ways.left && !ways.right) label += " back";
  Canvas c = panel(178, 183, 0xFF202830, 0xFF101418, label, 9);
  const uint32_t lit = 0xFFE0E060, unlit = 0xFF303828;
  c.fill(59, 22, 60, 42, ways.forward ? lit : unlit);
  c.fill(10, 66, 42, 58, ways.left ? lit : unlit);
  c.fill(126, 66, 42, 58, ways.right ? lit : unlit);
  c.fill(59, 128, 60, 42, lit);
  c.fill(80, 72, 18, 16, 0xFFE0B090);
  c.fill(76, 90, 26, 32, 0xFF60A060);
  return c;
}

// A floor plan, large enough for its marker points. The house (15) and the laboratory (17) show
// a room under each point with its scene's name, the others the points only.
Canvas floor_plan(int plan) {
  int w = 208, h = 107;
  for (auto table : {orv::minimap_exact_table(), orv::minimap_contains_table()})
    for (const orv::MinimapRow& row : table)
      if (row.at.plan == plan) w = std::max(w, row.at.x + 40), h = std::max(h, row.at.y + 30);
  Canvas c = panel(w, h, 0xFF284028, 0xFF142014, "minimap " + std::to_string(plan), 10);
  const bool rooms = plan == 15 || plan == 17;
  for (auto table : {orv::minimap_exact_table(), orv::minimap_contains_table()})
    for (const orv::MinimapRow& row : table) {
      if (row.at.plan != plan) continue;
      const int x = row.at.x + 3, y = row.at.y + 3;  // the centre of the 6x6 marker
      if (rooms) {
        c.frame(x - 14, y - 9, 28, 18, 0xFF90C090, 1);
        c.text(x - 12, y + 9, row.key.names().front(), 5, 0xFFA0D0A0);
      } else {
        c.fill(x - 1, y - 1, 3, 3, 0xFF80A080);
      }
    }
  return c;
}

// The laboratory fire's two frames: flames leaning one way, then the other.
Canvas flames(int frame) {
  Canvas c(60, 80, 0xFF100804);
  const uint32_t colors[] = {0xFFC02000, 0xFFE06000, 0xFFF0B020, 0xFFFFF0A0};
  const int lean = frame == 0 ? 1 : -1;
  for (int layer = 0; layer < 4; ++layer)
    for (int r = 0; r < 64 - 14 * layer; ++r) {
      const int half = std::min(r, 24) * (4 - layer) / 6 + 2;
      c.fill(30 + lean * (64 - r) / 8 - half, 78 - r - 4 * layer, 2 * half, 1, colors[layer]);
    }
  return c;
}

// The saved games: Mari in the house's hall MAISON08 before its door scene, which plays as the
// game is loaded, the shot to come at her first turn; and in the fourth enigma room.
orv::GameState before_the_shot() {
  orv::GameState s = house_game("MARI", {60, 70, 55, 45}, "MAISON08");
  s.scene_names[2] = "MAISON10";
  s.knockout_stage = -1;
  // Some of the story done, for the score: the house plan, the first key, the castle and
  // Saint-Paul open, two pieces of the pentacle.
  s.house_plan_taken = s.key1_taken = s.tarot_opened = -1;
  s.open_chateau = s.open_stpaul = -1;
  s.pentacle_pieces = 2;
  return s;
}

orv::GameState in_the_enigma_room() {
  orv::GameState s = house_game("MARC", {70, 60, 55, 45}, "ENIGMA4");
  s.place_dir = "D:\\ozmire\\labo\\";
  s.scene_names[2] = "SALLED";
  s.prologue_done = -1;
  s.enigma_stage = 4;
  s.current_enigma = 4;  // the room's device starts the fourth enigma
  return s;
}

}  // namespace

void write_aids(const Machine& m, const std::string&, const std::string&) {
  const struct {
    const char* control;
    uint32_t skin;
  } people[] = {
      {"Marie", 0xFFE0B090}, {"Alice", 0xFFD8A888}, {"Paul", 0xFFC89878}, {"Marc", 0xFFB08868}};
  for (auto& p : people)
    for (int f = 0; f <= 7; ++f) {
      const std::string name = std::string(p.control) + "_" + std::to_string(f);
      write_bmp(m, name, face(name, f, p.skin));
    }
  write_bmp(m, "Portrait", face("Portrait", 0, 0xFFE0B090));
  for (int f = 0; f <= 4; ++f) write_bmp(m, "Marcfume_" + std::to_string(f), smoking(f));

  for (int i = 0; i <= 7; ++i) write_bmp(m, "Tessera_" + std::to_string(i), exits_picture(i));
  write_bmp(m, "ImagDir", exits_picture(1));
  for (int i = 0; i <= 20; ++i) write_bmp(m, "Plano_" + std::to_string(i), floor_plan(i));
  write_bmp(m, "Picture2", floor_plan(15));
  for (int i = 0; i <= 1; ++i) write_bmp(m, "Image14_" + std::to_string(i), flames(i));

  const std::string sounds = "C:\\ORVANDESSE\\sound\\";
  m.write(sounds + "tironce.wav", plat::make_wave(600, 70));
  m.write(sounds + "alictir.wav", plat::make_wave(600, 60));

  write_slot(m, {1, "Avant le coup de feu", before_the_shot()});
  write_slot(m, {2, "La quatrieme enigme", in_the_enigma_room()});
}

}  // namespace demo
