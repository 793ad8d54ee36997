// GIF pictures: the first image of the file, placed on its logical screen.
#include <algorithm>
#include <array>

#include "platform/codecs/formats.h"

namespace plat::codecs {

namespace {

constexpr int kMaxCodes = 4096;

// Appends the data sub-blocks that follow to `out` (when given); false if the chain is cut short.
bool read_sub_blocks(ByteReader& in, std::vector<uint8_t>* out) {
  while (true) {
    const uint8_t length = in.u8();
    if (!in.ok()) return false;
    if (length == 0) return true;
    const auto block = in.take(length);
    if (!in.ok()) return false;
    if (out) out->insert(out->end(), block.begin(), block.end());
  }
}

// Expands the LZW code stream into `indices`. Returns the number of indices written (the stream
// may stop early), or nothing when a code appears that no encoder could have written.
std::optional<size_t> lzw_decode(std::span<const uint8_t> data, int min_code_size,
                                 std::span<uint8_t> indices) {
  const int clear_code = 1 << min_code_size;
  const int end_code = clear_code + 1;
  std::array<uint16_t, kMaxCodes> prefix;
  std::array<uint8_t, kMaxCodes> suffix;
  std::array<uint8_t, kMaxCodes> first;  // first index of each code's string
  std::array<uint8_t, kMaxCodes> reversed;
  for (int i = 0; i < clear_code; ++i) suffix[i] = first[i] = static_cast<uint8_t>(i);

  int code_size = min_code_size + 1;
  int next_code = clear_code + 2;
  int previous = -1;
  uint32_t bit_buffer = 0;
  int bit_count = 0;
  size_t pos = 0;
  size_t written = 0;
  const size_t total = indices.size();
  while (written < total) {
    while (bit_count < code_size) {
      if (pos >= data.size()) return written;
      bit_buffer |= static_cast<uint32_t>(data[pos++]) << bit_count;
      bit_count += 8;
    }
    const int code = static_cast<int>(bit_buffer & ((1u << code_size) - 1));
    bit_buffer >>= code_size;
    bit_count -= code_size;

    if (code == clear_code) {
      code_size = min_code_size + 1;
      next_code = clear_code + 2;
      previous = -1;
      continue;
    }
    if (code == end_code) return written;
    if (previous < 0) {
      if (code > clear_code) return std::nullopt;
      indices[written++] = static_cast<uint8_t>(code);
      previous = code;
      continue;
    }
    if (code > next_code || (code == next_code && next_code >= kMaxCodes)) return std::nullopt;
    if (next_code < kMaxCodes) {
      // The new string is the previous one plus the first index of this one; for a code not yet
      // in the table (it is the one being added) that first index is the previous string's.
      prefix[next_code] = static_cast<uint16_t>(previous);
      suffix[next_code] = code == next_code ? first[previous] : first[code];
      first[next_code] = first[previous];
      ++next_code;
      if (next_code == (1 << code_size) && code_size < 12) ++code_size;
    }
    size_t length = 0;
    int walk = code;
    while (walk >= clear_code) {
      reversed[length++] = suffix[walk];
      walk = prefix[walk];
    }
    reversed[length++] = static_cast<uint8_t>(walk);
    const size_t count = std::min(length, total - written);
    for (size_t i = 0; i < count; ++i) indices[written + i] = reversed[length - 1 - i];
    written += count;
    previous = code;
  }
  return written;
}

bool read_palette(ByteReader& in, int entries, std::array<uint32_t, 256>& palette) {
  const auto bytes = in.take(static_cast<size_t>(entries) * 3);
  if (!in.ok()) return false;
  for (int i = 0; i < entries; ++i) {
    palette[i] = argb(0xFF, bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]);
  }
  return true;
}

}  // namespace

