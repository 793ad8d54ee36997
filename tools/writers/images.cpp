// Picture writers for the tests, the demo generator and the benchmarks: 24-bit BMP, 32-bit
// cursors and icons, and 8-bit GIF with its colour quantiser. The program itself writes only
// PNG screenshots (platform/image.h).
#include "tools/writers/images.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace plat {
namespace {

// Appends the low 16 bits, low byte first; higher bits are dropped by the casts, so a caller has
// to keep a value within 0xFFFF if it is to survive.
void put_le16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}
// Low half first, then high half, which with put_le16's own order gives four little-endian bytes.
void put_le32(std::vector<uint8_t>& out, uint32_t value) {
  put_le16(out, value & 0xFFFF);
  put_le16(out, value >> 16);
}

// An opaque 0xAARRGGBB pixel.
uint32_t opaque(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

// ---- GIF ----

// LSB-first code packing into 255-byte data sub-blocks.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
  // Fewer than 8 bits are pending on entry, because the loop drains whole bytes. With codes of at
  // most 12 bits the buffer therefore holds at most 19 bits and cannot overflow its 32. New codes
  // go above the pending ones: put(4, 3) then put(1, 3) leaves 4 | 1 << 3 = 12 with 6 bits
  // waiting.
  void put(int code, int size) {
    buffer_ |= static_cast<uint32_t>(code) << count_;
    count_ += size;
    while (count_ >= 8) {
      byte(static_cast<uint8_t>(buffer_));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  // Must be called once, after the last code. The leftover bits go out as a byte padded with zeros
  // on top, and an empty block is skipped because a length byte of 0 would itself read as the
  // terminator.
  void finish() {
    if (count_ > 0) byte(static_cast<uint8_t>(buffer_));
    if (!block_.empty()) flush_block();
    out_.push_back(0);  // block terminator
  }

 private:
  void byte(uint8_t value) {
    block_.push_back(value);
    if (block_.size() == 255) flush_block();
  }
  // Writes the length byte, then the data. byte() calls this at 255, so the length always fits in
  // one byte.
  void flush_block() {
    out_.push_back(static_cast<uint8_t>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }

  std::vector<uint8_t>& out_;
  std::vector<uint8_t> block_;
  uint32_t buffer_ = 0;
  int count_ = 0;
};

// Greedy LZW: prefix is the code of the longest known string ending at the current index, and it
// is written only when adding the next index gives an unknown string. With min_code_size 8, the
// indices 5 5 5 5 give 256 (clear), 5, 258 (the string 5 5, just learnt), 5, 257 (end). The first
// index is read unconditionally, so indices must not be empty.
void lzw_encode(const std::vector<uint8_t>& indices, int min_code_size, std::vector<uint8_t>& out) {
  constexpr int kMaxCodes = 4096;
  constexpr int kTableBits = 13;
  constexpr uint32_t kTableMask = (1u << kTableBits) - 1;
  const int clear_code = 1 << min_code_size;
  const int end_code = clear_code + 1;
  // Open-addressing table of 8192 slots. At most 4096 codes exist before it is cleared, so probing
  // always meets either the key or a free slot. A key has at most 20 bits and is never negative,
  // so it cannot be mistaken for -1.
  std::vector<int32_t> keys(1u << kTableBits, -1);  // (prefix code << 8 | index), -1 free
  std::vector<uint16_t> codes(1u << kTableBits);
  int code_size = min_code_size + 1;
  int next_code = clear_code + 2;

  out.push_back(static_cast<uint8_t>(min_code_size));
  CodeWriter writer(out);
  writer.put(clear_code, code_size);
  // The decoder adds a table entry one code after the encoder does; the code size grows when the
  // encoder's next code no longer fits.
  const auto grow = [&] {
    // The comparison is > and not >= because of that one-code lag. With 9-bit codes, the encoder
    // widens to 10 when next_code becomes 513, the moment the decoder's own next code is 512.
    // Widening one code earlier or later would put the two out of step and garble the rest of the
    // stream.
    if (next_code < kMaxCodes) {
      ++next_code;
      if (next_code > (1 << code_size) && code_size < 12) ++code_size;
    }
  };
  int prefix = indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    const int index = indices[i];
    const int32_t key = prefix << 8 | index;
    // The multiplication spreads the key and the shift keeps the top 13 bits, a valid slot number;
    // collisions then step to the following slot, wrapping through the mask.
    uint32_t slot = (static_cast<uint32_t>(key) * 2654435761u) >> (32 - kTableBits);
    while (keys[slot] != -1 && keys[slot] != key) slot = (slot + 1) & kTableMask;
    if (keys[slot] == key) {
      prefix = codes[slot];
      continue;
    }
    writer.put(prefix, code_size);
    if (next_code < kMaxCodes) {
      keys[slot] = key;
      codes[slot] = static_cast<uint16_t>(next_code);
    }
    grow();
    if (next_code == kMaxCodes) {  // table full: start afresh
      // The clear code goes out at the old width, since the decoder returns to the short width
      // only after reading it. Clearing keys is enough: an entry of codes is read only when its
      // key matches.
      writer.put(clear_code, code_size);
      std::fill(keys.begin(), keys.end(), -1);
      code_size = min_code_size + 1;
      next_code = clear_code + 2;
    }
    // The index that broke the match has not been written yet, so it starts the next string, also
    // after a clear.
    prefix = index;
  }
  writer.put(prefix, code_size);
  grow();  // the decoder adds an entry for this last code before it reads the end code
  writer.put(end_code, code_size);
  writer.finish();
}

// Median cut over a 15-bit colour histogram, for pictures with more colours than a GIF holds.
// Returns the palette and fills `bin_index` (by 15-bit colour) with palette indices.
std::vector<uint32_t> median_cut(const ImageData& image, size_t max_colours,
                                 std::vector<uint8_t>& bin_index) {
  constexpr size_t kBins = 1 << 15;
  struct Bin {
    uint32_t count = 0;
    uint64_t red = 0, green = 0, blue = 0;
  };
  // Each bin sums the full 8-bit components of its pixels, so that averages taken later keep the
  // precision the 15-bit key loses.
  std::vector<Bin> bins(kBins);
  // Keeps the top five bits of each component, red highest. Red 255, green 128, blue 0 gives 31 <<
  // 10 | 16 << 5 | 0 = 32256.
  const auto bin_of = [](uint32_t pixel) {
    return (pixel >> 9 & 0x7C00) | (pixel >> 6 & 0x03E0) | (pixel >> 3 & 0x001F);
  };
  for (uint32_t pixel : image.pixels) {
    if (alpha_of(pixel) == 0) continue;
    Bin& bin = bins[bin_of(pixel)];
    ++bin.count;
    bin.red += red_of(pixel);
    bin.green += green_of(pixel);
    bin.blue += blue_of(pixel);
  }
  std::vector<uint16_t> used;
  for (size_t i = 0; i < kBins; ++i) {
    if (bins[i].count) used.push_back(static_cast<uint16_t>(i));
  }
  const auto component = [](uint16_t bin, int axis) { return (bin >> (10 - 5 * axis)) & 31; };

  // A box is the range [begin, end) of used. Splitting reorders bins only inside the box's own
  // range, so the boxes stay contiguous and disjoint.
  struct Box {
    size_t begin, end;
    uint64_t pixels;
    int axis, extent;  // the widest component and its range
  };
  const auto make_box = [&](size_t begin, size_t end) {
    Box box{begin, end, 0, 0, -1};
    int low[3] = {31, 31, 31}, high[3] = {0, 0, 0};
    for (size_t i = begin; i < end; ++i) {
      box.pixels += bins[used[i]].count;
      for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], component(used[i], axis));
        high[axis] = std::max(high[axis], component(used[i], axis));
      }
    }
    for (int axis = 0; axis < 3; ++axis) {
      // A strict comparison, so on equal ranges red wins over green and green over blue. A single
      // bin gets extent 0.
      if (high[axis] - low[axis] > box.extent) {
        box.extent = high[axis] - low[axis];
        box.axis = axis;
      }
    }
    return box;
  };
  std::vector<Box> boxes{make_box(0, used.size())};
  while (boxes.size() < max_colours) {
    // Split the box whose colours spread most, weighted by how many pixels it covers.
    size_t best = boxes.size();
    uint64_t best_score = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const uint64_t score = boxes[i].pixels * static_cast<uint64_t>(boxes[i].extent) *
                             static_cast<uint64_t>(boxes[i].extent);
      // A box of one bin cannot be cut. Any box with two or more has differing bins, hence an
      // extent of at least 1 and a positive score, so the search fails only when every box is down
      // to one bin; the palette then stays smaller than max_colours.
      if (boxes[i].end - boxes[i].begin >= 2 && score > best_score) {
        best = i;
        best_score = score;
      }
    }
    if (best == boxes.size()) break;
    // A copy, because boxes[best] is overwritten below while box.end is still needed for the
    // second half.
    const Box box = boxes[best];
    std::sort(used.begin() + box.begin, used.begin() + box.end, [&](uint16_t a, uint16_t b) {
      return component(a, box.axis) < component(b, box.axis);
    });
    uint64_t seen = 0;
    size_t split = box.begin + 1;
    // Cuts where half of the pixels, not half of the bins, have been passed. The bound i + 1 <
    // box.end leaves at least one bin on the right: counts 10, 1, 1 split after the first bin,
    // counts 1, 1, 10 after the second.
    for (size_t i = box.begin; i + 1 < box.end; ++i) {
      seen += bins[used[i]].count;
      split = i + 1;
      if (seen * 2 >= box.pixels) break;
    }
    boxes[best] = make_box(box.begin, split);
    boxes.push_back(make_box(split, box.end));
  }

  std::vector<uint32_t> palette;
  for (const Box& box : boxes) {
    uint64_t red = 0, green = 0, blue = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
      const Bin& bin = bins[used[i]];
      red += bin.red;
      green += bin.green;
      blue += bin.blue;
    }
    // The average is weighted by pixels, and the maximum keeps the division defined for a box that
    // covers none.
    const uint64_t n = std::max<uint64_t>(box.pixels, 1);
    palette.push_back(opaque(static_cast<uint32_t>(red / n), static_cast<uint32_t>(green / n),
                             static_cast<uint32_t>(blue / n)));
  }
  // Each colour takes the nearest palette entry, which near a box's edge may be a neighbour's.
  bin_index.assign(kBins, 0);
  for (uint16_t bin_key : used) {
    const Bin& bin = bins[bin_key];
    const int red = static_cast<int>(bin.red / bin.count);
    const int green = static_cast<int>(bin.green / bin.count);
    const int blue = static_cast<int>(bin.blue / bin.count);
    // Larger than any possible distance (3 * 255 * 255 = 195075), so the first entry is always
    // accepted; on a tie the lower index stays.
    int best_distance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
      const int dr = red - red_of(palette[i]);
      const int dg = green - green_of(palette[i]);
      const int db = blue - blue_of(palette[i]);
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < best_distance) {
        best_distance = distance;
        bin_index[bin_key] = static_cast<uint8_t>(i);
      }
    }
  }
  return palette;
}

}  // namespace

