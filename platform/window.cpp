// Windows: their lifecycle (load, show, modal show, hide, unload deferred while a handler
// runs), the order they are shown in, the screen composed from them and the pointer shown.
#include <algorithm>
#include <exception>
#include <unordered_map>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/internal.h"
#include "platform/raster.h"
#include "platform/text.h"
#include "platform/trace.h"

namespace plat {
namespace {

// Built at first use, so a Form constructed during static initialisation already finds the list.
std::vector<Form*>& registry() {
  static std::vector<Form*> forms;
  return forms;
}

// The shown windows and the modal ones; the toolkit's reset empties both.
struct WindowStack {
  std::vector<Form*> order;  // shown windows, bottom first
  std::vector<Form*> modal;  // modal windows, innermost last
};
WindowStack g_windows;

int g_screen_pointer = kPointerDefault;

}  // namespace

namespace detail {

std::vector<Form*>& window_order() { return g_windows.order; }
std::vector<Form*>& modal_stack() { return g_windows.modal; }
// Taken out first, so that a form stands in the order only once. This also drops it from the modal
// stack, which is why show() enters it there afterwards.
void bring_to_front(Form* form) {
  remove_from_order(form);
  g_windows.order.push_back(form);
  mark_dirty();
}
// Does nothing for a form in neither list, so callers need not check first.
void remove_from_order(Form* form) {
  auto& order = g_windows.order;
  auto it = std::find(order.begin(), order.end(), form);
  if (it != order.end()) {
    order.erase(it);
    mark_dirty();
  }
  auto& modal = g_windows.modal;
  auto m = std::find(modal.begin(), modal.end(), form);
  if (m != modal.end()) modal.erase(m);
}
// Runs at the end of an unload and again in the destructor, so it has to accept a form that is
// already forgotten.
void forget_form(Form* form) {
  drop_scheduled(form);
  release_capture(form);
  remove_from_order(form);
}
void reset_window_stack() { g_windows = {}; }

}  // namespace detail

Form::Form(std::string name) : name_(std::move(name)) { registry().push_back(this); }

Form::~Form() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  detail::forget_form(this);
}

const std::vector<Form*>& Form::all() { return registry(); }

// Clears flags only: no unload handler runs and nothing is traced. The window lists are emptied
// separately by reset_window_stack.
void Form::reset_all() {
  for (Form* f : registry()) {
    f->loaded_ = f->visible_ = f->activated_ = false;
    f->unload_pending_ = f->unloading_ = false;
    f->handler_depth_ = 0;
    f->focus_ = nullptr;
  }
}

