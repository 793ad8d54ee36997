#include "scenes/later.h"

#include "engine/not_built.h"

namespace orv {

void zones_update() { not_built_yet("zones_update"); }
void zooming() { not_built_yet("zooming"); }
void zooming1() { not_built_yet("zooming1"); }
void select_cursor(int) { not_built_yet("select_cursor"); }
bool velo_cursor(float) {
  not_built_yet("velo_cursor");
  return false;
}

}  // namespace orv