std::vector<uint8_t> solid_bmp(int w, int h, uint32_t color) {
  ImageData image;
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<size_t>(w) * h, color);
  return encode_bmp(image);
}

// Returns an empty vector for an incomplete image. Alpha is not stored.
std::vector<uint8_t> encode_bmp(const ImageData& image) {
  if (!image.complete()) return {};
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16. The
  // padding is left at the zeros written by the resize below.
  const size_t stride = (static_cast<size_t>(image.width) * 3 + 3) & ~size_t{3};
  const size_t bits_size = stride * image.height;
  std::vector<uint8_t> out;
  out.reserve(54 + bits_size);
  out.push_back('B');
  out.push_back('M');
  put_le32(out, static_cast<uint32_t>(54 + bits_size));
  put_le32(out, 0);
  put_le32(out, 54);
  put_le32(out, 40);
  put_le32(out, static_cast<uint32_t>(image.width));
  put_le32(out, static_cast<uint32_t>(image.height));  // positive: bottom row first
  put_le16(out, 1);
  put_le16(out, 24);
  put_le32(out, 0);
  put_le32(out, static_cast<uint32_t>(bits_size));
  put_le32(out, 2835);  // 72 dpi
  put_le32(out, 2835);
  put_le32(out, 0);
  put_le32(out, 0);
  out.resize(54 + bits_size, 0);
  for (int y = 0; y < image.height; ++y) {
    uint8_t* dst = out.data() + 54 + (image.height - 1 - y) * stride;
    const uint32_t* src = image.pixels.data() + static_cast<size_t>(y) * image.width;
    for (int x = 0; x < image.width; ++x, dst += 3) {
      dst[0] = blue_of(src[x]);
      dst[1] = green_of(src[x]);
      dst[2] = red_of(src[x]);
    }
  }
  return out;
}

