// The story's click rules in the demo: in the house, the telephone that rings at MAISIN01 once
// the bicycle is ready and is answered at CELLULAR, the house's music at MAISIN01 that gives way
// to the harp at MAISIN02, the study's CD player at BUREAUCD and its door into the victim's room
// GIRL1, after which the bag at the stairs opens; in the laboratory the book of ZOOMBIBLIO, the
// locked door of SALLEB and the chest COFFRELABOO beside it. Placeholder pictures, sounds and
// music.
#include <string>

#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::vector<Scene>& own_scenes() {
  // clang-format off
  static const std::vector<Scene> all = {
      // place, scene, kind, arrival sound, turn, turn sound, zones, colours, what the rules do
      {"maison", "CELLULAR", "+", "0", "MAISIN01", "0", {{150, 100, 490, 400, "MAISIN01", "0"}}, 0xFF384858, 0xFF1C242C, "the telephone answered: its voice to its end"},
      {"maison", "MAISIN02", "+", "0", "MAISIN03", "0",
       {{60, 120, 200, 400, "MAISIN03", "pas.wav"}, {440, 120, 580, 400, "BUREAUCD", "pas.wav"}}, 0xFF484030, 0xFF242018, "a click: the harp in place of the house's music"},
      {"maison", "BUREAUCD", "+", "0", "MAISIN02", "0",
       {{60, 120, 200, 400, "MAISIN02", "pas.wav"}, {240, 200, 400, 330, "BUREAUCD", "0"}, {440, 120, 580, 400, "GIRL1", "porte.wav"}, {240, 90, 400, 180, "BUREAU18", "pas.wav"}}, 0xFF304048, 0xFF182024, "the CD player (2): the next track; the door (3); the computer (4)"},
      {"maison", "GIRL1", "+", "0", "BUREAUCD", "0",
       {{60, 120, 200, 250, "GIRL1", "0"}, {60, 280, 200, 400, "GIRL1", "0"}, {440, 120, 580, 400, "BUREAUCD", "pas.wav"}}, 0xFF503030, 0xFF281818, "the victim's room: her photo (1), her note (2)"},
      {"labo", "SALLEB", "+", "0", "LABO2", "0",
       {{240, 120, 400, 400, "LABO2", "0"}, {440, 120, 580, 400, "COFFRELABOO", "0"}, {60, 120, 200, 400, "LABO2", "pas.wav"}}, 0xFF302830, 0xFF181418, "the door (1) is locked before its enigma"},
      {"labo", "COFFRELABOO", "+", "0", "SALLEB", "0", {{150, 100, 490, 400, "SALLEB", "0"}}, 0xFF483820, 0xFF241C10, "the chest: what it holds is taken"},
      {"labo", "COFFRELABOV", "+", "0", "SALLEB", "0", {{150, 100, 490, 400, "SALLEB", "pas.wav"}}, 0xFF382C18, 0xFF1C160C, "the chest, emptied"},
  };
  // clang-format on
  return all;
}

}  // namespace

void write_click_rules(const Machine& m, const std::string&, const std::string&) {
  write_scenes(m, own_scenes());

  // The book that ZOOMBIBLIO opens, from the disc's laboratory folder.
  Canvas book = panel(640, 480, 0xFF605030, 0xFF302818, "le livre", 28);
  book.text(70, 200, "Le livre du laboratoire, ouvert un instant", 14, 0xFFE0D0B0);
  m.write("D:\\OZMIRE\\labo\\book.bit", plat::encode_bmp(book.image));

  const std::string sound = "C:\\ORVANDESSE\\sound\\";
  const struct {
    const char* name;
    int ms, hz;
  } sounds[] = {{"ring.wav", 900, 1320}, {"repmeruk.wav", 1500, 300}, {"cd.wav", 700, 262},
                {"cd1.wav", 700, 330},   {"cd2.wav", 700, 392},       {"jnvpas.wav", 600, 250}};
  for (const auto& s : sounds) m.write(sound + s.name, plat::make_wave(s.ms, s.hz));
  m.write(sound + "marie.mid", plat::make_midi({64, 67, 71, 67, 64, 62}, 350));
}

}  // namespace demo
