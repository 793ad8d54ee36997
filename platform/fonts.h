// Fonts: registered font files, faces asked for by name, text measured and drawn. Faces that are
// neither registered nor installed are matched through fontconfig to a close installed face
// ("Arial" to a metric-compatible sans). Both sides of the platform draw text with this, so a
// screen looks the same in a window and in a headless screenshot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace plat {

struct FontRequest {
  std::string face = "MS Sans Serif";
  float size_pt = 8.25f;  // points; one point is 96/72 screen pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontRequest&) const = default;
};

// Registers a font file (TrueType or OpenType) by its host path, as the original's
// AddFontResource did; later faces asked for by the file's family name use it. Returns the
// number of faces added (0 when the file is missing or not a font).
int register_font_file(const std::string& host_path);

struct TextMetrics {
  int ascent = 0;   // pixels above the baseline
  int descent = 0;  // pixels below it
  int line_height = 0;
};
// The metrics of the face and size a request gets.
TextMetrics font_metrics(const FontRequest& font);
// Advance width in pixels of one line of UTF-8 text.
int text_width(const FontRequest& font, std::string_view utf8);

// Draws one line of UTF-8 text with its top-left corner at (x, y_top) (the baseline is at
// y_top + ascent), anti-aliased in `color` (0x00RRGGBB; alpha ignored), clipped to `clip` and to
// the surface. Underline when the font asks for it.
void draw_text(Surface& target, const Rect& clip, int x, int y_top, const FontRequest& font,
               std::string_view utf8, uint32_t color);

// Forgets registered fonts and cached faces (tests start each case afresh).
void reset_fonts();

}  // namespace plat
