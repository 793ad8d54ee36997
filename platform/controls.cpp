// The toolkit's controls: what every control has (place, visibility, container, pointer), the
// picture cache, images, check boxes, shapes, lines and timers. Picture boxes and the text controls
// have files of their own.
#include <sys/stat.h>

#include <algorithm>
#include <unordered_map>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/internal.h"
#include "platform/raster.h"
#include "platform/trace.h"

namespace plat {
namespace {

// Keeps each control's place, flags, container and callbacks, and paints the tree of controls onto
// a surface. Setters store a new value and then call changed(), which asks for a repaint only
// while the form is visible; the repaint walks down through draw() and draw_children(), narrowing
// the clip at each level. A control without a container sits in its form's child list, otherwise
// in its container's, and the order of that list is the drawing order. Pictures are shared through
// a cache keyed by host path, and timers keep their own due time, which due() reports and fire()
// moves on.
struct CacheEntry {
  // Weak, so the cache never keeps a picture alive: once its last user drops it, lock() yields
  // null and the next load decodes the file again.
  std::weak_ptr<const ImageData> picture;
  // Time and size must both match the file on disk for a hit, so a file rewritten under the same
  // path is decoded anew.
  int64_t mtime_ns = 0;
  int64_t size = 0;
};
std::unordered_map<std::string, CacheEntry>& picture_cache() {
  static std::unordered_map<std::string, CacheEntry> cache;
  return cache;
}

}  // namespace

uint32_t qb_color(int index) {
  static constexpr uint32_t kPalette[16] = {
      rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
      rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
      rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
      rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};
  // The mask keeps any index inside the table: 17 gives entry 1, and -1 gives entry 15.
  return kPalette[index & 15];
}

// Returns null when the file is missing, is not a regular file, cannot be read or does not decode.
// Callers asking for an unchanged file share one ImageData while somebody still holds it.
Picture load_picture(std::string_view windows_path) {
  auto host = host_path(windows_path);
  struct stat st;
  if (!host || ::stat(host->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    report_missing_file(windows_path);
    return nullptr;
  }
  int64_t mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  auto& cache = picture_cache();
  auto it = cache.find(*host);
  if (it != cache.end() && it->second.mtime_ns == mtime && it->second.size == st.st_size) {
    if (auto p = it->second.picture.lock()) return p;
  }
  auto bytes = read_file_bytes(windows_path);
  if (!bytes) return nullptr;
  auto decoded = decode_image(*bytes);
  if (!decoded) return nullptr;
  decoded->source = std::string(windows_path);
  auto picture = std::make_shared<const ImageData>(std::move(*decoded));
  // Only entries whose picture is gone are swept out, so the map can stay above 4096 while that
  // many pictures are in use. The sweep runs before the insertion, and erase() hands back the next
  // iterator so that the loop survives removals.
  if (cache.size() > 4096) {
    for (auto i = cache.begin(); i != cache.end();)
      i = i->second.picture.expired() ? cache.erase(i) : std::next(i);
  }
  cache[*host] = {picture, mtime, st.st_size};
  return picture;
}

// ---- Pointer ----

void PointerSetting::set_mouse_pointer(int kind) {
  mouse_pointer_ = kind;
  backend().pointer_changed();
}
void PointerSetting::set_mouse_icon(Picture picture) {
  // Compared before the move below, which empties the argument. It compares pointers, not pixels,
  // and decides only whether a trace line is written; the backend is told either way.
  const bool same = picture == mouse_icon_;
  mouse_icon_ = std::move(picture);
  if (!same) trace_pointer(mouse_icon_);
  backend().pointer_changed();
}
void PointerSetting::reset_pointer() {
  mouse_pointer_ = kPointerDefault;
  mouse_icon_.reset();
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
  // Every control is in the form's full list and in exactly one child list, its container's or the
  // form's own. The destructor undoes both.
  form.add_control(this);
  if (container_)
    container_->children_.push_back(this);
  else
    form.add_child(this);
}

Control::~Control() {
  detail::forget_control(this);
  // Children may outlive their container. Clearing their pointers keeps them from reaching a
  // destroyed control later, for instance in shown() or in their own destructors.
  for (Control* c : children_) c->container_ = nullptr, c->design_container_ = nullptr;
  if (container_) {
    auto& v = container_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  } else {
    form_->remove_child(this);
  }
  form_->remove_control(this);
}

std::string Control::trace_name() const {
  return index_ >= 0 ? name_ + "(" + std::to_string(index_) + ")" : name_;
}

// Separates the kinds that draw_children() paints in its second pass, above all their lighter
// siblings.
bool Control::windowed() const {
  switch (kind_) {
    case Kind::PictureBox:
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::Video:
      return true;
    default:
      return false;
  }
}

// Left and top are kept although they now count from the new container, so the control usually
// moves on the screen. It joins the end of the new child list, and design_container_ keeps its old
// value.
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

void Control::changed() const {
  if (form_->visible()) detail::mark_dirty();
}

void Control::trace_picture(const Picture& picture) const {
  if (!form_->designing())
    trace::line("picture", form_->name() + "." + trace_name() + " " +
                               trace::quote(picture ? picture->source : ""));
}

void Control::trace_pointer(const Picture& icon) const {
  if (!form_->designing())
    trace::line("pointer",
                form_->name() + "." + trace_name() + " " + trace::quote(icon ? icon->source : ""));
}

void Control::set_left(int v) {
  if (v != left_) left_ = v, geometry_changed(), changed();
}
void Control::set_top(int v) {
  if (v != top_) top_ = v, geometry_changed(), changed();
}
void Control::set_width(int v) {
  // Clamped before the comparison, so a negative width on a control already 0 wide changes nothing
  // and triggers no repaint.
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

// A control shows only if its form and its whole chain of containers are visible; its own flag is
// not altered when a container is hidden.
bool Control::shown() const {
  if (!visible_ || !form_->visible()) return false;
  for (Control* c = container_; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

bool Control::takes_input() const {
  if (!enabled_ || !form_->enabled()) return false;
  for (Control* c = container_; c; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}

void Control::pressed(int button, int shift, float x, float y) {
  if (on_mouse_down) on_mouse_down(button, shift, x, y);
}

// Position 1 puts the control first in its list, so it is drawn first and lies at the back; any
// other value puts it last, at the front. This orders it only within its drawing pass: an image
// sent to the front still lies under a text box beside it.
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

// Sums the offsets up the container chain: a form at 100, a container at 20 and a control at 5
// give 125.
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

// Writes the fields directly, so neither geometry_changed() nor changed() runs. The derived resets
// call this first and then restore their own fields.
void Control::reset() {
  left_ = top_ = width_ = height_ = 0;
  visible_ = enabled_ = true;
  reset_pointer();
  tag.clear();
}

void Control::draw(Surface& target, const Rect& clip, int x, int y) const {
  draw_children(target, clip, x, y);
}

void Control::draw_children(Surface& target, const Rect& clip, int x, int y) const {
  for (int pass = 0; pass < 2; ++pass) {
    for (Control* c : children_) {
      // Pass 0 takes the kinds without a window, pass 1 the windowed ones. Skipping a hidden child
      // skips everything inside it too.
      if (c->windowed() != (pass == 1) || !c->visible_) continue;
      int cx = x + c->left_, cy = y + c->top_;
      // A child may paint only where its rectangle meets the clip: at 90 and 20 wide in a clip
      // ending at 100, it gets 10 columns. A line's own rectangle is empty and would always be
      // skipped, so it gets the container's clip instead.
      Rect r = c->kind_ == Kind::Line ? clip : Rect{cx, cy, c->width_, c->height_}.intersect(clip);
      if (r.empty()) continue;
      c->draw(target, r, cx, cy);
    }
  }
}

// ---- Image ----

Image::Image(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::Image, std::move(name), index, container) {}

void Image::set_picture(Picture picture) {
  bool same = picture == picture_;
  picture_ = std::move(picture);
  // Without stretch the control takes the picture's size. A null picture leaves the old size in
  // place.
  if (!stretch && picture_) {
    Control::set_width(picture_->width);
    Control::set_height(picture_->height);
  }
  if (!same) trace_picture(picture_);
  changed();
}

void Image::reset() {
  Control::reset();
  picture_.reset();
  stretch = false;
}

void Image::draw(Surface& target, const Rect& clip, int x, int y) const {
  if (!picture_) return;
  if (stretch && (width() != picture_->width || height() != picture_->height))
    stretch_blit(target, clip, x, y, width(), height(), *picture_, 0, 0, picture_->width,
                 picture_->height);
  else
    blit_picture(target, clip, x, y, *picture_);
}

void Control::click() {
  if (on_click) on_click();
}

// ---- Check box ----

CheckBox::CheckBox(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::CheckBox, std::move(name), index, container) {}

void CheckBox::set_value(int v) {
  // Any nonzero value counts as checked, so 5 is stored as 1.
  const int checked = v != 0 ? 1 : 0;
  if (checked == value_) return;
  value_ = checked;
  changed();
  // Runs last, so the handler reads the new value. It fires for changes made by code as well as by
  // clicks, and the early return above stops a handler that sets the same value again from
  // recursing.
  if (on_click) on_click();
}

void CheckBox::set_back_color(uint32_t c) {
  back_color_ = c;
  changed();
}

void CheckBox::click() { set_value(value_ == 0 ? 1 : 0); }

void CheckBox::reset() {
  Control::reset();
  value_ = 0;
  back_color_ = rgb(192, 192, 192);
}

void CheckBox::draw(Surface& target, const Rect& clip, int x, int y) const {
  fill_rect(target, clip, color_to_pixel(back_color_));
  // The 13-pixel box at the left, centred on the height, and its tick.
  constexpr int kBox = 13;
  // Centred by whole pixels: a height of 17 puts the box 2 pixels down.
  const Rect box{x + 1, y + (height() - kBox) / 2, kBox, kBox};
  fill_rect(target, box.intersect(clip), 0xFFFFFFFF);
  draw_rect_outline(target, clip, box, 1, 0xFF404040);
  if (value_ == 0) return;
  const uint32_t ink = 0xFF000000;
  // Each step is a column 3 pixels high. The tops go 5, 6, 7 here and then 7, 6, 5, 4, 3 in the
  // next loop, so the strokes join at the bottom.
  for (int i = 0; i < 3; ++i) {  // the short stroke down, then the long one up
    fill_rect(target, Rect{box.x + 3 + i, box.y + 5 + i, 1, 3}.intersect(clip), ink);
  }
  for (int i = 0; i < 5; ++i) {
    fill_rect(target, Rect{box.x + 6 + i, box.y + 7 - i, 1, 3}.intersect(clip), ink);
  }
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
  draw_mode = kCopyPen;
}

void Shape::draw(Surface& target, const Rect& clip, int x, int y) const {
  if (draw_mode == kCopyPen) {
    draw_copied(target, clip, x, y);
    return;
  }
  // Drawn once into a mask of its own size, so that every pixel of it meets the pixel below
  // exactly once, however its border and fill overlap.
  const Rect area = Rect{x, y, width(), height()}.intersect(clip).intersect(target.bounds());
  if (area.empty()) return;
  // Starts at zero, so a pixel whose top byte is still zero was not drawn and leaves the target
  // alone.
  OwnedSurface mask(width(), height(), 0);
  draw_copied(mask.view, mask.view.bounds(), 0, 0);
  for (int row = area.y; row < area.y + area.h; ++row) {
    // The mask counts from the shape's own corner. With y at -10, target row 0 reads mask row 10.
    const uint32_t* m = mask.view.row(row - y);
    uint32_t* d = target.row(row);
    for (int col = area.x; col < area.x + area.w; ++col)
      if (const uint32_t pen = m[col - x]; pen >> 24) d[col] = pen_result(d[col], pen, draw_mode);
  }
}

void Shape::draw_copied(Surface& target, const Rect& clip, int x, int y) const {
  Rect r{x, y, width(), height()};
  // These kinds use the largest centred square: 100 by 60 becomes 60 by 60, shifted 20 to the
  // right.
  if (shape == kSquare || shape == kCircle || shape == kRoundedSquare) {
    int side = std::min(r.w, r.h);
    r = {x + (r.w - side) / 2, y + (r.h - side) / 2, side, side};
  }
  bool filled_any = filled || opaque;
  // The fill colour wins over the back colour when both filled and opaque are set.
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

void LineControl::set_points(int x1, int y1, int x2, int y2) {
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  // The control's own rectangle follows its points (the line draws from its container).
  move(0, 0, 0, 0);
  // Needed because move() reports nothing when the rectangle is already all zeros, as it is from
  // the second call on.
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

void Timer::restart() { due_ = now_ms() + interval_; }
// Restarts the period even when the interval is unchanged; zero or less stops the timer, since
// due() then gives -1.
void Timer::set_interval(int ms) {
  interval_ = std::max(ms, 0);
  restart();
}
void Timer::set_enabled(bool on) {
  Control::set_enabled(on);
  restart();
}
// Gives -1 when no tick is to come: disabled, no interval, or a form that is not loaded.
int64_t Timer::due() const {
  if (!Control::enabled() || interval_ <= 0 || !form().loaded()) return -1;
  return due_;
}
void Timer::fire() {
  // Set before the handler runs, so an interval the handler chooses stands. A 50 ms timer fired
  // late at 1120 is next due at 1170.
  due_ = now_ms() + interval_;  // at most one pending tick: no catching up
  // A tick that arrives while the handler is still running is dropped, not nested.
  if (running_ || !on_timer) return;
  running_ = true;
  try {
    Form::HandlerScope scope(form());
    on_timer();
  } catch (...) {
    // Without this, a handler that throws would leave the timer marked as running and no later
    // tick would reach it.
    running_ = false;
    throw;
  }
  running_ = false;
}
void Timer::reset() {
  Control::reset();
  interval_ = 0;
  due_ = -1;
  running_ = false;
}

}  // namespace plat
