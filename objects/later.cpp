#include "objects/later.h"

#include "engine/not_built.h"

namespace orv {

void objects_list() { not_built_yet("objects_list"); }
void use_object(int, float, float) { not_built_yet("use_object"); }
void quilian(float, float) { not_built_yet("quilian"); }
void animation_igor() { not_built_yet("animation_igor"); }
void anim_inverse() { not_built_yet("anim_inverse"); }
void killer() { not_built_yet("killer"); }
void open_notebook() { not_built_yet("open_notebook"); }
void close_side_windows() { not_built_yet("close_side_windows"); }
void take_pentakle() { not_built_yet("take_pentakle"); }
void take_journal() { not_built_yet("take_journal"); }
void open_ngma() { not_built_yet("open_ngma"); }

}  // namespace orv
