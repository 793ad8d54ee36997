// Headers of the sound, music and video files the game plays. The headless side takes its
// durations from here; the demo generator and the tests write small files with the writers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat {

struct WaveInfo {
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  int format_tag = 0;      // 1 PCM, 2 MS ADPCM, 0x11 IMA ADPCM ...
  int64_t duration_ms = 0;  // from the data chunk's size and the average byte rate
};
// RIFF WAVE header; nothing for anything else (also for truncated headers).
std::optional<WaveInfo> read_wave_info(std::span<const uint8_t> bytes);

struct AviInfo {
  int width = 0;
  int height = 0;
  int64_t frame_count = 0;
  int64_t microseconds_per_frame = 0;
  int64_t duration_ms = 0;
  bool has_audio = false;
};
// RIFF AVI header (avih and the stream headers); nothing for anything else.
std::optional<AviInfo> read_avi_info(std::span<const uint8_t> bytes);

struct MidiInfo {
  int format = 0;
  int tracks = 0;
  int64_t duration_ms = 0;  // tempo changes taken into account
};
// Standard MIDI file (MThd); nothing for anything else.
std::optional<MidiInfo> read_midi_info(std::span<const uint8_t> bytes);

// Writers for the demo data and the tests.
// 16-bit PCM mono wave of the given length: a soft tone of `frequency` Hz, or silence for 0.
std::vector<uint8_t> make_wave(int64_t duration_ms, int frequency, int sample_rate = 22050);
// An uncompressed AVI (24-bit DIB frames, bottom-up, 'DIB ' fourcc) with the given frames
// (each width x height 0xAARRGGBB pixels, as ImageData's), at `fps` frames per second, with an
// optional 8-bit PCM mono sound track of the same length.
std::vector<uint8_t> make_avi(int width, int height, int fps,
                              const std::vector<std::vector<uint32_t>>& frames, bool with_sound);
// A one-track MIDI file playing the given note numbers, one per `note_ms`.
std::vector<uint8_t> make_midi(const std::vector<int>& notes, int note_ms);

}  // namespace plat
