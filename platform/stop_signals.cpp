// SIGINT and SIGTERM end the program as closing its window does: the handler only notes the
// signal, and the event loop, the waits and the message boxes end the program when they see it.
// A program that cannot look (inside the system's own message box) is ended by force a second
// later by a watchdog thread.
#include <dirent.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/app.h"
#include "platform/internal.h"

namespace plat::detail {
namespace {

constexpr int kGraceMs = 1000;

volatile std::sig_atomic_t g_signal = 0;
std::atomic<bool> g_run_over{false};
sem_t g_wake;  // posted by the handler and when the run ends

extern "C" void on_stop_signal(int signal) {
  if (g_signal == 0) g_signal = signal;
  sem_post(&g_wake);  // async-signal-safe
}

// The children that belong to this run's own session: the system's message box runs in one (it
// would stay on the screen without its program). Programs the game started have a session of
// their own and are left alone.
void end_own_children() {
  const pid_t self = getpid();
  const pid_t session = getsid(0);
  DIR* proc = opendir("/proc");
  if (!proc) return;
  while (dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10));
    if (pid <= 0) continue;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    std::FILE* stat = std::fopen(path, "r");
    if (!stat) continue;
    // pid (name) state ppid pgrp session: the name may hold blanks, so read past its ')'.
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    const char* after = read ? std::strrchr(line, ')') : nullptr;
    int parent = 0, group = 0, its_session = 0;
    char state = 0;
    if (!after ||
        std::sscanf(after + 1, " %c %d %d %d", &state, &parent, &group, &its_session) != 4)
      continue;
    if (parent == self && its_session == session) kill(pid, SIGKILL);
  }
  closedir(proc);
}

void watch() {
  while (sem_wait(&g_wake) != 0 && errno == EINTR) {
  }
  if (g_run_over) return;
  // A signal came: the program has a second to end by itself.
  timespec until{};
  clock_gettime(CLOCK_REALTIME, &until);
  until.tv_sec += kGraceMs / 1000;
  while (!g_run_over) {
    if (sem_timedwait(&g_wake, &until) != 0 && errno == ETIMEDOUT) break;
  }
  if (g_run_over) return;
  end_own_children();
  static const char kMessage[] = "ended by a signal\n";
  (void)!write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  _exit(128 + g_signal);
}

}  // namespace

int stop_signal() { return g_signal; }

void end_if_stopped() {
  if (g_signal != 0) end_program();
}

StopSignals::StopSignals() {
  g_signal = 0;
  g_run_over = false;
  sem_init(&g_wake, 0, 0);
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &old_int_);
  sigaction(SIGTERM, &action, &old_term_);
  watchdog_ = std::thread(watch);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &old_int_, nullptr);
  sigaction(SIGTERM, &old_term_, nullptr);
  g_run_over = true;
  sem_post(&g_wake);
  watchdog_.join();
  sem_destroy(&g_wake);
}

}  // namespace plat::detail
