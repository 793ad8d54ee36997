// The inventory service: objects added in order, removals that close the gap, the selection that
// stays on its object, the full inventory, and the thefts and hand-overs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/state.h"
#include "objects/inventory.h"

namespace orv {
namespace {

class Inventory : public ::testing::Test {
 protected:
  void SetUp() override {
    g = GameState{};
    carry({});
  }
  // Exactly these objects, in slots 0 onwards, nothing selected.
  static void carry(std::initializer_list<int> objects) {
    g.inventory.fill(-1);
    g.inventory_last = -1;
    g.selected_slot = -1;
    for (int n : objects) add_object(n);
  }
  // The filled slots, and a check that every later slot is empty.
  static std::vector<int> carried() {
    std::vector<int> out;
    for (int s = 0; s <= g.inventory_last; ++s) out.push_back(g.inventory[s]);
    for (int s = g.inventory_last + 1; s < kCarriedSlots; ++s)
      EXPECT_EQ(g.inventory[s], -1) << "slot " << s << " after the last";
    return out;
  }
};

TEST_F(Inventory, ObjectsFillTheSlotsInOrderAndRemovalsCloseTheGap) {
  add_object(5);
  EXPECT_EQ(g.inventory[0], 5);
  EXPECT_EQ(g.inventory_last, 0);

  carry({1, 2, 3, 4});
  voleur1(2);
  EXPECT_EQ(carried(), (std::vector<int>{1, 3, 4}));
  voleur1(9);  // not carried
  EXPECT_EQ(carried(), (std::vector<int>{1, 3, 4}));
  remove_slot(2);
  EXPECT_EQ(carried(), (std::vector<int>{1, 3}));
  remove_slot(5);  // past the last filled slot
  EXPECT_EQ(carried(), (std::vector<int>{1, 3}));
  voleur1(1);
  voleur1(3);
  EXPECT_EQ(g.inventory_last, -1);
  EXPECT_EQ(carried(), std::vector<int>{});
  EXPECT_FALSE(carries(3));
}

TEST_F(Inventory, ASeventeenthObjectIsNotAdded) {
  for (int n = 1; n <= 16; ++n) add_object(n);
  ASSERT_EQ(g.inventory_last, 15);
  add_object(17);
  EXPECT_EQ(g.inventory_last, 15);
  EXPECT_EQ(g.inventory[15], 16);
  EXPECT_EQ(g.inventory[16], -1) << "the element after the slots is never written";
  EXPECT_FALSE(carries(17));
}

TEST_F(Inventory, TheSelectionStaysOnItsObject) {
  struct Case {
    int selected;
    int removed_slot;
    int selected_after;
  };
  // Carried: 4, 5, 6, 7, 8.
  const Case cases[] = {
      {3, 1, 2},    // a slot before the selection: it moves up with its object
      {3, 3, -1},   // the selected slot itself: the selection ends
      {1, 3, 1},    // a later slot changes nothing
      {-1, 0, -1},  // nothing selected stays so
      {2, 9, 2},    // no such slot: nothing moves
  };
  for (const Case& c : cases) {
    carry({4, 5, 6, 7, 8});
    g.selected_slot = static_cast<int16_t>(c.selected);
    remove_slot(c.removed_slot);
    EXPECT_EQ(g.selected_slot, c.selected_after) << c.selected << " " << c.removed_slot;
  }
  carry({4, 5, 6});
  g.selected_slot = 2;
  voleur1(4);
  EXPECT_EQ(selected_object(), 6);
  remove_selected_slot();
  EXPECT_EQ(carried(), (std::vector<int>{5}));
  EXPECT_EQ(selected_object(), 0);
}

TEST_F(Inventory, SlotsAndObjectsOutsideTheirRangesReadAsNone) {
  carry({3, 7});
  for (int slot : {-1, 2, 16, 400}) EXPECT_EQ(object_in_slot(slot), 0) << slot;
  g.inventory[1] = 0;  // a save may hold "no object" in a slot
  EXPECT_EQ(object_in_slot(1), 0);
  g.inventory_last = 99;  // a damaged record reads no further than the slots
  EXPECT_EQ(object_in_slot(20), 0);
  EXPECT_FALSE(carries(-1));
  for (int n : {0, 21, -1}) EXPECT_FALSE(is_object(n)) << n;
}

TEST_F(Inventory, TheftsAndHandOversTakeOnlyWhatIsCarried) {
  carry({3, 10, 8, 9, 12, 7});
  g.pentagon_held = g.pentagram_held = g.goblets_held = g.flasks_held = -1;
  g.glass_state = 2;
  voler_more();
  EXPECT_EQ(carried(), std::vector<int>{7});
  EXPECT_EQ(g.pentagon_held, 0);
  EXPECT_EQ(g.pentagram_held, 0);
  EXPECT_EQ(g.goblets_held, 0);
  EXPECT_EQ(g.flasks_held, 0);
  EXPECT_EQ(g.glass_state, 0);
  EXPECT_EQ(g.objects_stolen, -1);

  carry({1, 8, 2, 3});
  g.flasks_held = -1;
  voleur();
  EXPECT_EQ(carried(), (std::vector<int>{1, 2}));
  EXPECT_EQ(g.flasks_held, -1) << "the castle theft leaves the flasks";

  carry({16, 10, 18, 5});
  g.pentagram_held = -1;
  g.pentacle_pieces = 4;
  gardien5p();
  EXPECT_EQ(g.pentagram_held, 0);
  gardien5();
  EXPECT_EQ(g.pentacle_pieces, 0);
  give_livre();
  EXPECT_EQ(carried(), std::vector<int>{5});
}

}  // namespace
}  // namespace orv
