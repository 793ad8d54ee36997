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

// An icon directory says sizes up to 256x256 only; a resource whose own header claims more is
// no icon image, and is refused before anything is decoded.
constexpr int64_t kMaxIconSide = 256;
// The files the game uses hold one to a few images; a long directory is damage.
constexpr int kMaxIconEntries = 16;

bool resource_size_ok(std::span<const uint8_t> resource) {
  int64_t width = 0, height = 0;
  if (is_png(resource)) {
    if (resource.size() < 24) return false;
    width = load_be32(resource.data() + 16);
    height = load_be32(resource.data() + 20);
  } else {
    if (resource.size() < 12) return false;
    width = static_cast<int32_t>(load_le32(resource.data() + 4));
    height = static_cast<int32_t>(load_le32(resource.data() + 8));
    if (height < 0) height = -height;
    height /= 2;  // the AND mask is counted in the height
  }
  return width > 0 && height > 0 && width <= kMaxIconSide && height <= kMaxIconSide;
}

std::optional<ImageData> decode_resource(std::span<const uint8_t> resource) {
  if (!resource_size_ok(resource)) return std::nullopt;
  if (is_png(resource)) return decode_png(resource);
  auto dib = decode_dib(resource, 0, std::nullopt, true);
  if (!dib || !apply_and_mask(resource, *dib)) return std::nullopt;
  return std::move(dib->image);
}

}  // namespace

std::optional<ImageData> decode_icon(std::span<const uint8_t> bytes) {
  ByteReader in(bytes, 2);
  const bool cursor = in.u16() == 2;
  const int listed = in.u16();
  // The whole directory must be there; only its first entries are looked at.
  if (!in.ok() || listed == 0 || in.remaining() < size_t{16} * listed) return std::nullopt;
  const int count = std::min(listed, kMaxIconEntries);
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
  std::vector<uint32_t> tried;  // each resource once, however often the directory names it
  for (const Entry& entry : entries) {
    if (entry.offset >= bytes.size()) continue;
    if (std::find(tried.begin(), tried.end(), entry.offset) != tried.end()) continue;
    tried.push_back(entry.offset);
    auto image = decode_resource(bytes.subspan(entry.offset));
    if (!image) continue;  // a damaged image; a smaller one may still be sound
    image->hot_x = std::clamp(entry.hot_x, 0, image->width - 1);
    image->hot_y = std::clamp(entry.hot_y, 0, image->height - 1);
    return image;
  }
  return std::nullopt;
}

}  // namespace plat::codecs
