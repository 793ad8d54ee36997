#include "platform/app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/text.h"
#include "platform/trace.h"

namespace plat {
namespace {

struct Scheduled {
  int64_t at;
  uint64_t seq;
  Form* owner;
  std::function<void()> fn;
};

std::unique_ptr<Backend> g_backend;
BackendFactory g_desktop_factory = nullptr;
bool g_running = false;
std::deque<InputEvent> g_queue;
std::vector<Form*> g_order;
std::vector<Form*> g_modal;
std::vector<Timer*> g_timers;
std::vector<Scheduled> g_scheduled;
uint64_t g_seq = 0;
bool g_dirty = true;
DisplayInfo g_display;
AppInfo g_app_info;
StatePrinter g_printer;
uint32_t g_rnd_state = 0x50000;
std::deque<double> g_rnd_queue;
int g_pointer_x = 0, g_pointer_y = 0;
Control* g_capture = nullptr;
Form* g_capture_form = nullptr;
int g_buttons = 0;
int g_capture_button = 0;
// The window that got the key now down: the character that key types belongs to it, so that a
// key closing a dialog does not type into the window below.
Form* g_key_down_form = nullptr;
OwnedSurface g_screen;

// ---- due work ----

int64_t next_deadline() {
  int64_t best = -1;
  for (Timer* t : g_timers) {
    int64_t d = t->due();
    if (d >= 0 && (best < 0 || d < best)) best = d;
  }
  for (auto& s : g_scheduled)
    if (best < 0 || s.at < best) best = s.at;
  return best;
}

// Runs the earliest due timer tick or notification; false when nothing is due.
bool fire_one_due() {
  int64_t now = backend().now_ms();
  Timer* timer = nullptr;
  int64_t timer_due = -1;
  for (Timer* t : g_timers) {
    int64_t d = t->due();
    if (d >= 0 && d <= now && (timer_due < 0 || d < timer_due)) timer = t, timer_due = d;
  }
  int sched = -1;
  for (size_t i = 0; i < g_scheduled.size(); ++i) {
    auto& s = g_scheduled[i];
    if (s.at <= now && (sched < 0 || s.at < g_scheduled[sched].at ||
                        (s.at == g_scheduled[sched].at && s.seq < g_scheduled[sched].seq)))
      sched = static_cast<int>(i);
  }
  if (sched >= 0 && (!timer || g_scheduled[sched].at <= timer_due)) {
    Scheduled s = std::move(g_scheduled[sched]);
    g_scheduled.erase(g_scheduled.begin() + sched);
    if (s.owner) {
      if (!s.owner->loaded()) return true;
      Form::HandlerScope scope(*s.owner);
      s.fn();
    } else {
      s.fn();
    }
    return true;
  }
  if (timer) {
    timer->fire();
    return true;
  }
  return false;
}

void fire_all_due_once() {
  int64_t now = backend().now_ms();
  // Each timer at most once; notifications due now in their order.
  std::vector<Timer*> due;
  for (Timer* t : g_timers)
    if (t->due() >= 0 && t->due() <= now) due.push_back(t);
  std::sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due() < b->due(); });
  std::vector<uint64_t> seqs;
  for (auto& s : g_scheduled)
    if (s.at <= now) seqs.push_back(s.seq);
  for (uint64_t seq : seqs) {
    auto it = std::find_if(g_scheduled.begin(), g_scheduled.end(),
                           [&](const Scheduled& s) { return s.seq == seq; });
    if (it == g_scheduled.end()) continue;
    Scheduled s = std::move(*it);
    g_scheduled.erase(it);
    if (s.owner && !s.owner->loaded()) continue;
    if (s.owner) {
      Form::HandlerScope scope(*s.owner);
      s.fn();
    } else {
      s.fn();
    }
  }
  for (Timer* t : due) {
    if (std::find(g_timers.begin(), g_timers.end(), t) == g_timers.end()) continue;
    int64_t d = t->due();
    if (d >= 0 && d <= now) t->fire();
  }
}

// ---- input routing ----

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
      if (c->kind() == Control::Kind::Line) continue;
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
  if (!g_modal.empty())
    candidates.push_back(g_modal.back());
  else
    candidates.assign(g_order.rbegin(), g_order.rend());
  for (Form* f : candidates) {
    if (!f->visible() || !f->loaded()) continue;
    Rect r{f->left(), f->top(), f->width(), f->height()};
    if (!r.contains(x, y)) continue;
    hit.form = f;
    hit.control = hit_in(f->children(), x, y, f->left(), f->top(), r);
    return hit;
  }
  return hit;
}

