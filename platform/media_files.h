// Headers of the sound, music and video files the game plays. The headless side takes its
// durations from here; the tests and the demo write such files with tools/writers/media.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat {

// No sound, music or video the game plays lasts longer than this; a header that claims more is
// taken at this length, so that every end time computed from it stays far from overflow.
inline constexpr int64_t kMaxMediaMs = int64_t{24} * 3600 * 1000;

struct WaveInfo {
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  int format_tag = 0;       // 1 PCM, 2 MS ADPCM, 0x11 IMA ADPCM ...
  int64_t duration_ms = 0;  // from the data chunk's size and the average byte rate; capped
};
// RIFF WAVE header; nothing for anything else (also for truncated headers).
std::optional<WaveInfo> read_wave_info(std::span<const uint8_t> bytes);

struct AviInfo {
  int width = 0;
  int height = 0;
  int64_t frame_count = 0;             // at most kMaxMediaMs of frames
  int64_t microseconds_per_frame = 0;  // at most kMaxMediaMs
  int64_t duration_ms = 0;             // at most kMaxMediaMs
  bool has_audio = false;
};
// RIFF AVI header (avih and the stream headers); nothing for anything else.
std::optional<AviInfo> read_avi_info(std::span<const uint8_t> bytes);

struct MidiInfo {
  int format = 0;
  int tracks = 0;
  int64_t duration_ms = 0;  // tempo changes taken into account; at most kMaxMediaMs
};
// Standard MIDI file (MThd); nothing for anything else.
std::optional<MidiInfo> read_midi_info(std::span<const uint8_t> bytes);

}  // namespace plat
