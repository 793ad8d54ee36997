/*
 * Both routines do no more than pass their own name to not_built_yet.
 */
#include "flow/later.h"

#include "engine/not_built.h"

namespace orv {

void generique() { not_built_yet("generique"); }
void open_lastform() { not_built_yet("open_lastform"); }

}  // namespace orv
