// The program's run and the services the game calls: the side in use, random numbers, message
// boxes, the display, the program's identity and starting other programs.
#include "platform/app.h"

#include <cstdio>
#include <deque>
#include <filesystem>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/trace.h"

namespace plat {
namespace {

// The program as run_program set it up.
struct Program {
  // Null until run_program picks a side or backend() makes one on demand, and null again once
  // run_program has returned.
  std::unique_ptr<Backend> side;
  bool running = false;
  DisplayInfo display;
};
Program g_program;
BackendFactory g_desktop_factory = nullptr;
AppInfo g_app_info;
StatePrinter g_printer;

// The original's generator (24-bit linear congruential), and the values tests queue before it.
struct Random {
  uint32_t state = 0x50000;
  std::deque<double> queued;
};
Random g_random;

double vb_rnd() {
  // The product wraps at 32 bits without harm, since the mask keeps only the low 24. Dividing by
  // 2^24 then gives at most 16777215/16777216, so 1.0 is never drawn.
  g_random.state = (g_random.state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<double>(g_random.state) / 16777216.0;
}

}  // namespace

namespace detail {

Backend* current_backend() { return g_program.side.get(); }

int unshown_box_answer(int style) {
  // The low three bits hold the button set; the icon codes above them drop out. Yes and No with
  // the question icon is 36, and 36 & 7 = 4 gives kNo.
  switch (style & 7) {
    case 1:  // OK, Cancel
    case 3:  // Yes, No, Cancel
    case 5:  // Retry, Cancel
      return kCancel;
    case 2:  // Abort, Retry, Ignore
      return kAbort;
    case 4:  // Yes, No
      return kNo;
    default:
      return kOk;
  }
}

std::optional<std::string> print_state(std::string_view name) {
  if (!g_printer) return std::nullopt;
  return g_printer(name);
}

void reset_toolkit() {
  reset_event_loop();
  reset_input();
  reset_window_stack();
  Form::reset_all();
}

}  // namespace detail

Backend& backend() {
  // Code that runs outside run_program still gets a clock and devices: a headless side is made at
  // the first call and kept.
  if (!g_program.side) {
    ProgramOptions o;
    o.headless = true;
    g_program.side = make_headless_backend(o);
  }
  return *g_program.side;
}

void set_desktop_factory(BackendFactory factory) { g_desktop_factory = factory; }

// Unlike the other services, this does not create a side; without one the clock reads 0.
int64_t now_ms() { return g_program.side ? g_program.side->now_ms() : 0; }
double seconds_since_midnight() { return backend().seconds_since_midnight(); }

double rnd() {
  // Queued values are returned as they are and leave the generator's state untouched, so the drawn
  // sequence resumes where it stood.
  if (!g_random.queued.empty()) {
    double v = g_random.queued.front();
    g_random.queued.pop_front();
    return v;
  }
  return vb_rnd();
}
void randomize(uint32_t seed) { g_random.state = seed & 0xFFFFFFu; }
void queue_random_values(std::vector<double> values) {
  g_random.queued.assign(values.begin(), values.end());
}

int msgbox(std::string_view text, int style, std::string_view caption) {
  repaint();
  std::string cap = caption.empty() ? g_app_info.title : std::string(caption);
  int answer = 0;
  try {
    answer = backend().message_box(text, style, cap);
    detail::end_if_stopped();
  } catch (const ProgramEnd&) {
    // The program ended while the box was up: the box is still traced, with 0, which no button
    // returns, and the unwind goes on to run_program.
    trace::line("msgbox", std::to_string(style) + " " + trace::quote(text) + " 0");
    throw;
  }
  trace::line("msgbox",
              std::to_string(style) + " " + trace::quote(text) + " " + std::to_string(answer));
  return answer;
}

const DisplayInfo& display() { return g_program.display; }
void change_display_mode(int width, int height) {
  trace::line("display", std::to_string(width) + " " + std::to_string(height));
  g_program.display.width = width;
  g_program.display.height = height;
}

AppInfo& app_info() { return g_app_info; }

bool start_program(std::string_view windows_path) {
  // Traced before the path is resolved, so a start that fails is recorded too.
  trace::line("exec", trace::quote(windows_path));
  auto host = host_path(windows_path);
  if (!host) return false;
  return backend().start_program(*host);
}

void set_state_printer(StatePrinter printer) { g_printer = std::move(printer); }

bool program_running() { return g_program.running; }
void end_program() { throw ProgramEnd{}; }

int run_program(const ProgramOptions& options, const std::function<void()>& start) {
  detail::reset_toolkit();
  set_machine_root(options.root);
  set_report_missing_files(options.report_missing_files);
  // A missing folder only warns; the run goes on.
  if (!options.root.empty() && !std::filesystem::is_directory(options.root)) {
    std::fprintf(
        stderr,
        "the machine folder %s does not exist (%s): README.md, \"The machine folder\", "
        "tells how to make one\n",
        options.root.c_str(),
        options.root_is_default ? "the default one; --root DIR names another" : "given by --root");
  }
  DisplayInfo& shown = g_program.display;
  shown = DisplayInfo{};
  shown.width = options.screen_width;
  shown.height = options.screen_height;
  shown.bits_per_pixel = options.bits_per_pixel;
  shown.twips_per_pixel_x = shown.twips_per_pixel_y = options.twips_per_pixel;
  // Values queued before run_program are lost; queue them from `start` or later.
  g_random.queued.clear();
  auto& side = g_program.side;
  if (options.headless)
    side = make_headless_backend(options);
  else if (g_desktop_factory)
    side = g_desktop_factory(options);
  else
    side = make_realtime_backend(options);
  // A trace that cannot be opened ends the run with 2 before `start` is called.
  if (!options.trace.empty() && !trace::open(options.trace)) {
    std::fprintf(stderr, "cannot write the trace file %s\n", options.trace.c_str());
    side.reset();
    return 2;
  }
  // Milliseconds since midnight can exceed 24 bits, and randomize keeps the low ones: noon,
  // 43200000, seeds 9645568.
  randomize(static_cast<uint32_t>(side->seconds_since_midnight() * 1000.0));
  int code = 0;
  g_program.running = true;
  detail::StopSignals signals;
  try {
    start();
    // With no window loaded by `start`, the condition holds from the outset.
    detail::run_until([] {
      for (Form* f : Form::all())
        if (f->loaded()) return false;
      return true;
    });
  } catch (const ProgramEnd&) {
  }
  // A stop signal outranks the side's status: signal 2 gives 130. The status must be read before
  // the side is released.
  code = detail::stop_signal() != 0 ? 128 + detail::stop_signal() : side->exit_status();
  g_program.running = false;
  trace::line("end");
  trace::close();
  // The toolkit is reset while the side still exists; a backend() call after the release would
  // create a new headless side.
  detail::reset_toolkit();
  side.reset();
  return code;
}

}  // namespace plat
