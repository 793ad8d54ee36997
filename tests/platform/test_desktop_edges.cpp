// The desktop side at the edges a new player meets: full screen on an X server without a window
// manager, SIGINT and SIGTERM in every state of the program, and no display at all.
#ifdef ORV_DESKTOP_TESTS

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/app.h"
#include "platform/desktop.h"
#include "platform/desktop/desktop_side.h"
#include "platform/forms.h"
#include "tests/fixtures.h"
#include "tests/platform/x_screen.h"

namespace {

using namespace plat;
using orv::testing::Machine;
using Clock = std::chrono::steady_clock;

bool have_display() { return std::getenv("DISPLAY") != nullptr; }

class Filled : public Form {
 public:
  Filled() : Form("Filled") {}
  void Form_Load() override {
    move(0, 0, 800, 600);
    set_back_color(rgb(0xC0, 0x30, 0x20));
    show();
  }
};

// Xvfb runs no window manager: full screen must still cover the screen with the letterboxed
// picture, not draw the desktop's size into an 800x600 window.
TEST(DesktopEdges, FullScreenWithoutAWindowManagerShowsTheWholeScreen) {
  if (!have_display()) GTEST_SKIP() << "no display (run under Xvfb)";
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Machine machine;
  static Filled window;
  orv::testing::XScreenShot shot;
  ProgramOptions options;
  options.root = machine.root();
  options.window = false;
  install_desktop_side();
  run_program(options, [&] {
    window.load();
    const auto until = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < until) do_events();
    shot = orv::testing::x_screen();
    end_program();
  });
  ASSERT_GT(shot.width, 0);
  // The 800x600 screen scaled to fit, centred; its four corners and its middle show the window.
  const double scale = std::min(shot.width / 800.0, shot.height / 600.0);
  const int w = static_cast<int>(800 * scale), h = static_cast<int>(600 * scale);
  const int left = (shot.width - w) / 2, top = (shot.height - h) / 2;
  for (auto [x, y] : {std::pair{left + 4, top + 4},
                      {left + w - 5, top + 4},
                      {left + 4, top + h - 5},
                      {left + w - 5, top + h - 5},
                      {shot.width / 2, shot.height / 2}}) {
    EXPECT_EQ(shot.at(x, y), 0xC03020u)
        << "at " << x << "," << y << " of " << shot.width << "x" << shot.height;
  }
}

// Starts a program with its standard output on a pipe; waits for "ready" on it.
struct Child {
  pid_t pid = -1;
  int out = -1;
};

Child start(const std::vector<std::string>& args) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  Child child;
  child.pid = fork();
  if (child.pid == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipe_ends[1]);
  child.out = pipe_ends[0];
  return child;
}

bool wait_ready(const Child& child) {
  std::string seen;
  char c;
  while (seen.find("ready") == std::string::npos && read(child.out, &c, 1) == 1) seen += c;
  return seen.find("ready") != std::string::npos;
}

// Whether everything that held the program's output is gone within `ms` (the pipe reaches its
// end): no process of its own, such as the system's message box, outlives it.
bool output_closes(int fd, int ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < until) {
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, 50) <= 0) continue;
    char buffer[256];
    if (read(fd, buffer, sizeof buffer) <= 0) return true;
  }
  return false;
}

// The exit status, or -1 when the program was still running after `ms` (it is then killed).
int wait_exit(const Child& child, int ms) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  int status = 0;
  while (Clock::now() < until) {
    if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
      EXPECT_TRUE(output_closes(child.out, 2000)) << "a process of the program outlived it";
      close(child.out);
      return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child.pid, SIGKILL);
  waitpid(child.pid, &status, 0);
  close(child.out);
  return -1;
}

// SIGINT and SIGTERM end the program within a few seconds in every state, with the usual status
// of a program ended by a signal (128 and its number).
TEST(DesktopEdges, SignalsEndTheProgramInEveryState) {
  if (!have_display()) GTEST_SKIP() << "no display (run under Xvfb)";
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Machine machine;
  for (const char* state : {"idle", "busy", "modal", "msgbox", "video"}) {
    for (int signal : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(std::string(state) + (signal == SIGINT ? " SIGINT" : " SIGTERM"));
      Child child = start({ORV_STOP_DEMO, state, "--root", machine.root(), "--window"});
      ASSERT_GT(child.pid, 0);
      ASSERT_TRUE(wait_ready(child));
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      kill(child.pid, signal);
      EXPECT_EQ(wait_exit(child, 5000), 128 + signal);
    }
  }
}

// Without a display the game says so in a line and ends with status 1, even at the data disc's
// question, which it cannot ask (it used to ask again for ever).
TEST(DesktopEdges, NoDisplayEndsWithOneLine) {
  Machine machine;  // no data disc
  std::string output;
  const int status =
      orv::testing::run_program("/usr/bin/timeout",
                                {"20", "/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                                 "SDL_VIDEODRIVER=", ORV_GAME_PROGRAM, "--root", machine.root()},
                                &output);
  EXPECT_EQ(status, 1) << output;
  EXPECT_NE(output.find("cannot open the game's window: DISPLAY is not set"), std::string::npos)
      << output;
  EXPECT_NE(output.find("--headless"), std::string::npos) << output;
  EXPECT_EQ(output.find("Inserez"), std::string::npos) << output;
}

// With no sound device the game says so in one line, not in the sound libraries' pages.
TEST(DesktopEdges, NoSoundDeviceIsOneLine) {
  const std::string before = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);  // no sound card here: ALSA says why at length
  ProgramOptions options;
  desktop::AudioOutput audio(options);
  ::testing::internal::CaptureStderr();
  const bool opened = audio.ready();
  const std::string said = ::testing::internal::GetCapturedStderr();
  setenv("SDL_AUDIODRIVER", before.empty() ? "dummy" : before.c_str(), 1);
  if (opened) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.rfind("no sound device (", 0), 0u) << said;
  EXPECT_NE(said.find("): the game plays silently\n"), std::string::npos) << said;
}

}  // namespace

#endif  // ORV_DESKTOP_TESTS
