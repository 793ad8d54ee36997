/*
 * Runs a simulated computer over the study's picture, from boot through the password to one of
 * three screens. bogue_ord shows the password box, Confirm_Click either shows the menu or switches
 * off through ordinateur0, and ord_Click hands over to the chosen screen. Progress lives in
 * GameState, where -1 means set: computer_active lets ordinateur0 act, computer_screen at -99
 * sends presses to scanning, and net_waiting at -1 lets the mail icon answer. design_computer has
 * to run first, since the other routines mostly show, hide and move the controls it has set up.
 */
#include "objects/computer.h"

#include <string>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/text.h"

namespace orv {
namespace {

// Green is the resting colour of the menu, the typed password and the status line. Bright green
// marks the menu entry under the pointer, red the error message and a scan that has not gone
// through.
constexpr uint32_t kGreen = plat::rgb(0, 128, 0);
constexpr uint32_t kBrightGreen = plat::rgb(0, 255, 0);
constexpr uint32_t kRed = plat::rgb(255, 0, 0);
constexpr uint32_t kDarkRed = plat::rgb(128, 0, 0);
constexpr uint32_t kLightBlue = plat::rgb(128, 128, 255);
constexpr uint32_t kBlack = plat::rgb(0, 0, 0);

// The screen's place inside the scene panel.
constexpr int kScreenLeft = 168;
// The controls inside the screen and the press zones in scan_MouseDown and scanning count from
// this corner, not from the panel's.
constexpr int kScreenTop = 72;

// These numbers are at once the elements of ord, the rows of kMenu and the cases of ord_Click, so
// the three must keep the same order.
constexpr int kScanshopEntry = 0, kDocumentsEntry = 1, kInternetEntry = 2;
// Must stay the last row of kDocuments: List1_Click uses it as the bound before indexing the
// table.
constexpr int kLastDocument = 9;

// A document of the list: its entry, title, path and the story field that opening it sets.
struct Document {
  // Equals the row's position. The list rows, the Text2 boxes and document_text share this
  // numbering, so a document moved in one place must move in all of them.
  int index;
  std::string_view entry;
  std::string_view title;
  std::string_view path;
  // A pointer to member lets each row name its own story field, so List1_Click needs no case per
  // document.
  int16_t GameState::*field;  // null: none
  int16_t value;
};

// clang-format off

// word, Internet enabled, second password known
constexpr Password kPasswords[] = {
    {"OZMIRE",    false, false},
    {"OBLATIONS", false, false},
    {"VELTRA",    true,  true},
};

// index, list entry, title, path, the story field set and its value
constexpr Document kDocuments[] = {
    {0, "Art.doc", "L'Art Chrétien II",                 "C:\\Vernon\\Art\\Art.doc",         nullptr,                           0},
    {1, "Ozm.doc", "L'Ozmire de la Vie IV",             "C:\\Vernon\\Ozmi\\Docs\\Ozm.doc",  &GameState::doc_potion_read,       -1},
    {2, "Utl.doc", "Utilisation des plantes de la vie", "C:\\Vernon\\Ozmi\\Docs\\Utl.doc",  &GameState::doc_plants_read,       -1},
    {3, "Vt.doc",  "Vatican I",                         "C:\\Vernon\\Vatican\\Vt.doc",      &GameState::doc_vatican_read,      -1},
    {4, "vir.doc", "Vierge II",                         "C:\\Vernon\\Book\\NtKd\\V\\vir.doc", nullptr,                         0},
    {5, "jc.doc",  "Portraits III",                     "C:\\Vernon\\Book\\NtKd\\JC\\jc.doc", &GameState::open_veronique,      -1},
    {6, "z3.doc",  "Saint Martin",                      "C:\\Vernon\\SM\\Z3.doc",           &GameState::doc_saint_martin_read, 2},
    {7, "z4.doc",  "1003",                              "C:\\Vernon\\SM\\Z4.doc",           nullptr,                           0},
    {8, "z5.doc",  "Note Essence-Vierge",               "C:\\Vernon\\PS\\Z5.doc",           &GameState::doc_essence_read,      -1},
    {9, "darek",   "Darek(Email/Archives)",             "C:\\Vernon\\Arc\\Email\\Darek9",   &GameState::doc_darek_mail_read,   -1},
};

// clang-format on

// The menu's entries, where they stand once a password is accepted.
struct MenuEntry {
  const char* caption;
  // The entries share a centre: 120 + 121/2 and 128 + 105/2 both give 180.5. Confirm_Click
  // restores left and top only; the width comes from design_computer.
  int left, top, width;
};
// The same centre for the three: the second stands 8 pixels further right.
constexpr MenuEntry kMenu[3] = {
    {"Scanshop", 120, 72, 121},
    {"Documents", 128, 104, 105},
    {"Internet", 120, 136, 121},
};

void play_key_sound(int flags) { play(g.disc_dir + "sound\\key.wav", flags); }

// A picture of the place folder on the screen, which shows; a missing one leaves the last.
void screen_shows(const std::string& name) {
  Game& w = game();
  if (plat::Picture p = plat::load_picture(g.place_dir + name)) w.scan.set_picture(std::move(p));
  w.scan.set_visible(true);
}

// The study with the computer on the scene panel.
void show_study_with_computer() {
  if (plat::Picture p = plat::load_picture(g.place_dir + "bureau18a.bit"))
    game().Plan(1).set_picture(std::move(p));
}

// Hiding leaves the enabled states alone, so what Confirm_Click allowed for the password still
// holds.
void hide_menu() {
  game().ord.for_each([](int, Label& entry) { entry.set_visible(false); });
}

void hide_documents() {
  game().Text2.for_each([](int, TextBox& document) { document.set_visible(false); });
}

// Everything on the screen but the status line and the error message.
void hide_screen_controls() {
  Game& w = game();
  w.Text1.set_visible(false);
  w.Email.set_visible(false);
  w.Label2.set_visible(false);
  w.Label3.set_visible(false);
  w.List1.set_visible(false);
  w.Confirm.set_visible(false);
  hide_menu();
  hide_documents();
}

// The error message, for a moment.
void show_message() {
  // The label is moved and shown before do_events so that it can be painted ahead of the wait. The
  // caption must be set by the caller.
  Label& message = game().invalid;
  message.move(100, 120);
  message.set_visible(true);
  plat::do_events();
  attente(6);
  message.set_visible(false);
}

// The mail icon: the mail comes in (the first time with its connection picture) and shows.
void open_mail() {
  Game& w = game();
  // Cleared first, so that scan_MouseDown ignores further presses on the icon until www() sets it
  // again.
  g.net_waiting = 0;
  if (g.net_first_done == 0) {
    screen_shows("connex11.bit");
    plat::do_events();
    attente(9);
    // Later openings skip the connection picture and its wait, and go straight to the mail.
    g.net_first_done = -1;
  }
  screen_shows("www.bit");
  w.Email.move(8, 107);
  w.Email.set_visible(true);
  g.mail_opened = -1;
  g.mail_seen = -1;
  g.input_lock = 0;
}

// Both ends count: 70 lies within 52 to 70, while 70.5 does not.
bool within(float v, int low, int high) { return v >= low && v <= high; }

}  // namespace

std::span<const Password> passwords() { return kPasswords; }

// "veltra" finds VELTRA, but " veltra" with a leading blank finds nothing. The result points into
// the constant table, so it stays valid after the box's text is cleared.
const Password* password_for(std::string_view typed) {
  const std::string word = plat::ucase(typed);
  for (const Password& p : kPasswords)
    if (p.word == word) return &p;
  return nullptr;
}

// Every control set here starts hidden except Label1, whose visibility is not touched.
void design_computer(Game& w) {
  w.scan.move(kScreenLeft, kScreenTop, 320, 256);
  w.scan.auto_size = true;
  w.scan.set_back_color(kBlack);
  w.scan.set_visible(false);

  w.Text1.move(80, 136, 161, 21);
  w.Text1.border = false;
  w.Text1.set_back_color(kBlack);
  w.Text1.fore_color = kGreen;
  w.Text1.password_char = "*";
  w.Text1.font = {"MS Sans Serif", 12, true};
  w.Text1.set_visible(false);
  w.Confirm.move(264, 216);
  w.Confirm.set_visible(false);
  w.invalid.move(100, 120);
  w.invalid.opaque = false;
  w.invalid.set_fore_color(kRed);
  w.invalid.set_font("MS Sans Serif", 12, true);
  w.invalid.set_auto_size(true);
  w.invalid.set_visible(false);

  // Each element of ord reads its own row of kMenu, so the control array must not hold more than
  // three.
  w.ord.for_each([](int i, Label& entry) {
    const MenuEntry& m = kMenu[i];
    entry.move(m.left, m.top, m.width, 20);
    entry.set_caption(m.caption);
    entry.set_font("MS Sans Serif", 12, true);
    entry.alignment = plat::kAlignCenter;
    entry.opaque = false;
    entry.set_fore_color(kGreen);
    entry.set_visible(false);
  });
  w.ord(kInternetEntry).set_fore_color(kDarkRed);
  // Internet stays closed until Confirm_Click accepts a password whose internet field is true.
  w.ord(kInternetEntry).set_enabled(false);

  w.List1.move(16, 37, 41, 147);
  // Rows are added in table order, because List1_Click takes the chosen row number as the index
  // into kDocuments.
  for (const Document& d : kDocuments) w.List1.add_item(d.entry);
  w.List1.set_visible(false);
  w.Text2.for_each([](int i, TextBox& document) {
    document.move(72, 64, 225, 137);
    document.multi_line = true;
    document.border = false;
    document.locked = true;
    document.set_text(document_text(i));
    document.set_visible(false);
  });
  w.Label2.move(86, 48, 197, 14);
  w.Label2.set_font("MS Sans Serif", 8, true);
  w.Label2.alignment = plat::kAlignCenter;
  w.Label2.opaque = false;
  w.Label2.set_visible(false);
  w.Label3.move(64, 208, 241, 17);
  w.Label3.set_font("MS Sans Serif", 10);
  w.Label3.set_fore_color(kLightBlue);
  w.Label3.alignment = plat::kAlignCenter;
  w.Label3.opaque = false;
  w.Label3.set_visible(false);
  w.Email.move(8, 107, 300, 100);
  w.Email.multi_line = true;
  w.Email.border = false;
  w.Email.locked = true;
  w.Email.set_text(mail_text());
  w.Email.set_visible(false);

  w.Label1.move(80, 56, 185, 17);
  w.Label1.alignment = plat::kAlignCenter;
  w.Label1.opaque = false;
  w.Label1.set_fore_color(kGreen);
}

void bogue_ord() {
  Game& w = game();
  // Clears what an earlier session left showing, so a boot can start from any of the screens.
  hide_screen_controls();
  g.computer_active = -1;
  g.net_waiting = 0;
  g.computer_screen = 0;
  // Makes Text1_KeyPress treat the next key as the first one and drop old text.
  w.password_typed = 0;

  show_study_with_computer();
  w.scan.move(kScreenLeft, kScreenTop);
  plat::do_events();

  play_key_sound(1);
  screen_shows("umx.bit");
  plat::do_events();
  attente(4);
  for (int i = 0; i < 3; ++i) play_key_sound(0);

  screen_shows("pass.bit");
  w.Text1.move(80, 136);
  w.Text1.set_visible(true);
  w.Text1.set_focus();
  w.Confirm.move(264, 216);
  w.Confirm.set_visible(true);
}

void ordinateur0() {
  // Without this test, a call with the computer off would still reload the study's scene.
  if (g.computer_active != -1) return;
  Game& w = game();
  w.Text1.set_visible(false);
  g.computer_active = 0;
  g.net_waiting = 0;
  w.Email.set_visible(false);
  g.computer_screen = 0;
  hide_screen_controls();
  w.scan.set_visible(false);
  show_scene("BUREAU18.TXT");
}

// Leaves computer_active as it is, so a later ordinateur0 still does the full switch-off.
void ord_clear() {
  hide_screen_controls();
  game().scan.set_visible(false);
  g.net_waiting = 0;
}

void ordinateur() {
  Game& w = game();
  hide_menu();
  show_study_with_computer();
  w.scan.move(kScreenLeft, kScreenTop);
  screen_shows("scanshop0.bit");
  play_key_sound(1);
  attente(2);
  for (const char* frame :
       {"scanshopa.bit", "scanshopb.bit", "scanshopc.bit", "scanshopd.bit", "scanshop.bit"})
    screen_shows(frame);
  // Each opening starts a new scan: no button pressed and the count at zero. The buttons are
  // numbered 1 to 4.
  g.scan_clicks = 0;
  for (int b = 1; b <= 4; ++b) g.scan_buttons[b] = 0;
  // Set last, once the screen is ready; from here scan_MouseDown passes presses in BUREAU18 to
  // scanning and no longer reaches the mail icon.
  g.computer_screen = -99;
}

void ordinateurdoc() {
  Game& w = game();
  hide_menu();
  w.List1.set_visible(true);
  screen_shows("edit.bit");
  w.Text2.for_each([](int, TextBox& document) { document.move(72, 64); });
}

void www() {
  Game& w = game();
  // Still set when this returns; the next press on the screen clears it in scan_MouseDown.
  g.input_lock = -1;
  w.scan.move(kScreenLeft, kScreenTop);
  hide_menu();
  w.List1.set_visible(false);
  hide_documents();
  w.Label2.set_visible(false);
  w.Label3.set_visible(false);

  screen_shows("connex.bit");
  plat::do_events();
  w.Plan(1).set_enabled(false);
  play(g.install_dir + "sound\\modem.wav", 0);
  screen_shows("connex1.bit");
  plat::do_events();
  attente(1);
  // Set only after the connection pictures and the wait, so the icon does not answer before then.
  g.net_waiting = -1;
  w.Plan(1).set_enabled(true);
}

// The buttons stand in one column, x from 9 to 52, in four bands with gaps. A press in a gap, such
// as y = 74, only renews the status line.
void scanning(float xx, float yy) {
  Game& w = game();
  w.Label1.set_fore_color(kRed);
  if (xx < 9 || xx > 52) return;
  // Built from the count before this press: with 4 clicks the number after "Scym" is 6 * 4 + 2 =
  // 26.
  w.Label1.set_caption(plat::str_number(g.scan_clicks) + "Scym" +
                       plat::str_number(6 * g.scan_clicks + 2) + "-0x89");

  auto press = [](int button, const char* picture, bool counts) {
    g.scan_buttons[button] = -1;
    screen_shows(picture);
    if (counts) ++g.scan_clicks;
  };
  // The top button starts the scan. Pressing buttons 2, 3 and 4 gives 3 clicks; a first press here
  // makes 4, and a second finds 4 % 4 == 0 and goes through. While another button is unpressed, it
  // marks itself but adds no click.
  if (within(yy, 52, 70)) {
    g.scan_buttons[1] = -1;
    bool all_pressed = true;
    for (int b = 1; b <= 4; ++b) all_pressed = all_pressed && g.scan_buttons[b] != 0;
    if (!all_pressed) {
      screen_shows("scanshopf2.bit");
    } else if (g.scan_clicks > 3 && g.scan_clicks % 4 == 0) {
      // The scan goes through.
      screen_shows("scanshopf1.bit");
      w.Label1.set_fore_color(kGreen);
      w.Label1.set_caption(w.Label1.caption() + "......");
    } else {
      press(1, "scanshopf4.bit", true);
    }
  } else if (within(yy, 78, 96)) {
    press(2, "scanshopf3.bit", true);
  } else if (within(yy, 102, 122)) {
    press(3, "scanshopf2.bit", true);
  } else if (within(yy, 128, 147)) {
    press(4, "scanshopf4.bit", true);
  }
}

// ---- The play screen's handlers of the computer ----

void Game::Text1_KeyPress(int& key_ascii) {
  if (key_ascii == plat::kKeyReturn) {
    key_ascii = 0;
    Confirm_Click();
    return;
  }
  // Text left from an earlier boot or a loaded game goes at the first key.
  if (password_typed == 0 && !plat::trim(Text1.text()).empty()) Text1.set_text("");
  password_typed = 1;
}

void Game::Confirm_Click() {
  screen_shows("clear.bit");
  invalid.set_caption("Erreur du Mot de Passe");
  Confirm.set_visible(false);
  Text1.set_visible(false);

  const Password* accepted = password_for(Text1.text());
  // Even a right password fails until victim_found is set, with another message and a longer wait,
  // and the computer switches off.
  if (accepted && g.victim_found == 0) {
    invalid.set_caption("Erreur inconnue");
    Text1.set_text("");
    show_message();
    plat::do_events();
    attente(6);
    ordinateur0();
    return;
  }
  if (!accepted) {
    show_message();
    ordinateur0();
    return;
  }
  ord(kDocumentsEntry).set_enabled(true);
  ord(kInternetEntry).set_enabled(accepted->internet);
  // Only ever set here: a later login with another password does not take the knowledge back.
  if (accepted->second_password) g.second_password_known = -1;
  attente(6);
  attente(4);
  ord.for_each([](int i, Label& entry) {
    entry.move(kMenu[i].left, kMenu[i].top);
    entry.set_visible(true);
  });
}

// The chosen screen leaves the menu hidden; Confirm_Click shows it again after the next accepted
// password.
void Game::ord_Click(int index) {
  hide_menu();
  switch (index) {
    case kScanshopEntry:
      ordinateur();
      break;
    case kDocumentsEntry:
      ordinateurdoc();
      break;
    case kInternetEntry:
      www();
      break;
    default:
      break;
  }
}

void Game::ord_MouseMove(int index, int, int, float, float) {
  ord.for_each(
      [index](int i, Label& entry) { entry.set_fore_color(i == index ? kBrightGreen : kGreen); });
}

void Game::List1_Click() {
  const int chosen = List1.list_index();
  // No selection gives a negative index, which must not reach the table.
  if (chosen < 0 || chosen > kLastDocument) return;
  Text2.for_each([chosen](int i, TextBox& document) { document.set_visible(i == chosen); });
  const Document& d = kDocuments[chosen];
  Label2.set_caption(d.title);
  Label3.set_caption(d.path);
  Label2.set_visible(true);
  Label3.set_visible(true);
  // Selecting a row is enough to advance the story: row 6 sets doc_saint_martin_read to 2, while
  // row 0 has a null field and writes nothing.
  if (d.field) g.*d.field = d.value;
}

// Scanshop is tested first and takes the whole screen: a press anywhere on it sets open_eaux, even
// off the buttons. Otherwise, presses count only while net_waiting is -1, where one zone just
// sounds and the other opens the mail.
void Game::scan_MouseDown(int, int, float x, float y) {
  g.input_lock = 0;
  if (g.computer_screen == -99 && current_scene() == "BUREAU18") {
    g.open_eaux = -1;
    scanning(x, y);
    return;
  }
  if (g.net_waiting != -1) return;
  if (within(x, 60, 93) && within(y, 210, 248))
    play_key_sound(1);
  else if (within(x, 16, 45) && within(y, 225, 248))
    open_mail();
}

void Game::Text2_KeyPress(int, int& key_ascii) { key_ascii = 0; }

}  // namespace orv
