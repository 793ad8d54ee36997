/*
 * Gives tests disposable machine folders, runs programs either as a child process or inside the
 * test's own process, and picks apart the traces they leave. An in-process run returns its
 * captured trace as text, which the trace functions split into lines of a time, a space and an
 * event. Frames reach a test through one callback shared by the whole process, which has to be
 * installed before the run that should present to it.
 */
#include "tests/fixtures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace orv::testing {

namespace {

// A new folder of the system's temporary folder, named `prefix` and six random characters.
std::string fresh_folder(const std::string& prefix) {
  std::string tmpl = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp replaces the six X's inside this buffer and creates the folder, so the returned
  // pointer is the string's own storage.
  char* made = ::mkdtemp(tmpl.data());
  return made ? made : tmpl;
}

}  // namespace

Machine::Machine() : MachineFolder(fresh_folder("orv-machine-")) {
  fs::create_directories(root() + "/c/WINDOWS");
  fs::create_directories(root() + "/c/ORVANDESSE");
}

Machine::~Machine() {
  // The overload with an error code reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::remove_all(root(), ec);
}

int run_program(const std::string& program, const std::vector<std::string>& args,
                std::string* output) {
  // Single quotes keep spaces and backslashes literal for the shell, so no argument may itself
  // contain a single quote.
  std::string cmd = "'" + program + "'";
  for (auto& a : args) cmd += " '" + a + "'";
  cmd += " 2>&1";
  std::FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = ::pclose(p);
  if (output) *output = out;
  // A shell ended by a signal has no exit code and gives -1, the same as a pipe that could not be
  // opened.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> trace_events(const std::string& trace_text) {
  std::vector<std::string> out;
  std::istringstream in(trace_text);
  std::string line;
  while (std::getline(in, line)) {
    size_t sp = line.find(' ');
    // "120 load Demo" becomes "load Demo"; a line without a space is kept whole.
    out.push_back(sp == std::string::npos ? line : line.substr(sp + 1));
  }
  return out;
}

int64_t trace_time(const std::string& trace_text, const std::string& event, int64_t from,
                   bool last) {
  int64_t found = -1;
  std::istringstream in(trace_text);
  for (std::string line; std::getline(in, line);) {
    const size_t sp = line.find(' ');
    // The event must equal the whole rest of the line: "load" does not match "120 load Demo".
    if (sp == std::string::npos || line.compare(sp + 1, std::string::npos, event) != 0) continue;
    const int64_t t = std::stoll(line.substr(0, sp));
    if (t < from) continue;
    found = t;
    // With matches at 10, 50 and 90 and `from` 20, the result is 50, or 90 with `last`.
    if (!last) break;
  }
  return found;
}

// A file that cannot be opened reads as an empty string, just like an empty one.
std::string read_host_file(const std::string& host_path) {
  std::ifstream in(host_path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string temp_path(const std::string& name) {
  // Made at the first call and kept for the process, so the same name gives the same path each
  // time.
  static const std::string dir = fresh_folder("orv-test-");
  return dir + "/" + name;
}

std::string run_headless(const Machine& machine, const std::vector<std::string>& script,
                         const std::function<void()>& start, bool headless) {
  plat::ProgramOptions options;
  options.root = machine.root();
  options.headless = headless;
  options.script_lines = script;
  // Drops what an earlier run captured, so the result holds this run's trace alone.
  plat::trace::clear_captured();
  plat::trace::capture(true);
  plat::run_program(options, start);
  plat::trace::capture(false);
  return plat::trace::captured();
}

namespace {

std::function<void(const plat::Surface&)> g_on_present;

// The headless side, presenting its frames.
class PresentingHeadless : public plat::Backend {
 public:
  explicit PresentingHeadless(std::unique_ptr<plat::Backend> inner) : inner_(std::move(inner)) {}
  int64_t now_ms() override { return inner_->now_ms(); }
  double seconds_since_midnight() override { return inner_->seconds_since_midnight(); }
  void idle(int64_t deadline) override { inner_->idle(deadline); }
  void busy_wait_until(int64_t t) override { inner_->busy_wait_until(t); }
  bool wants_frames() const override { return true; }
  // The frame goes to the callback and not to the wrapped backend, which still supplies the clock,
  // waits, dialogs and devices.
  void present(const plat::Surface& screen) override {
    if (g_on_present) g_on_present(screen);
  }
  int message_box(std::string_view t, int s, std::string_view c) override {
    return inner_->message_box(t, s, c);
  }
  bool start_program(const std::string& p) override { return inner_->start_program(p); }
  plat::SoundDevice& sound() override { return inner_->sound(); }
  plat::MusicDevice& music() override { return inner_->music(); }
  plat::VideoDevice& video() override { return inner_->video(); }

 private:
  std::unique_ptr<plat::Backend> inner_;
};

}  // namespace

void present_frames_to(std::function<void(const plat::Surface&)> on_present) {
  g_on_present = std::move(on_present);
  if (!g_on_present) {
    plat::set_desktop_factory(nullptr);
    return;
  }
  // The lambda captures nothing: each backend it makes looks up the shared callback at every
  // frame, so a later replacement takes effect at once.
  plat::set_desktop_factory([](const plat::ProgramOptions& o) -> std::unique_ptr<plat::Backend> {
    return std::make_unique<PresentingHeadless>(plat::make_headless_backend(o));
  });
}

void trace_note(const std::string& text) { plat::trace::line("note", text); }

std::vector<std::string> trace_notes(const std::string& trace_text, bool timed) {
  std::vector<std::string> out;
  std::istringstream in(trace_text);
  for (std::string line; std::getline(in, line);) {
    size_t sp = line.find(' ');
    if (line.compare(sp + 1, 5, "note ") != 0) continue;
    // In "50 note busy" the first space is at 2 and the text starts at 8, giving "busy", or "50
    // busy" when timed.
    out.push_back(timed ? line.substr(0, sp) + " " + line.substr(sp + 6) : line.substr(sp + 6));
  }
  return out;
}

}  // namespace orv::testing
