// The desktop side of the platform: a real window (SDL2), wave sounds and MIDI music (SDL2_mixer
// with FluidSynth) and AVI videos (FFmpeg). The programs install it before run_program when it is
// built (ORV_HAVE_DESKTOP); without it they run on the plain real-time side without a window.
#pragma once

namespace plat {

// Makes run_program use the desktop side unless the options ask for the headless one.
void install_desktop_side();

}  // namespace plat
