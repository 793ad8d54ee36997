// Picture boxes: a picture and a persistent drawing surface with the original's drawing modes;
// they contain other controls, and a visible one that moves shows at once.
#include <algorithm>
#include <cstdlib>

#include "platform/forms.h"
#include "platform/internal.h"
#include "platform/raster.h"

namespace plat {

PictureBox::PictureBox(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::PictureBox, std::move(name), index, container) {}

// The surface is dropped even when the same picture is set again, so earlier drawings go; only the
// trace depends on the picture being different.
void PictureBox::set_picture(Picture picture) {
  bool same = picture == picture_;
  picture_ = std::move(picture);
  surface_.reset();
  if (auto_size && picture_) {
    // The base setters are named outright because this class's own would repaint at once, here
    // with the new width and still the old height.
    Control::set_width(picture_->width);
    Control::set_height(picture_->height);
  }
  if (!same) trace_picture(picture_);
  changed();
}

// Until something is drawn this hands out picture_ itself, which may be null. After that it is a
// snapshot with its own pixels, so later drawing leaves it alone.
Picture PictureBox::image() const {
  if (!surface_) return picture_;
  auto img = std::make_shared<ImageData>();
  img->width = surface_->view.width;
  img->height = surface_->view.height;
  img->pixels = surface_->storage;
  img->source = picture_ ? picture_->source : "";
  return img;
}

void PictureBox::set_back_color(uint32_t c) {
  back_color_ = c;
  changed();
}

// Drawing methods fetch the surface here, so it is made on first use. A size mismatch builds a new
// one from background and picture, losing what was drawn: a 100x50 surface goes at the first
// drawing after the box becomes 120 wide.
OwnedSurface& PictureBox::surface() {
  if (!surface_ || surface_->view.width != width() || surface_->view.height != height()) {
    auto s = std::make_unique<OwnedSurface>(width(), height(), color_to_pixel(back_color_));
    if (picture_) blit_picture(s->view, s->view.bounds(), 0, 0, *picture_);
    surface_ = std::move(s);
  }
  return *surface_;
}

void PictureBox::apply_raster(uint32_t* px, uint32_t pen) const {
  *px = pen_result(*px, color_to_pixel(pen), draw_mode);
}

void PictureBox::drawn() const {
  changed();
  if (shown()) detail::mark_drawn();
}

void PictureBox::cls() {
  surface_.reset();
  changed();
}

void PictureBox::fill_box(int x1, int y1, int x2, int y2, uint32_t color) {
  auto& s = surface();
  // Corners may come in any order and both are included: x from 5 to 3 gives x = 3, w = 3.
  Rect r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
  Rect c = r.intersect(s.view.bounds());
  for (int y = c.y; y < c.y + c.h; ++y) {
    uint32_t* row = s.view.row(y);
    for (int x = c.x; x < c.x + c.w; ++x) apply_raster(&row[x], color);
  }
  drawn();
}

// Each side starts where the previous one ended, so corners are written twice; draw_line stores a
// plain pixel, which makes that harmless.
void PictureBox::box(int x1, int y1, int x2, int y2, uint32_t color) {
  line(x1, y1, x2, y1, color);
  line(x2, y1, x2, y2, color);
  line(x2, y2, x1, y2, color);
  line(x1, y2, x1, y1, color);
}

void PictureBox::line(int x1, int y1, int x2, int y2, uint32_t color) {
  auto& s = surface();
  OwnedSurface tmp;
  draw_line(s.view, s.view.bounds(), x1, y1, x2, y2, draw_width, color_to_pixel(color));
  drawn();
}

void PictureBox::pset(int x, int y, uint32_t color) {
  auto& s = surface();
  if (s.view.bounds().contains(x, y)) apply_raster(&s.view.row(y)[x], color);
  drawn();
}

void PictureBox::circle(int cx, int cy, int radius, uint32_t color) {
  auto& s = surface();
  // The odd size centres the ellipse on a pixel: radius 3 at cx 10 covers columns 7 to 13. Radius
  // 0 is one pixel, and a negative radius draws nothing.
  draw_ellipse(s.view, s.view.bounds(), {cx - radius, cy - radius, 2 * radius + 1, 2 * radius + 1},
               fill_style == kFillSolid, color_to_pixel(fill_color), true, color_to_pixel(color),
               draw_width);
  drawn();
}

void PictureBox::paint_picture(const Picture& picture, int x, int y, int w, int h, int sx, int sy,
                               int sw, int sh, int op) {
  if (!picture) return;
  auto& s = surface();
  // Source sizes must be settled before the target sizes that fall back on them: for a picture 100
  // wide with sx 30, a negative sw becomes 70, and a negative w then 70 too.
  if (sw < 0) sw = picture->width - sx;
  if (sh < 0) sh = picture->height - sy;
  if (w < 0) w = sw;
  if (h < 0) h = sh;
  const bool whole =
      w == sw && h == sh && sx == 0 && sy == 0 && sw == picture->width && sh == picture->height;
  auto paint = [&](Surface& target, int tx, int ty) {
    if (whole)
      blit_picture(target, target.bounds(), tx, ty, *picture);
    else
      stretch_blit(target, target.bounds(), tx, ty, w, h, *picture, sx, sy, sw, sh);
  };
  if (op == kSrcCopy) {
    paint(s.view, x, y);
    drawn();
    return;
  }
  // The picture as it would be copied, then combined with what is there pixel by pixel.
  if (w <= 0 || h <= 0) return;
  // Opaque black shows through where the picture is transparent or the source rectangle leaves it.
  // Black changes nothing under "or" and "xor", but "and" turns those pixels black.
  OwnedSurface source(w, h, 0xFF000000);
  paint(source.view, 0, 0);
  const Rect c = Rect{x, y, w, h}.intersect(s.view.bounds());
  for (int row = c.y; row < c.y + c.h; ++row) {
    uint32_t* d = s.view.row(row);
    // Clipping moves c, not the scratch origin: with x = -4, column 0 reads scratch column 4.
    const uint32_t* from = source.view.row(row - y);
    for (int col = c.x; col < c.x + c.w; ++col) {
      const uint32_t a = d[col] & 0xFFFFFF, b = from[col - x] & 0xFFFFFF;
      // Whatever is not copy, paint or "and" is combined as "xor".
      const uint32_t r = op == kSrcPaint ? (a | b) : op == kSrcAnd ? (a & b) : (a ^ b);
      d[col] = 0xFF000000u | r;
    }
  }
  drawn();
}

void PictureBox::print_text(int x, int y, std::string_view text) {
  auto& s = surface();
  draw_text(s.view, s.view.bounds(), x, y, font, text, color_to_pixel(fore_color));
  drawn();
}

void PictureBox::reset() {
  Control::reset();
  picture_.reset();
  surface_.reset();
  auto_size = auto_redraw = border = false;
  back_color_ = rgb(192, 192, 192);
  fore_color = fill_color = rgb(0, 0, 0);
  fill_style = kFillTransparent;
  draw_mode = kCopyPen;
  draw_width = 1;
  font = FontRequest{};
}

void PictureBox::draw(Surface& target, const Rect& clip, int x, int y) const {
  // Fills all of `clip`, not the box's rectangle, so the caller has to pass a clip already cut to
  // the box.
  fill_rect(target, clip, color_to_pixel(back_color_));
  // The surface already holds the picture, so one of them is enough. Children and then the border
  // follow, to lie on top.
  if (surface_)
    blit(target, clip, x, y, surface_->view.pixels, surface_->view.width, surface_->view.height,
         surface_->view.stride, false);
  else if (picture_)
    blit_picture(target, clip, x, y, *picture_);
  draw_children(target, clip, x, y);
  if (border) draw_rect_outline(target, clip, {x, y, width(), height()}, 1, 0xFF000000);
}

void PictureBox::moved() {
  if (shown()) detail::repaint_now();
}
void PictureBox::set_left(int v) {
  int old = left();
  Control::set_left(v);
  if (old != v) moved();
}
void PictureBox::set_top(int v) {
  int old = top();
  Control::set_top(v);
  if (old != v) moved();
}
void PictureBox::set_width(int v) {
  int old = width();
  Control::set_width(v);
  // Compares the width as stored, so a request that leaves it unchanged causes no repaint.
  if (old != width()) moved();
}
void PictureBox::set_height(int v) {
  int old = height();
  Control::set_height(v);
  if (old != height()) moved();
}

}  // namespace plat
