/*
 * Fills a full-screen window from a fixed table of rows and the character code in `g.sheet_char`.
 * The constructor gives the controls one shared closing handler, `design` sets fonts, colours and
 * initial visibility, and `Form_Load` turns the code into row values, a photograph and a biography
 * read from disc. Loading ends in a modal `show`, so everything on the sheet has to be in place
 * before that call. Clicks and Esc all end in `unload`, and callers reach the one shared window
 * through `cvita()`.
 */
#include "flow/cvita.h"

#include "engine/state.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/text.h"

namespace orv {
namespace {

constexpr uint32_t kWhite = plat::rgb(255, 255, 255);
constexpr uint32_t kAttributeInk = plat::rgb(255, 255, 192);
constexpr int kCaptionLeft = 170;
// Leaves 165 units for a caption; the labels size themselves to their text, so a longer caption
// would run into its value.
constexpr int kValueLeft = 335;

// The sheet's rows, top to bottom. Attribute rows have their captions upper-cased and tinted.
struct SheetRow {
  // Index into `Attrib`, `Datas` and `sheet_value` alike, so it must be unique and stay within 0
  // to `kRows` - 1.
  int row;
  // Shared by caption and value. Rows are 16 apart within a block and 32 apart between blocks, as
  // from 176 to 208 before the attributes.
  int top;
  const char* caption;
  bool attribute;
  const char* mari;
  const char* alic;
  const char* paul;
  const char* marc;
};

// clang-format off
constexpr SheetRow kSheetRows[Cvita::kRows] = {
    // row, top, caption, attribute?, MARI, ALIC, PAUL, MARC
    {0, 80, "", false, "", "", "", ""},
    {1, 96, "", false, "Marie", "Alice", "Paul", "Marc"},
    {2, 128, "Date et lieu de naissance:", false, "28/01/1970, Lyon", "7/03/1968, Bordeaux", "19/09/1976, Lille", "20/09/1954, Nantes"},
    {3, 144, "Profession:", false, "Architecte", "Médecin", "Footballeur", "Journaliste d'investigation"},
    {4, 160, "Situation familiale:", false, "Célibataire", "Divorcée", "Célibataire", "Marié, 2 enfants"},
    {5, 176, "Résidence:", false, "Paris", "Paris", "Paris", "Paris"},
    {6, 208, "Force:", true, "70/100", "64/100", "89/100", "82/100"},
    {7, 224, "Dextérité:", true, "72/100", "68/100", "90/100", "73/100"},
    {8, 240, "Perception:", true, "80/100", "92/100", "60/100", "82/100"},
    {9, 256, "Charisme:", true, "73/100", "64/100", "77/100", "77/100"},
    {10, 272, "Chance:", true, "58/100", "50/100", "60/100", "55/100"},
    {11, 304, "Talent:", false, "Natation", "Chant", "Esquive", "Persuasion"},
    {12, 320, "Connaissances:", false, "Architecture Gothique, Topographie", "Pharmacologie, Histoire", "Mécanique", "Histoire de l'Art (Musique), Géographie"},
};

// The photographs by character; MARI has none.
struct Photograph {
  const char* code;
  int image;  // element of Image2
};
constexpr Photograph kPhotographs[] = {
    {"ALIC", 0},
    {"MARC", 1},
    {"PAUL", 2},
};
// clang-format on

const char* value_of(const SheetRow& row, const std::string& code) {
  // The match is exact and case-sensitive: "PAUL" on row 6 gives "89/100", while an unknown code
  // gives an empty value on every row and leaves the captions standing.
  if (code == "MARI") return row.mari;
  if (code == "ALIC") return row.alic;
  if (code == "PAUL") return row.paul;
  if (code == "MARC") return row.marc;
  return "";
}

}  // namespace

Cvita::Cvita()
    : plat::Form("Cvita"),
      Picture1(*this, "Picture1"),
      Attrib(*this, "Attrib", 0, kRows - 1, &Picture1),
      Datas(*this, "Datas", 0, kRows - 1, &Picture1),
      Label1(*this, "Label1", -1, &Picture1),
      Image1(*this, "Image1", -1, &Picture1),
      Image2(*this, "Image2", 0, 2, &Picture1) {
  // Any click closes the sheet, on a row as anywhere else.
  auto close = [this] { unload(); };
  // Each control keeps its own copy of the handler; the captured `this` stays valid because the
  // controls are members of this form.
  Picture1.on_click = close;
  Label1.on_click = close;
  Image1.on_click = close;
  Attrib.for_each([&](int, plat::Label& l) { l.on_click = close; });
  Datas.for_each([&](int, plat::Label& l) { l.on_click = close; });
}

void Cvita::design() {
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(plat::rgb(0, 0, 0));
  set_mouse_pointer(plat::kPointerCustom);
  key_preview = true;
  Picture1.auto_size = true;
  Picture1.set_back_color(plat::rgb(0, 0, 0));
  for (const SheetRow& r : kSheetRows) {
    plat::Label& caption = Attrib(r.row);
    caption.set_font("Arial", 9.75f);
    caption.set_fore_color(kWhite);
    caption.opaque = false;
    caption.set_auto_size(true);
    caption.set_caption(r.caption);
    plat::Label& value = Datas(r.row);
    value.set_font("Arial", 9.0f, true);
    value.set_fore_color(kWhite);
    value.opaque = false;
    value.set_auto_size(true);
  }
  Label1.set_font("Arial", 9.75f);
  Label1.set_fore_color(kWhite);
  Label1.word_wrap = true;
  Label1.opaque = false;
  Label1.move(170, 370, 380, 200);
  Label1.set_visible(false);
  Image2.for_each([](int, plat::Image& photo) { photo.set_visible(false); });
}

void Cvita::Form_Load() {
  Label1.set_width(380);
  Label1.set_height(200);

  // The values are stored first, since the layout loop below reads them back from `sheet_value`.
  for (const SheetRow& r : kSheetRows) sheet_value[r.row] = value_of(r, g.sheet_char);

  for (const SheetRow& r : kSheetRows) {
    Attrib(r.row).move(kCaptionLeft, r.top);
    Datas(r.row).move(kValueLeft, r.top);
    Datas(r.row).set_caption(sheet_value[r.row]);
    if (r.attribute) {
      Attrib(r.row).set_fore_color(kAttributeInk);
      // Works on the caption that `design` set, so the table keeps normal case; repeating it on
      // upper-cased text changes nothing.
      Attrib(r.row).set_caption(plat::ucase(Attrib(r.row).caption()));
    }
  }

  Label1.move(170, 370);
  Label1.set_fore_color(kWhite);
  Picture1.set_picture(plat::load_picture(g.install_dir + "cvmarie.bit"));
  Image1.move(580, 0);
  // PAUL, for example, matches the third entry and takes the picture of `Image2(2)`.
  for (const Photograph& p : kPhotographs)
    if (g.sheet_char == p.code) Image1.set_picture(Image2(p.image).picture());

  // The code doubles as the file name: MARC reads `txt\MARC.txt` under the disc folder, while the
  // background above comes from the install folder.
  opn_file(g.disc_dir + "txt\\" + g.sheet_char + ".txt");

  Picture1.move(0, 0);
  Label1.set_visible(true);
  show(true);
}

void Cvita::Form_KeyDown(int& key_code, int) {
  if (key_code == plat::kKeyEscape) unload();
}

void Cvita::Form_Click() { unload(); }

void Cvita::opn_file(const std::string& fil) {
  plat::TextFileReader file;
  if (!file.open(fil)) return;  // no biography: the sheet opens all the same
  std::string caption = Label1.caption();
  // The added space keeps the last word of one line apart from the first of the next: lines "a"
  // and "b" become "a b ", which the label then wraps to its own width.
  std::string line;
  while (file.read_line(line)) caption += line + " ";
  file.close();
  Label1.set_caption(caption);
}

// Built on the first call and kept until the program ends; `unload` closes the window without
// destroying this object.
Cvita& cvita() {
  static Cvita window;
  return window;
}

}  // namespace orv
