// The hotspot cursors of the play screen, drawn so that a new player knows them at a glance: the
// three arrows of the move cursor, the magnifier, the pointing hand, the lips, the torch, the bush
// with its curved arrow and the bicycle. Each is a 32x32 cursor file with a dark outline, so that
// it shows on light and dark scenes alike, and its hot spot where the click acts.
#include <cmath>
#include <string>

#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"

namespace demo {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Game\\";

constexpr uint32_t kOutline = 0xFF000000;

// A transparent 32x32 picture drawn with round brushes: every shape is laid twice, first a
// little wider in the outline colour, then in its own.
class Sketch {
 public:
  Sketch() : canvas_(32, 32, 0x00000000) { canvas_.image.has_alpha = true; }

  void dot(float x, float y, float radius, uint32_t color) {
    for (int py = 0; py < 32; ++py)
      for (int px = 0; px < 32; ++px)
        if (std::hypot(px + 0.5f - x, py + 0.5f - y) <= radius)
          canvas_.image.pixels[py * 32 + px] = color;
  }
  void stroke(float x0, float y0, float x1, float y1, float radius, uint32_t color) {
    const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, color);
    }
  }
  void ring(float x, float y, float r, float width, uint32_t color) {
    for (int a = 0; a < 72; ++a) {
      const float t = static_cast<float>(a) * 6.2831853f / 72.f;
      dot(x + r * std::cos(t), y + r * std::sin(t), width, color);
    }
  }
  // A shape in its colour with the outline around it.
  template <typename Draw>
  void outlined(uint32_t color, Draw draw) {
    draw(1.5f, kOutline);
    draw(0.f, color);
  }

  const plat::ImageData& image() const { return canvas_.image; }

 private:
  Canvas canvas_;
};

void write(const Machine& m, const std::string& name, const Sketch& s, int hot_x, int hot_y) {
  m.write(kForms + name + ".cur", plat::encode_cursor(s.image(), true, hot_x, hot_y));
}

// An arrow from (x0, y0) to its tip (x1, y1).
Sketch arrow(float x0, float y0, float x1, float y1) {
  Sketch s;
  const float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const float ux = dx / len, uy = dy / len;
  const float bx = x1 - ux * 10, by = y1 - uy * 10;  // where the head begins
  s.outlined(0xFFFFE060, [&](float extra, uint32_t c) {
    s.stroke(x0, y0, bx, by, 2.5f + extra, c);
    // The head, filled by strokes from the tip to every point of its base.
    for (int i = 0; i <= 16; ++i) {
      const float k = static_cast<float>(i - 8);
      s.stroke(x1, y1, bx + uy * k, by - ux * k, 1.f + extra, c);
    }
  });
  return s;
}

Sketch magnifier() {
  Sketch s;
  s.outlined(0xFFC08040,
             [&](float extra, uint32_t c) { s.stroke(19, 19, 28, 28, 2.5f + extra, c); });
  s.outlined(0xFFE0E0E0, [&](float extra, uint32_t c) { s.ring(12, 12, 8, 1.5f + extra, c); });
  s.dot(12, 12, 6.5f, 0x8080C0FF);  // the glass
  return s;
}

Sketch pointing_hand() {
  Sketch s;
  s.outlined(0xFFF0C8A0, [&](float extra, uint32_t c) {
    s.stroke(12, 3, 12, 18, 2.5f + extra, c);  // the index finger
    for (float x : {15.5f, 19.f, 22.5f}) s.stroke(x, 14, x, 22, 2.f + extra, c);  // the others
    s.stroke(7, 17, 11, 24, 2.f + extra, c);                                      // the thumb
    s.dot(16, 24, 6.5f + extra, c);                                               // the palm
  });
  return s;
}

Sketch lips() {
  Sketch s;
  s.outlined(0xFFD02030, [&](float extra, uint32_t c) {
    s.dot(12, 14, 3.5f + extra, c);  // the upper lip's two curves
    s.dot(20, 14, 3.5f + extra, c);
    s.stroke(5, 16, 27, 16, 2.f + extra, c);
    s.stroke(10, 19, 22, 19, 3.5f + extra, c);  // the lower lip
  });
  s.stroke(6, 16.5f, 26, 16.5f, 0.7f, 0xFF600010);  // where they meet
  return s;
}

Sketch torch() {
  Sketch s;
  s.outlined(0xFF805020,
             [&](float extra, uint32_t c) { s.stroke(20, 28, 13, 12, 2.f + extra, c); });
  s.outlined(0xFFE02010, [&](float extra, uint32_t c) {
    s.dot(12, 9, 5.f + extra, c);
    s.stroke(12, 9, 11, 1.5f, 2.f + extra, c);
  });
  s.dot(12, 10, 2.5f, 0xFFFFC020);  // the flame's heart
  return s;
}

Sketch bush_with_curved_arrow() {
  Sketch s;
  s.outlined(0xFF30A040, [&](float extra, uint32_t c) {
    for (float x : {8.f, 16.f, 24.f}) s.dot(x, 24, 6.f + extra, c);
    s.dot(16, 19, 6.f + extra, c);
  });
  // An arrow that climbs over the bush and comes down behind it.
  s.outlined(0xFFFFFFFF, [&](float extra, uint32_t c) {
    for (int a = 0; a < 12; ++a) {
      const float t0 = 3.1415926f * (1.f + a / 12.f), t1 = 3.1415926f * (1.f + (a + 1) / 12.f);
      s.stroke(16 + 11 * std::cos(t0), 13 + 9 * std::sin(t0), 16 + 11 * std::cos(t1),
               13 + 9 * std::sin(t1), 1.2f + extra, c);
    }
    s.stroke(27, 13, 23.5f, 9, 1.2f + extra, c);
    s.stroke(27, 13, 30, 8.5f, 1.2f + extra, c);
  });
  return s;
}

Sketch bicycle() {
  Sketch s;
  s.outlined(0xFF40C0FF, [&](float extra, uint32_t c) {
    s.ring(7, 22, 5.5f, 1.f + extra, c);
    s.ring(25, 22, 5.5f, 1.f + extra, c);
    s.stroke(7, 22, 13, 13, 1.f + extra, c);  // the frame
    s.stroke(13, 13, 22, 13, 1.f + extra, c);
    s.stroke(22, 13, 25, 22, 1.f + extra, c);
    s.stroke(13, 13, 16, 22, 1.f + extra, c);
    s.stroke(16, 22, 7, 22, 1.f + extra, c);
    s.stroke(22, 13, 21, 8, 1.f + extra, c);  // the handlebar
    s.stroke(19, 8, 24, 8, 1.f + extra, c);
    s.stroke(12, 10, 15, 10, 1.2f + extra, c);  // the saddle
  });
  return s;
}

}  // namespace

void write_cursors(const Machine& m, const std::string&, const std::string&) {
  const Sketch forward = arrow(16, 30, 16, 2);
  write(m, "Image15", forward, 16, 2);
  write(m, "Deplacement", forward, 16, 2);  // it holds the forward arrow until a zone says
  write(m, "Image12", arrow(30, 16, 2, 16), 2, 16);
  write(m, "Image13", arrow(2, 16, 30, 16), 29, 16);
  write(m, "Magnify", magnifier(), 12, 12);
  write(m, "Image1_5", pointing_hand(), 12, 2);
  write(m, "MouthCur", lips(), 16, 16);
  write(m, "Brandol", torch(), 12, 4);
  write(m, "HidePlayer", bush_with_curved_arrow(), 16, 16);
  write(m, "Image1_4", bicycle(), 16, 16);
}

}  // namespace demo
