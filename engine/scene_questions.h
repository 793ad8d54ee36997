// The questions that every rule of the game asks about where the player is, and the small acts
// that many of them share. Scene names and place folders are compared upper-cased.
#pragma once

#include <string>
#include <string_view>

#include "platform/forms.h"

namespace orv {

// The scene shown (scene_names(1)), upper-cased.
std::string current_scene();
// The scene shown, upper-cased and without the blanks around it.
std::string trimmed_scene();
// The trimmed scene's name contains `word` and is longer than it ("DROMOS2" for "DROMOS").
bool scene_extends(std::string_view word);
// The scene a turn leads to (scene_names(2)), upper-cased.
std::string turn_scene();
// The place folder (place_dir), upper-cased.
std::string current_place();
// The upper-cased place folder contains `word` ("LABO": in the laboratory).
bool in_place(std::string_view word);

// Stops the music: the play screen's MIDI control "Stop" then "Close", as before most videos.
void stop_music();

// The player character's portrait frames on the play screen (0 neutral, 1 mouth open, up to 7);
// null while no character is chosen.
plat::ControlArray<plat::Image>* portrait_frames();

}  // namespace orv
