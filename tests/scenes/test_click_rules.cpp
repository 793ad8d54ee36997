// The story's click rules: each group keeps its numbers, in order.
#include <gtest/gtest.h>

#include "scenes/click_rules.h"

namespace orv {
namespace {

using namespace rules;

TEST(ClickRules, TheStorysClickRulesStayInTheirGroupsAndInOrder) {
  const ClickRules& story = click_rules();
  EXPECT_TRUE(numbered_in_order(story.early, 1, 5));
  EXPECT_TRUE(numbered_in_order(story.zone, 6, 131));
  EXPECT_TRUE(numbered_in_order(story.late, 132, 137));
}

}  // namespace
}  // namespace orv
