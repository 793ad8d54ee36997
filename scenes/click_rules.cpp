// The story's scene click rules, in their order of evaluation (engine/rules.h tells how a row
// reads). One row per line, however long, so that a rule reads as one line of the story's table.
#include "scenes/click_rules.h"

#include "engine/state.h"

namespace orv {
namespace {

using namespace rules;

// clang-format off

// Rules 1 to 5: before the click's guards, for any button, also while input is locked.
const std::vector<Rule> kEarlyRules = {
    // number, key, zone, when, then do, and the click ...
};

// Rules 6 to 131: after the hit test, with the clicked zone known.
const std::vector<Rule> kZoneRules = {
    // number, key, zone, when, then do, and the click ...
};

// Rules 132 to 137: after the zone's sound has been chosen, just before the step into the
// zone's target.
const std::vector<Rule> kLateRules = {
    // number, key, zone, when, then do, and the click ...
};

// clang-format on

}  // namespace

const ClickRules& click_rules() {
  static const ClickRules groups{kEarlyRules, kZoneRules, kLateRules};
  return groups;
}

}  // namespace orv
