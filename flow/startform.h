// The character choice, opened by the title menu's new game: the four playable characters side
// by side with their visible attributes. The player picks one (greeted once per visit), spreads
// up to five bonus points over its attributes with three sliders, reads its character sheet, then
// starts a new game with it or goes back to the title.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms.h"

namespace orv {

class Startform : public plat::Form {
 public:
  Startform();

  void design() override;
  void Form_Load() override;

  // ---- Controls ----
  plat::PictureBox Picture1;               // the background; takes the pointer moves and presses
  plat::ControlArray<plat::Image> Yellow;  // (0..3) highlighted portraits; (4) the one shown
  plat::ControlArray<plat::Image> Hi;      // (0..3) greeting portraits
  plat::Shape Shape1;                      // frame around the selected column
  plat::ControlArray<plat::Label> De, Pe, ch;         // (0..3) values shown per column
  plat::ControlArray<plat::Image> Dext, Perc, Chanc;  // (0..3) slider knobs (disabled)
  plat::ControlArray<plat::Image> Fiole;   // (0..5) vials per bonus point spent; (6) the one shown
  plat::ControlArray<plat::Image> vq;      // (0) start, (1) back highlights; (2) the one shown
  plat::Label Label2;                      // the sheet question's shadow, behind it
  plat::Label Label1;                      // "Qui suis-je ?": opens the character sheet
  plat::Image Image2, Image4;              // hidden holders of the normal and dragging pointers
  plat::ControlArray<plat::Image> Image1;  // (0..3) click zones of the four characters

  // ---- The window's own state ----
  // [attribute][column]: 0 dexterity, 1 perception, 2 luck, 3 the hidden fourth attribute.
  std::array<std::array<int16_t, 4>, 4> base_attributes{};
  std::array<std::array<int16_t, 4>, 3> working_attributes{};  // base plus the slider's bonus
  int16_t selected_character = 0;                              // column
  int16_t grabbed_slider = 0;  // 1 dexterity, 2 perception, 3 luck; 0 none yet
  float knob_left = 0, knob_right = 0, knob_top = 0, knob_bottom = 0;
  int16_t move_refused = 0;       // flag: the last slider step went over the points
  int16_t start_highlighted = 0;  // 1 start under the pointer, 0 back
  int16_t greeted_mari = 0, greeted_alic = 0, greeted_paul = 0, greeted_marc = 0;  // flags
  std::array<std::string, 4> sheet_captions;

  // ---- Handlers ----
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_MouseDown(int button, int shift, float x, float y);
  void Image1_MouseDown(int index, int button, int shift, float x, float y);
  void vq_Click(int index);
  void Label1_Click();
  void Label1_MouseMove(int button, int shift, float x, float y);

  // ---- Routines ----
  void init_all();  // every slider back to bonus 0, the values to the base ones
  // The bonus v of dexterity, perception or luck for the selected column; refused (move_refused
  // -1, nothing changed) when it would spend more than five points.
  void fxdex(int16_t v);
  void fxper(int16_t v);
  void fxch(int16_t v);
  // The window's sound helper: plays `son`, and a greeting shows the greeting portrait a moment.
  void plays(const std::string& son, int w);
  void attent(double tim);  // busy wait of tim quarter seconds

 private:
  plat::Image& knob(int slider, int column);
  void set_bonus(int attribute, int16_t v);
  void drag_slider(float y);
  void start();
  void back();
};

Startform& startform();

}  // namespace orv