// Maps pixels to a fixed palette of 6 red, 7 green and 6 blue levels (252 entries) and writes each
// row as count and index pairs. The index formula here and the palette loop at the end must stay
// inverse to each other.
std::vector<uint8_t> encode_bmp_rle8(const ImageData& image) {
  if (!image.complete()) return {};
  // Rounds to the nearest level. Red 255, green 128, blue 0 give levels 5, 3 and 0, so index 5 *
  // 42 + 3 * 6 = 228, which the palette loop turns back into 255, 127, 0.
  const auto level = [](uint8_t v, int levels) { return (v * (levels - 1) + 127) / 255; };
  const auto index_of = [&](uint32_t c) {
    return static_cast<uint8_t>(level(red_of(c), 6) * 42 + level(green_of(c), 7) * 6 +
                                level(blue_of(c), 6));
  };
  std::vector<uint8_t> bits;
  for (int y = image.height - 1; y >= 0; --y) {  // bottom row first
    const uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
    for (int x = 0; x < image.width;) {
      const uint8_t index = index_of(row[x]);
      // A run starts at 1 and stops at 255 to fit its byte; a count of 0 would be read as an
      // escape. Runs never cross a row.
      int run = 1;
      while (x + run < image.width && run < 255 && index_of(row[x + run]) == index) ++run;
      bits.push_back(static_cast<uint8_t>(run));
      bits.push_back(index);
      x += run;
    }
    bits.push_back(0);  // end of the line
    bits.push_back(0);
  }
  // Turns the last row's 0, 0 into 0, 1, so the final line needs no separate end marker.
  bits.back() = 1;  // end of the picture
  const uint32_t offset = 54 + 256 * 4;
  std::vector<uint8_t> out;
  out.reserve(offset + bits.size());
  out.push_back('B');
  out.push_back('M');
  put_le32(out, static_cast<uint32_t>(offset + bits.size()));
  put_le32(out, 0);
  put_le32(out, offset);
  put_le32(out, 40);
  put_le32(out, static_cast<uint32_t>(image.width));
  put_le32(out, static_cast<uint32_t>(image.height));
  put_le16(out, 1);
  put_le16(out, 8);
  put_le32(out, 1);  // run-length encoded, 8 bits a pixel
  put_le32(out, static_cast<uint32_t>(bits.size()));
  put_le32(out, 2835);
  put_le32(out, 2835);
  put_le32(out, 256);
  put_le32(out, 0);
  for (int i = 0; i < 256; ++i) {
    const int r = i / 42, g = i / 6 % 7, b = i % 6;
    // Palette entries are stored blue, green, red, zero. The four entries from 252 up are black
    // filler that no pixel uses.
    out.push_back(static_cast<uint8_t>(i < 252 ? b * 255 / 5 : 0));
    out.push_back(static_cast<uint8_t>(i < 252 ? g * 255 / 6 : 0));
    out.push_back(static_cast<uint8_t>(i < 252 ? r * 255 / 5 : 0));
    out.push_back(0);
  }
  out.insert(out.end(), bits.begin(), bits.end());
  return out;
}

