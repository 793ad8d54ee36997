// Icons and cursors: the best image of the file, with its AND mask, and a cursor's hot spot.
#include <algorithm>

#include "platform/codecs/formats.h"

namespace plat::codecs {

namespace {

struct Entry {
  int width;
  int height;
  int depth;  // 0 when the writer did not say
  int hot_x;  // cursors only
  int hot_y;
  uint32_t offset;
};

// Clears the pixels that the 1-bit AND mask marks as transparent. 32-bit images with real alpha
// keep their alpha, but the mask must still be there: an icon without it is cut short.
bool apply_and_mask(std::span<const uint8_t> resource, DibPicture& dib) {
  ImageData& image = dib.image;
  const size_t stride = (static_cast<size_t>(image.width) + 31) / 32 * 4;
  const size_t needed = stride * image.height;
  if (dib.bits_end > resource.size() || resource.size() - dib.bits_end < needed) return false;
  if (dib.alpha_used) return true;
  const uint8_t* mask = resource.data() + dib.bits_end;
  for (int stored = 0; stored < image.height; ++stored, mask += stride) {
    const int row = dib.top_down ? stored : image.height - 1 - stored;
    uint32_t* pixels = image.pixels.data() + static_cast<size_t>(row) * image.width;
    for (int x = 0; x < image.width; ++x) {
      if (mask[x / 8] & (0x80 >> (x % 8))) pixels[x] = 0;
    }
  }
  image.has_alpha = any_transparent(image.pixels);
  return true;
}

std::optional<ImageData> decode_resource(std::span<const uint8_t> resource) {
  if (is_png(resource)) return decode_png(resource);
  auto dib = decode_dib(resource, 0, std::nullopt, true);
  if (!dib || !apply_and_mask(resource, *dib)) return std::nullopt;
  return std::move(dib->image);
}

}  // namespace

std::optional<ImageData> decode_icon(std::span<const uint8_t> bytes) {
  ByteReader in(bytes, 2);
  const bool cursor = in.u16() == 2;
  const int count = in.u16();
  if (!in.ok() || count == 0) return std::nullopt;
  std::vector<Entry> entries;
  entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    Entry entry;
    entry.width = in.u8();
    entry.height = in.u8();
    in.skip(2);  // colour count, reserved
    const int planes_or_hot_x = in.u16();
    const int depth_or_hot_y = in.u16();
    in.skip(4);  // resource size: the resource itself tells where it ends
    entry.offset = in.u32();
    if (entry.width == 0) entry.width = 256;
    if (entry.height == 0) entry.height = 256;
    entry.depth = cursor ? 0 : depth_or_hot_y;
    entry.hot_x = cursor ? planes_or_hot_x : 0;
    entry.hot_y = cursor ? depth_or_hot_y : 0;
    entries.push_back(entry);
  }
  if (!in.ok()) return std::nullopt;

  // The largest image first, then the deepest; on a tie the first listed.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    const int area_a = a.width * a.height;
    const int area_b = b.width * b.height;
    return area_a != area_b ? area_a > area_b : a.depth > b.depth;
  });
  for (const Entry& entry : entries) {
    if (entry.offset >= bytes.size()) continue;
    auto image = decode_resource(bytes.subspan(entry.offset));
    if (!image) continue;  // a damaged image; a smaller one may still be sound
    image->hot_x = std::clamp(entry.hot_x, 0, image->width - 1);
    image->hot_y = std::clamp(entry.hot_y, 0, image->height - 1);
    return image;
  }
  return std::nullopt;
}

}  // namespace plat::codecs
