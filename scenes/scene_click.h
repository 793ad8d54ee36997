// The scene click: the chapter screens that are due, the guards, inventory use, the hit test,
// the story's click rules and the step into the zone's target scene. Game::Plan_MouseUp hands
// every click on the scene view to scene_click.
#pragma once

#include <string>

#include "scenes/click_rules.h"

namespace orv {

// A click on the scene panel Plan(panel) at (x, y), scene pixels; button 1 left, 2 right. The
// panel and the shift keys change nothing.
void scene_click(int panel, int button, int shift, float x, float y);
// The same with a given set of click rules in place of the story's.
void scene_click(const ClickRules& rules, int button, float x, float y);

// The sound of a zone of the current scene, a full path; empty when its sound text begins with
// "0" (no sound).
std::string zone_sound(int zone);

// The entry scenes of the places, where the upper part of the picture leads to the travel map
// once the travel area has been found.
bool at_place_entry();
// A click outside every zone at height y opens the travel map: the upper part of a place's
// entry scene, once the travel area has been found.
bool opens_travel_map(float y);

// Back from the laboratory door to the place from which the laboratory was entered.
void restore_location();

}  // namespace orv
