/*
 * Every routine here does nothing but pass its name to not_built_yet.
 */
#include "scenes/later.h"

#include "engine/not_built.h"

namespace orv {

void zooming() { not_built_yet("zooming"); }
void zooming1() { not_built_yet("zooming1"); }
void hades(const std::string&) { not_built_yet("hades"); }

}  // namespace orv
