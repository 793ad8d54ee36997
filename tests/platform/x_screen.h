// The X screen as a person sees it (the root window, with whatever windows are on it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv::testing {

struct XScreenShot {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB on a 24-bit screen
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};
// Nothing (width 0) when no X display can be opened.
XScreenShot x_screen();

}  // namespace orv::testing
