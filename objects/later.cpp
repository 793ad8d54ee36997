#include "objects/later.h"

#include "engine/not_built.h"

namespace orv {

void open_notebook() { not_built_yet("open_notebook"); }
void open_ngma() { not_built_yet("open_ngma"); }
void show_document(int) { not_built_yet("show_document"); }

}  // namespace orv
