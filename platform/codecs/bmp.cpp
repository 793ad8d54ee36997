// Windows and OS/2 bitmaps: the BMP files of the game and the colour part of its icons.
#include <algorithm>
#include <array>
#include <bit>

#include "platform/codecs/formats.h"

namespace plat::codecs {

namespace {

enum Compression : uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitfields = 3,
  kAlphaBitfields = 6,
};

using Palette = std::array<uint32_t, 256>;

// One channel of a bit-field pixel, scaled to 8 bits through a table.
class Channel {
 public:
  explicit Channel(uint32_t mask) : mask_(mask) {
    if (mask == 0) return;
    shift_ = std::countr_zero(mask);
    int bits = std::bit_width(mask >> shift_);
    if (bits > 8) {  // keep the 8 highest bits of wide fields
      shift_ += bits - 8;
      bits = 8;
    }
    const int max = (1 << bits) - 1;
    for (int v = 0; v <= max; ++v) scale_[v] = static_cast<uint8_t>((v * 255 + max / 2) / max);
  }

  uint32_t operator()(uint32_t pixel) const { return scale_[(pixel & mask_) >> shift_]; }

 private:
  uint32_t mask_;
  int shift_ = 0;
  std::array<uint8_t, 256> scale_{};
};

struct Masks {
  uint32_t red = 0, green = 0, blue = 0, alpha = 0;
};

// Run-length compressed 8- or 4-bit bits. Skipped pixels stay as they were (opaque black).
bool decode_rle(std::span<const uint8_t> data, bool four_bit, const Palette& palette, bool top_down,
                ImageData& image) {
  const int width = image.width;
  const int height = image.height;
  int x = 0;
  int y = 0;  // counted from the first stored row
  size_t pos = 0;
  auto row_of = [&](int stored_row) {
    const int row = top_down ? stored_row : height - 1 - stored_row;
    return image.pixels.data() + static_cast<size_t>(row) * width;
  };
  while (true) {
    if (data.size() - pos < 2) return false;  // the end-of-bitmap mark is missing
    const uint8_t count = data[pos];
    const uint8_t value = data[pos + 1];
    pos += 2;
    if (count > 0) {  // a run of one index (8-bit) or of two alternating indices (4-bit)
      uint32_t* row = row_of(y);
      const int n = std::min<int>(count, width - x);
      if (four_bit) {
        const uint32_t pair[2] = {palette[value >> 4], palette[value & 15]};
        for (int i = 0; i < n; ++i) row[x + i] = pair[i & 1];
      } else {
        std::fill_n(row + x, n, palette[value]);
      }
      x += n;
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        if (++y >= height) return true;
        break;
      case 1:  // end of bitmap
        return true;
      case 2:  // move right and up
        if (data.size() - pos < 2) return false;
        x = std::min(x + data[pos], width);
        y += data[pos + 1];
        pos += 2;
        if (y >= height) return true;
        break;
      default: {  // `value` literal indices, padded to a 16-bit boundary
        const size_t bytes = four_bit ? (value + 1u) / 2 : value;
        if (data.size() - pos < bytes) return false;
        uint32_t* row = row_of(y);
        const int n = std::min<int>(value, width - x);
        const uint8_t* src = data.data() + pos;
        for (int i = 0; i < n; ++i) {
          row[x + i] =
              four_bit ? palette[(i & 1) ? src[i / 2] & 15 : src[i / 2] >> 4] : palette[src[i]];
        }
        x += n;
        pos = std::min(pos + ((bytes + 1) & ~size_t{1}), data.size());
        break;
      }
    }
  }
}

template <typename RowDecoder>
void for_each_row(ImageData& image, const uint8_t* bits, size_t stride, bool top_down,
                  RowDecoder&& decode_row) {
  const size_t width = static_cast<size_t>(image.width);
  const int height = image.height;
  for (int stored = 0; stored < height; ++stored) {
    const int row = top_down ? stored : height - 1 - stored;
    decode_row(bits + stored * stride, image.pixels.data() + row * width);
  }
}

}  // namespace

