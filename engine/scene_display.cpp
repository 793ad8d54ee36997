#include "engine/scene_display.h"

#include "engine/game.h"

namespace orv {

void init_display() {}
void center() {}
void enable() {}
void disable() {}
void fleches() {}
void picload() {}
bool picload1() { return true; }
void scrolling_salle() {}
void Click_Ima6(int) {}
void Game::Image1_MouseMove(int, int, int, float, float) {}

}  // namespace orv
