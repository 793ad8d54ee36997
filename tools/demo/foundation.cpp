// The data disc with its marker and a few scenes, the installation folder with sounds, a video,
// music, and the Windows directory.
#include <string>

#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

// The demo's scenes: rooms of the laboratory and of the house, joined by their zones, under the
// names the story's tables know, so that each zone shows its cursor (move ahead, left or right,
// look, use) and the story's rules change a few of them: LABO3 turns to PORTE00 while the
// laboratory's exit is closed, ZOOMPORTE's zone stays hidden, the house entrance MAISON03 shows
// the bicycle above its ground. From the house, a castle door that the second key opens, a shelf
// for the flasks, the living room with the tarot's table (any click there opens the cards; the
// arrows lead back), the castle's way out, and a way down to MAISON02 and the house's wing of
// zooms (tools/demo/moments.cpp).
const std::vector<Scene>& scenes() {
  // clang-format off
  static const std::vector<Scene> all = {
      // place, scene, kind, arrival sound, turn, turn sound, zones, colours, what the rules do
      {"labo", "LABO1", "+", "0", "LABO2", "0",
       {{200, 120, 440, 400, "LABO3", "pas.wav"}, {20, 300, 150, 470, "LABO2", "0"},
        {460, 100, 580, 200, "ZOOMBIBLIO", "0"}, {460, 230, 580, 400, "porte00", "pas.wav"}},
       0xFF203050, 0xFF101820},
      {"labo", "LABO2", "+", "0", "LABO1", "0",
       {{250, 150, 400, 380, "LABO1", "pas.wav"}, {80, 100, 220, 200, "ZOOMTFIOLES", "0"},
        {430, 100, 580, 240, "LABO3", "pas.wav"}, {430, 270, 580, 400, "porte00", "pas.wav"},
        {80, 230, 220, 400, "ZOOMBIBLIO", "0"}},
       0xFF305020, 0xFF182810},
      {"labo", "LABO3", "-", "0", "LABO1", "0",
       {{100, 100, 300, 300, "LABO1", "pas.wav"}, {320, 100, 600, 300, "LABO2", "0"},
        {320, 320, 600, 460, "LABO1", "0"}},
       0xFF503020, 0xFF281810, "the rules turn it to PORTE00 while the way out is closed"},
      {"labo", "PORTE00", "+", "0", "LABO3", "0",
       {{240, 120, 400, 300, "ZOOMPORTE", "0"}, {60, 120, 200, 400, "LABO3", "pas.wav"},
        {440, 120, 580, 400, "LABO1", "pas.wav"}},
       0xFF402840, 0xFF201420},
      {"labo", "ZOOMPORTE", "+", "0", "PORTE00", "0", {{150, 100, 490, 400, "PORTE00", "0"}},
       0xFF483048, 0xFF241824, "the rules hide its zone: turn back"},
      {"labo", "ZOOMTFIOLES", "+", "0", "LABO2", "0", {{150, 100, 490, 400, "LABO2", "0"}},
       0xFF204840, 0xFF102420},
      {"labo", "ZOOMBIBLIO", "+", "0", "LABO2", "0",
       {{150, 100, 330, 400, "LABO2", "0"}, {350, 100, 490, 400, "SALLEB", "pas.wav"}},
       0xFF404820, 0xFF202410, "a click opens the book a moment"},
      {"maison", "MAISON03", "+", "0", "MAISON_ESCALIER", "0",
       {{220, 260, 420, 420, "MAISON_ESCALIER", "porte.wav"},
        {440, 260, 580, 400, "CHAT131", "pas.wav"}, {60, 360, 200, 405, "MAISON02", "pas.wav"}},
       0xFF504030, 0xFF282018, "the bicycle waits above the ground: a click there, the map"},
      {"maison", "MAISON_ESCALIER", "+", "0", "MAISON03", "0",
       {{60, 120, 200, 400, "MAISIN01", "pas.wav"}, {440, 120, 580, 400, "POT14", "pas.wav"},
        {250, 300, 390, 400, "SAC", "0"}, {250, 120, 390, 270, "SALON18", "pas.wav"}},
       0xFF405060, 0xFF202830, "the bag (3): not before the victim is found"},
      {"maison", "MAISIN01", "+", "0", "MAISON_ESCALIER", "0",
       {{240, 100, 400, 250, "MAISIN03", "pas.wav"}, {60, 100, 200, 250, "TIROIR", "0"},
        {60, 280, 200, 400, "CELLULAR", "0"}, {440, 100, 580, 400, "MAISON_ESCALIER", "pas.wav"},
        {240, 280, 400, 400, "MAISON03", "pas.wav"}},
       0xFF405030, 0xFF202818, "the house's music; the telephone rings"},
      {"maison", "MAISIN03", "+", "0", "MAISON_ESCALIER", "0",
       {{80, 120, 300, 380, "TIROIR", "0"}, {340, 120, 560, 380, "MAISIN02", "pas.wav"}},
       0xFF503040, 0xFF281820},
      {"maison", "SAC", "+", "0", "MAISON03", "0", {{150, 100, 490, 400, "MAISON03", "0"}},
       0xFF584828, 0xFF2C2414},
      {"maison", "TIROIR", "+", "0", "MAISIN01", "0", {{150, 100, 490, 400, "MAISIN01", "0"}},
       0xFF485838, 0xFF242C1C},
      {"maison", "CHAT131", "+", "0", "MAISON03", "0", {{60, 100, 200, 400, "MAISON03", "pas.wav"}},
       0xFF383848, 0xFF181820},
      {"maison", "CHAT133", "+", "0", "MAISON03", "0", {{60, 100, 200, 400, "MAISON03", "pas.wav"}},
       0xFF485838, 0xFF202818},
      {"maison", "POT14", "+", "0", "MAISON_ESCALIER", "0",
       {{60, 100, 200, 400, "MAISON_ESCALIER", "pas.wav"}}, 0xFF483828, 0xFF201810},
      {"maison", "POT14A", "+", "0", "MAISON_ESCALIER", "0",
       {{60, 100, 200, 400, "MAISON_ESCALIER", "pas.wav"}}, 0xFF584828, 0xFF282010},
      {"maison", "SALON18", "+", "0", "MAISON_ESCALIER", "0",
       {{180, 220, 460, 400, "SALON18", "0"}}, 0xFF402830, 0xFF201418,
       "the table: the tarot opens; the arrows lead back"},
      // The house's hall and the rooms around it, each with its own exits and place on the
      // house's plan (the saved game of slot 1 stands in MAISON08).
      {"maison", "MAISON08", "+", "0", "MAISON10", "0",
       {{240, 120, 400, 400, "MAISON19", "pas.wav"}, {60, 120, 200, 400, "MAISON12", "pas.wav"},
        {440, 120, 580, 400, "MAISON03", "porte.wav"}},
       0xFF5A4428, 0xFF2C2214},
      {"maison", "MAISON10", "+", "0", "MAISON08", "0",
       {{240, 120, 400, 400, "MAISON12", "pas.wav"}, {440, 120, 580, 400, "MAISON08", "pas.wav"},
        {60, 120, 200, 400, "MAISON16", "pas.wav"}},
       0xFF445A28, 0xFF222C14},
      {"maison", "MAISON12", "+", "0", "MAISON19", "0",
       {{60, 120, 200, 400, "MAISON10", "pas.wav"}, {240, 120, 400, 400, "MAISON19", "pas.wav"},
        {440, 120, 580, 400, "MAISON08", "pas.wav"}},
       0xFF28445A, 0xFF14222C},
      {"maison", "MAISON19", "+", "0", "MAISON12", "0",
       {{240, 120, 400, 400, "MAISON08", "pas.wav"}}, 0xFF5A2844, 0xFF2C1422},
      // The fourth enigma room, where the fire burns, and the door room before it (slot 2): zone 1
      // starts the enigma, zone 2 walks out.
      {"labo", "ENIGMA4", "+", "0", "SALLED", "0",
       {{240, 120, 400, 400, "ENIGMA4", "0"}, {20, 300, 150, 470, "SALLED", "pas.wav"}},
       0xFF301810, 0xFF180C08},
      {"labo", "SALLED", "+", "0", "ENIGMA4", "0",
       {{240, 120, 400, 400, "ENIGMA4", "pas.wav"}}, 0xFF302838, 0xFF18141C},
      // The castle's way out (slot 4, before the screen of chapter 4).
      {"chateau", "CHAT305", "+", "0", "CHAT305", "0", {{240, 120, 400, 400, "CHAT305", "pas.wav"}},
       0xFF484038, 0xFF181410},
  };
  // clang-format on
  return all;
}

