// Raster primitives on surfaces: filling, copying and stretching pictures (blended where they
// have transparency), lines, rectangle outlines and ellipses, all clipped. The toolkit's
// controls and windows draw with them; not for game code.
#pragma once

#include <cstdint>

#include "platform/image.h"
#include "platform/surface.h"

namespace plat {

// Fills the part of `r` inside the surface with one pixel value.
void fill_rect(Surface& s, const Rect& r, uint32_t pixel);
// Copies (or blends, for pictures with transparency) an image with its top-left at (x, y).
void blit(Surface& dst, const Rect& clip, int x, int y, const uint32_t* src, int sw, int sh,
          int sstride, bool alpha);
// A picture at its size with its top-left at (x, y).
void blit_picture(Surface& dst, const Rect& clip, int x, int y, const ImageData& p);
// Nearest-neighbour stretch of the source rectangle (sx, sy, sw, sh) onto (x, y, w, h).
void stretch_blit(Surface& dst, const Rect& clip, int x, int y, int w, int h, const ImageData& p,
                  int sx, int sy, int sw, int sh);
// A line from (x1, y1) to (x2, y2) of the given width, both ends included.
void draw_line(Surface& s, const Rect& clip, int x1, int y1, int x2, int y2, int width,
               uint32_t pixel);
// The inner border of `r`, `width` pixels thick.
void draw_rect_outline(Surface& s, const Rect& clip, const Rect& r, int width, uint32_t pixel);
// The ellipse inscribed in `r`: filled with `fill_px` when `fill`, bordered `border_width`
// pixels thick with `border_px` when `border`.
void draw_ellipse(Surface& s, const Rect& clip, const Rect& r, bool fill, uint32_t fill_px,
                  bool border, uint32_t border_px, int border_width);
// The pixel that a pen pixel leaves on `dst` in drawing mode `mode` (DrawMode); opaque.
uint32_t pen_result(uint32_t dst, uint32_t pen, int mode);

}  // namespace plat
