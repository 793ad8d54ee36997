/*
 * Runs the potion table as a set of guarded mouse handlers over one shared state. Pots come first:
 * pots_used climbs to 5, and the next press on the goblets' row moves it to 6, from which point
 * goblets can be picked up. Each pour writes the held goblet into pour_sequence, and taking the
 * glass freezes that record. The next press on the chalice compares it with expected_order and
 * hands the game back with a status.
 */
#include "flow/lastform.h"

#include <cmath>
#include <string>

#include "engine/acts.h"
#include "engine/game.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/introd.h"
#include "platform/app.h"

namespace orv {
namespace {

constexpr int kGood = 2, kBad = 3;  // the game status that the title window acts on
constexpr int kPhaseOfGoblets = 6;  // pots_used once the powder is placed

struct Place {
  int x, y;
};

// clang-format off
constexpr Place kPots[] = {{508, 382}, {445, 357}, {573, 401}, {647, 400}, {723, 404}};

// The goblets' zones in the row's picture, bounds included, from the left.
struct Zone {
  // A goblet's number and its inclusive bounds, in the coordinates of the row's picture, not of
  // the table.
  int goblet, x1, x2, y1, y2;
};
constexpr Zone kGoblets[] = {
    {1, 10,  90,  120, 220},
    {2, 100, 160, 130, 200},
    {3, 170, 260, 50,  160},
    {4, 290, 370, 40,  130},
    {5, 390, 430, 100, 160},
};
// clang-format on

std::string sound(const char* file) { return g.install_dir + "sound\\" + file; }

}  // namespace

// Coordinates are floored before the test, so a fraction past a bound still counts: (160.7, 150)
// becomes (160, 150) and gives goblet 2, while (165, 150) falls between two zones and gives 0. The
// zones don't overlap, so their order in the table doesn't matter.
int goblet_at(float x, float y) {
  const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
  for (const Zone& z : kGoblets)
    if (px >= z.x1 && px <= z.x2 && py >= z.y1 && py <= z.y2) return z.goblet;
  return 0;
}

Lastform::Lastform()
    : plat::Form("Lastform"),
      Picture1(*this, "Picture1"),
      Big_Calice(*this, "Big_Calice", -1, &Picture1),
      Ver_Ima(*this, "Ver_Ima", -1, &Picture1),
      PVernon(*this, "PVernon", 1, 5, &Picture1),
      Gob_Ima(*this, "Gob_Ima", -1, &Picture1),
      Picture2(*this, "Picture2"),
      Glass(*this, "Glass", -1, &Picture2),
      Gb(*this, "Gb", 0, 5, &Picture2),
      Hand_Cur(*this, "Hand_Cur", -1, &Picture2),
      VP_Cur(*this, "VP_Cur", -1, &Picture2),
      Pot_Cur(*this, "Pot_Cur", 1, 5, &Picture2),
      Gob_Cur(*this, "Gob_Cur", 1, 5, &Picture2),
      Image1(*this, "Image1", -1, &Picture2) {
  // One handler serves the five pots; k is captured by value so that each keeps its own index
  // after the loop ends.
  PVernon.for_each([this](int k, plat::Image& pot) {
    pot.on_mouse_down = [this, k](int b, int s, float x, float y) {
      PVernon_MouseDown(k, b, s, x, y);
    };
  });
  Gob_Ima.on_mouse_down = [this](int b, int s, float x, float y) { Gob_Ima_MouseDown(b, s, x, y); };
  Big_Calice.on_mouse_down = [this](int b, int s, float x, float y) {
    Big_Calice_MouseDown(b, s, x, y);
  };
  Ver_Ima.on_click = [this] { Ver_Ima_Click(); };
}

void Lastform::design() {
  // Borderless, maximised, black.
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(plat::rgb(0, 0, 0));
  Picture1.auto_size = true;
  Picture1.border = false;
  Picture1.set_mouse_pointer(plat::kPointerCustom);
  Picture1.set_visible(false);  // until the load is over
  Picture2.set_visible(false);
}

// The window is a single static object, so whatever an earlier game left in these fields has to be
// reset here.
void Lastform::Form_Load() {
  held_pot = 0;
  held_goblet = 0;
  glass_taken = 0;
  pots_used = 0;
  mixture_wrong = -1;
  // decide() leaves this flag set, and without the reset a reopened table would ignore every
  // press.
  press_busy = false;
  Big_Calice.stretch = true;
  Big_Calice.move(290, 190, 220, 80);
  goblets_poured = 0;
  // potion counts from 0 and expected_order from 1: potion[0] is the goblet expected at step 1.
  for (int i = 1; i <= 5; ++i) expected_order[i] = answers->potion[i - 1];
  for (int i = 1; i <= 5; ++i) pour_sequence[i] = 0;
  Picture1.set_picture(plat::load_picture(g.disc_dir + "labo\\ngm5"));
  point(Hand_Cur);
  for (int k = 1; k <= 5; ++k) PVernon(k).move(kPots[k - 1].x, kPots[k - 1].y);
  Ver_Ima.set_picture(Glass.picture());
  Gob_Ima.set_picture(Gb(0).picture());
  Ver_Ima.move(525, 282);
  Ver_Ima.zorder(0);
  Gob_Ima.move(0, 281);
  Picture1.move(0, 0);
  Picture1.set_visible(true);
  plat::do_events();
  show();
}

void Lastform::point(const plat::Image& pointer) { Picture1.set_mouse_icon(pointer.picture()); }

void Lastform::play(const std::string& son, int w) { plat::play_sound(son, w); }

// The orv:: qualifier reaches the free function; without it the method would call itself.
void Lastform::attente(double tim) { orv::attente(tim); }

// ---- The pots and the goblets ----

void Lastform::PVernon_MouseDown(int index, int, int, float, float) {
  if (glass_taken == -1 || press_busy) return;
  point(Pot_Cur(index));
  PVernon(index).set_visible(false);
  ++pots_used;
  bool all_taken = true;
  PVernon.for_each([&](int, plat::Image& pot) { all_taken = all_taken && !pot.visible(); });
  if (all_taken) pots_used = 5;
  held_pot = static_cast<int16_t>(index);  // a pot already in hand loses its powder
  play(sound("gob.wav"), 3);
}

void Lastform::poudre() {
  if (held_pot != 0) play(sound("poudre.wav"), 2);
}

void Lastform::Gob_Ima_MouseDown(int, int, float x, float y) {
  if (glass_taken == -1 || press_busy) return;
  const int j = goblet_at(x, y);
  if (pots_used < kPhaseOfGoblets) {
    // The powder goes where it falls; the click after the fifth pot ends the powder and takes
    // no goblet.
    if (j != 0) {
      // Must come before held_pot is cleared, since poudre() plays nothing when no pot is held.
      poudre();
      point(Hand_Cur);
    }
    held_pot = 0;
    if (pots_used == 5) pots_used = kPhaseOfGoblets;
    return;
  }
  if (j == 0) return;
  // Pressing the held goblet's zone puts it back; pressing another zone swaps directly to that
  // goblet.
  if (held_goblet == j) {
    point(Hand_Cur);
    held_goblet = 0;
    Gob_Ima.set_picture(Gb(0).picture());
  } else {
    point(Gob_Cur(j));
    Gob_Ima.set_picture(Gb(j).picture());
    held_goblet = static_cast<int16_t>(j);
  }
}

// ---- The chalice and the glass ----

void Lastform::Big_Calice_MouseDown(int, int, float, float) {
  if (press_busy) return;
  if (glass_taken == -1)
    decide();
  else
    pour();
}

void Lastform::pour() {
  // A sixth pour is refused: the goblet stays in hand.
  if (held_goblet == 0 || goblets_poured >= 5) return;
  press_busy = true;
  // Copied before events run, so the record below doesn't depend on the field. A goblet returns to
  // the row after its pour and can be poured again, taking up another of the five steps.
  const int16_t goblet = held_goblet;
  const int step = ++goblets_poured;
  if (step == 5) mixture_wrong = 0;
  play(sound("vers.wav"), 3);
  let_events_run(2);
  point(Image1);
  plat::do_events();
  attente(3);
  pour_sequence[step] = goblet;
  point(Hand_Cur);
  held_goblet = 0;
  Gob_Ima.set_picture(Gb(0).picture());
  press_busy = false;
}

// The glass can be taken before five pours, but not with a goblet in hand. It can't be put back,
// and from then on the pots and goblets ignore presses.
void Lastform::Ver_Ima_Click() {
  if (held_goblet != 0 || glass_taken != 0 || press_busy) return;
  glass_taken = -1;
  point(VP_Cur);
  let_events_run(2);
  Ver_Ima.set_visible(false);
  let_events_run(2);
}

void Lastform::decide() {
  press_busy = true;  // for good: the window goes once the game is handed back
  play(sound("vers.wav"), 3);
  let_events_run(2);
  point(Image1);
  plat::do_events();
  // With fewer than five pours mixture_wrong is still -1, so the result is bad without any
  // comparison. Otherwise the first mismatch ends the loop: 3 1 2 5 4 poured against 3 1 5 2 4
  // expected stops at step 3.
  bool right = mixture_wrong == 0;
  for (int i = 1; i <= 5 && right; ++i) right = pour_sequence[i] == expected_order[i];
  if (right) {
    attente(4);
    let_events_run(2);
    good_game_over();
  } else {
    let_events_run(2);
    bad_game_over();
  }
}

// ---- The hand-back ----

void Lastform::good_game_over() { hand_back(kGood); }
void Lastform::bad_game_over() { hand_back(kBad); }

// The status is set before the title window loads because that load acts on it. This window
// unloads itself last.
void Lastform::hand_back(int16_t status) {
  game().unload();
  g.game_status = status;
  introd().load();
  unload();
}

Lastform& lastform() {
  static Lastform window;
  return window;
}

void open_lastform() { lastform().load(); }

}  // namespace orv
