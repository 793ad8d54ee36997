// The zoom arrivals: for the listed steps from one photograph to a closer view of the same spot,
// the old picture zooms in towards its centre before the new one shows (zzz). The steps are pairs
// (new scene, previous scene) in two tables, one for the scenes shown in the strip and one for
// the pan scenes; the same two scenes taken the other way change the picture at once.
#pragma once

#include "engine/rules.h"

namespace orv {

// Called by picload for scenes of kind "+", "/" and "*", before their pictures are loaded.
void zooming();
// Called by picload for pan scenes (kind "-"), before their slide-in.
void zooming1();

// The pairs' tables: the strip's first, then the pan scenes'.
rules::RuleTable zoom_strip_pairs();
rules::RuleTable zoom_pan_pairs();

}  // namespace orv
