// The laboratory enigmas window: its stored pictures (bowls, lights, lamp, sun), its pointers, the
// backgrounds of enigmas 1 and 2 with their clues, the lock and drawer frames, the sounds, the
// music and the enigma videos. The clues are drawn from the game's own answers, so that what the
// player reads in the backgrounds always solves the enigmas.
#include <string>
#include <vector>

#include "objects/puzzle_answers.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kInstall = "C:\\ORVANDESSE\\";
const std::string kForms = kInstall + "forms\\Ngma\\";
const std::string kLabo = "D:\\OZMIRE\\labo\\";

// The eight pictures a bowl turns through: a colour and a sign each.
struct Sign {
  uint32_t color;
  const char* letter;
};
constexpr Sign kSigns[] = {{0xFFE04040, "A"}, {0xFFE0A040, "B"}, {0xFFE0E040, "C"},
                           {0xFF40C040, "D"}, {0xFF40C0E0, "E"}, {0xFF4060E0, "F"},
                           {0xFFA040E0, "G"}, {0xFF808080, "H"}};

// Where the enigmas put their controls (the window's own layout).
constexpr int kBowlX[] = {193, 193, 193, 299, 299, 299};
constexpr int kBowlY[] = {167, 269, 371, 167, 269, 371};
struct Box {
  int x, y, w, h;
};
constexpr Box kLights[] = {{83, 188, 98, 110},
                           {194, 235, 117, 121},
                           {321, 297, 69, 73},
                           {408, 334, 75, 81},
                           {492, 372, 43, 47}};
constexpr Box kLamp = {304, 1, 193, 182};
constexpr Box kSun = {564, 383, 123, 127};

void write_bmp(const Machine& m, const std::string& path, const Canvas& c) {
  m.write(path, plat::encode_bmp(c.image));
}

// A bowl's sign, drawn inside the disc that the window blackens under it; the corners stay black
// so that nothing is added to the background around the disc.
Canvas bowl(int n) {
  Canvas c(54, 54, 0xFF000000);
  c.fill(10, 8, 30, 30, kSigns[n].color);
  c.fill(14, 12, 22, 22, 0xFF101010);
  c.text(18, 13, kSigns[n].letter, 12, kSigns[n].color);
  return c;
}

// The stone wall of an enigma, its title, and the exit strip along the bottom.
Canvas wall(const std::string& title, uint32_t top, uint32_t bottom) {
  Canvas c(800, 600);
  c.gradient(top, bottom);
  c.text(20, 14, title, 18, 0xFFE0D0B0);
  c.fill(0, 560, 800, 40, 0xFF181010);
  c.frame(0, 560, 800, 40, 0xFF806040, 2);
  c.text(350, 568, "Sortie", 14, 0xFFE0D0B0);
  return c;
}

void labelled(Canvas& c, const Box& b, const std::string& label, uint32_t color) {
  c.frame(b.x, b.y, b.w, b.h, color, 2);
  c.text(b.x + 4, b.y + b.h - 18, label, 9, color);
}

Canvas first_wall(const orv::PuzzleAnswers& answers) {
  Canvas c = wall("Enigme 1 - les six coupes", 0xFF403828, 0xFF181410);
  for (int i = 0; i <= 5; ++i) c.frame(kBowlX[i] - 2, kBowlY[i] - 2, 58, 58, 0xFF908060, 2);
  labelled(c, {367, 122, 160, 100}, "tiroir", 0xFFB0A080);
  labelled(c, {317, 459, 60, 60}, "serrure", 0xFFB0A080);
  labelled(c, {418, 500, 62, 60}, "poignee", 0xFFE0C080);
  // The clue: an engraving of the six bowls as they must stand, in their two columns.
  c.frame(520, 150, 220, 330, 0xFFC0A070, 3);
  c.text(540, 160, "La gravure", 12, 0xFFC0A070);
  for (int i = 0; i <= 5; ++i) {
    const Sign& s = kSigns[answers.bowls[i]];
    const int x = 560 + (i / 3) * 90, y = 200 + (i % 3) * 90;
    c.fill(x, y, 40, 40, s.color);
    c.fill(x + 4, y + 4, 32, 32, 0xFF101010);
    c.text(x + 12, y + 8, s.letter, 12, s.color);
  }
  return c;
}

