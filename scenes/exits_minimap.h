// The two navigation aids below the scene view: the exits indicator (`ImagDir`, the figure with
// its lit panels) and the minimap (a floor plan of the place in `Picture2`, centred on the marker
// `Shape2`). Both are chosen by tables keyed by the scene and the place; a scene that no row
// names keeps what the scene before it showed.
#pragma once

#include <cstdint>
#include <span>

#include "engine/rules.h"

namespace orv {

// The exits indicator for the current scene: `ImagDir` takes the picture of one of the eight
// `Tessera`. Run after the override rules for every descriptor with a zone list.
void app_dir();
// The minimap for the current scene, when the table knows the scene.
void app_plano();
// Shows floor plan `plan` with the marker at (x, y) of the plan, the plan moved so that the
// marker sits at the centre of the minimap's window.
void appear_plano(int plan, int x, int y);

// Where a plan goes in the minimap's window, along one axis, before it lands on a whole pixel:
// window / 2 - size / 2 plus (size / 2 - marker) rounded half to even. Half a pixel is possible
// when the window or the plan has an odd size.
double plan_offset(int window, int size, int marker);
// The whole pixel a plan lands on: the computed offset rounded down, so that a half pixel always
// goes to the left or up (the marker then keeps its place on the screen from one odd size to
// the next).
int plan_landing(double offset);

// A row of the exits indicator's table: its section (rows sharing one are tried in order and the
// first that holds decides), the scenes and place it looks at, and the `Tessera` it shows.
struct ExitsRow {
  int section;
  rules::Key key;
  int16_t indicator;
};
// A place on the minimap: the plan and the marker's top-left corner in it.
struct MinimapPosition {
  int16_t plan, x, y;
};
// A row of the minimap's table: the scenes it names and their position.
struct MinimapRow {
  rules::Key key;
  MinimapPosition at;
};

// The tables, in their order of evaluation: the exits indicator's, and the minimap's exact names
// (looked up first) then its contains keys (in order).
std::span<const ExitsRow> exits_table();
std::span<const MinimapRow> minimap_exact_table();
std::span<const MinimapRow> minimap_contains_table();

}  // namespace orv
