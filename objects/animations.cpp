// The scripted picture sequences of the play screen. Every frame goes into the scene panel Plan(1)
// and events run once so that it is painted before the busy wait that follows (a busy wait handles
// no event). The sequences take scene input away before their first such step and give it back
// at their end; the turn arrows are off for their whole length, so that a click queued on an arrow
// cannot turn the scene under a sequence that then paints its own picture over the new scene.
#include "objects/animations.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/sequence.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/text.h"
#include "scenes/exits_minimap.h"
#include "story/dialogue.h"
#include "story/video.h"

namespace orv {
namespace {

using namespace sequence;

std::string sound_path(const char* file) { return g.install_dir + "sound\\" + file; }

// The turn arrows are off for as long as this lives, then back as they were.
class ArrowsOff {
 public:
  ArrowsOff() {
    Game& w = game();
    left_ = w.Image6(2).enabled();
    right_ = w.Image6(3).enabled();
    w.Image6(2).set_enabled(false);
    w.Image6(3).set_enabled(false);
  }
  ~ArrowsOff() {
    Game& w = game();
    w.Image6(2).set_enabled(left_);
    w.Image6(3).set_enabled(right_);
  }
  ArrowsOff(const ArrowsOff&) = delete;
  ArrowsOff& operator=(const ArrowsOff&) = delete;

