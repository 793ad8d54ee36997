// The tarot window's stored pictures: the table, the five cards numbered I to V and the
// window's own pointer; and the voice that tells the puzzle solved.
#include <string>

#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {

void write_tarot(const Machine& m, const std::string&, const std::string&) {
  const std::string forms = "C:\\ORVANDESSE\\forms\\Tarot\\";
  Canvas table = panel(633, 473, 0xFF184020, 0xFF08200C, "Tarot", 16);
  table.text(24, 40, "clic sur une carte : la prendre ; sur la main : la poser au bout", 10,
             0xFFC0E0C0);
  table.text(24, 60, "clic hors des cartes : quitter", 10, 0xFFC0E0C0);
  table.frame(452, 316, 129, 153, 0xFF80A080, 2);
  table.text(460, 296, "la main", 10, 0xFF80A080);
  table.text(24, 440, "l'ordre du carnet : I IV II V III", 10, 0xFF80A080);
  m.write(forms + "Picture1.bmp", plat::encode_bmp(table.image));

  const char* const numerals[] = {"I", "II", "III", "IV", "V"};
  for (int i = 1; i <= 5; ++i) {
    Canvas card = panel(110, 160, 0xFFE8E0C8, 0xFFB0A080, "carte", 8);
    card.frame(6, 24, 98, 130, 0xFF602010, 2);
    card.text(30, 60, numerals[i - 1], 28, 0xFF602010);
    m.write(forms + "card_" + std::to_string(i) + ".bmp", plat::encode_bmp(card.image));
  }
  m.write(forms + "Form.MouseIcon.cur", letter_cursor("T", 0xFFE0E080, 16, 16));
  m.write("C:\\ORVANDESSE\\sound\\_tarot1.wav", plat::make_wave(900, 660));
}

}  // namespace demo
