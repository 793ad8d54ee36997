#include "objects/tarot.h"

#include <utility>

#include "engine/pointer.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"

namespace orv {
namespace {

constexpr int kTableWidth = 633, kTableHeight = 473;
constexpr int kCardWidth = 110, kCardHeight = 160;
// The row's places on the table, positions 1 to 5.
constexpr int kCardPlaces[6][2] = {{0, 0},     {24, 104},  {128, 104},
                                   {248, 112}, {360, 120}, {472, 104}};
// The row that solves the puzzle.
constexpr int16_t kSolution[6] = {0, 1, 4, 2, 5, 3};

// The window's waits: the shared busy wait, in quarter seconds.
void ww(double quarters) { attente(quarters); }

}  // namespace

Tarot::Tarot()
    : plat::Form("Tarot"),
      Picture1(*this, "Picture1"),
      card(*this, "card", 1, 5, &Picture1),
      card6(*this, "card6", -1, &Picture1),
      Image1(*this, "Image1", -1, &Picture1),
      Image2(*this, "Image2", -1, &Picture1) {
  card.for_each([this](int i, plat::Image& c) { c.on_click = [this, i] { card_Click(i); }; });
  card6.on_click = [this] { card6_Click(); };
  Picture1.on_click = [this] { Picture1_Click(); };
}

void Tarot::design() {
  // Maximised, borderless, black, with its own pointer.
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(plat::rgb(0, 0, 0));
  set_mouse_pointer(plat::kPointerCustom);
  Picture1.move(0, 0, kTableWidth, kTableHeight);
  Picture1.set_back_color(plat::rgb(0, 0, 0));
  Picture1.set_visible(false);
  // Every card shows its picture at the size of its place.
  card.for_each([](int i, plat::Image& c) {
    c.stretch = true;
    c.move(kCardPlaces[i][0], kCardPlaces[i][1], kCardWidth, kCardHeight);
  });
  card6.stretch = true;
  card6.move(456, 320, 121, 145);
  card6.set_visible(false);
  Image1.stretch = true;
  Image1.move(168, 280, 113, 161);
  Image1.set_visible(false);
  Image2.set_visible(false);
}

void Tarot::Form_Load() {
  holding = 0;
  moving = false;
  for (int i = 1; i <= 5; ++i) {
    card_id[i] = static_cast<int16_t>(i);
    card(i).set_visible(true);
  }
  show(true);
}

void Tarot::Form_Activate() {
  // Centred in the window; (800 - 633) / 2 rounds down to 83, (600 - 473) / 2 to 63.
  Picture1.move((width() - Picture1.width()) / 2, (height() - Picture1.height()) / 2);
  Picture1.set_visible(true);
}

bool Tarot::solved() const {
  for (int i = 1; i <= 5; ++i)
    if (card_id[i] != kSolution[i]) return false;
  return true;
}

void Tarot::card_Click(int index) {
  if (moving) return;
  if (holding == -1) {
    // The hand's card and the clicked one change places; a card stays in the hand.
    Image2.set_picture(card6.picture());
    card6.set_picture(card(index).picture());
    card(index).set_picture(Image2.picture());
    std::swap(held_id, card_id[index]);
    return;
  }

  const BusyFlag busy(moving);
  holding = -1;
  card(index).set_visible(false);
  plat::do_events();
  ww(0.4);
  if (index == 1 || index == 2) {
    // Shown and hidden within one wait without events: never painted.
    Image1.set_picture(card(index).picture());
    Image1.set_visible(true);
    ww(0.01);
    Image1.set_visible(false);
  }
  card6.set_picture(card(index).picture());
  card6.set_visible(true);
  held_id = card_id[index];
  // The cards to its right slide left one by one.
  for (int i = index; i <= 4; ++i) {
    card_id[i] = card_id[i + 1];
    card(i + 1).set_visible(false);
    card(i).set_picture(card(i + 1).picture());
    card(i).set_visible(true);
    plat::do_events();
    ww(0.1);
  }
  card(5).set_picture(nullptr);
  card(5).set_visible(false);
  card_id[5] = 0;
}

void Tarot::card6_Click() {
  if (moving) return;
  const BusyFlag busy(moving);
  holding = 0;
  card6.set_visible(false);
  plat::do_events();
  // The hand's card goes to the row's end.
  card(5).set_picture(card6.picture());
  card(5).set_visible(true);
  card6.set_picture(nullptr);
  card_id[5] = held_id;
  if (solved()) {
    g.tarot_solved = -1;
    unload();
  }
}

void Tarot::Picture1_Click() {
  if (moving) return;
  if (solved()) g.tarot_solved = -1;
  unload();
}

void Tarot::Form_Click() { Picture1_Click(); }

Tarot& tarot() {
  static Tarot window;
  return window;
}

void open_tarot() { tarot().load(); }

}  // namespace orv
