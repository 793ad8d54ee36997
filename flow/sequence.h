// The scripted sequences of the play screen's scene view (the deaths, the knock-outs): a list of
// steps run in order, one step per entry, by one small routine.
//
//   Show("MOTHE16.bit"), Wait(1), Play("wind1.wav", 0), HurtFace, FadeToWhite, ...
//
// Frames are pictures of the installation folder (ShowFromPlace: of the current place folder)
// shown in Plan(1); sounds are the installation folder's "sound\" files. A frame or a sound that
// cannot be loaded is skipped and the sequence goes on; every wait still runs.
#pragma once

#include <cstdint>
#include <span>

namespace orv {

enum class StepKind : uint8_t {
  kShow,           // the frame into Plan(1), then events run once so that it is painted
  kShowFromPlace,  // the same with a frame of the current place folder
  kClear,          // Plan(1) emptied
  kWait,           // a busy wait of `amount` quarter seconds
  kPlay,           // the sound `file` with the flags `amount`
  kHurtFace,       // the portrait's hurt face (frame 3 of Marie's, 4 of the others')
  kFace,           // the portrait's frame `amount` of the player character
  kFadeToBlack,
  kFadeToWhite,
  kLetEventsRun,  // pending events run `amount` times
};

struct Step {
  StepKind kind;
  const char* file = nullptr;
  double amount = 0;
};

// The vocabulary of the sequence tables.
constexpr Step Show(const char* frame) { return {StepKind::kShow, frame}; }
constexpr Step ShowFromPlace(const char* frame) { return {StepKind::kShowFromPlace, frame}; }
constexpr Step Wait(double quarters) { return {StepKind::kWait, nullptr, quarters}; }
constexpr Step Play(const char* sound, int flags) {
  return {StepKind::kPlay, sound, double(flags)};
}
constexpr Step Face(int frame) { return {StepKind::kFace, nullptr, double(frame)}; }
constexpr Step Events(int times) { return {StepKind::kLetEventsRun, nullptr, double(times)}; }
inline constexpr Step Clear{StepKind::kClear};
inline constexpr Step HurtFace{StepKind::kHurtFace};
inline constexpr Step FadeToBlack{StepKind::kFadeToBlack};
inline constexpr Step FadeToWhite{StepKind::kFadeToWhite};

// Runs the steps in order.
void run_sequence(std::span<const Step> steps);

}  // namespace orv