// Writes a one-image cursor or icon file: 22 bytes of directory, a 40-byte bitmap header, the
// 32-bit colours, then the 1-bit mask. The hot spot is used only for cursors, where it takes the
// place of the planes and depth fields.
std::vector<uint8_t> encode_cursor(const ImageData& image, bool is_cursor, int hot_x, int hot_y) {
  if (!image.complete()) return {};
  const size_t width = static_cast<size_t>(image.width);
  const size_t height = static_cast<size_t>(image.height);
  const size_t colour_bytes = width * 4 * height;
  // One bit a pixel, with rows padded to 32 bits: a width of 33 takes 8 bytes.
  const size_t mask_stride = (width + 31) / 32 * 4;
  const size_t mask_bytes = mask_stride * height;
  const size_t resource_size = 40 + colour_bytes + mask_bytes;

  std::vector<uint8_t> out;
  out.reserve(22 + resource_size);
  put_le16(out, 0);
  put_le16(out, is_cursor ? 2 : 1);
  put_le16(out, 1);                                               // one image
  out.push_back(width >= 256 ? 0 : static_cast<uint8_t>(width));  // 0 stands for 256
  out.push_back(height >= 256 ? 0 : static_cast<uint8_t>(height));
  out.push_back(0);  // no palette
  out.push_back(0);
  put_le16(out, is_cursor ? static_cast<uint32_t>(std::clamp(hot_x, 0, 0xFFFF)) : 1);   // planes
  put_le16(out, is_cursor ? static_cast<uint32_t>(std::clamp(hot_y, 0, 0xFFFF)) : 32);  // depth
  put_le32(out, static_cast<uint32_t>(resource_size));
  put_le32(out, 22);

  put_le32(out, 40);
  put_le32(out, static_cast<uint32_t>(width));
  put_le32(out, static_cast<uint32_t>(height * 2));  // colour bits and AND mask
  put_le16(out, 1);
  put_le16(out, 32);
  put_le32(out, 0);
  put_le32(out, static_cast<uint32_t>(colour_bytes + mask_bytes));
  for (int i = 0; i < 4; ++i) put_le32(out, 0);

  const size_t colour_start = out.size();
  out.resize(colour_start + colour_bytes + mask_bytes, 0);
  // Taken after the resize, which could move the storage.
  uint8_t* mask = out.data() + colour_start + colour_bytes;
  for (size_t y = 0; y < height; ++y) {
    const size_t stored = height - 1 - y;
    uint8_t* dst = out.data() + colour_start + stored * width * 4;
    const uint32_t* src = image.pixels.data() + y * width;
    for (size_t x = 0; x < width; ++x) {
      // Fully clear pixels are written black so that the mask alone leaves the screen alone.
      const uint32_t pixel = alpha_of(src[x]) == 0 ? 0 : src[x];
      dst[4 * x] = blue_of(pixel);
      dst[4 * x + 1] = green_of(pixel);
      dst[4 * x + 2] = red_of(pixel);
      dst[4 * x + 3] = alpha_of(pixel);
      // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Pixels with alpha from
      // 1 to 127 are masked too but keep their colour and alpha.
      if (alpha_of(pixel) < 128) mask[stored * mask_stride + x / 8] |= 0x80 >> (x % 8);
    }
  }
  return out;
}

