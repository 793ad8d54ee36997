// The end of the game: the door of the third enigma's room, the information centre's IR02D where
// the final approach starts, the final potion puzzle's table with its pots, goblets, glass and
// pointers, its sounds, and the credits' frame, pointer and video; the start points that no save
// slot holds (the ten slots are taken): at the third door, at the table, and the ready start with
// Saint Hermon's epitaph in the notebook.
#include <string>
#include <vector>

#include "engine/state.h"
#include "objects/puzzle_answers.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kInstall = "C:\\ORVANDESSE\\";
const std::string kLastform = kInstall + "forms\\Lastform\\";
const std::string kGenerique = kInstall + "forms\\Generique\\";

// clang-format off
const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      // The third enigma's door: zone 1 opens it while the laboratory is at the third stage.
      {"labo", "SALLEX", "+", "0", "SALLED", "0",
       {{240, 120, 400, 400, "SALLEX", "0"}}, 0xFF403028, 0xFF181008, "la porte X"},
      // The information centre: a click on the table starts the final approach.
      {"inter", "IR02D", "+", "0", "IR02C", "0",
       {{120, 120, 520, 400, "IR02D", "0"}}, 0xFF304838, 0xFF101810, "la table de l'ozmire"},
      {"inter", "IR02C", "+", "0", "IR02D", "0",
       {{240, 120, 400, 400, "IR02D", "pas.wav"}}, 0xFF283840, 0xFF0C1418},
  };
  return all;
}

// The goblets' places in their row, from the left, as the window's zones have them.
struct Box {
  int x, y, w, h;
};
constexpr Box kGoblets[] = {
    {10, 120, 81, 101}, {100, 130, 61, 71}, {170, 50, 91, 111}, {290, 40, 81, 91}, {390, 100, 41, 61},
};
const char* const kRoman[] = {"", "I", "II", "III", "IV", "V"};
// clang-format on

void write_bmp(const Machine& m, const std::string& path, const Canvas& c) {
  m.write(path, plat::encode_bmp(c.image));
}

// The row of goblets, with goblet `missing` (1..5) taken away (0: none).
Canvas goblet_row(int missing) {
  Canvas c(440, 230, 0xFF2A1C10);
  c.gradient(0xFF3A2818, 0xFF1A1008);
  for (int k = 1; k <= 5; ++k) {
    const Box& b = kGoblets[k - 1];
    if (k == missing) {
      c.frame(b.x, b.y, b.w, b.h, 0xFF504030, 1);
      continue;
    }
    c.fill(b.x, b.y, b.w, b.h, 0xFFB09050);
    c.fill(b.x + 4, b.y + 4, b.w - 8, b.h / 3, 0xFF403020);
    c.frame(b.x, b.y, b.w, b.h, 0xFFE0C080, 2);
    c.text(b.x + b.w / 2 - 6 * static_cast<int>(std::string(kRoman[k]).size()), b.y + b.h / 2,
           kRoman[k], 11, 0xFF201008);
  }
  return c;
}

// The table's photograph: the chalice, the places of the pots, the goblets and the glass, and
// the epitaph the player remembers from Saint Hermon.
Canvas table(const orv::PuzzleAnswers& answers) {
  Canvas c(800, 600);
  c.gradient(0xFF402818, 0xFF140A04);
  c.text(20, 14, "La table de l'ozmire", 18, 0xFFE0D0B0);
  c.fill(290, 190, 220, 80, 0xFF807040);
  c.frame(290, 190, 220, 80, 0xFFF0E0A0, 3);
  c.text(350, 215, "le calice", 14, 0xFF201008);
  c.text(440, 530, "1. les pots dans les gobelets", 10, 0xFFC0B090);
  c.text(440, 548, "2. les gobelets dans le calice", 10, 0xFFC0B090);
  c.text(440, 566, "3. le verre, puis le calice", 10, 0xFFC0B090);
  std::string order;
  for (int16_t g : answers.potion) order += std::string(order.empty() ? "" : ", ") + kRoman[g];
  c.text(560, 60, "St.Hermon :", 10, 0xFFF0E060);
  c.text(560, 80, order, 12, 0xFFF0E060);
  return c;
}

