/*
 * Builds the credits window and runs it from load to close. A fixed table says which headings each
 * text block holds and how many lines of names follow; design fills the text boxes from it,
 * joining in the names the content supplies. Form_Load resets the page count, starts the video and
 * then waits in a modal show, so generique() comes back only when the window is gone. Two kinds of
 * event drive it meanwhile: Timer1 swaps one block for the next through credits_page, and the
 * video stopping or Esc unloads the window.
 */
#include "flow/generique.h"

#include <string>
#include <vector>

#include "engine/acts.h"
#include "engine/state.h"
#include "flow/introd.h"
#include "platform/app.h"

namespace orv {
namespace {

constexpr uint32_t kBlack = plat::rgb(0, 0, 0);
constexpr uint32_t kWhite = plat::rgb(255, 255, 255);
constexpr int kBlockLeft = 510, kBlockTop = 306;
// The first block stays 19 s, the next seven 19.5 s each and the last 5 s, so the pages are over
// after 160.5 s unless the window closes earlier.
constexpr int kFirstPageMs = 19000, kPageMs = 19500, kLastPageMs = 5000;

// clang-format off
// The credit blocks: the headings each holds, the number of names under each, and its height.
struct Role {
  const char* heading;
  int names;
};
struct Block {
  int block;
  std::vector<Role> roles;
  int height;
};
// Rows stand in block order: credit_block_text indexes the table by block number while design uses
// the block field, so the two must agree.
const Block kBlockTable[Generique::kBlocks] = {
    {0, {{"IDEE ORIGINALE", 1}, {"SCENARIO", 2}},                               169},
    {1, {{"PROGRAMMATION", 1}, {"IMAGES DE SYNTHESE ET GRAPHISMES", 1}},        169},
    {2, {{"DESSINS", 1}, {"DECORS ET MAQUETTE", 1}},                            153},
    {3, {{"PHOTOS ET SEQUENCES VIDEO", 4}},                                     113},
    {4, {{"INGENIEUR DU SON", 1}, {"MUSIQUE ORIGINALE", 2}},                    169},
    {5, {{"ACTEURS", 13}},                                                      249},
    {6, {{"RELATION PRESSE", 2}, {"ADMINISTRATION", 1}},                        177},
    {7, {{"TESTEURS", 5}},                                                      121},
    {8, {{"DIRECTION ARTISTIQUE", 1}},                                          65},
};
// clang-format on

// The names under a heading as the game's content gives them; a heading it leaves out has none.
const std::vector<std::string>& names_under(const char* heading) {
  // The function returns a reference, so the empty list has to outlive the call.
  static const std::vector<std::string> none;
  for (const CreditedNames& c : credited_names())
    if (std::string(c.heading) == heading) return c.names;
  return none;
}

void caret_at_end(plat::TextBox& box) { box.set_sel_start(static_cast<int>(box.text().size())); }

}  // namespace

std::string credit_block_text(int block) {
  if (block < 0 || block >= Generique::kBlocks) return "";
  std::string text;
  auto line = [&](const std::string& s) { text += s + "\r\n"; };
  bool first = true;
  for (const Role& r : kBlockTable[block].roles) {
    // Two empty lines go before each heading but the first. Block 0 gives 4 lines for a heading
    // with one name, 2 empty ones, then 5 for a heading with two names: 11 in all.
    if (!first) line(""), line("");
    first = false;
    const std::string heading = r.heading;
    line(heading);
    line(std::string(heading.size(), '_'));
    line("");
    // As many lines as the block has names, whatever the content holds.
    const std::vector<std::string>& names = names_under(r.heading);
    for (size_t i = 0; i < static_cast<size_t>(r.names); ++i)
      line(i < names.size() ? names[i] : std::string());
  }
  return text;
}

Generique::Generique()
    : plat::Form("Generique"),
      Image2(*this, "Image2"),
      Picture1(*this, "Picture1"),
      MCIWnd1(*this, "MCIWnd1", -1, &Picture1),
      Timer1(*this, "Timer1"),
      Credits(*this, "Credits", 0, kBlocks - 1),
      Label1(*this, "Label1"),
      Image1(*this, "Image1") {
  Timer1.on_timer = [this] { Timer1_Timer(); };
  MCIWnd1.on_mode_change = [this](int mode) { MCIWnd1_ModeChange(mode); };
  // The blocks cannot be edited: every key and character typed into one goes nowhere.
  Credits.for_each([](int, plat::TextBox& box) {
    box.on_key_down = [](int& key_code, int) { key_code = 0; };
    box.on_key_press = [](int& key_ascii) { key_ascii = 0; };
  });
}

void Generique::design() {
  // Borderless, maximised, black; the window sees the keys before its blocks.
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(kBlack);
  key_preview = true;
  Image2.stretch = true;
  Image2.move(135, 140, 362, 284);
  Picture1.move(155, 160, 320, 242);
  Picture1.set_back_color(kBlack);
  Picture1.border = false;
  Picture1.set_visible(false);
  Timer1.set_interval(kFirstPageMs);
  Timer1.set_enabled(true);
  for (const Block& b : kBlockTable) {
    plat::TextBox& box = Credits(b.block);
    box.border = false;
    box.multi_line = true;
    box.alignment = plat::kAlignCenter;
    box.set_back_color(kBlack);
    box.fore_color = kWhite;
    box.font = {"Arial", 9};
    box.move(kBlockLeft, kBlockTop, 281, b.height);
    box.set_text(credit_block_text(b.block));
    box.set_visible(false);
  }
  Label1.set_back_color(kBlack);
  Label1.set_fore_color(kWhite);
  Label1.set_font("Arial", 8.25f);
  Label1.alignment = plat::kAlignCenter;
  Label1.move(0, 520, 442, 41);
  Label1.set_caption(credits_thanks());
  Label1.set_visible(false);
  Image1.set_visible(false);
}

void Generique::Form_Load() {
  Label1.move(Label1.left(), 520);
  Timer1.set_interval(kFirstPageMs);
  // The window is one static object, so the count left by an earlier showing has to go back to
  // block 0.
  credits_page = 0;
  set_mouse_pointer(plat::kPointerCustom);
  set_mouse_icon(Image1.picture());
  Credits(0).move(kBlockLeft, kBlockTop);
  Credits(0).set_visible(true);
  Credits.for_each([](int, plat::TextBox& box) {
    caret_at_end(box);
    plat::do_events();
  });
  video_blague();
  // A video that cannot be played has already closed the window.
  if (loaded()) show(true);
}

// In a window 800 wide, the label of width 442 goes to 400 - 221 = 179.
void Generique::Form_Activate() { Label1.move(width() / 2 - Label1.width() / 2, Label1.top()); }

void Generique::video_blague() {
  Image2.move(135, 140);
  // The box sits 20 pixels inside the frame: 135 + 20 = 155 across, 140 + 20 = 160 down. The video
  // is a child of the box, hence its own position of 0, 0.
  Picture1.move(Image2.left() + 20, Image2.top() + 20, 320, 242);
  MCIWnd1.set_file_name(g.install_dir + "video\\demo.avi");
  MCIWnd1.show_controls = true;
  MCIWnd1.show_title = true;
  MCIWnd1.move(0, 0, Picture1.width(), Picture1.height());
  Picture1.set_visible(true);
  let_events_run(2);
  MCIWnd1.command("Play");
  plat::do_events();
}

void Generique::Timer1_Timer() {
  introd().hide();  // it stays loaded behind
  // Keeps the index within the array: after the last block the count stands at 9, which no text
  // box has.
  if (credits_page < 0 || credits_page >= kBlocks) return;
  Credits(credits_page).set_visible(false);
  // Tested before the count goes up: leaving block 7 brings up block 8, which gets the short
  // interval and the line of thanks.
  const bool last = credits_page == 7;
  Timer1.set_interval(last ? kLastPageMs : kPageMs);
  ++credits_page;
  if (last) Label1.set_visible(true);
  // Block 8 has just been hidden, so the thanks go too and the timer stops; the window itself
  // stays until the video stops or Esc is pressed.
  if (credits_page >= kBlocks) {
    Label1.set_visible(false);
    Timer1.set_enabled(false);
    return;
  }
  plat::TextBox& box = Credits(credits_page);
  box.move(kBlockLeft, kBlockTop);
  caret_at_end(box);
  box.set_visible(true);
}

void Generique::MCIWnd1_ModeChange(int mode) {
  if (mode != plat::VideoWindow::kModeStopped) return;
  Picture1.set_visible(false);
  let_events_run(2);
  // Unloading is what ends the modal show begun in Form_Load.
  unload();
}

void Generique::Form_KeyPress(int& key_ascii) {
  if (key_ascii != plat::kKeyEscape) return;
  let_events_run(2);
  unload();
}

Generique& generique_window() {
  static Generique window;
  return window;
}

void generique() { generique_window().load(); }

}  // namespace orv
