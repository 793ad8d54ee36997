// The video window's notifications: the end-of-video dispatch and its companions.
#include "engine/game.h"

namespace orv {

void Game::MCIWnd1_ModeChange(int) {}
void Game::MCIWnd2_ModeChange(int) {}
void Game::MCIWnd1_PositionChange(int64_t) {}
void Game::MCIWnd1_MouseAction() {}

}  // namespace orv
