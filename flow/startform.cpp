/*
 * Lets the player choose one of four characters and share up to five bonus points among its three
 * visible attributes. Form_Load fills base_attributes from the table and selects column 0, then
 * init_all derives captions, knob positions and working_attributes from them. A press on Picture1
 * records which slider is grabbed, and later moves turn the pointer's height into a bonus that
 * set_bonus accepts or refuses. Selecting another column discards the points spent. start copies
 * the character's code and attributes into g before it loads the play screen, while back resets
 * the choice and unloads.
 */
#include "flow/startform.h"

#include <limits>

#include "engine/game.h"
#include "engine/state.h"
#include "flow/cvita.h"
#include "flow/introd.h"
#include "platform/app.h"
#include "platform/media.h"
#include "platform/text.h"

namespace orv {
namespace {

constexpr uint32_t kLightGrey = plat::rgb(224, 224, 224);
constexpr uint32_t kLabelYellow = plat::rgb(239, 239, 0);
constexpr uint32_t kFrameYellow = plat::rgb(255, 255, 192);
constexpr const char* kSheetQuestion = "Qui suis-je ?";
constexpr int kMostPoints = 5;   // bonus points over the base values
// Points spent are the sum of the three visible values less this total, so each row of kCharacters
// must add up to it: Marie's 72 + 80 + 58 is 210.
constexpr int kBaseTotal = 210;  // the three visible base values of every character

// These indexes count from 0 while slider numbers count from 1: perception is attribute 1 but
// slider 2.
enum Attribute { kDexterity = 0, kPerception = 1, kLuck = 2, kHidden = 3 };

// Rows of kCharacters and kColumns are looked up by position with the selected column, so a row's
// place must equal its column number.
struct Character {
  int column;
  const char* code;
  const char* name;
  int16_t dexterity, perception, luck, hidden;
  const char* greeting;  // in the installation folder
};

struct Column {
  int column;
  int knob_left;
  int shape_left;
  int yellow_x, yellow_y;  // where Yellow(4) shows the selected portrait
  int value_left;          // the values' labels
};

// Knob tops per bonus, one column per slider.
struct KnobTops {
  int bonus;
  int dexterity, perception, luck;
};

// A band of pointer heights that sets a slider's bonus; bounds included.
constexpr float kBelow = -std::numeric_limits<float>::infinity();
// Infinite ends let the outer bands catch a pointer dragged past the track: at y = 10 the
// dexterity slider still gives 5.
constexpr float kAbove = std::numeric_limits<float>::infinity();
struct SliderBand {
  int number;
  int slider;  // 1 dexterity, 2 perception, 3 luck
  float y_from, y_to;
  int16_t bonus;
};

// A greeting holds its portrait for a moment.
struct GreetingFace {
  const char* file;  // upper-cased end of the sound's path
  double wait;       // quarter seconds
};

// clang-format off
constexpr Character kCharacters[] = {
    // column, code, name, dexterity, perception, luck, fourth attribute, greeting
    {0, "MARI", "Marie", 72, 80, 58, 55, "sound\\_himari.wav"},
    {1, "ALIC", "Alice", 68, 92, 50, 50, "sound\\_hialice.wav"},
    {2, "PAUL", "Paul", 90, 60, 60, 82, "sound\\_hipaul.wav"},
    {3, "MARC", "Marc", 73, 82, 55, 80, "sound\\_himarc.wav"},
};

constexpr Column kColumns[] = {
    // column, knob left, Shape1 left, Yellow(4) x, y, values' left
    {0, 200, 105, 121, 26, 130},
    {1, 360, 265, 288, 25, 290},
    {2, 520, 423, 444, 24, 450},
    {3, 680, 582, 598, 22, 610},
};

// Indexed by the bonus itself, so the rows must stay in order from 0 to 5. Each top lies within
// the slider band that gives the same bonus, as dexterity's 210 does in 205 to 220.
constexpr KnobTops kKnobTops[] = {
    // bonus, dexterity, perception, luck
    {0, 224, 320, 416},
    {1, 210, 306, 404},
    {2, 197, 292, 392},
    {3, 185, 280, 380},
    {4, 174, 268, 368},
    {5, 162, 256, 354},
};

// Tested in this order; where two bands share a height both apply and the later one stays.
constexpr SliderBand kSliderBands[] = {
    // number, slider, y from, y to, bonus
    {1, 1, 224, kAbove, 0},
    {2, 1, kBelow, 162, 5},
    {3, 1, 169, 179, 4},
    {4, 1, 180, 190, 3},
    {5, 1, 192, 202, 2},
    {6, 1, 205, 220, 1},
    {7, 2, 320, kAbove, 0},
    {8, 2, kBelow, 256, 5},
    {9, 2, 263, 273, 4},
    {10, 2, 275, 285, 3},
    {11, 2, 285, 299, 2},
    {12, 2, 301, 311, 1},
    {13, 3, 416, kAbove, 0},
    {14, 3, kBelow, 354, 5},
    {15, 3, 363, 373, 4},
    {16, 3, 375, 385, 3},
    {17, 3, 385, 399, 2},
    {18, 3, 399, 409, 1},
};

constexpr GreetingFace kGreetingFaces[] = {
    {"_HIMARI.WAV", 0.5},
    {"_HIALICE.WAV", 0.5},
    {"_HIPAUL.WAV", 0.8},
    {"_HIMARC.WAV", 0.8},
};
// clang-format on

constexpr int16_t bonus_top(int slider, int bonus) {
  const KnobTops& t = kKnobTops[bonus];
  return static_cast<int16_t>(slider == 1 ? t.dexterity : slider == 2 ? t.perception : t.luck);
}

}  // namespace

// The handlers of the control arrays capture the index i by value, so each control still reports
// its own number once the loop is over.
Startform::Startform()
    : plat::Form("Startform"),
      Picture1(*this, "Picture1"),
      Yellow(*this, "Yellow", 0, 4, &Picture1),
      Hi(*this, "Hi", 0, 3, &Picture1),
      Shape1(*this, "Shape1", -1, &Picture1),
      De(*this, "De", 0, 3, &Picture1),
      Pe(*this, "Pe", 0, 3, &Picture1),
      ch(*this, "ch", 0, 3, &Picture1),
      Dext(*this, "Dext", 0, 3, &Picture1),
      Perc(*this, "Perc", 0, 3, &Picture1),
      Chanc(*this, "Chanc", 0, 3, &Picture1),
      Fiole(*this, "Fiole", 0, 6, &Picture1),
      vq(*this, "vq", 0, 2, &Picture1),
      Label2(*this, "Label2", -1, &Picture1),
      Label1(*this, "Label1", -1, &Picture1),
      Image2(*this, "Image2", -1, &Picture1),
      Image4(*this, "Image4", -1, &Picture1),
      Image1(*this, "Image1", 0, 3, &Picture1) {
  Picture1.on_mouse_move = [this](int b, int s, float x, float y) {
    Picture1_MouseMove(b, s, x, y);
  };
  Picture1.on_mouse_down = [this](int b, int s, float x, float y) {
    Picture1_MouseDown(b, s, x, y);
  };
  Image1.for_each([this](int i, plat::Image& zone) {
    zone.on_mouse_down = [this, i](int b, int s, float x, float y) {
      Image1_MouseDown(i, b, s, x, y);
    };
  });
  vq.for_each([this](int i, plat::Image& button) { button.on_click = [this, i] { vq_Click(i); }; });
  Label1.on_click = [this] { Label1_Click(); };
  Label1.on_mouse_move = [this](int b, int s, float x, float y) { Label1_MouseMove(b, s, x, y); };
}

void Startform::design() {
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(plat::rgb(0, 0, 0));
  set_mouse_pointer(plat::kPointerCustom);
  Picture1.move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  Picture1.set_back_color(plat::rgb(0, 0, 0));
  Picture1.set_mouse_pointer(plat::kPointerCustom);
  // Yellow(4) and vq(2) start hidden with the pictures they borrow, and are made visible once they
  // have a picture and a place.
  for (auto* hidden : {&Yellow, &Hi, &Fiole, &vq})
    hidden->for_each([](int, plat::Image& c) { c.set_visible(false); });
  Image2.set_visible(false);
  Image4.set_visible(false);
  Shape1.move(kColumns[0].shape_left, 20, 146, 440);
  Shape1.border_color = kFrameYellow;
  Shape1.border_width = 2;
  for (const Column& c : kColumns) {
    // Zones start at x = 96, 256, 416 and 576; at 153 wide they leave 7 pixels between neighbours,
    // so no press falls in two columns.
    Image1(c.column).move(96 + 160 * c.column, 32, 153, 129);
    // Disabled: a press on a knob, and the drag it begins, belong to Picture1.
    for (auto* knobs : {&Dext, &Perc, &Chanc}) (*knobs)(c.column).set_enabled(false);
    // Heights of the value labels, in the order of the loop below: dexterity, perception, luck.
    const int tops[] = {190, 286, 382};
    int slider = 0;
    for (auto* values : {&De, &Pe, &ch}) {
      plat::Label& l = (*values)(c.column);
      l.set_font("Arial", 12, true);
      l.set_fore_color(plat::rgb(255, 255, 255));
      l.opaque = false;
      l.set_auto_size(true);
      l.move(c.value_left, tops[slider++]);
    }
  }
  for (plat::Label* l : {&Label2, &Label1}) {
    l->opaque = false;
    l->set_auto_size(true);
    l->set_caption(kSheetQuestion);
  }
  Label2.set_fore_color(plat::rgb(0, 0, 0));
}

void Startform::Form_Load() {
  // 1. The sheet question and its shadow; the pointers; the background.
  Label1.set_fore_color(kLightGrey);
  Picture1.set_mouse_icon(Image2.picture());  // the normal pointer
  Picture1.set_picture(plat::load_picture(g.install_dir + "choise.bit"));
  // The fonts come before the moves because Label2 takes its size from Label1, which sizes itself
  // to its text.
  for (plat::Label* l : {&Label1, &Label2}) l->set_font("Old English", 18, false);
  Label1.move(163, 515);
  Label2.move(165, 514, Label1.width(), Label1.height());

  // 2. No one greeted yet; the title music gives way.
  greeted_mari = greeted_alic = greeted_paul = greeted_marc = 0;
  plays(g.install_dir + "sound\\slow.wav", 1);

  // 3. Marie selected, with the base values.
  Fiole(6).move(0, 416);
  // This must come before init_all, which reads base_attributes. The fourth value has no slider,
  // so it goes into the base array alone.
  for (const Character& c : kCharacters) {
    const int16_t values[] = {c.dexterity, c.perception, c.luck, c.hidden};
    for (int a = 0; a < 4; ++a) base_attributes[a][c.column] = values[a];
    for (int a = 0; a < 3; ++a) working_attributes[a][c.column] = values[a];
  }
  selected_character = 0;
  Yellow(4).move(kColumns[0].yellow_x, kColumns[0].yellow_y);
  Yellow(4).set_picture(Yellow(0).picture());
  for (std::string& caption : sheet_captions) caption = kSheetQuestion;
  Label2.set_caption(kSheetQuestion);

  // 4.
  init_all();
  Yellow(4).set_visible(true);
  show();
  plat::set_screen_mouse_pointer(plat::kPointerDefault);
}

plat::Image& Startform::knob(int slider, int column) {
  return slider == 1 ? Dext(column) : slider == 2 ? Perc(column) : Chanc(column);
}

// Resets all four columns, not just the selected one. Without the copy into working_attributes,
// points spent earlier would still count in set_bonus while the knobs stood at 0.
void Startform::init_all() {
  Fiole(6).set_picture(Fiole(0).picture());
  for (const Column& c : kColumns) {
    De(c.column).set_caption(std::to_string(base_attributes[kDexterity][c.column]));
    Pe(c.column).set_caption(std::to_string(base_attributes[kPerception][c.column]));
    ch(c.column).set_caption(std::to_string(base_attributes[kLuck][c.column]));
    for (int slider = 1; slider <= 3; ++slider)
      knob(slider, c.column).move(c.knob_left, bonus_top(slider, 0));
    for (int a = 0; a < 3; ++a) working_attributes[a][c.column] = base_attributes[a][c.column];
  }
}

// A press on the column already selected changes nothing, so its points stay. Marie, selected from
// the start, is therefore greeted only when the player comes back to her from another column.
void Startform::Image1_MouseDown(int index, int, int, float, float) {
  if (index == selected_character) return;
  init_all();  // the points spent on the previous character are lost
  Yellow(4).set_visible(false);
  selected_character = static_cast<int16_t>(index);
  Label1.set_caption(sheet_captions[index]);
  const Column& c = kColumns[index];
  Shape1.set_left(c.shape_left);
  Yellow(4).move(c.yellow_x, c.yellow_y);
  Yellow(4).set_picture(Yellow(index).picture());
  Yellow(4).set_visible(true);
  // The order of the flags must follow the columns.
  int16_t* greeted[] = {&greeted_mari, &greeted_alic, &greeted_paul, &greeted_marc};
  // The flag is set before the greeting plays, because plays runs events and a press handled there
  // could come back to this test.
  if (*greeted[index] == 0) {
    *greeted[index] = -1;
    plays(g.install_dir + kCharacters[index].greeting, 1);
  }
}

// The greeting portrait is that of selected_character, not one found from the file name, so the
// selection must change before a greeting is played.
void Startform::plays(const std::string& son, int w) {
  plat::play_sound(son, w);
  const std::string file = plat::ucase(son);
  for (const GreetingFace& face : kGreetingFaces) {
    if (!plat::contains(file, face.file)) continue;
    Yellow(4).set_picture(Hi(selected_character).picture());
    // Events run before the wait so that the greeting portrait is painted while it lasts.
    plat::do_events();
    attent(face.wait);
    Yellow(4).set_picture(Yellow(selected_character).picture());
    return;
  }
}

void Startform::attent(double tim) {
  // A quarter second is 250 ms, so Marie's 0.5 waits 125 ms and Paul's 0.8 waits 200 ms.
  plat::busy_wait_ms(static_cast<int64_t>(plat::round_half_even(tim * 250.0)));
}

// Finds the knob under the pointer in the selected column and remembers its slider for the moves
// that follow. The bounds are inclusive and reach 8 pixels past each side: a knob at x = 200 can
// be grabbed from x = 192.
void Startform::Picture1_MouseDown(int button, int, float x, float y) {
  if (button != plat::kLeftButton) return;
  for (int slider = 1; slider <= 3; ++slider) {
    const plat::Image& k = knob(slider, selected_character);
    knob_left = static_cast<float>(k.left() - 8);
    knob_right = static_cast<float>(k.left() + k.width() + 8);
    knob_top = static_cast<float>(k.top());
    knob_bottom = static_cast<float>(k.top() + k.height());
    if (x >= knob_left && x <= knob_right && y >= knob_top && y <= knob_bottom) {
      grabbed_slider = static_cast<int16_t>(slider);
      return;
    }
  }
}

// Serves both the hover highlights and the slider drag. The button areas are tested first and
// return, so a drag that strays over them leaves the sliders alone.
void Startform::Picture1_MouseMove(int button, int, float x, float y) {
  Label1.set_fore_color(kLightGrey);
  // The normal pointer comes back only when no button is held, so the dragging one stays during a
  // drag.
  if (button == 0) Picture1.set_mouse_icon(Image2.picture());
  move_refused = 0;

  const bool button_column = x >= 600 && x <= 695;
  // vq(2) is a single highlight shared by both buttons; start_highlighted records which one it
  // stands for. Between y = 525 and 528 neither matches and it is hidden.
  if (button_column && y >= 490 && y <= 525) {
    vq(2).set_picture(vq(0).picture());
    vq(2).move(596, 497);
    vq(2).set_visible(true);
    start_highlighted = 1;
    return;
  }
  if (button_column && y >= 528 && y <= 560) {
    vq(2).set_picture(vq(1).picture());
    vq(2).move(598, 526);
    vq(2).set_visible(true);
    start_highlighted = 0;
    return;
  }
  vq(2).set_visible(false);

  // Only the horizontal bounds limit a drag; the height is free, since it is what selects the
  // bonus.
  if (button == plat::kLeftButton && x >= knob_left && x <= knob_right) {
    Picture1.set_mouse_icon(Image4.picture());
    drag_slider(y);
  }
}

// Knobs jump between six fixed places. A height between bands, such as 165 for dexterity, changes
// nothing. At 285 the perception slider first takes 3, then 2, and ends with its top at 292.
void Startform::drag_slider(float y) {
  for (const SliderBand& band : kSliderBands) {
    if (band.slider != grabbed_slider || y < band.y_from || y > band.y_to) continue;
    if (band.slider == 1) fxdex(band.bonus);
    if (band.slider == 2) fxper(band.bonus);
    if (band.slider == 3) fxch(band.bonus);
    // A refused bonus leaves the knob at its last accepted place, in step with the value shown.
    if (move_refused != 0) return;
    knob(band.slider, selected_character).set_top(bonus_top(band.slider, band.bonus));
  }
}

void Startform::fxdex(int16_t v) { set_bonus(kDexterity, v); }
void Startform::fxper(int16_t v) { set_bonus(kPerception, v); }
void Startform::fxch(int16_t v) { set_bonus(kLuck, v); }

// Works out the total as it would be with v and checks it before writing anything. With Marie's
// perception at +2, dexterity +4 gives 76 + 82 + 58 = 216, six points over 210, and is refused; +3
// gives 215 and passes.
void Startform::set_bonus(int attribute, int16_t v) {
  move_refused = 0;
  const int c = selected_character;
  // Adding v to the base value, not the working one, makes it replace the slider's earlier bonus
  // instead of piling up on it.
  int total = base_attributes[attribute][c] + v;
  for (int other = 0; other < 3; ++other)
    if (other != attribute) total += working_attributes[other][c];
  if (total - kBaseTotal > kMostPoints) {
    move_refused = -1;
    return;
  }
  // The bands give bonuses of 0 to 5 and the check above caps the sum, so the index stays within
  // vials 0 to 5.
  Fiole(6).set_picture(Fiole(total - kBaseTotal).picture());
  working_attributes[attribute][c] = static_cast<int16_t>(base_attributes[attribute][c] + v);
  plat::ControlArray<plat::Label>& labels = attribute == kDexterity    ? De
                                            : attribute == kPerception ? Pe
                                                                       : ch;
  labels(c).set_caption(std::to_string(working_attributes[attribute][c]));
}

// Only the highlight takes clicks; the last pointer move decided which button it represents.
void Startform::vq_Click(int index) {
  if (index != 2) return;
  if (start_highlighted == 1)
    start();
  else
    back();
}

// The title window and any running game are unloaded before the record is filled, so the play
// screen loads afresh with the new character.
void Startform::start() {
  plat::set_screen_mouse_pointer(plat::kPointerHourglass);
  set_mouse_pointer(plat::kPointerDefault);
  introd().unload();
  if (game().loaded()) game().unload();
  plat::do_events();
  g.load_path = "";
  // The chosen character goes into the record before the play screen loads: its load stages
  // that character's voices and starts its opening.
  const int c = selected_character;
  g.player_char = kCharacters[c].code;
  g.attr_dexterity = working_attributes[kDexterity][c];
  g.attr_perception = working_attributes[kPerception][c];
  g.attr_luck = working_attributes[kLuck][c];
  // The fourth attribute comes from the base array because working_attributes has no row for it.
  g.attr_hidden = base_attributes[kHidden][c];
  game().load();  // which closes this window
  plat::do_events();
}

// Puts the display back on column 0 with no points spent, then closes the window.
void Startform::back() {
  init_all();
  Yellow(4).move(kColumns[0].yellow_x, kColumns[0].yellow_y);
  Yellow(4).set_picture(Yellow(0).picture());
  Yellow(4).set_visible(true);
  Label1.set_caption(sheet_captions[0]);
  Shape1.set_left(kColumns[0].shape_left);
  selected_character = 0;
  // Nothing goes into the record: a game running under the title keeps its character.
  unload();
}

// Passes the character by its code in g.sheet_char, set before the load. The selection and the
// points spent are not touched here.
void Startform::Label1_Click() {
  g.sheet_char = kCharacters[selected_character].code;
  cvita().load();  // shows itself modally; the choice goes on once it is closed
}

// The yellow lasts until the pointer moves over Picture1 again, whose handler restores the grey.
void Startform::Label1_MouseMove(int, int, float, float) { Label1.set_fore_color(kLabelYellow); }

// One window is built on the first call and reused, so its fields outlive an unload; Form_Load has
// to clear the greeted flags and the selection on each visit.
Startform& startform() {
  static Startform window;
  return window;
}

}  // namespace orv
