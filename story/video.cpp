// The video window's notifications: the end-of-video dispatch and its companions.
//
// Every video start sets one flag that names its video (story/video_starters.cpp). When the
// video stops, the dispatcher's first row whose flag is set clears it, takes the video down and
// runs what follows; the ending videos set none and end on the last row, the end screen.
#include "story/video.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/game.h"
#include "engine/rules.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/score.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/chapters.h"
#include "flow/deaths.h"
#include "flow/knockouts.h"
#include "flow/lastform.h"
#include "flow/save_game.h"
#include "objects/animations.h"
#include "objects/ngma.h"
#include "objects/pickups.h"
#include "platform/app.h"
#include "scenes/exits_minimap.h"
#include "story/dialogue.h"

namespace orv {
namespace {

using namespace rules;

std::string sound_path(const char* file) { return g.install_dir + "sound\\" + file; }

// ---- Pieces of the teardown ----

void hide_layer() { game().Savepic.set_visible(false); }
void empty_video() { game().MCIWnd1.set_file_name(""); }
void release_video() {
  empty_video();
  game().MCIWnd1.command("Close");
}
void enable_scene() {
  game().Plan(1).set_enabled(true);
  game().Ikones(0).set_enabled(true);
}
void teardown() {
  hide_layer();
  release_video();
  enable_scene();
}

// The end of a sequence that held the turns: the video goes, and the layer.
void sequence_over(int16_t& flag) {
  release_video();
  game().cinematic_busy = 0;
  flag = 0;
  hide_layer();
}

void show_picture(PictureBox& panel, const std::string& path) {
  if (plat::Picture p = plat::load_picture(path)) panel.set_picture(std::move(p));
}

// ---- What follows each video, in the order of the table ----

void after_meanwhile() {
  // The interlude disabled nothing, so nothing is enabled again.
  game().playing_meanwhile = 0;
  hide_layer();
  empty_video();
  play_place_music();
}

void after_car() {
  Game& w = game();
  w.playing_car = 0;
  hide_layer();
  release_video();
  jetter_maison();
  w.Gamer.set_enabled(true);
  enable_scene();
}

void after_water() {
  game().water_object = 0;
  teardown();
  play(sound_path("vierge.wav"), 9);
}

void after_bad_water() {
  Game& w = game();
  w.water_object = 0;
  w.Plan(1).set_picture(nullptr);
  hide_layer();
  release_video();
  w.jail_end = 0;
  close_lost_game();
}

void after_camcorder() {
  Game& w = game();
  w.playing_camcorder = 0;
  hide_layer();
  release_video();
  w.cinematic_busy = 0;
  enable_scene();
}

void after_igor_sleep() {
  game().playing_igor_sleep = 0;
  show_scene("zoomdort.txt");
  play(sound_path("igoronfl.wav"), 9);
  teardown();
}

void after_appearance() {
  Game& w = game();
  attente(3);
  w.PNJ.set_caption("");
  w.playing_appearance = 0;
  enable_scene();
  w.Boitedial.move(0, 0);
  w.Boitedial.set_visible(true);
  hide_layer();
  release_video();
  start_conversation();
}

void after_to_end() {
  // The scene stays disabled: the final puzzle takes over.
  game().playing_to_end = 0;
  hide_layer();
  release_video();
  open_lastform();
}

void after_enigma() {
  Game& w = game();
  if (g.current_enigma == 3) {
    // The third enigma's video loops until the player acts on it (MCIWnd1_MouseAction). A video
    // that could not be played would stop again at once, for ever: it is not replayed, and the
    // player's press on the video window hands over all the same.
    if (w.MCIWnd1.is_open() && w.MCIWnd1.length_frames() > 0) {
      w.MCIWnd1.set_position(0);
      w.MCIWnd1.command("Play");
    }
    return;
  }
  w.playing_enigma = 0;
  teardown();
  open_ngma();
  show_scene("ENIGMA" + std::to_string(g.current_enigma) + ".txt");
  if (g.enigma_solved == -1 && g.current_enigma != g.pentacle_pieces) take_pentakle();
}

void after_tabac() {
  game().playing_tabac = 0;
  teardown();
  take_journal();
  show_scene("journal.txt");
}

void after_inter() {
  g.music_path = sound_path("odeharp.mid");
  play_midi(g.music_path);
  game().playing_inter = 0;
  g.place_dir = g.disc_dir + "inter\\";
  show_scene("ir01b.txt");
  teardown();
  g.lab_exit_open = 0;
  g.inter_reached = -1;
  g.mission_given = -1;
}

void after_arrest() {
  hide_layer();
  game().playing_arrest = 0;
  release_video();
  enable_scene();
  g.dialog_kind = 8;  // the police interrogation
  display_dialog();
}

void after_enter_lab() {
  Game& w = game();
  g.place_dir = g.disc_dir + "labo\\";
  g.scene_text_path = g.place_dir + "labo1.txt";
  txtopen(g.scene_text_path);
  // Shown as it stands, without the arrival's effects.
  show_picture(w.Plan(0), g.place_dir + g.scene_names[2] + ".bit");
  w.Plan(2).set_picture(w.Plan(0).picture());
  show_picture(w.Plan(1), g.place_dir + g.scene_names[1] + ".bit");
  hide_layer();
  g.playing_enter_lab = 0;
  w.cinematic_busy = 0;
  release_video();
  enable_scene();
}

// The laboratory's passages: the video ends on the room it led to.
void into_room(int16_t& flag, const char* descriptor) {
  flag = 0;
  game().cinematic_busy = 0;
  show_scene(descriptor);
  teardown();
}

void after_tele() {
  Game& w = game();
  release_video();
  w.cinematic_busy = 0;
  hide_layer();
  play(sound_path("vstop.wav"), 0);
  g.open_stpaul = -1;
  show_scene("MAISIN06.TXT");
  enable_scene();
  w.playing_tele = 0;
}

void after_tele_empty() {
  Game& w = game();
  hide_layer();
  show_scene("MAISIN13.TXT");
  release_video();
  w.cinematic_busy = 0;
  enable_scene();
  w.playing_tele_empty = 0;
}

void after_escape() {
  Game& w = game();
  w.playing_escape = 0;
  g.scene_text_path = g.place_dir + "2mais07a.txt";
  txtopen(g.scene_text_path);
  center();
  picload();
  hide_layer();
  release_video();
  w.cinematic_busy = 0;
  stop_music();  // the tension music of the escape
  enable_scene();
  g.murder_done = -1;
}

void after_prologue_door() {
  // The scene stays disabled: the prologue's chapter screen follows.
  sequence_over(game().door_followup);
  fin_induite1();
}

// What the player keeps on the way out of the laboratory, over its checkpoint.
int16_t GameState::*const kKeptFromLaboratory[] = {
    &GameState::enigma_solved,  &GameState::sphere_offered, &GameState::sphere_placed,
    &GameState::sphere_metal,   &GameState::mission_given,  &GameState::sphere_hint_given,
    &GameState::pentacle_pieces};

void after_laboratory_door() {
  Game& w = game();
  sequence_over(w.door_followup);

  int16_t kept[std::size(kKeptFromLaboratory)];
  for (size_t i = 0; i < std::size(kept); ++i) kept[i] = g.*kKeptFromLaboratory[i];
  const int16_t last = std::clamp<int16_t>(g.inventory_last, -1, 15);
  for (int i = 0; i <= last; ++i) w.inventory_backup[i] = g.inventory[i];

  g.save_target_path = g.install_dir + "SAVE\\TempSaveLabo";
  loadgame(g.save_target_path);

  for (size_t i = 0; i < std::size(kept); ++i) g.*kKeptFromLaboratory[i] = kept[i];
  if (g.pentacle_pieces != 0 && w.Cursor5.has(g.pentacle_pieces))
    w.objcur(18).set_picture(w.Cursor5(g.pentacle_pieces).picture());
  g.inventory_last = last;
  for (int i = 0; i <= last; ++i) g.inventory[i] = w.inventory_backup[i];

  if (w.load_failed != 0) {
    // No checkpoint to go back to: the player stays in the laboratory, whose scene the door
    // video had cleared, with the face and the portrait's timer back.
    show_scene(g.scene_names[1] + ".txt");
    show_player_face(0);
    w.Gamer.set_enabled(true);
  }
  progres();
  enable_scene();
}

void after_pendulum() {
  Game& w = game();
  sequence_over(w.playing_pendulum);
  plat::do_events();
  if (w.wake_kind == 4) plat::do_events();
  reanim();
  enable_scene();
}

void after_kidnap() {
  Game& w = game();
  sequence_over(w.playing_kidnap);
  // The opening conversation moves on.
  w.next_node = w.choice_next(w.chosen_phrase, w.dialog_node);
  w.dialog_node = w.next_node;
  p_copy();
}

void after_opening() {
  sequence_over(g.playing_opening);
  g.place_dir = g.disc_dir + "labo\\";
  g.scene_text_path = g.place_dir + "labo1.txt";
  app_plano();
  start_game(g.scene_text_path);
  enable_scene();
}

void after_ending() {
  // The ending videos set no flag: the end screen waits for a click.
  Game& w = game();
  attente(1);
  w.jail_end = w.police_ending != 0 ? -1 : 0;
  finale();
  g.input_lock = 0;
  w.Gamer.set_enabled(true);
  w.Savepic.set_enabled(true);
  w.Game_Over.set_caption("Cliquez pour continuer");
  w.Game_Over.set_visible(true);
  w.end_screen_waiting = -1;  // only now does a click leave it
}

Game& w() { return game(); }

// clang-format off
// number, key, zone, the video that stopped, what follows
const Rule kVideoEnds[] = {
    { 1, AnyScene(), AnyZone, [] { return w().playing_meanwhile != 0; },                     after_meanwhile,                                       Ends},
    { 2, AnyScene(), AnyZone, [] { return w().playing_car != 0; },                           after_car,                                             Ends},
    { 3, AnyScene(), AnyZone, [] { return w().water_object == 11; },                         after_water,                                           Ends},
    { 4, AnyScene(), AnyZone, [] { return w().water_object == 2 || w().water_object == 8; }, after_bad_water,                                       Ends},
    { 5, AnyScene(), AnyZone, [] { return w().playing_camcorder != 0; },                     after_camcorder,                                       Ends},
    { 6, AnyScene(), AnyZone, [] { return w().playing_igor_sleep != 0; },                    after_igor_sleep,                                      Ends},
    { 7, AnyScene(), AnyZone, [] { return w().playing_appearance != 0; },                    after_appearance,                                      Ends},
    { 8, AnyScene(), AnyZone, [] { return w().playing_to_end != 0; },                        after_to_end,                                          Ends},
    { 9, AnyScene(), AnyZone, [] { return w().playing_enigma != 0; },                        after_enigma,                                          Ends},
    {10, AnyScene(), AnyZone, [] { return w().playing_tabac != 0; },                         after_tabac,                                           Ends},
    {11, AnyScene(), AnyZone, [] { return w().playing_inter != 0; },                         after_inter,                                           Ends},
    {12, AnyScene(), AnyZone, [] { return w().playing_arrest != 0; },                        after_arrest,                                          Ends},
    {13, AnyScene(), AnyZone, [] { return g.playing_enter_lab != 0; },                       after_enter_lab,                                       Ends},
    {14, AnyScene(), AnyZone, [] { return w().playing_salle_in != 0; },                      [] { into_room(w().playing_salle_in, "salle5.TXT"); }, Ends},
    {15, AnyScene(), AnyZone, [] { return w().playing_salle_out != 0; },                     [] { into_room(w().playing_salle_out, "labo1.TXT"); }, Ends},
    {16, AnyScene(), AnyZone, [] { return w().playing_in != 0; },                            [] { into_room(w().playing_in, "finc1.TXT"); },        Ends},
    {17, AnyScene(), AnyZone, [] { return w().playing_out != 0; },                           [] { into_room(w().playing_out, "darek2.TXT"); },      Ends},
    {18, AnyScene(), AnyZone, [] { return w().playing_tele != 0; },                          after_tele,                                            Ends},
    {19, AnyScene(), AnyZone, [] { return w().playing_tele_empty != 0; },                    after_tele_empty,                                      Ends},
    {20, AnyScene(), AnyZone, [] { return w().playing_escape != 0; },                        after_escape,                                          Ends},
    {21, AnyScene(), AnyZone, [] { return w().door_followup == 1; },                         after_prologue_door,                                   Ends},
    {22, AnyScene(), AnyZone, [] { return w().door_followup == 2; },                         after_laboratory_door,                                 Ends},
    {23, AnyScene(), AnyZone, [] { return w().playing_pendulum != 0; },                      after_pendulum,                                        Ends},
    {24, AnyScene(), AnyZone, [] { return w().playing_kidnap != 0; },                        after_kidnap,                                          Ends},
    {25, AnyScene(), AnyZone, [] { return g.playing_opening != 0; },                         after_opening,                                         Ends},
    {26, AnyScene(), AnyZone, nullptr,                                                       after_ending,                                          Ends},
};
// clang-format on

}  // namespace

void Game::MCIWnd1_ModeChange(int mode) {
  if (mode != VideoWindow::kModeStopped) return;
  if (const Rule* row = first_match(kVideoEnds)) row->act();
}

void Game::MCIWnd2_ModeChange(int mode) {
  if (mode != VideoWindow::kModeStopped) return;
  // The end of the second enigma-3 video: the enigma window follows.
  Savepic.set_visible(false);
  MCIWnd2.set_file_name("");
  MCIWnd2.command("Close");
  MCIWnd1.zorder(0);
  enable_scene();
  open_ngma();
  if (g.enigma_solved != 0) {
    if (g.current_enigma != g.pentacle_pieces) take_pentakle();
    anim_inverse();  // the enigma room's door closes
  } else {
    video_bad_enigma();
  }
}

void Game::MCIWnd1_PositionChange(int64_t position) {
  if (playing_tabac == 0) return;
  // The face reacts to what the tobacconist says, then goes back to neutral.
  if (position >= 81 && position <= 89) {
    tabac_face_pos = static_cast<int32_t>(position);
    show_player_face(1);
  } else if (tabac_face_pos >= 0 && position - tabac_face_pos >= 8) {
    tabac_face_pos = -99;
    show_player_face(0);
  }
}

void Game::MCIWnd1_MouseAction() {
  if (playing_enigma == 0 || g.current_enigma != 3) return;
  playing_enigma = 0;
  Savepic.set_mouse_icon(Savepic_cur.picture());
  video_ngm3();
}

coverage::Table video_ends_table() {
  return coverage::numbered_table("end-of-video dispatcher", kVideoEnds);
}

}  // namespace orv
