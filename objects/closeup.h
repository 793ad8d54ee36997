// The close-ups of the carried objects: a large picture of the object over the whole play screen
// (the panel Disp_Object), opened by a left click on its slot in the inventory window and put
// away by one more click. The magic parchment shows, over its picture, the marks of what is
// still to be found. The panel's handlers are members of Game (game.h).
#pragma once

#include <string>
#include <vector>

namespace orv {

// The close-up of object n: nothing for the keys and the stones, nor while a close-up shows.
// Its picture (from the disc, a black panel when it has none) at (80, 60) scaled to 640x480 on
// the 800x600 panel, the parchment's overlays over it, and from then on `closeup_shown`.
void show_document(int n);

// The picture of object n's close-up, below the disc's folder ("maison\flacons.bit"); empty
// when the object, or its metal or pieces now, has none.
std::string closeup_picture(int n);

// The magic parchment's overlays due now (elements of Image11), in the order they are painted.
std::vector<int> parchment_overlays();

}  // namespace orv
