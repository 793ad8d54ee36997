// The end screen of a lost game, the video endings that lead to it, and the click that leaves it.
#include <string>
#include <string_view>

#include "engine/game.h"
#include "engine/new_game.h"
#include "engine/scene_display.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/deaths.h"
#include "flow/introd.h"
#include "platform/app.h"
#include "story/video.h"

namespace orv {
namespace {

constexpr const char* kEndCaption = "Votre quête s'achève ici ....";

Game& w() { return game(); }

void let_events_run(int times) {
  for (int i = 0; i < times; ++i) plat::do_events();
}

std::string silence() { return g.install_dir + "sound\\vide._"; }

// The end picture of the disc's "END\" folder: the character's tomb, unless an end flag says
// otherwise; the flags are tested in this order, so the last one set wins.
std::string end_picture() {
  Game& s = w();
  std::string name = "tombe" + g.player_char + ".bit";
  if (s.jail_end == -1) name = "jail.bit";
  if (s.enigma_end == -1) name = "enigma.bit";
  if (s.bad_way_end == -1) name = "badway.bit";
  if (s.bad_pentacle_end == -1) name = "badpenta.bit";
  return g.disc_dir + "END\\" + name;
}

// clang-format off

struct VideoEnding {
  std::string_view routine;
  const char* video;
  bool clears_scene;  // the scene view goes black a second before the video
  void (*end_flags)();
};

// routine, video, clears the scene, the end flags it sets
const VideoEnding kVideoEndings[] = {
    {"game_end_faux",   "video\\pics.avi",            false, [] { w().bad_way_end = 0; w().bad_pentacle_end = -1; w().police_ending = 0; }},
    {"game_end_world",  "video\\false.avi",           false, [] { w().police_ending = 0; w().bad_way_end = -1; w().bad_pentacle_end = 0; }},
    {"game_end_flic",   "video\\last_arrest.avi",     true,  [] { w().police_ending = -1; }},
    {"game_end_police", "video\\vallorgeArrest.avi",  true,  [] { w().police_ending = -1; }},
};

// clang-format on

void start_video_ending(std::string_view routine) {
  for (const VideoEnding& e : kVideoEndings) {
    if (e.routine != routine) continue;
    Game& s = w();
    s.Plan(1).set_enabled(false);
    s.Ikones(0).set_enabled(false);
    stop_music();
    fleches();
    plat::do_events();
    play(silence(), 0);
    if (e.clears_scene) {
      s.Plan(1).set_picture(nullptr);
      attente(1);
    }
    prepare_video(g.install_dir + e.video);
    e.end_flags();
    s.Savepic.set_visible(true);
    s.MCIWnd1.command("Play");
    return;
  }
}

// Both clicks that leave the end screen; the one on the picture lets events run a little longer
// before the caption goes.
void leave_end_screen(bool on_picture) {
  Game& s = w();
  g.input_lock = 0;
  s.Plan(1).set_picture(nullptr);
  let_events_run(2);
  s.Savepic.set_visible(false);
  if (on_picture) let_events_run(3);
  s.Game_Over.set_visible(false);

  play(silence(), 0);
  stop_music();
  g.house_music_on = 0;
  g.save_target_path.clear();

  s.Image6(2).set_picture(nullptr);
  s.Image6(3).set_picture(nullptr);
  s.Ikones(0).set_picture(s.Ikones(5).picture());

  nouveau_jeu();
  introd().load();
  s.unload();
}

// The end screen takes its leaving click only once it waits for one: neither while a video
// plays in the layer nor while the end screen is still being put up.
bool end_screen_takes_click() {
  Game& s = w();
  if (s.end_screen_waiting == 0 || g.game_status != 4) return false;
  s.end_screen_waiting = 0;
  s.Savepic.set_enabled(false);
  return true;
}

}  // namespace

void finale() {
  Game& s = w();
  g.game_status = 4;
  s.playing_to_end = 0;
  g.input_lock = -1;
  s.Gamer.set_enabled(false);
  // No click on the layer until the end screen is complete and waits for it.
  s.Savepic.set_enabled(false);
  plat::do_events();

  s.Portrait.set_picture(s.Thanatos.picture());
  plat::do_events();
  if (s.jail_end != -1) s.Deathplan.set_picture(s.Image2(18).picture());
  plat::do_events();
  attente(4);
  let_events_run(3);

  // Painted through Plan(0) into the layer, which keeps it, stretched to the whole screen. A
  // missing picture leaves a black screen, not whatever the panel or the layer showed before.
  plat::Picture picture = plat::load_picture(end_picture());
  if (!picture) s.Savepic.set_picture(nullptr);
  s.Plan(0).set_picture(std::move(picture));
  s.Savepic.move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  s.MCIWnd1.set_visible(false);
  s.MCIWnd2.set_visible(false);
  plat::do_events();
  s.Savepic.auto_redraw = true;
  s.Savepic.paint_picture(s.Plan(0).picture(), 0, 0, plat::kScreenWidth, plat::kScreenHeight);
  s.Savepic.set_visible(true);
  let_events_run(2);

  s.Game_Over.set_font("Old English", 20);
  s.Game_Over.set_fore_color(plat::rgb(127, 127, 127));
  s.Game_Over.set_auto_size(true);
  s.Game_Over.set_caption(kEndCaption);
  s.Game_Over.move(0, 535);
  s.Game_Over.set_visible(true);

  s.Plan(0).set_picture(nullptr);
  let_events_run(4);
  play(g.install_dir + "sound\\finale.wav", 0);
}

void game_end_faux() { start_video_ending("game_end_faux"); }
void game_end_world() { start_video_ending("game_end_world"); }
void game_end_flic() { start_video_ending("game_end_flic"); }
void game_end_police() { start_video_ending("game_end_police"); }

void Game::Savepic_Click() {
  if (!end_screen_takes_click()) return;
  plat::do_events();
  leave_end_screen(true);
}

void Game::Game_Over_Click() {
  if (!end_screen_takes_click()) return;
  leave_end_screen(false);
}

}  // namespace orv
