// Sound on the desktop side: SDL2_mixer plays the wave sounds on one channel and the videos'
// sound on another, and the MIDI music through FluidSynth. Without a device (--no-audio, or none
// found) the sounds and the music only keep time, so that the game waits as long as it would.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/backend.h"
#include "platform/desktop/desktop_side.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/media_files.h"
#include "platform/null_devices.h"

namespace plat::desktop {
namespace {

// Where Debian puts a General MIDI soundfont (fluid-soundfont-gm; default-GM.sf2 is the
// alternative the system chose).
constexpr const char* kDefaultSoundfonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

}  // namespace

// ---- SampleQueue ----

void SampleQueue::push(const int16_t* samples, size_t count) {
  std::lock_guard lock(mutex_);
  if (buffer_.size() != max_samples_) buffer_.assign(max_samples_, 0);
  // What does not fit is dropped: the decoder never runs that far ahead of the sound.
  count = std::min(count, max_samples_ - count_);
  for (size_t i = 0; i < count; ++i) buffer_[(head_ + count_ + i) % max_samples_] = samples[i];
  count_ += count;
}

size_t SampleQueue::mix_into(int16_t* out, size_t count) {
  std::lock_guard lock(mutex_);
  count = std::min(count, count_);
  for (size_t i = 0; i < count; ++i) {
    int sum = out[i] + buffer_[(head_ + i) % max_samples_];
    out[i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
  }
  head_ = count_ == count ? 0 : (head_ + count) % max_samples_;
  count_ -= count;
  return count;
}

void SampleQueue::clear() {
  std::lock_guard lock(mutex_);
  head_ = count_ = 0;
}

size_t SampleQueue::size() {
  std::lock_guard lock(mutex_);
  return count_;
}

// ---- AudioOutput ----

AudioOutput::AudioOutput(const ProgramOptions& options)
    : enabled_(options.audio), wanted_soundfont_(options.soundfont) {}

AudioOutput::~AudioOutput() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  if (chime_chunk_) Mix_FreeChunk(chime_chunk_);
  if (silence_chunk_) Mix_FreeChunk(silence_chunk_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::ready() {
  if (tried_) return open_;
  tried_ = true;
  if (!enabled_) return false;
  // The sound libraries report every device they probe; one line says what came of it.
  bool opened = false;
  std::string why;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      why = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      opened = true;
    }
  }
  if (!opened) {
    std::fprintf(stderr, "no sound device (%s): the game plays silently\n", why.c_str());
    return false;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&rate_, &format, &channels_);
  if (format != AUDIO_S16SYS || channels_ < 1) {
    std::fprintf(stderr, "no sound: the device wants another sample format\n");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(2);

  // The music's soundfont: the one asked for, else the system's General MIDI one.
  if (is_host_file(wanted_soundfont_)) {
    soundfont_ = wanted_soundfont_;
  } else {
    if (!wanted_soundfont_.empty())
      std::fprintf(stderr, "soundfont %s not found\n", wanted_soundfont_.c_str());
    for (const char* path : kDefaultSoundfonts)
      if (is_host_file(path)) {
        soundfont_ = path;
        break;
      }
  }
  if (soundfont_.empty())
    std::fprintf(stderr, "no General MIDI soundfont (fluid-soundfont-gm): the music is silent\n");
  else
    Mix_SetSoundFonts(soundfont_.c_str());
  Mix_Init(MIX_INIT_MID);

  // The videos' sound is mixed into a silent chunk that loops on its own channel for ever.
  silence_.assign(4096, 0);
  silence_chunk_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
  if (silence_chunk_ && Mix_PlayChannel(kVideoChannel, silence_chunk_, -1) == kVideoChannel)
    Mix_RegisterEffect(kVideoChannel, &AudioOutput::mix_video_sound, nullptr, this);
  return true;
}

Mix_Chunk* AudioOutput::default_sound() {
  if (!open_) return nullptr;
  if (!chime_chunk_) {
    // A short soft chime that fades out, as long as the headless side's default sound.
    const int frames = static_cast<int>(rate_ * NullSound::kDefaultSoundMs / 1000);
    chime_.assign(static_cast<size_t>(frames) * channels_, 0);
    for (int i = 0; i < frames; ++i) {
      double t = static_cast<double>(i) / rate_;
      double envelope = std::exp(-t * 18.0) * std::min(1.0, i / (rate_ * 0.004));
      double v = std::sin(2 * M_PI * 880.0 * t) * 0.7 + std::sin(2 * M_PI * 1320.0 * t) * 0.3;
      auto sample = static_cast<int16_t>(v * envelope * 9000.0);
      for (int c = 0; c < channels_; ++c) chime_[static_cast<size_t>(i) * channels_ + c] = sample;
    }
    chime_chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chime_.data()),
                                     static_cast<Uint32>(chime_.size() * sizeof(int16_t)));
  }
  return chime_chunk_;
}

void AudioOutput::add_video_sound(const std::shared_ptr<SampleQueue>& queue) {
  std::lock_guard lock(sources_mutex_);
  if (std::find(sources_.begin(), sources_.end(), queue) == sources_.end())
    sources_.push_back(queue);
}

