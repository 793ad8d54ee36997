/*
 * Answers come from the live game state on each call, upper-cased, so callers compare against
 * upper-case names and a kept result goes stale once the scene changes.
 */
#include "engine/scene_questions.h"

#include "engine/game.h"
#include "engine/state.h"
#include "platform/text.h"

namespace orv {

std::string current_scene() { return plat::ucase(g.scene_names[1]); }
std::string trimmed_scene() { return plat::trim(current_scene()); }
bool scene_extends(std::string_view word) {
  // Trimmed first: a trailing blank would count as extra length and let the bare word pass.
  const std::string scene = trimmed_scene();
  return scene.size() > word.size() && plat::contains(scene, word);
}
std::string turn_scene() { return plat::ucase(g.scene_names[2]); }
std::string current_place() { return plat::ucase(g.place_dir); }
bool in_place(std::string_view word) { return plat::contains(current_place(), word); }

void stop_music() {
  game().Midi.command("Stop");
  game().Midi.command("Close");
}

ControlArray<Image>* portrait_frames() {
  Game& w = game();
  if (g.player_char == "MARI") return &w.Marie;
  if (g.player_char == "ALIC") return &w.Alice;
  if (g.player_char == "PAUL") return &w.Paul;
  if (g.player_char == "MARC") return &w.Marc;
  return nullptr;
}

}  // namespace orv
