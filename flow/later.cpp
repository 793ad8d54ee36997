#include "flow/later.h"

namespace orv {

void init_text() {}
void show_title_menu() {}
void assomer_start() {}
void assomer_back() {}
void assomer_salon() {}
void game_end_ecu() {}
void game_end6() {}
void historique_new(int) {}

}  // namespace orv
