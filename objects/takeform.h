// The inventory window `Takeform`: the carried objects in a 4 by 4 grid, beside the play screen.
// Hovering a slot lights it and lets the character name the object while the portrait moves its
// mouth. A left click on an object selects it for the next use on the scene and opens its
// close-up; Esc, a click on the window's background or any scene click closes it. Every opening
// rebuilds it from the inventory.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms.h"

namespace orv {

class Takeform : public plat::Form {
 public:
  Takeform();

  void design() override;
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyPress(int& key_ascii) override;

  // ---- Controls ----
  plat::PictureBox Picture3;                      // the whole window, with its background picture
  plat::PictureBox Picture1;                      // the grid frame
  plat::ControlArray<plat::PictureBox> Picture2;  // (0..15) the slots
  plat::ControlArray<plat::Shape> Shape1;         // (0..15) the slots' hover highlights
  plat::ControlArray<plat::Image> Image1;         // (0..20) hidden: each object's slot picture
  plat::ControlArray<plat::Image> Image2;         // (1..4) hidden: the pentacle by pieces held
  plat::Timer Timer1;                             // the portrait's mouth while an object is named

  // ---- The window's own state ----
  std::array<std::string, 21> obj_voice;  // voice file per object number
  std::array<int16_t, 21> obj_mouth{};    // mouth ticks per object number
  int16_t last_slot = -1;                 // slot whose voice was played last; -1 none
  int16_t mouth_left = 0;

  // ---- Handlers ----
  // The hover: slot `index` lit, the others not; its object named once until the pointer
  // leaves the slots (over the grid's frame or the background).
  void Picture2_MouseMove(int index);
  void Picture1_MouseMove();
  void Picture3_MouseMove();
  void Picture2_MouseUp(int index, int button);
  void Picture3_Click();
  // The mouth's tick while an object is named.
  void Timer1_Timer();

  // The window's own sound routine: the wave `file` (a full path) with the sound flags, nothing
  // more; a missing file is silent.
  static void play(const std::string& file, int flags);

 private:
  void close();  // the portrait at rest, the mouth stopped, the window gone
};

Takeform& takeform();

// Opens the inventory window anew (unloaded if open, loaded again).
void objects_list();
// The side windows closed if open, when the scene is clicked or turned.
void close_side_windows();

}  // namespace orv
