/*
 * Checks the readers that take length and format from the headers of wave, AVI and MIDI files,
 * together with the writers that make such files. Sound input comes from make_wave, make_avi and
 * make_midi or is put together byte by byte with the small builders, and a reader answers with an
 * optional that is empty when it refuses the bytes. Damaged input is mostly a good file that is
 * then cut, patched at an offset or given a false size, so those offsets depend on the layout the
 * writers produce. The RIFF formats use the little-endian builders, and the MIDI files the
 * big-endian one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "fuzz/regressions/reproducers.h"
#include "platform/media_files.h"
#include "tools/writers/media.h"

namespace plat {
namespace {

using Bytes = std::vector<uint8_t>;

// Builders for files made by hand.
void put(Bytes& out, std::initializer_list<int> values) {
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
}
// Copies four characters and no terminator, so the code must have at least four, as "fmt " does
// with its space.
void put_code(Bytes& out, const char* code) { out.insert(out.end(), code, code + 4); }
void put_le16(Bytes& out, uint32_t v) { put(out, {int(v & 0xFF), int(v >> 8 & 0xFF)}); }
void put_le32(Bytes& out, uint32_t v) {
  put_le16(out, v & 0xFFFF);
  put_le16(out, v >> 16);
}
// MIDI files store their sizes with the high byte first: 6 becomes 00 00 00 06.
void put_be32(Bytes& out, uint32_t v) {
  put(out, {int(v >> 24), int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)});
}
uint32_t le32_at(const Bytes& b, size_t at) {
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // would be shifted into the sign. There is no bounds check, so callers make sure that at + 3
  // lies inside.
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
         uint32_t{b[at + 3]} << 24;
}
void set_le32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// Tries each byte position and takes the first match, without regard to chunk borders. Writing the
// bound as i + 4 keeps input shorter than four bytes from wrapping around; the result is npos when
// nothing matches, which has to be checked before it is used as an offset.
size_t find_code(const Bytes& b, const char* code, size_t from = 0) {
  for (size_t i = from; i + 4 <= b.size(); ++i) {
    if (std::memcmp(b.data() + i, code, 4) == 0) return i;
  }
  return std::string::npos;
}
Bytes prefix(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + n); }

// A RIFF WAVE file made of the given chunks (each already with its header).
Bytes riff(const char* form, const Bytes& chunks) {
  Bytes out;
  put_code(out, "RIFF");
  // The RIFF size leaves out the tag and the size field but counts the form: without chunks it is
  // 4, in a file of 12 bytes.
  put_le32(out, static_cast<uint32_t>(4 + chunks.size()));
  put_code(out, form);
  out.insert(out.end(), chunks.begin(), chunks.end());
  return out;
}
// The declared size is separate from the body so that a test can write a header that lies about
// its chunk.
void put_chunk(Bytes& out, const char* id, const Bytes& body, uint32_t declared_size) {
  put_code(out, id);
  put_le32(out, declared_size);
  out.insert(out.end(), body.begin(), body.end());
  // Padding follows the real length and is not part of the declared size: a body of 3 bytes takes
  // 8 + 3 + 1 = 12.
  if (body.size() & 1) out.push_back(0);
}
void put_chunk(Bytes& out, const char* id, const Bytes& body) {
  put_chunk(out, id, body, static_cast<uint32_t>(body.size()));
}
Bytes fmt_body(int tag, int channels, uint32_t rate, uint32_t byte_rate, int align, int bits) {
  Bytes b;
  put_le16(b, tag);
  put_le16(b, channels);
  put_le32(b, rate);
  put_le32(b, byte_rate);
  put_le16(b, align);
  put_le16(b, bits);
  return b;
}

// ---------------------------------------------------------------------------------------------
// Wave

struct WaveCase {
  int64_t duration_ms;
  int frequency;
  int sample_rate;
};

TEST(MakeWave, ReadsBackTheLengthAndFormatItWasAskedFor) {
  // Lengths that are no whole number of samples show that the writer rounds up: 1001 ms at 22050
  // Hz is 22072.05 samples, and 22072 of them would read back as 1000, because the reader cuts off
  // fractions. With 22073 samples it is 1001 again.
  for (const WaveCase& c :
       {WaveCase{1500, 440, 22050}, WaveCase{1001, 0, 22050}, WaveCase{7, 440, 11025},
        WaveCase{0, 440, 22050}, WaveCase{2500, 880, 44100}}) {
    SCOPED_TRACE(c.duration_ms);
    const Bytes wave = make_wave(c.duration_ms, c.frequency, c.sample_rate);
    ASSERT_GE(wave.size(), 44u);
    EXPECT_EQ(le32_at(wave, 40), wave.size() - 44);  // data right after the 44-byte header
    EXPECT_EQ(le32_at(wave, 4), wave.size() - 8);
    const auto info = read_wave_info(wave);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format_tag, 1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bits_per_sample, 16);
    EXPECT_EQ(info->sample_rate, c.sample_rate);
    EXPECT_EQ(info->duration_ms, c.duration_ms);
  }
}

TEST(MakeWave, ToneIsSoftAndSilenceIsSilent) {
  auto peak = [](const Bytes& wave) {
    int highest = 0;
    for (size_t at = 44; at + 1 < wave.size(); at += 2) {
      // The cast to 16 bits brings back the sign, and widening to int lets std::abs take even the
      // lowest sample without overflow.
      const int sample = static_cast<int16_t>(wave[at] | wave[at + 1] << 8);
      highest = std::max(highest, std::abs(sample));
    }
    return highest;
  };
  EXPECT_NEAR(peak(make_wave(100, 440)), 3000, 50);
  EXPECT_EQ(peak(make_wave(100, 0)), 0);
}

TEST(ReadWaveInfo, WalksPaddedChunksAndAdpcmHeaders) {
  // IMA ADPCM, 22050 Hz mono, 512-byte blocks of 1017 samples: 11100 bytes a second. An odd
  // chunk (padded) comes first, and the fmt chunk is longer than the PCM one.
  Bytes fmt = fmt_body(0x11, 1, 22050, 11100, 512, 4);
  put(fmt, {2, 0, 0xF9, 0x03});  // extra size, samples per block
  Bytes chunks;
  // Three bytes force a pad byte; a reader that skipped only the declared size would look for the
  // next chunk one byte too early.
  put_chunk(chunks, "LIST", Bytes{'a', 'b', 'c'});
  put_chunk(chunks, "fmt ", fmt);
  put_chunk(chunks, "data", Bytes(33300, 0x77));
  const auto info = read_wave_info(riff("WAVE", chunks));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->format_tag, 0x11);
  EXPECT_EQ(info->bits_per_sample, 4);
  EXPECT_EQ(info->sample_rate, 22050);
  // The length comes from the byte rate: 33300 * 1000 / 11100 = 3000. Working from 4 bits a sample
  // at 22050 Hz would give 3020, as it takes the block headers for sound.
  EXPECT_EQ(info->duration_ms, 3000);
}

TEST(ReadWaveInfo, DataChunkLongerThanTheFileCountsWhatIsThere) {
  Bytes chunks;
  put_chunk(chunks, "fmt ", fmt_body(1, 1, 22050, 44100, 2, 16));
  // The header claims nearly 4 GiB, but 22050 bytes are there, half a second at 44100 bytes a
  // second.
  put_chunk(chunks, "data", Bytes(22050, 0), 0xFFFFFFFF);
  const auto info = read_wave_info(riff("WAVE", chunks));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->duration_ms, 500);
}

TEST(ReadWaveInfo, EveryPrefixOfAFileReadsSafely) {
  const Bytes wave = make_wave(50, 440, 22050);
  for (size_t n = 0; n <= wave.size(); ++n) {
    SCOPED_TRACE(n);
    const auto info = read_wave_info(prefix(wave, n));
    if (n < 44) {
      EXPECT_FALSE(info);  // the header is not whole
    } else {
      ASSERT_TRUE(info);
      // From 44 bytes on, the data header is whole and the length follows the data present: 0 ms
      // at n = 44, and 10 ms at n = 485, where 441 bytes are there.
      EXPECT_EQ(info->duration_ms, static_cast<int64_t>((n - 44) * 1000 / 44100));
    }
  }
}

TEST(ReadWaveInfo, RejectsDamagedHeaders) {
  const Bytes pcm = fmt_body(1, 1, 22050, 44100, 2, 16);
  auto wave_of = [](std::initializer_list<std::pair<const char*, Bytes>> chunks) {
    Bytes body;
    for (const auto& [id, chunk] : chunks) put_chunk(body, id, chunk);
    return riff("WAVE", body);
  };
  Bytes huge_first;  // a chunk claiming nearly 4 GiB hides everything after it
  // Together with the 8 bytes of the chunk header this size would wrap to 6 in 32 bits, and the
  // walk would go on inside the chunk instead of past the end.
  put_chunk(huge_first, "JUNK", Bytes(8, 0), 0xFFFFFFFE);
  put_chunk(huge_first, "fmt ", pcm);
  put_chunk(huge_first, "data", Bytes(100, 0));
  Bytes not_riff = wave_of({{"fmt ", pcm}, {"data", Bytes(10)}});
  not_riff[0] = 'X';

  // The cut sizes miss a field by little: a fmt body of 14 bytes lacks the bits per sample, and a
  // file of 30 bytes holds only 10 of the 16 bytes its fmt chunk declares. A byte rate of zero
  // could not serve as a divisor for the length.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", {}},
      {"riff only", Bytes{'R', 'I', 'F', 'F'}},
      {"not riff", not_riff},
      {"avi form", riff("AVI ", {})},
      {"no chunks", riff("WAVE", {})},
      {"no fmt", wave_of({{"data", Bytes(100)}})},
      {"no data", wave_of({{"fmt ", pcm}})},
      {"short fmt", wave_of({{"fmt ", Bytes(pcm.begin(), pcm.begin() + 14)}, {"data", Bytes(4)}})},
      {"zero byte rate", wave_of({{"fmt ", fmt_body(1, 1, 22050, 0, 2, 16)}, {"data", Bytes(4)}})},
      {"huge chunk first", riff("WAVE", huge_first)},
      {"fmt cut", prefix(wave_of({{"fmt ", pcm}, {"data", Bytes(4)}}), 30)},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(read_wave_info(bytes)) << name;
  }
}

// ---------------------------------------------------------------------------------------------
// AVI

std::vector<std::vector<uint32_t>> solid_frames(int width, int height, int count) {
  std::vector<std::vector<uint32_t>> frames;
  for (int i = 0; i < count; ++i) {
    // The factor steps red, green and blue by 10, 11 and 12; with at most ten frames no colour
    // carries into the next.
    frames.emplace_back(size_t(width * height), 0xFF000000u | uint32_t(i * 0x0A0B0C));
  }
  return frames;
}

TEST(MakeAvi, ReadsBackSizeFramesAndDuration) {
  for (bool with_sound : {false, true}) {
    SCOPED_TRACE(with_sound);
    const auto info = read_avi_info(make_avi(16, 12, 5, solid_frames(16, 12, 10), with_sound));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 16);
    EXPECT_EQ(info->height, 12);
    EXPECT_EQ(info->frame_count, 10);
    EXPECT_EQ(info->microseconds_per_frame, 200000);
    // Five frames a second make 200000 us each, and ten of them 2000 ms, with or without sound.
    EXPECT_EQ(info->duration_ms, 2000);
    EXPECT_EQ(info->has_audio, with_sound);
  }
}

// Pictures bottom-up in BGR with rows padded to four bytes, sound interleaved one chunk per
// frame, and an index whose entries point at the chunks: what a decoder relies on.
TEST(MakeAvi, LaysOutPicturesSoundAndIndex) {
  constexpr int kWidth = 3, kHeight = 2, kFrames = 3, kFps = 12;  // 918.75 samples a frame
  std::vector<std::vector<uint32_t>> frames(kFrames, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000,  //
                                                      0x00123456, 0x00123456, 0x00123456});
  const Bytes avi = make_avi(kWidth, kHeight, kFps, frames, true);
  ASSERT_FALSE(avi.empty());
  EXPECT_EQ(le32_at(avi, 4), avi.size() - 8);

  const size_t movi = find_code(avi, "movi");
  ASSERT_NE(movi, std::string::npos);
  const size_t first = movi + 4;
  ASSERT_EQ(find_code(avi, "00db", first), first);
  ASSERT_EQ(le32_at(avi, first + 4), 24u);  // two rows of 9 bytes padded to 12
  // The lower row comes first, so 0x00123456 appears as 56 34 12 before the red of the upper row,
  // 00 00 FF. The alpha byte is dropped, and three zeros fill each row from 9 to 12 bytes.
  const Bytes expected_rows = {0x56, 0x34, 0x12, 0x56, 0x34, 0x12, 0x56, 0x34, 0x12, 0, 0, 0,
                               0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0, 0, 0};
  EXPECT_EQ(Bytes(avi.begin() + first + 8, avi.begin() + first + 32), expected_rows);

  // Walking 'movi' chunk by chunk (odd sizes padded) meets the chunks the index names, in order.
  const size_t index = find_code(avi, "idx1");
  ASSERT_NE(index, std::string::npos);
  ASSERT_EQ(le32_at(avi, index + 4), 16u * kFrames * 2);
  const size_t movi_end = movi + le32_at(avi, movi - 4);  // the size counts from "movi"
  size_t chunk = first;
  uint32_t sound_bytes = 0;
  for (int i = 0; i < kFrames * 2; ++i) {
    SCOPED_TRACE(i);
    const size_t entry = index + 8 + 16 * i;
    const char* id = i % 2 == 0 ? "00db" : "01wb";
    ASSERT_LT(chunk + 8, movi_end);
    EXPECT_EQ(std::memcmp(&avi[entry], id, 4), 0);
    EXPECT_EQ(le32_at(avi, entry + 4), 0x10u);  // key frame
    // Index offsets count from the "movi" code and not from the start of the file, so the first
    // entry holds 4.
    EXPECT_EQ(movi + le32_at(avi, entry + 8), chunk);
    EXPECT_EQ(std::memcmp(&avi[chunk], id, 4), 0);
    const uint32_t size = le32_at(avi, chunk + 4);
    EXPECT_EQ(size, le32_at(avi, entry + 12));
    if (i % 2 == 1) sound_bytes += size;
    // The pad byte is stepped over but not added to sound_bytes, which would otherwise exceed the
    // length checked below.
    chunk += 8 + size + (size & 1);
  }
  EXPECT_EQ(chunk, movi_end);
  EXPECT_EQ(movi_end, index);
  // With one byte a sample, 11025 * 3 / 12 gives 2756 after the fraction is cut off. The 918.75
  // samples of a frame cannot be split evenly, so only the sum is checked.
  EXPECT_EQ(sound_bytes, 11025u * kFrames / kFps);  // the sound lasts as long as the pictures
}

TEST(ReadAviInfo, FallsBackOnTheVideoStreamWhenTheMainHeaderHasNoFrameCount) {
  Bytes avi = make_avi(8, 8, 5, solid_frames(8, 8, 10), false);
  const size_t main_header = find_code(avi, "avih");
  ASSERT_NE(main_header, std::string::npos);
  // The 8 skips the chunk's code and size, the 16 leads to the field inside its body; the stream
  // header is patched in the same way.
  set_le32(avi, main_header + 8 + 16, 0);  // dwTotalFrames
  const size_t stream_header = find_code(avi, "strh");
  ASSERT_NE(stream_header, std::string::npos);
  // A frame lasts scale / rate, 2 / 10 s, so ten frames still make 2000 ms. A reader that used the
  // rate alone would come out at 1000.
  set_le32(avi, stream_header + 8 + 20, 2);   // scale: two ...
  set_le32(avi, stream_header + 8 + 24, 10);  // ... per ten seconds, still 5 fps
  const auto info = read_avi_info(avi);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frame_count, 10);
  EXPECT_EQ(info->duration_ms, 2000);
}

TEST(ReadAviInfo, EveryPrefixOfAFileReadsSafely) {
  const Bytes avi = make_avi(4, 3, 5, solid_frames(4, 3, 3), true);
  const size_t movi = find_code(avi, "movi");
  ASSERT_NE(movi, std::string::npos);
  for (size_t n = 0; n <= avi.size(); ++n) {
    const auto info = read_avi_info(prefix(avi, n));
    if (n >= movi) {  // headers whole: the pictures do not matter
      ASSERT_TRUE(info) << n;
      EXPECT_EQ(info->duration_ms, 600) << n;
      EXPECT_TRUE(info->has_audio) << n;
    } else if (info) {
      // A cut inside the headers may be read or refused; but if something is returned, the width
      // has to be right already.
      EXPECT_EQ(info->width, 4) << n;
    }
  }
}

TEST(ReadAviInfo, RejectsDamagedHeaders) {
  const Bytes good = make_avi(4, 4, 5, solid_frames(4, 4, 2), false);
  const size_t main_header = find_code(good, "avih");
  ASSERT_NE(main_header, std::string::npos);
  Bytes no_main_header = good;
  std::memcpy(&no_main_header[main_header], "xxxx", 4);
  Bytes short_main_header = good;
  // The height occupies bytes 36 to 39 of this header, so a size of 36 ends just before it.
  set_le32(short_main_header, main_header + 4, 36);
  Bytes huge_header_list = good;
  // Offset 16 follows the 12 bytes of the RIFF header and the "LIST" code. The bytes are then cut
  // where avih would begin, so the large size has nothing behind it.
  set_le32(huge_header_list, 16, 0xFFFFFFF0);  // hdrl's size: clamped, still no avih past it
  huge_header_list.resize(main_header);
  Bytes wave_form = good;
  std::memcpy(&wave_form[8], "WAVE", 4);
  Bytes list_without_type;
  put_code(list_without_type, "LIST");
  put_le32(list_without_type, 2);
  put(list_without_type, {'h', 'd'});

  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", {}},
      {"wave form", wave_form},
      {"no chunks", riff("AVI ", {})},
      {"no avih", no_main_header},
      {"avih too short", short_main_header},
      {"hdrl cut before avih", huge_header_list},
      {"list too short for its type", riff("AVI ", list_without_type)},
      {"cut in avih", prefix(good, main_header + 8 + 20)},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(read_avi_info(bytes)) << name;
  }
}

// Refusal shows as an empty result: 15 pixels where 16 are needed, a rate of 0, which has no frame
// length, and a width of 0.
TEST(MakeAvi, RefusesFramesOfTheWrongSize) {
  EXPECT_TRUE(make_avi(4, 4, 5, {std::vector<uint32_t>(15)}, false).empty());
  EXPECT_TRUE(make_avi(4, 4, 0, solid_frames(4, 4, 1), false).empty());
  EXPECT_TRUE(make_avi(0, 4, 5, {}, false).empty());
}

// ---------------------------------------------------------------------------------------------
// MIDI

Bytes midi_file(int format, uint16_t division, const std::vector<Bytes>& tracks) {
  Bytes out;
  put_code(out, "MThd");
  put_be32(out, 6);
  // The format, the number of tracks and the division take two bytes each, high byte first. The
  // track count goes into a single byte, which limits this builder to 255 tracks.
  put(out, {0, format, 0, static_cast<int>(tracks.size()), division >> 8, division & 0xFF});
  for (const Bytes& track : tracks) {
    put_code(out, "MTrk");
    put_be32(out, static_cast<uint32_t>(track.size()));
    out.insert(out.end(), track.begin(), track.end());
  }
  return out;
}
// Holds the event alone; the delta before it belongs to the track being built: 0x00 in the tempo
// tests, 2500 ticks in the SMPTE one.
const Bytes kEndOfTrack = {0xFF, 0x2F, 0x00};

TEST(MakeMidi, ReadsBackItsLength) {
  const auto info = read_midi_info(make_midi({60, 62, 64, 65}, 250));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->format, 0);
  EXPECT_EQ(info->tracks, 1);
  EXPECT_EQ(info->duration_ms, 1000);

  const auto empty = read_midi_info(make_midi({}, 250));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->duration_ms, 0);
  EXPECT_TRUE(make_midi({128}, 250).empty());
}

TEST(ReadMidiInfo, AppliesTempoChanges) {
  // One quarter at 500000 us (500 ms), then two quarters at 250000 us (500 ms).
  Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // tempo 500000
                 0x00, 0x90, 0x3C, 0x50,                          // note on
                 0x83, 0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // at 480: tempo 250000
                 0x87, 0x40, 0x80, 0x3C, 0x40,                    // 960 later: note off
                 0x00};
  track.insert(track.end(), kEndOfTrack.begin(), kEndOfTrack.end());
  const auto info = read_midi_info(midi_file(0, 480, {track}));
  ASSERT_TRUE(info);
  // Ticks are converted stretch by stretch: 480 at 500000 us a quarter give 500 ms, and 960 at
  // 250000 us another 500. With the first tempo throughout, the 1440 ticks would come to 1500 ms.
  EXPECT_EQ(info->duration_ms, 1000);
}

TEST(ReadMidiInfo, TempoTrackRulesTheLongestTrackOfAFormat1File) {
  // Track 0: the tempo map, 500 ms for the first quarter then 1 s per quarter.
  Bytes tempo_track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  //
                       0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00};
  tempo_track.insert(tempo_track.end(), kEndOfTrack.begin(), kEndOfTrack.end());
  // Track 1: a sysex, then notes in running status; it ends at tick 1440 (3 quarters).
  Bytes notes = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,  //
                 0x00, 0xC0, 0x05,                                // program change: one byte
                 0x00, 0x90, 0x3C, 0x50,                          //
                 0x85, 0x50, 0x3C, 0x00,                          // 720 later, running status
                 0x00, 0x40, 0x50,                                //
                 0x85, 0x50, 0x40, 0x00,                          //
                 0x00};
  notes.insert(notes.end(), kEndOfTrack.begin(), kEndOfTrack.end());
  const auto info = read_midi_info(midi_file(1, 480, {tempo_track, notes}));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->format, 1);
  EXPECT_EQ(info->tracks, 2);
  // The tempo changes stand in track 0 while the end comes from track 1, so the reader has to
  // combine them by tick. Taken alone, track 1 would run at the MIDI default of 500000 us a
  // quarter and give 1500 ms.
  EXPECT_EQ(info->duration_ms, 2500);  // 500 ms + 2 quarters of 1 s
}

TEST(ReadMidiInfo, SmpteDivisionCountsTicksPerFrame) {
  // 25 frames a second of 40 ticks: 1000 ticks a second; the tempo does not matter.
  Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x93, 0x44};  // ends at 2500
  track.insert(track.end(), kEndOfTrack.begin(), kEndOfTrack.end());
  // The high byte 0xE7 is -25 as a signed number, the mark of a frame rate, and the low byte 0x28
  // is 40 ticks a frame.
  const auto info = read_midi_info(midi_file(0, 0xE728, {track}));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->duration_ms, 2500);
}

TEST(ReadMidiInfo, WholeTrackWithoutEndMarkEndsAtItsLastEvent) {
  // The second delta, 0x87 0x68, is 7 * 128 + 104 = 1000 ticks, two quarters of 500. There is no
  // tempo event, so the MIDI default of 500 ms a quarter applies.
  const auto info =
      read_midi_info(midi_file(0, 500, {{0x00, 0x90, 0x3C, 0x50, 0x87, 0x68, 0x3C, 0x00}}));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->duration_ms, 1000);
}

TEST(ReadMidiInfo, EveryCutOfAFileGivesNothing) {
  const Bytes midi = make_midi({60, 62, 64}, 100);
  // Stricter than for wave and AVI: the length depends on the events up to the end, so a track cut
  // by even one byte gives no result. The bound leaves out the whole file.
  for (size_t n = 0; n < midi.size(); ++n) {
    EXPECT_FALSE(read_midi_info(prefix(midi, n))) << n;
  }
}

TEST(ReadMidiInfo, RejectsDamagedFiles) {
  auto one_track = [](Bytes events) {
    events.insert(events.end(), kEndOfTrack.begin(), kEndOfTrack.end());
    return midi_file(0, 480, {events});
  };
  const Bytes good = one_track({0x00, 0x90, 0x3C, 0x50});
  Bytes missing_track = good;
  missing_track[11] = 2;  // says two tracks, has one
  Bytes short_header = good;
  short_header[7] = 5;
  Bytes huge_track = good;
  // The header takes 14 bytes and "MTrk" four more, so this is the high byte of the track's size.
  huge_track[18] = 0x7F;  // the track's size reaches far past the file; its end mark is gone
  huge_track.resize(huge_track.size() - 3);

  // Several tracks break off inside an event: a note on with one of its two data bytes, a meta
  // event declaring 16 bytes with one present, a sysex declaring 127 with none. A delta may take
  // four bytes at most, and in the five-byte case the fourth still announces another.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", {}},
      {"header cut", prefix(good, 12)},
      {"not midi", riff("WAVE", {})},
      {"header size under 6", short_header},
      {"format 2", midi_file(2, 480, {kEndOfTrack})},
      {"no tracks", midi_file(0, 480, {})},
      {"division 0", midi_file(0, 0, {kEndOfTrack})},
      {"smpte without ticks", midi_file(0, 0xE700, {kEndOfTrack})},
      {"missing track", missing_track},
      {"cut track", huge_track},
      {"data byte without status", one_track({0x00, 0x3C, 0x50})},
      {"five-byte delta", one_track({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x50})},
      {"delta without event", midi_file(0, 480, {{0x00}})},
      {"note cut", midi_file(0, 480, {{0x00, 0x90, 0x3C}})},
      {"meta longer than track", midi_file(0, 480, {{0x00, 0xFF, 0x01, 0x10, 'a'}})},
      {"sysex longer than track", midi_file(0, 480, {{0x00, 0xF0, 0x7F}})},
      {"system common byte", one_track({0x00, 0xF2, 0x00, 0x00})},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(read_midi_info(bytes)) << name;
  }
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// Headers may claim lengths of millions of years; every length read is capped at a day, so that
// an end time computed from it cannot overflow.
TEST(MediaLengths, HeadersClaimingEndlessLengthsAreCappedAtADay) {
  const auto avi = read_avi_info(orv::regressions::endless_avi());
  ASSERT_TRUE(avi);
  EXPECT_EQ(avi->duration_ms, kMaxMediaMs);
  EXPECT_LE(avi->microseconds_per_frame, kMaxMediaMs * 1000);
  // The product is bounded as well as each factor, so a position in microseconds computed from the
  // two cannot overflow 64 bits.
  EXPECT_LE(avi->frame_count * avi->microseconds_per_frame, kMaxMediaMs * 1000);
  const auto midi = read_midi_info(orv::regressions::endless_midi());
  ASSERT_TRUE(midi);
  EXPECT_EQ(midi->duration_ms, kMaxMediaMs);
  const auto wave = read_wave_info(make_wave(2000, 0));
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->duration_ms, 2000) << "ordinary lengths stay as they are";
}

}  // namespace
}  // namespace plat
