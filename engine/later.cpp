#include "engine/later.h"

namespace orv {

void aller_labo() {}
void jump_carte() {}
void progres() {}

}  // namespace orv
