// The play screen's timers: the portrait's idle faces and lip-sync, the danger meter, the
// laboratory fire, the police scene's blink, the murder frames and the gunshot cue.
#include <string>
#include <string_view>

#include "engine/game.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/text.h"
#include "story/video.h"

namespace orv {
namespace {

// The idle portrait. Each character goes back to the neutral face after a long random pause,
// then shows an expression for a short one. Order of the draws from the generator: for the
// neutral face, one (its interval); for an expression, one per test from the first row until a
// test holds (the last row, "otherwise", draws none), then MARC's cigarette draw when his first
// row held, then one for the interval. An interval a + r x b is rounded to whole milliseconds,
// halves to even.
enum class Draw { kAbove, kBelow, kAtLeast, kOtherwise };  // r > t, r < t, r >= t, no draw
struct Expression {
  Draw test;
  double threshold;
  int16_t frame;
  int base_ms, span_ms;
  bool may_smoke = false;  // MARC: a further r above 0.5 lights the cigarette instead
};
struct IdleFaces {
  std::string_view character;
  int neutral_base_ms, neutral_span_ms;
  Expression expressions[4];
};

// clang-format off
constexpr IdleFaces kIdleFaces[] = {
    // character, back to neutral (base, span), expressions (test, threshold, frame, base, span)
    {"MARI", 500, 6500, {{Draw::kBelow, 0.2, 5, 150, 100}, {Draw::kAtLeast, 0.4, 3, 250, 100}, {Draw::kOtherwise, 0, 2, 250, 100}}},
    {"ALIC", 500, 7000, {{Draw::kAbove, 0.8, 6, 150, 444}, {Draw::kBelow, 0.2, 5, 250, 100}, {Draw::kAtLeast, 0.4, 3, 150, 100}, {Draw::kOtherwise, 0, 2, 150, 100}}},
    {"PAUL", 500, 6000, {{Draw::kAbove, 0.8, 6, 150, 300}, {Draw::kBelow, 0.2, 5, 200, 100}, {Draw::kAtLeast, 0.4, 3, 150, 100}, {Draw::kOtherwise, 0, 2, 150, 100}}},
    {"MARC", 500, 7000, {{Draw::kAtLeast, 0.8, 6, 250, 444, true}, {Draw::kBelow, 0.2, 5, 250, 100}, {Draw::kAtLeast, 0.4, 3, 250, 100}, {Draw::kOtherwise, 0, 2, 250, 100}}},
};
// clang-format on

// MARC's cigarette: Marcfume (0) lights it, then steps 2, 3 and 4 (step 1 shows nothing new).
constexpr int16_t kLastSmokeStep = 4;
constexpr int kLongSmokeStepMs = 777, kSmokeStepMs = 180;

int interval_ms(int base_ms, int span_ms) {
  return static_cast<int>(plat::round_half_even(base_ms + plat::rnd() * span_ms));
}

bool chosen(const Expression& e) {
  switch (e.test) {
    case Draw::kAbove:
      return plat::rnd() > e.threshold;
    case Draw::kBelow:
      return plat::rnd() < e.threshold;
    case Draw::kAtLeast:
      return plat::rnd() >= e.threshold;
    case Draw::kOtherwise:
      return true;
  }
  return true;
}

void show_frame(const plat::Picture& picture) { game().Portrait.set_picture(picture); }

// The frame `i` of the player's portrait, when there is a player and such a frame.
void show_face(int i) {
  ControlArray<Image>* frames = portrait_frames();
  if (frames && frames->has(i)) show_frame((*frames)(i).picture());
}

// The murder animation's frames follow frame 10 (shown by the sequence that starts it).
constexpr int kFirstMurderFrame = 10, kLastMurderFrame = 15;

}  // namespace

void Game::Gamer_Timer() {
  const IdleFaces* faces = nullptr;
  for (const IdleFaces& f : kIdleFaces)
    if (f.character == g.player_char) faces = &f;
  if (!faces) return;

  if (smoke_frame != 0) {
    ++smoke_frame;
    if (smoke_frame <= kLastSmokeStep) {
      show_frame(Marcfume(smoke_frame).picture());
      face_changed = true;
      Gamer.set_interval(smoke_frame == 2 ? kLongSmokeStepMs : kSmokeStepMs);
      return;
    }
    smoke_frame = 0;
  }

  if (face_changed) {
    show_face(0);
    face_changed = false;
    Gamer.set_interval(interval_ms(faces->neutral_base_ms, faces->neutral_span_ms));
    return;
  }
  for (const Expression& e : faces->expressions) {
    if (!chosen(e)) continue;
    const bool lights_cigarette = e.may_smoke && plat::rnd() > 0.5 && smoke_frame == 0;
    if (lights_cigarette) {
      show_frame(Marcfume(0).picture());
      smoke_frame = 1;
    } else {
      show_face(e.frame);
    }
    Gamer.set_interval(interval_ms(e.base_ms, e.span_ms));
    break;
  }
  face_changed = true;
}

void Game::Timer2_Timer() {
  if (mouth_flaps <= 0) {
    show_face(0);
    Timer2.set_enabled(false);
    return;
  }
  show_face(mouth_flaps % 2 == 0 ? 1 : 0);
  --mouth_flaps;
  Timer2.set_interval(g.player_char == "MARC" ? 150 : 300);
}

void Game::MortTimer_Timer() {
  const bool passed = meter_step <= 0 ? meter_frame < meter_target : meter_frame > meter_target;
  if (passed) {
    meter_reached = meter_target;
    MortTimer.set_interval(0);
    return;
  }
  if (Image2.has(meter_frame)) Deathplan.set_picture(Image2(meter_frame).picture());
  meter_frame = static_cast<int16_t>(meter_frame + meter_step);
}

void Game::Horus_Timer() {
  if (plat::rnd() > 0.9) {
    NgmFire.set_visible(false);
    Horus.set_interval(80);
    return;
  }
  fire_frame = !fire_frame;
  NgmFire.set_picture(Image14(fire_frame ? 1 : 0).picture());
  NgmFire.set_visible(true);
  Horus.set_interval(150);
}

void Game::Timer4_Timer() {
  Timer4.set_interval(0);
  Timer4.set_enabled(false);
  const char* shot = g.player_char == "ALIC" ? "sound\\alictir.wav" : "sound\\tironce.wav";
  play(g.install_dir + shot, 1);
  // The shot moves the house's ambush on only from the stage that armed it: a stage reached
  // meanwhile (the ambush itself, 99, is final) stays.
  if (g.knockout_stage == 0) g.knockout_stage = 1;
}

void Game::Timer6_Timer() { Image5.set_visible(!Image5.visible()); }

void Game::crime_Timer() {
  if (g.murder_frame < kFirstMurderFrame) return;
  ++g.murder_frame;
  if (g.murder_frame <= kLastMurderFrame) {
    std::string number = std::to_string(g.murder_frame);
    if (number.size() < 2) number.insert(0, "0");
    plat::Picture frame = plat::load_picture(g.install_dir + "pist0" + number + ".bit");
    if (frame) Plan(1).set_picture(std::move(frame));
    return;
  }
  // The last frame has had its interval: the player flees.
  Plan(1).set_enabled(false);
  plat::do_events();
  crime.set_enabled(false);
  crime.set_interval(0);
  g.murder_done = -1;
  g.murder_frame = -1;
  fuite_video();
}

}  // namespace orv
