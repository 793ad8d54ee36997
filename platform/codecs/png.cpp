// PNG pictures (not interlaced): the screenshots, and the large icons stored as PNG.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/codecs/formats.h"

namespace plat::codecs {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Deflate never expands better than about 1032 to 1; more declared pixels than that cannot be
// in the file, and no memory is reserved for them.
constexpr uint64_t kMaxInflateRatio = 1032;

// The numbers are those of the colour type byte in IHDR, so the raw byte can be compared with them
// directly.
enum ColourType { kGrey = 0, kRgb = 2, kIndexed = 3, kGreyAlpha = 4, kRgba = 6 };

// Samples per pixel, or 0 for an unknown type; decode_png calls it after depth_allowed has refused
// those.
int channels_of(int colour_type) {
  switch (colour_type) {
    case kGrey:
    case kIndexed:
      return 1;
    case kGreyAlpha:
      return 2;
    case kRgb:
      return 3;
    case kRgba:
      return 4;
    default:
      return 0;
  }
}

// Types with several channels have 8 or 16 bits per sample, so their pixels start on byte
// boundaries. Packed samples occur with grey and indexed pictures alone.
bool depth_allowed(int colour_type, int depth) {
  switch (colour_type) {
    case kGrey:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kIndexed:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case kRgb:
    case kGreyAlpha:
    case kRgba:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// Picks the neighbour closest to left + up - up_left. For 10, 20 and 12 the estimate is 18, the
// distances are 8, 2 and 6, and up (20) wins. The order of the tests settles ties: left, then up,
// then up_left. The writer's filter breaks ties this way too, so changing it would corrupt rows.
uint8_t paeth(int left, int up, int up_left) {
  const int estimate = left + up - up_left;
  const int to_left = std::abs(estimate - left);
  const int to_up = std::abs(estimate - up);
  const int to_up_left = std::abs(estimate - up_left);
  if (to_left <= to_up && to_left <= to_up_left) return static_cast<uint8_t>(left);
  if (to_up <= to_up_left) return static_cast<uint8_t>(up);
  return static_cast<uint8_t>(up_left);
}

// Undoes the per-row filters in place; `rows` holds a filter byte before each row.
bool unfilter(std::vector<uint8_t>& rows, size_t row_bytes, int height, size_t pixel_bytes) {
  // The row above the first one counts as zeros, which lets the filters below treat row 0 like the
  // others.
  const std::vector<uint8_t> zeros(row_bytes, 0);
  const uint8_t* up = zeros.data();
  for (int y = 0; y < height; ++y) {
    uint8_t* row = rows.data() + static_cast<size_t>(y) * (row_bytes + 1);
    const uint8_t filter = row[0];
    uint8_t* cur = row + 1;
    switch (filter) {
      case 0:
        break;
      case 1:
        // Byte additions wrap modulo 256, undoing the writer's subtraction: 250 plus 10 gives 4.
        // The first pixel has no left neighbour and is already final.
        for (size_t i = pixel_bytes; i < row_bytes; ++i) cur[i] += cur[i - pixel_bytes];
        break;
      case 2:
        for (size_t i = 0; i < row_bytes; ++i) cur[i] += up[i];
        break;
      case 3:
        for (size_t i = 0; i < row_bytes; ++i) {
          const int left = i >= pixel_bytes ? cur[i - pixel_bytes] : 0;
          // The sum is formed as int, so 200 and 100 average to 150 and do not wrap before the
          // halving.
          cur[i] += static_cast<uint8_t>((left + up[i]) / 2);
        }
        break;
      case 4:
        for (size_t i = 0; i < row_bytes; ++i) {
          const bool has_left = i >= pixel_bytes;
          cur[i] +=
              paeth(has_left ? cur[i - pixel_bytes] : 0, up[i], has_left ? up[i - pixel_bytes] : 0);
        }
        break;
      default:
        return false;
    }
    // Filters refer to restored bytes, not stored ones, so rows must be handled top to bottom.
    up = cur;
  }
  return true;
}

// Inflates the concatenated IDAT data; true only if every byte of `out` was produced.
bool inflate_all(const std::vector<std::span<const uint8_t>>& chunks, std::vector<uint8_t>& out) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  bool failed = false;
  // The chunks form one zlib stream that may be split at any byte, so the same stream state
  // carries over from one chunk to the next.
  for (const auto& chunk : chunks) {
    stream.next_in = const_cast<Bytef*>(chunk.data());
    stream.avail_in = static_cast<uInt>(chunk.size());
    while (stream.avail_in > 0 && stream.avail_out > 0) {
      const int result = inflate(&stream, Z_NO_FLUSH);
      // If the stream ends before the output is full, avail_out stays above zero and the final
      // test reports failure.
      if (result == Z_STREAM_END) break;
      if (result != Z_OK) {
        failed = true;
        break;
      }
    }
    if (failed || stream.avail_out == 0) break;
  }
  inflateEnd(&stream);
  return !failed && stream.avail_out == 0;
}

// A sample of 1, 2 or 4 bits.
unsigned small_sample(const uint8_t* row, int x, int depth) {
  // Samples are packed from the high bits down. With x = 5 and depth 2, bit is 10, so byte 1 is
  // shifted right by 4 and masked with 3.
  const unsigned bit = static_cast<unsigned>(x) * depth;
  return (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
}

}  // namespace

bool is_png(std::span<const uint8_t> bytes) {
  return bytes.size() >= sizeof kSignature &&
         std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

// Walks the chunks to gather header, palette, transparency and IDAT spans, then inflates,
// unfilters and converts the rows to ARGB. The result is empty when a needed part is absent or
// damaged.
std::optional<ImageData> decode_png(std::span<const uint8_t> bytes) {
  if (!is_png(bytes)) return std::nullopt;
  uint32_t width = 0;
  uint32_t height = 0;
  int depth = 0;
  int colour_type = -1;
  bool interlaced = false;
  std::array<uint32_t, 256> palette;
  // Indices beyond the entries that PLTE supplies show opaque black.
  palette.fill(0xFF000000);
  std::array<uint8_t, 256> palette_alpha;
  palette_alpha.fill(0xFF);
  bool has_palette = false;
  bool has_key = false;  // tRNS colour key of grey and RGB pictures
  uint16_t key[3] = {};
  // These spans point into `bytes`; the compressed data is not copied.
  std::vector<std::span<const uint8_t>> idat;
  uint64_t idat_bytes = 0;

  size_t pos = sizeof kSignature;
  bool first = true;
  // Twelve bytes are the length, type and CRC of a chunk without data. pos stays at or below
  // bytes.size(), so the subtraction cannot wrap.
  while (bytes.size() - pos >= 12) {
    const uint8_t* chunk = bytes.data() + pos;
    const uint32_t length = load_be32(chunk);
    if (length > 0x7FFFFFFF || length > bytes.size() - pos - 12) break;  // cut short
    const uint8_t* type = chunk + 4;
    const uint8_t* data = chunk + 8;
    pos += 12 + static_cast<size_t>(length);
    // Bit 0x20 is the lower-case bit of the first type letter: clear in IDAT (critical), set in
    // tRNS (ancillary).
    const bool critical = (type[0] & 0x20) == 0;
    if (crc32(crc32(0, nullptr, 0), type, length + 4) != load_be32(data + length)) {
      if (critical) return std::nullopt;
      continue;  // a damaged note does not spoil the picture
    }
    const bool is_header = std::memcmp(type, "IHDR", 4) == 0;
    if (first != is_header) return std::nullopt;  // exactly one header, and first
    first = false;
    if (is_header) {
      if (length != 13) return std::nullopt;
      width = load_be32(data);
      height = load_be32(data + 4);
      depth = data[8];
      colour_type = data[9];
      interlaced = data[12] != 0;
      // Checked before any buffer is sized from these values.
      if (!dimensions_ok(width, height) || !depth_allowed(colour_type, depth) || data[10] != 0 ||
          data[11] != 0 || data[12] > 1) {
        return std::nullopt;
      }
    } else if (std::memcmp(type, "PLTE", 4) == 0) {
      if (length % 3 != 0 || length / 3 > 256) return std::nullopt;
      for (uint32_t i = 0; i < length / 3; ++i) {
        palette[i] = argb(0xFF, data[3 * i], data[3 * i + 1], data[3 * i + 2]);
      }
      has_palette = true;
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      // The colour type is already known here because IHDR must come first. Palette entries
      // without a tRNS byte stay opaque.
      if (colour_type == kIndexed) {
        for (uint32_t i = 0; i < length && i < 256; ++i) palette_alpha[i] = data[i];
      } else if (colour_type == kGrey && length >= 2) {
        has_key = true;
        key[0] = static_cast<uint16_t>(data[0] << 8 | data[1]);
      } else if (colour_type == kRgb && length >= 6) {
        has_key = true;
        for (int c = 0; c < 3; ++c)
          key[c] = static_cast<uint16_t>(data[2 * c] << 8 | data[2 * c + 1]);
      }
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      idat.emplace_back(data, length);
      idat_bytes += length;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      break;
    }
  }
  if (first || interlaced || idat.empty()) return std::nullopt;
  if (colour_type == kIndexed && !has_palette) return std::nullopt;
  // Merged after the loop, since a PLTE chunk writes its entries with full alpha.
  for (size_t i = 0; i < palette.size(); ++i) {
    palette[i] = (palette[i] & 0x00FFFFFF) | static_cast<uint32_t>(palette_alpha[i]) << 24;
  }

  const int bits_per_pixel = channels_of(colour_type) * depth;
  // Rounds up to whole bytes: three 4-bit pixels are 12 bits and take 2 bytes.
  const size_t row_bytes = (static_cast<size_t>(width) * bits_per_pixel + 7) / 8;
  // The filters' distance to the left neighbour is at least one byte, even when a byte holds
  // several pixels.
  const size_t pixel_bytes = std::max(1, bits_per_pixel / 8);
  const uint64_t raw_size = static_cast<uint64_t>(height) * (row_bytes + 1);
  // A 640x480 RGB picture with 8-bit samples needs 480 * 1921 = 922080 raw bytes, so fewer than
  // 830 IDAT bytes are refused. The 64 is slack for tiny files.
  if (raw_size > (idat_bytes + 64) * kMaxInflateRatio) return std::nullopt;
  std::vector<uint8_t> raw(raw_size);
  // Unfiltering needs complete rows, so it runs once inflate_all has filled the buffer.
  if (!inflate_all(idat, raw) || !unfilter(raw, row_bytes, static_cast<int>(height), pixel_bytes)) {
    return std::nullopt;
  }

  ImageData image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.resize(static_cast<size_t>(width) * height);
  const int w = image.width;
  // Scales small samples to the full range: at depth 2 the maximum is 3, and sample 2 becomes 2 *
  // 255 / 3 = 170.
  const unsigned max_sample = (1u << depth) - 1;
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* s = raw.data() + static_cast<size_t>(y) * (row_bytes + 1) + 1;
    uint32_t* d = image.pixels.data() + static_cast<size_t>(y) * w;
    switch (colour_type) {
      case kIndexed:
        if (depth == 8) {
          for (int x = 0; x < w; ++x) d[x] = palette[s[x]];
        } else {
          for (int x = 0; x < w; ++x) d[x] = palette[small_sample(s, x, depth)];
        }
        break;
      case kGrey:
        for (int x = 0; x < w; ++x) {
          unsigned value;
          unsigned grey;
          if (depth == 16) {
            // The key is compared with both bytes, while the picture keeps the high one. Comparing
            // the reduced value would also clear near shades.
            value = s[2 * x] << 8 | s[2 * x + 1];
            grey = s[2 * x];
          } else if (depth == 8) {
            value = grey = s[x];
          } else {
            value = small_sample(s, x, depth);
            grey = value * 255 / max_sample;
          }
          d[x] = argb(has_key && value == key[0] ? 0 : 0xFF, grey, grey, grey);
        }
        break;
      case kRgb:
        for (int x = 0; x < w; ++x) {
          if (depth == 8) {
            const uint8_t* p = s + 3 * x;
            const bool clear = has_key && p[0] == key[0] && p[1] == key[1] && p[2] == key[2];
            d[x] = argb(clear ? 0 : 0xFF, p[0], p[1], p[2]);
          } else {
            const uint8_t* p = s + 6 * x;
            // As with 16-bit grey, the colour key must match in full, though the pixel takes just
            // the high bytes.
            const bool clear = has_key && (p[0] << 8 | p[1]) == key[0] &&
                               (p[2] << 8 | p[3]) == key[1] && (p[4] << 8 | p[5]) == key[2];
            d[x] = argb(clear ? 0 : 0xFF, p[0], p[2], p[4]);
          }
        }
        break;
      case kGreyAlpha:
        for (int x = 0; x < w; ++x) {
          // At 16 bits a pixel is four bytes, grey then alpha, high byte first, so alpha's high
          // byte is p[2].
          const uint8_t* p = depth == 8 ? s + 2 * x : s + 4 * x;
          const uint8_t alpha = depth == 8 ? p[1] : p[2];
          d[x] = argb(alpha, p[0], p[0], p[0]);
        }
        break;
      case kRgba:
        if (depth == 8) {
          for (int x = 0; x < w; ++x, s += 4) d[x] = argb(s[3], s[0], s[1], s[2]);
        } else {
          for (int x = 0; x < w; ++x, s += 8) d[x] = argb(s[6], s[0], s[2], s[4]);
        }
        break;
    }
  }
  // Taken from the pixels, not from the colour type: an RGBA file whose pixels are opaque reports
  // no alpha.
  image.has_alpha = any_transparent(image.pixels);
  return image;
}

}  // namespace plat::codecs
