// The five knock-outs, the wake-ups that follow their interlude videos and the house's door scene,
// each a row of steps in its order (waits in quarter seconds, sound flags beside the sounds).
#include "flow/knockouts.h"

#include <span>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_questions.h"
#include "engine/sequence.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "objects/inventory.h"
#include "platform/app.h"
#include "story/video.h"

namespace orv {
namespace {

using namespace sequence;

// The small acts of the rows.
template <int Kind>
void wake() {
  game().wake_kind = Kind;
}
void portrait_off() { game().Gamer.set_enabled(false); }
void portrait_on() { game().Gamer.set_enabled(true); }
void scene_off() {
  Game& w = game();
  w.Plan(1).set_enabled(false);
  w.Ikones(0).set_enabled(false);
}
void scene_on() {
  Game& w = game();
  w.Ikones(0).set_enabled(true);
  w.Plan(1).set_enabled(true);
}
void panel_on() { game().Plan(1).set_enabled(true); }
void neutral_pointer() {
  Game& w = game();
  w.Plan(1).set_mouse_icon(w.Image1(2).picture());
}
// The scene view takes the current scene's picture again: the player is where they fell.
void scene_again() {
  if (plat::Picture p = plat::load_picture(g.place_dir + g.scene_names[1] + ".bit"))
    game().Plan(1).set_picture(std::move(p));
}
bool paul() { return g.player_char == "PAUL"; }
bool not_paul() { return !paul(); }
void castle_cell() {
  g.place_dir = g.disc_dir + "chateau\\";
  show_scene("prison06.txt");
}
void knocked_out_at_saint_hermon() { g.rouille_knockout_done = -1; }
// The danger meter runs back from frame 6 to the safe frame, one frame a tick.
void meter_back_to_safe() {
  Game& w = game();
  w.meter_frame = 6;
  w.meter_target = 0;
  w.meter_step = -1;
  w.MortTimer.set_interval(40);
  w.MortTimer.set_enabled(true);
}
void saint_hermon_cell() { show_scene("2r.txt"); }
void river_bank() { show_scene("rivi06.txt"); }
void door_scene_begins() {
  g.hint_shown = -1;
  game().Plan(1).set_enabled(false);
}
void door_opened() { g.knockout_stage = 0; }

// clang-format off

// The knock-outs; each ends with its interlude video playing.
constexpr Step kCastleBlow[] = {  // assomer
    Call(wake<1>), Call(portrait_off), Call(center), Sound("assomer.wav", 1), HurtFace, Wait(2), Call(stop_music),
    Frame("chat230.bit"), Wait(0.09), Frame("a2.bit"), Wait(0.09), Frame("a21.bit"), Wait(0.06), Frame("a22.bit"), Wait(0.06),
    Frame("a23.bit"), Wait(1), Frame("a24.bit"), Wait(0.05), Frame("a25.bit"), Wait(0.05), Frame("a26.bit"), Wait(0.05),
    Frame("a27.bit"), Wait(0.8), Clear, Wait(1), Call(pendule),
};
constexpr Step kBlowFromBehind[] = {  // assomer_back
    Call(wake<2>), Call(stop_music), Call(portrait_off), Call(center), Call(fleches), Call(scene_off), Events(1),
    Sound("assomer0.wav", 1), Wait(1), HurtFace,
    Frame("_alf5.bit"), Wait(0.08), Frame("_alf6.bit"), Wait(0.08), Frame("_alf7.bit"), Wait(0.08),
    FadeToBlack, Clear, Wait(1), Only(paul, Call(pendule_paul)), Only(not_paul, Call(pendule)),
};
constexpr Step kLivingRoomBlow[] = {  // assomer_salon
    Call(wake<3>), Call(stop_music), Call(portrait_off), Call(center), Call(fleches), Call(scene_off), Events(2),
    Sound("assomer0.wav", 1), Wait(1), HurtFace,
    Frame("_s1.bit"), Wait(0.04), Frame("_s2.bit"), Wait(0.04), Frame("_s3.bit"), Wait(0.04),
    Clear, Wait(1), Call(pendule),
};
constexpr Step kSaintHermonBlow[] = {  // assomer0; its caller keeps the scene view off
    Call(wake<4>), Call(stop_music), Call(portrait_off), Call(center), Call(fleches),
    Frame("rouil30.bit"), Wait(1), Frame("croche1.bit"), Wait(0.17), Frame("croche2.bit"), Wait(0.17), Frame("croche3.bit"),
    Sound("assomer0.wav", 1), HurtFace, Wait(0.3), Frame("rouil30.bit"), Wait(0.6),
    Frame("rfad1.bit"), Wait(0.01), Frame("rfad2.bit"), Wait(0.01), Frame("rfad3.bit"), Wait(0.01), Frame("rfad4.bit"), Wait(0.01),
    Clear, Events(1), Wait(1), Call(pendule_death),
};
constexpr Step kRiverBlow[] = {  // assomer_eaux; any kind but 0 serves until the last step
    Call(wake<2>), Call(stop_music), Call(portrait_off), Call(center), Call(fleches), Call(scene_off), Call(neutral_pointer),
    Events(1), Sound("igorbis.wav", 1), Wait(2), HurtFace, FadeToBlack, Clear, Events(1), Wait(2),
    Call(wake<5>), Call(pendule),
};

// The wake-ups, by wake_kind.
constexpr Step kWakeInCastleCell[] = {
    Frame("a2a.bit"), Wait(0.01), Frame("a3.bit"), Wait(0.01), Frame("a4.bit"), Wait(0.01), Frame("a5.bit"), Wait(0.01),
    Call(voleur), Call(castle_cell),
};
constexpr Step kWakeWhereFallenInTheHouse[] = {
    Events(2), Only(paul, Wait(4)), Only(paul, Sound("diwalk.wav", 0)), Only(paul, Events(2)),  // Paul waits a second first
    Sound("darig.wav", 0), Events(2), Wait(1), Events(2), FadeToWhite,
    Frame("white0.bit"), Wait(0.44), Frame("white1.bit"), Wait(0.44),
    Frame("_alf7.bit"), Wait(0.77), Frame("_alf6.bit"), Wait(0.77), Frame("_alf5.bit"), Wait(0.77),
    Call(scene_again),
};
constexpr Step kWakeInTheLivingRoom[] = {
    Events(2), Sound("darig.wav", 0), Events(2),
    Frame("_s3.bit"), Wait(0.55), Frame("_s2.bit"), Wait(0.55), Frame("_s1.bit"), Wait(0.55),
    Events(2), Call(scene_again),
};
constexpr Step kWakeInSaintHermonCell[] = {
    Frame("2R1.bit"), Wait(0.01), Frame("2R2.bit"), Wait(0.01), Frame("2R3.bit"), Events(1), Wait(0.01),
    Call(voler_more), Events(2), Call(portrait_on), Call(knocked_out_at_saint_hermon), Call(meter_back_to_safe),
    Call(saint_hermon_cell), Events(1),
};
constexpr Step kWakeOnTheRiverBank[] = {
    FadeToWhite, Call(river_bank), Events(1),
};
// Every wake-up ends so.
constexpr Step kControlBack[] = {
    Face(0), Call(scene_on), Events(1), Call(portrait_on), Events(1), Call(wake<0>),
};

struct WakeUp {
  int kind;
  std::span<const Step> steps;
};
// wake_kind, its steps
constexpr WakeUp kWakeUps[] = {
    {1, kWakeInCastleCell},
    {2, kWakeWhereFallenInTheHouse},
    {3, kWakeInTheLivingRoom},
    {4, kWakeInSaintHermonCell},
    {5, kWakeOnTheRiverBank},
};

// The ambush's door in the house.
constexpr Step kDoorScene[] = {
    Call(door_scene_begins), Events(1), Call(door_opened), Sound("_porte.wav", 1), Frame("_mz.bit"), Wait(5),
    Sound("_portef.wav", 1), Call(scene_again), Call(panel_on), Events(1),
};

// clang-format on

}  // namespace

void assomer() { run_steps(kCastleBlow); }
void assomer_back() { run_steps(kBlowFromBehind); }
void assomer_salon() { run_steps(kLivingRoomBlow); }
void assomer0() { run_steps(kSaintHermonBlow); }
void assomer_eaux() { run_steps(kRiverBlow); }

void reanim() {
  for (const WakeUp& w : kWakeUps) {
    if (w.kind != game().wake_kind) continue;
    run_steps(w.steps);
    break;
  }
  run_steps(kControlBack);
}

void assomer_start() {
  if (current_scene() != "MAISON08" || g.knockout_stage != -1) return;
  run_steps(kDoorScene);
}

}  // namespace orv
