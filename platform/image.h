// Pictures: decoded images shared by the controls that show them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat {

// A decoded picture. Pixels are 0xAARRGGBB, row-major, top row first.
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  bool has_alpha = false;  // some pixel has alpha below 255 (transparent GIF, icon masks)
  int hot_x = 0;           // cursor hot spot (CUR files); 0 for other pictures
  int hot_y = 0;
  std::string source;  // the Windows path the picture was loaded from, as the game wrote it

  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // A size, and as many pixels as it says (what the encoders write).
  bool complete() const {
    return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height;
  }
};

// The channels of a 0xAARRGGBB pixel.
inline uint8_t red_of(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 16); }
inline uint8_t green_of(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 8); }
inline uint8_t blue_of(uint32_t pixel) { return static_cast<uint8_t>(pixel); }
inline uint8_t alpha_of(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 24); }

// The largest picture any reader makes: no side longer than kMaxPictureSide and no more than
// kMaxPicturePixels in all (16 MiB of pixels). The game's largest pictures (the 1920x480 scene
// strip, the 800x600 screens) fit several times over; anything beyond is refused before its
// pixels are reserved, so that a few bytes of header cannot claim hundreds of megabytes.
inline constexpr int64_t kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = int64_t{4} << 20;
inline constexpr bool picture_size_ok(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

// Pictures are immutable once decoded and shared by every control that holds them.
using Picture = std::shared_ptr<const ImageData>;

// Decodes a picture by its content, whatever the file's extension: BMP (1, 4, 8, 16, 24 and 32
// bits, RLE4 and RLE8), GIF (first frame, transparency), JPEG, ICO and CUR (first image; AND
// mask and 32-bit alpha; CUR hot spot), and PNG. Returns nothing for unknown or damaged data;
// never throws and never reads outside `bytes`.
std::optional<ImageData> decode_image(std::span<const uint8_t> bytes);

// The PNG writer of screenshots: RGBA when has_alpha, else RGB. Empty for an empty image.
std::vector<uint8_t> encode_png(const ImageData& image);

}  // namespace plat
