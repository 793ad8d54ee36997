// Input routing: the pointer goes to the control or window under it (or to the one that took
// the press, until the last button is released), keys go to the active window and its focused
// text box.
#include <vector>

#include "platform/backend.h"
#include "platform/forms.h"
#include "platform/internal.h"

namespace plat {
namespace {

// Who holds the pointer and the keys now; the toolkit's reset lets go of all of it.
struct Capture {
  Control* control = nullptr;  // the control that took the press (null: the window itself)
  Form* form = nullptr;        // the window that took the press
  int buttons = 0;             // buttons held down
  int button = 0;              // the button of the press that took the capture
  // The window that got the key now down: the character that key types belongs to it, so that
  // a key closing a dialog does not type into the window below.
  Form* key_down_form = nullptr;
};
Capture g_capture;

// Where the pointer was last seen on the screen; it stays where it is across a reset.
int g_pointer_x = 0, g_pointer_y = 0;

struct Hit {
  Form* form = nullptr;
  Control* control = nullptr;
};

Control* hit_in(const std::vector<Control*>& children, int x, int y, int ox, int oy,
                const Rect& clip) {
  // Windowed controls lie above windowless ones; later children lie above earlier ones.
  for (int pass = 0; pass < 2; ++pass) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      Control* c = *it;
      if (c->windowed() != (pass == 0)) continue;
      if (!c->visible() || c->kind() == Control::Kind::Timer || c->kind() == Control::Kind::Midi)
        continue;
      // Shapes and lines are drawn only: the pointer goes to what lies below them.
      if (c->kind() == Control::Kind::Line || c->kind() == Control::Kind::Shape) continue;
      Rect r{ox + c->left(), oy + c->top(), c->width(), c->height()};
      Rect vis = r.intersect(clip);
      if (!vis.contains(x, y)) continue;
      if (Control* inner = hit_in(c->children(), x, y, r.x, r.y, vis)) return inner;
      return c;
    }
  }
  return nullptr;
}

Hit hit_test(int x, int y) {
  Hit hit;
  std::vector<Form*> candidates;
  const auto& modal = detail::modal_stack();
  if (!modal.empty())
    candidates.push_back(modal.back());
  else
    candidates.assign(detail::window_order().rbegin(), detail::window_order().rend());
  for (Form* f : candidates) {
    if (!f->visible() || !f->loaded()) continue;
    Rect r{f->left(), f->top(), f->width(), f->height()};
    if (!r.contains(x, y)) continue;
    hit.form = f;
    hit.control = hit_in(f->children(), x, y, f->left(), f->top(), r);
    // Over a disabled control the pointer belongs to the first container that takes input, or
    // to the window.
    while (hit.control && !hit.control->takes_input()) hit.control = hit.control->container();
    return hit;
  }
  return hit;
}

Form* active_form() {
  const auto& modal = detail::modal_stack();
  if (!modal.empty()) return modal.back();
  const auto& order = detail::window_order();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if ((*it)->visible() && (*it)->loaded()) return *it;
  return nullptr;
}

void let_go() { g_capture.control = nullptr, g_capture.form = nullptr; }