std::optional<DibPicture> decode_dib(std::span<const uint8_t> bytes, size_t header_offset,
                                     std::optional<size_t> bits_offset, bool in_icon) {
  ByteReader in(bytes, header_offset);
  const uint32_t header_size = in.u32();
  if (!in.ok() || header_size < 12 || header_size - 4 > in.remaining()) return std::nullopt;
  const bool core = header_size == 12;                                            // OS/2 1.x
  const bool os2 = header_size == 64 || (header_size >= 16 && header_size < 40);  // OS/2 2.x
  if (!core && header_size < 16) return std::nullopt;

  int64_t width = 0;
  int64_t height = 0;
  int bpp = 0;
  uint32_t compression = kRgb;
  uint32_t colors_used = 0;
  if (core) {
    width = in.u16();
    height = in.u16();
    in.u16();  // planes
    bpp = in.u16();
  } else {
    width = static_cast<int32_t>(in.u32());
    height = static_cast<int32_t>(in.u32());
    in.u16();  // planes
    bpp = in.u16();
    if (header_size >= 20) compression = in.u32();
    if (header_size >= 36) {
      in.skip(12);  // image size and resolution
      colors_used = in.u32();
    }
  }

  // Channel masks: inside V2+ headers, or right after a plain info header.
  Masks header_masks;
  size_t palette_offset = header_offset + header_size;
  if (!core && !os2 && header_size >= 52) {
    ByteReader masks(bytes, header_offset + 40);
    header_masks = {masks.u32(), masks.u32(), masks.u32(), header_size >= 56 ? masks.u32() : 0};
  } else if (header_size == 40 && (compression == kBitfields || compression == kAlphaBitfields)) {
    ByteReader masks(bytes, palette_offset);
    header_masks = {masks.u32(), masks.u32(), masks.u32(),
                    compression == kAlphaBitfields ? masks.u32() : 0};
    if (!masks.ok()) return std::nullopt;
    palette_offset = masks.pos();
  }
  if (!in.ok()) return std::nullopt;

  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (in_icon) height /= 2;  // the AND mask is counted in the height
  if (!dimensions_ok(width, height)) return std::nullopt;

  bool depth_ok = false;
  switch (compression) {
    case kRgb:
      depth_ok =
          bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
      break;
    case kRle8:
      depth_ok = bpp == 8 && !in_icon;
      break;
    case kRle4:
      depth_ok = bpp == 4 && !in_icon;
      break;
    case kBitfields:
    case kAlphaBitfields:
      depth_ok = !os2 && (bpp == 16 || bpp == 32);  // OS/2 uses 3 for Huffman coding
      break;
    default:
      break;
  }
  if (!depth_ok) return std::nullopt;

  Masks masks;
  if (compression == kBitfields || compression == kAlphaBitfields) {
    masks = header_masks;
  } else if (bpp == 16) {
    masks = {0x7C00, 0x03E0, 0x001F, 0};
  } else if (bpp == 32) {
    // Alpha in a plain 32-bit bitmap: icons always carry it; files only when the header says so.
    masks = {0xFF0000, 0xFF00, 0xFF, in_icon ? 0xFF000000u : header_masks.alpha};
  }

  Palette palette;
  palette.fill(0xFF000000);
  size_t bits = palette_offset;
  if (bpp <= 8) {
    const size_t entry_size = core ? 3 : 4;
    const uint32_t max_entries = 1u << bpp;
    const size_t declared =
        colors_used == 0 || colors_used > max_entries ? max_entries : colors_used;
    bits = palette_offset + declared * entry_size;
    // A palette never overlaps the bits, whatever the header claims.
    size_t palette_end = std::min(bits, bytes.size());
    if (bits_offset && *bits_offset >= palette_offset)
      palette_end = std::min(palette_end, *bits_offset);
    const size_t entries =
        palette_end > palette_offset ? (palette_end - palette_offset) / entry_size : 0;
    const uint8_t* p = bytes.data() + palette_offset;
    for (size_t i = 0; i < entries; ++i, p += entry_size) palette[i] = argb(0xFF, p[2], p[1], p[0]);
  } else if (colors_used > 0 && !bits_offset) {
    bits = palette_offset + size_t{colors_used} * (core ? 3 : 4);  // a table for old displays
  }
  if (bits_offset) {
    if (*bits_offset < palette_offset) return std::nullopt;  // bits inside the header
    bits = *bits_offset;
  }
  if (bits > bytes.size()) return std::nullopt;

  DibPicture out;
  out.top_down = top_down;
  ImageData& image = out.image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  const size_t pixel_count = static_cast<size_t>(width) * static_cast<size_t>(height);

  if (compression == kRle8 || compression == kRle4) {
    image.pixels.assign(pixel_count, 0xFF000000);
    if (!decode_rle(bytes.subspan(bits), compression == kRle4, palette, top_down, image)) {
      return std::nullopt;
    }
    out.bits_end = bytes.size();
    return out;
  }

  const size_t stride = (static_cast<size_t>(width) * bpp + 31) / 32 * 4;
  const size_t row_bytes = (static_cast<size_t>(width) * bpp + 7) / 8;
  // Some writers leave out the padding of the last row; an icon's mask needs it.
  const size_t needed = in_icon ? stride * height : stride * (height - 1) + row_bytes;
  if (bytes.size() - bits < needed) return std::nullopt;
  out.bits_end = bits + stride * height;
  image.pixels.resize(pixel_count);
  const uint8_t* src = bytes.data() + bits;
  const int w = image.width;

  if (bpp <= 8) {
    if (bpp == 8) {
      for_each_row(image, src, stride, top_down, [&](const uint8_t* s, uint32_t* d) {
        for (int x = 0; x < w; ++x) d[x] = palette[s[x]];
      });
    } else {
      const unsigned index_mask = (1u << bpp) - 1;
      for_each_row(image, src, stride, top_down, [&](const uint8_t* s, uint32_t* d) {
        for (int x = 0; x < w; ++x) {
          const unsigned bit = static_cast<unsigned>(x) * bpp;
          d[x] = palette[(s[bit / 8] >> (8 - bpp - bit % 8)) & index_mask];
        }
      });
    }
    return out;
  }

  if (bpp == 24) {
    for_each_row(image, src, stride, top_down, [&](const uint8_t* s, uint32_t* d) {
      for (int x = 0; x < w; ++x, s += 3) d[x] = argb(0xFF, s[2], s[1], s[0]);
    });
    return out;
  }

  uint32_t alpha_seen = 0;  // OR of all alpha values: all zero means the alpha is not real
  if (bpp == 32 && masks.red == 0xFF0000 && masks.green == 0xFF00 && masks.blue == 0xFF &&
      (masks.alpha == 0 || masks.alpha == 0xFF000000)) {
    if (masks.alpha == 0) {
      for_each_row(image, src, stride, top_down, [&](const uint8_t* s, uint32_t* d) {
        for (int x = 0; x < w; ++x) d[x] = load_le32(s + 4 * x) | 0xFF000000;
      });
    } else {
      for_each_row(image, src, stride, top_down, [&](const uint8_t* s, uint32_t* d) {
        for (int x = 0; x < w; ++x) {
          d[x] = load_le32(s + 4 * x);
          alpha_seen |= d[x];
        }
      });
    }
  } else {
    const Channel red(masks.red), green(masks.green), blue(masks.blue), alpha(masks.alpha);
    const bool alpha_mask = masks.alpha != 0;
    const auto convert = [&](uint32_t value) {
      const uint32_t a = alpha_mask ? alpha(value) : 0xFF;
      alpha_seen |= a << 24;
      return argb(a, red(value), green(value), blue(value));
    };
    if (bpp == 16) {
      for_each_row(image, src, stride, top_down, [&](const uint8_t* s, uint32_t* d) {
        for (int x = 0; x < w; ++x) d[x] = convert(load_le16(s + 2 * x));
      });
    } else {
      for_each_row(image, src, stride, top_down, [&](const uint8_t* s, uint32_t* d) {
        for (int x = 0; x < w; ++x) d[x] = convert(load_le32(s + 4 * x));
      });
    }
  }

  if (masks.alpha != 0) {
    out.alpha_used = (alpha_seen >> 24) != 0;
    if (out.alpha_used) {
      image.has_alpha = any_transparent(image.pixels);
    } else {  // an alpha field left all zero by a writer that knew nothing of alpha
      for (uint32_t& pixel : image.pixels) pixel |= 0xFF000000;
    }
  }
  return out;
}

std::optional<ImageData> decode_bmp(std::span<const uint8_t> bytes) {
  ByteReader in(bytes, 10);
  const uint32_t bits_offset = in.u32();
  if (!in.ok()) return std::nullopt;
  // A zero offset is a writer's slip: the bits then follow the palette.
  auto dib =
      decode_dib(bytes, 14, bits_offset ? std::optional<size_t>(bits_offset) : std::nullopt, false);
  if (!dib) return std::nullopt;
  return std::move(dib->image);
}

}  // namespace plat::codecs
