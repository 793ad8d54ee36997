// The play screen's videos and fades in a real window (Xvfb in CI): every step of a fade reaches
// the screen, one per display frame, and a full-screen interlude shows its frames at (0, 75).
// Built only with the desktop side, into its own test program (orv_desktop_tests).
#ifdef ORV_DESKTOP_TESTS

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/desktop.h"
#include "platform/desktop/desktop_side.h"
#include "platform/internal.h"
#include "story/fades.h"
#include "story/video.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::Machine;

class DesktopVideos : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      GTEST_SKIP() << "no display (run under Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    machine.add_drive('D');
  }

  // A fresh play screen in a window; the program ends when `body` returns.
  void run(const std::function<void()>& body) {
    plat::ProgramOptions options;
    options.root = machine.root();
    options.window = true;
    plat::install_desktop_side();
    plat::run_program(options, [&] {
      testing::load_fresh_play_screen("MARI");
      body();
      plat::end_program();
    });
  }

  Machine machine;
};

plat::Picture solid(uint32_t pixel) {
  auto p = std::make_shared<plat::ImageData>();
  p->width = 640;
  p->height = 480;
  p->pixels.assign(640 * 480, pixel);
  return p;
}

uint32_t shown_at(int x, int y) {
  auto shot = plat::desktop::read_window_pixels();
  return shot ? shot->at(x, y) & 0xFFFFFF : 0x123456;
}

bool near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    int d = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
    if (d > 40 || d < -40) return false;
  }
  return true;
}

TEST_F(DesktopVideos, EachStepOfAFadeIsPresentedOnePerDisplayFrame) {
  run([] {
    Game& w = game();
    w.Plan(1).set_picture(solid(0xFFC89664));
    plat::repaint();
    ASSERT_TRUE(near(shown_at(320, 210), 0xC89664));
    const int64_t before = plat::desktop::presented_frames();
    const auto t0 = std::chrono::steady_clock::now();
    fade_to_black();
    const auto took = std::chrono::steady_clock::now() - t0;
    const int64_t steps = plat::desktop::presented_frames() - before;
    EXPECT_GE(steps, 128);
    EXPECT_LE(steps, 130);                                 // the steps, and the cleared panel
    EXPECT_GE(took, std::chrono::milliseconds(127 * 16));  // about two seconds at 60 Hz
    plat::repaint();
    EXPECT_EQ(shown_at(320, 210), 0u);

    w.Plan(1).set_picture(solid(0xFFC89664));
    plat::repaint();
    const int64_t white_before = plat::desktop::presented_frames();
    fade_to_white();
    EXPECT_GE(plat::desktop::presented_frames() - white_before, 85);
    EXPECT_EQ(shown_at(320, 210), 0xFFFFFFu);
  });
}

TEST_F(DesktopVideos, AMeanwhileInterludeFillsTheScreenWithItsVideoAt0And75) {
  // Sixteen by nine, red, one second.
  const std::vector<uint32_t> red(32 * 18, 0xFFE02020);
  machine.write("C:\\ORVANDESSE\\video\\meanwhile3.avi",
                plat::make_avi(32, 18, 10, std::vector<std::vector<uint32_t>>(10, red), false));
  run([] {
    Game& w = game();
    w.Plan(1).set_picture(solid(0xFF2040C0));
    video_mean(3);
    ASSERT_TRUE(w.MCIWnd1.playing());
    const int64_t until = plat::now_ms() + 300;
    plat::detail::run_until([&] { return plat::now_ms() >= until; });
    for (auto [x, y] : {std::pair{400, 300}, {4, 80}, {795, 520}})
      EXPECT_TRUE(near(shown_at(x, y), 0xE02020)) << x << "," << y << " " << shown_at(x, y);
    for (auto [x, y] : {std::pair{400, 70}, {400, 530}, {300, 200 - 130}})
      EXPECT_EQ(shown_at(x, y), 0u) << x << "," << y;  // the layer, black around the video
  });
}

}  // namespace
}  // namespace orv

#endif  // ORV_DESKTOP_TESTS
