// Routines still to come say when they are reached: once a run, on standard error and in the
// list tests read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/not_built.h"
#include "objects/later.h"
#include "story/later.h"

namespace orv {
namespace {

TEST(NotBuiltYet, EachRoutineIsNamedOnceARunInTheOrderReached) {
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  open_notebook();
  data_dialog();
  open_notebook();
  init_dialog0();
  EXPECT_EQ(
      ::testing::internal::GetCapturedStderr(),
      "not built yet: open_notebook\nnot built yet: data_dialog\nnot built yet: init_dialog0\n");
  EXPECT_EQ(reached_unbuilt(),
            (std::vector<std::string>{"open_notebook", "data_dialog", "init_dialog0"}));

  // A new run in the same process names them again.
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  data_dialog();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "not built yet: data_dialog\n");
  EXPECT_EQ(reached_unbuilt(), std::vector<std::string>{"data_dialog"});
}

}  // namespace
}  // namespace orv
