// The hotspot cursors of the scene view: the cursor of each zone of the current scene, the arrow
// of the move cursor, and the travel (bicycle) cursor above the places' entry scenes.
#pragma once

#include <cstdint>
#include <span>

#include "engine/rules.h"

namespace orv {

// What a click on a zone will do, as the pointer shows it. NoChange leaves the pointer as it is.
enum class Cursor : uint8_t { Move, Look, Use, Talk, Torch, Hide, NoChange };
// The arrow the move cursor shows.
enum class Arrow : uint8_t { Forward, Left, Right };

// Shows the cursor of zone `zone` (1-based) of the current scene on the scene panel.
void select_cursor(int zone);
// The travel cursor at height `y` of a pointer over no zone: above the entry scenes' ground it
// shows the bicycle (and in the house entrance notes that the travel area was found) and gives
// true; below it shows the neutral pointer; elsewhere it does nothing.
bool velo_cursor(float y);

// The cursor and the arrow that the tables give zone `zone` of the current scene.
Cursor zone_cursor(int zone);
Arrow move_arrow(int zone);

// The tables, in their order of evaluation.
std::span<const rules::ZoneRow<Cursor>> cursor_rows();
std::span<const rules::ZoneRow<Arrow>> arrow_rows();

}  // namespace orv
