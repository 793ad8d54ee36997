// The title window, the game program's first window. Its load renews the launcher's files, then
// returns to the title menu over a running game, plays a due ending video, or on a fresh start
// checks the machine, finds the data disc, reads or creates the options and starts the title
// music. Then it is the title menu: new game, load, options, the introduction video and quit, and
// over a running game save in place of the video; the slot pages with their thumbnail, the
// options page, the title videos and the way back to a running game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms.h"
#include "platform/media.h"

namespace orv {

class Introd : public plat::Form {
 public:
  static constexpr int kSlots = 10;

  Introd();

  void design() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& key_code, int shift) override;

  // ---- Controls (all inside Picture1) ----
  plat::PictureBox Picture1;                  // the title picture (800x600), or a page's picture
  plat::Image Image1;                         // hidden holder of the title picture
  plat::Image Image4;                         // hidden holder of the slot pages' picture
  plat::ControlArray<plat::Image> Image3;     // (0..4) menu highlights, (5) the save entry, (6) its
                                              // highlight
  plat::Image Image2;                         // the highlight over the entry under the pointer
  plat::ControlArray<plat::Label> Label2;     // (0..9) rows of the load page
  plat::ControlArray<plat::TextBox> Text1;    // (0..9) rows of the save page, typed into
  plat::Image Image6;                         // thumbnail of the picked slot
  plat::Label Player;                         // the picked slot's character, under it
  plat::Image Image5;                         // heading of the save page
  plat::ControlArray<plat::Image> Calque;     // (0) the page buttons' highlight; (1) OK's and
                                              // (2) back's pictures
  plat::ControlArray<plat::CheckBox> Check1;  // (0..3) the four options
  plat::ControlArray<plat::Label> Label3;     // (0..3) their captions
  plat::Label BackGame, Backgame1;            // hidden, never used
  plat::VideoWindow MCIWnd1;                  // the title videos

  // ---- The window's own state ----
  int16_t main_menu_shown = 0;     // flag: the main menu reacts to the pointer (0: a page)
  int16_t options_menu_shown = 0;  // flag: the options page is shown
  int16_t slot_list_mode = 0;      // 1 the slot page loads, 2 it saves, 0 neither
  int16_t picked_slot = 0;         // slot picked on the slot page, -1 none
  // Fields 1 to 4 of the slot file read last: description, scene, place folder on the current
  // disc, character.
  std::string slot_save_name, slot_scene, slot_place_dir, slot_character;
  int16_t playing_title_video = 0;  // flag
  std::string video_dir;            // folder of the title videos

  // ---- Handlers ----
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Image2_MouseDown(int button, int shift, float x, float y);
  void Image3_MouseMove(int index, int button, int shift, float x, float y);
  void Calque_Click(int index);
  void Label2_MouseDown(int index, int button, int shift, float x, float y);
  void Text1_MouseDown(int index, int button, int shift, float x, float y);
  void Text1_KeyPress(int index, int& key_ascii);
  void Check1_Click(int index);
  void Label3_Click(int index);
  void MCIWnd1_ModeChange(int mode);

  // ---- Routines ----
  // Fills the slot rows from the save folder.
  void init_text();
  // Shows the slot page in the mode of slot_list_mode.
  void fichier();
  // Reads fields 1 to 4 of the slot file `a` of the save folder; false when its description
  // could not be read (every field then stays empty).
  bool one_read(const std::string& a);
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
  void show_title();          // the title picture in place and the window shown
  void title_picture_back();  // Picture1 at 800x600, centred, with the title picture
  void pick_slot(int index, bool load_page);
  void return_to_game();
  void return_to_main_menu();
  void open_options();
  void quit();
  void slot_ok();
};

Introd& introd();

// A title video, for callers outside the title window.
void commence(const std::string& video_file);

}  // namespace orv
