// The carried objects: sixteen slots filled from slot 0 in the order the objects were obtained,
// never with a gap, and the slot chosen in the inventory window for the next use. Every routine
// that adds or takes away an object goes through this service.
#pragma once

#include <functional>
#include <string>

namespace orv {

// The object numbers of the game: 1 the first key ... 20 the magic parchment; 0 is no object.
inline constexpr int kFirstObject = 1;
inline constexpr int kLastObject = 20;
// Slots 0..15 hold objects; the record's seventeenth element is never filled.
inline constexpr int kCarriedSlots = 16;

// n is one of the twenty objects.
bool is_object(int n);
// Object n is in one of the filled slots.
bool carries(int n);
// The object in a filled slot; 0 for an empty or unknown slot.
int object_in_slot(int slot);
// The object chosen for the next use; 0 when none.
int selected_object();

// Object n into the next slot. With all sixteen slots filled nothing is added (the save file
// could not hold a seventeenth).
void add_object(int n);
// The slot emptied and the later objects moved up one slot. The selection stays on its object:
// it moves up with it, or ends when its own slot is removed.
void remove_slot(int slot);
// Object n taken away, if carried (`voleur1`).
void voleur1(int n);
// The selected object used up.
void remove_selected_slot();

// Thefts after the knock-outs and objects handed over.
void voleur();      // the castle prison: the two pieces and the goblets
void voler_more();  // Saint-Hermon: the pieces, the goblets, the flasks and the water
void gardien5p();   // the pentagram piece given at the guardian door
void gardien5();    // the complete pentacle placed
void give_livre();  // the book given to the guardian

// Tests only: told "+n" for each object added and "-n" for each taken away.
extern std::function<void(const std::string&)> inventory_observer;

}  // namespace orv