Form* active_form() {
  if (!g_modal.empty()) return g_modal.back();
  for (auto it = g_order.rbegin(); it != g_order.rend(); ++it)
    if ((*it)->visible() && (*it)->loaded()) return *it;
  return nullptr;
}

void mouse_event(const InputEvent& e) {
  if (e.type == InputEvent::MouseMove) g_pointer_x = e.x, g_pointer_y = e.y;
  Hit target;
  // A release clicks only where its press began: a window closed by the press takes the click
  // with it, and the window below gets a bare release.
  const bool pressed_here = g_capture_form && g_buttons;
  if (pressed_here) {
    target.form = g_capture_form;
    target.control = g_capture;
  } else {
    target = hit_test(e.x, e.y);
  }
  if (e.type == InputEvent::MouseDown) {
    if (!g_buttons) {
      g_capture_form = target.form;
      g_capture = target.control;
      g_capture_button = e.button;
    }
    g_buttons |= e.button;
  }
  bool release = false;
  if (e.type == InputEvent::MouseUp) {
    g_buttons &= ~e.button;
    release = g_buttons == 0;
  }
  Form* form = target.form;
  if (!form || !form->loaded()) {
    if (release) g_capture = nullptr, g_capture_form = nullptr;
    return;
  }
  Control* c = target.control;
  Form::HandlerScope scope(*form);
  if (c) {
    if (c->takes_input()) {
      float lx = static_cast<float>(e.x - c->screen_x());
      float ly = static_cast<float>(e.y - c->screen_y());
      int buttons = e.type == InputEvent::MouseMove ? g_buttons : e.button;
      switch (e.type) {
        case InputEvent::MouseMove:
          if (c->on_mouse_move) c->on_mouse_move(buttons, e.shift, lx, ly);
          break;
        case InputEvent::MouseDown:
          if (c->on_mouse_down) c->on_mouse_down(buttons, e.shift, lx, ly);
          break;
        case InputEvent::MouseUp: {
          if (c->on_mouse_up) c->on_mouse_up(buttons, e.shift, lx, ly);
          bool inside = lx >= 0 && ly >= 0 && lx < c->width() && ly < c->height();
          if (pressed_here && e.button == kLeftButton && g_capture_button == kLeftButton &&
              inside && c->on_click && c->takes_input() && form->loaded())
            c->on_click();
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
        form->Form_MouseMove(g_buttons, e.shift, lx, ly);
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
  if (release) g_capture = nullptr, g_capture_form = nullptr;
  backend().pointer_changed();
}

void key_event(const InputEvent& e) {
  Form* form = active_form();
  if (e.type == InputEvent::KeyDown) g_key_down_form = form;
  if (e.type == InputEvent::KeyPress && g_key_down_form && g_key_down_form != form) return;
  if (e.type == InputEvent::KeyUp) g_key_down_form = nullptr;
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

double vb_rnd() {
  g_rnd_state = (g_rnd_state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<double>(g_rnd_state) / 16777216.0;
}

bool parse_int(std::string_view s, int64_t& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::string str(s);
  long long v = std::strtoll(str.c_str(), &end, 10);
  if (*end) return false;
  out = v;
  return true;
}

void apply_settings_file(const std::string& root, ProgramOptions& o, bool have_window,
                         bool have_audio, bool have_font) {
  std::ifstream in(root + "/settings.ini");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto eq = line.find('=');
    if (line.empty() || line[0] == '#' || line[0] == ';' || eq == std::string::npos) continue;
    std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    if (key == "window" && !have_window)
      o.window = value == "1" || value == "true" || value == "yes";
    if (key == "audio" && !have_audio)
      o.audio = !(value == "0" || value == "false" || value == "no");
    if (key == "soundfont" && !have_font) o.soundfont = value;
  }
}

}  // namespace

// ---- detail ----

namespace detail {
std::vector<Form*>& window_order() { return g_order; }
void bring_to_front(Form* form) {
  remove_from_order(form);
  g_order.push_back(form);
  mark_dirty();
}
void remove_from_order(Form* form) {
  auto it = std::find(g_order.begin(), g_order.end(), form);
  if (it != g_order.end()) {
    g_order.erase(it);
    mark_dirty();
  }
  auto m = std::find(g_modal.begin(), g_modal.end(), form);
  if (m != g_modal.end()) g_modal.erase(m);
}
std::vector<Form*>& modal_stack() { return g_modal; }
void mark_dirty() { g_dirty = true; }
bool dirty() { return g_dirty; }
void repaint_now() { plat::repaint(); }
void add_timer(Timer* t) {
  if (std::find(g_timers.begin(), g_timers.end(), t) == g_timers.end()) g_timers.push_back(t);
}
void remove_timer(Timer* t) {
  auto it = std::find(g_timers.begin(), g_timers.end(), t);
  if (it != g_timers.end()) g_timers.erase(it);
}
void forget_form(Form* form) {
  g_scheduled.erase(std::remove_if(g_scheduled.begin(), g_scheduled.end(),
                                   [&](const Scheduled& s) { return s.owner == form; }),
                    g_scheduled.end());
  if (g_capture_form == form) g_capture = nullptr, g_capture_form = nullptr, g_buttons = 0;
  remove_from_order(form);
}
void forget_control(Control* control) {
  if (g_capture == control) g_capture = nullptr;
}
int pointer_x() { return g_pointer_x; }
int pointer_y() { return g_pointer_y; }

void run_until(const std::function<bool()>& done) {
  while (!done()) {
    backend().poll();
    if (!g_queue.empty()) {
      InputEvent e = g_queue.front();
      g_queue.pop_front();
      dispatch_input(e);
      continue;
    }
    if (fire_one_due()) continue;
    if (done()) break;
    repaint();
    backend().idle(next_deadline());
  }
}

void reset_toolkit() {
  g_queue.clear();
  g_scheduled.clear();
  g_order.clear();
  g_modal.clear();
  g_capture = nullptr;
  g_capture_form = nullptr;
  g_buttons = 0;
  g_key_down_form = nullptr;
  Form::reset_all();
  g_dirty = true;
}
}  // namespace detail

// ---- public services ----

Backend& backend() {
  if (!g_backend) {
    ProgramOptions o;
    o.headless = true;
    g_backend = make_headless_backend(o);
  }
  return *g_backend;
}

void push_input(const InputEvent& event) { g_queue.push_back(event); }
bool input_pending() { return !g_queue.empty(); }
void set_desktop_factory(BackendFactory factory) { g_desktop_factory = factory; }

void schedule(int64_t at_ms, Form* owner, std::function<void()> fn, uint64_t* token) {
  uint64_t seq = ++g_seq;
  if (token) *token = seq;
  g_scheduled.push_back({at_ms, seq, owner, std::move(fn)});
}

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

const Surface& composed_screen() {
  if (g_screen.view.width != kScreenWidth) g_screen.resize(kScreenWidth, kScreenHeight);
  compose_screen(g_screen.view);
  return g_screen.view;
}

void do_events() {
  backend().poll();
  size_t n = g_queue.size();
  for (size_t i = 0; i < n && !g_queue.empty(); ++i) {
    InputEvent e = g_queue.front();
    g_queue.pop_front();
    dispatch_input(e);
  }
  fire_all_due_once();
  repaint();
}

void busy_wait_ms(int64_t ms) {
  repaint();
  if (ms > 0) backend().busy_wait_until(backend().now_ms() + ms);
}

void repaint() {
  if (!g_dirty) return;
  g_dirty = false;
  if (g_backend && g_backend->wants_frames()) g_backend->present(composed_screen());
}

int64_t now_ms() { return g_backend ? g_backend->now_ms() : 0; }
double seconds_since_midnight() { return backend().seconds_since_midnight(); }

double rnd() {
  if (!g_rnd_queue.empty()) {
    double v = g_rnd_queue.front();
    g_rnd_queue.pop_front();
    return v;
  }
  return vb_rnd();
}
void randomize(uint32_t seed) { g_rnd_state = seed & 0xFFFFFFu; }
void queue_random_values(std::vector<double> values) {
  g_rnd_queue.assign(values.begin(), values.end());
}

int msgbox(std::string_view text, int style, std::string_view caption) {
  repaint();
  std::string cap = caption.empty() ? g_app_info.title : std::string(caption);
  int answer = 0;
  try {
    answer = backend().message_box(text, style, cap);
  } catch (const ProgramEnd&) {
    trace::line("msgbox", std::to_string(style) + " " + trace::quote(text) + " 0");
    throw;
  }
  trace::line("msgbox",
              std::to_string(style) + " " + trace::quote(text) + " " + std::to_string(answer));
  return answer;
}

const DisplayInfo& display() { return g_display; }
void change_display_mode(int width, int height) {
  trace::line("display", std::to_string(width) + " " + std::to_string(height));
  g_display.width = width;
  g_display.height = height;
}

AppInfo& app_info() { return g_app_info; }

bool start_program(std::string_view windows_path) {
  trace::line("exec", trace::quote(windows_path));
  auto host = host_path(windows_path);
  if (!host) return false;
  return backend().start_program(*host);
}

void set_state_printer(StatePrinter printer) { g_printer = std::move(printer); }
namespace detail {
std::optional<std::string> print_state(std::string_view name) {
  if (!g_printer) return std::nullopt;
  return g_printer(name);
}
}  // namespace detail

bool program_running() { return g_running; }
void end_program() { throw ProgramEnd{}; }

std::string default_machine_root() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/orvandesse";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/orvandesse";
}

std::optional<ProgramOptions> parse_program_options(int argc, const char* const* argv,
                                                    std::string& error) {
  ProgramOptions o;
  bool have_window = false, have_audio = false, have_font = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--root") {
      if (!value(o.root)) return std::nullopt;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--trace") {
      if (!value(o.trace)) return std::nullopt;
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      auto x = v.find('x');
      int64_t w, h;
      if (x == std::string::npos || !parse_int(v.substr(0, x), w) ||
          !parse_int(v.substr(x + 1), h) || w <= 0 || h <= 0 || w > 100000 || h > 100000) {
        error = "--screen needs WIDTHxHEIGHT, for example 1024x768";
        return std::nullopt;
      }
      o.screen_width = static_cast<int>(w);
      o.screen_height = static_cast<int>(h);
    } else if (a == "--colors") {
      if (!value(v)) return std::nullopt;
      int64_t n;
      if (!parse_int(v, n) || n < 2) {
        error = "--colors needs a number of colours, for example 256";
        return std::nullopt;
      }
      o.bits_per_pixel = static_cast<int>(std::lround(std::log2(static_cast<double>(n))));
    } else if (a == "--twips") {
      if (!value(v)) return std::nullopt;
      int64_t n;
      if (!parse_int(v, n) || n <= 0 || n > 1000) {
        error = "--twips needs the twips per pixel, for example 15";
        return std::nullopt;
      }
      o.twips_per_pixel = static_cast<int>(n);
    } else if (a == "--window") {
      o.window = have_window = true;
    } else if (a == "--fullscreen") {
      o.window = false;
      have_window = true;
    } else if (a == "--no-audio") {
      o.audio = false;
      have_audio = true;
    } else if (a == "--soundfont") {
      if (!value(o.soundfont)) return std::nullopt;
      have_font = true;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.root.empty()) o.root = default_machine_root();
  apply_settings_file(o.root, o, have_window, have_audio, have_font);
  return o;
}

int run_program(const ProgramOptions& options, const std::function<void()>& start) {
  detail::reset_toolkit();
  set_machine_root(options.root);
  g_display = DisplayInfo{};
  g_display.width = options.screen_width;
  g_display.height = options.screen_height;
  g_display.bits_per_pixel = options.bits_per_pixel;
  g_display.twips_per_pixel_x = g_display.twips_per_pixel_y = options.twips_per_pixel;
  g_rnd_queue.clear();
  if (options.headless)
    g_backend = make_headless_backend(options);
  else if (g_desktop_factory)
    g_backend = g_desktop_factory(options);
  else
    g_backend = make_realtime_backend(options);
  if (!options.trace.empty() && !trace::open(options.trace)) {
    std::fprintf(stderr, "cannot write the trace file %s\n", options.trace.c_str());
    g_backend.reset();
    return 2;
  }
  randomize(static_cast<uint32_t>(g_backend->seconds_since_midnight() * 1000.0));
  int code = 0;
  g_running = true;
  try {
    start();
    detail::run_until([] {
      for (Form* f : Form::all())
        if (f->loaded()) return false;
      return true;
    });
  } catch (const ProgramEnd&) {
  }
  g_running = false;
  trace::line("end");
  trace::close();
  detail::reset_toolkit();
  g_backend.reset();
  return code;
}

}  // namespace plat
