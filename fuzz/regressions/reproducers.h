// Inputs that once made a reader crash, hang or claim far too much, kept as the code that writes
// them. The fuzz targets run each of them on every CI run (orv_fuzz_regressions writes them out);
// the tests check what each must now give.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv::regressions {

using Bytes = std::vector<uint8_t>;

struct Reproducer {
  std::string target;  // the fuzz target that reads it: "picture", "avi", "script" ...
  std::string name;    // its file name under that target's folder
  Bytes bytes;
};

// Every reproducer, grouped by target, as its target reads it.
std::vector<Reproducer> all();

// ---- Pictures: a few bytes that claim an 8192x8192 picture (256 MB of pixels) ----
Bytes rle_bmp(int width, int height);    // 56 bytes: an RLE8 header and end of bitmap
Bytes tiny_gif(int width, int height);   // 34 bytes: a frame whose code stream stops
Bytes tiny_jpeg(int width, int height);  // about 140 bytes: a scan cut by a marker
Bytes blank_png(int width, int height);  // 1-bit, every row blank: a few KB of zlib
// An icon whose directory names one resource `entries` times, a PNG of the given size.
Bytes repeated_icon(int entries, int png_side);
// A progressive JPEG of the given size with `scans` empty scans.
Bytes many_scans_jpeg(int width, int height, int scans);

// ---- Media headers that claim an endless length ----
Bytes endless_avi();   // 88 bytes: 0xFFFFFFFF frames of 0xFFFFFFFF microseconds
Bytes endless_midi();  // ticks and tempo adding up to about 9.5e15 ms

// ---- Replay scripts ----
Bytes text(const std::string& s);

}  // namespace orv::regressions
