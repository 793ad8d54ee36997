/*
 * Keeps forms and their controls as trees in memory and paints them in software onto a pixel
 * surface. Setters such as set_left store a value and mark the screen dirty while the form is
 * visible; compose_screen then draws the visible forms back to front, and containers draw their
 * children clipped to their own area. Form::load puts a form back to its design before Form_Load
 * runs. Form_Load, Form_Activate and timer handlers run inside a HandlerScope, so an unload
 * requested there waits until the outermost scope ends. Decoded pictures are shared through a
 * cache that does not keep them alive.
 */
#include "platform/forms.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_map>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/text.h"
#include "platform/trace.h"

namespace plat {
namespace {

int g_screen_pointer = kPointerDefault;

// The list lives inside the function so that it is built on first use; a Form constructed during
// static initialisation elsewhere can register itself whatever the initialisation order.
std::vector<Form*>& registry() {
  static std::vector<Form*> forms;
  return forms;
}

// The weak pointer lets a picture be freed once its last user drops it. Modification time and size
// tell whether the file on disk is still the one that was decoded.
struct CacheEntry {
  std::weak_ptr<const ImageData> picture;
  int64_t mtime_ns = 0;
  int64_t size = 0;
};
std::unordered_map<std::string, CacheEntry>& picture_cache() {
  static std::unordered_map<std::string, CacheEntry> cache;
  return cache;
}

// Source-over mix with the source alpha; the destination's own alpha is ignored and the result is
// opaque. Example: 0x80FF0000 over black has a = 128, so red becomes 255 * 128 / 255 = 128 and the
// result is 0xFF800000.
inline uint32_t blend(uint32_t dst, uint32_t src) {
  uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  uint32_t ia = 255 - a;
  uint32_t r = (((src >> 16) & 255) * a + ((dst >> 16) & 255) * ia) / 255;
  uint32_t g = (((src >> 8) & 255) * a + ((dst >> 8) & 255) * ia) / 255;
  uint32_t b = ((src & 255) * a + (dst & 255) * ia) / 255;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Clips to the surface itself, so callers may pass rectangles that hang over the edges. The pixel
// is stored as given, without blending.
void fill_rect(Surface& s, const Rect& r, uint32_t pixel) {
  Rect c = r.intersect(s.bounds());
  for (int y = c.y; y < c.y + c.h; ++y) std::fill_n(s.row(y) + c.x, c.w, pixel);
}

// Copies (or blends, for pictures with transparency) an image with its top-left at (x, y).
void blit(Surface& dst, const Rect& clip, int x, int y, const uint32_t* src, int sw, int sh,
          int sstride, bool alpha) {
  // Clipping to the picture, the clip and the surface together keeps both the source and the
  // destination pointers below within their buffers.
  Rect c = Rect{x, y, sw, sh}.intersect(clip).intersect(dst.bounds());
  if (c.empty()) return;
  for (int row = c.y; row < c.y + c.h; ++row) {
    // Skips the source rows and columns that were clipped away. With x = -5 and a clip starting at
    // 0, c.x is 0 and copying begins at source column 5.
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

// Nearest-neighbour stretch of the source rectangle (sx, sy, sw, sh) onto (x, y, w, h).
void stretch_blit(Surface& dst, const Rect& clip, int x, int y, int w, int h, const ImageData& p,
                  int sx, int sy, int sw, int sh) {
  // Besides skipping empty work, this keeps h and w from being zero in the divisions below.
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  Rect c = Rect{x, y, w, h}.intersect(clip).intersect(dst.bounds());
  for (int row = c.y; row < c.y + c.h; ++row) {
    // Maps a destination row back to a source row, measured from the unclipped y so that clipping
    // does not shift the image. Stretching 2 rows onto 4 reads source rows 0, 0, 1, 1. The product
    // is 64-bit so that large sizes do not overflow before the division.
    int srow = sy + static_cast<int>(static_cast<int64_t>(row - y) * sh / h);
    // The source rectangle may reach outside the picture; those destination pixels are left as
    // they were.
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

// Bresenham's line algorithm with a square brush. Both end points are drawn, and each brush pixel
// is tested against the clip, so the line may start or end off the surface.
void draw_line(Surface& s, const Rect& clip, int x1, int y1, int x2, int y2, int width,
               uint32_t pixel) {
  Rect c = clip.intersect(s.bounds());
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
  // Brush offsets run from -half up to width - half - 1: width 1 gives just 0, width 2 gives -1
  // and 0, width 3 gives -1 to 1. Widths below 1 count as 1.
  int half = std::max(width, 1) / 2;
  // The bound caps the number of steps, so very distant end points cannot hold up drawing for
  // long; a line needing more steps is cut short.
  for (int guard = 0; guard < 100000; ++guard) {
    for (int oy = -half; oy < std::max(width, 1) - half; ++oy)
      for (int ox = -half; ox < std::max(width, 1) - half; ++ox)
        if (c.contains(x1 + ox, y1 + oy)) s.row(y1 + oy)[x1 + ox] = pixel;
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

// The border grows inwards from the edge of r, so a thicker outline never paints outside the
// rectangle.
void draw_rect_outline(Surface& s, const Rect& clip, const Rect& r, int width, uint32_t pixel) {
  for (int i = 0; i < std::max(width, 1); ++i) {
    Rect top{r.x, r.y + i, r.w, 1}, bottom{r.x, r.y + r.h - 1 - i, r.w, 1};
    Rect left{r.x + i, r.y, 1, r.h}, right{r.x + r.w - 1 - i, r.y, 1, r.h};
    for (const Rect& e : {top, bottom, left, right}) fill_rect(s, e.intersect(clip), pixel);
  }
}

// Tests each pixel centre against the ellipse inscribed in r. A pixel inside the outer ellipse but
// outside one shrunk by the border width belongs to the border. In a 10 by 10 box with border 1,
// pixel (0, 4) has d = 0.81 + 0.01 = 0.82, so it is inside, and inner_x = -4.5 / 4 = -1.125, so it
// is border.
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
      // The floor of 0.5 avoids dividing by zero or a negative radius when the border is as thick
      // as the shape.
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

// Splits on line breaks first, then, if asked, packs words greedily into lines no wider than
// width. Empty text gives one empty line, and "a\n" gives two, so callers can derive a height from
// the number of lines. A carriage return before the break is dropped.
std::vector<std::string> wrap_text(const FontRequest& font, std::string_view text, int width,
                                   bool wrap) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string para(text.substr(start, end - start));
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (!wrap || width <= 0) {
      out.push_back(para);
    } else {
      std::string line;
      size_t i = 0;
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        if (sp == std::string::npos) sp = para.size();
        std::string word = para.substr(i, sp - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        // The check for an empty line lets a single word wider than the limit stand on a line of
        // its own instead of being broken.
        if (!line.empty() && text_width(font, candidate) > width) {
          out.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        // Steps past the space. After the last word sp equals para.size(), so i goes beyond it and
        // ends the loop.
        i = sp + 1;
      }
      out.push_back(line);
    }
    // Without this exit, start would be set past the end; the loop condition alone uses <= so that
    // text ending in a line break still yields its final empty line.
    if (end == text.size()) break;
    start = end + 1;
  }
  return out;
}

}  // namespace

// Only the low four bits of the index count, so any integer gives a palette entry: 17 returns the
// same colour as 1.
uint32_t qb_color(int index) {
  static constexpr uint32_t kPalette[16] = {
      rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
      rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
      rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
      rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
  return kPalette[index & 15];
}

// Returns null when the path cannot be mapped, is not a regular file, or cannot be read or
// decoded. An unchanged file whose picture is still in use somewhere gives back that same object,
// which lets the set_picture methods detect "same picture" by comparing pointers.
Picture load_picture(std::string_view windows_path) {
  auto host = host_path(windows_path);
  if (!host) return nullptr;
  struct stat st;
  if (::stat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  // Taken before the file is read. If the file is rewritten in between, the cache holds the older
  // stamp, the next call sees a mismatch and the file is decoded again.
  int64_t mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  auto& cache = picture_cache();
  auto it = cache.find(*host);
  if (it != cache.end() && it->second.mtime_ns == mtime && it->second.size == st.st_size) {
    // lock() fails once the last user has released the picture; the code then falls through and
    // decodes the file afresh.
    if (auto p = it->second.picture.lock()) return p;
  }
  auto bytes = read_file_bytes(windows_path);
  if (!bytes) return nullptr;
  auto decoded = decode_image(*bytes);
  if (!decoded) return nullptr;
  decoded->source = std::string(windows_path);
  auto picture = std::make_shared<const ImageData>(std::move(*decoded));
  // Entries outlive their pictures, so dead ones are swept out once the map has grown past this
  // size. Entries whose picture is still in use stay, so the map can remain larger than the limit.
  if (cache.size() > 4096) {
    for (auto i = cache.begin(); i != cache.end();)
      i = i->second.picture.expired() ? cache.erase(i) : std::next(i);
  }
  cache[*host] = {picture, mtime, st.st_size};
  return picture;
}

// ---- Control ----

Control::Control(Form& form, Kind kind, std::string name, int index, Control* container)
    : form_(&form),
      kind_(kind),
      name_(std::move(name)),
      index_(index),
      container_(container),
      design_container_(container),
      sequence_(form.next_sequence()) {
  // Each control is listed twice: in the form's flat list of all controls, used for load, lookup
  // and unload, and in the child list of its container or form, which sets drawing order. The
  // destructor has to undo both.
  form.add_control(this);
  if (container_)
    container_->children_.push_back(this);
  else
    form.add_child(this);
}

Control::~Control() {
  // Uses form_ and container_, so the form must still be alive here. Children that outlive this
  // control get null containers, which keeps their own destructors from reaching into a destroyed
  // parent.
  detail::forget_control(this);
  for (Control* c : children_) c->container_ = nullptr, c->design_container_ = nullptr;
  if (container_) {
    auto& v = container_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  } else {
    form_->remove_child(this);
  }
  form_->remove_control(this);
}

// A negative index marks a control that is not part of an array. Name "Pic" with index 3 gives
// "Pic(3)", with index -1 plain "Pic".
std::string Control::trace_name() const {
  return index_ >= 0 ? name_ + "(" + std::to_string(index_) + ")" : name_;
}

// Splits siblings into two layers. The drawing loops paint these kinds in a second pass, so they
// cover the other kinds whatever their place in the child list, and current_pointer searches them
// first to match.
bool Control::windowed() const {
  switch (kind_) {
    case Kind::PictureBox:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::Video:
      return true;
    default:
      return false;
  }
}

// A null container means directly on the form. The control goes to the end of its new sibling
// list, in front of others in its layer. left_ and top_ are not converted, so the same numbers now
// count from the new parent's corner.
void Control::set_container(Control* container) {
  if (container == container_) return;
  if (container_) {
    auto& v = container_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  } else {
    form_->remove_child(this);
  }
  container_ = container;
  if (container_)
    container_->children_.push_back(this);
  else
    form_->add_child(this);
  changed();
}

// Looks only at the form's visibility, not the control's own. Hiding a control must also trigger a
// repaint, and by then its visible_ flag is already false.
void Control::changed() const {
  if (form_->visible()) detail::mark_dirty();
}

void Control::set_left(int v) {
  if (v != left_) left_ = v, geometry_changed(), changed();
}
void Control::set_top(int v) {
  if (v != top_) top_ = v, geometry_changed(), changed();
}
void Control::set_width(int v) {
  // Clamped before the comparison, so a negative width on a control that is already at 0 counts as
  // no change.
  v = std::max(v, 0);
  if (v != width_) width_ = v, geometry_changed(), changed();
}
void Control::set_height(int v) {
  v = std::max(v, 0);
  if (v != height_) height_ = v, geometry_changed(), changed();
}
void Control::move(int left, int top) {
  set_left(left);
  set_top(top);
}
void Control::move(int left, int top, int width, int height) {
  set_left(left);
  set_top(top);
  set_width(width);
  set_height(height);
}

void Control::set_visible(bool v) {
  if (v != visible_) visible_ = v, changed();
}
void Control::set_enabled(bool v) { enabled_ = v; }

// Tells whether the control can really be on screen: its own flag, the form's and those of all its
// containers must be set. visible_ alone stays true inside a hidden container.
bool Control::shown() const {
  if (!visible_ || !form_->visible()) return false;
  for (Control* c = container_; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

// The same walk as shown(), for the enabled flags: disabling a container or the form cuts off
// input to what is inside without changing the children's own flags.
bool Control::takes_input() const {
  if (!enabled_ || !form_->enabled()) return false;
  for (Control* c = container_; c; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}

// Children are drawn from first to last, so position 1 moves the control to the start of the list,
// at the back, and any other value moves it to the end, in front. This orders it within its
// windowed() layer and does not lift it out.
void Control::zorder(int position) {
  auto& v = container_ ? container_->children_ : form_->children_;
  auto it = std::find(v.begin(), v.end(), this);
  if (it == v.end()) return;
  v.erase(it);
  if (position == 1)
    v.insert(v.begin(), this);
  else
    v.push_back(this);
  changed();
}

void Control::set_mouse_pointer(int kind) {
  mouse_pointer_ = kind;
  backend().pointer_changed();
}
void Control::set_mouse_icon(Picture picture) {
  mouse_icon_ = std::move(picture);
  backend().pointer_changed();
}

// Adds up offsets because left_ is relative to the container. A form at 100, a container at 20 and
// a control at 5 give 125.
int Control::screen_x() const {
  int x = form_->left() + left_;
  for (Control* c = container_; c; c = c->container_) x += c->left_;
  return x;
}
int Control::screen_y() const {
  int y = form_->top() + top_;
  for (Control* c = container_; c; c = c->container_) y += c->top_;
  return y;
}

// Sets the fields directly, without changed(), since Form::load calls it while the form is hidden.
// Container and sibling order are not touched here; load() restores them beforehand. Derived
// classes call this first and then reset their own fields.
void Control::reset() {
  left_ = top_ = width_ = height_ = 0;
  visible_ = enabled_ = true;
  mouse_pointer_ = kPointerDefault;
  mouse_icon_.reset();
  tag.clear();
}

void Control::draw(Surface& target, const Rect& clip, int x, int y) const {
  draw_children(target, clip, x, y);
}

void Control::draw_children(Surface& target, const Rect& clip, int x, int y) const {
  // The first pass draws the kinds without a window, the second the windowed ones on top.
  for (int pass = 0; pass < 2; ++pass) {
    for (Control* c : children_) {
      if (c->windowed() != (pass == 1) || !c->visible_) continue;
      int cx = x + c->left_, cy = y + c->top_;
      // A child's clip is cut to its parent's, so nothing spills out of a container. A line keeps
      // the whole clip because its own rectangle has no size and would make the intersection
      // empty.
      Rect r = c->kind_ == Kind::Line ? clip : Rect{cx, cy, c->width_, c->height_}.intersect(clip);
      if (r.empty()) continue;
      c->draw(target, r, cx, cy);
    }
  }
}

// ---- PictureBox ----

PictureBox::PictureBox(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::PictureBox, std::move(name), index, container) {}

void PictureBox::set_picture(Picture picture) {
  // Compared before picture_ is overwritten. Setting the same picture again writes no trace line
  // but still throws away what was drawn.
  bool same = picture == picture_;
  picture_ = std::move(picture);
  surface_.reset();
  if (auto_size && picture_) {
    // Calls the base setter directly, so taking on the picture's size marks the screen dirty
    // without the immediate repaint that PictureBox::set_width asks for.
    Control::set_width(picture_->width);
    Control::set_height(picture_->height);
  }
  if (!same && !form().designing())
    trace::line("picture", form().name() + "." + trace_name() + " " +
                               trace::quote(picture_ ? picture_->source : ""));
  changed();
}

// With nothing drawn, the loaded picture itself is handed out. Otherwise a new image is built from
// the drawing surface, which already includes that picture, and keeps its source path.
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

// Creates the drawing surface on first use, filled with the back colour and then the picture. A
// size that no longer matches builds a new one, so earlier drawing is lost after a resize. Don't
// hold the reference across cls, set_picture, reset or a size change, since each can free the
// surface.
OwnedSurface& PictureBox::surface() {
  if (!surface_ || surface_->view.width != width() || surface_->view.height != height()) {
    auto s = std::make_unique<OwnedSurface>(width(), height(), color_to_pixel(back_color_));
    if (picture_) blit_picture(s->view, s->view.bounds(), 0, 0, *picture_);
    surface_ = std::move(s);
  }
  return *surface_;
}

// Combines the pen with the pixel already there, bit by bit, as draw_mode selects; unlisted modes
// simply store the pen. Example for kXorPen: pixel 0x0000FF with pen 0x00FFFF gives 0x00FF00, and
// the same pen again restores 0x0000FF. The inversions also flip the top byte, so the result is
// masked and made opaque at the end.
void PictureBox::apply_raster(uint32_t* px, uint32_t pen) const {
  uint32_t d = *px & 0xFFFFFF, p = color_to_pixel(pen) & 0xFFFFFF, r = d;
  switch (draw_mode) {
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
    default:
      r = p;
      break;
  }
  *px = 0xFF000000u | (r & 0xFFFFFF);
}

// Dropping the surface is enough to clear it: draw() falls back to the back colour and the
// picture, and the next drawing call builds a new surface from them.
void PictureBox::cls() {
  surface_.reset();
  changed();
}

void PictureBox::fill_box(int x1, int y1, int x2, int y2, uint32_t color) {
  auto& s = surface();
  // Corners may come in any order and both are included, hence the + 1: x from 5 to 3 gives a
  // start of 3 and a width of 3.
  Rect r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
  Rect c = r.intersect(s.view.bounds());
  for (int y = c.y; y < c.y + c.h; ++y) {
    uint32_t* row = s.view.row(y);
    for (int x = c.x; x < c.x + c.w; ++x) apply_raster(&row[x], color);
  }
  changed();
}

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
  changed();
}

void PictureBox::pset(int x, int y, uint32_t color) {
  auto& s = surface();
  if (s.view.bounds().contains(x, y)) apply_raster(&s.view.row(y)[x], color);
  changed();
}

void PictureBox::circle(int cx, int cy, int radius, uint32_t color) {
  auto& s = surface();
  // The extra 1 gives the circle a centre pixel: cx = 10 and radius 3 cover x = 7 to 13. A
  // negative radius makes the size negative and draws nothing.
  draw_ellipse(s.view, s.view.bounds(), {cx - radius, cy - radius, 2 * radius + 1, 2 * radius + 1},
               false, 0, true, color_to_pixel(color), draw_width);
  changed();
}

void PictureBox::paint_picture(const Picture& picture, int x, int y, int w, int h, int sx, int sy,
                               int sw, int sh) {
  if (!picture) return;
  auto& s = surface();
  // Negative sizes mean "use the default". The source size is settled first because the target
  // size falls back on it: a picture 100 wide with sx = 10 gives sw = 90, and then w = 90.
  if (sw < 0) sw = picture->width - sx;
  if (sh < 0) sh = picture->height - sy;
  if (w < 0) w = sw;
  if (h < 0) h = sh;
  // The whole picture at its natural size takes the direct copy; a partial or scaled one goes
  // through the stretch, which also copes with source rectangles reaching past the picture.
  if (w == sw && h == sh && sx == 0 && sy == 0 && sw == picture->width && sh == picture->height)
    blit_picture(s.view, s.view.bounds(), x, y, *picture);
  else
    stretch_blit(s.view, s.view.bounds(), x, y, w, h, *picture, sx, sy, sw, sh);
  changed();
}

void PictureBox::print_text(int x, int y, std::string_view text) {
  auto& s = surface();
  draw_text(s.view, s.view.bounds(), x, y, font, text, color_to_pixel(fore_color));
  changed();
}

void PictureBox::reset() {
  Control::reset();
  picture_.reset();
  surface_.reset();
  auto_size = auto_redraw = border = false;
  back_color_ = rgb(192, 192, 192);
  fore_color = fill_color = rgb(0, 0, 0);
  draw_mode = kCopyPen;
  draw_width = 1;
  font = FontRequest{};
}

void PictureBox::draw(Surface& target, const Rect& clip, int x, int y) const {
  fill_rect(target, clip, color_to_pixel(back_color_));
  // The surface already contains the picture, so just one of the two is painted. It is copied
  // without blending, as its pixels are opaque. The border comes last so that children cannot
  // cover it.
  if (surface_)
    blit(target, clip, x, y, surface_->view.pixels, surface_->view.width, surface_->view.height,
         surface_->view.stride, false);
  else if (picture_)
    blit_picture(target, clip, x, y, *picture_);
  draw_children(target, clip, x, y);
  if (border) draw_rect_outline(target, clip, {x, y, width(), height()}, 1, 0xFF000000);
}

// Called on top of the dirty mark already set by the base setter, so each step of a loop that
// moves or resizes a visible box asks for a repaint of its own.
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
  // Compares with the stored width rather than v, because the base setter clamps: setting -5 on a
  // box of width 0 changes nothing and must not repaint.
  if (old != width()) moved();
}
void PictureBox::set_height(int v) {
  int old = height();
  Control::set_height(v);
  if (old != height()) moved();
}

// ---- Image ----

Image::Image(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::Image, std::move(name), index, container) {}

// Without stretch the control takes the picture's size; with it the control keeps its size and
// draw() scales. Clearing the picture leaves the size alone. As in PictureBox, the trace is
// skipped while the form is being designed.
void Image::set_picture(Picture picture) {
  bool same = picture == picture_;
  picture_ = std::move(picture);
  if (!stretch && picture_) {
    Control::set_width(picture_->width);
    Control::set_height(picture_->height);
  }
  if (!same && !form().designing())
    trace::line("picture", form().name() + "." + trace_name() + " " +
                               trace::quote(picture_ ? picture_->source : ""));
  changed();
}

void Image::reset() {
  Control::reset();
  picture_.reset();
  stretch = false;
}

void Image::draw(Surface& target, const Rect& clip, int x, int y) const {
  if (!picture_) return;
  // A stretched image that happens to match the picture's size takes the direct copy, which gives
  // the same pixels with less work.
  if (stretch && (width() != picture_->width || height() != picture_->height))
    stretch_blit(target, clip, x, y, width(), height(), *picture_, 0, 0, picture_->width,
                 picture_->height);
  else
    blit_picture(target, clip, x, y, *picture_);
}

// ---- Label ----

Label::Label(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::Label, std::move(name), index, container) {}

void Label::set_caption(std::string_view text) {
  if (text == caption_) return;
  caption_ = text;
  fit();
  changed();
}
void Label::set_font(const FontRequest& f) {
  font_ = f;
  fit();
  changed();
}
// Starts from the current font so that attributes not passed in are kept.
void Label::set_font(std::string_view face, float size_pt, bool bold) {
  FontRequest f = font_;
  f.face = face;
  f.size_pt = size_pt;
  f.bold = bold;
  set_font(f);
}
void Label::set_fore_color(uint32_t c) {
  fore_color_ = c;
  changed();
}
void Label::set_auto_size(bool v) {
  auto_size_ = v;
  fit();
}

std::vector<std::string> Label::lines(int width) const {
  return wrap_text(font_, caption_, width, word_wrap);
}

// Refits the label to its text when auto size is on. With word wrap the width is fixed and the
// height follows: 3 lines at a line height of 16 give 48. Without it the width becomes that of the
// longest line. word_wrap is read at this moment, so set it before the caption, font or auto size
// call that should use it.
void Label::fit() {
  if (!auto_size_) return;
  auto m = font_metrics(font_);
  if (word_wrap) {
    set_height(static_cast<int>(lines(width()).size()) * m.line_height);
  } else {
    int w = 0;
    // Width 0 is fine here: word_wrap is off in this branch, so just the line breaks in the
    // caption split it.
    auto ls = lines(0);
    for (auto& l : ls) w = std::max(w, text_width(font_, l));
    set_width(w);
    set_height(static_cast<int>(ls.size()) * m.line_height);
  }
}

void Label::reset() {
  Control::reset();
  caption_.clear();
  font_ = FontRequest{};
  fore_color_ = rgb(0, 0, 0);
  back_color = rgb(192, 192, 192);
  opaque = true;
  alignment = kAlignLeft;
  auto_size_ = false;
  word_wrap = false;
}

void Label::draw(Surface& target, const Rect& clip, int x, int y) const {
  if (opaque) fill_rect(target, clip, color_to_pixel(back_color));
  if (caption_.empty()) return;
  auto m = font_metrics(font_);
  int ly = y;
  for (auto& l : wrap_text(font_, caption_, width(), word_wrap)) {
    int w = text_width(font_, l);
    // Each line is aligned separately. In a label 100 wide, a line of 40 starts at x + 30 when
    // centred and at x + 60 when right-aligned. A line wider than the label starts left of it,
    // where the clip cuts it off.
    int lx = alignment == kAlignCenter  ? x + (width() - w) / 2
             : alignment == kAlignRight ? x + width() - w
                                        : x;
    draw_text(target, clip, lx, ly, font_, l, color_to_pixel(fore_color_));
    ly += m.line_height;
  }
}

// ---- TextBox ----

TextBox::TextBox(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::TextBox, std::move(name), index, container) {}

// Equal text returns early and raises no on_change, so a handler that writes the same text back
// does not recurse. The handler runs last, when text and caret already agree.
void TextBox::set_text(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  size_t count = 0;
  // The caret counts code points, not bytes: "é" takes two bytes in UTF-8 but is one position.
  // next_code_point advances i itself.
  for (size_t i = 0; i < text_.size();) next_code_point(text_, i), ++count;
  sel_start_ = std::min<int>(sel_start_, static_cast<int>(count));
  changed();
  if (on_change) on_change();
}

void TextBox::set_sel_start(int pos) {
  size_t count = 0;
  for (size_t i = 0; i < text_.size();) next_code_point(text_, i), ++count;
  sel_start_ = std::clamp(pos, 0, static_cast<int>(count));
}

void TextBox::set_focus() { form().set_focus(this); }
bool TextBox::has_focus() const { return form().focus() == this; }

// Applies one typed key at the caret. The text is expanded to code points so that positions are
// plain indexes, edited, then encoded again. Typing X into "ab" with the caret at 1 gives "aXb"
// and caret 2. Keys with no effect, such as backspace at position 0, return before the repaint and
// on_change.
void TextBox::type_character(int key_ascii) {
  if (locked) return;
  std::vector<char32_t> cps;
  for (size_t i = 0; i < text_.size();) cps.push_back(next_code_point(text_, i));
  int pos = std::clamp(sel_start_, 0, static_cast<int>(cps.size()));
  if (key_ascii == kKeyBack) {
    if (pos == 0) return;
    cps.erase(cps.begin() + pos - 1);
    --pos;
  } else if (key_ascii >= 32 && key_ascii < 256) {
    // A max_length of 0 means no limit. The length is counted in code points, like the caret.
    if (max_length > 0 && static_cast<int>(cps.size()) >= max_length) return;
    // Key codes from 128 up are read as Windows-1252 characters, so 233 becomes "é" and is stored
    // in the text as UTF-8.
    std::string one = cp1252_to_utf8(std::string(1, static_cast<char>(key_ascii)));
    size_t k = 0;
    cps.insert(cps.begin() + pos, next_code_point(one, k));
    ++pos;
  } else if (key_ascii == kKeyReturn && multi_line) {
    cps.insert(cps.begin() + pos, U'\n');
    ++pos;
  } else {
    return;
  }
  std::string out;
  for (char32_t c : cps) append_utf8(out, c);
  sel_start_ = pos;
  text_ = out;
  changed();
  if (on_change) on_change();
}

void TextBox::reset() {
  Control::reset();
  text_.clear();
  sel_start_ = 0;
  multi_line = locked = false;
  password_char.clear();
  max_length = 0;
  font = FontRequest{};
  fore_color = rgb(0, 0, 0);
  back_color = rgb(255, 255, 255);
  border = true;
}

void TextBox::draw(Surface& target, const Rect& clip, int x, int y) const {
  fill_rect(target, clip, color_to_pixel(back_color));
  std::string shown_text = text_;
  if (!password_char.empty()) {
    shown_text.clear();
    // One mask string per code point, not per byte, so an accented letter shows as one masked
    // character. Line breaks are masked too, which puts the whole text on one line unless it
    // wraps.
    for (size_t i = 0; i < text_.size();) next_code_point(text_, i), shown_text += password_char;
  }
  auto m = font_metrics(font);
  int ly = y + 2;
  // The text is inset by 2 pixels on each side, hence width() - 4. A single-line box does not wrap
  // and stops after the first line, even if the text contains line breaks.
  for (auto& l : wrap_text(font, shown_text, width() - 4, multi_line)) {
    draw_text(target, clip, x + 2, ly, font, l, color_to_pixel(fore_color));
    ly += m.line_height;
    if (!multi_line) break;
  }
  if (border) draw_rect_outline(target, clip, {x, y, width(), height()}, 1, 0xFF000000);
}

// ---- ListBox ----

ListBox::ListBox(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::ListBox, std::move(name), index, container) {}

void ListBox::add_item(std::string_view text) {
  items_.emplace_back(text);
  changed();
}
// An index outside the list is ignored. A selection that no longer fits the shorter list becomes
// -1, meaning none; on_click is not called for that.
void ListBox::remove_item(int index) {
  if (index < 0 || index >= list_count()) return;
  items_.erase(items_.begin() + index);
  if (list_index_ >= list_count()) list_index_ = -1;
  changed();
}
void ListBox::clear() {
  items_.clear();
  list_index_ = -1;
  changed();
}
std::string ListBox::list(int index) const {
  return index >= 0 && index < list_count() ? items_[index] : std::string();
}
// Accepts -1 to clear the selection and ignores other values outside the list. on_click is raised
// for a change made by code too, but not when the same index is set again; it comes last, so the
// handler sees the new selection.
void ListBox::set_list_index(int index) {
  if (index < -1 || index >= list_count()) return;
  bool change = index != list_index_;
  list_index_ = index;
  changed();
  if (change && on_click) on_click();
}
void ListBox::reset() {
  Control::reset();
  items_.clear();
  list_index_ = -1;
  font = FontRequest{};
  fore_color = rgb(0, 0, 0);
  back_color = rgb(255, 255, 255);
}
void ListBox::draw(Surface& target, const Rect& clip, int x, int y) const {
  fill_rect(target, clip, color_to_pixel(back_color));
  auto m = font_metrics(font);
  int ly = y + 1;
  for (int i = 0; i < list_count(); ++i) {
    // The highlight is painted before the text of its row. It is cut to clip because fill_rect
    // itself limits just to the surface.
    if (i == list_index_)
      fill_rect(target, Rect{x, ly, width(), m.line_height}.intersect(clip), 0xFF000080);
    draw_text(target, clip, x + 2, ly, font, items_[i],
              color_to_pixel(i == list_index_ ? rgb(255, 255, 255) : fore_color));
    ly += m.line_height;
  }
  draw_rect_outline(target, clip, {x, y, width(), height()}, 1, 0xFF000000);
}

// ---- Shape and line ----

Shape::Shape(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::Shape, std::move(name), index, container) {}

void Shape::reset() {
  Control::reset();
  shape = kRectangle;
  opaque = false;
  back_color = rgb(255, 255, 255);
  filled = false;
  fill_color = rgb(0, 0, 0);
  bordered = true;
  border_color = rgb(0, 0, 0);
  border_width = 1;
}

void Shape::draw(Surface& target, const Rect& clip, int x, int y) const {
  Rect r{x, y, width(), height()};
  // These shapes use the largest square that fits, centred. A control of 30 by 20 gives a side of
  // 20, moved 5 to the right.
  if (shape == kSquare || shape == kCircle || shape == kRoundedSquare) {
    int side = std::min(r.w, r.h);
    r = {x + (r.w - side) / 2, y + (r.h - side) / 2, side, side};
  }
  // Either flag fills the shape; when both are set, fill_color wins over back_color.
  bool filled_any = filled || opaque;
  uint32_t fill_px = color_to_pixel(filled ? fill_color : back_color);
  if (shape == kOval || shape == kCircle) {
    draw_ellipse(target, clip, r, filled_any, fill_px, bordered, color_to_pixel(border_color),
                 border_width);
    return;
  }
  if (filled_any) fill_rect(target, r.intersect(clip), fill_px);
  if (bordered) draw_rect_outline(target, clip, r, border_width, color_to_pixel(border_color));
}

LineControl::LineControl(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::Line, std::move(name), index, container) {}

// Coordinates are relative to the container. The control's own position stays at 0, so the x and y
// passed to draw() are the container's corner and the points can be added directly. Its size is 0
// as well, which is why the drawing loops give lines the full clip.
void LineControl::set_points(int x1, int y1, int x2, int y2) {
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  // The control's own rectangle follows its points (the line draws from its container).
  move(0, 0, 0, 0);
  // Once the rectangle is at zero, move() sees no change and reports nothing, so the repaint for
  // the new points has to be requested here.
  changed();
}

void LineControl::reset() {
  Control::reset();
  x1_ = y1_ = x2_ = y2_ = 0;
  border_color = rgb(0, 0, 0);
  border_width = 1;
}

void LineControl::draw(Surface& target, const Rect& clip, int x, int y) const {
  draw_line(target, clip, x + x1_, y + y1_, x + x2_, y + y2_, border_width,
            color_to_pixel(border_color));
}

// ---- Timer ----

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, Kind::Timer, std::move(name), index, nullptr) {
  detail::add_timer(this);
}
Timer::~Timer() { detail::remove_timer(this); }

// Counts a full interval from now. Both setters call it, so enabling a timer that is already
// enabled, or setting the same interval again, also starts the wait over.
void Timer::restart() { due_ = now_ms() + interval_; }
void Timer::set_interval(int ms) {
  interval_ = std::max(ms, 0);
  restart();
}
void Timer::set_enabled(bool on) {
  Control::set_enabled(on);
  restart();
}
// Returns -1 when there is nothing to wait for: timer disabled, interval 0, or form not loaded.
// The stored time is kept, so the checks are made afresh at each call.
int64_t Timer::due() const {
  if (!Control::enabled() || interval_ <= 0 || !form().loaded()) return -1;
  return due_;
}
void Timer::fire() {
  due_ = now_ms() + interval_;  // at most one pending tick: no catching up
  // A tick that arrives while the handler is still running, for instance inside a modal loop it
  // opened, is dropped rather than nested.
  if (running_ || !on_timer) return;
  running_ = true;
  try {
    // Declared inside the try on purpose: when the scope ends it may carry out a deferred unload,
    // and an exception from that must also clear running_, or the timer would never fire its
    // handler again.
    Form::HandlerScope scope(form());
    on_timer();
  } catch (...) {
    running_ = false;
    throw;
  }
  running_ = false;
}
void Timer::reset() {
  Control::reset();
  interval_ = 0;
  // Control::reset() has just switched the timer on, but with an interval of 0 due() reports -1,
  // so it stays idle until an interval is set.
  due_ = -1;
  running_ = false;
}

// ---- Form ----

Form::Form(std::string name) : name_(std::move(name)) { registry().push_back(this); }

Form::~Form() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  detail::forget_form(this);
}

const std::vector<Form*>& Form::all() { return registry(); }

// Clears the state flags of all registered forms without running Form_Unload or writing a trace.
// Controls and their properties are left alone; the next load() resets those.
void Form::reset_all() {
  for (Form* f : registry()) {
    f->loaded_ = f->visible_ = f->activated_ = false;
    f->unload_pending_ = f->unloading_ = false;
    f->handler_depth_ = 0;
    f->focus_ = nullptr;
  }
}

void Form::add_control(Control* c) { all_controls_.push_back(c); }
// Also drops the focus if it was on this control, so focus_ does not point to a destroyed object.
void Form::remove_control(Control* c) {
  all_controls_.erase(std::remove(all_controls_.begin(), all_controls_.end(), c),
                      all_controls_.end());
  if (focus_ == c) focus_ = nullptr;
}
void Form::add_child(Control* c) { children_.push_back(c); }
void Form::remove_child(Control* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

// Name and index must both match exactly, including letter case; a control outside an array is
// found with the negative index it was created with. Returns null when there is no match.
Control* Form::find_control(std::string_view name, int index) const {
  for (Control* c : all_controls_)
    if (c->name() == name && c->index() == index) return c;
  return nullptr;
}

void Form::set_focus(Control* control) { focus_ = control; }

bool Form::is_modal() const {
  auto& m = detail::modal_stack();
  return std::find(m.begin(), m.end(), this) != m.end();
}

void Form::move(int left, int top) {
  left_ = left, top_ = top;
  if (visible_) detail::mark_dirty();
}
// Negative sizes become 0, and Form::draw then skips the form because its rectangle is empty.
void Form::move(int left, int top, int width, int height) {
  left_ = left, top_ = top, width_ = std::max(width, 0), height_ = std::max(height, 0);
  if (visible_) detail::mark_dirty();
}
void Form::set_back_color(uint32_t c) {
  back_color_ = c;
  if (visible_) detail::mark_dirty();
}
void Form::set_picture(Picture picture) {
  bool same = picture == picture_;
  picture_ = std::move(picture);
  if (!same && !designing_)
    trace::line("picture", name_ + " " + trace::quote(picture_ ? picture_->source : ""));
  if (visible_) detail::mark_dirty();
}
void Form::set_enabled(bool v) { enabled_ = v; }
void Form::set_mouse_pointer(int kind) {
  mouse_pointer_ = kind;
  backend().pointer_changed();
}
void Form::set_mouse_icon(Picture picture) {
  mouse_icon_ = std::move(picture);
  backend().pointer_changed();
}

// Marks that a handler of the form is running. Scopes nest by counting, so a handler that triggers
// another one does not let the form unload under the outer one.
Form::HandlerScope::HandlerScope(Form& form) : form_(form) { ++form_.handler_depth_; }
// The outermost scope carries out an unload requested meanwhile. Form_Unload may throw, so the
// destructor has to be noexcept(false), and the unload is skipped while another exception is
// unwinding, because a second one would end the program. It then stays pending for a later scope
// or load().
Form::HandlerScope::~HandlerScope() noexcept(false) {
  if (--form_.handler_depth_ == 0 && form_.unload_pending_ && !form_.unloading_ &&
      std::uncaught_exceptions() == 0)
    form_.finish_unload();
}

// Replaces designed pictures with files from the form's folder, matched by base name without
// regard to case. A file "pic_2.bmp" gets the key "PIC_2" and goes to control "Pic" with index 2;
// the base name "Form" is the form's own background. A missing or unreadable file leaves the
// designed picture in place.
void Form::load_stored_pictures() {
  std::string folder = std::string(kInstallDirectory) + "\\forms\\" + name_ + "\\";
  std::unordered_map<std::string, std::string> files;
  for (auto& f : list_folder(folder)) {
    size_t dot = f.rfind('.');
    // emplace keeps the first entry, so of two files differing just in extension the one listed
    // first is used.
    files.emplace(ucase(dot == std::string::npos ? f : f.substr(0, dot)), f);
  }
  if (files.empty()) return;
  auto stored = [&](const std::string& key) -> Picture {
    auto it = files.find(ucase(key));
    return it == files.end() ? nullptr : load_picture(folder + it->second);
  };
  if (auto p = stored("Form")) set_picture(p);
  for (Control* c : all_controls_) {
    std::string key = c->index() >= 0 ? c->name() + "_" + std::to_string(c->index()) : c->name();
    if (c->kind() == Control::Kind::PictureBox) {
      if (auto p = stored(key)) static_cast<PictureBox*>(c)->set_picture(p);
    } else if (c->kind() == Control::Kind::Image) {
      if (auto p = stored(key)) static_cast<Image*>(c)->set_picture(p);
    }
  }
}

// Brings the form to its designed state and runs Form_Load; does nothing if it is already loaded.
// Form_Load may ask for an unload, which is carried out as the scope below ends, so the form can
// be unloaded again when this returns and callers must check loaded().
void Form::load() {
  if (loaded_ && !unload_pending_) return;
  if (unload_pending_) finish_unload();  // loaded again before a deferred unload was done
  if (loaded_) return;                   // its unload handler cancelled
  // Set before design() and Form_Load, so that a call to load() from inside them returns at once
  // instead of starting over.
  loaded_ = true;
  visible_ = false;
  activated_ = false;
  focus_ = nullptr;
  // While set, the set_picture methods write no trace lines, so the log shows pictures changed by
  // the running program and not those of the design.
  designing_ = true;
  // Back to the design: containers, order, then every property.
  for (Control* c : all_controls_) c->set_container(c->design_container_);
  auto by_sequence = [](Control* a, Control* b) { return a->sequence_ < b->sequence_; };
  std::sort(children_.begin(), children_.end(), by_sequence);
  for (Control* c : all_controls_) std::sort(c->children_.begin(), c->children_.end(), by_sequence);
  for (Control* c : all_controls_) c->reset();
  left_ = top_ = 0;
  width_ = kDefaultWidth;
  height_ = kDefaultHeight;
  back_color_ = rgb(0, 0, 0);
  picture_.reset();
  enabled_ = true;
  key_preview = false;
  mouse_pointer_ = kPointerDefault;
  mouse_icon_.reset();
  try {
    design();
    // Runs after design() so that stored files win over pictures set there.
    load_stored_pictures();
  } catch (...) {
    designing_ = false;
    throw;
  }
  designing_ = false;
  trace::line("load", name_);
  HandlerScope scope(*this);
  Form_Load();
}

// Loads the form if needed, brings it to the front and, when modal, does not return until the form
// is hidden or unloaded.
void Form::show(bool modal) {
  if (!loaded()) load();
  // Form_Load may have unloaded the form; there is nothing to show then.
  if (!loaded()) return;
  bool was_visible = visible_;
  visible_ = true;
  detail::bring_to_front(this);
  if (!was_visible || modal) trace::line("show", modal ? name_ + " modal" : name_);
  // Form_Activate runs once per load: hide() leaves the flag set, so showing the form again does
  // not repeat it.
  if (!activated_) {
    activated_ = true;
    HandlerScope scope(*this);
    Form_Activate();
  }
  // Checked again because Form_Activate may have hidden or unloaded the form, in which case
  // waiting makes no sense.
  if (modal && loaded() && visible_) {
    auto& m = detail::modal_stack();
    m.push_back(this);
    detail::run_until([this] { return !loaded() || !visible_; });
    // The form is looked up instead of popped, since the stack may have changed while the loop
    // ran.
    auto it = std::find(m.begin(), m.end(), this);
    if (it != m.end()) m.erase(it);
  }
}

// The form stays loaded and its controls keep their state. Clearing visible_ also ends the wait of
// a modal show().
void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  detail::remove_from_order(this);
  trace::line("hide", name_);
}

// Unloads now, or later if one of the form's handlers is running; the form still disappears from
// the screen at once. Repeated calls, and calls from within Form_Unload, are ignored.
void Form::unload() {
  if (!loaded_ || unload_pending_ || unloading_) return;
  if (handler_depth_ > 0) {
    unload_pending_ = true;
    visible_ = false;
    detail::remove_from_order(this);
    return;
  }
  finish_unload();
}

// Runs Form_Unload, which can keep the form loaded by setting cancel to a nonzero value. Otherwise
// the flags are cleared and the controls told; the Form object and its controls live on and can be
// loaded again.
void Form::finish_unload() {
  unloading_ = true;
  int cancel = 0;
  // Counted by hand rather than with a HandlerScope, whose destructor could start an unload
  // itself. A scope opened inside Form_Unload sees a depth above 0 and unloading_ set, so it does
  // not come back here.
  ++handler_depth_;
  try {
    Form_Unload(cancel);
  } catch (...) {
    --handler_depth_;
    unloading_ = false;
    throw;
  }
  --handler_depth_;
  unloading_ = false;
  if (cancel) {
    unload_pending_ = false;
    return;
  }
  unload_pending_ = false;
  loaded_ = false;
  visible_ = false;
  focus_ = nullptr;
  for (Control* c : all_controls_) c->form_unloaded();
  detail::forget_form(this);
  trace::line("unload", name_);
}

// Paints background, picture and controls in that order, everything cut to the part of the form
// that lies on the screen. The two passes and the special clip for lines follow the same rule as
// Control::draw_children.
void Form::draw(Surface& screen) const {
  Rect r = Rect{left_, top_, width_, height_}.intersect(screen.bounds());
  if (r.empty()) return;
  fill_rect(screen, r, color_to_pixel(back_color_));
  if (picture_) blit_picture(screen, r, left_, top_, *picture_);
  for (int pass = 0; pass < 2; ++pass) {
    for (Control* c : children_) {
      if (c->windowed() != (pass == 1) || !c->visible()) continue;
      int cx = left_ + c->left(), cy = top_ + c->top();
      Rect cr =
          c->kind() == Control::Kind::Line ? r : Rect{cx, cy, c->width(), c->height()}.intersect(r);
      if (!cr.empty()) c->draw(screen, cr, cx, cy);
    }
  }
}

// ---- screen ----

void set_screen_mouse_pointer(int kind) {
  g_screen_pointer = kind;
  backend().pointer_changed();
}
int screen_mouse_pointer() { return g_screen_pointer; }

PointerShape current_pointer() {
  // A pointer set for the whole screen overrides those of forms and controls.
  if (g_screen_pointer != kPointerDefault) return {g_screen_pointer, nullptr};
  int x = detail::pointer_x(), y = detail::pointer_y();
  auto& order = detail::window_order();
  // Searches from the front, the reverse of compose_screen's drawing order. The first visible form
  // under the pointer decides the result, and forms behind it are not consulted.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Form* f = *it;
    if (!f->visible() || !Rect{f->left(), f->top(), f->width(), f->height()}.contains(x, y))
      continue;
    // The innermost control under the pointer that sets a pointer of its own.
    std::vector<Control*> chain;
    const std::vector<Control*>* level = &f->children();
    int ox = f->left(), oy = f->top();
    while (level) {
      Control* found = nullptr;
      // Mirrors the drawing order backwards: windowed controls first, and within each layer the
      // last child first, so the control found is the one painted on top. Timers and lines are
      // passed over.
      for (int pass = 0; pass < 2 && !found; ++pass)
        for (auto c = level->rbegin(); c != level->rend(); ++c)
          if ((*c)->windowed() == (pass == 0) && (*c)->visible() &&
              (*c)->kind() != Control::Kind::Timer && (*c)->kind() != Control::Kind::Line &&
              Rect{ox + (*c)->left(), oy + (*c)->top(), (*c)->width(), (*c)->height()}.contains(
                  x, y)) {
            found = *c;
            break;
          }
      if (!found) break;
      // The chain runs from the outermost control to the innermost. Its offsets add up to screen
      // coordinates, because a child's position is relative to its container.
      chain.push_back(found);
      ox += found->left(), oy += found->top();
      level = &found->children();
    }
    // Goes from the innermost control outwards and takes the first pointer that is set. A label
    // with the default pointer inside a picture box takes the box's pointer.
    for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
      if ((*c)->mouse_pointer() == kPointerCustom) return {kPointerCustom, (*c)->mouse_icon()};
      if ((*c)->mouse_pointer() != kPointerDefault) return {(*c)->mouse_pointer(), nullptr};
      // A windowed control does not inherit: a text box with the default pointer shows the default
      // even if its form has a custom one.
      if ((*c)->windowed()) return {kPointerDefault, nullptr};
    }
    if (f->mouse_pointer() == kPointerCustom) return {kPointerCustom, f->mouse_icon()};
    return {f->mouse_pointer(), nullptr};
  }
  return {};
}

// Repaints the whole screen from black, with the last form in the window order ending up on top.
void compose_screen(Surface& screen) {
  fill_rect(screen, screen.bounds(), 0xFF000000);
  for (Form* f : detail::window_order())
    if (f->visible()) f->draw(screen);
}

}  // namespace plat
