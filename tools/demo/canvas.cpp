// The demo's pictures drawn by code: fills, frames, gradients and text.
#include <algorithm>

#include "platform/fonts.h"
#include "tools/demo/demo_data.h"

namespace demo {

Canvas::Canvas(int w, int h, uint32_t fill) {
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<size_t>(w) * h, fill);
}

void Canvas::fill(int x, int y, int w, int h, uint32_t color) {
  for (int r = std::max(y, 0); r < std::min(y + h, image.height); ++r)
    for (int c = std::max(x, 0); c < std::min(x + w, image.width); ++c)
      image.pixels[static_cast<size_t>(r) * image.width + c] = color;
}

void Canvas::frame(int x, int y, int w, int h, uint32_t color, int thickness) {
  fill(x, y, w, thickness, color);
  fill(x, y + h - thickness, w, thickness, color);
  fill(x, y, thickness, h, color);
  fill(x + w - thickness, y, thickness, h, color);
}

void Canvas::text(int x, int y, const std::string& s, float size_pt, uint32_t color) {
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
      return static_cast<uint32_t>(a + (b - a) * r / std::max(image.height - 1, 1));
    };
    uint32_t c = 0xFF000000u | (mix(16) << 16) | (mix(8) << 8) | mix(0);
    std::fill_n(image.pixels.begin() + static_cast<size_t>(r) * image.width, image.width, c);
  }
}

}  // namespace demo
