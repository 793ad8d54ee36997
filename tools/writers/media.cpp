// Sound, music and video writers for the tests, the demo generator and the benchmarks: a tone
// as a PCM wave, an uncompressed AVI with an optional sound track, a one-track MIDI file.
#include "tools/writers/media.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace plat {
namespace {

using Wide = unsigned __int128;  // sample and frame counts times their sizes

constexpr uint32_t kDefaultTempo = 500000;   // microseconds per quarter note (120 bpm)
constexpr uint32_t kMaxVarLen = 0x0FFFFFFF;  // the largest variable-length quantity

// A four-character code as it reads little-endian from a RIFF file.
constexpr uint32_t fourcc(const char (&code)[5]) {
  return uint32_t{static_cast<uint8_t>(code[0])} | uint32_t{static_cast<uint8_t>(code[1])} << 8 |
         uint32_t{static_cast<uint8_t>(code[2])} << 16 |
         uint32_t{static_cast<uint8_t>(code[3])} << 24;
}

class ByteWriter {
 public:
  void u8(uint32_t value) { bytes_.push_back(static_cast<uint8_t>(value)); }
  void le16(uint32_t value) {
    u8(value);
    u8(value >> 8);
  }
  void le32(uint32_t value) {
    le16(value);
    le16(value >> 16);
  }
  void be16(uint32_t value) {
    u8(value >> 8);
    u8(value);
  }
  void be32(uint32_t value) {
    be16(value >> 16);
    be16(value);
  }
  void var_len(uint32_t value) {
    uint8_t groups[4];
    int count = 0;
    do {
      groups[count++] = value & 0x7F;
      value >>= 7;
    } while (value != 0 && count < 4);
    while (count > 1) u8(groups[--count] | 0x80);
    u8(groups[0]);
  }
  void code(const char (&four)[5]) { le32(fourcc(four)); }
  void append(const std::vector<uint8_t>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
  }

  // A RIFF chunk: begin_chunk gives the place of its size, which end_chunk fills in.
  size_t begin_chunk(const char (&id)[5]) {
    code(id);
    const size_t size_at = bytes_.size();
    le32(0);
    return size_at;
  }
  size_t begin_list(const char (&list_type)[5]) {
    const size_t size_at = begin_chunk("LIST");
    code(list_type);
    return size_at;
  }
  void end_chunk(size_t size_at) {
    const uint32_t size = static_cast<uint32_t>(bytes_.size() - size_at - 4);
    for (int i = 0; i < 4; ++i) bytes_[size_at + i] = static_cast<uint8_t>(size >> (8 * i));
    if (size & 1) u8(0);
  }

