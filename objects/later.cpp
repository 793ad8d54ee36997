#include "objects/later.h"

#include "engine/not_built.h"

namespace orv {

void quilian(float, float) { not_built_yet("quilian"); }
void animation_igor() { not_built_yet("animation_igor"); }
void anim_inverse() { not_built_yet("anim_inverse"); }
void killer() { not_built_yet("killer"); }
void open_notebook() { not_built_yet("open_notebook"); }
void open_ngma() { not_built_yet("open_ngma"); }
void tombe_open() { not_built_yet("tombe_open"); }
void show_document(int) { not_built_yet("show_document"); }

}  // namespace orv
