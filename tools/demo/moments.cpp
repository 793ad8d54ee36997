// The scripted picture sequences and the scene tables around them: a wing of the house where
// the old picture zooms into the next one (MAISON09, MAISON05, MAISON03) and the danger meter,
// risen to 6 in the house's arrival MAISON02 (tools/demo/travel.cpp), falls back (2MAIS03); the
// castle's corridor where Igor's shadow passes (CHAT111); the Morland tomb that opens on the
// archer's cave; the first enigma's door room. The frames of the doors, of Igor and of the tomb are
// drawn with their names and a mark that moves from frame to frame. Two saved games stand before
// them: slot 3 at CHAT110 with a perceptive player (whose hover shows the hint circle) and slot 5
// at the tomb with the Morland object. The first enigma's room, once solved from its slot 8, is
// left by an arrow through its closing door.
#include <string>
#include <vector>

#include "engine/state.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kInstall = "C:\\ORVANDESSE\\";

// clang-format off
const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      // place, scene, kind, arrival sound, turn, turn sound, zones, colours, what the rules do
      {"maison", "MAISON09", "+", "0", "MAISON02", "0",
       {{200, 150, 440, 370, "MAISON05", "pas.wav"}, {460, 150, 580, 370, "MAISON02", "pas.wav"}},
       0xFF485868, 0xFF242C34, "ahead: the view zooms into MAISON05"},
      {"maison", "MAISON05", "+", "0", "MAISON09", "0",
       {{200, 150, 440, 370, "MAISON03", "pas.wav"}, {60, 150, 180, 370, "MAISON09", "pas.wav"}},
       0xFF586848, 0xFF2C3424, "ahead: the view zooms into MAISON03; back: no zoom"},
      {"maison", "2MAIS03", "+", "0", "MAISON02", "0",
       {{200, 150, 440, 370, "MAISON02", "pas.wav"}},
       0xFF303850, 0xFF181C28, "the danger meter falls back to 0"},
      {"chateau", "CHAT110", "+", "0", "CHAT111", "0",
       {{200, 150, 440, 370, "CHAT111", "pas.wav"}},
       0xFF383040, 0xFF1C1820, "ahead: Igor's shadow passes"},
      {"chateau", "CHAT111", "+", "0", "CHAT110", "0",
       {{200, 150, 440, 370, "CHAT110", "pas.wav"}}, 0xFF302838, 0xFF18141C},
      {"morland", "CIMET14", "+", "0", "CIMET13", "0",
       {{60, 150, 180, 370, "CIMET13", "pas.wav"}},
       0xFF505848, 0xFF282C24, "the Morland object opens the tomb"},
      {"morland", "CIMET13", "+", "0", "CIMET14", "0",
       {{200, 150, 440, 370, "CIMET14", "pas.wav"}}, 0xFF485040, 0xFF242820},
      // Igor in the cave: the rules send the cave's zone to EX_IGOR, and the meter rises.
      {"archer", "GRO2", "+", "0", "GRO2", "0",
       {{200, 150, 440, 370, "GRO1", "pas.wav"}},
       0xFF382818, 0xFF1C140C, "Igor is in the cave: the danger meter rises from 5"},
      {"archer", "EX_IGOR", "+", "0", "GRO2", "0",
       {{200, 150, 440, 370, "GRO2", "pas.wav"}}, 0xFF402818, 0xFF20140C},
      // The first enigma's door room: its door opens for the first stage (zone 1).
      {"labo", "SALLEA", "+", "0", "SALLEA", "0",
       {{220, 150, 420, 370, "ENIGMA1", "0"}, {20, 300, 150, 470, "LABO1", "pas.wav"}},
       0xFF403830, 0xFF201C18, "the door opens for the first enigma"},
  };
  return all;
}
// clang-format on

