// Headers of the wave, AVI and MIDI files: their formats, lengths and durations.
//
// The readers take untrusted bytes: every field is read only after its place has been checked
// against the buffer, chunk sizes are clamped to what is really there, and the arithmetic on
// durations is done wide enough that no field value can overflow it.
#include "platform/media_files.h"

#include <algorithm>
#include <limits>

namespace plat {
namespace {

using Bytes = std::span<const uint8_t>;
using Wide = unsigned __int128;  // products of two 64-bit fields (ticks x tempo, frames x scale)

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

int64_t saturate(Wide value) {
  return value > Wide(kInt64Max) ? kInt64Max : static_cast<int64_t>(value);
}
int saturate_int(uint32_t value) {
  return static_cast<int>(std::min<uint32_t>(value, std::numeric_limits<int>::max()));
}

bool fits(Bytes bytes, size_t offset, size_t count) {
  return offset <= bytes.size() && count <= bytes.size() - offset;
}

uint16_t get_le16(Bytes b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
uint32_t get_le32(Bytes b, size_t at) {
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
         uint32_t{b[at + 3]} << 24;
}
uint16_t get_be16(Bytes b, size_t at) { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }
uint32_t get_be32(Bytes b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 |
         uint32_t{b[at + 3]};
}

// A four-character code as it reads little-endian from a RIFF file.
constexpr uint32_t fourcc(const char (&code)[5]) {
  return uint32_t{static_cast<uint8_t>(code[0])} | uint32_t{static_cast<uint8_t>(code[1])} << 8 |
         uint32_t{static_cast<uint8_t>(code[2])} << 16 |
         uint32_t{static_cast<uint8_t>(code[3])} << 24;
}

// ---------------------------------------------------------------------------------------------
// RIFF

struct RiffChunk {
  uint32_t id = 0;
  Bytes body;  // clamped to the bytes that are there
};

// Calls `visit` on each chunk of a RIFF region until it returns false. A chunk that claims more
// than is left gets what is left; an odd-sized chunk is followed by a pad byte.
template <typename Visit>
void for_each_riff_chunk(Bytes region, Visit&& visit) {
  size_t at = 0;
  while (fits(region, at, 8)) {
    const uint32_t id = get_le32(region, at);
    const uint64_t declared = get_le32(region, at + 4);
    const size_t body_at = at + 8;
    const size_t body_size =
        static_cast<size_t>(std::min<uint64_t>(declared, region.size() - body_at));
    if (!visit(RiffChunk{id, region.subspan(body_at, body_size)})) return;
    const uint64_t next = uint64_t{body_at} + declared + (declared & 1);
    if (next >= region.size()) return;
    at = static_cast<size_t>(next);
  }
}

// The chunks inside a RIFF file of the given form ('WAVE', 'AVI '), or nothing.
std::optional<Bytes> riff_body(Bytes bytes, uint32_t form) {
  if (!fits(bytes, 0, 12) || get_le32(bytes, 0) != fourcc("RIFF") || get_le32(bytes, 8) != form) {
    return std::nullopt;
  }
  return bytes.subspan(12);
}

// The chunks of a LIST of the given type, or nothing if `chunk` is not one.
std::optional<Bytes> list_body(const RiffChunk& chunk, uint32_t list_type) {
  if (chunk.id != fourcc("LIST") || chunk.body.size() < 4 || get_le32(chunk.body, 0) != list_type) {
    return std::nullopt;
  }
  return chunk.body.subspan(4);
}

// ---------------------------------------------------------------------------------------------
// MIDI

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note (120 bpm)

struct TempoChange {
  uint64_t tick = 0;
  uint32_t microseconds_per_quarter = kDefaultTempo;
};

// Variable-length quantity of at most four bytes, as MIDI files write delta times and lengths.
bool read_var_len(Bytes track, size_t& at, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= track.size()) return false;
    const uint8_t byte = track[at++];
    value = value << 7 | (byte & 0x7F);
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

// Walks the events of one track and gives the tick where it ends, or nothing for a damaged
// track. `cut` tells that the chunk ran past the end of the file: such a track counts only if
// its end-of-track mark is still there. A whole chunk without the mark ends at its last event.
std::optional<uint64_t> walk_track(Bytes track, bool cut, std::vector<TempoChange>& tempos) {
  size_t at = 0;
  uint64_t tick = 0;
  uint8_t running_status = 0;
  while (at < track.size()) {
    uint32_t delta = 0;
    if (!read_var_len(track, at, delta) || at >= track.size()) return std::nullopt;
    tick += delta;
    uint8_t status = track[at];
    if (status & 0x80) {
      ++at;
    } else if (running_status != 0) {
      status = running_status;
    } else {
      return std::nullopt;  // a data byte with no status to run on
    }

    if (status < 0xF0) {
      running_status = status;
      // Program change (Cx) and channel pressure (Dx) carry one data byte, the others two.
      const size_t data_bytes = (status & 0xE0) == 0xC0 ? 1 : 2;
      if (!fits(track, at, data_bytes)) return std::nullopt;
      at += data_bytes;
    } else if (status == 0xF0 || status == 0xF7) {
      uint32_t length = 0;
      if (!read_var_len(track, at, length) || !fits(track, at, length)) return std::nullopt;
      at += length;
    } else if (status == 0xFF) {
      if (at >= track.size()) return std::nullopt;
      const uint8_t type = track[at++];
      uint32_t length = 0;
      if (!read_var_len(track, at, length) || !fits(track, at, length)) return std::nullopt;
      if (type == 0x2F) return tick;
      if (type == 0x51 && length >= 3) {
        const uint32_t tempo =
            uint32_t{track[at]} << 16 | uint32_t{track[at + 1]} << 8 | track[at + 2];
        tempos.push_back({tick, tempo});
      }
      at += length;
    } else {
      return std::nullopt;  // system common and real-time bytes have no place in a file
    }
  }
  if (cut) return std::nullopt;
  return tick;
}

// Milliseconds from the start to `end_tick`, with the tempo changes applied in order.
int64_t quarter_ticks_to_ms(uint64_t end_tick, uint32_t ticks_per_quarter,
                            std::vector<TempoChange> tempos) {
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  Wide tick_microseconds = 0;  // sum of ticks x microseconds per quarter
  uint64_t tick = 0;
  uint32_t tempo = kDefaultTempo;
  for (const TempoChange& change : tempos) {
    if (change.tick >= end_tick) break;
    tick_microseconds += Wide{change.tick - tick} * tempo;
    tick = change.tick;
    tempo = change.microseconds_per_quarter;
  }
  tick_microseconds += Wide{end_tick - tick} * tempo;
  return saturate(tick_microseconds / (Wide{ticks_per_quarter} * 1000));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::optional<WaveInfo> read_wave_info(std::span<const uint8_t> bytes) {
  const std::optional<Bytes> body = riff_body(bytes, fourcc("WAVE"));
  if (!body) return std::nullopt;

  std::optional<WaveInfo> info;
  uint32_t byte_rate = 0;
  std::optional<uint64_t> data_size;
  for_each_riff_chunk(*body, [&](const RiffChunk& chunk) {
    if (chunk.id == fourcc("fmt ") && !info && chunk.body.size() >= 16) {
      info.emplace();
      info->format_tag = get_le16(chunk.body, 0);
      info->channels = get_le16(chunk.body, 2);
      info->sample_rate = saturate_int(get_le32(chunk.body, 4));
      byte_rate = get_le32(chunk.body, 8);
      info->bits_per_sample = get_le16(chunk.body, 14);
    } else if (chunk.id == fourcc("data") && !data_size) {
      data_size = chunk.body.size();
    }
    return !(info && data_size);
  });
  if (!info || !data_size || byte_rate == 0) return std::nullopt;
  info->duration_ms = std::min(static_cast<int64_t>(*data_size * 1000 / byte_rate), kMaxMediaMs);
  return info;
}

std::optional<AviInfo> read_avi_info(std::span<const uint8_t> bytes) {
  const std::optional<Bytes> body = riff_body(bytes, fourcc("AVI "));
  if (!body) return std::nullopt;

  std::optional<Bytes> header_list;
  for_each_riff_chunk(*body, [&](const RiffChunk& chunk) {
    header_list = list_body(chunk, fourcc("hdrl"));
    return !header_list;
  });
  if (!header_list) return std::nullopt;

  struct VideoStream {
    uint32_t scale = 0;
    uint32_t rate = 0;
    uint32_t length = 0;
  };
  std::optional<Bytes> main_header;
  std::optional<VideoStream> video;
  bool has_audio = false;
  for_each_riff_chunk(*header_list, [&](const RiffChunk& chunk) {
    if (chunk.id == fourcc("avih") && !main_header && chunk.body.size() >= 40) {
      main_header = chunk.body;
    } else if (const std::optional<Bytes> stream = list_body(chunk, fourcc("strl"))) {
      for_each_riff_chunk(*stream, [&](const RiffChunk& part) {
        if (part.id != fourcc("strh")) return true;
        if (part.body.size() >= 36) {
          const uint32_t type = get_le32(part.body, 0);
          if (type == fourcc("vids") && !video) {
            video = VideoStream{get_le32(part.body, 20), get_le32(part.body, 24),
                                get_le32(part.body, 32)};
          } else if (type == fourcc("auds")) {
            has_audio = true;
          }
        }
        return false;  // one stream header per stream list
      });
    }
    return true;
  });
  if (!main_header) return std::nullopt;

  AviInfo info;
  info.microseconds_per_frame = get_le32(*main_header, 0);
  info.frame_count = get_le32(*main_header, 16);
  info.width = saturate_int(get_le32(*main_header, 32));
  info.height = saturate_int(get_le32(*main_header, 36));
  info.has_audio = has_audio;

  const bool video_rate_known = video && video->rate > 0 && video->scale > 0;
  if (info.frame_count == 0 && video) info.frame_count = video->length;
  if (video_rate_known && (get_le32(*main_header, 16) == 0 || info.microseconds_per_frame == 0)) {
    // The stream's own clock: one frame lasts scale / rate seconds.
    if (info.microseconds_per_frame == 0) {
      info.microseconds_per_frame = saturate(Wide{video->scale} * 1000000 / video->rate);
    }
    info.duration_ms =
        saturate(Wide(static_cast<uint64_t>(info.frame_count)) * video->scale * 1000 / video->rate);
  } else {
    info.duration_ms = saturate(Wide(static_cast<uint64_t>(info.frame_count)) *
                                static_cast<uint64_t>(info.microseconds_per_frame) / 1000);
  }
  // Capped once here: a frame lasts at most the longest length, and the frames add up to it.
  const int64_t kMaxMediaUs = kMaxMediaMs * 1000;
  info.microseconds_per_frame = std::min(info.microseconds_per_frame, kMaxMediaUs);
  info.duration_ms = std::min(info.duration_ms, kMaxMediaMs);
  if (info.microseconds_per_frame > 0) {
    info.frame_count = std::min(info.frame_count, kMaxMediaUs / info.microseconds_per_frame);
  }
  return info;
}

std::optional<MidiInfo> read_midi_info(std::span<const uint8_t> bytes) {
  if (!fits(bytes, 0, 14) || get_be32(bytes, 0) != 0x4D546864 /* MThd */) return std::nullopt;
  const uint32_t header_size = get_be32(bytes, 4);
  if (header_size < 6) return std::nullopt;
  MidiInfo info;
  info.format = get_be16(bytes, 8);
  info.tracks = get_be16(bytes, 10);
  const uint16_t division = get_be16(bytes, 12);
  if (info.format > 1 || info.tracks == 0 || division == 0) return std::nullopt;

  // Every track is walked to its end; tempo changes are gathered from all of them (a format 1
  // file keeps them in its first track, and they rule the others).
  std::vector<TempoChange> tempos;
  uint64_t end_tick = 0;
  int tracks_read = 0;
  uint64_t at = 8 + uint64_t{header_size};
  while (tracks_read < info.tracks && at <= bytes.size() && fits(bytes, at, 8)) {
    const uint32_t id = get_be32(bytes, at);
    const uint64_t declared = get_be32(bytes, at + 4);
    const size_t body_at = at + 8;
    const uint64_t available = bytes.size() - body_at;
    const bool cut = declared > available;
    const Bytes body = bytes.subspan(body_at, static_cast<size_t>(std::min(declared, available)));
    if (id == 0x4D54726B /* MTrk */) {
      const std::optional<uint64_t> track_end = walk_track(body, cut, tempos);
      if (!track_end) return std::nullopt;
      end_tick = std::max(end_tick, *track_end);
      ++tracks_read;
    }
    at = body_at + declared;
  }
  if (tracks_read < info.tracks) return std::nullopt;

  if (division & 0x8000) {
    // SMPTE time: frames per second (negative, in the high byte) times ticks per frame; the
    // 29 of drop-frame time stands for 29.97.
    const int frames_per_second = -static_cast<int8_t>(division >> 8);
    const int ticks_per_frame = division & 0xFF;
    if (frames_per_second <= 0 || ticks_per_frame == 0) return std::nullopt;
    const uint64_t hundredth_ticks_per_second =
        uint64_t{frames_per_second == 29 ? 2997u : frames_per_second * 100u} * ticks_per_frame;
    info.duration_ms = saturate(Wide{end_tick} * 100000 / hundredth_ticks_per_second);
  } else {
    info.duration_ms = quarter_ticks_to_ms(end_tick, division, std::move(tempos));
  }
  info.duration_ms = std::min(info.duration_ms, kMaxMediaMs);
  return info;
}

}  // namespace plat
