// The play screen's layout, load, unload, keys and icon bar, and the loading-progress window.
#include "engine/game.h"

namespace orv {

void Game::design() {}
void Game::Form_Load() {}
void Game::Form_Activate() {}
void Game::Form_Unload(int&) {}
void Game::Form_KeyDown(int&, int) {}
void Game::Ikones_MouseMove(int, int, int, float, float) {}
void Game::Ikones_MouseUp(int, int, int, float, float) {}

void ProgressBar::design() {}
void ProgressBar::Form_Load() {}

}  // namespace orv
