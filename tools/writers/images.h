// Pictures written by code, for the tests, the demo generator and the benchmarks (not part of
// the program, which writes only PNG screenshots). Empty for an empty image.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace plat {

// A 24-bit bottom-up BMP.
std::vector<uint8_t> encode_bmp(const ImageData& image);
// An 8-bit run-length-encoded BMP on a fixed palette of 6 x 7 x 6 levels of red, green and
// blue (colours are rounded to it): small on disc for drawn pictures, and quick to read.
std::vector<uint8_t> encode_bmp_rle8(const ImageData& image);
// A BMP of w x h pixels of one colour (0xAARRGGBB).
std::vector<uint8_t> solid_bmp(int w, int h, uint32_t color);
// A 32-bit cursor (CUR, with its hot spot) or icon (ICO) with an AND mask taken from alpha.
std::vector<uint8_t> encode_cursor(const ImageData& image, bool is_cursor, int hot_x, int hot_y);
// An 8-bit GIF (palette built from the image's colours, at most 255 plus one transparent entry
// for pixels whose alpha is 0); images with more colours are quantised.
std::vector<uint8_t> encode_gif(const ImageData& image);

}  // namespace plat
