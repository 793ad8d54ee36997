// SIGINT and SIGTERM end the program as closing its window does: the handler only notes the
// signal, and the event loop, the waits and the message boxes end the program when they see it.
// A program that cannot look (inside the system's own message box) is ended by force a second
// later by a watchdog thread.
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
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
