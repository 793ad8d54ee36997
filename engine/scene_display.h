// Showing scenes on the strip: centring, enabling scene input, turning and panning.
#pragma once

#include <string>

namespace orv {

// Lays out the scene view: the minimap frame, the viewport, the strip of three 640-pixel panels
// centred in it (the centred position kept in strip_left and strip_top).
void init_display();
// Centres the strip in the viewport, both ways.
void center();
// Lets the scene take input again: the strip, the edge-pan areas Image1(6..9) and the two turn
// arrows.
void enable();
// Takes that input away.
void disable();
// Stops the laboratory fire's flicker (Horus) and hides the fire (NgmFire).
void put_out_fire();
// Clears both turn arrows' pictures, letting events run after each.
void fleches();
// Shows the current scene after its descriptor was read: the arrival rules of a few scenes, the
// pictures of the three panels by the scene's kind (a pan scene slides in from the zone taken),
// then the cursor re-test at the last pointer position.
void picload();
// Shows the current scene after travel, the middle panel hidden until its picture is there; false
// when a picture could not be loaded (the caller decides what follows; the view is shown again).
bool picload1();
// A pan scene reached by a side zone (clicked_zone 2 or 3) slides in from that side, then the
// strip is centred; not in the laboratory nor in a SALLE scene.
void scrolling_salle();
// Scene `descriptor` (a file name with its extension) of the current place read and shown.
void show_scene(const std::string& descriptor);
// The picture `name` of the current place folder on the scene panel Plan(1), painted; false, and
// the panel left as it was, when it cannot be loaded.
bool show_frame(const std::string& name);
// A click on the turn arrow Image6(arrow_index), 2 left, 3 right (0 does nothing): the side
// effects of leaving a few scenes, the way out of an enigma room, then unless the turn is
// forbidden or blocked the slide, the turn scene's sound and the turn scene shown.
void Click_Ima6(int arrow_index);

}  // namespace orv
