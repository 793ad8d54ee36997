// The conversations and the knock-outs in the demo: Orvandesse's guardian behind his door at
// Saint-Hermon (FINC5A, then FINC5B, where every click brings him), who finds the ready game's
// Mari not ready while she lacks the goblets of Saint-Martin (MARTIN2), and sends her for the
// book once she has them; his voices and the players' replies; the house's ambush, walked from
// slot 1 (the door scene as it loads, the shot at the first turn, MAISON16 arms the blow,
// MAISIN01 strikes at a click or a turn) with the frames of the blow and of the waking, the
// door's picture and the sounds. Voices are tones about as long as their line's pacing count
// says (0.36 s a count); frames are labelled placeholders.
#include <string>
#include <vector>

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
      {"rouille", "FINC5A", "+", "0", "2ROUI1", "0",
       {{440, 120, 580, 400, "FINC5B", "porte.wav"}, {60, 120, 200, 400, "2ROUI1", "pas.wav"}},
       0xFF403050, 0xFF181420, "the guardian's door; behind it, FINC5B"},
      {"rouille", "FINC5B", "+", "0", "FINC5A", "0",
       {{150, 100, 490, 400, "FINC5B", "0"}}, 0xFF382848, 0xFF14101C,
       "any click: the guardian speaks; turn to leave"},
      {"martin", "MARTIN2", "+", "0", "LIGU01", "0",
       {{150, 100, 490, 400, "MARTIN2", "0"}}, 0xFF405040, 0xFF182018,
       "a click: the goblets are taken; turn to leave"},
      {"martin", "MARTIN2A", "+", "0", "LIGU01", "0",
       {{150, 100, 490, 400, "LIGU01", "pas.wav"}}, 0xFF384838, 0xFF141C14, "the goblets taken"},
      {"maison", "MAISON16", "+", "0", "MAISON10", "0",
       {{240, 120, 400, 400, "MAISIN01", "pas.wav"}, {440, 120, 580, 400, "MAISON10", "pas.wav"}},
       0xFF4A3A2A, 0xFF241C14, "a click here arms the blow that waits at MAISIN01"},
  };
  return all;
}
// clang-format on

// A frame of a knock-out or of a waking, shown in the scene view.
void write_frame(const Machine& m, const std::string& name, uint32_t top, uint32_t bottom,
                 const std::string& caption) {
  Canvas c = panel(640, 480, top, bottom, name, 28);
  c.text(70, 200, caption, 16, 0xFFE0E0E0);
  m.write(kInstall + name + ".bit", plat::encode_bmp(c.image));
}

}  // namespace

void write_conversations(const Machine& m, const std::string&, const std::string&) {
  write_scenes(m, scenes());

  // The guardian's lines and the players' replies, in the installation folder itself.
  const std::string sound = kInstall + "sound\\";
  const struct {
    const char* name;
    int ms, hz;
  } sounds[] = {
      {"ouxi.wav", 6 * 360, 150},    {"_lucorv.wav", 5 * 360, 150}, {"_vivlion.wav", 2 * 360, 150},
      {"mission.wav", 8 * 360, 150}, {"x.wav", 6 * 360, 150},       {"thanatos.wav", 7 * 360, 150},
      {"_aurev.wav", 600, 480},      {"_lamort.wav", 600, 480},     {"sphere1.wav", 900, 480},
      {"assomer0.wav", 500, 90},     {"darig.wav", 1500, 200},      {"diwalk.wav", 1500, 260},
      {"_porte.wav", 700, 140},      {"_portef.wav", 700, 110},
  };
  for (const auto& s : sounds) m.write(sound + s.name, plat::make_wave(s.ms, s.hz));

  // Struck from behind in the house, and the waking there; the living room's blow; the house's
  // door opening.
  for (int n = 5; n <= 7; ++n)
    write_frame(m, "_alf" + std::to_string(n), 0xFF402010 + 0x100000 * (n - 5), 0xFF080000,
                "le coup");
  write_frame(m, "white0", 0xFFF0F0F0, 0xFFC0C0C0, "le reveil");
  write_frame(m, "white1", 0xFFD0D0D0, 0xFF909090, "le reveil");
  for (int n = 1; n <= 3; ++n)
    write_frame(m, "_s" + std::to_string(n), 0xFF302040 + 0x100000 * n, 0xFF080008, "le salon");
  write_frame(m, "_mz", 0xFF6A5438, 0xFF2C2214, "la porte s'ouvre");
}

}  // namespace demo