void mouse_event(const InputEvent& e) {
  auto& cap = g_capture;
  if (e.type == InputEvent::MouseMove) g_pointer_x = e.x, g_pointer_y = e.y;
  Hit target;
  // A release clicks only where its press began: a window closed by the press takes the click
  // with it, and the window below gets a bare release.
  const bool pressed_here = cap.form && cap.buttons;
  if (pressed_here) {
    target.form = cap.form;
    target.control = cap.control;
  } else {
    target = hit_test(e.x, e.y);
  }
  if (e.type == InputEvent::MouseDown) {
    if (!cap.buttons) {
      cap.form = target.form;
      cap.control = target.control;
      cap.button = e.button;
    }
    cap.buttons |= e.button;
  }
  bool release = false;
  if (e.type == InputEvent::MouseUp) {
    cap.buttons &= ~e.button;
    release = cap.buttons == 0;
  }
  Form* form = target.form;
  if (!form || !form->loaded()) {
    if (release) let_go();
    return;
  }
  Control* c = target.control;
  Form::HandlerScope scope(*form);
  if (c) {
    if (c->takes_input()) {
      float lx = static_cast<float>(e.x - c->screen_x());
      float ly = static_cast<float>(e.y - c->screen_y());
      int buttons = e.type == InputEvent::MouseMove ? cap.buttons : e.button;
      switch (e.type) {
        case InputEvent::MouseMove:
          if (c->on_mouse_move) c->on_mouse_move(buttons, e.shift, lx, ly);
          break;
        case InputEvent::MouseDown:
          if (c->kind() == Control::Kind::TextBox) {
            auto* box = static_cast<TextBox*>(c);
            box->set_focus();
            box->place_caret(lx);
          }
          c->pressed(buttons, e.shift, lx, ly);
          break;
        case InputEvent::MouseUp: {
          if (c->on_mouse_up) c->on_mouse_up(buttons, e.shift, lx, ly);
          bool inside = lx >= 0 && ly >= 0 && lx < c->width() && ly < c->height();
          if (pressed_here && e.button == kLeftButton && cap.button == kLeftButton && inside &&
              c->takes_input() && form->loaded())
            c->click();
          break;
        }
        default:
          break;
      }
    }
  } else if (form->enabled()) {
    float lx = static_cast<float>(e.x - form->left());
    float ly = static_cast<float>(e.y - form->top());
    switch (e.type) {
      case InputEvent::MouseMove:
        form->Form_MouseMove(cap.buttons, e.shift, lx, ly);
        break;
      case InputEvent::MouseDown:
        form->Form_MouseDown(e.button, e.shift, lx, ly);
        break;
      case InputEvent::MouseUp:
        form->Form_MouseUp(e.button, e.shift, lx, ly);
        if (pressed_here && e.button == kLeftButton && form->loaded()) form->Form_Click();
        break;
      default:
        break;
    }
  }
  if (release) let_go();
  backend().pointer_changed();
}

void key_event(const InputEvent& e) {
  Form* form = active_form();
  auto& key_down_form = g_capture.key_down_form;
  if (e.type == InputEvent::KeyDown) key_down_form = form;
  if (e.type == InputEvent::KeyPress && key_down_form && key_down_form != form) return;
  if (e.type == InputEvent::KeyUp) key_down_form = nullptr;
  if (!form || !form->enabled()) return;
  Form::HandlerScope scope(*form);
  int code = e.code;
  Control* focus = form->focus();
  auto* box = dynamic_cast<TextBox*>(focus);
  if (box && !box->shown()) box = nullptr;
  switch (e.type) {
    case InputEvent::KeyDown:
      if (form->key_preview) form->Form_KeyDown(code, e.shift);
      if (code && box && box->on_key_down && form->loaded()) box->on_key_down(code, e.shift);
      if (code && !form->key_preview && !box && form->loaded()) form->Form_KeyDown(code, e.shift);
      break;
    case InputEvent::KeyPress:
      if (form->key_preview) form->Form_KeyPress(code);
      if (code && box && form->loaded()) {
        if (box->on_key_press) box->on_key_press(code);
        if (code) box->type_character(code);
      } else if (code && !form->key_preview && form->loaded()) {
        form->Form_KeyPress(code);
      }
      break;
    case InputEvent::KeyUp:
      if (form->key_preview || !box) form->Form_KeyUp(code, e.shift);
      break;
    default:
      break;
  }
}

}  // namespace

namespace detail {

void release_capture(Form* form) {
  if (g_capture.form == form) let_go(), g_capture.buttons = 0;
}
void forget_control(Control* control) {
  if (g_capture.control == control) g_capture.control = nullptr;
}
int pointer_x() { return g_pointer_x; }
int pointer_y() { return g_pointer_y; }
void reset_input() { g_capture = {}; }

}  // namespace detail

void dispatch_input(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::MouseMove:
    case InputEvent::MouseDown:
    case InputEvent::MouseUp:
      mouse_event(event);
      break;
    default:
      key_event(event);
      break;
  }
}

}  // namespace plat
