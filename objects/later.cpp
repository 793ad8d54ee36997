#include "objects/later.h"

namespace orv {

void objects_list() {}
void use_object(int, float, float) {}
void quilian(float, float) {}
void animation_igor() {}
void anim_inverse() {}
void killer() {}
void open_notebook() {}
void close_side_windows() {}

}  // namespace orv
