// Picture decoding: the format is told by the first bytes of the file, never by its name, because
// the game's files often carry an extension that does not match their content.
#include <cstring>

#include "platform/codecs/formats.h"

namespace plat {

namespace codecs {

bool any_transparent(const std::vector<uint32_t>& pixels) {
  uint32_t all = 0xFFFFFFFFu;
  for (uint32_t pixel : pixels) all &= pixel;
  return (all >> 24) != 0xFF;
}

}  // namespace codecs

namespace {

bool starts_with(std::span<const uint8_t> bytes, const char* magic, size_t length) {
  return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

}  // namespace

std::optional<ImageData> decode_image(std::span<const uint8_t> bytes) {
  try {
    if (starts_with(bytes, "BM", 2)) return codecs::decode_bmp(bytes);
    if (starts_with(bytes, "GIF87a", 6) || starts_with(bytes, "GIF89a", 6)) {
      return codecs::decode_gif(bytes);
    }
    if (starts_with(bytes, "\xFF\xD8\xFF", 3)) return codecs::decode_jpeg(bytes);
    if (codecs::is_png(bytes)) return codecs::decode_png(bytes);
    // Icons and cursors: a zero word, then type 1 (icon) or 2 (cursor).
    if (starts_with(bytes, "\0\0\1\0", 4) || starts_with(bytes, "\0\0\2\0", 4)) {
      return codecs::decode_icon(bytes);
    }
  } catch (...) {
    // Only memory exhaustion can get here; a picture that cannot be held is no picture.
  }
  return std::nullopt;
}

}  // namespace plat
