#include "scenes/scene_click.h"

#include <vector>

#include "engine/game.h"
#include "engine/pointer.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/travel.h"
#include "flow/chapters.h"
#include "objects/inventory.h"
#include "objects/takeform.h"
#include "objects/use_object.h"
#include "platform/app.h"
#include "platform/text.h"
#include "story/video.h"

namespace orv {
namespace {

using namespace rules;

// The chapter screen of the stage reached, then the next stage.
void show_chapter(int16_t next_stage) {
  stop_music();
  historique_new(g.chapter_stage);
  g.chapter_stage = next_stage;
}

void chapter_4() { show_chapter(4); }
void chapter_5() { show_chapter(5); }
void last_chapter() { show_chapter(-1); }
void chapter_3() {
  show_chapter(3);
  play_place_music();
}

// The chapter screens that a click brings on; the first that applies is shown and ends the click.
// clang-format off
const std::vector<Rule> kChapterTransitions = {
    // number, key, zone, when, then do, and the click ...
    {1, AnyScene(),       AnyZone, [] { return g.chapter_stage == 3 && g.arrest_stage == 2; }, chapter_4, Ends},
    {2, Scene("ROUIL03"), AnyZone, [] { return g.chapter_stage == 5 && g.rouille_knockout_done == -1; }, last_chapter, Ends},
    {3, Place("LABO"),    AnyZone, [] { return g.chapter_stage == 2 && g.enigma_stage == 1 && g.enigma_solved == -1; }, chapter_3, Ends},
    {4, Scene("CHAT305"), AnyZone, [] { return g.castle_escape_stage == 1 && g.chapter_stage == 4; }, chapter_5, Ends},
};

// clang-format on

// The entries of the places; the same twelve scenes show the travel cursor.
const Key kPlaceEntry = Scene("COUHE03", "VIRGIN03", "MOTHE07", "LIGU02", "CHAT102", "VERO1B",
                              "ROGER11", "MAISON03", "POIT2", "RIVI02", "CIMET02", "ROUIL02");

// Outside every zone: the travel map, or the computer's screen put away in a pan scene.
void no_zone_click(float y) {
  if (opens_travel_map(y)) {
    jump_carte();
    return;
  }
  if (g.scene_kind == "-" && g.computer_active == 0) game().scan.set_visible(false);
}

// Into the zone's target scene, then the zone's sound.
void step_into(int zone, const std::string& sound) {
  g.scene_text_path = g.place_dir + g.zone_targets[zone] + ".txt";
  txtopen(g.scene_text_path);
  picload();
  plat::do_events();
  if (sound.empty()) return;
  plat::do_events();
  play(sound, 1);
  // The study's music stops when the player walks in with a sound of steps.
  const std::string scene = current_scene();
  if ((scene == "BUREAUCD" || scene == "BUREAU09") && g.house_music_on == 1) {
    stop_music();
    g.house_music_on = 0;
  }
}

}  // namespace

std::string zone_sound(int zone) {
  if (zone < 1 || zone >= static_cast<int>(g.zone_sounds.size())) return {};
  const std::string& sound = g.zone_sounds[zone];
  // No sound, as for the turn sound: "0" (or anything that begins with it), or nothing at all.
  if (sound.empty() || plat::starts_with(sound, "0")) return {};
  return g.install_dir + "sound\\" + sound;
}

bool at_place_entry() { return kPlaceEntry.holds(0); }

bool opens_travel_map(float y) {
  return g.scene_kind != "-" && g.travel_area_seen == -1 && at_place_entry() && y <= 350;
}

void scene_click(const ClickRules& rules, int button, float x, float y) {
  Game& w = game();
  if (run_rules(kChapterTransitions) == Outcome::kEnds) return;

  // Bookkeeping, also for a click that the guards then ignore.
  g.previous_scene = g.scene_names[1];
  if (button == plat::kLeftButton) g.hint_shown = 0;
  w.Shape1.set_visible(false);
  w.Timer6.set_enabled(false);
  w.Image5.set_visible(false);
  g.last_x = x;
  g.last_y = y;
  close_side_windows();

  if (run_rules(rules.early) == Outcome::kEnds) return;

  w.Bfly(8).set_visible(false);
  w.Mouche(7).set_visible(false);
  w.Label1.set_caption("");

  // Nothing more while a sequence runs or a video, chapter or end screen covers the scene.
  if (g.short_lock == -1 || g.input_lock == -1) return;
  if (w.Savepic.visible()) return;

  if (g.selected_slot < 0 && button == plat::kRightButton) {
    objects_list();
    return;
  }
  if (g.selected_slot >= 0 && button == plat::kLeftButton) {
    g.skip_retest = 0;
    use_object(selected_object(), x, y);
    g.selected_slot = -1;
    if (g.skip_retest != -1) retest(g.last_x, g.last_y);
    return;
  }

  const int zone = g.zone_count == 0 ? 0 : zone_at(x, y, kZoneMargin);
  if (zone == 0) {
    no_zone_click(y);
    return;
  }
  w.clicked_zone = static_cast<int16_t>(zone);
  int16_t refused = 0;
  get_event(zone, refused);
  if (refused == -1) return;

  if (run_rules(rules.zone, zone) == Outcome::kEnds) return;
  const std::string sound = zone_sound(zone);
  if (run_rules(rules.late, zone) == Outcome::kEnds) return;
  step_into(zone, sound);
}

void scene_click(int, int button, int, float x, float y) {
  scene_click(click_rules(), button, x, y);
}

void restore_location() {
  game().door_followup = 2;
  video_induite();
}

void Game::Plan_MouseUp(int panel, int button, int shift, float x, float y) {
  // Rules let events run, so a second mouse-up can arrive in the middle of a click.
  if (click_busy) return;
  const BusyFlag busy(click_busy);
  scene_click(panel, button, shift, x, y);
}

}  // namespace orv