void AudioOutput::remove_video_sound(const std::shared_ptr<SampleQueue>& queue) {
  std::lock_guard lock(sources_mutex_);
  sources_.erase(std::remove(sources_.begin(), sources_.end(), queue), sources_.end());
}

void AudioOutput::mix_video_sound(int, void* stream, int length, void* self) {
  // The audio thread: the channel's silence becomes the sum of the playing videos' sound.
  auto* out = static_cast<AudioOutput*>(self);
  auto* samples = static_cast<int16_t*>(stream);
  const size_t count = static_cast<size_t>(length) / sizeof(int16_t);
  std::fill_n(samples, count, int16_t{0});
  std::lock_guard lock(out->sources_mutex_);
  for (auto& source : out->sources_) source->mix_into(samples, count);
}

// ---- Wave sounds ----

namespace {

class DesktopSound : public SoundDevice {
 public:
  DesktopSound(AudioOutput& audio, std::function<void(int64_t)> pause)
      : audio_(audio), pause_(std::move(pause)) {}
  ~DesktopSound() override { release(); }

  bool start(const std::string& host_path, bool loop) override {
    timing_.stop();
    if (!audio_.ready()) {
      timing_only_ = true;
      return timing_.start(host_path, loop);
    }
    release();
    Mix_Chunk* chunk = nullptr;
    if (host_path.empty()) {
      chunk = audio_.default_sound();
    } else {
      chunk = Mix_LoadWAV(host_path.c_str());
      if (!chunk) {
        // A wave that the mixer cannot decode still lasts its length, silently.
        if (!read_wave_info(read_host_file(host_path, 1 << 16))) return false;
        timing_only_ = true;
        return timing_.start(host_path, loop);
      }
      owned_ = chunk;
    }
    if (!chunk || Mix_PlayChannel(AudioOutput::kWaveChannel, chunk, loop ? -1 : 0) < 0) {
      release();
      return false;
    }
    timing_only_ = false;
    looping_ = loop;
    return true;
  }

  void stop() override {
    timing_.stop();
    release();
  }

  bool playing() override {
    if (timing_only_) return timing_.playing();
    return audio_.is_open() && Mix_Playing(AudioOutput::kWaveChannel) != 0;
  }

  void wait_end() override {
    if (timing_only_) return timing_.wait_end();
    while (!looping_ && playing() && detail::stop_signal() == 0) pause_(5);
  }

 private:
  void release() {
    if (audio_.is_open()) Mix_HaltChannel(AudioOutput::kWaveChannel);
    if (owned_) Mix_FreeChunk(owned_);
    owned_ = nullptr;
    looping_ = false;
  }

  AudioOutput& audio_;
  std::function<void(int64_t)> pause_;  // waits a little, keeping the window alive
  NullSound timing_;
  bool timing_only_ = false;
  bool looping_ = false;
  Mix_Chunk* owned_ = nullptr;
};

// ---- MIDI music ----

class DesktopMusic : public MusicDevice {
 public:
  explicit DesktopMusic(AudioOutput& audio) : audio_(audio) {}
  ~DesktopMusic() override { close(); }

  bool open(const std::string& host_path) override {
    close();
    if (audio_.ready()) {
      music_ = Mix_LoadMUS(host_path.c_str());
      if (music_) {
        auto info = read_midi_info(read_host_file(host_path));
        duration_ms_ = info ? info->duration_ms : -1;
        return true;
      }
      if (!warned_) {
        std::fprintf(stderr, "the music cannot be played (%s): it stays silent\n", Mix_GetError());
        warned_ = true;
      }
    }
    // Silent music still lasts as long as the file says.
    return timing_.open(host_path);
  }

  bool play() override {
    if (!music_) return timing_.play();
    started_ms_ = backend().now_ms();
    return Mix_PlayMusic(music_, 1) == 0;
  }

  void stop() override {
    if (music_)
      Mix_HaltMusic();
    else
      timing_.stop();
  }

  void close() override {
    if (music_) {
      Mix_HaltMusic();
      Mix_FreeMusic(music_);
      music_ = nullptr;
    }
    timing_.close();
  }

  int64_t duration_ms() override { return music_ ? duration_ms_ : timing_.duration_ms(); }

  bool playing() override {
    if (!music_) return timing_.playing();
    // The music ends with the file's last event, as the original's sequencer said; the
    // synthesizer's last notes may still ring out meanwhile.
    if (duration_ms_ >= 0 && backend().now_ms() >= started_ms_ + duration_ms_) return false;
    return Mix_PlayingMusic() != 0;
  }

 private:
  AudioOutput& audio_;
  Mix_Music* music_ = nullptr;
  int64_t duration_ms_ = -1;  // from the file's header (-1: unknown)
  int64_t started_ms_ = 0;
  NullMusic timing_;
  bool warned_ = false;
};

}  // namespace

std::unique_ptr<SoundDevice> make_sound_device(AudioOutput& audio,
                                               std::function<void(int64_t ms)> pause) {
  return std::make_unique<DesktopSound>(audio, std::move(pause));
}

std::unique_ptr<MusicDevice> make_music_device(AudioOutput& audio) {
  return std::make_unique<DesktopMusic>(audio);
}

}  // namespace plat::desktop
