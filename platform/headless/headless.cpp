// The headless side: a virtual clock that moves only when the program waits or the script lets
// time pass, input from a script, the screen composed in memory for screenshots, and media that
// only keep time. The script runs one command whenever the program waits for input.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/backend.h"
#include "platform/image.h"
#include "platform/internal.h"
#include "platform/null_devices.h"
#include "platform/text.h"
#include "platform/trace.h"

namespace plat {
namespace {

struct KeyName {
  const char* name;
  int code;
  int ascii;
};
constexpr KeyName kKeys[] = {
    {"F1", 112, 0},   {"F2", 113, 0},   {"F3", 114, 0},     {"F4", 115, 0},   {"F5", 116, 0},
    {"F6", 117, 0},   {"F7", 118, 0},   {"F8", 119, 0},     {"F9", 120, 0},   {"F10", 121, 0},
    {"F11", 122, 0},  {"F12", 123, 0},  {"ESC", 27, 27},    {"ENTER", 13, 13}, {"LEFT", 37, 0},
    {"RIGHT", 39, 0}, {"UP", 38, 0},    {"DOWN", 40, 0},    {"SPACE", 32, 32}, {"BACK", 8, 8},
    {"TAB", 9, 9},    {"DELETE", 46, 0}, {"HOME", 36, 0},   {"END", 35, 0},
};

// The key code of the key that types a character (letters and digits; 0 for the others).
int key_code_of(char32_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 32);
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<int>(c);
  if (c == ' ') return 32;
  return 0;
}

std::vector<std::string> split_words(std::string_view line) {
  // Blanks separate words, except inside parentheses (print name(1, 2)).
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  for (char c : line) {
    if (c == '(') ++depth;
    if (c == ')') depth = std::max(0, depth - 1);
    if ((c == ' ' || c == '\t') && depth == 0) {
      if (!cur.empty()) out.push_back(cur), cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const ProgramOptions& o) {
    if (!o.script.empty()) {
      std::ifstream in(o.script);
      if (!in) std::fprintf(stderr, "cannot read the script %s\n", o.script.c_str());
      std::string line;
      while (std::getline(in, line)) script_.push_back(line);
    }
    for (auto& l : o.script_lines) script_.push_back(l);
  }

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
    if (!answers_.empty()) {
      int a = answers_.front();
      answers_.pop_front();
      return a;
    }
    for (;;) {
      run_command(true);
      if (!answers_.empty()) {
        int a = answers_.front();
        answers_.pop_front();
        return a;
      }
    }
  }

  bool start_program(const std::string&) override { return true; }
  SoundDevice& sound() override { return sound_; }
  MusicDevice& music() override { return music_; }
  VideoDevice& video() override { return video_; }

 private:
  static constexpr double kStartOfDay = 10 * 3600.0;  // the virtual day starts at ten o'clock

  void push_move(int x, int y) {
    if (x != pointer_x_ || y != pointer_y_ || !moved_) {
      push_input({InputEvent::MouseMove, x, y, 0, 0, 0});
      pointer_x_ = x, pointer_y_ = y, moved_ = true;
    }
  }

  bool parse_xy(const std::vector<std::string>& w, int& x, int& y, int& button) {
    if (w.size() < 3) return false;
    char* e1 = nullptr;
    char* e2 = nullptr;
    x = static_cast<int>(std::strtol(w[1].c_str(), &e1, 10));
    y = static_cast<int>(std::strtol(w[2].c_str(), &e2, 10));
    if (*e1 || *e2) return false;
    button = w.size() > 3 && ucase(w[3]) == "RIGHT" ? kRightButton : kLeftButton;
    return true;
  }

  void bad(const std::string& line) {
    std::fprintf(stderr, "script line %zu not understood: %s\n", next_, line.c_str());
  }

  // Runs the next command. Returns true when it queued input (the program then handles it).
  // In a message box, input commands are ignored.
  bool run_command(bool in_message_box) {
    if (next_ >= script_.size()) end_program();
    std::string line = script_[next_++];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string stripped = trim(line);
    while (!stripped.empty() && stripped[0] == '\t') stripped.erase(0, 1);
    if (stripped.empty() || stripped[0] == '#') return false;
    auto words = split_words(stripped);
    std::string cmd = lcase(words[0]);
    int x, y, button;
    if (cmd == "wait") {
      double s = words.size() > 1 ? std::strtod(words[1].c_str(), nullptr) : 0;
      if (!(s >= 0)) s = 0;
      int64_t ms = static_cast<int64_t>(std::llround(s * 1000.0));
      if (in_message_box)
        clock_ += ms;
      else
        wait_until_ = clock_ + ms;
      return false;
    }
    if (cmd == "answer") {
      answers_.push_back(words.size() > 1 ? std::atoi(words[1].c_str()) : 1);
      return false;
    }
    if (cmd == "shot") {
      std::string file = trim(stripped.substr(4));
      shot(file);
      return false;
    }
    if (cmd == "print") {
      for (size_t i = 1; i < words.size(); ++i) {
        auto v = detail::print_state(words[i]);
        trace::line("state", words[i] + " " + (v ? *v : "?"));
      }
      return false;
    }
    if (cmd == "quit") end_program();
    if (in_message_box) return false;
    if (cmd == "move" || cmd == "click" || cmd == "down" || cmd == "up") {
      if (!parse_xy(words, x, y, button)) {
        bad(line);
        return false;
      }
      push_move(x, y);
      if (cmd == "click" || cmd == "down") push_input({InputEvent::MouseDown, x, y, button, 0, 0});
      if (cmd == "click" || cmd == "up") push_input({InputEvent::MouseUp, x, y, button, 0, 0});
      return true;
    }
    if (cmd == "key" && words.size() >= 2) {
      int shift = 0;
      for (size_t i = 2; i < words.size(); ++i) {
        std::string m = lcase(words[i]);
        if (m == "shift") shift |= kShiftMask;
        if (m == "ctrl") shift |= kCtrlMask;
        if (m == "alt") shift |= kAltMask;
      }
      int code = 0, ascii = 0;
      std::string name = ucase(words[1]);
      for (auto& k : kKeys)
        if (name == k.name) code = k.code, ascii = k.ascii;
      if (!code) {
        size_t pos = 0;
        char32_t c = next_code_point(words[1], pos);
        if (pos != words[1].size()) {
          bad(line);
          return false;
        }
        code = key_code_of(c);
        if ((shift & kShiftMask) && c >= 'a' && c <= 'z') c -= 32;
        std::string one;
        append_utf8(one, c);
        std::string b = utf8_to_cp1252(one);
        ascii = b.empty() ? 0 : static_cast<unsigned char>(b[0]);
      }
      push_input({InputEvent::KeyDown, 0, 0, 0, shift, code});
      if (ascii && !(shift & (kCtrlMask | kAltMask)))
        push_input({InputEvent::KeyPress, 0, 0, 0, shift, ascii});
      push_input({InputEvent::KeyUp, 0, 0, 0, shift, code});
      return true;
    }
    if (cmd == "type") {
      std::string text = stripped.size() > 5 ? stripped.substr(5) : std::string();
      for (size_t i = 0; i < text.size();) {
        char32_t c = next_code_point(text, i);
        std::string one;
        append_utf8(one, c);
        std::string b = utf8_to_cp1252(one);
        int code = key_code_of(c);
        push_input({InputEvent::KeyDown, 0, 0, 0, 0, code});
        push_input({InputEvent::KeyPress, 0, 0, 0, 0, static_cast<unsigned char>(b[0])});
        push_input({InputEvent::KeyUp, 0, 0, 0, 0, code});
      }
      return true;
    }
    bad(line);
    return false;
  }

  void shot(const std::string& file) {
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
      return;
    }
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
  }

  int64_t clock_ = 0;
  int64_t wait_until_ = -1;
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
