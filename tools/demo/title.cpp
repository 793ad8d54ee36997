// The title menu, the character choice and the character sheet: the title picture with its
// entries, the highlights laid over them, the slot pages and the options page with their OK and
// back buttons, the choice's background, portraits, knobs, vials and pointers, the sheet's
// background and photographs, the four biographies on the disc, and the menu's sounds. Every
// picture is drawn where the windows lay it, with its name on it. The options file "_1st._" is
// left out on purpose: the demo's first run is a first run (default options written, the
// introduction video played, then the menu); the runs after it read the options and start the
// title music.
#include <string>
#include <vector>

#include "platform/text.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kInstall = "C:\\ORVANDESSE\\";
const std::string kIntrod = kInstall + "forms\\Introd\\";
const std::string kStartform = kInstall + "forms\\Startform\\";
const std::string kCvita = kInstall + "forms\\Cvita\\";

constexpr uint32_t kGold = 0xFFE0C080;
constexpr uint32_t kDim = 0xFF806040;
constexpr uint32_t kLit = 0xFFFFF0A0;

void write_bmp(const Machine& m, const std::string& path, const Canvas& c) {
  m.write(path, plat::encode_bmp(c.image));
}

// The main menu's entries as the title window tests them, and where their highlights go.
struct Entry {
  const char* label;
  int x1, x2, y1, y2;
  int top;  // the highlight's top; its left is 240
};
const Entry kEntries[] = {
    {"Nouvelle partie", 280, 515, 258, 308, 252}, {"Charger", 300, 500, 316, 370, 317},
    {"Options", 300, 498, 376, 430, 376},         {"Introduction", 246, 550, 432, 480, 435},
    {"Quitter", 308, 490, 504, 555, 502},
};
constexpr int kHighlightLeft = 240, kHighlightWidth = 320;

// The backdrop of the title's pictures.
Canvas backdrop(const std::string& heading) {
  Canvas c(800, 600);
  c.gradient(0xFF102040, 0xFF000000);
  c.frame(20, 20, 760, 560, 0xFFC0A060, 3);
  c.text(200, 90, "L'Orvandesse", 48, kGold);
  if (!heading.empty()) c.text(240, 190, heading, 20, kGold);
  return c;
}

// The OK and back buttons of the pages (the pointer lights them in x 500 to 545).
void draw_page_buttons(Canvas& c) {
  c.frame(490, 378, 66, 49, kDim, 2);
  c.text(505, 392, "OK", 14, kGold);
  c.frame(490, 449, 66, 44, kDim, 2);
  c.text(495, 462, "Retour", 11, kGold);
}

// A lit highlight: a warm box, its frame and its words.
Canvas lit_box(int w, int h, const std::string& label, int text_x, int text_y, float size_pt) {
  Canvas c(w, h);
  c.gradient(0xFF806020, 0xFF402000);
  c.frame(0, 0, w, h, kLit, 2);
  c.text(text_x, text_y, label, size_pt, kLit);
  return c;
}

