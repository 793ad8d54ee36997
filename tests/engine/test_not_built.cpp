// Routines still to come say when they are reached: once a run, on standard error and in the
// list tests read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/not_built.h"
#include "story/later.h"

namespace orv {
namespace {

TEST(NotBuiltYet, EachRoutineIsNamedOnceARunInTheOrderReached) {
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  init_dialog0();
  data_dialog();
  init_dialog0();
  flics(1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "not built yet: init_dialog0\nnot built yet: data_dialog\nnot built yet: flics\n");
  EXPECT_EQ(reached_unbuilt(), (std::vector<std::string>{"init_dialog0", "data_dialog", "flics"}));

  // A new run in the same process names them again.
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  data_dialog();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "not built yet: data_dialog\n");
  EXPECT_EQ(reached_unbuilt(), std::vector<std::string>{"data_dialog"});
}

}  // namespace
}  // namespace orv
