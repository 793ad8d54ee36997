#include "scenes/later.h"

namespace orv {

void zones_update() {}
void app_dir() {}
void app_plano() {}
void zooming() {}
void zooming1() {}
void select_cursor(int) {}
bool velo_cursor(float) { return false; }

}  // namespace orv
