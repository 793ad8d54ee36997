// Routines still to come say when they are reached: once a run, on standard error and in the
// list tests read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/not_built.h"
#include "scenes/later.h"
#include "story/later.h"

namespace orv {
namespace {

TEST(NotBuiltYet, EachRoutineIsNamedOnceARunInTheOrderReached) {
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  zones_update();
  pj_talk();
  zones_update();
  EXPECT_FALSE(velo_cursor(10)) << "an empty place keeps its answer";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "not built yet: zones_update\nnot built yet: pj_talk\nnot built yet: velo_cursor\n");
  EXPECT_EQ(reached_unbuilt(),
            (std::vector<std::string>{"zones_update", "pj_talk", "velo_cursor"}));

  // A new run in the same process names them again.
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  pj_talk();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "not built yet: pj_talk\n");
  EXPECT_EQ(reached_unbuilt(), std::vector<std::string>{"pj_talk"});
}

}  // namespace
}  // namespace orv
