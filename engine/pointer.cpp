#include "engine/pointer.h"

#include "engine/game.h"

namespace orv {

void retest(float, float) {}
void Game::Plan_MouseMove(int, int, int, float, float) {}
void Game::Image6_MouseMove(int, int, int, float, float) {}
void Game::Image6_Click(int) {}
void Game::Image6_MouseUp(int, int, int, float, float) {}
void Game::Form_MouseMove(int, int, float, float) {}
void Game::Picture2_MouseDown(int, int, float, float) {}
void Game::Picture2_MouseMove(int, int, float, float) {}
void Game::Portrait_Click() {}

}  // namespace orv
