// The marker file "norunset.up" that the game program writes into the Windows directory beside
// the launcher: the launcher's own path on its first line, the game program's on the second.
#pragma once

#include <string>

namespace kivet {

// The game program the marker names; empty when there is no marker or no second line.
std::string marked_game_program();

}  // namespace kivet
