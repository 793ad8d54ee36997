#include "flow/save_game.h"

namespace orv {

void save_game(const std::string&, const std::string&) {}
void loadgame(const std::string&) {}
void menu_load() {}

}  // namespace orv