std::optional<ImageData> decode_gif(std::span<const uint8_t> bytes) {
  ByteReader in(bytes, 6);
  const int screen_width = in.u16();
  const int screen_height = in.u16();
  const uint8_t screen_flags = in.u8();
  in.skip(2);  // background colour and aspect ratio
  if (!in.ok()) return std::nullopt;

  std::array<uint32_t, 256> global_palette;
  const bool has_global = (screen_flags & 0x80) != 0;
  if (has_global && !read_palette(in, 2 << (screen_flags & 7), global_palette)) {
    return std::nullopt;
  }

  int transparent = -1;
  while (true) {
    const uint8_t introducer = in.u8();
    if (!in.ok() || introducer == 0x3B) return std::nullopt;  // no image at all
    if (introducer == 0x2C) break;
    if (introducer != 0x21) return std::nullopt;
    const uint8_t label = in.u8();
    if (label == 0xF9) {  // graphic control: transparency of the next image
      const uint8_t length = in.u8();
      const auto control = in.take(length);
      if (!in.ok()) return std::nullopt;
      if (length >= 4) transparent = (control[0] & 1) ? control[3] : -1;
    }
    if (!read_sub_blocks(in, nullptr)) return std::nullopt;
  }

  const int left = in.u16();
  const int top = in.u16();
  const int frame_width = in.u16();
  const int frame_height = in.u16();
  const uint8_t frame_flags = in.u8();
  if (!in.ok() || !dimensions_ok(frame_width, frame_height)) return std::nullopt;
  std::array<uint32_t, 256> palette;
  int palette_size = 0;
  if (frame_flags & 0x80) {
    palette_size = 2 << (frame_flags & 7);
    if (!read_palette(in, palette_size, palette)) return std::nullopt;
  } else if (has_global) {
    palette_size = 2 << (screen_flags & 7);
    palette = global_palette;
  } else {
    return std::nullopt;
  }
  const bool interlaced = (frame_flags & 0x40) != 0;
  const int min_code_size = in.u8();
  std::vector<uint8_t> code_stream;
  if (!in.ok() || min_code_size < 1 || min_code_size > 8 || !read_sub_blocks(in, &code_stream)) {
    return std::nullopt;
  }

  // The logical screen is the picture; files that leave it empty get the frame's extent.
  int width = screen_width;
  int height = screen_height;
  if (width == 0 || height == 0) {
    width = left + frame_width;
    height = top + frame_height;
  }
  if (!dimensions_ok(width, height)) return std::nullopt;

  std::vector<uint8_t> indices(static_cast<size_t>(frame_width) * frame_height);
  const auto decoded = lzw_decode(code_stream, min_code_size, indices);
  if (!decoded) return std::nullopt;

  // Indices past the palette show black; the transparent index shows nothing.
  std::array<uint32_t, 256> colours;
  colours.fill(0xFF000000);
  std::copy_n(palette.begin(), palette_size, colours.begin());
  if (transparent >= 0) colours[transparent] = 0;

  ImageData image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * height, 0);  // outside the frame: transparent
  const int visible_width = std::max(0, std::min(frame_width, width - left));
  int pass_row = 0;
  int pass = 0;
  static constexpr int kPassStart[4] = {0, 4, 2, 1};
  static constexpr int kPassStep[4] = {8, 8, 4, 2};
  for (int stored = 0; stored < frame_height; ++stored) {
    int row = stored;
    if (interlaced) {
      while (pass_row >= frame_height) pass_row = kPassStart[++pass];  // passes cover every row
      row = pass_row;
      pass_row += kPassStep[pass];
    }
    const size_t start = static_cast<size_t>(stored) * frame_width;
    if (start >= *decoded) break;
    if (top + row >= height) continue;
    const int count = static_cast<int>(std::min<size_t>(visible_width, *decoded - start));
    if (count == 0) continue;
    const uint8_t* src = indices.data() + start;
    uint32_t* dst = image.pixels.data() + static_cast<size_t>(top + row) * width + left;
    for (int x = 0; x < count; ++x) dst[x] = colours[src[x]];
  }
  image.has_alpha = any_transparent(image.pixels);
  return image;
}

}  // namespace plat::codecs
