// The tarot puzzle: five cards in a row on the living room's table. The player takes a card into
// the hand, which closes up the row, and puts it back at the row's end or swaps it with a row
// card; the row in the order 1 4 2 5 3 solves it. The window shows itself modally from its load,
// so whoever loads it goes on once it has closed, and reads `tarot_solved`.
#pragma once

#include <array>
#include <cstdint>

#include "platform/forms.h"

namespace orv {

class Tarot : public plat::Form {
 public:
  Tarot();

  void design() override;
  // A fresh row 1 2 3 4 5 with an empty hand, shown modally: returns once the window has closed.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Click() override;

  // ---- Controls ----
  plat::PictureBox Picture1;             // the table, hidden until the window is activated
  plat::ControlArray<plat::Image> card;  // (1..5) the row
  plat::Image card6;                     // the hand
  plat::Image Image1;                    // the short flash when card 1 or 2 is taken
  plat::Image Image2;                    // holder of a picture during a swap

  // ---- The window's own state ----
  std::array<int16_t, 6> card_id{};  // (1..5) the card at each row position; 0 none
  int16_t held_id = 0;               // the card in the hand
  int16_t holding = 0;               // flag: a card is in the hand
  // A take or a put-back is under way; it lets events run midway, and a click arriving then
  // would act on a half-moved row.
  bool moving = false;

  // ---- Handlers ----
  void card_Click(int index);
  void card6_Click();
  void Picture1_Click();

  // The row reads the solution.
  bool solved() const;
};

Tarot& tarot();

// Opens the tarot window and returns once it has closed.
void open_tarot();

}  // namespace orv
