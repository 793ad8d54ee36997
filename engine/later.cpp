#include "engine/later.h"

namespace orv {

void aller_labo() {}
void jump_carte() {}
void progres() {}
void get_event(int, int16_t& refused) { refused = 0; }

}  // namespace orv
