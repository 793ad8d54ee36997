// Saved games: the slot files, the temporary save, the laboratory checkpoint, quick save and load.
#pragma once

#include <string>

namespace orv {

void save_game(const std::string& path, const std::string& description);
void loadgame(const std::string& fic);
void menu_load();

}  // namespace orv
