// The zoom arrivals' two tables of (new scene, previous scene) pairs, one row a line in their
// order (engine/rules.h tells how a row reads). Every row is tried, whatever matched before.
#include "scenes/zoom_arrivals.h"

#include <string_view>
#include <vector>

#include "engine/rules.h"
#include "engine/state.h"
#include "objects/animations.h"
#include "platform/text.h"

namespace orv {
namespace {

using namespace rules;

// The player came from this scene by the last scene click (the names are written as the keys
// are, so "POIT03" matches only that name).
bool came_from(std::string_view scene) { return plat::ucase(g.previous_scene) == scene; }

// clang-format off

// Scenes shown in the strip (kinds "+", "/" and "*").
const std::vector<Rule> kZoomPairs = {
    // number, new scene, zone, previous scene, then do, and ...
    {1,  Scene("GIRL1"),       AnyZone, [] { return came_from("SALON16"); }, zzz, GoesOn},
    {2,  Scene("MAISON06"),    AnyZone, [] { return came_from("MAISON02"); }, zzz, GoesOn},
    {3,  Scene("MAISON05"),    AnyZone, [] { return came_from("MAISON09"); }, zzz, GoesOn},
    {4,  Scene("MAISON03"),    AnyZone, [] { return came_from("MAISON05"); }, zzz, GoesOn},
    {5,  Scene("2MAIS04A"),    AnyZone, [] { return came_from("2MAIS05A"); }, zzz, GoesOn},
    {6,  Scene("2MAIS03A"),    AnyZone, [] { return came_from("2MAIS04A"); }, zzz, GoesOn},
    {7,  Scene("2MAIS02A"),    AnyZone, [] { return came_from("2MAIS03A"); }, zzz, GoesOn},
    {8,  Scene("2MAIS01A"),    AnyZone, [] { return came_from("2MAIS02A"); }, zzz, GoesOn},
    {9,  Scene("MAISON28"),    AnyZone, [] { return came_from("2MAIS01A"); }, zzz, GoesOn},
    {10, Scene("MAISON11"),    AnyZone, [] { return came_from("MAISON26"); }, zzz, GoesOn},
    {11, Scene("MAISIN0"),     AnyZone, [] { return came_from("MAISIN01"); }, zzz, GoesOn},
    {12, Scene("MAISIN02"),    AnyZone, [] { return came_from("MAISIN13"); }, zzz, GoesOn},
    {13, Scene("BUREAU01"),    AnyZone, [] { return came_from("MAISIN20"); }, zzz, GoesOn},
    {14, Scene("MAISON27"),    AnyZone, [] { return came_from("MAISON25"); }, zzz, GoesOn},
    {15, Scene("2MAIS01"),     AnyZone, [] { return came_from("MAISON27"); }, zzz, GoesOn},
    {16, Scene("2MAIS02"),     AnyZone, [] { return came_from("2MAIS01"); }, zzz, GoesOn},
    {17, Scene("2MAIS03"),     AnyZone, [] { return came_from("2MAIS02"); }, zzz, GoesOn},
    {18, Scene("2MAIS04"),     AnyZone, [] { return came_from("2MAIS03"); }, zzz, GoesOn},
    {19, Scene("2MAIS07"),     AnyZone, [] { return came_from("2MAIS06"); }, zzz, GoesOn},
    {20, Scene("LIGU02"),      AnyZone, [] { return came_from("LIGU04"); }, zzz, GoesOn},
    {21, Scene("POIT03"),      AnyZone, [] { return came_from("POIT01"); }, zzz, GoesOn},
    {22, Scene("POIT06"),      AnyZone, [] { return came_from("POIT05"); }, zzz, GoesOn},
    {23, Scene("POIT13"),      AnyZone, [] { return came_from("POIT12"); }, zzz, GoesOn},
    {24, Scene("VIRGIN09"),    AnyZone, [] { return came_from("VIRGIN05"); }, zzz, GoesOn},
    {25, Scene("VIRGIN14"),    AnyZone, [] { return came_from("VIRGIN12"); }, zzz, GoesOn},
    {26, Scene("VIRGIN20"),    AnyZone, [] { return came_from("VIRGIN14"); }, zzz, GoesOn},
    {27, Scene("VIRGIN22"),    AnyZone, [] { return came_from("VIRGIN20"); }, zzz, GoesOn},
    {28, Scene("ROGER12"),     AnyZone, [] { return came_from("ROGER10"); }, zzz, GoesOn},
    {29, Scene("ROGER14"),     AnyZone, [] { return came_from("ROGER12"); }, zzz, GoesOn},
    {30, Scene("ROUIL03"),     AnyZone, [] { return came_from("ROUIL06"); }, zzz, GoesOn},
    {31, Scene("ROUIL02"),     AnyZone, [] { return came_from("ROUIL03"); }, zzz, GoesOn},
    {32, Scene("MOTHE07"),     AnyZone, [] { return came_from("MOTHE10"); }, zzz, GoesOn},
    {33, Scene("MOTHE09"),     AnyZone, [] { return came_from("MOTHE08"); }, zzz, GoesOn},
    {34, Scene("MOTHE10"),     AnyZone, [] { return came_from("MOTHE16"); }, zzz, GoesOn},
    {35, Scene("CIMET02"),     AnyZone, [] { return came_from("CIMET04"); }, zzz, GoesOn},
    {36, Scene("VERO2"),       AnyZone, [] { return came_from("VERO1"); }, zzz, GoesOn},
    {37, Scene("VERO1B"),      AnyZone, [] { return came_from("VERO2B"); }, zzz, GoesOn},
};

// Pan scenes (kind "-").
const std::vector<Rule> kPanZoomPairs = {
    // number, new scene, zone, previous scene, then do, and ...
    {1,  Scene("BMW05"),      AnyZone, [] { return came_from("MAISON15"); }, zzz, GoesOn},
    {2,  Scene("BMW02"),      AnyZone, [] { return came_from("MAISON15"); }, zzz, GoesOn},
    {3,  Scene("ROGER30"),    AnyZone, [] { return came_from("ROGER29"); }, zzz, GoesOn},
    {4,  Scene("CHAT306"),    AnyZone, [] { return came_from("CHAT302"); }, zzz, GoesOn},
    {5,  Scene("CHAT308"),    AnyZone, [] { return came_from("CHAT306"); }, zzz, GoesOn},
    {6,  Scene("SALON12"),    AnyZone, [] { return came_from("SALON13"); }, zzz, GoesOn},
    {7,  Scene("PF"),         AnyZone, [] { return came_from("BUREAU05"); }, zzz, GoesOn},
};

// clang-format on

void zoom_arrival(RuleTable pairs) {
  // Cleared before the table is tried, so a value left by an earlier arrival can't carry over:
  // when no row matches, zzz isn't run from here and the flag is still 0 on return.
  g.zoom_drawn = 0;
  // The outcome is ignored because each row is marked GoesOn, so a match never cuts the pass
  // short. No new scene is listed twice within a table, which keeps an arrival to one matching
  // pair; a second row with the same pair would run zzz again. The previous scene is the one
  // scene_click stored before it stepped into the target. A click from POIT01 into POIT03 meets
  // row 21 of the strip's table, while the way back finds no row with POIT01 as the new scene and
  // runs nothing.
  run_rules(pairs);
}

}  // namespace

// The kind of the new scene decides which table is searched, not the kind of the scene left
// behind. A pair entered in the other table would never be tried for that arrival.
void zooming() { zoom_arrival(kZoomPairs); }
// Two rows here share the previous scene MAISON15 and differ in the new one, BMW05 or BMW02, so
// both halves of a pair are needed to tell the steps apart. Longer approaches are chained one
// click at a time: CHAT302 to CHAT306 is row 4, then CHAT306 to CHAT308 is row 5.
void zooming1() { zoom_arrival(kPanZoomPairs); }

// The tables are vectors filled during start-up, so this must not be called from another file's
// static initializer, which could run before they are built.
rules::RuleTable zoom_strip_pairs() { return kZoomPairs; }
// Row numbers start again at 1 in this table, so a number identifies a pair only together with its
// table: row 3 is ROGER30 here and MAISON05 in the strip's.
rules::RuleTable zoom_pan_pairs() { return kPanZoomPairs; }

}  // namespace orv
