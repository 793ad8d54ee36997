// The computer in the house's study (BUREAU18): a screen laid over the scene picture, with the
// password box, the menu and its three screens (Scanshop, Documents, Internet). It lives on the
// play screen: the controls inside `scan`, their handlers (Game::Confirm_Click ...) and the
// routines below. A click in a zone of the study starts it or puts it away (the click rules).
#pragma once

#include <span>
#include <string_view>

namespace orv {

class Game;

// Boot: the screen comes up with the keys' sounds and asks for the password.
void bogue_ord();
// Switch-off: every computer control hidden, the study shown again from its descriptor; only
// while the computer is on.
void ordinateur0();
// Every computer control hidden; no field changes but net_waiting.
void ord_clear();
// The three screens of the menu.
void ordinateur();     // Scanshop
void ordinateurdoc();  // Documents
void www();            // Internet: the connection, then the mail icon waits
// A press on the Scanshop screen at (xx, yy) of the screen: the status line and the buttons.
void scanning(float xx, float yy);

// The computer's controls as the play screen's design sets them (places, fonts, colours, the
// documents' list and texts).
void design_computer(Game& w);

// The words the computer accepts and what each opens. They are compared with the upper-cased,
// untrimmed text of the password box.
struct Password {
  std::string_view word;
  bool internet;         // Internet is enabled (else disabled)
  bool second_password;  // second_password_known is set
};
std::span<const Password> passwords();
// The password a text stands for, or null.
const Password* password_for(std::string_view typed);

// The documents' texts (by list index) and the mail, written in the game's French.
std::string_view document_text(int index);
std::string_view mail_text();

}  // namespace orv
