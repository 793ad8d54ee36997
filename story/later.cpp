/*
 * Each conversation routine here only passes its own name to not_built_yet; flics and app_gardien
 * leave their argument unread.
 */
#include "story/later.h"

#include "engine/not_built.h"

namespace orv {

void data_dialog() { not_built_yet("data_dialog"); }
void init_dialog0() { not_built_yet("init_dialog0"); }
void flics(int) { not_built_yet("flics"); }
void other_dialog_book() { not_built_yet("other_dialog_book"); }
void app_gardien(int) { not_built_yet("app_gardien"); }
void app_darek() { not_built_yet("app_darek"); }

}  // namespace orv
