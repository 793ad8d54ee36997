// The title window, the game program's first window. Its load renews the launcher's files, then
// returns to the title menu over a running game, plays a due ending video, or on a fresh start
// checks the machine, finds the data disc, reads or creates the options and starts the title
// music. It also plays the title videos.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms.h"
#include "platform/media.h"

namespace orv {

class Introd : public plat::Form {
 public:
  Introd();

  void design() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

  // ---- Controls ----
  plat::PictureBox Picture1;               // the title picture (800x600), or a page's picture
  plat::Image Image1;                      // hidden holder of the title picture
  plat::ControlArray<plat::Image> Image3;  // (0..4) menu highlights, (5) the save entry, (6) its
                                           // highlight
  plat::Image Image6;                      // thumbnail of the picked save slot
  plat::ControlArray<plat::Label> Label3;  // (0..3) captions of the four options
  plat::VideoWindow MCIWnd1;               // the title videos

  // ---- The window's own state ----
  int16_t main_menu_shown = 0;      // flag: the main menu reacts to the pointer
  int16_t slot_list_mode = 0;       // 1 the slot page loads, 2 it saves, 0 neither
  int16_t picked_slot = 0;          // slot picked on the slot page, -1 none
  int16_t playing_title_video = 0;  // flag
  std::string video_dir;            // folder of the title videos

  // ---- Routines ----
  // Plays the title video `video_file` of the installation folder's "video" folder over the
  // title, after silencing the sound.
  void commence(const std::string& video_file);
  // Lays the video window out over the title, 800x450 and centred, and starts `video_file`.
  void mcwnd(const std::string& video_file);
  // The window's sound helper: plays `sound_file` with the sound flags, without the portrait.
  void pl(const std::string& sound_file, int flags);
  // The window's busy wait of `quarters` quarter seconds, handling no event.
  void att(double quarters);

 private:
  void show_title();  // the title picture in place and the window shown
};

Introd& introd();

// A title video, for callers outside the title window.
void commence(const std::string& video_file);

}  // namespace orv
