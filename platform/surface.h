// A drawable 0xAARRGGBB pixel buffer and clipping rectangles, used by the screen composer,
// the picture boxes' drawing surfaces and the text renderer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace plat {

// Drawing modes of picture boxes and shapes: how a pen's pixel meets the pixel below.
enum DrawMode {
  kBlackness = 1,
  kNotMergePen = 2,
  kMaskNotPen = 3,
  kNotCopyPen = 4,
  kMaskPenNot = 5,
  kInvert = 6,
  kXorPen = 7,
  kNotMaskPen = 8,
  kMaskPen = 9,
  kNotXorPen = 10,
  kNop = 11,
  kMergeNotPen = 12,
  kCopyPen = 13,
  kMergePenNot = 14,
  kMergePen = 15,
  kWhiteness = 16,
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  Rect intersect(const Rect& o) const {
    int x1 = std::max(x, o.x), y1 = std::max(y, o.y);
    int x2 = std::min(x + w, o.x + o.w), y2 = std::min(y + h, o.y + o.h);
    return {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
  }
};

// A view on pixels owned elsewhere (or by `storage`).
struct Surface {
  int width = 0, height = 0;
  int stride = 0;  // in pixels
  uint32_t* pixels = nullptr;
  uint32_t* row(int y) { return pixels + static_cast<size_t>(y) * stride; }
  const uint32_t* row(int y) const { return pixels + static_cast<size_t>(y) * stride; }
  Rect bounds() const { return {0, 0, width, height}; }
};

// A surface that owns its pixels.
struct OwnedSurface {
  std::vector<uint32_t> storage;
  Surface view;
  OwnedSurface() = default;
  OwnedSurface(int w, int h, uint32_t fill = 0xFF000000) { resize(w, h, fill); }
  void resize(int w, int h, uint32_t fill = 0xFF000000) {
    storage.assign(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0), fill);
    view = {w, h, w, storage.data()};
  }
};

}  // namespace plat
