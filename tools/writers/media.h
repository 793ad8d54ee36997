// Sound, music and video files written by code, for the tests, the demo generator and the
// benchmarks (not part of the program). Read back by platform/media_files.h.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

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
