// Routines still to come say when they are reached: once a run, on standard error and in the
// list tests read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/not_built.h"
#include "flow/later.h"

namespace orv {
namespace {

TEST(NotBuiltYet, EachRoutineIsNamedOnceARunInTheOrderReached) {
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  generique();
  open_lastform();
  generique();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "not built yet: generique\nnot built yet: open_lastform\n");
  EXPECT_EQ(reached_unbuilt(), (std::vector<std::string>{"generique", "open_lastform"}));

  // A new run in the same process names them again.
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  generique();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "not built yet: generique\n");
  EXPECT_EQ(reached_unbuilt(), std::vector<std::string>{"generique"});
}

}  // namespace
}  // namespace orv
