/*
 * Each routine passes its own name to not_built_yet and returns; get_event also writes 0 to
 * refused, so no zone counts as refused.
 */
#include "engine/later.h"

#include "engine/not_built.h"

namespace orv {

void aller_labo() { not_built_yet("aller_labo"); }
void jump_carte() { not_built_yet("jump_carte"); }
void get_event(int, int16_t& refused) {
  not_built_yet("get_event");
  refused = 0;
}

void marc_way() { not_built_yet("marc_way"); }
void mari_way() { not_built_yet("mari_way"); }
void alic_way() { not_built_yet("alic_way"); }
void paul_way() { not_built_yet("paul_way"); }

}  // namespace orv
