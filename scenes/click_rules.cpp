// The story's scene click rules, in their order of evaluation (engine/rules.h tells how a row
// reads). One row per line, however long, so that a rule reads as one line of the story's table.
// The routines beside the tables are the rules' actions of more than one step; those that decide
// whether the click goes on return it.
#include "scenes/click_rules.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/acts.h"
#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/deaths.h"
#include "flow/knockouts.h"
#include "objects/animations.h"
#include "objects/computer.h"
#include "objects/inventory.h"
#include "objects/pickups.h"
#include "objects/tarot.h"
#include "objects/use_object.h"
#include "platform/app.h"
#include "platform/text.h"
#include "scenes/scene_click.h"
#include "story/conversations.h"
#include "story/dialogue.h"
#include "story/video.h"

namespace orv {
namespace {

using namespace rules;

constexpr Outcome kEnds = Outcome::kEnds;
constexpr Outcome kGoesOn = Outcome::kGoesOn;

// The scene panel, and the icon bar with it, take no click while a sequence runs.
void scene_input(bool on) { game().Plan(1).set_enabled(on); }
void scene_and_icons(bool on) {
  game().Plan(1).set_enabled(on);
  game().Ikones(0).set_enabled(on);
}

int16_t opposite(int16_t flag) { return flag == -1 ? 0 : -1; }

// The one-shot cue of the house's ambush (the shot) armed: its interval, then the timer on.
void arm_shot(int interval_ms) {
  game().Timer4.set_interval(interval_ms);
  game().Timer4.set_enabled(true);
}

// ---- Rules 1 to 5 ----

void harp_music() {
  center();
  start_music("odeharp.mid");
}

// Igor waits at the cave's exit: without the stones he shoots.
Outcome igor_at_cave_exit() {
  if (g.stones_held == 0) {
    game_end_igorbis();
    return kEnds;
  }
  g.igor_in_cave = 0;
  return kGoesOn;
}

void ambush_from_behind() {
  g.knockout_stage = 99;
  assomer_back();
}

void ambush_in_living_room() {
  g.knockout_stage = 99;
  assomer_salon();
}

// ---- Rules 6 to 44 ----

void meanwhile(int stage) {
  g.meanwhile_stage = static_cast<int16_t>(stage);
  video_mean(stage);
}

// The roadside car event, when it is due; it ends the click once it has started.
Outcome roadside_car() {
  test_video_bmw();
  return game().car_event_busy == -1 ? kEnds : kGoesOn;
}

void igor_in_his_cave() {
  if (g.stones_held == -1)
    video_igor_hit();
  else
    video_igor_sleep();
}

// Darek's ambush outside the main places, once the four objects are carried: the player wakes
// in the castle cell.
bool ambush_due() {
  return g.rouille_knockout_done == 0 && g.castle_escape_stage == 0 && g.visit_mode != 3 &&
         g.goblets_held == -1 && g.pentagon_held == -1 && g.pentagram_held == -1 &&
         g.flasks_held == -1;
}
// Struck down, to wake in the castle cell: the scene and the icon bar take no click meanwhile.
void knocked_out_to_the_cell(void (*knockout)()) {
  scene_and_icons(false);
  let_events_run();
  g.igor_in_cave = 0;
  knockout();
  let_events_run();
}

// The laboratory's doors, on zone 1 of its scenes. In an enigma room the enigma's video starts;
// at the door of an enigma room the door opens for its stage only, and the others refuse with a
// sound; any other scene goes on to its zone's target.
Outcome laboratory_doors() {
  const std::string n = trimmed_scene();
  if (plat::contains(n, "ENIGM")) {
    Game& w = game();
    w.Horus.set_enabled(false);  // the fire of the enigma room
    let_events_run();
    w.NgmFire.set_visible(false);
    let_events_run();
    video_ngm("NGM" + std::to_string(g.current_enigma) + ".avi");
    return kEnds;
  }
  if (!plat::contains(n, "SALLE")) return kGoesOn;
  const char door = n.empty() ? ' ' : n.back();
  const bool opens = (door == 'A' && g.enigma_stage == 1) || (door == 'B' && g.enigma_stage == 2) ||
                     (door == 'X' && g.enigma_stage == 3) || (door == 'D' && g.enigma_stage == 4);
  if (opens) {
    anim_abcd(n);
    return kEnds;
  }
  if (!plat::contains(n, "SALLE5")) sound("sound\\noop.wav", 0);
  return kGoesOn;
}

// The stones thrown to the river: Igor takes them and knocks the player out.
void stones_to_the_river() {
  g.stones_held = 0;
  voleur1(15);
  g.igor_wants_stones = -1;
  assomer_eaux();
  let_events_run();
}

void answer_the_phone() {
  scene_input(false);
  let_events_run(2);
  sound("sound\\repmeruk.wav", 0);
  scene_input(true);
  g.phone_stage = 2;
  let_events_run(2);
}

void the_phone_rings() {
  sound("sound\\ring.wav", 1);
  g.phone_stage = 1;
}

void igors_shadow() {
  show_picture(From::Place, "igorombre1.bit");
  scene_input(false);
  let_events_run(2);
  attente(2.5);
  let_events_run();
  scene_input(true);
  let_events_run();
  g.igor_shadow_seen = -1;
}

// The television news at BUREAU22: the question screen after the last broadcast, once more while
// it is pending, or the broadcast of the step that is due.
Outcome television_news() {
  const int16_t step = g.news_step, pending = g.news_pending;
  if (step == 4) {
    go_to_scene("tv_q01.txt");
    sound("sound\\document.wav", 9);
    g.news_step = 5;
    g.news_pending = -1;
    return kEnds;
  }
  if (step == 5 && pending == -1) {
    go_to_scene("tv_q01.txt");
    sound("sound\\document.wav", 9);
    g.news_pending = 0;
    return kEnds;
  }
  if (pending == -1 && step > 0 && g.info_screen_active == 0) {
    centre_info(step);
    return kEnds;
  }
  return kGoesOn;
}

void the_arrest() {
  attente(1);
  let_events_run();
  g.arrest_stage = 2;
  g.study_f_variant = -1;
  video_arrest();
}

// The information centre's door, once it has been reached: it shuts behind the player.
void information_centre_door() {
  if (g.inter_reached != -1) return;
  show_picture(From::Install, "zoomporte1.bit");
  let_events_run();
  sound("sound\\ecuclose.wav", 1);
  attente(0.1);
  show_picture(From::Install, "zoomporte2.bit");
  let_events_run();
  attente(0.1);
  g.place_dir = g.disc_dir + "inter\\";
  go_to_scene("ir03b.txt");
}

void laboratory_book() {
  show_picture(From::Disc, "labo\\book.bit");
  let_events_run();
  attente(1.2);
}

void out_of_the_fifth_room() {
  g.lab_exit_open = -1;
  g.sphere_hint_given = 0;
  video_salleout();
}

// The player says `voice` with the mouth open, then shows the neutral face again.
void player_says(const char* voice) {
  mouth();
  let_events_run();
  sound(voice, 0);
  show_player_face(0);
  let_events_run();
}

// Darek's house at ROUIL30A: the bad way out before he has been met, or after his words; the
// way in once the player knows.
Outcome dareks_house() {
  switch (g.darek_house_stage) {
    case 0:
      game_end_world();
      return kEnds;
    case 1:
      player_says("sound\\ioz.wav");
      game_end_world();
      return kEnds;
    case 2:
      player_says("sound\\zoi.wav");
      video_in();
      return kEnds;
    default:
      return kGoesOn;
  }
}

void victim_not_found() { sound("sound\\jnvpas.wav", 1); }

void dromos_sound() {
  if (g.prologue_done == -1 || g.lab_complete_announced != 0) {
    sound("sound\\dromos.wav", 1);
    return;
  }
  sound("sound\\dromosmx.wav", 0);
  sound("sound\\strange.wav", 11);
}

// Orvandesse's lines at LABO1: the death warning, the sphere hint, the mission; the first due
// opens the dialogue box.
Outcome orvandesses_lines() {
  if (g.inter_reached == -1 && g.death_warning_given == 0) {
    g.dialog_kind = 13;
  } else if (g.prologue_done == -1 && g.enigma_stage != 0 && g.enigma_solved == 0 &&
             g.sphere_offered == 0 && g.sphere_metal == 0) {
    g.sphere_hint_given = -1;
    g.dialog_kind = 12;
  } else if (g.prologue_done == -1 && g.vehicle_ready == -1 && g.map_found == -1 &&
             g.mission_given == 0 && g.sphere_hint_given == 0) {
    g.mission_given = -1;
    g.dialog_kind = 5;
  } else {
    return kGoesOn;
  }
  display_dialog();
  return kEnds;
}

void locked_laboratory_door() {
  sound("sound\\no5.wav", 0);
  if (g.prologue_done == 0 && g.lab_complete_announced == 0) sound("sound\\strange.wav", 11);
}

void laboratory_door() {
  if (g.prologue_done == -1)
    restore_location();
  else
    anim_induite();
}

// ---- Rules 45 to 91 ----

void slide_at_mothe18b() {
  sound("sound\\glisse.wav", 1);
  show_picture(From::Place, "MOTHE18.bit");
  let_events_run();
  attente(1.5);
}

bool moving_music_playing() { return g.moving_music_first == 1 || g.moving_music_second == 1; }
void moving_music_stops() {
  stop_music();
  g.moving_music_first = 99;
  g.moving_music_second = 99;
}

void house_music_starts() {
  g.house_music_on = 1;
  start_music("marie.mid");
}

void harp_replaces_house_music() {
  stop_music();
  g.house_music_on = 0;
  start_music("odeharp.mid");
}

// The Saint-Hermon knock-out, once every clue and object is in hand.
bool saint_hermon_due() {
  for (int i = 1; i <= 5; ++i)
    if (g.rouille_clues[i] != -1) return false;
  return g.pentagon_held == -1 && g.pentagram_held == -1 && g.flasks_held == -1 &&
         g.goblets_held == -1 && g.plant_list_found == -1 && g.rouil14a_seen == -1 &&
         g.glass_state == 2 && g.chalice_taken == -1 && g.doc_darek_mail_read == -1 &&
         g.rouille_knockout_done == 0;
}
void saint_hermon_knockout() {
  scene_input(false);
  let_events_run();
  assomer0();
  scene_input(true);
  let_events_run();
}

void shield_restarts() {
  g.shield_right_count = 0;
  g.shield_left_count = 0;
  g.shield_state = 1;
}

void shield_opens() {
  shield_restarts();
  ecu_ouvre();
}

// The shield's combination: the clicks each of its five stages needs in its view. Stages 1, 3
// and 5 are counted in the left view, 2 and 4 in the right one (left 1, right 4, left 2, right
// 5, left 3, as the notebook's "I, IV, II, V, III" tells).
constexpr std::array<int16_t, 5> kShieldCounts = {1, 4, 2, 5, 3};

enum class ShieldView : uint8_t { kLeft, kRight };

// A click in a side view of the shield raises that view's counter; when the counter equals the
// count of the current stage in its view, the stage is passed, and after the fifth the shield
// opens. A stage outside 1 to 5 (a game that has not been to ECU yet) passes nothing.
Outcome shield_click(ShieldView view) {
  int16_t& count = view == ShieldView::kLeft ? g.shield_left_count : g.shield_right_count;
  ++count;
  const int stage = g.shield_state;
  if (stage < 1 || stage > static_cast<int>(kShieldCounts.size())) return kGoesOn;
  const ShieldView counted_in = stage % 2 == 1 ? ShieldView::kLeft : ShieldView::kRight;
  if (view != counted_in || count != kShieldCounts[stage - 1]) return kGoesOn;
  count = 0;
  if (stage < static_cast<int>(kShieldCounts.size())) {
    ++g.shield_state;
    return kGoesOn;
  }
  shield_opens();
  return kEnds;
}
Outcome shield_left_view() { return shield_click(ShieldView::kLeft); }
void shield_right_view() { shield_click(ShieldView::kRight); }

// The stages of the second visit of the house, each set by the scene that reaches it.
void second_visit_stages() {
  const std::string scene = current_scene();
  if (scene == "2MAIS08A" && g.visit_mode == 1) g.second_visit_stage = 1;
  if (scene == "2MAIS01A" && g.visit_mode == 1) g.second_visit_stage = 2;
  if (scene == "ATELI03" && g.visit_mode == 1) g.second_visit_stage = 3;
  if (scene == "MAISON27" && g.meanwhile2_seen == -1 && g.second_visit_stage == 3)
    g.second_visit_stage = 4;
}

void arrested_at_the_castle() {
  game().Timer6.set_enabled(false);
  game_end_police();
}

// The search of the castle cell (zone 1 of PRISON07): Darek speaks at the third to the sixth
// searching click, and the key turns up at the last one the character needs, once he has spoken.
Outcome cell_search() {
  const int c = g.prison_clicks;
  const int needed = game().escape_clicks;
  g.prison_clicks = static_cast<int16_t>(c + 1);
  if (c >= 2 && c <= 5) {
    if (g.darek_prison_talk_done != 0) return kGoesOn;
    scene_input(false);
    let_events_run(2);
    app_darek();
    scene_input(true);
    let_events_run(2);
    return kEnds;
  }
  if (c + 1 >= needed) {
    if (g.darek_prison_talk_done == 0) return kEnds;
    g.prison_clicks = 99;  // the key is found
    sound("sound\\tombkey.wav", 1);
    attente(3);
  }
  return kGoesOn;
}

// The cell door opened with the key, and the shield's trap armed.
void cell_door() {
  g.castle_escape_stage = 1;
  attente_prise();
  scene_input(false);
  let_events_run();
  show_picture(From::Place, "pris.bit");
  let_events_run();
  attente(1);
  show_picture(From::Place, "prison07.bit");
  let_events_run();
  attente(1);
  sound("sound\\door03.wav", 1);
  attente(0.3);
  g.shield_content = 99;
  go_to_scene("CHAT309.TXT");
  scene_input(true);
  let_events_run();
}

bool castle_knockout_due() {
  return g.castle_escape_stage == 0 && g.visit_mode != 3 && g.rouille_knockout_done == 0 &&
         g.goblets_held == -1 && g.pentagon_held == -1 && g.pentagram_held == -1 &&
         g.flasks_held == 0;
}

void guardian_door() {
  if (g.book_taken == -1 && g.flasks_held == -1 && g.goblets_held == -1)
    app_gardien(3);
  else
    porte_gardien();
}

// The cards on the living room's table: the tarot puzzle, and the voice that tells it solved.
void tarot_table() {
  g.tarot_solved = 0;
  g.tarot_opened = -1;
  let_events_run();
  open_tarot();
  let_events_run();
  attente(4);
  let_events_run(2);
  if (g.tarot_solved == -1) sound("sound\\_tarot1.wav", 1);
  let_events_run();
}

// The study's CD player: the next of its three tracks at each press.
void cd_player() {
  if (++g.cd_sound_index > 2) g.cd_sound_index = 0;
  static constexpr const char* kTracks[] = {"sound\\cd.wav", "sound\\cd1.wav", "sound\\cd2.wav"};
  sound(kTracks[g.cd_sound_index], 1);
}

// ---- Rules 92 to 131 ----

void image_lever() {
  show_picture(From::Place, "IMAGEA.bit");
  let_events_run();
  sound("sound\\levier1.wav", 0);
  attente(2.5);
  sound("sound\\levier1.wav", 0);
  g.image_lever_down = opposite(g.image_lever_down);
}

// The door of IMAGE: before the pentagon is carried it opens while its own lever is down; after,
// only with its lever up and ARCHER31's lever of zone 2 at its third position.
Outcome image_door() {
  const bool shut =
      (g.pentagon_held == 0 && g.image_lever_down == 0) ||
      (g.pentagon_held == -1 && (g.archer_lever_count != 3 || g.image_lever_down == -1));
  if (shut) {
    sound("sound\\pasouvre.wav", 1);
    go_to_scene("IMAGE.TXT");
    return kEnds;
  }
  sound("sound\\poarc1.wav", 1);
  return kGoesOn;
}

void archer_lever() {
  if (++g.archer_lever_count > 3) g.archer_lever_count = 0;
}

void archer31_lever() {
  g.archer31_lever_pulled = -1;
  show_picture(From::Place, "ARCHER31B.bit");
  let_events_run();
  sound("sound\\levier1.wav", 0);
  attente(3.3);
  sound("sound\\pasouvre.wav", 0);
}

// The archers' passage at ARCHER20: a skilful or beginning player finds it open; otherwise it
// opens once both levers of ARCHER31 have been moved.
Outcome archers_passage() {
  if (g.attr_dexterity > 75 || g.opt_expert_player == 0) {
    g.archer31_lever_pulled = -1;
    g.archer_lever_count = 3;
  }
  if (g.archer_lever_count > 0 && g.archer31_lever_pulled == -1) {
    sound("sound\\poarc.wav", 1);
    go_to_scene("image01.txt");
    return kEnds;
  }
  return kGoesOn;
}

void couhe08_seen() {
  g.couhe08_seen = -1;
  if (g.couhe14_zone1_taken == -1) g.rouille_clues[5] = -1;
}

void couhe14_taken() {
  g.couhe14_zone1_taken = -1;
  if (g.couhe08_seen == -1) g.rouille_clues[5] = -1;
}

void mothe18a_picture() {
  show_picture(From::Place, "MOTHE18E.bit");
  let_events_run();
  attente(1);
}

void splash() {
  sound("sound\\splash.wav", 1);
  game_end3();
}

void castle_book() {
  sound("sound\\tbook.wav", 1);
  show_picture(From::Place, "CHAT221.bit");
  let_events_run();
  attente(2.3);
}

void plant_list() {
  sound("sound\\paper.wav", 1);
  g.plant_list_found = -1;
}

void out_of_the_cave() {
  g.cave_exit_found = -1;
  g.place_dir = g.disc_dir + "morland\\";
  go_to_scene("cimet02.txt");
}

// The voice at the Cheval Blanc: at every click before its scene, twice more after it, never
// after the Saint-Hermon knock-out.
void cheval_voices() {
  if (g.rouille_knockout_done == 0 && g.cheval_scene_done == -1 && g.cheval_voice_count < 2) {
    ++g.cheval_voice_count;
    sound("sound\\q1.wav", 1);
  }
  if (g.cheval_scene_done == 0) sound("sound\\q1.wav", 1);
}

void bmw05_death() {
  scene_input(false);
  let_events_run(3);
  show_picture(From::Place, "bmw04.bit");
  g.bmw05_death_seen = -1;
  let_events_run(3);
  attente(5);
  sound("sound\\_mort.wav", 1);
  g.bmw05_voice_played = -1;
  scene_input(true);
  let_events_run(3);
}

void tape_recorder() {
  g.input_lock = -1;
  scene_input(false);
  let_events_run(3);
  magneto_bm();
  scene_input(true);
  g.input_lock = 0;
  let_events_run();
}

void victim_uncovered() {
  if (g.victim_found == 0) sound("sound\\uncover.wav", 1);
  g.victim_found = -1;
}

void victims_room_entered() {
  g.victim_scene_entered = -1;
  g.victim_found = -1;
}

// ---- Rules 132 to 137 ----

void computer_off() {
  g.computer_active = 0;
  ord_clear();
}

void house_television(void (*video)()) {
  scene_input(false);
  let_events_run();
  video();
}

// clang-format off

// Rules 1 to 5: before the click's guards, for any button, also while input is locked.
const std::vector<Rule> kEarlyRules = {
    // number, key, zone, when, then do, and the click ...
    {1, Scene("POIT15BIS"), AnyZone, nullptr, harp_music, GoesOn},
    {2, Scene("EXITGROT"), AnyZone, [] { return g.igor_in_cave == -1; }, igor_at_cave_exit, EndsOrGoesOn},
    {3, Scene("MAISIN01"), AnyZone, [] { return g.knockout_stage == 2; }, ambush_from_behind, Ends},
    {4, Scene("SALON01"), AnyZone, [] { return g.knockout_stage == 2; }, ambush_in_living_room, Ends},
    {5, Scene("MAISON08"), AnyZone, [] { return g.knockout_stage == 0; }, [] { arm_shot(1200); }, GoesOn},
};

// Rules 6 to 131: after the hit test, with the clicked zone known.
const std::vector<Rule> kZoneRules = {
    // number, key, zone, when, then do, and the click ...
    {6, Scene("LIGU05", "CIMET01"), AnyZone, [] { return g.rouille_knockout_done == 0 && g.meanwhile4_seen == -1 && g.meanwhile5_seen == 0; }, [] { g.meanwhile5_seen = -1; meanwhile(5); }, Ends},
    {7, Scene("CHAT113"), AnyZone, [] { return g.open_chateau == -1 && g.castle_before_journal == 0 && g.rouille_knockout_done == 0 && g.meanwhile4_seen == 0; }, [] { g.meanwhile4_seen = -1; meanwhile(4); }, Ends},
    {8, Scene("MAISON05", "2MAIS03"), AnyZone, [] { return g.vehicle_ready == -1 && g.map_found == -1 && g.rouille_knockout_done == 0 && g.meanwhile_stage == 0; }, [] { meanwhile(1); }, Ends},
    {9, Scene("BUREAU05F", "BUREAU01F"), AnyZone, [] { return g.meanwhile_stage == 1 && g.rouille_knockout_done == 0 && g.meanwhile2_seen == 0; }, [] { g.meanwhile2_seen = -1; meanwhile(2); }, Ends},
    {10, AnyScene(), AnyZone, [] { return g.car_event_done == 0; }, roadside_car, EndsOrGoesOn},
    {11, Scene("CAMESCOPE"), AnyZone, nullptr, video_camescope, Ends},
    {12, Scene("EXGROT").in("ARCHER"), AnyZone, [] { return g.igor_in_cave == -1; }, igor_in_his_cave, Ends},
    {13, Scene("DORT_PIERRES"), 1, nullptr, retake_3, Ends},
    {13, Scene("DORT_PIERRES"), 2, nullptr, video_igor_hit, Ends},
    {14, Scene("INGROTFOOT"), 3, [] { return g.stones_held == -1; }, video_igor_hit, Ends},
    {15, Scene("ZOOMDORT"), Zones(2, 3), nullptr, video_igor_hit, Ends},
    {15, Scene("ZOOMDORT"), NotZones(2, 3), [] { return g.stones_held == -1; }, video_igor_hit, Ends},
    {16, Scene("EX_IGOR"), 1, nullptr, game_end_grotte, Ends},
    {16, Scene("EX_IGOR"), 2, nullptr, [] { go_to_scene("hide.txt"); }, Ends},
    {17, Scene("VERO22ZOOM"), AnyZone, nullptr, anim_veronique, Ends},
    {18, AnyScene().outside({"LABO", "MAISON", "CHATEAU", "ROUILLE"}), AnyZone, ambush_due, [] { knocked_out_to_the_cell(other_prison_darek); }, Ends},
    {19, Scene("COFFRELABOO"), AnyZone, nullptr, take_parkey, Ends},
    {20, Place("LABO"), 1, nullptr, laboratory_doors, EndsOrGoesOn},
    {21, Scene("RIVI06"), AnyZone, [] { return g.stones_held == -1; }, stones_to_the_river, Ends},
    {22, Scene("CELLULAR", "CELLULARA"), AnyZone, [] { return g.phone_stage == 1; }, answer_the_phone, GoesOn},
    {23, Scene("MAISIN01"), AnyZone, [] { return g.vehicle_ready == -1 && g.phone_stage == 0; }, the_phone_rings, GoesOn},
    {24, Scene("CHAT109"), NotZones(1), [] { return g.castle_escape_stage == 1 && g.igor_shadow_seen == -1; }, game_end_igor, Ends},
    {25, Scene("CHAT108"), AnyZone, [] { return g.castle_escape_stage == 1; }, game_end_igor, Ends},
    {26, Scene("IGOROMBRE"), 2, nullptr, igors_shadow, GoesOn},
    {27, Scene("BUREAU22"), 2, nullptr, television_news, EndsOrGoesOn},
    {28, Scene("2MAIS06A"), AnyZone, [] { return g.arrest_stage == 1 && g.visit_mode == 1; }, the_arrest, Ends},
    {29, Scene("IR02D").in("INTER"), AnyZone, [] { return g.death_warning_given == -1; }, video_to_end, Ends},
    {29, Scene("IR02D").in("INTER"), AnyZone, nullptr, ouxi, GoesOn},
    {30, Scene("IR03").in("INTER"), AnyZone, nullptr, anim_porte, Ends},
    {31, Scene("ZOOMPORTE"), AnyZone, nullptr, information_centre_door, Ends},
    {32, Scene("ZOOMBIBLIO").in("LABO"), AnyZone, nullptr, laboratory_book, GoesOn},
    {33, SceneContains("BOOK").in("LABO"), AnyZone, nullptr, laboratory_book, GoesOn},
    {34, Scene("SALLE5Z"), AnyZone, [] { return g.enigma_solved == -1; }, out_of_the_fifth_room, Ends},
    {34, Scene("SALLE5Z"), AnyZone, nullptr, ouxi, GoesOn},
    {35, Scene("ROUIL30A"), AnyZone, nullptr, dareks_house, EndsOrGoesOn},
    {36, Scene("CRETOUR"), AnyZone, nullptr, video_out, Ends},
    {37, Scene("STARTAL"), AnyZone, [] { return g.knockout_stage == 0; }, [] { arm_shot(2500); }, GoesOn},
    {38, Scene("MAISIN13"), 5, [] { return g.victim_found == 0; }, victim_not_found, Ends},
    {39, Scene("MAISON_ESCALIER"), 3, [] { return g.victim_found == 0; }, victim_not_found, Ends},
    {40, Scene("TIROIR"), AnyZone, nullptr, [] { g.map_found = -1; }, GoesOn},
    {41, Scene("DROMOS", "COFFRELABO"), AnyZone, nullptr, dromos_sound, GoesOn},
    {42, Scene("LABO1"), AnyZone, nullptr, orvandesses_lines, EndsOrGoesOn},
    {43, Scene("LABO_5N"), AnyZone, nullptr, locked_laboratory_door, GoesOn},
    {44, Scene("LABO_5"), 1, nullptr, laboratory_door, Ends},
    {45, Scene("BUREAU05"), 3, [] { return game().Text1.text().empty(); }, [] { sound("sound\\_PASSW.WAV", 1); }, GoesOn},
    {46, Scene("MOTHE18B"), 2, nullptr, slide_at_mothe18b, GoesOn},
    {47, Scene("2MAIS08A"), AnyZone, [] { return g.visit_mode == 1 && g.second_visit_stage < 4 && g.moving_music_second == 0; }, [] { g.moving_music_second = 1; start_music("moving.mid"); }, GoesOn},
    {48, Scene("MAISON02"), AnyZone, moving_music_playing, moving_music_stops, GoesOn},
    {49, Scene("MAISON26"), AnyZone, moving_music_playing, moving_music_stops, GoesOn},
    {50, Scene("2MAIS01"), AnyZone, [] { return g.moving_music_first == 0 && g.second_visit_stage != 5; }, [] { g.moving_music_first = 1; start_music("moving.mid"); }, GoesOn},
    {51, Scene("MAISIN01"), AnyZone, [] { return g.house_music_on == 0; }, house_music_starts, GoesOn},
    {52, Scene("BUREAU01"), AnyZone, [] { return g.house_music_on == 0 && g.visit_mode == 0 && g.second_visit_stage == 0; }, house_music_starts, GoesOn},
    {53, Scene("MAISIN02"), AnyZone, [] { return g.house_music_on == 1; }, harp_replaces_house_music, GoesOn},
    {54, Scene("GIRL1"), 1, nullptr, [] { g.victim_photo_seen = -1; }, GoesOn},
    {54, Scene("GIRL1"), 2, nullptr, [] { g.victim_note_read = -1; }, GoesOn},
    {55, Scene("MOTHE32E"), AnyZone, nullptr, take_livre, Ends},
    {56, Scene("DAREK3"), AnyZone, [] { return g.darek_house_stage != 2; }, [] { g.darek_house_stage = 1; }, GoesOn},
    {57, Scene("IOZ", "IOZO"), AnyZone, nullptr, [] { g.darek_house_stage = 2; }, GoesOn},
    {58, Scene("DAREK3O"), 1, nullptr, retake_pg, GoesOn},
    {58, Scene("DAREK3O"), 2, [] { return g.darek_house_stage != 2; }, [] { g.darek_house_stage = 1; }, GoesOn},
    {59, Scene("ROUIL06"), AnyZone, saint_hermon_due, saint_hermon_knockout, Ends},
    {60, Scene("ECU"), AnyZone, nullptr, shield_restarts, GoesOn},
    {61, Scene("ECU0"), AnyZone, [] { return g.shield_state != 0 && g.shield_left_count != 0 && g.opt_expert_player == 0; }, shield_opens, Ends},
    {62, Scene("ECU0L"), AnyZone, nullptr, shield_left_view, EndsOrGoesOn},
    {63, Scene("ECU0R"), AnyZone, nullptr, shield_right_view, GoesOn},
    {64, Scene("ECU0OP"), AnyZone, nullptr, take_pg, Ends},
    {65, Scene("GRIM04"), AnyZone, nullptr, [] { g.grim04_seen = -1; }, GoesOn},
    {66, Scene("ATELI10"), AnyZone, nullptr, [] { g.ateli10_seen = -1; }, GoesOn},
    {67, Scene("ATELI03"), AnyZone, nullptr, [] { g.ateli03_seen = -1; }, GoesOn},
    {68, Scene("2MAIS08A", "2MAIS01A", "ATELI03", "MAISON27"), AnyZone, [] { return g.second_visit_stage < 4; }, second_visit_stages, GoesOn},
    {69, Scene("POLICE").in("CHATEAU"), AnyZone, nullptr, arrested_at_the_castle, Ends},
    {70, Scene("MAISON09"), AnyZone, [] { return g.visit_mode == 1 && g.second_visit_stage != 4; }, game_end_flic, Ends},
    {71, Scene("2ROUI3F"), AnyZone, [] { return g.journal_stage != 2; }, [] { g.journal_stage = 1; }, GoesOn},
    {72, Scene("2ROUI3"), AnyZone, [] { return g.second_visit_stage == 4 && g.journal_stage != 2; }, video_tabac, Ends},
    {73, Scene("JOURNAL"), AnyZone, nullptr, [] { g.journal_stage = 2; }, GoesOn},
    {74, Scene("CHAT308"), AnyZone, [] { return g.castle_escape_stage == 1 && g.rouille_knockout_done == 0; }, game_end0, Ends},
    {75, Scene("PRISON07"), 1, [] { return g.prison_clicks <= game().escape_clicks; }, cell_search, EndsOrGoesOn},
    {76, Scene("PRISKEY"), AnyZone, nullptr, cell_door, Ends},
    {77, Scene("CHAT113"), AnyZone, castle_knockout_due, [] { knocked_out_to_the_cell(assomer); }, Ends},
    {78, Scene("FINC5B"), AnyZone, nullptr, guardian_door, Ends},
    {79, Scene("CHAT123A"), 3, nullptr, game_end99, Ends},
    {80, Scene("CHAT117"), 4, nullptr, [] { g.chat117_zone4_taken = -1; }, GoesOn},
    {81, Scene("SALON18"), AnyZone, nullptr, tarot_table, Ends},
    {82, Scene("RIVI29"), AnyZone, nullptr, take_3, Ends},
    {83, Scene("COUHE09PARCH"), AnyZone, nullptr, take_msg, Ends},
    {84, Scene("MAX"), AnyZone, nullptr, take_max, Ends},
    {85, Scene("BUREAUCD"), 2, nullptr, cd_player, GoesOn},
    {86, Scene("MAISON18", "MAISON16"), AnyZone, [] { return g.knockout_stage != 99; }, [] { g.knockout_stage = 2; }, GoesOn},
    {87, Scene("PFO"), AnyZone, nullptr, [] { g.pfo_seen = -1; }, GoesOn},
    {88, Scene("ROUIL21A"), AnyZone, nullptr, take_recipient, Ends},
    {89, Scene("BUREAUCD").in("MAISON"), AnyZone, [] { return g.victim_found == -1; }, [] { g.second_password_known = -1; }, GoesOn},
    {90, Scene("BUREAUCD"), 3, nullptr, [] { g.second_password_known = -1; }, GoesOn},
    {91, Scene("CIMET01"), 1, nullptr, [] { sound("sound\\ocim.wav", 1); }, GoesOn},
    {92, Scene("IMAGE"), 2, nullptr, image_lever, GoesOn},
    {93, Scene("IMAGE"), AnyZone, nullptr, image_door, EndsOrGoesOn},
    {94, Scene("ARCHER31"), 2, nullptr, archer_lever, GoesOn},
    {95, Scene("ARCHER31"), 3, nullptr, archer31_lever, GoesOn},
    {96, Scene("ARCHER20"), 1, [] { return g.rouille_knockout_done == 0 && g.pentagon_held == 0 && g.shield_content == 0; }, archers_passage, EndsOrGoesOn},
    {97, Scene("CHAT123"), 2, [] { return g.chalice_taken == -1 && g.rouille_knockout_done == 0; }, game_end7, Ends},
    {98, Scene("COUHE08"), AnyZone, nullptr, couhe08_seen, GoesOn},
    {99, Scene("COUHE14"), 1, nullptr, couhe14_taken, GoesOn},
    {100, Scene("MOTHE32C"), AnyZone, nullptr, [] { g.rouille_clues[4] = -1; }, GoesOn},
    {101, Scene("MOTHE18A"), 1, nullptr, mothe18a_picture, GoesOn},
    {102, Scene("LIVRE01"), AnyZone, nullptr, [] { g.livre01_seen = -1; }, GoesOn},
    {103, Scene("BUREAU22"), AnyZone, nullptr, [] { attente(0.05); }, GoesOn},
    {104, Scene("POT14A"), 1, nullptr, take_pots, GoesOn},
    {105, Scene("LIGU21"), 1, nullptr, [] { g.rouille_clues[2] = -1; }, GoesOn},
    {105, Scene("LIGU21"), 2, nullptr, [] { g.rouille_clues[3] = -1; }, GoesOn},
    {106, Scene("LIGU17"), AnyZone, nullptr, [] { g.ligu17_switch = opposite(g.ligu17_switch); }, GoesOn},
    {107, Scene("LIGU23"), AnyZone, nullptr, anim_hole, GoesOn},
    {108, Scene("MARTIN2"), AnyZone, nullptr, take_gobelets, Ends},
    {109, Scene("CHAT209"), 1, nullptr, [] { g.castle_entered = -1; }, GoesOn},
    {110, Scene("CHAT223"), AnyZone, [] { return g.chalice_taken == -1 && g.chalice_just_taken == -1 && g.rouille_knockout_done == 0; }, game_end4, Ends},
    {111, Scene("CHAT203", "CHAT205"), AnyZone, [] { return g.chalice_taken == -1 && g.rouille_knockout_done == 0; }, splash, Ends},
    {112, Scene("CHAT221B"), 1, nullptr, castle_book, GoesOn},
    {112, Scene("CHAT221B"), 2, nullptr, plant_list, GoesOn},
    {113, Scene("VERO2B"), 2, nullptr, [] { g.rouille_clues[1] = -1; }, GoesOn},
    {114, Scene("EXITGROT"), AnyZone, nullptr, out_of_the_cave, Ends},
    {115, Scene("TIRMARC"), AnyZone, nullptr, take_morland, Ends},
    {116, SceneContains("ZOOMTFIOLES").longer_than(11).trimmed(), AnyZone, nullptr, take_boule, Ends},
    {117, Scene("CHAT209A"), AnyZone, nullptr, take_calice, Ends},
    {118, Scene("CHAT128"), AnyZone, nullptr, take_plan, Ends},
    {119, Scene("FIND5A"), AnyZone, nullptr, take_penta, Ends},
    {120, Scene("CHAT227B"), AnyZone, [] { return g.key2_taken == -1 || g.castle_before_journal == -1; }, no_take_clef, Ends},
    {121, Scene("CHAT227"), AnyZone, [] { return g.key2_taken == 0; }, take_clef, Ends},
    {122, Scene("ROGER12"), AnyZone, nullptr, cheval_voices, GoesOn},
    {123, Scene("ROGER14"), AnyZone, [] { return g.cheval_scene_done == 0; }, roger_anim, Ends},
    {124, Scene("ROUIL14A"), AnyZone, nullptr, [] { g.rouil14a_seen = -1; }, GoesOn},
    {125, Scene("MAISIN20"), 2, nullptr, [] { g.maisin20_zone2_taken = -1; }, GoesOn},
    {126, Scene("BMW05"), AnyZone, nullptr, bmw05_death, GoesOn},
    {127, Scene("BMW07"), AnyZone, nullptr, tape_recorder, Ends},
    {128, Scene("SALON17"), AnyZone, [] { return g.victim_found == -1 && g.murder_done == 0; }, killer, Ends},
    {129, Scene("SALON16"), AnyZone, nullptr, victim_uncovered, GoesOn},
    {130, Target("GIRL1"), AnyZone, [] { return g.victim_scene_entered == 0; }, victims_room_entered, GoesOn},
    {131, Scene("MAISON21"), 3, nullptr, [] { sound("sound\\pasouvre.wav", 0); }, GoesOn},
};

// Rules 132 to 137: after the zone's sound has been chosen, just before the step into the
// zone's target.
const std::vector<Rule> kLateRules = {
    // number, key, zone, when, then do, and the click ...
    {132, Scene("MAISON24"), AnyZone, nullptr, velo_ok, GoesOn},
    {133, Scene("CLEF", "CLEFPAUL"), AnyZone, nullptr, clef_ok, GoesOn},
    {134, Scene("BUREAU18"), AnyZone, [] { return g.computer_active == 0; }, bogue_ord, Ends},
    {134, Scene("BUREAU18"), AnyZone, nullptr, computer_off, GoesOn},
    {135, Scene("SALON12"), AnyZone, nullptr, [] { g.morland_note_read = 1; }, GoesOn},
    {136, Scene("MAISIN06"), AnyZone, nullptr, [] { house_television(maison_tele); }, Ends},
    {137, Scene("TELEZOOM"), AnyZone, nullptr, [] { house_television(maison_tele_vide); }, Ends},
};

// clang-format on

}  // namespace

const ClickRules& click_rules() {
  static const ClickRules groups{kEarlyRules, kZoneRules, kLateRules};
  return groups;
}

}  // namespace orv
