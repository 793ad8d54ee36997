// The scene panel's fades. Each draws one box over the whole panel per step and lets events run
// after it, so that every step reaches the screen; there is no wait between steps.
#pragma once

namespace orv {

// 128 steps that remove bits of every pixel until the panel is black; the panel's picture goes.
void fade_to_black();
// 85 steps of a grey that brightens to white; the panel stays white until a scene is drawn.
void fade_to_white();

}  // namespace orv
