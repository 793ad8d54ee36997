// The notebook `Notebook`: the player character's memory, over the play screen until a click or
// Esc closes it. Its automatic page lists the clues found so far (decided once, at the opening);
// its user page, behind the right arrow, the question the character asks and a remark, chosen
// from the place, the scene and the story. Opening it may also move the computer's password on
// (the second password).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/rules.h"
#include "platform/forms.h"

namespace orv {

class Notebook : public plat::Form {
 public:
  Notebook();

  void design() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Click() override;
  void Form_KeyDown(int& key_code, int shift) override;

  // ---- Controls ----
  plat::PictureBox Picture1;               // the open notebook, 640x480
  plat::ControlArray<plat::Label> Label1;  // (0..12) the clue lines
  plat::Label Label3;                      // the user page's heading
  plat::Label Label2;                      // the question
  plat::Label Label4;                      // the remark
  plat::Image Pilot_Left, Pilot_Right;     // the page arrows
  plat::Image Hand_Cur;                    // hidden: the arrows' pointer picture
  plat::Label History;                     // never shown

  // ---- The window's own state, set afresh at each opening ----
  std::array<int16_t, 13> clue_on{};  // -1: the clue line is on the automatic page
  int16_t auto_empty = -1;            // -1 until a clue line is on
  int16_t user_empty = -1;            // -1 until a question is chosen
  int16_t clue_last = 12;
  std::array<std::string, 15> question;
  std::array<std::string, 13> remark;
  int16_t question_idx = 0;
  int16_t remark_idx = 0;
  int16_t remark_on = 0;  // -1: a remark was chosen
  bool turning = false;   // a page is being turned

  // ---- Routines ----
  void initialize_data();  // the questions' and remarks' texts
  void indx_data();        // chooses the question
  void indx_data0();       // chooses the question, then the remark
  void joue(const std::string& son, int w);

  // ---- Handlers ----
  void Pilot_Left_Click();
  void Pilot_Right_Click();
  void Label1_Click(int index);
  void Picture1_Click();
};

Notebook& notebook();

// Opens the notebook over the play screen; returns once it is closed.
void open_notebook();

// The notebook's tables, in their order of evaluation.
// A clue line: its fixed text and when it is on (line 10, without either, follows the password
// box, see `password_clue`).
struct ClueRow {
  int line;
  const char* text;
  rules::Condition when;
};
// A row of the question or remark table: the first that holds gives its entry; a question row
// may replace question 0's text by a situation of its own.
struct NotebookRow {
  int row;
  rules::Key key;
  rules::Condition when;
  int16_t entry;
  const char* situation;  // question rows: the text that replaces question 0, or null
};
std::span<const ClueRow> clue_table();
std::span<const NotebookRow> question_table();
std::span<const NotebookRow> remark_table();

// Clue line 10, from the computer's password box: its text (null: off). Marc with the first
// password in the box learns of the second, which sets second_password_known.
const char* password_clue();

}  // namespace orv
