// The scene panel's fades, by the pixels of every presented step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/media.h"
#include "platform/trace.h"
#include "story/fades.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/video_fixtures.h"

namespace orv {
namespace {

using namespace testing;
using Videos = VideoTest;

// The mask drops the alpha byte, so expected colours are written as 0xRRGGBB.
uint32_t pixel(int x, int y) { return plat::composed_screen().row(y)[x] & 0xFFFFFF; }

// ---- Fades ----

TEST_F(Videos, TheBlackFadeRemovesBitsStepByStepAndEndsWithNoPicture) {
  std::vector<uint32_t> steps;  // the scene pixel at each presented frame
  present_frames_to(
      [&](const plat::Surface& screen) { steps.push_back(screen.row(200)[300] & 0xFFFFFF); });
  run(
      [&] {
        Game& w = game();
        w.Plan(1).set_picture(solid(640, 480, 0xFFC89664));  // (200, 150, 100)
        plat::repaint();
        // Frames presented while the picture was put up are dropped here, so index 0 is the fade's
        // first step.
        steps.clear();
        fade_to_black();
        EXPECT_EQ(w.Plan(1).picture(), nullptr);
        plat::repaint();
      },
      {}, false);
  ASSERT_GE(steps.size(), 128u);
  // The first step clears bits 0 and 1 of red and bit 1 of green and blue: 200 stays 200, 150
  // becomes 148 and 100 stays 100, which gives 0xC89464.
  const uint32_t first = (200 & ~3) << 16 | (150 & ~2) << 8 | (100 & ~2);
  EXPECT_EQ(steps[0], first);
  EXPECT_EQ(steps[127], 0u);
  for (size_t i = 1; i < 128; ++i) EXPECT_EQ(steps[i] & ~steps[i - 1], 0u) << i;  // bits only go
}

TEST_F(Videos, TheWhiteFadeBrightensAGreyAndStaysWhiteUntilTheNextScene) {
  std::vector<uint32_t> steps;
  present_frames_to(
      [&](const plat::Surface& screen) { steps.push_back(screen.row(200)[300] & 0xFFFFFF); });
  run(
      [&] {
        Game& w = game();
        w.Plan(1).set_picture(solid(640, 480, 0xFFC89664));
        plat::repaint();
        steps.clear();
        fade_to_white();
        // The white is read after a round of events, so a fade whose white went away once it
        // returned would fail here.
        plat::do_events();
        EXPECT_EQ(pixel(300, 200), 0xFFFFFFu);
        w.Plan(1).set_picture(solid(640, 480, 0xFF102030));  // the next scene
        plat::repaint();
        EXPECT_EQ(pixel(300, 200), 0x102030u);
      },
      {}, false);
  ASSERT_GE(steps.size(), 85u);
  // The first step is a grey of 3 in each channel, not a tint of the scene's (200, 150, 100). At 3
  // a step, 85 steps make 255, hence white at index 84.
  EXPECT_EQ(steps[0], 0x030303u);
  EXPECT_EQ(steps[84], 0xFFFFFFu);
}

}  // namespace
}  // namespace orv
