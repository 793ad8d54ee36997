// The credits: shown when the player quits from the title menu, before the program ends. A short
// video plays in a framed box on the left while nine blocks of credits follow one another on the
// right, the last one with a line of thanks. The window closes when the video stops (at once
// when it cannot be played) or on Esc; keys typed into a block change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/media.h"

namespace orv {

class Generique : public plat::Form {
 public:
  static constexpr int kBlocks = 9;

  Generique();

  void design() override;
  // Sets the window up, starts the video and shows the window modally: returns once it closed.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyPress(int& key_ascii) override;

  // ---- Controls ----
  plat::Image Image2;                         // the frame around the video
  plat::PictureBox Picture1;                  // holds the video window
  plat::VideoWindow MCIWnd1;                  // the video
  plat::Timer Timer1;                         // turns the pages
  plat::ControlArray<plat::TextBox> Credits;  // (0..8) the credit blocks
  plat::Label Label1;                         // the line of thanks
  plat::Image Image1;                         // hidden: the pointer's picture

  // ---- The window's own state ----
  int16_t credits_page = 0;  // the block shown, 0..8; 9 once the pages are over

  // ---- Routines and handlers ----
  void video_blague();  // the frame, the video's box and the video started
  void Timer1_Timer();
  void MCIWnd1_ModeChange(int mode);
};

Generique& generique_window();

// The credits window, shown modally; returns once it has closed.
void generique();

// The text of credit block `block` (0..8): each heading with its line of underscores, an empty
// line and its credited names, headings apart by two empty lines; every line ends with CR LF.
std::string credit_block_text(int block);

// The content of the credits that comes with the game (flow/credits_content.cpp): the names
// under each heading, top to bottom, and the line of thanks.
struct CreditedNames {
  const char* heading;
  std::vector<std::string> names;
};
const std::vector<CreditedNames>& credited_names();
const char* credits_thanks();

}  // namespace orv
