/*
 * Writes pixels straight into a caller's surface, cutting each shape to the surface bounds, and to
 * a clip rectangle where one is given, before touching memory. Pictures go through a common copy
 * routine or a sampling stretch, and both mix in transparent pixels with the same blend helper.
 * Outlines are built from filled strips, while lines and ellipses test or compute single pixels.
 * Nothing is kept between calls; the drawing-mode arithmetic works on one pixel value and leaves
 * storing it to the caller.
 */
#include "platform/raster.h"

#include <algorithm>
#include <cstdlib>

namespace plat {
namespace {

// `src` over `dst` by the source's alpha (0xAARRGGBB pixels).
inline uint32_t blend(uint32_t dst, uint32_t src) {
  uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  uint32_t ia = 255 - a;
  // With alpha 128, a source channel of 200 over 100 gives (200 * 128 + 100 * 127) / 255 = 150.
  // The target's own alpha is ignored and the result is opaque.
  uint32_t r = (((src >> 16) & 255) * a + ((dst >> 16) & 255) * ia) / 255;
  uint32_t g = (((src >> 8) & 255) * a + ((dst >> 8) & 255) * ia) / 255;
  uint32_t b = ((src & 255) * a + (dst & 255) * ia) / 255;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace

void fill_rect(Surface& s, const Rect& r, uint32_t pixel) {
  Rect c = r.intersect(s.bounds());
  for (int y = c.y; y < c.y + c.h; ++y) std::fill_n(s.row(y) + c.x, c.w, pixel);
}

void blit(Surface& dst, const Rect& clip, int x, int y, const uint32_t* src, int sw, int sh,
          int sstride, bool alpha) {
  Rect c = Rect{x, y, sw, sh}.intersect(clip).intersect(dst.bounds());
  if (c.empty()) return;
  for (int row = c.y; row < c.y + c.h; ++row) {
    // Skips the source rows and columns that were clipped away: at x = -3 the copy starts 3 pixels
    // into each row. `sstride` counts pixels, not bytes.
    const uint32_t* s = src + static_cast<size_t>(row - y) * sstride + (c.x - x);
    uint32_t* d = dst.row(row) + c.x;
    if (!alpha) {
      std::copy_n(s, c.w, d);
    } else {
      for (int i = 0; i < c.w; ++i) d[i] = blend(d[i], s[i]);
    }
  }
}

void blit_picture(Surface& dst, const Rect& clip, int x, int y, const ImageData& p) {
  blit(dst, clip, x, y, p.pixels.data(), p.width, p.height, p.width, p.has_alpha);
}

void stretch_blit(Surface& dst, const Rect& clip, int x, int y, int w, int h, const ImageData& p,
                  int sx, int sy, int sw, int sh) {
  // Also keeps the divisions by `h` and `w` below from dividing by zero.
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  Rect c = Rect{x, y, w, h}.intersect(clip).intersect(dst.bounds());
  for (int row = c.y; row < c.y + c.h; ++row) {
    // Measured from `y`, not from the clip, so a partial repaint picks the same source rows as a
    // full one. Stretching 2 rows to 4 reads rows 0, 0, 1, 1. The product is 64-bit because it can
    // exceed an int.
    int srow = sy + static_cast<int>(static_cast<int64_t>(row - y) * sh / h);
    // Source rows outside the picture leave the target as it was.
    if (srow < 0 || srow >= p.height) continue;
    uint32_t* d = dst.row(row);
    for (int col = c.x; col < c.x + c.w; ++col) {
      int scol = sx + static_cast<int>(static_cast<int64_t>(col - x) * sw / w);
      if (scol < 0 || scol >= p.width) continue;
      uint32_t s = p.at(scol, srow);
      d[col] = p.has_alpha ? blend(d[col], s) : s;
    }
  }
}

void draw_line(Surface& s, const Rect& clip, int x1, int y1, int x2, int y2, int width,
               uint32_t pixel) {
  Rect c = clip.intersect(s.bounds());
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
  // The pen is a square: width 3 covers offsets -1 to 1, width 2 covers -1 and 0.
  int half = std::max(width, 1) / 2;
  // The cap ends a line whose far end lies more steps away than this.
  for (int guard = 0; guard < 100000; ++guard) {
    for (int oy = -half; oy < std::max(width, 1) - half; ++oy)
      for (int ox = -half; ox < std::max(width, 1) - half; ++ox)
        if (c.contains(x1 + ox, y1 + oy)) s.row(y1 + oy)[x1 + ox] = pixel;
    if (x1 == x2 && y1 == y2) break;
    // Both tests use this one value, so a step can be diagonal. From (0, 0) to (2, 1), err starts
    // at 1 and the points are (0, 0), (1, 1), (2, 1).
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

void draw_rect_outline(Surface& s, const Rect& clip, const Rect& r, int width, uint32_t pixel) {
  for (int i = 0; i < std::max(width, 1); ++i) {
    Rect top{r.x, r.y + i, r.w, 1}, bottom{r.x, r.y + r.h - 1 - i, r.w, 1};
    Rect left{r.x + i, r.y, 1, r.h}, right{r.x + r.w - 1 - i, r.y, 1, r.h};
    // fill_rect knows only the surface bounds, so the clip is applied here.
    for (const Rect& e : {top, bottom, left, right}) fill_rect(s, e.intersect(clip), pixel);
  }
}

void draw_ellipse(Surface& s, const Rect& clip, const Rect& r, bool fill, uint32_t fill_px,
                  bool border, uint32_t border_px, int border_width) {
  if (r.w <= 0 || r.h <= 0) return;
  Rect c = r.intersect(clip).intersect(s.bounds());
  double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0, rx = r.w / 2.0, ry = r.h / 2.0;
  double bw = std::max(border_width, 1);
  for (int y = c.y; y < c.y + c.h; ++y) {
    for (int x = c.x; x < c.x + c.w; ++x) {
      double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      double d = nx * nx + ny * ny;
      if (d > 1.0) continue;
      // A pixel inside the outer ellipse but outside this smaller one is border. The floor of 0.5
      // keeps the divisor positive when the border is thicker than the shape.
      double inner_x = (x + 0.5 - cx) / std::max(rx - bw, 0.5);
      double inner_y = (y + 0.5 - cy) / std::max(ry - bw, 0.5);
      bool on_border = inner_x * inner_x + inner_y * inner_y > 1.0;
      if (border && on_border)
        s.row(y)[x] = border_px;
      else if (fill)
        s.row(y)[x] = fill_px;
    }
  }
}

uint32_t pen_result(uint32_t dst, uint32_t pen, int mode) {
  uint32_t d = dst & 0xFFFFFF, p = pen & 0xFFFFFF, r = d;
  switch (mode) {
    case kBlackness:
      r = 0;
      break;
    case kNotMergePen:
      r = ~(d | p);
      break;
    case kMaskNotPen:
      r = d & ~p;
      break;
    case kNotCopyPen:
      r = ~p;
      break;
    case kMaskPenNot:
      r = p & ~d;
      break;
    case kInvert:
      r = ~d;
      break;
    // Drawing twice with the same pen restores the pixel: 0xFF00FF with 0x0000FF gives 0xFF0000,
    // then 0xFF00FF again.
    case kXorPen:
      r = d ^ p;
      break;
    case kNotMaskPen:
      r = ~(d & p);
      break;
    case kMaskPen:
      r = d & p;
      break;
    case kNotXorPen:
      r = ~(d ^ p);
      break;
    case kNop:
      r = d;
      break;
    case kMergeNotPen:
      r = d | ~p;
      break;
    case kMergePenNot:
      r = p | ~d;
      break;
    case kMergePen:
      r = d | p;
      break;
    case kWhiteness:
      r = 0xFFFFFF;
      break;
    // kCopyPen and unknown modes land here and store the pen.
    default:
      r = p;
      break;
  }
  // The inversions above also set the top byte, so it is masked off before the opaque alpha goes
  // in.
  return 0xFF000000u | (r & 0xFFFFFF);
}

}  // namespace plat
