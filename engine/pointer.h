// Pointer input over the play screen: the zone hit tests, the cursor of the scene panel, the
// turn arrows, the minimap drag and the portrait. The handlers are members of Game (game.h).
#pragma once

#include "platform/image.h"

namespace orv {

// Zones are widened by this many pixels on every side for the scene click and the hover.
inline constexpr int kZoneMargin = 4;

// The first zone of the current scene (1-based, descriptor order) whose rectangle, widened by
// `margin` pixels on each side and bounds included, contains the point; 0 when none does.
int zone_at(float x, float y, int margin);

// The cursor at a point after a scene change (no margin around the zones).
void retest(float x, float y);

// The pointer picture of the scene panel Plan(1), shown as its custom pointer.
void set_scene_pointer(const plat::Picture& picture);

// The scenes where the arrows turn nowhere.
bool turning_impossible();

// A click handler's busy flag, set while the handler runs. It is cleared however the handler is
// left, also when the program ends in the middle of it, so that the next run takes clicks again.
class BusyFlag {
 public:
  explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyFlag() { flag_ = false; }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace orv
