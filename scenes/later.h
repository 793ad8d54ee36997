// Routines of the scene tables and override rules that the engine calls (filled in with their
// tables).
#pragma once

#include <string>

namespace orv {

void zooming();                            // zoom arrival of ordinary scenes
void zooming1();                           // zoom arrival of pan scenes
void hades(const std::string& place_dir);  // the danger meter's target for the place and scene

}  // namespace orv
