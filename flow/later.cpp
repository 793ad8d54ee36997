#include "flow/later.h"

#include "engine/not_built.h"

namespace orv {

void generique() { not_built_yet("generique"); }
void assomer_start() { not_built_yet("assomer_start"); }
void assomer_back() { not_built_yet("assomer_back"); }
void assomer_salon() { not_built_yet("assomer_salon"); }
void assomer() { not_built_yet("assomer"); }
void assomer0() { not_built_yet("assomer0"); }
void assomer_eaux() { not_built_yet("assomer_eaux"); }
void reanim() { not_built_yet("reanim"); }
void open_lastform() { not_built_yet("open_lastform"); }

}  // namespace orv
