// The scene click: guards, inventory use, the hit test, the story's click rules and the step
// into the zone's target scene.
#pragma once

namespace orv {

void scene_click(float x, float y, int button);
void restore_location();

}  // namespace orv