// A frame of a sequence: its name, and a mark at a place of its own (`step` of `steps`).
Canvas frame(const std::string& name, uint32_t top, uint32_t bottom, int step, int steps,
             const std::string& caption) {
  Canvas c(640, 480);
  c.gradient(top, bottom);
  c.frame(50, 70, 540, 340, 0xFF808080, 1);
  c.text(70, 80, name, 28);
  c.text(70, 124, caption, 14, 0xFFE0E0E0);
  c.fill(90 + 400 * step / steps, 220, 60, 60, 0xFFE0C080);
  return c;
}

void write_frame(const Machine& m, const std::string& name, const Canvas& c) {
  m.write(kInstall + name + ".bit", plat::encode_bmp(c.image));
}

// An enigma room's door: the portcullis rises over frames 0 to 2 and the room shows behind it.
Canvas door(const std::string& room, int n) {
  Canvas c(640, 480);
  c.gradient(0xFF403830, 0xFF201C18);
  c.fill(200, 110, 240, 300, 0xFF100808);
  c.text(230, 250, "ENIGME", 24, 0xFF806040);
  const int bottom = 410 - 140 * n;
  for (int x = 205; x < 440; x += 26) c.fill(x, 110, 6, bottom - 110, 0xFF909090);
  for (int y = 130; y < bottom; y += 40) c.fill(200, y, 240, 5, 0xFF909090);
  c.frame(50, 70, 540, 340, 0xFF808080, 1);
  c.text(70, 80, room + std::to_string(n), 28);
  return c;
}

}  // namespace

std::vector<DemoSlot> moment_slots() {
  std::vector<DemoSlot> slots;
  orv::GameState igor = game_at("chateau", "CHAT110", "CHAT111");
  igor.player_char = "PAUL";
  igor.attr_perception = 85;  // the hint circle plays over the zones
  igor.igor_shadow_seen = -1;
  igor.castle_escape_stage = 1;
  slots.push_back({3, "L'ombre d'Igor", igor});

  orv::GameState tomb = game_at("morland", "CIMET14", "CIMET13");
  tomb.player_char = "ALIC";
  tomb.inventory[++tomb.inventory_last] = 13;
  tomb.morland_object_taken = -1;
  tomb.igor_in_cave = -1;
  slots.push_back({5, "Le tombeau", tomb});

  return slots;
}

void write_moments(const Machine& m, const std::string&, const std::string&) {
  write_scenes(m, scenes());

  // The doors of the four enigma rooms, their portcullis' sound.
  for (const char* room : {"SALLEA", "SALLEB", "SALLEX", "SALLED"})
    for (int n = 0; n <= 2; ++n) write_frame(m, room + std::to_string(n), door(room, n));
  m.write(kInstall + "sound\\herse.wav", plat::make_wave(900, 90));

  // Igor's shadow passing, three steps along the corridor.
  for (int n = 1; n <= 3; ++n)
    write_frame(
        m, "igorpass" + std::to_string(n),
        frame("igorpass" + std::to_string(n), 0xFF282030, 0xFF100C14, n - 1, 2, "une ombre passe"));
  m.write(kInstall + "sound\\igorpas.wav", plat::make_wave(1000, 70));

  // The tomb: the object in its place, then the slab sliding open, then the dark below.
  write_frame(m, "cimet14t", frame("cimet14t", 0xFF505848, 0xFF282C24, 0, 2, "l'objet posé"));
  write_frame(m, "tombin0", frame("tombin0", 0xFF404838, 0xFF20241C, 1, 2, "la dalle glisse"));
  write_frame(m, "tombin1", frame("tombin1", 0xFF303828, 0xFF181C14, 2, 2, "la dalle glisse"));
  m.write(kInstall + "sound\\_put.wav", plat::make_wave(400, 200));
  m.write(kInstall + "sound\\tombal.wav", plat::make_wave(1500, 60));
  m.write(kInstall + "sound\\tombe.wav", plat::make_wave(800, 50));

  for (const DemoSlot& s : moment_slots()) write_slot(m, s);
}

}  // namespace demo
