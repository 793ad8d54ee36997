// The scene override rules, run by txtopen after it has read a descriptor with a zone list and
// before the exits indicator: the story's changes to the scene just read.
#pragma once

#include "engine/rules.h"

namespace orv {

// Runs the override rules on the scene just read. A row may lower the zone count the descriptor
// gave, never raise it.
void zones_update();

// The rules, in their order of evaluation.
rules::RuleTable override_rules();

}  // namespace orv
