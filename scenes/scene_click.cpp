#include "scenes/scene_click.h"

#include "engine/game.h"

namespace orv {

void scene_click(float, float, int) {}
void restore_location() {}
void Game::Plan_MouseUp(int, int, int, float, float) {}

}  // namespace orv