// Chooses a palette, turns pixels into indices, then writes header, palette and LZW data. Only
// alpha 0 counts as transparent; any other alpha is treated as opaque. Sizes above 0xFFFF are
// refused because the fields hold 16 bits.
std::vector<uint8_t> encode_gif(const ImageData& image) {
  if (!image.complete() || image.width > 0xFFFF || image.height > 0xFFFF) return {};
  const bool has_transparent = std::any_of(image.pixels.begin(), image.pixels.end(),
                                           [](uint32_t pixel) { return alpha_of(pixel) == 0; });
  // One index is kept back for transparency, so that it still fits in a byte.
  const size_t max_colours = has_transparent ? 255 : 256;

  // Exact palette when the colours fit, otherwise a median cut one.
  std::vector<uint32_t> palette;
  std::unordered_map<uint32_t, uint8_t> exact;
  bool fits = true;
  for (uint32_t pixel : image.pixels) {
    if (alpha_of(pixel) == 0) continue;
    const uint32_t colour = pixel | 0xFF000000;
    if (exact.count(colour)) continue;
    if (palette.size() == max_colours) {
      fits = false;
      break;
    }
    exact.emplace(colour, static_cast<uint8_t>(palette.size()));
    palette.push_back(colour);
  }
  std::vector<uint8_t> bin_index;
  if (!fits) palette = median_cut(image, max_colours, bin_index);
  // The slot just past the colours. With 256 colours the cast wraps to 0, but then no pixel is
  // transparent and the value goes unused.
  const uint8_t transparent_index = static_cast<uint8_t>(palette.size());

  std::vector<uint8_t> indices(image.pixels.size());
  uint32_t last_colour = 0;
  uint8_t last_index = 0;
  bool have_last = false;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint32_t pixel = image.pixels[i];
    if (alpha_of(pixel) == 0) {
      indices[i] = transparent_index;
    } else if (!fits) {
      // Has to compute the same key as bin_of in median_cut, which filled this table.
      indices[i] = bin_index[(pixel >> 9 & 0x7C00) | (pixel >> 6 & 0x03E0) | (pixel >> 3 & 0x1F)];
    } else {
      const uint32_t colour = pixel | 0xFF000000;
      // Neighbouring pixels often repeat, so the last lookup is reused instead of searching the
      // map again.
      if (!have_last || colour != last_colour) {
        last_colour = colour;
        last_index = exact[colour];
        have_last = true;
      }
      indices[i] = last_index;
    }
  }

  const size_t entries = palette.size() + (has_transparent ? 1 : 0);
  // GIF palettes hold a power of two entries: 5 entries need 3 bits, so 8 slots, the spare ones
  // black. The minimum of 1 also covers a wholly transparent picture, which has a single entry.
  int table_bits = 1;
  while ((size_t{1} << table_bits) < entries) ++table_bits;

  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  put_le16(out, static_cast<uint32_t>(image.width));
  put_le16(out, static_cast<uint32_t>(image.height));
  // The top bit announces a global palette, and the low three bits store its size as bits minus
  // one: 3 bits give 0x80 | 0x20 | 2 = 0xA2.
  out.push_back(static_cast<uint8_t>(0x80 | (table_bits - 1) << 4 | (table_bits - 1)));
  out.push_back(0);  // background colour
  out.push_back(0);  // square pixels
  for (int i = 0; i < (1 << table_bits); ++i) {
    const uint32_t colour = static_cast<size_t>(i) < palette.size() ? palette[i] : 0;
    out.push_back(red_of(colour));
    out.push_back(green_of(colour));
    out.push_back(blue_of(colour));
  }
  if (has_transparent) {
    // The graphic control extension has to come before the image it applies to; its flag 0x01
    // makes transparent_index see-through.
    out.insert(out.end(), {0x21, 0xF9, 4, 0x01, 0, 0, transparent_index, 0});
  }
  out.push_back(0x2C);
  put_le16(out, 0);
  put_le16(out, 0);
  put_le16(out, static_cast<uint32_t>(image.width));
  put_le16(out, static_cast<uint32_t>(image.height));
  out.push_back(0);  // no local palette, not interlaced
  // GIF demands a minimum code size of at least 2, even for a two-entry palette.
  lzw_encode(indices, std::max(2, table_bits), out);
  out.push_back(0x3B);
  return out;
}

}  // namespace plat
