// The character sheet: a full-screen record of one character (civil data, five attribute
// scores, talent and knowledge, a photograph and a short biography from the data disc). The
// character choice opens it for the highlighted column; it shows itself modally, so the choice
// goes on once it is closed by any click or Esc.
#pragma once

#include <array>
#include <string>

#include "platform/forms.h"

namespace orv {

class Cvita : public plat::Form {
 public:
  static constexpr int kRows = 13;

  Cvita();

  void design() override;
  // Builds the sheet of `g.sheet_char` and shows it modally: returns once it has been closed.
  void Form_Load() override;
  void Form_KeyDown(int& key_code, int shift) override;
  void Form_Click() override;

  // ---- Controls ----
  plat::PictureBox Picture1;               // the sheet's background, holding the rest
  plat::ControlArray<plat::Label> Attrib;  // (0..12) row captions
  plat::ControlArray<plat::Label> Datas;   // (0..12) row values
  plat::Label Label1;                      // the biography
  plat::Image Image1;                      // the photograph
  plat::ControlArray<plat::Image> Image2;  // (0..2) hidden photographs of ALIC, MARC and PAUL

  // ---- The window's own state ----
  std::array<std::string, kRows> sheet_value;  // the values of the sheet's character

  // Appends every line of the text file `fil` to the biography, each followed by one space.
  void opn_file(const std::string& fil);
};

Cvita& cvita();

}  // namespace orv
