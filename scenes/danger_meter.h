// The danger meter's targets: after every scene descriptor with a zone list, which frame of the
// meter (0 safe to 18 death) the picture must reach, from which frame it starts and how fast the
// meter's timer walks there. The house, the castle, the archer's, the morland and the rouille
// places have rules; a few places keep the meter as it is and the others reset it.
#pragma once

#include <string>
#include <vector>

#include "engine/rules.h"

namespace orv {

// The meter's target for the place folder `repert` (the callers pass place_dir) and the current
// scene; starts, stops or leaves the meter's timer.
void hades(const std::string& repert);

// The places' tables of targets by scene.
std::vector<rules::RuleTable> danger_meter_tables();

}  // namespace orv
