// Routines of the scene tables and override rules that the engine calls (filled in with their
// tables).
#pragma once

namespace orv {

void zones_update();           // the scene override rules, after a descriptor is read
void zooming();                // zoom arrival of ordinary scenes
void zooming1();               // zoom arrival of pan scenes
void select_cursor(int zone);  // the hotspot cursor of a zone
bool velo_cursor(float y);     // the travel cursor; true when it showed it

}  // namespace orv
