// The story's scene click rules (engine/rules.h tells how a row reads).
#pragma once

#include "engine/rules.h"

namespace orv {

// The story's scene click rules, in their three groups: the early rules, which run before the
// click's guards and look at no zone; the zone rules, after the hit test; and the late rules,
// after the zone's sound has been chosen.
struct ClickRules {
  rules::RuleTable early;
  rules::RuleTable zone;
  rules::RuleTable late;
};
const ClickRules& click_rules();

}  // namespace orv
