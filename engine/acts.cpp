/*
 * Joins the tables' short names to folders kept in the shared state g and passes the paths on to
 * playback or the scene panel. The joining is plain concatenation, so each folder must end with a
 * backslash.
 */
#include "engine/acts.h"

#include <string>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"

namespace orv {

void sound(std::string_view name, int flags) { play(g.install_dir + std::string(name), flags); }

void show_picture(From root, std::string_view name) {
  const std::string& folder = root == From::Place     ? g.place_dir
                              : root == From::Install ? g.install_dir
                                                      : g.disc_dir;
  plat::Picture picture = plat::load_picture(folder + std::string(name));
  if (picture) game().Plan(1).set_picture(std::move(picture));
}

void let_events_run(int times) {
  // A count of zero or less handles no events.
  for (int i = 0; i < times; ++i) plat::do_events();
}

void go_to_scene(std::string_view descriptor) { show_scene(std::string(descriptor)); }

void start_music(std::string_view name) {
  // Unlike in sound(), the name comes without its "sound\" prefix, which is added here.
  g.music_path = g.install_dir + "sound\\" + std::string(name);
  play_midi(g.music_path);
}

}  // namespace orv