// Where an object works, written on the scene's picture.
struct UseMark {
  const char* scene;
  int x1, y1, x2, y2;
  const char* label;
};
const UseMark kUseMarks[] = {
    {"CHAT131", 350, 240, 426, 360, "clé 2 ici"},
    {"POT14", 230, 300, 570, 380, "flacons : partout"},
    {"CIMET14", 210, 230, 347, 330, "objet de Morland ici"},
    {"SALON18", 200, 300, 440, 380, "I  II  III  IV  V : le tarot"},
};

std::vector<uint8_t> scene_picture(const Scene& s) {
  Canvas c(640, 480);
  c.gradient(s.top, s.bottom);
  // The viewport shows x 50..589, y 70..409 when centred: mark it, and write the name inside.
  c.frame(50, 70, 540, 340, 0xFF808080, 1);
  // The scene's name sits on a plate of its own, drawn over the zones' outlines; a zone label
  // that would fall under it goes to the zone's lower corner.
  const int plate_x = 62, plate_y = 76, plate_w = 360, plate_h = 64;
  int i = 1;
  for (auto& z : s.zones) {
    c.frame(z.x1, z.y1, z.x2 - z.x1, z.y2 - z.y1, 0xFFFFD040, 3);
    int label_y = z.y1 + 6;
    if (z.x1 + 6 < plate_x + plate_w && label_y < plate_y + plate_h) label_y = z.y2 - 22;
    c.text(z.x1 + 6, label_y, std::to_string(i++) + " > " + z.target, 11, 0xFFFFD040);
  }
  for (const UseMark& u : kUseMarks) {
    if (std::string(u.scene) != s.name) continue;
    c.frame(u.x1, u.y1, u.x2 - u.x1, u.y2 - u.y1, 0xFF60E0E0, 2);
    c.text(u.x1 + 4, u.y1 + 4, u.label, 10, 0xFF60E0E0);
  }
  c.text(70, 385, s.note, 11, 0xFF80E0FF);
  c.fill(plate_x, plate_y, plate_w, plate_h, 0xFF101010);
  c.frame(plate_x, plate_y, plate_w, plate_h, 0xFF808080, 1);
  c.text(70, 80, s.name, 28);
  c.text(70, 120, std::string(s.place) + " - " + s.kind + " - turn > " + s.turn, 12, 0xFFC0C0C0);
  return plat::encode_bmp(c.image);
}

}  // namespace

