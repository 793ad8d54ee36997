// A routine still to come says when it is reached: once a run, on standard error and in the list
// tests read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/not_built.h"

namespace orv {
namespace {

TEST(NotBuiltYet, EachRoutineIsNamedOnceARunInTheOrderReached) {
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  not_built_yet("a_routine");
  not_built_yet("another_routine");
  not_built_yet("a_routine");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "not built yet: a_routine\nnot built yet: another_routine\n");
  EXPECT_EQ(reached_unbuilt(), (std::vector<std::string>{"a_routine", "another_routine"}));

  // A new run in the same process names them again.
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  not_built_yet("a_routine");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "not built yet: a_routine\n");
  EXPECT_EQ(reached_unbuilt(), std::vector<std::string>{"a_routine"});
}

}  // namespace
}  // namespace orv
