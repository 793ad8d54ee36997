// The inventory window's stored pictures: its background with the grid, one slot picture per
// object and the pentacle's four stages, each with the object's name written on it.
#include <string>

#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"

namespace demo {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Takeform\\";

// The objects by number; 0 is no object.
const char* const kObjectNames[21] = {
    "rien",        "clé 1",     "calice",  "pentagone", "parchemin",  "plan St-M.", "clé 2",
    "journal",     "gobelets",  "flacons", "pentagr.",  "verre vide", "verre eau",  "obj. Morland",
    "plan maison", "3 pierres", "livre",   "sphère",    "pentacle",   "coffret",    "parch. mag."};

Canvas slot_picture(const std::string& number, const std::string& name, uint32_t color) {
  Canvas c(64, 48);
  c.gradient(color, 0xFF101010);
  c.frame(0, 0, 64, 48, 0xFFE0C080, 1);
  c.text(4, 3, number, 9, 0xFFE0C080);
  c.text(4, 24, name, 7);
  return c;
}

void write_bmp(const Machine& m, const std::string& name, const Canvas& c) {
  m.write(kForms + name + ".bmp", plat::encode_bmp(c.image));
}

}  // namespace

void write_inventory(const Machine& m, const std::string&, const std::string&) {
  // The window's background: its name above the 4 by 4 grid of 64 x 48 slots at (32, 144).
  Canvas back(329, 369);
  back.gradient(0xFF302418, 0xFF100C08);
  back.frame(0, 0, 326, 363, 0xFFA08050, 3);
  back.text(24, 20, "Takeform", 20, 0xFFA08050);
  back.text(24, 60, "clic gauche : choisir", 10, 0xFFC0C0C0);
  back.text(24, 80, "clic droit, Echap ou fond : fermer", 10, 0xFFC0C0C0);
  back.frame(30, 142, 261, 197, 0xFFA08050, 2);
  write_bmp(m, "Picture3", back);

  for (int n = 0; n <= 20; ++n)
    write_bmp(m, "Image1_" + std::to_string(n),
              slot_picture(std::to_string(n), kObjectNames[n], 0xFF305060));
  for (int p = 1; p <= 4; ++p)
    write_bmp(m, "Image2_" + std::to_string(p),
              slot_picture("18", "pentacle " + std::to_string(p) + "/4", 0xFF603060));
}

}  // namespace demo