orv::GameState at_the_third_door() {
  orv::GameState s = game_at("labo", "SALLEX", "SALLED");
  s.player_char = "MARC";
  s.prologue_done = -1;
  s.enigma_stage = 3;
  s.pentacle_pieces = 2;
  return s;
}

orv::GameState at_the_table() {
  orv::GameState s = game_at("inter", "IR02D", "IR02C");
  s.player_char = "ALIC";
  s.prologue_done = -1;
  s.inter_reached = -1;
  s.mission_given = -1;
  s.death_warning_given = -1;  // warned: the table leads to the end
  s.enigma_stage = 4;
  s.pentacle_pieces = 4;
  return s;
}

}  // namespace

std::vector<DemoStart> demo_starts() {
  orv::GameState notebook = ready_game();
  notebook.rouil14a_seen = -1;  // the epitaph of Saint Hermon read
  return {{"enigme3", "Marc at the door of the third enigma's room", at_the_third_door()},
          {"ozmire", "Alice at the table of the final potion, warned", at_the_table()},
          {"carnet", "the ready start with Saint Hermon's epitaph in the notebook", notebook}};
}

void write_finale(const Machine& m, const std::string&, const std::string&) {
  const orv::PuzzleAnswers& answers = orv::puzzle_answers();
  write_scenes(m, scenes());

  // The final puzzle's window.
  write_bmp(m, "D:\\OZMIRE\\labo\\ngm5", table(answers));  // no extension
  for (int k = 1; k <= 5; ++k) {
    write_bmp(m, kLastform + "PVernon_" + std::to_string(k) + ".bmp",
              panel(44, 50, 0xFF607080, 0xFF203040, "P" + std::to_string(k), 9));
    m.write(kLastform + "Pot_Cur_" + std::to_string(k) + ".cur",
            letter_cursor(std::to_string(k), 0xFF90B0D0));
    m.write(kLastform + "Gob_Cur_" + std::to_string(k) + ".cur",
            letter_cursor(kRoman[k], 0xFFE0C080));
  }
  for (int k = 0; k <= 5; ++k)
    write_bmp(m, kLastform + "Gb_" + std::to_string(k) + ".bmp", goblet_row(k));
  write_bmp(m, kLastform + "Glass.bmp", panel(40, 60, 0xFFC0E0F0, 0xFF6080A0, "verre", 7));
  m.write(kLastform + "Hand_Cur.cur", letter_cursor("m", 0xFFFFFFFF));
  m.write(kLastform + "VP_Cur.cur", letter_cursor("v", 0xFFC0E0F0));
  m.write(kLastform + "Image1.cur", letter_cursor("~", 0xFFF0E060));

  const std::string sound = kInstall + "sound\\";
  const struct {
    const char* name;
    int ms, hz;
  } sounds[] = {{"gob.wav", 200, 880}, {"poudre.wav", 500, 1200}, {"vers.wav", 700, 300}};
  for (const auto& s : sounds) m.write(sound + s.name, plat::make_wave(s.ms, s.hz));

  // The credits: the video's frame, the pointer, and a short video that outlasts the pages.
  Canvas frame(362, 284);
  frame.gradient(0xFF806030, 0xFF302010);
  frame.fill(20, 20, 322, 244, 0xFF000000);
  write_bmp(m, kGenerique + "Image2.bmp", frame);
  m.write(kGenerique + "Image1.cur", letter_cursor("*", 0xFFFFFFFF));
  constexpr int kCreditsSeconds = 165;
  m.write(kInstall + "video\\demo.avi",
          plat::make_avi(
              64, 48, 1,
              labelled_frames(64, 48, kCreditsSeconds, 0xFF204060, 0xFF081020, "demo", "generique"),
              false));
}

}  // namespace demo
