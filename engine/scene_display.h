// Showing scenes on the strip: centring, enabling scene input, turning and panning.
#pragma once

namespace orv {

void init_display();
void center();
void enable();
void disable();
void fleches();
void picload();
// After travel; false when a picture could not be loaded (the caller decides what follows).
bool picload1();
void scrolling_salle();
void Click_Ima6(int index);

}  // namespace orv
