// Routines still to come say when they are reached: once a run, on standard error and in the
// list tests read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/later.h"
#include "engine/not_built.h"
#include "story/later.h"

namespace orv {
namespace {

TEST(NotBuiltYet, EachRoutineIsNamedOnceARunInTheOrderReached) {
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  jump_carte();
  data_dialog();
  jump_carte();
  int16_t refused = -1;
  get_event(1, refused);
  EXPECT_EQ(refused, 0) << "an empty place keeps its answer";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "not built yet: jump_carte\nnot built yet: data_dialog\nnot built yet: get_event\n");
  EXPECT_EQ(reached_unbuilt(),
            (std::vector<std::string>{"jump_carte", "data_dialog", "get_event"}));

  // A new run in the same process names them again.
  clear_reached_unbuilt();
  ::testing::internal::CaptureStderr();
  data_dialog();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "not built yet: data_dialog\n");
  EXPECT_EQ(reached_unbuilt(), std::vector<std::string>{"data_dialog"});
}

}  // namespace
}  // namespace orv
