// The demo's pictures drawn by code: fills, frames, gradients and text, labelled panels and
// cursors.
#include <algorithm>

#include "platform/fonts.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"

namespace demo {

Canvas::Canvas(int w, int h, uint32_t fill) {
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<size_t>(w) * h, fill);
}

// Clips the rectangle to the image, so callers may pass one that hangs over an edge, and a zero or
// negative size paints nothing. Pixels are replaced, alpha included, not blended.
void Canvas::fill(int x, int y, int w, int h, uint32_t color) {
  for (int r = std::max(y, 0); r < std::min(y + h, image.height); ++r)
    for (int c = std::max(x, 0); c < std::min(x + w, image.width); ++c)
      image.pixels[static_cast<size_t>(r) * image.width + c] = color;
}

// The bands lie inside the w by h rectangle, so a frame of the whole image loses nothing to
// clipping.
void Canvas::frame(int x, int y, int w, int h, uint32_t color, int thickness) {
  fill(x, y, w, thickness, color);
  fill(x, y + h - thickness, w, thickness, color);
  fill(x, y, thickness, h, color);
  fill(x + w - thickness, y, thickness, h, color);
}

void Canvas::text(int x, int y, const std::string& s, float size_pt, uint32_t color) {
  // The view points into the image's own pixels, with its width as the row stride, so the text
  // lands there without a copy back.
  plat::Surface view{image.width, image.height, image.width, image.pixels.data()};
  plat::FontRequest font;
  font.face = "DejaVu Sans";
  font.size_pt = size_pt;
  font.bold = true;
  plat::draw_text(view, view.bounds(), x, y, font, s, color & 0xFFFFFF);
}

void Canvas::gradient(uint32_t top, uint32_t bottom) {
  for (int r = 0; r < image.height; ++r) {
    auto mix = [&](int shift) {
      int a = (top >> shift) & 255, b = (bottom >> shift) & 255;
      // Signed ints let a channel fall as well as rise, and multiplying before dividing keeps the
      // steps. From 58 to 28 over 480 rows, row 240 gives 58 - 7200 / 479 = 43 and the last row
      // exactly 28. The max avoids dividing by zero in a one-row image.
      return static_cast<uint32_t>(a + (b - a) * r / std::max(image.height - 1, 1));
    };
    uint32_t c = 0xFF000000u | (mix(16) << 16) | (mix(8) << 8) | mix(0);
    std::fill_n(image.pixels.begin() + static_cast<size_t>(r) * image.width, image.width, c);
  }
}

Canvas panel(int w, int h, uint32_t top, uint32_t bottom, const std::string& label, float size_pt) {
  Canvas c(w, h);
  c.gradient(top, bottom);
  c.frame(0, 0, w, h, 0xFFA08050, 2);
  c.text(6, 4, label, size_pt);
  return c;
}

std::vector<uint8_t> letter_cursor(const std::string& letter, uint32_t color, int hot_x,
                                   int hot_y) {
  Canvas c(32, 32, 0x00000000);
  c.image.has_alpha = true;
  c.fill(6, 6, 20, 20, 0xFF000000);
  c.frame(6, 6, 20, 20, color, 2);
  c.text(10, 8, letter, 8, color);
  // Drawn last so that the cross, three pixels each way from the hot spot, stays on top of the
  // letter.
  c.fill(hot_x - 3, hot_y, 7, 1, 0xFFFFFFFF);
  c.fill(hot_x, hot_y - 3, 1, 7, 0xFFFFFFFF);
  return plat::encode_cursor(c.image, true, hot_x, hot_y);
}

std::vector<uint8_t> arrow_cursor() {
  Canvas c(32, 32, 0x00000000);
  c.image.has_alpha = true;
  for (int r = 0; r < 20; ++r) {
    // Black then white leaves a one-pixel outline at both sides: row 19 is black over columns 0 to
    // 10 and white over 1 to 9.
    c.fill(0, r, r / 2 + 2, 1, 0xFF000000);
    c.fill(1, r, r / 2, 1, 0xFFFFFFFF);
  }
  return plat::encode_cursor(c.image, true, 0, 0);
}

}  // namespace demo
