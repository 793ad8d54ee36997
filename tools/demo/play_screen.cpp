// The play screen's stored pictures: its background, the turn arrows, the icon bar, the danger
// meter and the custom pointers other than the zones' cursors (real cursor files with their hot
// spots), each drawn with its name on it so that a screenshot shows which part is where. Also the
// loading bar's background.
#include <string>

#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"

namespace demo {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Game\\";

void write_bmp(const Machine& m, const std::string& name, const Canvas& c) {
  m.write(kForms + name + ".bmp", plat::encode_bmp(c.image));
}

void write_cursor(const Machine& m, const std::string& name, const std::string& letter,
                  uint32_t color) {
  m.write(kForms + name + ".cur", letter_cursor(letter, color));
}

// The icon bar with icon `lit` (1..4) lit, or none (5).
Canvas icon_bar(int lit) {
  struct Box {
    int x1, y1, x2, y2;
    const char* label;
  };
  const Box boxes[] = {{22, 18, 85, 60, "objects"},
                       {121, 15, 185, 60, "lab"},
                       {29, 68, 82, 120, "notes"},
                       {135, 70, 180, 120, "menu"}};
  Canvas c = panel(216, 135, 0xFF302818, 0xFF181008, "icon bar", 7);
  for (int i = 0; i < 4; ++i) {
    const Box& b = boxes[i];
    bool on = lit == i + 1;
    c.fill(b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1, on ? 0xFFC09030 : 0xFF403020);
    c.frame(b.x1, b.y1, b.x2 - b.x1 + 1, b.y2 - b.y1 + 1, 0xFFE0C080, 1);
    c.text(b.x1 + 3, b.y1 + 12, b.label, 8, on ? 0xFF000000 : 0xFFE0C080);
  }
  return c;
}

Canvas meter_frame(int i) {
  Canvas c = panel(223, 131, 0xFF300808, 0xFF100000,
                   i == 0    ? std::string("danger: safe")
                   : i == 18 ? std::string("danger: death")
                             : "danger " + std::to_string(i) + "/18");
  c.frame(12, 60, 199, 30, 0xFFC08080, 2);
  c.fill(14, 62, 195 * i / 18, 26, 0xFFE03020);
  return c;
}

}  // namespace

void write_play_screen(const Machine& m, const std::string&, const std::string&) {
  // The background: the areas of the screen's parts framed and named, under the controls.
  Canvas back(800, 600);
  back.gradient(0xFF241C14, 0xFF0C0804);
  back.frame(46, 37, 548, 348, 0xFFA08050, 4);
  back.text(610, 20, "Game", 20, 0xFFA08050);
  back.frame(676, 124, 106, 128, 0xFFA08050, 2);
  back.frame(244, 451, 216, 115, 0xFFA08050, 2);
  write_bmp(m, "Form", back);

  // Portraits (their frames are drawn with the other living parts, in aids.cpp): death and the
  // empty frame.
  write_bmp(m, "Thanatos", panel(98, 120, 0xFF000000, 0xFF200000, "death"));
  {
    Canvas empty = panel(98, 120, 0xFF202020, 0xFF080808, "no one");
    empty.text(34, 36, "?", 36, 0xFFE0C080);
    write_bmp(m, "Image7", empty);
  }

  // Turn arrows shown on hover: (4), (5) for the left arrow, (6), (7) for the right one.
  for (int i = 4; i <= 7; ++i) {
    bool left = i <= 5;
    Canvas c = panel(left ? 103 : 106, left ? 105 : 99, 0xFF404860, 0xFF202430,
                     left ? "turn left" : "turn right", 8);
    c.text(left ? 20 : 30, 36, left ? "<<" : ">>", 24, 0xFFFFE080);
    write_bmp(m, "Image6_" + std::to_string(i), c);
  }

  // The icon bar: (0) as first shown, (1..4) one icon lit, (5) none lit.
  write_bmp(m, "Ikones_0", icon_bar(5));
  for (int i = 1; i <= 5; ++i) write_bmp(m, "Ikones_" + std::to_string(i), icon_bar(i));

  // The danger meter (the exits indicator, the floor plans and the fire are in aids.cpp).
  for (int i = 0; i <= 18; ++i) write_bmp(m, "Image2_" + std::to_string(i), meter_frame(i));

  // Pointers: the neutral arrow, the other pointers, the objects and the pentacle (the zones'
  // cursors are drawn in cursors.cpp).
  m.write(kForms + "Image1_2.cur", arrow_cursor());
  const struct {
    const char* control;
    const char* letter;
    uint32_t color;
  } cursors[] = {{"Image1_0", "0", 0xFFC0C0C0},   {"Image1_1", "1", 0xFFC0C0C0},
                 {"Image1_3", "3", 0xFFC0C0C0},   {"Image1_10", "10", 0xFFC0C0C0},
                 {"Image1_11", "P", 0xFFFFC040},  {"Image1_12", "12", 0xFFC0C0C0},
                 {"Savepic_cur", "S", 0xFFC0C0C0}};
  for (auto& c : cursors) write_cursor(m, c.control, c.letter, c.color);
  for (int i = 0; i <= 20; ++i)
    write_cursor(m, "objcur_" + std::to_string(i), std::to_string(i), 0xFF60E0E0);
  for (int i = 1; i <= 4; ++i)
    write_cursor(m, "Cursor5_" + std::to_string(i), "*" + std::to_string(i), 0xFFE060E0);

  // The loading bar's background: the bar is filled from x 38 between y 40 and 52.
  Canvas bar = panel(213, 86, 0xFF181818, 0xFF080808, "Chargement", 10);
  bar.frame(36, 38, 141, 17, 0xFFA08050, 2);
  m.write("C:\\ORVANDESSE\\forms\\Progress_Bar\\Picture1.bmp", plat::encode_bmp(bar.image));
}

}  // namespace demo
