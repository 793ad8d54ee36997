// The inventory window's stored pictures: its background with the grid, one slot picture per
// object and the pentacle's four stages, each with the object's name written on it; the
// close-ups of the objects the ready game carries, on the disc, and the magic parchment's marks
// of what is still to be found, on the play screen.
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

// A close-up: the object's name large on a 640 x 480 picture, and how to put it away.
Canvas closeup(const std::string& name, uint32_t top, uint32_t bottom) {
  Canvas c = panel(640, 480, top, bottom, "gros plan", 12);
  c.frame(40, 40, 560, 360, 0xFFE0C080, 3);
  c.text(70, 180, name, 32, 0xFFE0C080);
  c.text(70, 420, "clic en haut : garder l'objet - en bas : le reposer", 11, 0xFFC0C0C0);
  return c;
}

// The magic parchment's marks (Image11), each with what it stands for, at its point of the panel
// (the parchment's picture lies at (80, 60) on it).
struct Mark {
  int image;
  int x, y;
  const char* label;
};
// clang-format off
const Mark kMarks[] = {
    {0, 349, 201, "pentacle"}, {1, 371, 314, "pentagr."}, {2, 259, 195, "flacon"},
    {3, 473, 212, "flacon"},   {4, 312, 427, "flacon"},   {5, 263, 104, "gobelet"},
    {6, 368, 85, "gobelet"},   {7, 497, 104, "gobelet"},  {8, 258, 387, "gobelet"},
    {9, 487, 386, "gobelet"},  {10, 313, 456, "verre"},   {11, 320, 146, "centre"},
};
// clang-format on

void write_closeups(const Machine& m) {
  const std::string disc = "D:\\OZMIRE\\";
  m.write(disc + "maison\\flacons.bit",
          plat::encode_bmp(closeup("flacons", 0xFF304858, 0xFF101820).image));
  m.write(disc + "chateau\\calice.bit",
          plat::encode_bmp(closeup("calice", 0xFF584830, 0xFF201810).image));
  for (int p = 1; p <= 4; ++p)
    m.write(disc + "labo\\pentakle" + std::to_string(p) + ".bit",
            plat::encode_bmp(
                closeup("pentacle " + std::to_string(p) + "/4", 0xFF503058, 0xFF181020).image));
  // The parchment with a faint outline where each mark may show.
  Canvas parchment = closeup("parchemin magique", 0xFF806840, 0xFF403018);
  for (const Mark& k : kMarks) parchment.frame(k.x - 80, k.y - 60, 80, 22, 0xFF605030, 1);
  m.write(disc + "labo\\parchmag.bit", plat::encode_bmp(parchment.image));
  for (const Mark& k : kMarks) {
    Canvas mark(80, 22, 0xFF400000);
    mark.frame(0, 0, 80, 22, 0xFFFF6040, 1);
    mark.text(3, 3, std::to_string(k.image) + " " + k.label, 8, 0xFFFFD0A0);
    m.write("C:\\ORVANDESSE\\forms\\Game\\Image11_" + std::to_string(k.image) + ".bmp",
            plat::encode_bmp(mark.image));
  }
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
  write_closeups(m);
}

}  // namespace demo
