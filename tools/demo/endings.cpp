// The lost games: the shield trap in the castle (ECU) and the fall from the cliff path (a turn
// from MOTHE15 towards MOTHE16), with their frames and sounds; the end pictures of the disc's
// "END" folder and the end screen's font; the save slots 6 to 9 that stand at these places and at
// the laboratory's first two enigmas.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/save_format.h"
#include "engine/state.h"
#include "platform/text.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kInstall = "C:\\ORVANDESSE\\";
const std::string kEnd = "D:\\OZMIRE\\END\\";

// The castle's CHAT101, whence ECU is reached, is the castle's arrival scene (travel.cpp).
// clang-format off
const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      {"chateau", "ECU", "+", "0", "CHAT101", "0",
       {{220, 140, 420, 400, "CHAT101", "pas.wav"}}, 0xFF404058, 0xFF181820},
      {"maxime", "MOTHE15", "+", "0", "MOTHE16", "0",
       {{220, 140, 420, 400, "MOTHE16", "pas.wav"}}, 0xFF506070, 0xFF283038},
      {"maxime", "MOTHE16", "+", "0", "MOTHE15", "0",
       {{220, 140, 420, 400, "MOTHE15", "pas.wav"}}, 0xFF607080, 0xFF303840},
      // Zone 1 of an enigma room starts its enigma; zone 2 walks out without trying it.
      {"labo", "ENIGMA1", "+", "0", "LABO1", "0",
       {{200, 120, 440, 380, "ENIGMA1", "0"}, {20, 300, 150, 470, "LABO1", "pas.wav"}},
       0xFF402850, 0xFF201428},
      {"labo", "ENIGMA2", "+", "0", "LABO1", "0",
       {{200, 120, 440, 380, "ENIGMA2", "0"}, {20, 300, 150, 470, "LABO1", "pas.wav"}},
       0xFF504028, 0xFF282014},
  };
  return all;
}
// clang-format on

// A frame of a death, shown in the scene view: its name, and a mark that moves from frame to
// frame so that the sequence is seen to play.
void write_frame(const Machine& m, const std::string& name, uint32_t top, uint32_t bottom, int step,
                 int steps, const std::string& caption) {
  Canvas c(640, 480);
  c.gradient(top, bottom);
  c.frame(50, 70, 540, 340, 0xFF808080, 1);
  c.text(70, 80, name, 28);
  c.text(70, 124, caption, 14, 0xFFE0E0E0);
  const int x = 90 + (440 * step) / std::max(steps, 1);
  c.fill(x, 200 + 20 * step, 60, 60, 0xFFE0C080);
  m.write(kInstall + name + ".bit", plat::encode_bmp(c.image));
}

// An end picture, 800x600 (the end screen stretches whatever it gets to the whole screen); the
// caption comes at the bottom, from y 535.
void write_end_picture(const Machine& m, const std::string& name, const std::string& title,
                       uint32_t top, uint32_t bottom) {
  Canvas c(800, 600);
  c.gradient(top, bottom);
  c.frame(250, 110, 300, 360, 0xFF909090, 6);  // a headstone, a gate, a door: a shape
  c.fill(256, 116, 288, 348, 0xFF303030);
  c.text(280, 180, title, 22, 0xFFD0D0D0);
  c.text(280, 230, "END\\" + name, 12, 0xFFA0A0A0);
  m.write(kEnd + name, plat::encode_gif(c.image));
}

