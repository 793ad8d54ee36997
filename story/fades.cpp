#include "story/fades.h"

#include <algorithm>

#include "engine/game.h"
#include "platform/app.h"

namespace orv {
namespace {

constexpr int kPanelRight = 640;
constexpr int kPanelBottom = 480;

void fill_panel(PictureBox& panel, int r, int g, int b) {
  panel.fill_box(0, 0, kPanelRight, kPanelBottom,
                 plat::rgb(std::min(r, 255), std::min(g, 255), std::min(b, 255)));
  plat::do_events();
}

}  // namespace

void fade_out(PictureBox& panel) {
  panel.draw_width = 1;
  // Each pixel keeps only the bits the pen does not have: red goes first, then green and blue.
  panel.draw_mode = plat::kMaskNotPen;
  for (int k = 1; k <= 128; ++k) fill_panel(panel, 3 * k, 2 * k, 2 * k);
}

void fade_to_black() {
  PictureBox& panel = game().Plan(1);
  panel.auto_redraw = true;
  fade_out(panel);
  panel.auto_redraw = false;
  panel.set_picture(nullptr);
}

void fade_to_white() {
  PictureBox& panel = game().Plan(1);
  // Each pixel becomes the inverse of the pen: the scene gives way to a dark grey that brightens.
  panel.draw_mode = plat::kNotCopyPen;
  panel.auto_redraw = true;
  panel.draw_width = 1;
  for (int v = 252; v >= 0; v -= 3) fill_panel(panel, v, v, v);
  panel.auto_redraw = false;
}

}  // namespace orv
