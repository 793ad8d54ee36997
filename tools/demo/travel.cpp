// Travel: the painted map of the travel window with the thirteen places named where their hotspots
// lie, its pointers, the map's music, and for every place of the map its start scene and its entry
// scene (where the bicycle opens the map again), with the places' music and sounds. In the ready
// demo the castle is locked (its CHAT103 refuses the player) and so is Le Cheval Blanc, whose start
// scene ROGER10 is its border: turn round to ROGER11 to leave.
#include <algorithm>
#include <iterator>
#include <string>

#include "engine/lieux.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Lieux\\";
const std::string kSound = "C:\\ORVANDESSE\\sound\\";

// The hotspots whose names go above them, where the name below would run into a neighbour.
constexpr int kNamesAbove[] = {6, 12};

// Each place of the map: its folder, the scene its arrival shows and its entry scene, and the
// scene that the arrival's right-hand zone leads to, if any (tools/demo/conversations.cpp).
struct Place {
  const char* folder;
  const char* start;
  const char* entry;
  uint32_t top, bottom;
  const char* note;
  const char* aside = nullptr;
};
// clang-format off
const Place kPlaces[] = {
    {"eaux",    "RIVI01",   "RIVI02",   0xFF204850, 0xFF102428, "Sainte-Marie les Eaux"},
    {"stpaul",  "POIT1",    "POIT2",    0xFF485028, 0xFF242814, "Saint-Paul de Poitou, with its organ"},
    {"rouille", "2ROUI1",   "ROUIL02",  0xFF503828, 0xFF281C14, "Saint-Hermon, with its hymn; the guardian's door to the right", "FINC5A"},
    {"morland", "CIMET01",  "CIMET02",  0xFF383838, 0xFF101010, "the cemetery: locked, its first scene refuses"},
    {"cheval",  "ROGER10",  "ROGER11",  0xFF503020, 0xFF281810, "Le Cheval Blanc: locked, turn round to leave"},
    {"virgin",  "VIRGIN02", "VIRGIN03", 0xFF285028, 0xFF142814, "the wood of the Virgin"},
    {"maxime",  "MOTHE06",  "MOTHE07",  0xFF404858, 0xFF20242C, "Saint-Maxime, slowly"},
    {"marche",  "COUHE01",  "COUHE03",  0xFF584830, 0xFF2C2418, "the old market"},
    {"vero",    "VERO1",    "VERO1B",   0xFF503850, 0xFF281C28, "Sainte-Véronique"},
    {"martin",  "LIGU01",   "LIGU02",   0xFF405040, 0xFF202820, "Saint-Martin; the goblets to the right", "MARTIN2"},
};
// clang-format on

// The map: a painted country with its roads, each place's hotspot framed and named.
std::vector<uint8_t> painted_map() {
  Canvas c(1280, 450);
  c.gradient(0xFF4A5A30, 0xFF283018);
  c.frame(0, 0, 1280, 450, 0xFFBDA584, 3);
  c.text(20, 16, "Carte - move the pointer to a side to scroll, click a place to go", 12,
         0xFFBDA584);
  // The roads: a track along the places, drawn as light bands.
  c.fill(200, 375, 1000, 3, 0xFF8C7A5A);
  c.fill(800, 290, 3, 90, 0xFF8C7A5A);
  c.fill(400, 320, 3, 60, 0xFF8C7A5A);
  for (const orv::MapHotspot& h : orv::map_hotspots()) {
    c.fill(h.left, h.top, h.width, h.height, 0xFF6A5A38);
    c.frame(h.left, h.top, h.width, h.height, 0xFFFFD040, 2);
    const bool above =
        std::find(std::begin(kNamesAbove), std::end(kNamesAbove), h.index) != std::end(kNamesAbove);
    const int below = h.top + h.height + 2;
    c.text(h.left, above ? h.top - 14 : below <= 436 ? below : h.top + 4, h.title, 7, 0xFFFFFFFF);
  }
  return plat::encode_bmp(c.image);
}

