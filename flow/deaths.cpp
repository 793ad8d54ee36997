// The ten deaths. Every one opens the same way (input locked, the music stopped, the scene view
// disabled), runs its own script of frames, sounds and waits in the scene view, and closes the
// same way: the end screen, a new game's values, the title window, the play screen unloaded.
#include "flow/deaths.h"

#include <span>
#include <string_view>

#include "engine/coverage.h"
#include "engine/game.h"
#include "engine/new_game.h"
#include "engine/scene_display.h"
#include "engine/scene_questions.h"
#include "engine/sequence.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/introd.h"
#include "platform/app.h"

namespace orv {
namespace {

using namespace sequence;

// What a death's opening does right after the turn arrows are cleared.
enum class AfterArrows : uint8_t { kNothing, kHurtFace, kShortPause };

// clang-format off

// The scripts, one step per entry, in their order (waits in quarter seconds).
constexpr Step kIgor[] = {
    Sound("tirigor.wav", 1), Wait(0.77), HurtFace, FadeToBlack, Clear, Events(2),
};
constexpr Step kGrotte[] = {
    PlaceFrame("ex_igor_tire.bit"), Events(2),  // three passes with the show's own
    Sound("tirigor.wav", 1), Wait(1), HurtFace, Clear,
};
constexpr Step kEnd0[] = {
    Sound("tir.wav", 1), Wait(2), HurtFace, Clear, Wait(1),
};
constexpr Step kEnd3[] = {
    FadeToBlack, Wait(2), Clear,
};
constexpr Step kEnd4[] = {
    Frame("CHAT223C.bit"), Wait(3), Sound("blood.wav", 1), Wait(1), HurtFace, Frame("BLOOD.bit"),
    Wait(2), FadeToBlack, Wait(1.2), Clear, Wait(2),
};
constexpr Step kFall[] = {
    Frame("MOTHE16.bit"), Wait(1), Sound("wind1.wav", 0), Sound("impact.wav", 1),
    Frame("MOTHE16b.bit"), Wait(0.5),
    Frame("MOTHE16c.bit"), Wait(0.4), Frame("MOTHE16d.bit"), Wait(0.4), Frame("MOTHE16e.bit"), Wait(0.4),
    Frame("MOTHE16f.bit"), Wait(0.4), Frame("MOTHE16g.bit"), Wait(0.4),
    Face(1),  // the open mouth, not the hurt face
    FadeToWhite, Wait(1),
};
constexpr Step kEnd7[] = {
    Clear, Wait(3), Sound("red.wav", 1), HurtFace, Wait(2),
};
constexpr Step kEnd99[] = {
    Frame("chat123.bit"), Sound("dar.wav", 0), Wait(0.4), Sound("tir.wav", 1), Wait(0.8), HurtFace,
    FadeToBlack, Wait(0.06), Events(1), Wait(0.8),
};
constexpr Step kShieldTrap[] = {
    Sound("tir.wav", 0), Sound("ah.wav", 0), Wait(0.2), Frame("dalle01.bit"), Sound("douleur.wav", 1),
    Wait(0.3), HurtFace, Frame("dalle02.bit"), Wait(0.3), Frame("DB0.bit"),
    Frame("DB1.bit"), Wait(0.05), Frame("DB2.bit"), Wait(0.05), Frame("DB3.bit"), Wait(0.05),
    Frame("DB4.bit"), Wait(0.05), Frame("DB5.bit"), Wait(0.05), Frame("DB6.bit"), Wait(0.05),
    Clear, Wait(7),
};

struct Death {
  std::string_view routine;
  bool clears_jail_end;  // jail_end = 0 before anything else
  bool centres;          // the strip is re-centred
  AfterArrows after_arrows;
  std::span<const Step> script;
};

// routine, clears jail_end, centres, right after the arrows, script
constexpr Death kDeaths[] = {
    {"game_end_igor",   true,  true,  AfterArrows::kNothing,    kIgor},
    {"game_end_grotte", true,  true,  AfterArrows::kNothing,    kGrotte},
    {"game_end0",       false, true,  AfterArrows::kNothing,    kEnd0},
    {"game_end3",       false, true,  AfterArrows::kHurtFace,   kEnd3},
    {"game_end4",       false, true,  AfterArrows::kNothing,    kEnd4},
    {"game_end6",       false, true,  AfterArrows::kNothing,    kFall},
    {"game_end7",       false, false, AfterArrows::kNothing,    kEnd7},
    {"game_end99",      false, true,  AfterArrows::kShortPause, kEnd99},
    {"game_end_ecu",    false, true,  AfterArrows::kNothing,    kShieldTrap},
};

// clang-format on

void open_death(const Death& d) {
  Game& w = game();
  if (d.clears_jail_end) w.jail_end = 0;
  g.input_lock = -1;
  w.Gamer.set_enabled(false);
  if (d.centres) center();
  fleches();
  switch (d.after_arrows) {
    case AfterArrows::kHurtFace:
      show_hurt_face();
      break;
    case AfterArrows::kShortPause:
      attente_prise();
      break;
    case AfterArrows::kNothing:
      break;
  }
  w.Plan(1).set_enabled(false);
  w.Ikones(0).set_enabled(false);
  plat::do_events();
  stop_music();
  w.Plan(1).set_mouse_icon(w.Image1(2).picture());
  plat::do_events();
}

void die(std::string_view routine) {
  for (const Death& d : kDeaths) {
    if (d.routine != routine) continue;
    coverage::reach(&d);
    open_death(d);
    run_steps(d.script);
    close_lost_game();
    return;
  }
}

}  // namespace

void close_lost_game() {
  finale();
  nouveau_jeu();
  introd().load();
  game().unload();
}

void game_end_igor() { die("game_end_igor"); }
void game_end_igorbis() { game_end_igor(); }
void game_end_grotte() { die("game_end_grotte"); }
void game_end0() { die("game_end0"); }
void game_end3() { die("game_end3"); }
void game_end4() { die("game_end4"); }
void game_end6() { die("game_end6"); }
void game_end7() { die("game_end7"); }
void game_end99() { die("game_end99"); }
void game_end_ecu() { die("game_end_ecu"); }

coverage::Table deaths_table() {
  coverage::Table t{"deaths", {}};
  for (const Death& d : kDeaths) t.rows.push_back({std::string(d.routine), &d, 0, {}, {}});
  return t;
}

}  // namespace orv