void write_title_window(const Machine& m) {
  Canvas title = backdrop("");
  for (const Entry& e : kEntries) {
    title.frame(e.x1, e.y1, e.x2 - e.x1 + 1, e.y2 - e.y1 + 1, kDim, 1);
    title.text(e.x1 + 12, e.y1 + 12, e.label, 16, kGold);
  }
  write_bmp(m, kIntrod + "Image1.bmp", title);

  // The highlights, laid at (240, top): the entry's words lit where the title shows them.
  for (int i = 0; i < 5; ++i) {
    const Entry& e = kEntries[i];
    const int h = e.y2 - e.top + 4;
    Canvas lit(kHighlightWidth, h);
    lit.gradient(0xFF604010, 0xFF201000);
    lit.frame(e.x1 - kHighlightLeft, e.y1 - e.top, e.x2 - e.x1 + 1, e.y2 - e.y1 + 1, kLit, 2);
    lit.text(e.x1 - kHighlightLeft + 12, e.y1 - e.top + 12, e.label, 16, kLit);
    write_bmp(m, kIntrod + "Image3_" + std::to_string(i) + ".bmp", lit);
  }
  // The save entry, shown at (196, 433) over a running game, covers the introduction entry;
  // its highlight goes to (257, 434).
  Canvas save(405, 54);
  save.gradient(0xFF102038, 0xFF081020);
  save.frame(0, 0, 405, 54, kDim, 1);
  save.text(96, 14, "Sauvegarder", 16, kGold);
  write_bmp(m, kIntrod + "Image3_5.bmp", save);
  write_bmp(m, kIntrod + "Image3_6.bmp", lit_box(290, 50, "Sauvegarder", 35, 12, 16));

  // The slot pages: ten rows, the thumbnail and the name under it, the buttons.
  Canvas slots = backdrop("Parties sauvegardées");
  slots.frame(230, 265, 236, 250, kDim, 2);
  slots.fill(466, 266, 116, 116, 0xFF000000);
  slots.frame(468, 268, 110, 83, kDim, 2);
  draw_page_buttons(slots);
  write_bmp(m, kIntrod + "Image4.bmp", slots);
  write_bmp(m, kIntrod + "Image5.bmp", lit_box(490, 70, "Sauvegarder une partie", 70, 18, 20));
  write_bmp(m, kIntrod + "Calque_1.bmp", lit_box(84, 50, "OK", 30, 15, 14));
  write_bmp(m, kIntrod + "Calque_2.bmp", lit_box(84, 50, "Retour", 14, 15, 11));

  // The options page: the four check boxes at (250, 280 + 30 i) on a light panel.
  Canvas options = backdrop("Options");
  options.fill(236, 266, 250, 130, 0xFFE8D8B0);
  options.frame(236, 266, 250, 130, kDim, 2);
  draw_page_buttons(options);
  write_bmp(m, kInstall + "option.bit", options);
}

// The character choice: four columns, each with a portrait zone at (96 + 160 i, 32), three
// sliders at the knob's left and the values beside them; the vial at (0, 416); the buttons.
const char* const kNames[] = {"Marie", "Alice", "Paul", "Marc"};
const int kShapeLeft[] = {105, 265, 423, 582};
const int kKnobLeft[] = {200, 360, 520, 680};
const char* const kSliders[] = {"Dextérité", "Perception", "Chance"};
const int kTrackTop[] = {162, 256, 354};  // the knob's top at five bonus points
const int kTrackBottom[] = {238, 334, 430};

Canvas portrait(const std::string& label, uint32_t top, uint32_t bottom, bool greeting) {
  Canvas c = panel(110, 135, top, bottom, label, 9);
  c.fill(30, 30, 50, 64, 0xFFE0B090);
  c.fill(40, 46, 8, 6, 0xFF202020);
  c.fill(62, 46, 8, 6, 0xFF202020);
  if (greeting)
    c.fill(46, 72, 18, 14, 0xFF400000);
  else
    c.fill(44, 78, 22, 3, 0xFF400000);
  if (greeting) c.text(20, 108, "Bonjour !", 10, kLit);
  return c;
}

