/*
 * Keeps the carried objects in the shared state g as a run of slots ending at inventory_last.
 * Additions extend the run, removals close it up again, and both report to the observer once the
 * record is consistent. The thefts and hand-overs reset their counters, where they have any, and
 * remove objects by number through voleur1.
 */
#include "objects/inventory.h"

#include <algorithm>

#include "engine/state.h"

namespace orv {

std::function<void(const std::string&)> inventory_observer;

namespace {

// The last filled slot, kept within the slots whatever the record says.
int last_slot() { return std::clamp<int>(g.inventory_last, -1, kCarriedSlots - 1); }

void tell(char sign, int n) {
  if (inventory_observer) inventory_observer(sign + std::to_string(n));
}

}  // namespace

bool is_object(int n) { return n >= kFirstObject && n <= kLastObject; }

bool carries(int n) {
  if (!is_object(n)) return false;
  for (int slot = 0; slot <= last_slot(); ++slot)
    if (g.inventory[slot] == n) return true;
  return false;
}

int object_in_slot(int slot) {
  // With nothing carried last_slot() is -1, so this refuses slot 0 too.
  if (slot < 0 || slot > last_slot()) return 0;
  const int n = g.inventory[slot];
  return is_object(n) ? n : 0;
}

int selected_object() { return object_in_slot(g.selected_slot); }

void add_object(int n) {
  const int next = last_slot() + 1;
  if (next >= kCarriedSlots) return;
  g.inventory[next] = static_cast<int16_t>(n);
  g.inventory_last = static_cast<int16_t>(next);
  tell('+', n);
}

void remove_slot(int slot) {
  const int last = last_slot();
  if (slot < 0 || slot > last) return;
  // Read before the shift overwrites it. Removing slot 1 of 0..3 moves slots 2 and 3 down to 1 and
  // 2, empties slot 3 and leaves inventory_last at 2; a selection on 3 becomes 2.
  const int n = g.inventory[slot];
  for (int i = slot; i < last; ++i) g.inventory[i] = g.inventory[i + 1];
  g.inventory[last] = -1;
  g.inventory_last = static_cast<int16_t>(last - 1);
  if (g.selected_slot == slot)
    g.selected_slot = -1;
  else if (g.selected_slot > slot)
    --g.selected_slot;
  tell('-', n);
}

void voleur1(int n) {
  for (int slot = 0; slot <= last_slot(); ++slot) {
    if (g.inventory[slot] == n) {
      remove_slot(slot);
      return;
    }
  }
}

void remove_selected_slot() { remove_slot(g.selected_slot); }

void voleur() {
  g.pentagon_held = g.pentagram_held = g.goblets_held = 0;
  for (int n : {10, 3, 8}) voleur1(n);
}

void voler_more() {
  g.pentagon_held = g.pentagram_held = g.goblets_held = g.flasks_held = g.glass_state = 0;
  g.objects_stolen = -1;
  for (int n : {10, 3, 8, 9, 12}) voleur1(n);
}

void gardien5p() {
  g.pentagram_held = 0;
  voleur1(10);
}

void gardien5() {
  g.pentacle_pieces = 0;
  voleur1(18);
}

void give_livre() { voleur1(16); }

}  // namespace orv
