// The laboratory enigmas window: its stored pictures (bowls, lights, lamp, sun; columns and
// triangle; levers, compass, ball, chain, gauge and knob), its pointers, the backgrounds of the
// four enigmas with their clues, the lock and drawer frames, the sounds and the music. The clues
// are drawn from the game's own answers, so that what the player reads in the backgrounds always
// solves the enigmas.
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

// ---- Enigma 3: five columns of four faces, and a triangle ----

// A column's face in each state: state 0 is the one the wall shows.
constexpr Sign kFaces[] = {
    {0xFF909090, "I"}, {0xFFE05040, "II"}, {0xFF50C050, "III"}, {0xFF5080E0, "IV"}};
constexpr int kColumnPictureTops[] = {30, 150, 256, 365, 477};

Canvas column_face(int state) {
  Canvas c(90, 100, 0xFF201810);
  c.gradient(0xFF403020, 0xFF181008);
  c.frame(0, 0, 90, 100, 0xFF907050, 3);
  c.fill(20, 25, 50, 50, 0xFF101010);
  c.frame(20, 25, 50, 50, kFaces[state].color, 3);
  const int letters = static_cast<int>(std::string(kFaces[state].letter).size());
  c.text(45 - 6 * letters, 38, kFaces[state].letter, 14, kFaces[state].color);
  return c;
}

Canvas third_wall(const orv::PuzzleAnswers& answers) {
  Canvas c = wall("Enigme 3 - les colonnes", 0xFF302020, 0xFF100808);
  for (int k = 0; k <= 4; ++k) {
    Canvas face = column_face(0);
    for (int y = 0; y < 100 && kColumnPictureTops[k] + y < 560; ++y)
      for (int x = 0; x < 90; ++x)
        c.image.pixels[static_cast<size_t>(kColumnPictureTops[k] + y) * 800 + 380 + x] =
            face.image.pixels[static_cast<size_t>(y) * 90 + x];
  }
  // The triangle that tries the columns.
  for (int r = 0; r < 50; ++r) c.fill(195 - r * 35 / 50, 230 + r, r * 70 / 50, 1, 0xFFC0A060);
  c.text(150, 285, "le triangle", 10, 0xFFC0A060);
  // The clue: a tablet giving each column's face, top to bottom.
  c.frame(560, 140, 200, 330, 0xFFC0A070, 3);
  c.text(576, 150, "La tablette", 12, 0xFFC0A070);
  for (int k = 0; k <= 4; ++k) {
    const Sign& f = kFaces[answers.columns[k]];
    c.text(580, 190 + 55 * k, std::to_string(k + 1) + " :", 12, 0xFFC0A070);
    c.frame(630, 182 + 55 * k, 80, 40, f.color, 2);
    c.text(650, 190 + 55 * k, f.letter, 12, f.color);
  }
  return c;
}

// ---- Enigma 4: three levers, a compass, a ball, a slider and a chain ----

constexpr int kLeverLefts[] = {210, 340, 470};
constexpr int kLeverTops[] = {80, 160, 240, 320};
const char* const kNeedle[] = {"N", "E", "S"};
const uint32_t kBallColors[] = {0xFFE04040, 0xFF40C040, 0xFF4060E0};
const char* const kBallNames[] = {"rouge", "verte", "bleue"};

// A lever's track, 110x400 from (190 + 130 k, 80), with its handle where the zone stands.
void lever_track(Canvas& c, int x, int y, int top) {
  c.fill(x + 50, y, 10, 400, 0xFF303030);
  c.fill(x + 20, y + top - 80, 70, 150, 0xFF705030);
  c.frame(x + 20, y + top - 80, 70, 150, 0xFFE0C080, 2);
  c.fill(x + 30, y + top - 80 + 16, 50, 24, 0xFFA08060);   // where a press raises it
  c.fill(x + 30, y + top - 80 + 126, 50, 24, 0xFF604030);  // where a press lowers it
}
Canvas lever_picture(int top) {
  Canvas c(110, 400, 0xFF181410);
  lever_track(c, 0, 0, top);
  return c;
}

Canvas compass(const std::string& label, uint32_t ring) {
  Canvas c(190, 260, 0xFF000000);
  c.gradient(0xFF302818, 0xFF100C08);
  c.frame(40, 100, 140, 150, ring, 3);
  c.text(60, 110, label, 12, ring);
  return c;
}
Canvas needle(int state) {
  Canvas c = compass("boussole", 0xFFE0C080);
  const int cx = 110, cy = 185;
  c.fill(cx - 3, cy - 3, 6, 6, 0xFFFFFFFF);
  if (state == 0) c.fill(cx - 2, cy - 45, 4, 45, 0xFFE04040);
  if (state == 1) c.fill(cx, cy - 2, 45, 4, 0xFFE04040);
  if (state == 2) c.fill(cx - 2, cy, 4, 45, 0xFFE04040);
  c.text(cx + 20, cy + 20, kNeedle[state], 12, 0xFFE04040);
  return c;
}
Canvas ball(int state) {
  Canvas c(170, 190, 0xFF000000);
  c.gradient(0xFF202830, 0xFF080C10);
  c.frame(15, 25, 140, 150, 0xFF8090A0, 2);
  c.fill(55, 70, 60, 60, kBallColors[state]);
  c.text(40, 140, std::string("boule ") + kBallNames[state], 10, kBallColors[state]);
  return c;
}

