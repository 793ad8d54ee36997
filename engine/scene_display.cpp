// Showing scenes on the strip. The viewport `Back` (540x340) shows part of the strip `Pic`
// (1920x480), which holds three 640x480 panels: `Plan` (1) in the middle with the current scene,
// `Plan` (0) and (2) at the sides with the turn scene's picture. A turn slides the strip towards a
// side panel, swaps the pictures and centres the strip again; edge pans and the arrow keys move
// it a little inside the picture.
#include "engine/scene_display.h"

#include <string>

#include "engine/game.h"
#include "engine/pointer.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/score.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/deaths.h"
#include "flow/knockouts.h"
#include "objects/animations.h"
#include "objects/takeform.h"
#include "platform/app.h"
#include "platform/text.h"
#include "scenes/zoom_arrivals.h"
#include "story/dialogue.h"
#include "story/video.h"

namespace orv {
namespace {

// A turn slide ends short of the side panel's centred view (-50 and -1330), where the swap and
// the re-centring take over.
constexpr int kLeftSlideEnd = -49;
constexpr int kRightSlideEnd = -1280;
// Edge pans reach this far from the centred strip.
constexpr int kPanReachX = 48;
constexpr int kPanReachY = 70;

std::string picture_path(const std::string& scene_name) {
  return g.place_dir + scene_name + ".bit";
}

// Loads a scene's picture into a panel; a picture that cannot be loaded leaves the panel as it was.
bool load_scene_picture(PictureBox& panel, const std::string& scene_name) {
  plat::Picture p = plat::load_picture(picture_path(scene_name));
  if (!p) return false;
  panel.set_picture(std::move(p));
  return true;
}

int centred_left() {
  Game& w = game();
  return w.Back.width() / 2 - w.Pic.width() / 2;
}

void center_horizontally() { game().Pic.set_left(centred_left()); }

// Something else has the screen: a wake-up, a sequence, a video, a lock.
bool turn_blocked() {
  Game& w = game();
  return w.wake_kind != 0 || g.input_lock == -1 || w.cinematic_busy == -1 || w.playing_tele == -1 ||
         w.playing_tele_empty == -1 || w.Savepic.visible() || w.entering_lab == -1 ||
         g.info_screen_active == -1 || g.short_lock == -1;
}

// The strip slides towards the side panel that holds the turn scene, then the turn scene's
// picture takes the middle and the old one goes to both sides.
void slide_and_swap(int arrow_index) {
  Game& w = game();
  PictureBox& strip = w.Pic;
  if (arrow_index == 2) {
    while (strip.left() < kLeftSlideEnd) strip.set_left(strip.left() + w.pan_step);
    strip.set_left(kLeftSlideEnd);
  } else {
    while (strip.left() > kRightSlideEnd) strip.set_left(strip.left() - w.pan_step);
  }
  w.Savepic.set_picture(w.Plan(1).picture());
  w.Plan(1).set_picture(w.Plan(0).picture());
  center_horizontally();
  w.Plan(0).set_picture(w.Savepic.picture());
  w.Plan(2).set_picture(w.Savepic.picture());
}

}  // namespace

void init_display() {
  Game& w = game();
  w.Pictureback.move(248, 455, 208, 107);
  w.Picture1.move(0, 0, 208, 107);
  w.prfore.set_points(688, 290, 761, 290);
  w.Back.move(50, 41, 540, 340);
  center();
  g.strip_left = static_cast<int16_t>(w.Pic.left());
  g.strip_top = static_cast<int16_t>(w.Pic.top());
  for (int i = 0; i <= 2; ++i) w.Plan(i).move(640 * i, 0);
}

void center() {
  Game& w = game();
  w.Pic.set_left(centred_left());
  w.Pic.set_top(w.Back.height() / 2 - w.Pic.height() / 2);
}

namespace {
void set_scene_input(bool on) {
  Game& w = game();
  w.Pic.set_enabled(on);
  for (int i = 6; i <= 9; ++i) w.Image1(i).set_enabled(on);
  w.Image6(2).set_enabled(on);
  w.Image6(3).set_enabled(on);
}
}  // namespace

void enable() { set_scene_input(true); }
void disable() { set_scene_input(false); }

void put_out_fire() {
  Game& w = game();
  w.Horus.set_enabled(false);
  w.NgmFire.set_visible(false);
}

void fleches() {
  Game& w = game();
  w.Image6(2).set_picture(nullptr);
  plat::do_events();
  w.Image6(3).set_picture(nullptr);
  plat::do_events();
}

void picload() {
  Game& w = game();
  const std::string scene = current_scene();

  // Scene rules on arrival.
  if (scene == "SALON15" && g.salon_trap_sprung == 0) {
    g.salon_trap_sprung = -1;
    play(g.install_dir + "sound\\trap.wav", 1);
  }
  if (scene == "MAISON16" || scene == "MAISON17") g.salon_trap_sprung = 0;
  if (scene == "SALON01" && g.salon_trap_sprung == -1) g.scene_names[2] = "SALON15";

  g.short_lock = 0;
  g.closeup_shown = 0;
  g.input_lock = 0;
  // The fire burns in ENIGMA4 only: whichever way the player left it, it goes out.
  if (scene != "ENIGMA4") put_out_fire();
  w.Pic.set_enabled(false);
  plat::do_events();

  if (g.scene_kind == "+" || g.scene_kind == "/" || g.scene_kind == "*") {
    zooming();
    load_scene_picture(w.Plan(0), g.scene_names[2]);
    w.Plan(2).set_picture(w.Plan(0).picture());
    if (g.zoom_drawn != -1) load_scene_picture(w.Plan(1), g.scene_names[1]);
  } else if (g.scene_kind == "-") {
    zooming1();
    scrolling_salle();
    w.Plan(0).set_picture(nullptr);
    w.Plan(2).set_picture(nullptr);
    if (g.zoom_drawn != -1) load_scene_picture(w.Plan(1), g.scene_names[1]);
  }

  progres();

  if (scene == "ENIGMA4") w.Horus.set_enabled(true);

  if (scene == "CHAT111" && g.igor_shadow_seen == -1) {
    attente(1);
    if (g.castle_escape_stage == 1) {
      plat::do_events();
      plat::do_events();
      animation_igor();
      w.Pic.set_enabled(true);
      g.castle_escape_stage = 2;
      plat::do_events();
      return;
    }
  }

  if (scene == "MOTOMAISON" && g.knockout_stage == -3) g.knockout_stage = -2;
  if (scene == "MAISON02" && g.knockout_stage == -2) {
    g.knockout_stage = -1;
    play(g.install_dir + "sound\\aaa.wav", 1);
  }

  assomer_start();

  w.Pic.set_enabled(true);
  plat::do_events();

  if (scene == "ARCHER3" && g.archer_sound_played == 0 && g.archer_sound_count < 3) {
    g.archer_sound_played = -1;
    ++g.archer_sound_count;
    play(g.install_dir + "sound\\archer.wav", 1);
  }
  if (scene == "BMW05" && g.bmw05_voice_played == 0) {
    g.bmw05_voice_played = -1;
    play(g.install_dir + "sound\\_vernon.wav", 1);
    pj_talk();
  }
  if (scene == "POLICE") w.Timer6.set_enabled(true);

  retest(g.last_x, g.last_y);
  plat::do_events();
}

bool picload1() {
  Game& w = game();
  PictureBox& middle = w.Plan(1);
  if (current_scene() != "ENIGMA4") put_out_fire();
  middle.set_visible(false);
  middle.set_picture(nullptr);
  // A picture that cannot be loaded ends the arrival; the middle panel is shown again first, so
  // that the scene view is never left hidden.
  auto fail = [&] {
    middle.set_visible(true);
    return false;
  };
  if (!load_scene_picture(w.Plan(0), g.scene_names[2])) return fail();
  w.Plan(2).set_picture(w.Plan(0).picture());
  if (!load_scene_picture(middle, g.scene_names[1])) return fail();
  attente(1.5);
  middle.set_visible(true);
  w.Mouche(7).set_visible(false);
  plat::do_events();
  return true;
}

void show_scene(const std::string& descriptor) {
  g.scene_text_path = g.place_dir + descriptor;
  txtopen(g.scene_text_path);
  picload();
}

bool show_frame(const std::string& name) {
  plat::Picture p = plat::load_picture(g.place_dir + name);
  if (!p) return false;
  game().Plan(1).set_picture(std::move(p));
  plat::do_events();
  return true;
}

void scrolling_salle() {
  if (in_place("LABO") || plat::contains(current_scene(), "SALLE")) return;
  Game& w = game();
  PictureBox& strip = w.Pic;
  constexpr int kStep = 16;
  if (w.clicked_zone == 2) {
    // The new picture comes in from the left.
    load_scene_picture(w.Plan(0), g.scene_names[1]);
    while (strip.left() < kLeftSlideEnd) {
      strip.set_left(strip.left() + kStep);
      plat::do_events();
    }
    strip.set_left(kLeftSlideEnd);
    w.Plan(1).set_picture(w.Plan(0).picture());
  }
  if (w.clicked_zone == 3) {
    // From the right; every move is painted at once.
    load_scene_picture(w.Plan(2), g.scene_names[1]);
    while (strip.left() > kRightSlideEnd) strip.set_left(strip.left() - kStep);
    w.Plan(1).set_picture(w.Plan(2).picture());
  }
  center_horizontally();
}

void Click_Ima6(int arrow_index) {
  if (arrow_index == 0) return;
  Game& w = game();
  w.pan_step = g.opt_fast_scroll == 1 ? 36 : 9;
  const std::string s = current_scene();

  // Side effects of leaving these scenes, even when no turn follows.
  if (in_place("MAISON") && s == "BUREAUCD" && g.victim_found == -1) g.second_password_known = -1;
  if (in_place("ARCHER") && s == "ZOOMDORT") play(g.install_dir + "sound\\vide._", 0);

  // In an enigma room the arrows leave the enigma.
  if (in_place("LABO") && plat::contains(s, "ENIGMA")) {
    w.Horus.set_enabled(false);
    w.NgmFire.set_visible(false);
    plat::do_events();
    plat::do_events();
    if (g.enigma_solved != 0) {
      anim_inverse();
    } else {
      plat::do_events();
      plat::do_events();
      video_bad_enigma();
    }
    return;
  }

  if (turning_impossible() || turn_blocked()) return;

  w.scan.set_visible(false);
  g.hint_shown = 0;
  w.Shape1.set_visible(false);
  w.Timer6.set_enabled(false);
  w.Image5.set_visible(false);
  close_side_windows();

  // The ambush in the house.
  if (s == "MAISIN01" && g.knockout_stage == 2) {
    g.knockout_stage = 99;
    assomer_back();
    return;
  }
  if (s == "SALON01" && g.knockout_stage == 2) {
    g.knockout_stage = 99;
    assomer_salon();
    return;
  }

  if (s == "MAISON08" && g.knockout_stage == 0) {
    w.Timer4.set_interval(1200);
    w.Timer4.set_enabled(true);
  }

  w.Bfly(8).set_visible(false);
  w.Mouche(7).set_visible(false);
  w.Label1.set_caption("");

  if (s == "ECU" && g.shield_content == 99 && g.rouille_knockout_done == 0) {
    game_end_ecu();
    return;
  }
  if (turn_scene() == "MOTHE16" && g.fatal_fall_armed == -1) {
    game_end6();
    return;
  }

  // Pan scenes do not slide: their turn scene simply takes over.
  if (g.scene_kind != "-") slide_and_swap(arrow_index);

  const std::string& turn_sound = g.scene_sounds[2];
  if (!turn_sound.empty() && turn_sound[0] != '0') play(g.install_dir + "sound\\" + turn_sound, 1);

  w.Plan(1).set_enabled(false);
  plat::do_events();
  plat::do_events();
  // A turn is not a zone click: the turn scene never slides in as a pan scene reached by a click
  // on a side zone would.
  w.clicked_zone = 0;
  g.scene_text_path = g.place_dir + g.scene_names[2] + ".txt";
  txtopen(g.scene_text_path);
  picload();
  w.Plan(1).set_enabled(true);
  plat::do_events();
  plat::do_events();
}

void Game::Image1_MouseMove(int edge, int, int, float, float) {
  if (wake_kind != 0 || cinematic_busy == -1 || playing_tele == -1 || playing_tele_empty == -1 ||
      playing_camcorder == -1)
    return;
  pan_step = g.opt_fast_scroll == 1 ? 3 : 1;
  Image6(2).set_picture(nullptr);
  Image6(3).set_picture(nullptr);
  switch (edge) {
    case 6:
      if (Pic.left() < g.strip_left + kPanReachX) Pic.set_left(Pic.left() + pan_step);
      break;
    case 8:
      if (Pic.left() > g.strip_left - kPanReachX) Pic.set_left(Pic.left() - pan_step);
      break;
    case 7:
      if (Pic.top() < g.strip_top + kPanReachY) Pic.set_top(Pic.top() + pan_step);
      break;
    case 9:
      if (Pic.top() > g.strip_top - kPanReachY) Pic.set_top(Pic.top() - pan_step);
      break;
  }
}

}  // namespace orv
