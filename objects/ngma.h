// The laboratory enigmas window `Ngma`: one enigma per laboratory stage (current_enigma), played
// full screen over the play screen and left by the strip along the bottom edge. Its load shows it
// modally, so the caller goes on once it has unloaded and reads enigma_solved, which the window
// sets to -1 on success and never clears.
//
// Enigma 1: six bowls, each turned through eight pictures, and a handle that tries the drawer.
// Enigma 2: five lights lit in an order, and a lamp that tries it and opens the sun.
// Enigma 3: five columns, one above the other, each turned through four states, and a triangle
// that tries them.
// Enigma 4: three levers, a compass, a ball and a slider, and a chain that tries them and opens
// the compass.
//
// No click on the window is handled inside one of its animations: their steps repaint the
// screen without letting input run, so a click made meanwhile is handled once the animation is
// over.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "objects/puzzle_answers.h"
#include "platform/forms.h"
#include "platform/media.h"

namespace orv {

class Ngma : public plat::Form {
 public:
  Ngma();

  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

  // ---- Controls ----
  plat::PictureBox Picture1;  // the 800x600 surface: the enigma's background, the bowls drawn
  plat::Image Outima;         // the exit strip along the bottom
  plat::PictureBox Frame1;    // the hidden frame of the music player
  plat::VideoWindow MCIMIDI;  // plays the enigma's music
  plat::Timer Timer1;         // the delayed music of enigma 3
  plat::ControlArray<plat::Image> Tourne;  // (0..5) bowl hotspots; (0..4) the lights
  plat::Image Poignet;                     // the handle hotspot; the lamp
  plat::Image Lockima;                     // the lock
  plat::Image Drawima;                     // the drawer; the sun
  plat::ControlArray<plat::Image> Image1;  // (0..7) stored: the bowls' pictures
  plat::ControlArray<plat::Image> Image2;  // (0..4) stored: the lights lit
  plat::ControlArray<plat::Image> Light;   // (0..1) stored: the lamp
  plat::ControlArray<plat::Image> Opn;     // (0..3) stored: the sun opening
  // Enigma 3.
  plat::ControlArray<plat::Image> Colonne, Col_ima;         // (0..4) hotspots and state pictures
  plat::ControlArray<plat::Image> N30, N31, N32, N33, N34;  // (0..3) stored, one per column
  plat::Image Triangle, Valid_ima;
  plat::ControlArray<plat::Image> N3val;  // (0..5) stored
  plat::Image App3_Ima;                   // stored: the apparition
  // Enigma 4.
  plat::Image S1_Zone, S2_Zone, S3_Zone, Sym1_ima, Sym2_ima, Sym3_ima;
  plat::ControlArray<plat::Image> Sym1, Sym2, Sym3;  // (0..2) stored
  plat::Image P_Zone, Pyxis_ima;
  plat::ControlArray<plat::Image> Boussole;  // (0..2) stored
  plat::Image B_Zone, Boule_ima;
  plat::ControlArray<plat::Image> Boule;  // (0..2) stored
  plat::Image C_Zone, Chaine_ima, Chaine, Jauge_ima;
  plat::ControlArray<plat::Image> Jauge, Opnb;  // (0..2) stored
  plat::Image Roubcur, Image3, Image4;

  // ---- The window's own state, afresh at each load ----
  int16_t leaving = 0;  // flag: the exit strip was clicked; the music is not restarted
  std::array<int16_t, 6> spot_state{};  // enigma 1: each bowl's picture; 2: light on (1)
  std::array<std::array<int16_t, 6>, 3> bowl_pos{};  // (1..2, 0..5): x and y of each bowl
  std::array<std::string, 5> enigma_music_paths;     // (1..4)
  std::array<int16_t, 5> light_order{};              // enigma 2: each lit light's number
  int16_t light_count = 0;                           // lights lit since the last switch-off
  // Enigma 4: each lever's recorded top (1..3), -1 until it is first moved; the compass's and
  // the ball's state, -1 while hidden; the knob's recorded left edge, -1 until first dragged.
  std::array<int16_t, 4> lever_top{};
  int16_t compass_state = 0, ball_state = 0, slider_x = 0;
  std::array<int16_t, 5> column_state{};  // enigma 3: each column's state 0..3
  bool music_played = false;              // the last start of the music really plays

  // The answers the enigmas are tried against.
  const PuzzleAnswers* answers = &puzzle_answers();

  // ---- Routines ----
  void init_eni();  // the exit strip, then the current enigma's layout
  void init_eni1();
  void init_eni2();
  void init_eni3();
  void init_eni4();
  void erase_34();  // every control of enigmas 3 and 4 hidden
  // Bowl picture n drawn at (x, y) on the surface, over a black disc.
  void put_bowl(int x, int y, int n);
  void play(const std::string& son, int w);  // the window's sound: the file and its flags
  void attente(double tim);                  // a busy wait of tim quarter seconds

  // ---- Handlers ----
  void Timer1_Timer();
  void MCIMIDI_ModeChange(int mode);
  void Outima_Click();
  void Picture1_MouseDown(int button, int shift, float x, float y);
  void Tourne_MouseDown(int index, int button, int shift, float x, float y);
  void Poignet_Click();
  void Drawima_Click();
  void Colonne_Click(int index);
  void Triangle_Click();
  void S1_Zone_MouseDown(int button, int shift, float x, float y);
  void S2_Zone_MouseDown(int button, int shift, float x, float y);
  void S3_Zone_MouseDown(int button, int shift, float x, float y);
  void P_Zone_Click();
  void B_Zone_Click();
  void C_Zone_Click();
  void Picture1_MouseMove(int button, int shift, float x, float y);

 private:
  void start_music(int enigma);
  void try_handle();  // enigma 1's handle
  void try_lamp();    // enigma 2's lamp
  // Enigma 4's lever k (1..3), pressed y pixels below its zone's top.
  void press_lever(int k, plat::Image& zone, plat::ControlArray<plat::Image>& pictures,
                   plat::Image& shown, float y);
  // The compass or the ball turned to its next state.
  void turn(int16_t& state, plat::Image& shown, plat::ControlArray<plat::Image>& pictures);
  bool columns_right() const;
  bool enigma4_right() const;
};

Ngma& ngma();

// The laboratory enigmas window, loaded for current_enigma; returns once it has closed.
void open_ngma();

}  // namespace orv