void write_character_choice(const Machine& m) {
  Canvas back(800, 600);
  back.gradient(0xFF201810, 0xFF080400);
  back.text(20, 570, "choise.bit", 9, kDim);
  for (int i = 0; i < 4; ++i) {
    back.frame(96 + 160 * i, 32, 153, 129, kDim, 1);
    back.text(110 + 160 * i, 130, kNames[i], 14, kGold);
    for (int s = 0; s < 3; ++s) {
      back.text(kShapeLeft[i] + 4, kTrackTop[s] - 8, kSliders[s], 8, kDim);
      back.fill(kKnobLeft[i] + 13, kTrackTop[s], 4, kTrackBottom[s] - kTrackTop[s], kDim);
    }
  }
  back.frame(600, 490, 96, 36, kDim, 1);
  back.text(608, 500, "Commencer", 10, kGold);
  back.frame(600, 528, 96, 33, kDim, 1);
  back.text(622, 535, "Retour", 11, kGold);
  write_bmp(m, kInstall + "choise.bit", back);

  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    write_bmp(m, kStartform + "Yellow_" + n + ".bmp",
              portrait(std::string(kNames[i]), 0xFF807020, 0xFF403810, false));
    write_bmp(m, kStartform + "Hi_" + n + ".bmp",
              portrait(std::string(kNames[i]), 0xFFA08030, 0xFF504018, true));
    for (const char* knob : {"Dext_", "Perc_", "Chanc_"}) {
      Canvas k(30, 14);
      k.gradient(0xFFF0E0A0, 0xFF907040);
      k.frame(0, 0, 30, 14, 0xFF000000, 1);
      write_bmp(m, kStartform + knob + n + ".bmp", k);
    }
  }
  for (int f = 0; f <= 5; ++f) {
    Canvas vial = panel(90, 170, 0xFF102018, 0xFF081008, "Fiole " + std::to_string(f), 9);
    vial.frame(25, 30, 40, 130, kGold, 2);
    vial.fill(27, 158 - 26 * f, 36, 26 * f, 0xFF40C060);
    write_bmp(m, kStartform + "Fiole_" + std::to_string(f) + ".bmp", vial);
  }
  write_bmp(m, kStartform + "vq_0.bmp", lit_box(104, 29, "Commencer", 12, 4, 10));
  write_bmp(m, kStartform + "vq_1.bmp", lit_box(100, 34, "Retour", 24, 8, 11));
  m.write(kStartform + "Image2.cur", arrow_cursor());
  m.write(kStartform + "Image4.cur", letter_cursor("<>", 0xFFFFE080));
}

// The character sheet and the biographies of the disc, French, in Windows-1252.
void write_character_sheet(const Machine& m) {
  Canvas sheet(800, 600);
  sheet.gradient(0xFF302418, 0xFF100c08);
  sheet.frame(150, 60, 420, 290, kDim, 2);
  sheet.frame(150, 360, 420, 220, kDim, 2);
  sheet.text(20, 20, "cvmarie.bit", 9, kDim);
  write_bmp(m, kInstall + "cvmarie.bit", sheet);
  const char* const photographs[] = {"Alice", "Marc", "Paul"};  // Image2 (0..2)
  for (int i = 0; i < 3; ++i) {
    Canvas photo = portrait(std::string("Photo ") + photographs[i], 0xFF505050, 0xFF202020, false);
    write_bmp(m, kCvita + "Image2_" + std::to_string(i) + ".bmp", photo);
  }
  const struct {
    const char* code;
    std::vector<std::string> lines;
  } biographies[] = {
      {"MARI",
       {"Architecte à Lyon, Marie a passé des étés entiers à relever les voûtes des églises",
        "gothiques.", "", "Elle lit un plan comme d'autres lisent un roman."}},
      {"ALIC",
       {"Médecin, Alice a quitté Bordeaux après son divorce.",
        "Elle connaît les plantes et leurs poisons mieux que personne."}},
      {"PAUL",
       {"Footballeur à Lille, Paul esquive tout : les tacles, les questions, les ennuis.",
        "Il répare aussi n'importe quel moteur."}},
      {"MARC",
       {"Journaliste d'investigation depuis vingt ans, Marc sait faire parler les témoins.",
        "Marié, deux enfants ; passionné d'histoire de l'art et de musique ancienne."}},
  };
  for (const auto& b : biographies) {
    std::vector<std::string> lines;
    for (const std::string& l : b.lines) lines.push_back(plat::utf8_to_cp1252(l));
    m.write_text(std::string("D:\\OZMIRE\\txt\\") + b.code + ".txt", lines);
  }
}

void write_sounds(const Machine& m) {
  const struct {
    const char* file;
    int ms, hz;
  } sounds[] = {
      {"beep1.wav", 120, 880},   {"beep.wav", 250, 440},     {"slow.wav", 1200, 220},
      {"_himari.wav", 600, 523}, {"_hialice.wav", 600, 587}, {"_hipaul.wav", 600, 392},
      {"_himarc.wav", 600, 349}, {"vierge.wav", 3000, 262},  {"morland.wav", 3000, 196},
  };
  for (const auto& s : sounds) m.write(kInstall + "sound\\" + s.file, plat::make_wave(s.ms, s.hz));
}

}  // namespace

void write_title(const Machine& m, const std::string&, const std::string&) {
  write_title_window(m);
  write_character_choice(m);
  write_character_sheet(m);
  write_sounds(m);
}

}  // namespace demo
