// Pieces of the desktop side shared by its files and its tests; not for game code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"

struct SDL_Window;
struct Mix_Chunk;

namespace plat::desktop {

// ---- Libraries' own messages ----

// While one lives, standard error goes nowhere: the audio and video libraries write pages of
// their probing (sound cards, display servers) there; the side says in one line what failed.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// ---- Keys ----

// The original toolkit's key code of an SDL key (SDL_Keycode and SDL_Scancode), 0 for a key it
// had no code for.
int toolkit_key_code(int sdl_keycode, int sdl_scancode);
// The shift mask (1 shift, 2 ctrl, 4 alt) of SDL's modifier state.
int toolkit_shift_mask(int sdl_modifiers);

// ---- Message boxes ----

struct MessageBoxButton {
  int answer;         // the original's answer code (kOk ...)
  const char* label;  // as the French system wrote it
};
struct MessageBoxLayout {
  std::vector<MessageBoxButton> buttons;  // left to right
  int enter_answer = kOk;                 // the default button
  int escape_answer = 0;  // 0: Escape does nothing and the box cannot be closed without a choice
  enum Icon { kNoIcon, kError, kWarning, kInformation } icon = kNoIcon;
};
// The buttons, defaults and icon of an original message box style.
MessageBoxLayout message_box_layout(int style);

// ---- Sound output ----

// Sound samples waiting to be played (16-bit, interleaved at the mixer's rate and channels),
// filled by a decoder thread and emptied by the audio thread.
class SampleQueue {
 public:
  explicit SampleQueue(size_t max_samples) : max_samples_(max_samples) {}
  // Adds samples at the end; what does not fit is dropped.
  void push(const int16_t* samples, size_t count);
  // Adds up to `count` samples into `out` (saturating); returns how many there were.
  size_t mix_into(int16_t* out, size_t count);
  void clear();   // drops every waiting sample
  size_t size();  // how many samples wait

 private:
  std::mutex mutex_;
  std::vector<int16_t> buffer_;  // a ring of max_samples_
  size_t head_ = 0, count_ = 0;
  size_t max_samples_;
};

// The audio device, opened at its first use: channel 0 plays the wave sounds, channel 1 carries
// the sound of the videos, the music plays beside them.
class AudioOutput {
 public:
  static constexpr int kWaveChannel = 0;
  static constexpr int kVideoChannel = 1;

  explicit AudioOutput(const ProgramOptions& options);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the device the first time; false when sound is off or there is no device.
  bool ready();
  // Open already (never opens it).
  bool is_open() const { return open_; }
  int rate() const { return rate_; }          // samples per second of the device
  int channels() const { return channels_; }  // interleaved channels of the device
  // The platform's default sound: a short chime (owned here).
  Mix_Chunk* default_sound();
  // A video's sound joins the video channel's mix, and leaves it.
  void add_video_sound(const std::shared_ptr<SampleQueue>& queue);
  void remove_video_sound(const std::shared_ptr<SampleQueue>& queue);
  // The soundfont chosen for the music (empty when none was found).
  const std::string& soundfont() const { return soundfont_; }

 private:
  static void mix_video_sound(int channel, void* stream, int length, void* self);
  bool enabled_;
  std::string wanted_soundfont_;
  std::string soundfont_;
  bool tried_ = false, open_ = false;
  int rate_ = 44100, channels_ = 2;
  std::vector<int16_t> chime_;
  Mix_Chunk* chime_chunk_ = nullptr;
  std::vector<uint8_t> silence_;
  Mix_Chunk* silence_chunk_ = nullptr;
  std::mutex sources_mutex_;
  std::vector<std::shared_ptr<SampleQueue>> sources_;
};

// The wave sounds; without a device they only keep time, as the headless side does.
std::unique_ptr<SoundDevice> make_sound_device(AudioOutput& audio,
                                               std::function<void(int64_t ms)> pause);
// The MIDI music through SDL2_mixer's FluidSynth with the chosen soundfont.
std::unique_ptr<MusicDevice> make_music_device(AudioOutput& audio);

// ---- Video ----

class DesktopVideo : public VideoDevice {
 public:
  // The clock of the frames due (VideoWindow's clock): the backend's.
  virtual int64_t next_frame_due() = 0;  // -1: no video plays
  // True when a playing video reached a frame not shown yet (the screen is then marked dirty).
  virtual bool frame_due(int64_t now) = 0;
};
// The videos, decoded by FFmpeg on a thread of their own, their sound fed to the audio output.
std::unique_ptr<DesktopVideo> make_video_device(AudioOutput& audio);

// ---- Tests ----

// The window of the side in use (null until something was shown).
SDL_Window* current_window();
// How many frames the window has shown (changed screens, and drawn ones that changed nothing).
int64_t presented_frames();
// The last presented frame as the window shows it (SDL_RenderReadPixels), at the window's scale.
std::optional<ImageData> read_window_pixels();

}  // namespace plat::desktop
