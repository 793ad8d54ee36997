#include "story/later.h"

#include "engine/not_built.h"

namespace orv {

void pj_talk() { not_built_yet("pj_talk"); }
void data_dialog() { not_built_yet("data_dialog"); }
void display_dialog() { not_built_yet("display_dialog"); }
void init_dialog() { not_built_yet("init_dialog"); }
void init_dialog0() { not_built_yet("init_dialog0"); }
void p_copy() { not_built_yet("p_copy"); }
int16_t choice_next(int, int) {
  not_built_yet("choice_next");
  return 0;
}
void app_gardien(int) { not_built_yet("app_gardien"); }

}  // namespace orv
