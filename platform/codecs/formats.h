// Shared pieces of the picture decoders: bounds-checked byte reading and the per-format entry
// points that decode_image dispatches to. Private to platform/codecs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/image.h"

namespace plat::codecs {

// Pictures over the budget of platform/image.h are refused before any pixel memory is reserved.
inline bool dimensions_ok(int64_t width, int64_t height) { return picture_size_ok(width, height); }

inline uint16_t load_le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t load_le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline uint32_t load_be32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}

inline uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// Reads little-endian fields one after another. Reading past the end yields zeros and marks the
// reader as failed, so a parser can read a whole header and check ok() once.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes, size_t pos = 0) : bytes_(bytes), pos_(pos) {
    if (pos_ > bytes_.size()) fail();
  }

  bool ok() const { return ok_; }
  size_t pos() const { return pos_; }
  size_t remaining() const { return bytes_.size() - pos_; }

  uint8_t u8() { return has(1) ? bytes_[pos_++] : 0; }
  uint16_t u16() {
    if (!has(2)) return 0;
    pos_ += 2;
    return load_le16(&bytes_[pos_ - 2]);
  }
  uint32_t u32() {
    if (!has(4)) return 0;
    pos_ += 4;
    return load_le32(&bytes_[pos_ - 4]);
  }
  std::span<const uint8_t> take(size_t n) {
    if (!has(n)) return {};
    pos_ += n;
    return bytes_.subspan(pos_ - n, n);
  }
  void skip(size_t n) {
    if (has(n)) pos_ += n;
  }

 private:
  bool has(size_t n) {
    if (ok_ && n <= bytes_.size() - pos_) return true;
    fail();
    return false;
  }
  void fail() {
    ok_ = false;
    pos_ = bytes_.size();
  }

  std::span<const uint8_t> bytes_;
  size_t pos_;
  bool ok_ = true;
};

// True when some pixel is not fully opaque.
bool any_transparent(const std::vector<uint32_t>& pixels);

// A device-independent bitmap as stored in a BMP file or in an icon resource.
struct DibPicture {
  ImageData image;
  size_t bits_end = 0;      // offset just past the colour bits (an icon's AND mask follows)
  bool alpha_used = false;  // 32-bit pixels carried alpha that was kept
  bool top_down = false;    // rows stored top row first
};

// `bytes` holds the whole file (BMP) or the icon resource (ICO/CUR); the info header starts at
// `header_offset`. `bits_offset` is where the colour bits start, or nothing to take them right
// after the palette. In an icon the header height counts the AND mask too, and 32-bit pixels
// always carry alpha.
std::optional<DibPicture> decode_dib(std::span<const uint8_t> bytes, size_t header_offset,
                                     std::optional<size_t> bits_offset, bool in_icon);

// The decoders of each format that decode_image picks by the file's first bytes; nothing for
// damaged data.
std::optional<ImageData> decode_bmp(std::span<const uint8_t> bytes);
std::optional<ImageData> decode_gif(std::span<const uint8_t> bytes);
std::optional<ImageData> decode_jpeg(std::span<const uint8_t> bytes);
std::optional<ImageData> decode_png(std::span<const uint8_t> bytes);
std::optional<ImageData> decode_icon(std::span<const uint8_t> bytes);  // ICO and CUR

// The bytes begin with the PNG signature.
bool is_png(std::span<const uint8_t> bytes);

}  // namespace plat::codecs
