// The fades of the scene panel and of the chapter screen's band. Each draws one box over the
// panel per step and lets events run after it, so that every step reaches the screen; there is
// no wait between steps.
#pragma once

#include "platform/forms.h"

namespace orv {

// 128 steps that remove bits of every pixel of the panel's drawing in (0, 0) to (640, 480) until
// it is black.
void fade_out(plat::PictureBox& panel);
// The scene panel faded out; its picture goes.
void fade_to_black();
// 85 steps of a grey that brightens to white; the panel stays white until a scene is drawn.
void fade_to_white();

}  // namespace orv