  size_t size() const { return bytes_.size(); }
  void reserve(size_t capacity) { bytes_.reserve(capacity); }
  std::vector<uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

constexpr int kAviSoundRate = 11025;  // 8-bit mono PCM
constexpr uint32_t kAviKeyFrame = 0x10;
constexpr uint32_t kAviHasIndex = 0x10;
constexpr uint32_t kAviIsInterleaved = 0x100;
constexpr uint64_t kRiffLimit = std::numeric_limits<uint32_t>::max();

}  // namespace

std::vector<uint8_t> make_wave(int64_t duration_ms, int frequency, int sample_rate) {
  if (sample_rate <= 0) return {};
  // Rounded up, so that the length read back from the file is the one asked for.
  const Wide sample_count =
      (Wide(static_cast<uint64_t>(std::max<int64_t>(duration_ms, 0))) * sample_rate + 999) / 1000;
  if (sample_count * 2 > kRiffLimit - 36) return {};
  const auto data_size = static_cast<uint32_t>(sample_count * 2);

  ByteWriter out;
  out.reserve(44 + data_size);
  out.code("RIFF");
  out.le32(36 + data_size);
  out.code("WAVE");
  out.code("fmt ");
  out.le32(16);
  out.le16(1);  // PCM
  out.le16(1);  // mono
  out.le32(static_cast<uint32_t>(sample_rate));
  out.le32(static_cast<uint32_t>(sample_rate) * 2);
  out.le16(2);   // bytes per sample frame
  out.le16(16);  // bits per sample
  out.code("data");
  out.le32(data_size);
  constexpr double kAmplitude = 3000.0;  // soft: about a tenth of full scale
  const double step = 2.0 * std::numbers::pi * std::max(frequency, 0) / sample_rate;
  for (uint32_t i = 0; i < data_size / 2; ++i) {
    const long sample = frequency > 0 ? std::lround(kAmplitude * std::sin(step * i)) : 0;
    out.le16(static_cast<uint16_t>(static_cast<int16_t>(sample)));
  }
  return out.take();
}

std::vector<uint8_t> make_avi(int width, int height, int fps,
                              const std::vector<std::vector<uint32_t>>& frames, bool with_sound) {
  if (width <= 0 || height <= 0 || fps <= 0) return {};
  const uint64_t pixel_count = uint64_t(width) * uint64_t(height);
  for (const std::vector<uint32_t>& frame : frames) {
    if (frame.size() != pixel_count) return {};
  }
  const uint64_t row_bytes = (uint64_t(width) * 3 + 3) & ~uint64_t{3};
  const uint64_t frame_bytes = row_bytes * uint64_t(height);
  const uint64_t frame_count = frames.size();
  // Sound samples of frame i: those between its start and the next frame's, so that the track
  // lasts exactly as long as the pictures even when the rate does not divide evenly.
  auto sound_start = [fps](uint64_t frame) { return frame * kAviSoundRate / uint64_t(fps); };
  const uint64_t sound_samples = with_sound ? sound_start(frame_count) : 0;
  const uint64_t max_sound_chunk = with_sound ? sound_start(1) + 1 : 0;
  const uint64_t estimate = 1024 + frame_count * (8 + frame_bytes + 16 + 16) +
                            (with_sound ? frame_count * (8 + 1 + 16) + sound_samples : 0);
  if (frame_bytes > kRiffLimit || estimate > kRiffLimit) return {};
  const uint32_t streams = with_sound ? 2 : 1;

  ByteWriter out;
  out.reserve(static_cast<size_t>(estimate));
  const size_t riff = out.begin_chunk("RIFF");
  out.code("AVI ");

  const size_t header_list = out.begin_list("hdrl");
  const size_t main_header = out.begin_chunk("avih");
  out.le32(static_cast<uint32_t>(1000000 / fps));
  out.le32(static_cast<uint32_t>((8 + frame_bytes + (with_sound ? 8 + max_sound_chunk : 0)) * fps));
  out.le32(0);  // padding granularity
  out.le32(kAviHasIndex | (with_sound ? kAviIsInterleaved : 0));
  out.le32(static_cast<uint32_t>(frame_count));
  out.le32(0);  // initial frames
  out.le32(streams);
  out.le32(static_cast<uint32_t>(frame_bytes + 8));  // suggested buffer size
  out.le32(static_cast<uint32_t>(width));
  out.le32(static_cast<uint32_t>(height));
  for (int i = 0; i < 4; ++i) out.le32(0);
  out.end_chunk(main_header);

  const size_t video_list = out.begin_list("strl");
  const size_t video_header = out.begin_chunk("strh");
  out.code("vids");
  out.code("DIB ");
  out.le32(0);                           // flags
  out.le16(0);                           // priority
  out.le16(0);                           // language
  out.le32(0);                           // initial frames
  out.le32(1);                           // scale: one frame ...
  out.le32(static_cast<uint32_t>(fps));  // ... per 1/fps second
  out.le32(0);                           // start
  out.le32(static_cast<uint32_t>(frame_count));
  out.le32(static_cast<uint32_t>(frame_bytes));
  out.le32(0xFFFFFFFF);  // default quality
  out.le32(0);           // sample size: each frame is its own chunk
  out.le16(0);
  out.le16(0);
  out.le16(static_cast<uint32_t>(width));
  out.le16(static_cast<uint32_t>(height));
  out.end_chunk(video_header);
  const size_t video_format = out.begin_chunk("strf");
  out.le32(40);  // BITMAPINFOHEADER
  out.le32(static_cast<uint32_t>(width));
  out.le32(static_cast<uint32_t>(height));  // positive: rows bottom-up
  out.le16(1);                              // planes
  out.le16(24);                             // bits per pixel
  out.le32(0);                              // uncompressed RGB
  out.le32(static_cast<uint32_t>(frame_bytes));
  for (int i = 0; i < 4; ++i) out.le32(0);  // resolution, colours used and important
  out.end_chunk(video_format);
  out.end_chunk(video_list);

  if (with_sound) {
    const size_t sound_list = out.begin_list("strl");
    const size_t sound_header = out.begin_chunk("strh");
    out.code("auds");
    out.le32(0);  // no handler
    out.le32(0);
    out.le16(0);
    out.le16(0);
    out.le32(0);
    out.le32(1);              // one sample ...
    out.le32(kAviSoundRate);  // ... per 1/11025 second
    out.le32(0);
    out.le32(static_cast<uint32_t>(sound_samples));
    out.le32(static_cast<uint32_t>(max_sound_chunk));
    out.le32(0xFFFFFFFF);
    out.le32(1);  // sample size
    for (int i = 0; i < 4; ++i) out.le16(0);
    out.end_chunk(sound_header);
    const size_t sound_format = out.begin_chunk("strf");
    out.le16(1);  // WAVEFORMATEX: PCM
    out.le16(1);  // mono
    out.le32(kAviSoundRate);
    out.le32(kAviSoundRate);  // bytes per second
    out.le16(1);              // block align
    out.le16(8);              // bits per sample
    out.le16(0);              // no extra bytes
    out.end_chunk(sound_format);
    out.end_chunk(sound_list);
  }
  out.end_chunk(header_list);

  struct IndexEntry {
    uint32_t id;
    uint32_t offset;  // from the 'movi' code to the chunk's header
    uint32_t size;
  };
  std::vector<IndexEntry> index;
  index.reserve(frames.size() * streams);
  const size_t movi = out.begin_list("movi");
  const size_t movi_code = movi + 4;
  std::vector<uint8_t> row(static_cast<size_t>(row_bytes), 0);
  for (uint64_t f = 0; f < frame_count; ++f) {
    const std::vector<uint32_t>& frame = frames[f];
    const size_t picture = out.begin_chunk("00db");
    index.push_back({fourcc("00db"), static_cast<uint32_t>(picture - 4 - movi_code),
                     static_cast<uint32_t>(frame_bytes)});
    for (int y = height - 1; y >= 0; --y) {
      const uint32_t* source = frame.data() + size_t(y) * size_t(width);
      for (int x = 0; x < width; ++x) {
        row[size_t(x) * 3 + 0] = static_cast<uint8_t>(source[x]);        // blue
        row[size_t(x) * 3 + 1] = static_cast<uint8_t>(source[x] >> 8);   // green
        row[size_t(x) * 3 + 2] = static_cast<uint8_t>(source[x] >> 16);  // red
      }
      out.append(row);
    }
    out.end_chunk(picture);
    if (with_sound) {
      const uint64_t samples = sound_start(f + 1) - sound_start(f);
      const size_t sound = out.begin_chunk("01wb");
      index.push_back({fourcc("01wb"), static_cast<uint32_t>(sound - 4 - movi_code),
                       static_cast<uint32_t>(samples)});
      for (uint64_t i = 0; i < samples; ++i) out.u8(0x80);  // silence in unsigned 8-bit
      out.end_chunk(sound);
    }
  }
  out.end_chunk(movi);

  const size_t index_chunk = out.begin_chunk("idx1");
  for (const IndexEntry& entry : index) {
    out.le32(entry.id);
    out.le32(kAviKeyFrame);
    out.le32(entry.offset);
    out.le32(entry.size);
  }
  out.end_chunk(index_chunk);
  out.end_chunk(riff);
  return out.take();
}

std::vector<uint8_t> make_midi(const std::vector<int>& notes, int note_ms) {
  if (note_ms < 0 || static_cast<uint32_t>(note_ms) > kMaxVarLen) return {};
  for (int note : notes) {
    if (note < 0 || note > 127) return {};
  }
  // 500 ticks per quarter note at 500000 us per quarter: one tick is one millisecond.
  constexpr uint32_t kTicksPerQuarter = 500;
  constexpr int kVelocity = 80;

  ByteWriter track;
  track.var_len(0);
  track.u8(0xFF);
  track.u8(0x51);
  track.u8(3);
  track.u8(kDefaultTempo >> 16);
  track.u8(kDefaultTempo >> 8);
  track.u8(kDefaultTempo);
  for (int note : notes) {
    track.var_len(0);
    track.u8(0x90);  // note on, channel 0
    track.u8(static_cast<uint32_t>(note));
    track.u8(kVelocity);
    track.var_len(static_cast<uint32_t>(note_ms));
    track.u8(0x80);  // note off
    track.u8(static_cast<uint32_t>(note));
    track.u8(0x40);
  }
  track.var_len(0);
  track.u8(0xFF);  // end of track
  track.u8(0x2F);
  track.u8(0);
  const std::vector<uint8_t> events = track.take();

  ByteWriter out;
  out.be32(0x4D546864);  // MThd
  out.be32(6);
  out.be16(0);  // format 0
  out.be16(1);  // one track
  out.be16(kTicksPerQuarter);
  out.be32(0x4D54726B);  // MTrk
  out.be32(static_cast<uint32_t>(events.size()));
  out.append(events);
  return out.take();
}

}  // namespace plat
