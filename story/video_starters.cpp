// The video starters. Most follow one pattern, written as a row of step letters in the order in
// which the steps run:
//
//   D  disable the scene panel Plan(1) and the icon bar Ikones(0)
//   C  centre the strip                        F  clear the two turn arrows
//   M  stop and close the music                S  silence any wave sound ("sound\vide._")
//   P  clear the scene panel (black under the video)
//   V  prepare_video: the layer over the viewport with the video loaded
//   G  set the video flag                      W  show the layer Savepic
//   Y  "Play"                                  X  the starter's own step, at its place
//
// The others are routines of their own below the table; they use the same steps where they can.
#include <functional>
#include <string>
#include <string_view>

#include "engine/coverage.h"
#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/chapters.h"
#include "platform/app.h"
#include "story/fades.h"
#include "story/video.h"
#include "story/voices.h"

namespace orv {
namespace {

std::string video_path(std::string_view file) {
  return g.install_dir + "video\\" + std::string(file);
}
std::string sound_path(std::string_view file) {
  return g.install_dir + "sound\\" + std::string(file);
}

bool female_player() { return g.player_char == "MARI" || g.player_char == "ALIC"; }

// A panel takes a picture only when it can be loaded; otherwise it keeps what it shows.
void show_picture(PictureBox& panel, const std::string& path) {
  if (plat::Picture p = plat::load_picture(path)) panel.set_picture(std::move(p));
}

// The video window fills the layer and has the file loaded, both display options on.
void load_video(const std::string& ff) {
  Game& w = game();
  w.MCIWnd1.set_file_name(ff);
  w.MCIWnd1.show_controls = true;
  w.MCIWnd1.show_title = true;
  w.MCIWnd1.move(0, 0, w.Savepic.width(), w.Savepic.height());
}

void place_layer_over_viewport() {
  Game& w = game();
  w.Savepic.set_picture(nullptr);
  w.Savepic.move(w.Back.left(), w.Back.top(), w.Back.width(), w.Back.height());
}

// A small window whose top-left corner lies on the point (x, y) of the scene picture, wherever
// the strip shows it.
void place_layer_on_scene(int width, int height, int x, int y) {
  Game& w = game();
  w.Savepic.set_picture(nullptr);
  w.Savepic.move(w.Back.left() + w.Pic.left() + w.Plan(1).left() + x,
                 w.Back.top() + w.Pic.top() + w.Plan(1).top() + y, width, height);
}

// What a start pattern needs besides its letters.
struct StartArgs {
  std::string file;           // V: the full path
  int16_t* flag = nullptr;    // G: the flag ...
  int16_t flag_value = -1;    // ... and its value
  std::function<void()> own;  // X
};

void run_steps(std::string_view steps, const StartArgs& a = {}) {
  Game& w = game();
  for (char step : steps) {
    switch (step) {
      case 'D':
        w.Plan(1).set_enabled(false);
        w.Ikones(0).set_enabled(false);
        break;
      case 'C':
        center();
        break;
      case 'F':
        fleches();
        break;
      case 'M':
        stop_music();
        break;
      case 'S':
        play(sound_path("vide._"), 0);
        break;
      case 'P':
        w.Plan(1).set_picture(nullptr);
        break;
      case 'V':
        prepare_video(a.file);
        break;
      case 'G':
        if (a.flag) *a.flag = a.flag_value;
        break;
      case 'W':
        w.Savepic.set_visible(true);
        break;
      case 'Y':
        w.MCIWnd1.command("Play");
        break;
      case 'X':
        if (a.own) a.own();
        break;
      default:
        break;
    }
  }
}

struct Starter {
  std::string_view routine;
  std::string_view file;  // in the video folder; empty: the routine chooses it
  std::string_view steps;
  int16_t Game::*flag;  // set by G
  void (*own)();        // X
};

void clear_end_flags_but_enigma() {
  Game& w = game();
  w.police_ending = w.bad_way_end = w.bad_pentacle_end = 0;
  w.enigma_end = -1;
}

// clang-format off
// routine, video file, steps, flag set by G, own step X
const Starter kStarters[] = {
    {"video_in",         "true.avi",       "DCFGMSVWY",  &Game::playing_in,         nullptr},
    {"video_out",        "exit.avi",       "DCFGMSVWY",  &Game::playing_out,        nullptr},
    {"video_salleout",   "5labo.avi",      "DCGMFSVWY",  &Game::playing_salle_out,  nullptr},
    {"video_sallein",    "labo5.avi",      "GMDFSVWY",   &Game::playing_salle_in,   nullptr},
    {"video_igor_hit",   "ihit.avi",       "DFMSVXWY",   nullptr,                   [] { game().police_ending = 0; }},
    {"video_igor_sleep", "isleep.avi",     "DFMSPVGWY",  &Game::playing_igor_sleep, nullptr},
    {"pendule",          "pendule.avi",    "DGMSPVWY",   &Game::playing_pendulum,   nullptr},
    {"pendule_paul",     "paulwait.avi",   "DGMSPVWY",   &Game::playing_pendulum,   nullptr},
    {"pendule_death",    "meanwhile3.avi", "DCGMSPVWY",  &Game::playing_pendulum,   nullptr},
    {"video_arrest",     "",               "DFMSPVGWY",  &Game::playing_arrest,     nullptr},
    {"video_tabac",      "",               "XDFMSPVWGY", &Game::playing_tabac,      [] { game().tabac_face_pos = 0; }},
    {"video_inter",      "inter.avi",      "GXFDMSPVWY", &Game::playing_inter,      [] { g.mission_given = -1; }},
    {"video_app_orvan",  "apporvan.avi",   "DCFMSXVWGY", &Game::playing_appearance, [] { game().PNJ.set_caption(""); }},
    {"video_bad_enigma", "enigma.avi",     "DFMSPVGXWY", &Game::enigma_end,         clear_end_flags_but_enigma},
    {"video_ngm",        "",               "DCFGMSVWPY", &Game::playing_enigma,     nullptr},
    {"video_to_end",     "N5enter.avi",    "DFSPVWGY",   &Game::playing_to_end,     nullptr},
    {"video_water",      "",               "DFCSXVWGY",  &Game::water_object,       nullptr},
    {"video_induite",    "porte.avi",      "CFDSVWPY",   nullptr,                   nullptr},
};
// clang-format on

const Starter& starter(std::string_view routine) {
  for (const Starter& s : kStarters)
    if (s.routine == routine) return s;
  return kStarters[0];  // every caller names a row of the table
}

// Runs a row of the table; `file`, `flag_value` and `own` stand in for the row's when given.
void start(std::string_view routine, std::string_view file = {}, int16_t flag_value = -1,
           std::function<void()> own = {}) {
  const Starter& row = starter(routine);
  coverage::reach(&row);
  StartArgs a;
  a.file = video_path(file.empty() ? row.file : file);
  a.flag = row.flag ? &(game().*row.flag) : nullptr;
  a.flag_value = flag_value;
  a.own = own ? std::move(own) : std::function<void()>(row.own);
  run_steps(row.steps, a);
}

// The small windows of the house television.
void television(std::string_view file, bool cassette, int16_t Game::*flag) {
  Game& w = game();
  run_steps("D");
  show_picture(w.Plan(1), g.place_dir + "maisin23.bit");
  run_steps("C");
  if (cassette) play(sound_path("cassette.wav"), 0);  // the cassette goes in
  place_layer_on_scene(328, 248, 188, 121);
  load_video(video_path(file));
  w.*flag = -1;
  run_steps("WY");
}

}  // namespace

void prepare_video(const std::string& ff) {
  place_layer_over_viewport();
  load_video(ff);
}

void video_in() { start("video_in"); }
void video_out() { start("video_out"); }
void video_salleout() { start("video_salleout"); }
void video_sallein() { start("video_sallein"); }
void video_igor_hit() { start("video_igor_hit"); }
void video_igor_sleep() { start("video_igor_sleep"); }
void pendule() { start("pendule"); }
void pendule_paul() { start("pendule_paul"); }
void pendule_death() { start("pendule_death"); }
void video_arrest() { start("video_arrest", female_player() ? "policeF.avi" : "policeH.avi"); }

void video_tabac() {
  std::string_view file;
  if (g.player_char == "MARI") file = "buralmarie.avi";
  if (g.player_char == "MARC") file = "buralmarc.avi";
  if (g.player_char == "ALIC") file = "buralice.avi";
  if (g.player_char == "PAUL") file = "buralpaul.avi";
  start("video_tabac", file);
}

void video_inter() { start("video_inter"); }
void video_app_orvan() { start("video_app_orvan"); }

void video_bad_enigma() {
  if (game().enigma_end != 0) return;  // the ending has begun already
  start("video_bad_enigma");
}

void video_ngm(const std::string& a) {
  if (game().playing_enigma != 0) return;  // it plays already
  start("video_ngm", a);
}

void video_to_end() { start("video_to_end"); }

void video_water(int n, int act) {
  // The empty glass is filled with the river's water; the chalice leaves the inventory as it is.
  auto fill_glass = [n, act] {
    if (n != 11) return;
    if (act >= 0 && act <= 15) g.inventory[act] = 12;
    g.glass_state = 2;
  };
  start("video_water", n == 11 ? "water.avi" : "badwater.avi", static_cast<int16_t>(n), fill_glass);
}

void video_induite() { start("video_induite"); }

void video_labo() {
  Game& w = game();
  g.playing_opening = -1;
  sound_copy(g.player_char);
  copy_dialog(0);
  g.game_status = 1;
  w.Deathplan.set_visible(true);
  w.Plan(1).set_enabled(false);  // the icon bar stays enabled
  run_steps("M");
  play(sound_path("strange.wav"), 11);  // the laboratory's ambience, looping
  run_steps("P");
  for (int i = 0; i <= 3; ++i) g.lab_marks[i] = 1;
  prepare_video(video_path("start.avi"));
  run_steps("W");
  // Under the layer the laboratory waits for the end of the video.
  show_picture(w.Plan(1), g.disc_dir + "labo\\labo1.bit");
  w.Back.set_visible(true);
  w.cinematic_busy = -1;
  plat::set_screen_mouse_pointer(plat::kPointerDefault);
  w.set_mouse_pointer(plat::kPointerCustom);
  run_steps("Y");
}

void video_labo1(const std::string& fil) {
  Game& w = game();
  w.entering_lab = -1;
  run_steps("M");
  g.house_music_on = 0;
  run_steps("DCF");
  fade_to_black();
  w.Plan(1).auto_redraw = false;
  prepare_video(fil);
  run_steps("W");
  show_picture(w.Plan(1), g.disc_dir + "labo\\labo1.bit");
  w.cinematic_busy = -1;
  run_steps("Y");
  w.entering_lab = 0;
  g.playing_enter_lab = -1;
}

void fuite_video() {
  Game& w = game();
  run_steps("D");
  g.escape_video_seen2 = g.escape_video_seen = -1;
  run_steps("S");
  // The one video that starts music instead of stopping it.
  g.music_path = sound_path("tension.mid");
  play_midi(g.music_path);
  run_steps("P");
  w.Picture1.set_visible(false);
  StartArgs escape;
  escape.file = video_path("fuite.avi");
  escape.flag = &w.playing_escape;
  run_steps("VGWY", escape);
}

void video_mean(int m) {
  Game& w = game();
  run_steps("MS");
  // Full screen: it covers the scene and the icon bar, so it disables neither.
  w.Savepic.set_picture(nullptr);
  w.Savepic.move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  w.MCIWnd1.set_file_name(video_path("meanwhile" + std::to_string(m) + ".avi"));
  w.MCIWnd1.show_controls = true;
  w.MCIWnd1.show_title = true;
  constexpr int kWidth = 800, kHeight = 450;
  w.MCIWnd1.move(w.Savepic.width() / 2 - kWidth / 2, w.Savepic.height() / 2 - kHeight / 2, kWidth,
                 kHeight);
  plat::do_events();
  plat::do_events();
  run_steps("YW");
  w.playing_meanwhile = -1;
}

void video_camescope() {
  Game& w = game();
  run_steps("DC");  // the music goes on
  place_layer_on_scene(147, 101, 190, 143);
  load_video(video_path("camescope.avi"));
  w.playing_camcorder = -1;
  run_steps("WY");
}

void maison_tele() { television("tele.avi", true, &Game::playing_tele); }
void maison_tele_vide() { television("tele0.avi", false, &Game::playing_tele_empty); }

void video_alex() {
  // In front of the open dialogue box; the conversation goes on at its end.
  game().playing_kidnap = -1;
  run_steps("S");
  place_layer_over_viewport();
  attente(1.5);
  load_video(video_path("enleve.avi"));
  run_steps("WY");
}

void video_ngm3() {
  Game& w = game();
  plat::do_events();
  plat::do_events();
  w.MCIWnd2.set_visible(true);
  w.MCIWnd2.set_file_name(video_path("3NGM.avi"));
  w.MCIWnd2.move(0, 0, w.Savepic.width(), w.Savepic.height());
  w.MCIWnd1.zorder(1);
  w.MCIWnd1.set_file_name("");
  w.MCIWnd1.command("Close");
  plat::do_events();
  w.MCIWnd2.command("Play");
}

void test_video_bmw() {
  Game& w = game();
  w.car_event_busy = 0;
  for (std::string_view word : {"MAISON", "CHATEAU", "LABO", "CHEVAL", "VERO"})
    if (in_place(word)) return;
  for (int16_t open :
       {g.open_stpaul, g.open_rouille, g.open_cimetiere, g.cheval_scene_done, g.open_cheval})
    if (open != -1) return;
  for (int16_t known : {g.victim_found, g.bmw05_voice_played, g.second_visit_allowed})
    if (known != -1) return;
  g.visit_mode = 0;
  if (g.second_visit_stage >= 4 || g.arrest_stage != 1) return;

  // The event starts: the scene click that called it stops here.
  w.car_event_busy = -1;
  g.study_f_variant = -1;
  g.journal_stage = 1;
  g.visit_mode = 1;
  g.second_visit_started = -1;
  g.moving_music_second = 0;
  run_steps("DFCMS");
  w.Gamer.set_enabled(false);
  w.Plan(1).set_mouse_icon(w.Image1(2).picture());

  play(sound_path("creve.wav"), 1);  // the puncture
  attente(0.5);
  show_hurt_face();
  run_steps("P");
  attente(6);

  prepare_video(video_path(female_player() ? "carF.avi" : "carH.avi"));
  run_steps("W");
  w.playing_car = -1;
  g.car_event_done = -1;
  run_steps("Y");
  w.Gamer.set_enabled(true);
}

void other_prison_darek() {
  Game& w = game();
  run_steps("D");
  w.wake_kind = 1;
  w.Gamer.set_enabled(false);
  run_steps("CM");
  play(sound_path("assomer.wav"), 1);
  show_hurt_face();
  fade_to_black();
  plat::do_events();
  plat::do_events();
  pendule();
}

void anim_induite() {
  game().door_followup = 1;
  video_induite();
}

void fin_induite1() {
  g.chapter_stage = 0;
  run_steps("S");
  historique_new(g.chapter_stage);
}

void jetter_maison() {
  if (g.castle_return_stage == 2) g.castle_return_stage = 3;
  g.place_dir = g.disc_dir + "maison\\";
  g.scene_text_path = g.place_dir + "green_maison.txt";
  txtopen(g.scene_text_path);
  picload1();
}

coverage::Table video_starters_table() {
  coverage::Table t{"video starters", {}};
  for (const Starter& s : kStarters) t.rows.push_back({std::string(s.routine), &s, 0, {}, {}});
  return t;
}

}  // namespace orv
