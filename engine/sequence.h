// The scripted sequences of the play screen's scene view (the deaths, the knock-outs, the story's
// single moments): a list of steps run in order, one step per entry, by one small routine.
//
//   Frame("MOTHE16.bit"), Wait(1), Sound("wind1.wav", 0), HurtFace, FadeToWhite, ...
//
// Frames are pictures of the installation folder (PlaceFrame: of the current place folder) shown
// in Plan(1), each painted before the next step (a busy wait handles no event); sounds are the
// installation folder's "sound\" files. A frame or a sound that cannot be loaded is skipped and
// the sequence goes on; every wait still runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orv::sequence {

enum class StepKind : uint8_t {
  kFrame,         // a frame of the installation folder into Plan(1), then events run once
  kPlaceFrame,    // the same with a frame of the current place folder
  kClear,         // Plan(1) emptied
  kWait,          // a busy wait of `amount` quarter seconds
  kSound,         // the installation folder's "sound\" file with the flags `amount`
  kSprite,        // the sprite Ani(0) takes the picture of Ani(`amount`)
  kSpriteShown,   // Ani(0) shown (`amount` 1) or hidden (0)
  kCall,          // a routine of its own
  kHurtFace,      // the portrait's hurt face (frame 3 of Marie's, 4 of the others')
  kFace,          // the portrait's frame `amount` of the player character
  kFadeToBlack,   // the scene view fades to black
  kFadeToWhite,   // and to white
  kLetEventsRun,  // pending events run `amount` times
};

struct Step {
  StepKind kind;
  const char* file = nullptr;
  double amount = 0;
  void (*call)() = nullptr;
  bool (*when)() = nullptr;  // the step runs only while this holds (none: always)
};

// The vocabulary of the sequence tables.
constexpr Step Frame(const char* f) { return {StepKind::kFrame, f}; }
constexpr Step PlaceFrame(const char* f) { return {StepKind::kPlaceFrame, f}; }
constexpr Step Wait(double quarters) { return {StepKind::kWait, nullptr, quarters}; }
constexpr Step Sound(const char* f, int flags) { return {StepKind::kSound, f, double(flags)}; }
constexpr Step Sprite(int i) { return {StepKind::kSprite, nullptr, double(i)}; }
constexpr Step Call(void (*f)()) { return {StepKind::kCall, nullptr, 0, f}; }
constexpr Step Face(int frame) { return {StepKind::kFace, nullptr, double(frame)}; }
constexpr Step Events(int times) { return {StepKind::kLetEventsRun, nullptr, double(times)}; }
constexpr Step Only(bool (*when)(), Step s) {
  s.when = when;
  return s;
}
inline constexpr Step Clear{StepKind::kClear};
inline constexpr Step SpriteShown{StepKind::kSpriteShown, nullptr, 1};
inline constexpr Step SpriteHidden{StepKind::kSpriteShown, nullptr, 0};
inline constexpr Step HurtFace{StepKind::kHurtFace};
inline constexpr Step FadeToBlack{StepKind::kFadeToBlack};
inline constexpr Step FadeToWhite{StepKind::kFadeToWhite};

// Runs the steps in order.
void run_steps(std::span<const Step> steps);

// A frame (full path) into the scene view, painted; the view keeps its picture when the frame is
// missing.
void show_frame_at(const std::string& path);

}  // namespace orv::sequence