 private:
  bool left_, right_;
};

void scene_panel_and_icon_bar(bool on) {
  Game& w = game();
  w.Plan(1).set_enabled(on);
  w.Ikones(0).set_enabled(on);
}

// ---- The zoom-in ----

// One step: the crop of the picture kept in Savepic stretched over the whole panel.
struct ZoomCrop {
  int left, top, width, height;
};
// clang-format off
constexpr ZoomCrop kZoomCrops[] = {
    // source left, top, width, height
    {60,  50,  520, 380},
    {120, 100, 400, 280},
    {180, 150, 280, 180},
};
// clang-format on

// The crops of the picture shown now, each followed by its wait; with `paint_first`, events run
// before each wait so that the crop is painted at once (otherwise the wait's repaint shows it).
void zoom_in(std::span<const double> waits, bool paint_first) {
  Game& w = game();
  PictureBox& panel = w.Plan(1);
  // Savepic stays hidden: it only keeps the picture while the panel is painted over.
  w.Savepic.set_picture(panel.image());
  const plat::Picture kept = w.Savepic.picture();
  for (size_t i = 0; i < waits.size() && i < std::size(kZoomCrops); ++i) {
    const ZoomCrop& c = kZoomCrops[i];
    if (kept) panel.paint_picture(kept, 0, 0, 640, 480, c.left, c.top, c.width, c.height);
    if (paint_first) plat::do_events();
    attente(waits[i]);
  }
}

// ---- The enigma rooms' doors ----

// The door scene of each enigma stage.
// clang-format off
constexpr std::string_view kDoors[] = {
    // stage 0 has no door
    "", "SALLEA", "SALLEB", "SALLEX", "SALLED",
};
// clang-format on

// The door's three frames in order (from the installation folder), each painted and held.
void door_frames(const std::string& door, std::initializer_list<int> order) {
  for (int n : order) {
    show_frame_at(g.install_dir + door + std::to_string(n) + ".bit");
    attente(0.45);
  }
  attente(0.8);
}

// ---- The information centre's broadcasts ----

struct Broadcast {
  const char* sound;
  int blinks;
  int16_t next_step;  // news_step afterwards
};
// clang-format off
constexpr Broadcast kBroadcasts[] = {
    // broadcast 0 does not exist
    {nullptr,     0,  0},
    {"info2.wav", 6,  2},
    {"info1.wav", 33, 3},
    {"info3.wav", 1,  4},
};
// clang-format on

// ---- The story's single moments: rows of steps for one runner ----

// What a sequence takes away before its steps and gives back after them.
enum Before : uint8_t {
  kNothing = 0,
  kInputLock = 1,      // input_lock -1 for its length
  kShortLock = 2,      // short_lock -1 for its length
  kPanel = 4,          // the scene panel Plan(1) disabled
  kIconBar = 8,        // the icon bar Ikones(0) disabled
  kPortraitIdle = 16,  // the portrait's idle faces (Gamer) stopped
  kCentre = 32,        // the strip centred first
  kArrowPictures = 64  // the turn arrows' pictures cleared (fleches) first
};
constexpr Before operator|(Before a, Before b) { return Before(uint8_t(a) | uint8_t(b)); }

struct Sequence {
  Before before;
  std::span<const Step> steps;
  const char* place;       // the follow-up's place folder on the disc ("archer\\"); null: as is
  const char* descriptor;  // the scene shown afterwards; null: none
  bool keeps_panel_disabled = false;  // the caller gives Plan(1) back
};

void run_sequence(const Sequence& s) {
  Game& w = game();
  const ArrowsOff arrows;
  if (s.before & kInputLock) g.input_lock = -1;
  if (s.before & kShortLock) g.short_lock = -1;
  if (s.before & kPanel) w.Plan(1).set_enabled(false);
  if (s.before & kIconBar) w.Ikones(0).set_enabled(false);
  if (s.before & kPortraitIdle) w.Gamer.set_enabled(false);
  if (s.before & kCentre) center();
  if (s.before & kArrowPictures) fleches();

  run_steps(s.steps);

  if (s.before & kInputLock) g.input_lock = 0;
  if (s.before & kShortLock) g.short_lock = 0;
  if (s.place) g.place_dir = g.disc_dir + s.place;
  if (s.descriptor) show_scene(s.descriptor);
  if ((s.before & kPanel) && !s.keeps_panel_disabled) w.Plan(1).set_enabled(true);
  if (s.before & kIconBar) w.Ikones(0).set_enabled(true);
  if (s.before & kPortraitIdle) w.Gamer.set_enabled(true);
}

bool cave_exit_not_found() { return g.cave_exit_found == 0; }

// clang-format off

constexpr Step kRoger[] = {
    Call([] { g.cheval_scene_done = -1; }),
    Sound("pour.wav", 0), Frame("ani001.bit"), Sprite(1), Wait(3), Sound("sortez.wav", 1),
    Sprite(4), SpriteShown, Wait(0.5), Sprite(1), Wait(0.1), Sprite(3), Wait(0.3), Sprite(2),
    Wait(0.35), SpriteHidden, Wait(2.5),
};
constexpr Step kTomb[] = {
    Frame("cimet14t.bit"), Sound("_put.wav", 0), Wait(3), Sound("tombal.wav", 1),
    Frame("tombin0.bit"), Wait(1), Frame("tombin1.bit"), Wait(2), Clear, Wait(8),
    Only(cave_exit_not_found, Sound("tombe.wav", 0)), Only(cave_exit_not_found, Wait(3)),
};
constexpr Step kIgor[] = {
    Sound("igorpas.wav", 1), Wait(4.25), Frame("igorpass1.bit"), Wait(0.4),
    Frame("igorpass2.bit"), Wait(0.6), Frame("igorpass3.bit"), Wait(0.4), PlaceFrame("chat111.bit"),
};
constexpr Step kVeronique[] = {
    Sound("ecu0.wav", 1), PlaceFrame("VERO22BOUGE.BIT"), Wait(1), PlaceFrame("VERO22ZOOM.BIT"),
    Wait(3), PlaceFrame("VERO22.BIT"), Sound("ecuclose.wav", 1), Wait(0.2),
};
constexpr Step kBicycle[] = {
    Call([] { g.vehicle_ready = -1; }), Sound("_velo.wav", 1), Call(pj_talk), Call(attente_prise),
    Frame("mais23.bit"), Wait(5), Sound("step1.wav", 0), Sound("crack.wav", 1),
};
constexpr Step kHole[] = {
    Wait(0.4), PlaceFrame("LIGU23B.bit"), Sound("hole.wav", 1), Wait(0.5), PlaceFrame("LIGU23C.bit"),
    Wait(0.2), PlaceFrame("LIGU23D.bit"), Call([] { g.ligu_hole_opened = -1; }), Sound("hole1.wav", 1),
};
constexpr Step kLabDoor[] = {
    Sound("ecuopen.wav", 1), Wait(0.2), Frame("IR031.bit"), Wait(0.3), Frame("IR032.bit"), Wait(0.04),
    Frame("IR033.bit"), Wait(0.04),
};
constexpr Step kTape[] = {
    PlaceFrame("bmw07a.bit"), Call([] { g.tape_played = -1; }), Sound("magneto.wav", 0),
    PlaceFrame("bmw07.bit"), Wait(0.1),
};

// before, steps, follow-up place, follow-up scene, Plan(1) left disabled
const Sequence kRogerAnim     {kPanel | kCentre | kShortLock,                 kRoger,     nullptr,     "roger14.txt"};
const Sequence kTombeOpen     {kPanel | kShortLock,                           kTomb,      "archer\\",  "gro2.txt"};
const Sequence kAnimationIgor {kPanel | kIconBar | kArrowPictures,            kIgor,      nullptr,     nullptr};
const Sequence kAnimVeronique {kPanel | kIconBar | kCentre | kArrowPictures,  kVeronique, nullptr,     "verozoi.txt"};
const Sequence kVeloOk        {kPanel | kPortraitIdle | kCentre,              kBicycle,   nullptr,     nullptr};
const Sequence kAnimHole      {kPanel | kInputLock,                           kHole,      nullptr,     nullptr};
const Sequence kAnimPorte     {kNothing,                                      kLabDoor,   "labo\\",    "porte00.txt"};
const Sequence kMagnetoBm     {kPanel,                                        kTape,      nullptr,     nullptr, true};

// clang-format on

}  // namespace

void anim_abcd(const std::string& s) {
  Game& w = game();
  const ArrowsOff arrows;
  g.input_lock = -1;
  w.Gamer.set_enabled(false);
  center();
  fleches();
  scene_panel_and_icon_bar(false);
  plat::do_events();

  play(sound_path("herse.wav"), 1);
  door_frames(s, {0, 1, 2});
  constexpr double kWaits[] = {0.3, 0.2, 0.1};
  zoom_in(kWaits, false);
  w.Savepic.set_picture(nullptr);
  w.Plan(1).set_picture(nullptr);
  w.Plan(2).set_picture(nullptr);

  w.Gamer.set_enabled(true);
  scene_panel_and_icon_bar(true);
  plat::do_events();

  g.current_enigma = g.enigma_stage;
  if (g.current_enigma == 3) {
    // The third enigma is a video that goes on after this returns.
    w.Savepic.set_mouse_icon(w.Deplacement.picture());
    plat::do_events();
    appear_plano(19, 36, 48);
    w.ImagDir.set_picture(nullptr);
    video_ngm("NGM" + std::to_string(g.current_enigma) + ".avi");
  } else {
    show_scene("ENIGMA" + std::to_string(g.current_enigma) + ".txt");
  }
  g.input_lock = 0;
}

void anim_inverse() {
  if (g.enigma_stage < 1 || g.enigma_stage >= int(std::size(kDoors))) return;  // no door
  const std::string door(kDoors[g.enigma_stage]);
  Game& w = game();
  const ArrowsOff arrows;
  w.Gamer.set_enabled(false);
  center();
  fleches();
  play(sound_path("herse.wav"), 1);
  scene_panel_and_icon_bar(false);
  plat::do_events();
  door_frames(door, {2, 1, 0});
  w.Gamer.set_enabled(true);
  scene_panel_and_icon_bar(true);
  plat::do_events();
  show_scene(door + ".txt");
}

void zzz() {
  Game& w = game();
  // Without the new picture there is nothing to zoom into: picload shows the scene its own way.
  plat::Picture arrival = plat::load_picture(g.place_dir + g.scene_names[1] + ".bit");
  if (!arrival) return;
  const ArrowsOff arrows;
  g.zoom_drawn = -1;
  w.Plan(2).set_picture(std::move(arrival));
  constexpr double kWaits[] = {0.015, 0.05};
  zoom_in(kWaits, true);
  w.Plan(1).set_picture(w.Plan(2).picture());
  w.Savepic.set_picture(nullptr);
  g.previous_scene = "";
}

void quilian(float x, float y) {
  Shape& circle = game().Shape1;
  if (g.hint_shown != -1) {
    g.hint_shown = -1;
    const int left = static_cast<int>(plat::round_half_even(x)) - 120;
    const int top = static_cast<int>(plat::round_half_even(y)) - 120;
    circle.move(left, top, 240, 240);
    circle.set_visible(true);
    plat::repaint();
    // Ten steps without a wait: each is painted, which on a screen takes one display frame.
    for (int step = 1; step <= 10; ++step) {
      circle.move(circle.left() + 12, circle.top() + 12, circle.width() - 24, circle.height() - 24);
      plat::repaint();
    }
  }
  circle.set_visible(false);
}

void centre_info(int t) {
  Game& w = game();
  const ArrowsOff arrows;
  w.Image6(2).set_picture(nullptr);
  w.Image6(3).set_picture(nullptr);
  scene_panel_and_icon_bar(false);
  g.info_screen_active = -1;

  w.Image9.move(370, 75);
  show_frame_at(g.place_dir + "cinfo.bit");

  const Broadcast* b = t >= 1 && t < int(std::size(kBroadcasts)) ? &kBroadcasts[t] : nullptr;
  if (b) g.news_step = b->next_step;
  g.news_pending = 0;
  meruk_vasquel(b ? sound_path(b->sound) : std::string(), 1, b ? b->blinks : 0);
}

void meruk_vasquel(const std::string& son, int w, int d) {
  Game& screen = game();
  {
    const ArrowsOff arrows;
    if (!son.empty()) play_wave(son, w);
    for (int i = 0; i < d; ++i) {
      screen.Image9.set_visible(true);
      plat::do_events();
      attente(1);
      screen.Image9.set_visible(false);
      plat::do_events();
      attente(2.5);
    }
    screen.Image9.set_visible(false);
    attente(20);
    show_scene("telemire.txt");
  }
  g.info_screen_active = 0;
  scene_panel_and_icon_bar(true);
  plat::do_events();
}

void killer() {
  Game& w = game();
  g.murder_frame = 10;
  w.crime.set_interval(g.attr_dexterity > 76 ? 33 : 20);
  w.crime.set_enabled(true);
}

void roger_anim() { run_sequence(kRogerAnim); }
void tombe_open() { run_sequence(kTombeOpen); }
void animation_igor() { run_sequence(kAnimationIgor); }
void anim_veronique() { run_sequence(kAnimVeronique); }
void velo_ok() { run_sequence(kVeloOk); }
void anim_hole() { run_sequence(kAnimHole); }
void anim_porte() { run_sequence(kAnimPorte); }
void magneto_bm() { run_sequence(kMagnetoBm); }

}  // namespace orv