Canvas second_wall(const orv::PuzzleAnswers& answers) {
  Canvas c = wall("Enigme 2 - les cinq lumieres", 0xFF202840, 0xFF080C18);
  for (int i = 0; i <= 4; ++i) {
    const Box& b = kLights[i];
    c.frame(b.x, b.y, b.w, b.h, 0xFF707890, 2);
    // The clue: as many stars beside each light as its place in the order of lighting.
    for (int k = 0; k < answers.lights[i]; ++k)
      c.fill(b.x + 4 + 8 * k, b.y + b.h + 6, 5, 5, 0xFFF0F0A0);
  }
  labelled(c, kLamp, "lampe", 0xFFE0E0A0);
  labelled(c, kSun, "soleil", 0xFFF0A040);
  return c;
}

Canvas glow(int w, int h, uint32_t color, const std::string& label) {
  Canvas c(w, h, 0xFF000000);
  c.gradient(color, 0xFF201000);
  c.frame(0, 0, w, h, 0xFFFFFFFF, 2);
  c.text(6, 6, label, 9, 0xFF000000);
  return c;
}

}  // namespace

void write_enigmas(const Machine& m, const std::string&, const std::string&) {
  const orv::PuzzleAnswers& answers = orv::puzzle_answers();
  for (int n = 0; n <= 7; ++n)
    write_bmp(m, kForms + "Image1_" + std::to_string(n) + ".bmp", bowl(n));
  for (int i = 0; i <= 4; ++i)
    write_bmp(m, kForms + "Image2_" + std::to_string(i) + ".bmp",
              glow(kLights[i].w, kLights[i].h, 0xFFFFF080, ""));
  write_bmp(m, kForms + "Light_0.bmp", glow(193, 182, 0xFFFFFFC0, "lampe"));
  write_bmp(m, kForms + "Light_1.bmp", glow(200, 169, 0xFFFFFFFF, "lampe"));
  const Box opening[] = {{0, 0, 123, 127}, {0, 0, 131, 123}, {0, 0, 126, 130}, {0, 0, 120, 119}};
  for (int i = 0; i <= 3; ++i)
    write_bmp(
        m, kForms + "Opn_" + std::to_string(i) + ".bmp",
        glow(opening[i].w, opening[i].h, 0xFFF0A040 + 0x000800 * i, "soleil " + std::to_string(i)));
  m.write(kForms + "Picture1.MouseIcon.cur", letter_cursor("+", 0xFFE0D0B0));
  m.write(kForms + "Outima.MouseIcon.cur", letter_cursor("v", 0xFFFFC040));

  // The backgrounds have no extension.
  write_bmp(m, kLabo + "ngm1", first_wall(answers));
  write_bmp(m, kLabo + "ngm2", second_wall(answers));

  write_bmp(m, kInstall + "lock1.bit", glow(60, 60, 0xFFA0A0A0, "1"));
  write_bmp(m, kInstall + "lock2.bit", glow(60, 60, 0xFFC0C0C0, "2"));
  for (int k = 1; k <= 4; ++k)
    write_bmp(m, kInstall + "draw" + std::to_string(k) + ".bit",
              glow(160, 40 + 20 * k, 0xFF806040, "tiroir " + std::to_string(k)));

  const std::string sound = kInstall + "sound\\";
  const struct {
    const char* name;
    int ms, hz;
  } sounds[] = {{"ngm1.wav", 150, 660},     {"ngm2.wav", 150, 880},     {"touch.wav", 80, 1200},
                {"coffre.wav", 400, 110},   {"ecuclose.wav", 600, 150}, {"light.wav", 300, 990},
                {"suntouch.wav", 200, 780}, {"sun.wav", 900, 392},      {"sunclose.wav", 600, 330}};
  for (const auto& s : sounds) m.write(sound + s.name, plat::make_wave(s.ms, s.hz));
  m.write(sound + "odepizzi.mid", plat::make_midi({72, 76, 79, 76, 74, 77, 81, 77}, 250));
}

}  // namespace demo
