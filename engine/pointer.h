// Pointer input over the play screen: the zone hit tests and the cursor re-test.
#pragma once

namespace orv {

// The cursor at a point after a scene change (no margin around the zones).
void retest(float x, float y);

}  // namespace orv