void write_scenes(const Machine& m, const std::vector<Scene>& scenes) {
  for (auto& s : scenes) {
    std::string folder = std::string("D:\\OZMIRE\\") + s.place + "\\";
    std::vector<std::string> lines = {s.kind, s.name, s.arrival, s.turn, s.turn_sound};
    if (s.kind[0] != '*' && s.kind[0] != '/') {
      lines.push_back(std::to_string(s.zones.size()));
      for (auto& z : s.zones) {
        lines.push_back(std::to_string(z.x1) + ", " + std::to_string(z.y1) + ", " +
                        std::to_string(z.x2) + ", " + std::to_string(z.y2));
        lines.push_back(z.target);
        lines.push_back(z.sound);
      }
    }
    m.write_text(folder + s.name + ".txt", lines);
    m.write(folder + s.name + ".bit", scene_picture(s));
  }
}

void write_foundation(const Machine& m, const std::string& game, const std::string& launcher) {
  // The data disc: its marker, the silent sound, the scenes.
  m.write_text("D:\\OZMIRE\\SOUND\\SOUND.LST", {"vide._"});
  m.write("D:\\OZMIRE\\SOUND\\vide._", plat::make_wave(50, 0));
  write_scenes(m, scenes());

  // The installation folder: sounds, music, a video, the save folder.
  const std::string inst = "C:\\ORVANDESSE\\";
  m.write(inst + "sound\\vide._", plat::make_wave(50, 0));
  m.write(inst + "sound\\music.wav", plat::make_wave(4000, 330));
  m.write(inst + "sound\\pas.wav", plat::make_wave(300, 180));
  m.write(inst + "sound\\porte.wav", plat::make_wave(500, 120));
  m.write(inst + "sound\\trap.wav", plat::make_wave(400, 90));
  m.write(inst + "sound\\_oui.wav", plat::make_wave(400, 440));
  m.write(inst + "sound\\_ok.wav", plat::make_wave(400, 494));
  m.write(inst + "sound\\OPNCHA.WAV", plat::make_wave(900, 100));
  m.write(inst + "sound\\castle.mid", plat::make_midi({60, 64, 67, 72, 67, 64}, 300));
  m.write(inst + "sound\\odeharp.mid", plat::make_midi({57, 60, 64, 69}, 400));
  {
    std::vector<std::vector<uint32_t>> frames;
    for (int f = 0; f < 20; ++f) {
      Canvas c(160, 120);
      c.gradient(0xFF000000 | (f * 12) << 16, 0xFF000040);
      c.text(10, 40, "intro " + std::to_string(f + 1), 14);
      frames.push_back(c.image.pixels);
    }
    m.write(inst + "video\\intro.avi", plat::make_avi(160, 120, 10, frames, true));
  }
  m.folder(inst + "SAVE");

  // The Windows directory: the video codec counts as installed on this platform.
  m.write_text("C:\\WINDOWS\\_ir4.set", {"[IR4]"});

  // The programs, under the names the game gives them.
  if (!game.empty()) m.link(inst + "Orvandesse.exe", game);
  if (!launcher.empty()) m.link(inst + "kivet_.exe", launcher);
}

}  // namespace demo