Canvas fourth_wall(const orv::PuzzleAnswers& answers) {
  Canvas c = wall("", 0xFF282018, 0xFF0C0804);
  c.text(230, 14, "Enigme 4 - leviers, boussole, boule, glissiere, chaine", 12, 0xFFE0D0B0);
  // The levers at rest, the compass's and the ball's places, the chain and the slider's track.
  for (int k = 0; k < 3; ++k) lever_track(c, 190 + 130 * k, 80, 240);
  c.frame(40, 100, 140, 150, 0xFF806040, 2);
  c.text(56, 110, "boussole", 10, 0xFF806040);
  c.frame(600, 100, 140, 150, 0xFF607080, 2);
  c.text(616, 110, "boule", 10, 0xFF607080);
  c.fill(686, 260, 8, 170, 0xFF909090);
  c.fill(640, 430, 100, 40, 0xFF505050);
  c.frame(640, 430, 100, 40, 0xFFC0C0C0, 2);
  c.text(660, 440, "chaine", 10, 0xFFE0E0E0);
  c.fill(180, 523, 452, 8, 0xFF404040);
  c.text(180, 490, "glissiere", 10, 0xFFA0A0A0);
  // The clues: where each lever stands, the needle, the ball, and the slider's mark.
  // Each lever's mark stands in the gap at its right, beside where its handle must be; the one
  // at rest asks to be moved and brought back.
  for (int k = 0; k < 3; ++k) {
    const int top = answers.levers[k], x = kLeverLefts[k] + 92;
    c.fill(x, top + 60, 14, 30, 0xFFF0E060);
    if (top == kLeverTops[2]) c.text(kLeverLefts[k] - 20, 484, "aller-retour", 8, 0xFFF0E060);
  }
  c.text(40, 262, std::string("aiguille : ") + kNeedle[answers.compass], 10, 0xFFF0E060);
  c.text(600, 262, std::string("boule ") + kBallNames[answers.ball], 10, 0xFFF0E060);
  c.fill(answers.slider.above + 1, 515, answers.slider.up_to - answers.slider.above + 32, 4,
         0xFFF0E060);
  return c;
}

void write_third_and_fourth(const Machine& m, const orv::PuzzleAnswers& answers) {
  for (int k = 0; k <= 4; ++k)
    for (int s = 0; s <= 3; ++s)
      write_bmp(m, kForms + "N3" + std::to_string(k) + "_" + std::to_string(s) + ".bmp",
                column_face(s));
  for (int f = 0; f <= 5; ++f)
    write_bmp(m, kForms + "N3val_" + std::to_string(f) + ".bmp",
              glow(90, 64, f < 2 ? 0xFFC0A060 : 0xFFFFFFC0, "triangle " + std::to_string(f)));
  Canvas apparition = panel(280, 220, 0xFF605080, 0xFF100818, "l'apparition", 14);
  write_bmp(m, kForms + "App3_Ima.bmp", apparition);
  write_bmp(m, kLabo + "3ngm", wall("...", 0xFF100810, 0xFF000000));
  write_bmp(m, kLabo + "ngm3", third_wall(answers));

  for (int k = 1; k <= 3; ++k)
    for (int i = 0; i <= 2; ++i)
      write_bmp(m, kForms + "Sym" + std::to_string(k) + "_" + std::to_string(i) + ".bmp",
                lever_picture(kLeverTops[i == 2 ? 3 : i]));
  for (int i = 0; i <= 2; ++i) {
    write_bmp(m, kForms + "Boussole_" + std::to_string(i) + ".bmp", needle(i));
    write_bmp(m, kForms + "Opnb_" + std::to_string(i) + ".bmp",
              compass("ouverture " + std::to_string(i + 1), 0xFFFFE080 - 0x202000 * i));
    write_bmp(m, kForms + "Boule_" + std::to_string(i) + ".bmp", ball(i));
    write_bmp(m, kForms + "Jauge_" + std::to_string(i) + ".bmp",
              glow(120, 60 + 60 * i, 0xFF60C0E0, "jauge " + std::to_string(i + 1)));
  }
  write_bmp(m, kForms + "Chaine.bmp", glow(150, 210, 0xFFB0B0B0, "chaine tiree"));
  write_bmp(m, kForms + "Roubcur.bmp", glow(32, 32, 0xFFF0E060, ""));
  m.write(kForms + "Image3.cur", letter_cursor("<>", 0xFFF0E060));
  write_bmp(m, kLabo + "ngm4", fourth_wall(answers));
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

  write_third_and_fourth(m, answers);
  const struct {
    const char* name;
    int ms, hz;
  } later_sounds[] = {{"voix.wav", 1500, 220},    {"3rot.wav", 200, 520},
                      {"3destroy.wav", 900, 140}, {"3ddestro.wav", 500, 90},
                      {"tirette.wav", 200, 700},  {"rotation.wav", 250, 600},
                      {"roubis.wav", 120, 1500},  {"tir_chaine.wav", 600, 250},
                      {"openpyx.wav", 1200, 330}, {"knock1.wav", 120, 160}};
  for (const auto& s : later_sounds) m.write(sound + s.name, plat::make_wave(s.ms, s.hz));
}

}  // namespace demo