// The end screen's font: a face installed on this machine under the family name the game asks
// for, so that the end caption is drawn with the font of the installation folder. Nothing when
// the face is missing (the caption then takes the closest installed face).
void write_end_font(const Machine& m) {
  const std::filesystem::path face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::ifstream in(face, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) return;
  // The family name is rewritten in place: the new one has the same length.
  auto rename = [&](const std::string& from, const std::string& to) {
    for (auto it = bytes.begin();
         (it = std::search(it, bytes.end(), from.begin(), from.end())) != bytes.end();)
      it = std::copy(to.begin(), to.end(), it);
  };
  auto utf16 = [](const std::string& s) {
    std::string out;
    for (char ch : s) out += {'\0', ch};
    return out;
  };
  rename("DejaVu Sans", "Old English");
  rename(utf16("DejaVu Sans"), utf16("Old English"));
  m.write(kInstall + "oldeng.ttf", std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace

std::vector<DemoSlot> ending_slots() {
  std::vector<DemoSlot> slots;
  orv::GameState trap = game_at("chateau", "ECU", "CHAT101");
  trap.shield_content = 99;  // the trap is armed: a turn here is fatal
  slots.push_back({6, "Le bouclier", trap});
  orv::GameState cliff = game_at("maxime", "MOTHE15", "MOTHE16");
  cliff.fatal_fall_armed = -1;  // a turn towards MOTHE16 is the fall
  slots.push_back({7, "La falaise", cliff});
  for (int16_t n : {1, 2}) {
    orv::GameState room = game_at("labo", "ENIGMA" + std::to_string(n), "LABO1");
    room.enigma_stage = n;
    room.current_enigma = n;
    room.prologue_done = -1;
    slots.push_back({n + 7, "Enigme " + std::to_string(n), room});
  }
  return slots;
}

void write_endings(const Machine& m, const std::string&, const std::string&) {
  write_scenes(m, scenes());

  // The shield trap: the slab gives way, then the darts.
  write_frame(m, "dalle01", 0xFF404058, 0xFF101018, 0, 2, "la dalle cede");
  write_frame(m, "dalle02", 0xFF402020, 0xFF100808, 1, 2, "la dalle cede");
  for (int n = 0; n <= 6; ++n)
    write_frame(m, "DB" + std::to_string(n), 0xFF300000 + 0x100000 * (n % 3), 0xFF080000, n, 6,
                "les fleches");
  // The fall: the path, then the drop in six frames.
  write_frame(m, "MOTHE16", 0xFF607080, 0xFF303840, 0, 6, "le sentier");
  const char* drop = "bcdefg";
  for (int k = 0; k < 6; ++k)
    write_frame(m, std::string("MOTHE16") + drop[k], 0xFF607080 - 0x080808 * k, 0xFF101418, k + 1,
                6, "la chute");

  const std::string sound = kInstall + "sound\\";
  const struct {
    const char* name;
    int ms, hz;
  } sounds[] = {{"tir.wav", 300, 620},    {"ah.wav", 400, 480},    {"douleur.wav", 600, 300},
                {"wind1.wav", 1500, 160}, {"impact.wav", 400, 70}, {"finale.wav", 3500, 196},
                {"noop.wav", 300, 140}};
  for (const auto& s : sounds) m.write(sound + s.name, plat::make_wave(s.ms, s.hz));

  // The end pictures: the four tombs, the prison, the failed enigma, the wrong way, the false
  // pentacle.
  const struct {
    const char* file;
    const char* title;
    uint32_t top, bottom;
  } ends[] = {{"tombeMARI.bit", "Ci-git Marie", 0xFF303848, 0xFF080808},
              {"tombeALIC.bit", "Ci-git Alice", 0xFF303848, 0xFF080808},
              {"tombePAUL.bit", "Ci-git Paul", 0xFF303848, 0xFF080808},
              {"tombeMARC.bit", "Ci-git Marc", 0xFF303848, 0xFF080808},
              {"jail.bit", "La prison", 0xFF383838, 0xFF000000},
              {"enigma.bit", "L'enigme", 0xFF382848, 0xFF080010},
              {"badway.bit", "Le mauvais chemin", 0xFF284030, 0xFF000800},
              {"badpenta.bit", "Le faux pentacle", 0xFF483018, 0xFF100800}};
  for (const auto& e : ends) write_end_picture(m, e.file, e.title, e.top, e.bottom);
  write_end_font(m);

  for (const DemoSlot& s : ending_slots()) write_slot(m, s);
}

}  // namespace demo