// The house's arrival scene, before its entrance and the wing of zooms, and the castle: its arrival
// (whence the shield room ECU is reached), its entry and CHAT103, which refuses the player while
// the castle is locked.
const std::vector<Scene>& own_scenes() {
  // clang-format off
  static const std::vector<Scene> all = {
      // place, scene, kind, arrival sound, turn, turn sound, zones, colours, note
      {"maison",  "MAISON02", "+", "0", "MAISON03", "0", {{220, 140, 420, 370, "MAISON03", "porte.wav"}, {440, 150, 580, 370, "MAISON09", "pas.wav"}, {60, 150, 200, 370, "2MAIS03", "pas.wav"}}, 0xFF504838, 0xFF28241C, "back home; the danger meter climbs to 6 (the wing: tools/demo/moments.cpp)"},
      {"chateau", "CHAT101",  "+", "0", "ECU", "0",
       {{60, 200, 200, 370, "CHAT102", "pas.wav"}, {220, 200, 420, 370, "ECU", "pas.wav"}, {440, 200, 580, 370, "CHAT103", "pas.wav"}}, 0xFF383850, 0xFF181828, "the castle, with its music"},
      {"chateau", "CHAT102",  "+", "0", "CHAT101", "0", {{200, 360, 440, 470, "CHAT101", "pas.wav"}}, 0xFF303048, 0xFF181824},
      {"chateau", "CHAT103",  "+", "0", "CHAT101", "0", {{200, 200, 440, 370, "CHAT101", "pas.wav"}}, 0xFF402838, 0xFF20141C, "the castle's border: refused while it is locked"},
  };
  // clang-format on
  return all;
}

}  // namespace

void write_travel(const Machine& m, const std::string&, const std::string&) {
  m.write(kForms + "Back1.bmp", painted_map());
  m.write(kForms + "Back1.MouseIcon.cur", letter_cursor("M", 0xFFFFD040));
  m.write(kForms + "Form.MouseIcon.cur", arrow_cursor());

  // Each place's arrival scene leads to its entry; the entry's zone lies low, the bicycle above.
  std::vector<Scene> scenes = own_scenes();
  for (const Place& p : kPlaces) {
    std::vector<Zone> zones = {{200, 200, 440, 370, p.entry, "pas.wav"}};
    if (p.aside) zones.push_back({460, 200, 580, 370, p.aside, "pas.wav"});
    scenes.push_back({p.folder, p.start, "+", "0", p.entry, "0", zones, p.top, p.bottom, p.note});
    scenes.push_back({p.folder,
                      p.entry,
                      "+",
                      "0",
                      p.start,
                      "0",
                      {{200, 360, 440, 470, p.start, "pas.wav"}},
                      p.bottom,
                      p.top});
  }
  write_scenes(m, scenes);

  // The places' music and sounds, the map's music and the refusal.
  const struct {
    const char* file;
    std::vector<int> notes;
  } music[] = {
      {"odeorgan.mid", {48, 55, 60, 64}}, {"relig.mid", {62, 65, 69, 65}},
      {"morland.mid", {45, 48, 52, 48}},  {"slow.mid", {60, 59, 57, 55}},
      {"odepizzi.mid", {67, 71, 74, 71}},
  };
  for (const auto& tune : music) m.write(kSound + tune.file, plat::make_midi(tune.notes, 500));
  m.write(kSound + "vierge.wav", plat::make_wave(2000, 520));
  m.write(kSound + "vero.wav", plat::make_wave(800, 600));
  m.write(kSound + "marie.wav", plat::make_wave(800, 560));
  m.write(kSound + "ouxi.wav", plat::make_wave(300, 80));
  // The characters' first scenes.
  m.write(kSound + "aaabig.wav", plat::make_wave(900, 300));
  m.write(kSound + "aaa.wav", plat::make_wave(600, 320));
  m.write(kSound + "slow.wav", plat::make_wave(600, 200));
}

}  // namespace demo
