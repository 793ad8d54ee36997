// The PNG writer of screenshots.
#include <zlib.h>

#include "platform/image.h"

namespace plat {
namespace {

// Writes the high byte first, as PNG stores its integers: 0x00000102 goes out as 00 00 01 02.
void put_be32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length field counts the data bytes alone, while the CRC covers the four type letters and the
// data, hence length + 4.
void put_png_chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data,
                   size_t length) {
  put_be32(out, static_cast<uint32_t>(length));
  // Kept as an index, because the inserts below may reallocate the vector and invalidate a
  // pointer.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + length);
  put_be32(out, static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), out.data() + start,
                                            static_cast<uInt>(length + 4))));
}

}  // namespace

std::vector<uint8_t> encode_png(const ImageData& image) {
  if (!image.complete()) return {};
  const size_t channels = image.has_alpha ? 4 : 3;
  const size_t width = static_cast<size_t>(image.width);
  const size_t row_bytes = width * channels;
  // The extra byte per row holds the filter number.
  std::vector<uint8_t> raw((row_bytes + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    uint8_t* row = raw.data() + y * (row_bytes + 1);
    row[0] = 1;  // "sub" filter: each byte minus the one of the pixel on its left
    uint8_t* out = row + 1;
    const uint32_t* src = image.pixels.data() + y * width;
    for (size_t x = 0; x < width; ++x, out += channels) {
      out[0] = red_of(src[x]);
      out[1] = green_of(src[x]);
      out[2] = blue_of(src[x]);
      if (channels == 4) out[3] = alpha_of(src[x]);
    }
    // Runs right to left so that the left neighbour still has its original value: reds 10, 13, 15
    // become 10, 3, 2. The first pixel has no neighbour and stays as it is.
    for (size_t i = row_bytes - 1; i >= channels; --i) row[1 + i] -= row[1 + i - channels];
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  // compress2 replaces the worst-case bound in packed_size with the real length, which is why the
  // IDAT chunk below uses it instead of packed.size().
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) !=
      Z_OK) {
    return {};
  }

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  put_be32(header, static_cast<uint32_t>(image.width));
  put_be32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, static_cast<uint8_t>(image.has_alpha ? 6 : 2), 0, 0, 0});
  put_png_chunk(out, "IHDR", header.data(), header.size());
  put_png_chunk(out, "IDAT", packed.data(), packed_size);
  put_png_chunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace plat
