// The plain real-time side: the real clock, real program starts, no window and no sound. The
// launcher runs on it, and so does the game when the desktop side is not built.
#include "platform/realtime.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/internal.h"
#include "platform/null_devices.h"

extern char** environ;

namespace plat {

RealtimeClock::RealtimeClock() : start_(std::chrono::steady_clock::now()) {}

int64_t RealtimeClock::now_ms() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start_)
      .count();
}

double RealtimeClock::seconds_since_midnight() const {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ms / 1000.0;
}

void RealtimeClock::sleep_until(int64_t t) const {
  // In slices, so that a signal asking the program to end is seen soon.
  for (int64_t now = now_ms(); now < t && detail::stop_signal() == 0; now = now_ms())
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(t - now, detail::kStopCheckMs)));
}

bool spawn_program(const std::string& host_path) {
  // One program path, no shell, no parsing of blanks; it gets the machine folder.
  std::string root = machine_root();
  std::vector<char*> argv{const_cast<char*>(host_path.c_str())};
  std::string root_flag = "--root";
  if (!root.empty()) {
    argv.push_back(root_flag.data());
    argv.push_back(root.data());
  }
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid;
  int rc = posix_spawn(&pid, host_path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  return rc == 0;
}

namespace {

class RealtimeBackend : public Backend {
 public:
  int64_t now_ms() override { return clock_.now_ms(); }
  double seconds_since_midnight() override { return clock_.seconds_since_midnight(); }
  void idle(int64_t deadline) override {
    if (deadline < 0) {
      // Without a display nothing can ever arrive: there is nothing left to wait for.
      std::fprintf(stderr, "no display: the program has nothing more to do\n");
      end_program();
    }
    clock_.sleep_until(deadline);
  }
  void busy_wait_until(int64_t t) override { clock_.sleep_until(t); }
  // Nothing can be shown: the text goes to standard error and the box answers as its Cancel or
  // Escape button would, so that no retry loop can spin.
  int message_box(std::string_view text, int style, std::string_view caption) override {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    return detail::unshown_box_answer(style);
  }
  bool start_program(const std::string& host_path) override { return spawn_program(host_path); }
  SoundDevice& sound() override { return sound_; }
  MusicDevice& music() override { return music_; }
  VideoDevice& video() override { return video_; }

 private:
  RealtimeClock clock_;
  NullSound sound_;
  NullMusic music_;
  NullVideo video_;
};

}  // namespace

std::unique_ptr<Backend> make_realtime_backend(const ProgramOptions&) {
  return std::make_unique<RealtimeBackend>();
}

}  // namespace plat
