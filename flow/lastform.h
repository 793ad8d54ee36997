// The final potion puzzle: on the laboratory table the player carries the powder of five pots
// into five goblets, pours the goblets one by one into the chalice, then takes the glass and
// clicks the chalice once more. Five goblets poured in the expected order give the good ending,
// anything else the bad one; either way the window unloads the play screen, sets game_status
// and loads the title window, which plays the ending video. It opens over the play screen,
// modeless, when the final approach video ends.
//
// While a pour or the decision lets events run, the window takes no press: a pour records the
// goblet held when it began, and the decision runs once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "objects/puzzle_answers.h"
#include "platform/forms.h"

namespace orv {

class Lastform : public plat::Form {
 public:
  Lastform();

  void design() override;
  void Form_Load() override;

  // ---- Controls ----
  plat::PictureBox Picture1;                // the table's photograph, sized to it
  plat::Image Big_Calice;                   // the chalice's zone
  plat::Image Ver_Ima;                      // the glass
  plat::ControlArray<plat::Image> PVernon;  // (1..5) the powder pots
  plat::Image Gob_Ima;                      // the row of five goblets
  plat::PictureBox Picture2;                // hidden: holds the stored pictures below
  plat::Image Glass;                        // the glass's picture
  plat::ControlArray<plat::Image> Gb;       // (0) the goblets' row whole, (1..5) without goblet k
  plat::Image Hand_Cur, VP_Cur;             // pointers: the empty hand, holding the glass
  plat::ControlArray<plat::Image> Pot_Cur;  // (1..5) pointers: holding pot k
  plat::ControlArray<plat::Image> Gob_Cur;  // (1..5) pointers: holding goblet k
  plat::Image Image1;                       // pointer: pouring

  // ---- The window's own state (flags -1 true, 0 false) ----
  int16_t held_pot = 0;                     // the pot in hand, 1..5, or 0
  int16_t held_goblet = 0;                  // the goblet in hand, 1..5, or 0
  int16_t pots_used = 0;                    // pots taken, 0..5; 6 once the goblets are poured
  int16_t goblets_poured = 0;               // 0..5
  std::array<int16_t, 6> pour_sequence{};   // (1..5) the goblet poured at each step, 0 not yet
  std::array<int16_t, 6> expected_order{};  // (1..5) the goblet expected at each step
  int16_t mixture_wrong = 0;                // -1 until the fifth goblet is poured
  int16_t glass_taken = 0;                  // -1 once the glass is taken
  bool press_busy = false;                  // a pour or the decision is running

  // The answers the potion is tried against.
  const PuzzleAnswers* answers = &puzzle_answers();

  // ---- Handlers ----
  void PVernon_MouseDown(int index, int button, int shift, float x, float y);
  void Gob_Ima_MouseDown(int button, int shift, float x, float y);
  void Big_Calice_MouseDown(int button, int shift, float x, float y);
  void Ver_Ima_Click();

  // ---- Routines ----
  void poudre();  // the powder's sound, when a pot is in hand
  void good_game_over();
  void bad_game_over();
  void play(const std::string& son, int w);  // the window's sound: the file and its flags
  void attente(double tim);                  // a busy wait of tim quarter seconds

 private:
  void pour();
  void decide();
  void hand_back(int16_t status);
  void point(const plat::Image& pointer);  // the photograph's pointer shows what is held
};

Lastform& lastform();

// The final potion puzzle, over the play screen.
void open_lastform();

// The goblet (1..5) whose zone of the goblets' row holds the point (x, y) of the row, 0 none.
int goblet_at(float x, float y);

}  // namespace orv
