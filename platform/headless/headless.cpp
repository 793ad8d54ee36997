// The headless side: a virtual clock that moves only when the program waits or the script lets
// time pass, input from a script, the screen composed in memory for screenshots, and media that
// only keep time. The script runs one command whenever the program waits for input.
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/backend.h"
#include "platform/headless/script.h"
#include "platform/image.h"
#include "platform/internal.h"
#include "platform/null_devices.h"
#include "platform/text.h"
#include "platform/trace.h"

namespace plat {
namespace {

int64_t add_saturated(int64_t a, int64_t b) {
  int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<int64_t>::max() : sum;
}

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const ProgramOptions& o) : script_file_(o.script) {
    if (auto lines = script::read_lines(o.script, o.script_lines)) {
      script_ = std::move(*lines);
    } else {
      std::fprintf(stderr, "cannot read the script %s\n", o.script.c_str());
      failed_ = true;
    }
  }

  int exit_status() const override { return failed_ ? 1 : 0; }

  int64_t now_ms() override { return clock_; }
  double seconds_since_midnight() override {
    return std::fmod(kStartOfDay + static_cast<double>(clock_) / 1000.0, 86400.0);
  }

  void idle(int64_t deadline) override {
    for (;;) {
      if (deadline >= 0 && deadline <= clock_) return;
      if (wait_until_ >= 0) {
        if (deadline >= 0 && deadline <= wait_until_) {
          clock_ = deadline;
          return;
        }
        clock_ = std::max(clock_, wait_until_);
        wait_until_ = -1;
        return;  // let the loop look again before the next command
      }
      if (run_command(false)) return;
    }
  }

  void busy_wait_until(int64_t t) override { clock_ = std::max(clock_, t); }

  int message_box(std::string_view, int, std::string_view) override {
    while (answers_.empty()) run_command(true);
    int a = answers_.front();
    answers_.pop_front();
    return a;
  }

  bool start_program(const std::string&) override { return true; }
  SoundDevice& sound() override { return sound_; }
  MusicDevice& music() override { return music_; }
  VideoDevice& video() override { return video_; }

 private:
  static constexpr double kStartOfDay = 10 * 3600.0;  // the virtual day starts at ten o'clock

  // A command's handler; true when it queued input (the program then handles it).
  using Handler = bool (HeadlessBackend::*)(const script::Command&, bool in_message_box);
  struct CommandRow {
    const char* name;
    bool in_message_box;  // runs while a message box is open; the others are skipped there
    Handler run;
  };
  static std::span<const CommandRow> commands() {
    using H = HeadlessBackend;
    // clang-format off
    static constexpr CommandRow kCommands[] = {
        {"wait",   true,  &H::wait},
        {"answer", true,  &H::answer},
        {"shot",   true,  &H::shot},
        {"print",  true,  &H::print},
        {"quit",   true,  &H::quit},
        {"move",   false, &H::pointer},
        {"click",  false, &H::pointer},
        {"down",   false, &H::pointer},
        {"up",     false, &H::pointer},
        {"key",    false, &H::key},
        {"type",   false, &H::type},
    };
    // clang-format on
    return kCommands;
  }

  // Runs the next line of the script; the program ends with the script, or at a line that is
  // not understood.
  bool run_command(bool in_message_box) {
    detail::end_if_stopped();
    if (failed_ || next_ >= script_.size()) end_program();
    const std::string& line = script_[next_++];
    auto command = script::parse_line(line);
    if (!command) return false;
    for (const CommandRow& row : commands()) {
      if (command->name != row.name) continue;
      if (in_message_box && !row.in_message_box) return false;
      return (this->*row.run)(*command, in_message_box);
    }
    bad();
  }

  [[noreturn]] void bad() {
    std::string line = script_[next_ - 1];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = script_file_.empty() ? "script" : "script " + script_file_;
    std::fprintf(stderr, "%s, line %zu: not understood: %s\n", where.c_str(), next_, line.c_str());
    failed_ = true;
    end_program();
  }

  void push_all(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) push_input(e);
  }

  // `wait S`: time passes; in a message box at once, elsewhere while the program idles.
  bool wait(const script::Command& c, bool in_message_box) {
    const std::optional<int64_t> ms = script::wait_ms(c);
    if (!ms) bad();
    if (in_message_box)
      clock_ = add_saturated(clock_, *ms);
    else
      wait_until_ = add_saturated(clock_, *ms);
    return false;
  }

  // `answer N`: the answer of the open message box, or of the next one.
  bool answer(const script::Command& c, bool) {
    answers_.push_back(c.words.size() > 1 ? std::atoi(c.words[1].c_str()) : 1);
    return false;
  }

  // `print NAME ...`: a trace line of each field's value ("?" when unknown).
  bool print(const script::Command& c, bool) {
    for (size_t i = 1; i < c.words.size(); ++i) {
      auto v = detail::print_state(c.words[i]);
      trace::line("state", c.words[i] + " " + (v ? *v : "?"));
    }
    return false;
  }

  bool quit(const script::Command&, bool) { end_program(); }

  // `move`, `click`, `down`, `up X Y [right]`.
  bool pointer(const script::Command& c, bool) {
    auto place = script::pointer_place(c);
    if (!place) bad();
    const auto [x, y, button] = *place;
    if (x != pointer_x_ || y != pointer_y_ || !moved_) {
      push_input({InputEvent::MouseMove, x, y, 0, 0, 0});
      pointer_x_ = x, pointer_y_ = y, moved_ = true;
    }
    if (c.name == "click" || c.name == "down")
      push_input({InputEvent::MouseDown, x, y, button, 0, 0});
    if (c.name == "click" || c.name == "up") push_input({InputEvent::MouseUp, x, y, button, 0, 0});
    return true;
  }

  bool key(const script::Command& c, bool) {
    auto events = script::key_events(c);
    if (!events) bad();
    push_all(*events);
    return true;
  }

  bool type(const script::Command& c, bool) {
    push_all(script::typed_events(c.rest));
    return true;
  }

  // `shot FILE`: a PNG of the screen.
  bool shot(const script::Command& c, bool) {
    const std::string file = trim(c.rest);
    const Surface& s = composed_screen();
    ImageData img;
    img.width = s.width;
    img.height = s.height;
    img.pixels.resize(static_cast<size_t>(s.width) * s.height);
    for (int y = 0; y < s.height; ++y)
      std::copy_n(s.row(y), s.width, img.pixels.begin() + static_cast<size_t>(y) * s.width);
    auto png = encode_png(img);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
      std::fprintf(stderr, "cannot write the screenshot %s\n", file.c_str());
      return false;
    }
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    return false;
  }

  int64_t clock_ = 0;
  int64_t wait_until_ = -1;
  std::string script_file_;
  bool failed_ = false;  // the script could not be read, or a line was not understood
  std::vector<std::string> script_;
  size_t next_ = 0;
  std::deque<int> answers_;
  int pointer_x_ = 0, pointer_y_ = 0;
  bool moved_ = false;
  NullSound sound_;
  NullMusic music_;
  NullVideo video_;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(const ProgramOptions& options) {
  return std::make_unique<HeadlessBackend>(options);
}

}  // namespace plat
