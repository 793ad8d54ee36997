// A new game's starting state: the game-state record and the play screen's own members.
#pragma once

namespace orv {

void nouveau_jeu();

}  // namespace orv
