// The chapter screens.
#include "engine/game.h"

namespace orv {

void Game::HTimer1_Timer() {}

}  // namespace orv