void Form::add_control(Control* c) { all_controls_.push_back(c); }
void Form::remove_control(Control* c) {
  all_controls_.erase(std::remove(all_controls_.begin(), all_controls_.end(), c),
                      all_controls_.end());
  // Otherwise the focus would point to a control that has left the form.
  if (focus_ == c) focus_ = nullptr;
}
void Form::add_child(Control* c) { children_.push_back(c); }
void Form::remove_child(Control* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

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
void Form::move(int left, int top, int width, int height) {
  left_ = left, top_ = top, width_ = std::max(width, 0), height_ = std::max(height, 0);
  if (visible_) detail::mark_dirty();
}
void Form::set_back_color(uint32_t c) {
  back_color_ = c;
  if (visible_) detail::mark_dirty();
}
void Form::set_picture(Picture picture) {
  // Compared before the move, after which the argument no longer holds the picture. Pictures set
  // while the form is being designed are not traced.
  bool same = picture == picture_;
  picture_ = std::move(picture);
  if (!same && !designing_)
    trace::line("picture", name_ + " " + trace::quote(picture_ ? picture_->source : ""));
  if (visible_) detail::mark_dirty();
}
void Form::trace_pointer(const Picture& icon) const {
  if (!designing_) trace::line("pointer", name_ + " " + trace::quote(icon ? icon->source : ""));
}
void Form::set_enabled(bool v) { enabled_ = v; }

Form::HandlerScope::HandlerScope(Form& form) : form_(form) { ++form_.handler_depth_; }
// Carries out an unload that was asked for during a handler, once the outermost scope ends: with
// two nested scopes the depth goes from 2 to 1, then to 0, and only then is the form unloaded.
// While an exception unwinds, the unload stays pending, because a second exception from
// Form_Unload would end the program. The destructor is noexcept(false) so that Form_Unload may
// throw in the ordinary case.
Form::HandlerScope::~HandlerScope() noexcept(false) {
  if (--form_.handler_depth_ == 0 && form_.unload_pending_ && !form_.unloading_ &&
      std::uncaught_exceptions() == 0)
    form_.finish_unload();
}

void Form::load_stored_pictures() {
  std::string folder = std::string(kInstallDirectory) + "\\forms\\" + name_ + "\\";
  std::unordered_map<std::string, std::string> files;
  for (auto& f : list_folder(folder)) {
    size_t dot = f.rfind('.');
    // The key is the name up to its last dot, in capitals: "Form.MouseIcon.ico" is found as
    // "FORM.MOUSEICON". If two files differ only in extension, the first one listed stays.
    files.emplace(ucase(dot == std::string::npos ? f : f.substr(0, dot)), f);
  }
  if (files.empty()) return;
  auto stored = [&](const std::string& key) -> Picture {
    auto it = files.find(ucase(key));
    return it == files.end() ? nullptr : load_picture(folder + it->second);
  };
  if (auto p = stored("Form")) set_picture(p);
  // Pointer pictures: "<Control>[_<Index>].MouseIcon.<ext>", "Form.MouseIcon.<ext>".
  if (auto p = stored("Form.MouseIcon")) set_mouse_icon(p);
  for (Control* c : all_controls_) {
    // A negative index marks a control outside an array, whose key is its bare name.
    std::string key = c->index() >= 0 ? c->name() + "_" + std::to_string(c->index()) : c->name();
    if (auto p = stored(key + ".MouseIcon")) c->set_mouse_icon(p);
    if (c->kind() == Control::Kind::PictureBox) {
      if (auto p = stored(key)) static_cast<PictureBox*>(c)->set_picture(p);
    } else if (c->kind() == Control::Kind::Image) {
      if (auto p = stored(key)) static_cast<Image*>(c)->set_picture(p);
    }
  }
}

void Form::load() {
  if (loaded_ && !unload_pending_) return;
  if (unload_pending_) finish_unload();  // loaded again before a deferred unload was done
  if (loaded_) return;                   // its unload handler cancelled
  loaded_ = true;
  visible_ = false;
  activated_ = false;
  focus_ = nullptr;
  designing_ = true;
  // Back to the design: containers, order, then every property.
  for (Control* c : all_controls_) c->set_container(c->design_container_);
  // Controls may have changed container while the form was in use. The order of the children is
  // the order of painting, so it is put back by sequence at both levels.
  auto by_sequence = [](Control* a, Control* b) { return a->sequence_ < b->sequence_; };
  std::sort(children_.begin(), children_.end(), by_sequence);
  for (Control* c : all_controls_) std::sort(c->children_.begin(), c->children_.end(), by_sequence);
  // Has to come before design(), which writes its own values over these defaults.
  for (Control* c : all_controls_) c->reset();
  left_ = top_ = 0;
  width_ = kDefaultWidth;
  height_ = kDefaultHeight;
  back_color_ = rgb(0, 0, 0);
  picture_.reset();
  enabled_ = true;
  key_preview = false;
  reset_pointer();
  try {
    design();
    // After design(), so that a stored picture replaces the designed one.
    load_stored_pictures();
  } catch (...) {
    designing_ = false;
    throw;
  }
  designing_ = false;
  trace::line("load", name_);
  // An unload() inside Form_Load waits for the end of this scope, so the form may be unloaded
  // again when load() returns.
  HandlerScope scope(*this);
  Form_Load();
}

void Form::show(bool modal) {
  if (!loaded()) load();
  // Form_Load may have unloaded the form.
  if (!loaded()) return;
  bool was_visible = visible_;
  visible_ = true;
  detail::bring_to_front(this);
  if (!was_visible || modal) trace::line("show", modal ? name_ + " modal" : name_);
  if (!activated_) {
    // Set before the handler, so that a show() inside Form_Activate does not run it again. Only
    // load() and reset_all() clear it; showing a hidden form again does not activate it twice.
    activated_ = true;
    HandlerScope scope(*this);
    Form_Activate();
  }
  // Form_Activate may have hidden or unloaded the form, and then there is nothing to wait for.
  if (modal && loaded() && visible_) {
    auto& m = detail::modal_stack();
    m.push_back(this);
    detail::run_until([this] { return !loaded() || !visible_; });
    // hide() and unload() have normally taken the form off the stack already, hence the search
    // before erasing.
    auto it = std::find(m.begin(), m.end(), this);
    if (it != m.end()) m.erase(it);
  }
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  detail::remove_from_order(this);
  trace::line("hide", name_);
}

// Inside one of the form's handlers the form leaves the screen at once but stays loaded until the
// handler has returned. A call from Form_Unload itself is ignored, which prevents endless
// recursion.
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

void Form::finish_unload() {
  unloading_ = true;
  int cancel = 0;
  ++handler_depth_;
  try {
    Form_Unload(cancel);
  } catch (...) {
    // Both are put back before the exception goes on; with unloading_ left set, unload() would
    // ignore every later call.
    --handler_depth_;
    unloading_ = false;
    throw;
  }
  --handler_depth_;
  unloading_ = false;
  // After a deferred request the form stays loaded but hidden, since unload() had already taken it
  // off the screen.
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

void Form::draw(Surface& screen) const {
  Rect r = Rect{left_, top_, width_, height_}.intersect(screen.bounds());
  if (r.empty()) return;
  fill_rect(screen, r, color_to_pixel(back_color_));
  if (picture_) blit_picture(screen, r, left_, top_, *picture_);
  // Controls without a window of their own are painted first and windowed ones second, so a
  // windowed control covers the others whatever their order.
  for (int pass = 0; pass < 2; ++pass) {
    for (Control* c : children_) {
      if (c->windowed() != (pass == 1) || !c->visible()) continue;
      int cx = left_ + c->left(), cy = top_ + c->top();
      // A line gets the whole form as its clip instead of a box of its own.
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

ScreenPoint pointer_position() { return {detail::pointer_x(), detail::pointer_y()}; }

// The screen's pointer wins over everything. Otherwise the topmost visible window under the mouse
// decides, asked from its innermost control outwards.
PointerShape current_pointer() {
  if (g_screen_pointer != kPointerDefault) return {g_screen_pointer, nullptr};
  int x = detail::pointer_x(), y = detail::pointer_y();
  auto& order = detail::window_order();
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
      // Searches in the reverse of the painting order, windowed controls first and the last child
      // first, so the control found is the one seen on top.
      for (int pass = 0; pass < 2 && !found; ++pass)
        for (auto c = level->rbegin(); c != level->rend(); ++c)
          if ((*c)->windowed() == (pass == 0) && (*c)->visible() &&
              (*c)->kind() != Control::Kind::Timer && (*c)->kind() != Control::Kind::Line &&
              (*c)->kind() != Control::Kind::Shape &&
              Rect{ox + (*c)->left(), oy + (*c)->top(), (*c)->width(), (*c)->height()}.contains(
                  x, y)) {
            found = *c;
            break;
          }
      if (!found) break;
      chain.push_back(found);
      // Positions are relative to the container: a form at 100, a panel at 20 and a button at 5
      // put the button at 125.
      ox += found->left(), oy += found->top();
      level = &found->children();
    }
    for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
      if ((*c)->mouse_pointer() == kPointerCustom) return {kPointerCustom, (*c)->mouse_icon()};
      if ((*c)->mouse_pointer() != kPointerDefault) return {(*c)->mouse_pointer(), nullptr};
      // A windowed control does not inherit. A label without a pointer of its own asks the panel
      // it lies on, but if that panel is windowed and has none either, the form's pointer is not
      // used.
      if ((*c)->windowed()) return {kPointerDefault, nullptr};
    }
    if (f->mouse_pointer() == kPointerCustom) return {kPointerCustom, f->mouse_icon()};
    return {f->mouse_pointer(), nullptr};
  }
  return {};
}

void compose_screen(Surface& screen) {
  fill_rect(screen, screen.bounds(), 0xFF000000);
  // Bottom window first, so that later ones cover it.
  for (Form* f : detail::window_order())
    if (f->visible()) f->draw(screen);
}

}  // namespace plat
