// Enigmas 3 and 4 of the laboratory enigmas window: their layouts and handlers. Each handler does
// nothing outside its own enigma.
#include <cmath>
#include <string>

#include "engine/state.h"
#include "objects/ngma.h"
#include "platform/app.h"

namespace orv {
namespace {

bool enigma_is(int n) { return g.current_enigma == n; }
std::string sound(const char* file) { return g.install_dir + "sound\\" + file; }

// Like the window's other animations, these steps show what they drew without letting input run.
void show_now() { plat::repaint(); }

struct Place {
  int x, y;
};

// clang-format off
constexpr int kColumnsLeft = 380;
// The hotspots leave gaps between them, so a click belongs to one column at most: the first covers
// 40 to 130 and the second starts at 140. The pictures have tops of their own, a few pixels off.
constexpr int kColumnTops[] = {40, 140, 260, 370, 480};   // the hotspots, 90x90
constexpr int kColumnPictureTops[] = {30, 150, 256, 365, 477};

// The lever's bands, in pixels below its zone's top, both bounds included.
constexpr int kUpFrom = 16, kUpTo = 39, kDownFrom = 126, kDownTo = 150;
// A lever has four stops, 80, 160, 240 and 320, each the top of its zone on the surface.
constexpr int kHighest = 80, kRest = 240, kLowest = 320, kLeverStep = 80;

// The knob runs between these left edges; the band that drags it lies 16 pixels below its top.
constexpr int kKnobLeftMost = 180, kKnobRightMost = 600, kKnobBand = 16;
constexpr Place kKnob = {390, 511};
// clang-format on

// A step of an animation: a picture shown, then a wait.
struct Step {
  int picture;
  double wait;
};

}  // namespace

// ---- Enigma 3: the columns and the triangle ----

void Ngma::init_eni3() {
  // The window is shared, so what enigmas 1 and 2 use is hidden before this layout shows its own
  // controls.
  Tourne.for_each([](int, plat::Image& c) { c.set_visible(false); });
  for (plat::Image* c : {&Poignet, &Lockima, &Drawima}) c->set_visible(false);
  erase_34();
  for (int k = 0; k <= 4; ++k) {
    Col_ima(k).set_picture(nullptr);
    Col_ima(k).move(kColumnsLeft, kColumnPictureTops[k]);
    Col_ima(k).set_visible(true);
  }
  Valid_ima.set_picture(nullptr);
  Valid_ima.move(150, 223);
  Valid_ima.set_visible(true);
  for (int k = 0; k <= 4; ++k) {
    plat::Image& column = Colonne(k);
    column.stretch = true;
    column.move(kColumnsLeft, kColumnTops[k], 90, 90);
    column.set_visible(true);
    column.zorder(0);
  }
  Triangle.stretch = true;
  Triangle.move(160, 230, 70, 50);
  Triangle.set_visible(true);
  Triangle.zorder(0);
}

void Ngma::Colonne_Click(int index) {
  // The index goes straight into column_state and the list of stores, both of five elements.
  if (!enigma_is(3) || index < 0 || index > 4) return;
  play(sound("3rot.wav"), 1);
  int16_t& state = column_state[index];
  // The cycle is 0, 1, 2, 3 and back to 0. State 0 is shown as no picture at all; states 1 to 3
  // take the picture of that index from the column's own store.
  state = state == 3 ? 0 : static_cast<int16_t>(state + 1);
  plat::Image& shown = Col_ima(index);
  if (state == 0) {
    shown.set_visible(false);
    return;
  }
  plat::ControlArray<plat::Image>* const stores[] = {&N30, &N31, &N32, &N33, &N34};
  shown.set_picture((*stores[index])(state).picture());
  shown.set_visible(true);
  // The hotspot is raised again because the picture just shown has no click handler of its own.
  Colonne(index).zorder(0);
}

bool Ngma::columns_right() const {
  for (int k = 0; k <= 4; ++k)
    if (column_state[k] != answers->columns[k]) return false;
  return true;
}

void Ngma::Triangle_Click() {
  if (!enigma_is(3)) return;
  // Both results are taken before the animation, because enigma_solved is changed further down and
  // decides which sounds and steps follow. A right answer sounds at once, a wrong one only after
  // the short flicker, and a solved enigma repeats the flicker and nothing more.
  const bool solved_before = g.enigma_solved == -1;
  const bool right = columns_right();
  if (solved_before) play(sound("3ddestro.wav"), 1);
  if (right && !solved_before) play(sound("3destroy.wav"), 1);

  constexpr Step kShort[] = {{0, 0.6}, {1, 0.8}, {0, 0.4}};
  for (const Step& s : kShort) {
    Valid_ima.set_picture(N3val(s.picture).picture());
    Valid_ima.set_visible(true);
    show_now();
    attente(s.wait);
  }
  Valid_ima.set_visible(false);
  if (solved_before) return;
  if (!right) {
    play(sound("3ddestro.wav"), 1);
    return;
  }

  g.enigma_solved = -1;
  constexpr Step kOpening[] = {{2, 0.5}, {3, 0.5}, {4, 0.5}};
  Valid_ima.set_visible(true);
  for (const Step& s : kOpening) {
    Valid_ima.set_picture(N3val(s.picture).picture());
    show_now();
    attente(s.wait);
  }
  attente(3);
  Valid_ima.set_picture(N3val(5).picture());
  show_now();
  attente(3);
  Valid_ima.set_visible(false);
}

// ---- Enigma 4: the levers, the compass, the ball, the slider and the chain ----

void Ngma::init_eni4() {
  // Keeps the surface's ordinary pointer, so that Picture1_MouseMove can bring it back after a
  // drag has replaced it with Image3.
  Image4.set_picture(Picture1.mouse_icon());
  Roubcur.move(kKnob.x, kKnob.y);
  Roubcur.set_visible(true);
  compass_state = ball_state = slider_x = -1;
  // A lever never touched records -1 although its zone stands at 240; one moved and brought back
  // records 240. enigma4_right compares the recorded value, not the zone.
  for (int k = 1; k <= 3; ++k) lever_top[k] = -1;
  Tourne.for_each([](int, plat::Image& c) { c.set_visible(false); });
  for (plat::Image* c : {&Poignet, &Lockima, &Drawima}) c->set_visible(false);
  for (auto* columns : {&Colonne, &Col_ima})
    columns->for_each([](int, plat::Image& c) { c.set_visible(false); });
  for (plat::Image* c : {&Triangle, &Valid_ima, &App3_Ima}) c->set_visible(false);

  // The levers rest at 240, which the background shows: their pictures appear once moved.
  const Place levers[] = {{190, 80}, {320, 80}, {450, 80}};
  plat::Image* lever_pictures[] = {&Sym1_ima, &Sym2_ima, &Sym3_ima};
  for (int k = 0; k < 3; ++k) {
    lever_pictures[k]->move(levers[k].x, levers[k].y);
    lever_pictures[k]->set_visible(false);
  }
  for (plat::Image* zone : {&S1_Zone, &S2_Zone, &S3_Zone}) {
    zone->stretch = true;
    zone->set_visible(true);
    zone->zorder(0);
  }
  Pyxis_ima.move(0, 0);
  Pyxis_ima.set_visible(false);
  Boule_ima.move(585, 75);
  Boule_ima.set_visible(false);
  Chaine_ima.move(590, 265);
  Chaine_ima.set_visible(false);
  Jauge_ima.move(60, 270);
  Jauge_ima.set_visible(false);
  P_Zone.move(40, 100, 140, 150);
  B_Zone.move(600, 100, 140, 150);
  C_Zone.move(640, 430, 100, 40);
  for (plat::Image* zone : {&P_Zone, &B_Zone, &C_Zone}) {
    zone->set_visible(true);
    zone->zorder(0);
  }
}

void Ngma::press_lever(int k, plat::Image& zone, plat::ControlArray<plat::Image>& pictures,
                       plat::Image& shown, float y) {
  // Rounded down so that the whole of pixel 39 still counts: a press at 39.7 becomes 39 and lies
  // in the upper band.
  const int v = static_cast<int>(std::floor(y));
  int top = zone.top();
  if (v >= kUpFrom && v <= kUpTo) {
    if (top == kHighest) return;
    top -= kLeverStep;
  } else if (v >= kDownFrom && v <= kDownTo) {
    if (top == kLowest) return;
    top += kLeverStep;
  } else {
    return;
  }
  // The zone moves with its lever, so the bands, measured from the zone's top, stay on the handle
  // for the next press.
  zone.move(zone.left(), top);
  play(sound("tirette.wav"), 1);
  lever_top[k] = static_cast<int16_t>(top);
  // From rest at 240, one press up gives 160 and picture 160 / 160 = 1, the next gives 80 and
  // picture 0; one press down from rest gives 320 and picture 2. The rest stop is handled apart
  // because 240 / 160 is also 1.
  if (top == kRest) {
    shown.set_visible(false);
  } else {
    shown.set_picture(pictures(top / 160).picture());
    shown.set_visible(true);
  }
  zone.zorder(0);
}

void Ngma::S1_Zone_MouseDown(int, int, float, float y) {
  if (enigma_is(4)) press_lever(1, S1_Zone, Sym1, Sym1_ima, y);
}
void Ngma::S2_Zone_MouseDown(int, int, float, float y) {
  if (enigma_is(4)) press_lever(2, S2_Zone, Sym2, Sym2_ima, y);
}
void Ngma::S3_Zone_MouseDown(int, int, float, float y) {
  if (enigma_is(4)) press_lever(3, S3_Zone, Sym3, Sym3_ima, y);
}

void Ngma::turn(int16_t& state, plat::Image& shown, plat::ControlArray<plat::Image>& pictures) {
  play(sound("rotation.wav"), 1);
  // The states run -1, 0, 1, 2 and back to -1, where the picture is hidden. From -1 the increment
  // below gives 0, the first stored picture.
  if (state == 2) {
    state = -1;
    shown.set_visible(false);
    return;
  }
  shown.set_visible(true);
  ++state;
  shown.set_picture(pictures(state).picture());
}

void Ngma::P_Zone_Click() {
  if (enigma_is(4)) turn(compass_state, Pyxis_ima, Boussole);
}
void Ngma::B_Zone_Click() {
  if (enigma_is(4)) turn(ball_state, Boule_ima, Boule);
}

void Ngma::Picture1_MouseMove(int button, int, float x, float y) {
  if (!enigma_is(4)) return;
  // A move with no button held ends a drag as far as the pointer is concerned; the knob stays
  // where it was left.
  if (button == 0) {
    Picture1.set_mouse_icon(Image4.picture());
    return;
  }
  // Roubcur is disabled, so presses over it arrive here and its band has to be worked out by hand.
  // With the knob's top at 511 the band begins at y = 527.
  const int band_top = Roubcur.top() + kKnobBand;
  if (button != plat::kLeftButton || y < band_top || y > band_top + Roubcur.height()) return;
  play(sound("roubis.wav"), 3);
  // Half the knob's designed width of 32, which centres it under the pointer: x = 406 puts the
  // left edge at 390, its starting place.
  const float p = x - 16;
  // Past either end the knob is set on the stop itself, so a quick drag cannot leave it short: x =
  // 700 gives 684 and is held at 600.
  if (p <= kKnobLeftMost || p >= kKnobRightMost) {
    const int stop = p <= kKnobLeftMost ? kKnobLeftMost : kKnobRightMost;
    Roubcur.move(stop, Roubcur.top());
    slider_x = static_cast<int16_t>(stop);
    return;
  }
  Picture1.set_mouse_icon(Image3.picture());
  const int left = static_cast<int>(std::lround(p));
  Roubcur.move(left, Roubcur.top());
  slider_x = static_cast<int16_t>(left);
}

bool Ngma::enigma4_right() const {
  const PuzzleAnswers& a = *answers;
  // The lower bound is excluded and the upper one included.
  if (slider_x <= a.slider.above || slider_x > a.slider.up_to) return false;
  if (compass_state != a.compass || ball_state != a.ball) return false;
  // lever_top counts from 1 and the answers from 0, hence the k - 1.
  for (int k = 1; k <= 3; ++k)
    if (lever_top[k] != a.levers[k - 1]) return false;
  return true;
}

void Ngma::C_Zone_Click() {
  if (!enigma_is(4)) return;
  play(sound("tir_chaine.wav"), 1);
  Chaine_ima.set_picture(Chaine.picture());
  Chaine_ima.set_visible(true);
  Jauge_ima.set_picture(Jauge(0).picture());
  Jauge_ima.set_visible(true);
  show_now();
  attente(0.7);
  Jauge_ima.set_picture(Jauge(1).picture());
  show_now();
  attente(0.8);
  Jauge_ima.set_picture(Jauge(2).picture());
  show_now();
  attente(0.5);
  Chaine_ima.set_visible(false);
  Jauge_ima.set_visible(false);

  // Tested after the gauge has run, so each pull of the chain shows the same movement whatever the
  // settings. A solved enigma stops here and does not open the compass again.
  if (!enigma4_right() || g.enigma_solved == -1) return;
  g.enigma_solved = -1;
  play(sound("openpyx.wav"), 1);
  // The second picture is held longest, 4 of the 5.4 quarter seconds.
  constexpr Step kOpening[] = {{0, 0.4}, {1, 4}, {2, 1}};
  for (const Step& s : kOpening) {
    Pyxis_ima.set_picture(Opnb(s.picture).picture());
    show_now();
    attente(s.wait);
  }
  Pyxis_ima.set_picture(Boussole(0).picture());
  show_now();
  play(sound("knock1.wav"), 1);
}

}  // namespace orv
