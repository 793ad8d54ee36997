// The hotspot cursors: the pointer picture alone tells the player what a zone does (lead on,
// look, use, talk, the torch, hide). The cursor of a zone comes from the cursor table, walked
// from its first row; the move cursor's arrow from the arrow table. One row per line, in their
// order of evaluation.
#include "scenes/cursors.h"

#include "engine/game.h"
#include "engine/pointer.h"
#include "engine/scene_questions.h"
#include "engine/state.h"
#include "scenes/scene_click.h"

namespace orv {
namespace {

using namespace rules;
using enum Cursor;
using enum Arrow;

// A row that names its zones leaves the other zones to the rows below it; Else takes them.
const ZoneTest Else = AnyZone;

// clang-format off
const std::vector<ZoneRow<Cursor>> kCursors = {
    // number, key, when, the zones' cursors
    {1, Scene("POLICE").in("CHATEAU"), nullptr, {{AnyZone, Move}}},
    {2, Scene("POIT15BIS"), nullptr, {{AnyZone, Look}}},
    {3, Scene("HIDE").in("ARCHER"), nullptr, {{AnyZone, Move}}},
    {4, Scene("EX_IGOR"), nullptr, {{1, Move}, {2, Hide}}},
    {5, Scene("VERO22", "VEROZOI"), nullptr, {{AnyZone, Look}}},
    {6, Scene("COUHE09PARCH"), nullptr, {{AnyZone, Use}}},
    {7, Scene("LIVRE02").in("MAXIME"), nullptr, {{AnyZone, Look}}},
    {8, Scene("CHAT203", "CHAT205", "CHAT207", "CHAT212", "CHAT215", "CHAT217"), nullptr, {{AnyZone, Torch}}},
    {9, Scene("CHAT209"), nullptr, {{2, Torch}, {Else, Use}}},
    {10, Scene("CHAT213"), nullptr, {{1, Torch}, {Else, Use}}},
    {11, Scene("SCALAP"), nullptr, {{AnyZone, Use}}},
    {12, SceneContains("ENIGMA"), nullptr, {{AnyZone, Move}}},
    {13, Scene("ZOOMLABO2"), nullptr, {{AnyZone, Use}}},
    {14, Scene("ZOOMLABO2O"), nullptr, {{AnyZone, Look}}},
    {15, Scene("COFFRELABO", "COFFRELABOO"), nullptr, {{AnyZone, Use}}},
    {16, Scene("IGOROMBRE"), nullptr, {{1, Move}, {Else, Look}}},
    {17, Scene("PRISKEY", "PRISON06"), nullptr, {{AnyZone, Use}}},
    {18, Scene("PRISON5"), nullptr, {{1, Look}, {Else, Move}}},
    {19, Scene("PRISON07"), nullptr, {{1, Use}, {Else, Look}}},
    {20, Scene("MAISIN15", "MAISIN15A"), [] { return g.phone_stage == 1; }, {{AnyZone, Use}}},
    {21, Scene("SP1", "SP2"), nullptr, {{AnyZone, Look}}},
    {22, Scene("STARTMA", "STARTAL", "PAUL1", "PAUL2", "PAUL3"), nullptr, {{AnyZone, Move}}},
    {23, Scene("STARTAL1"), nullptr, {{AnyZone, Use}}},
    {24, Scene("IR02D").in("INTER"), nullptr, {{AnyZone, Look}}},
    {25, Scene("IR03").in("INTER"), nullptr, {{AnyZone, Use}}},
    {26, Place("INTER"), nullptr, {{AnyZone, Move}}},
    {27, Scene("ZOOMPORTE"), nullptr, {{AnyZone, Use}}},
    {28, Scene("LABOXI").in("LABO"), nullptr, {{3, Look}, {Else, Move}}},
    {29, (Scene("ZOOMBIBLIO") || SceneContains("BOOK")).in("LABO"), nullptr, {{AnyZone, Use}}},
    {30, Scene("ROUIL14A").in("ROUILLE"), nullptr, {{AnyZone, Talk}}},
    {31, Scene("JOURNAL").in("ROUILLE"), nullptr, {{AnyZone, Look}}},
    {32, Scene("DAREK3O").in("ROUILLE"), nullptr, {{1, Use}, {2, Look}, {Else, NoChange}}},
    {33, Scene("DAREK3").in("ROUILLE"), nullptr, {{AnyZone, Look}}},
    {34, Scene("ROUIL30A", "CRETOUR", "FINC1", "FINCR1").in("ROUILLE"), nullptr, {{AnyZone, Move}}},
    {35, Scene("FINCR2", "FINCR21", "FINC2", "FINC2A").in("ROUILLE"), nullptr, {{1, Look}, {2, Move}, {Else, NoChange}}},
    {36, Scene("FINC4").in("ROUILLE"), nullptr, {{AnyZone, Move}}},
    {37, Scene("SALLEA", "SALLEB", "SALLEX", "SALLED"), nullptr, {{1, Use}, {Else, Move}}},
    {38, Scene("SALLE5"), nullptr, {{1, Look}, {Else, Move}}},
    {39, Scene("SALLE5Z"), nullptr, {{AnyZone, Use}}},
    {40, Scene("LABO1"), nullptr, {{Zones(2, 3), Look}}},
    {41, Scene("DROMOS") || SceneContains("ZOOMTFIOLES").longer_than(11), nullptr, {{AnyZone, Use}}},
    {42, Scene("LABO2"), nullptr, {{Zones(1, 2, 5), Look}}},
    {43, Scene("LABO_5", "LABO_5N"), nullptr, {{AnyZone, Use}}},
    {44, Scene("COUHE08"), nullptr, {{AnyZone, Look}}},
    {45, Scene("VIRGIN26") || SceneContains("ECU0"), nullptr, {{AnyZone, Use}}},
    {46, Scene("ECU", "CHAT118", "SALON12", "VIRGIN24", "VIRGIN25", "ROUIL07", "DAREK2", "ROUIL13", "CIMET13", "VERO21", "ZOOM", "GIRL2", "MAISON32", "COUHE14", "RIVI27", "RIVI28"), nullptr, {{1, Look}}},
    {47, Scene("RIVI29"), nullptr, {{AnyZone, Use}}},
    {48, Scene("RIVI21", "RIVI22", "MAISIN02"), nullptr, {{AnyZone, Move}}},
    {49, Scene("TELEZOOM"), nullptr, {{AnyZone, Use}}},
    {50, Scene("BUREAU05", "BUREAU05F"), nullptr, {{Zones(1, 2, 3, 4), Look}, {5, Move}, {6, Use}}},
    {51, Scene("MAISON_ESCALIER"), nullptr, {{3, Use}, {Else, Move}}},
    {52, Scene("TIROIR"), nullptr, {{AnyZone, Look}}},
    {53, Scene("BUREAU01", "BUREAU01F"), nullptr, {{Zones(1, 4), Look}, {2, Move}}},
    {54, Scene("BUREAU02", "CHAMBRE4"), nullptr, {{AnyZone, Move}}},
    {55, Scene("CHAMBRE3"), nullptr, {{2, Look}}},
    {56, Scene("BUREAUCD"), nullptr, {{3, Look}}},
    {57, Scene("SAC"), nullptr, {{AnyZone, Use}}},
    {58, Scene("GIRL1"), nullptr, {{AnyZone, Look}}},
    {59, Scene("BMW02"), nullptr, {{Zones(1, 2), Look}}},
    {60, Scene("MAISIN20"), nullptr, {{Zones(2, 3), Look}}},
    {61, Scene("MAISIN04", "MAISIN4"), nullptr, {{1, Move}, {Zones(2, 3), Look}}},
    {62, Scene("MAISIN13"), nullptr, {{Zones(1, 3), Look}}},
    {63, Scene("MAISIN03", "MAISIN05"), nullptr, {{Zones(1, 2), Look}}},
    {64, Scene("VERO2B", "MAISIN01", "CHAT131"), nullptr, {{2, Look}}},
    {65, Scene("MAISON13"), nullptr, {{Zones(1, 3, 4), Move}, {2, Look}}},
    {66, Scene("MAISON21"), nullptr, {{1, Move}}},
    {67, Scene("CHAT133"), nullptr, {{2, Move}, {3, Look}}},
    {68, Scene("CHAT135"), nullptr, {{2, Move}, {Else, Look}}},
    {69, Scene("SALON14"), nullptr, {{4, Look}}},
    {70, Scene("POIT5", "ROUIL08", "SALON14", "CHAT123A"), nullptr, {{3, Look}}},
    {71, Scene("CHAT122"), nullptr, {{AnyZone, Move}}},
    {72, Scene("CHAT117"), nullptr, {{2, Move}, {Zones(3, 4, 5), Look}}},
    {73, Scene("CHAT117A"), nullptr, {{3, Look}, {Else, Move}}},
    {74, Scene("MOTHE06", "MOTHE08", "MOTHE09", "MOTHE10", "MOTHE16"), nullptr, {{AnyZone, Move}}},
    {75, Scene("MOTHE15", "MOTHE15E"), nullptr, {{Zones(1, 2), Look}}},
    {76, Scene("2ROUI7"), nullptr, {{Zones(1, 2, 3), Look}}},
    {77, Scene("ATELI09"), nullptr, {{1, Look}}},
    {78, Scene("ARCHER3"), nullptr, {{AnyZone, Move}}},
    {79, Scene("ARCHER31"), nullptr, {{1, Look}}},
    {80, Scene("ATELI07"), nullptr, {{AnyZone, Move}}},
    {81, Scene("ATELI07A"), nullptr, {{1, Move}}},
    {82, Scene("ARCHER1"), nullptr, {{AnyZone, Use}}},
    {83, Scene("EXITLOOK"), nullptr, {{1, Look}}},
    {84, Scene("ARCHER01", "EXGROT", "EXITGROT", "EXITLOOK", "GRO1", "NOIR", "NOIR1"), nullptr, {{AnyZone, Move}}},
    {85, Scene("GRO2"), nullptr, {{1, Move}, {2, Use}}},
    {86, Scene("ZOOMDORT"), nullptr, {{1, Use}, {Zones(2, 3), Move}}},
    {87, Scene("DORT_PIERRS"), nullptr, {{1, Use}, {2, Move}}},
    {88, Scene("INGROTFOOT"), nullptr, {{3, Use}}},
    {89, Scene("INGROT", "INGROTFOOT"), nullptr, {{1, Move}, {2, Look}}},
    {90, Scene("IMAGE01"), nullptr, {{AnyZone, Move}}},
    {91, Scene("ARCHER20"), nullptr, {{2, Move}}},
    {92, Place("CHEVAL") || Place("EAUX") || Place("MARCHE") || Place("VIRGIN"), nullptr, {{AnyZone, Move}}},
    {93, Scene("CIMET05"), nullptr, {{Zones(1, 4), Look}, {Else, Move}}},
    {94, Scene("CIMET04", "CIMET03"), nullptr, {{AnyZone, Move}}},
    {95, Scene("CIMET06"), nullptr, {{1, Look}, {Else, Move}}},
    {96, Scene("CIMET07"), nullptr, {{AnyZone, Move}}},
    {97, Scene("CIMET12"), nullptr, {{2, Move}, {Else, Look}}},
    {98, Scene("POIT10"), nullptr, {{3, Look}, {Else, Move}}},
    {99, Scene("POIT1", "POIT12", "POIT4"), nullptr, {{AnyZone, Move}}},
    {100, Scene("POIT5"), nullptr, {{Zones(1, 2), Move}}},
    {101, Scene("TABACRET"), nullptr, {{AnyZone, Move}}},
    {102, Scene("2ROUI3F"), nullptr, {{AnyZone, Look}}},
    {103, Scene("2ROUI1", "DAREK1", "ROUIL01", "ROUIL02", "ROUIL04", "ROUIL20", "ROUIL06"), nullptr, {{AnyZone, Move}}},
    {104, Scene("ROUIL07"), nullptr, {{2, Move}}},
    {105, Scene("ROUIL03"), nullptr, {{1, Move}}},
    {106, Scene("ROUIL25", "ROUIL24", "ROUIL26"), nullptr, {{AnyZone, Move}}},
    {107, Scene("ROUIL05"), nullptr, {{3, Look}, {Else, Move}}},
    {108, Scene("ROUIL11"), nullptr, {{2, Move}}},
    {109, Scene("ROUIL12"), nullptr, {{AnyZone, Look}}},
    {110, Scene("ROUIL08"), nullptr, {{Zones(1, 2, 4), Move}}},
    {111, Scene("VERO1", "VERO2"), nullptr, {{AnyZone, Move}}},
    {112, Scene("VERO20"), nullptr, {{AnyZone, Look}}},
    {113, Scene("VERO2B"), nullptr, {{1, Move}}},
    {114, Scene("PORTE00"), nullptr, {{1, Look}}},
    {115, Scene("LABO_OUT"), nullptr, {{3, Look}}},
    {116, Place("LABO"), nullptr, {{AnyZone, Move}}},
    {117, Scene("CHAT109"), nullptr, {{1, Look}, {Else, Move}}},
    {118, Scene("CHAT113"), nullptr, {{2, Look}, {Else, Move}}},
    {119, Scene("CHAT108"), nullptr, {{3, Look}, {Else, Move}}},
    {120, Scene("JARD", "CHAT101", "CHAT103", "CHAT104", "CHAT105", "CHAT106", "CHAT107", "CHAT111", "CHAT112", "CHAT114", "CHAT132", "CHAT218", "CHAT301", "CHAT302", "CHAT305", "CHAT306", "CHAT309", "SCALA", "SCALADN", "SCALAUP", "MOTOMAISON") || SceneContains("2MAIS0"), nullptr, {{AnyZone, Move}}},
    {121, Scene("SALON01"), nullptr, {{2, Look}, {Else, Move}}},
    {122, Scene("BUREAU21", "MAIS08", "MAIS10", "MAIS12", "MAIS16", "MAISON05", "MAISON06", "MAISON08", "MAISON09", "MAISON10", "MAISON11", "MAISON12", "MAISON17", "MAISON19", "MAISON25", "MAISON26", "MAISON27", "MAISON28", "SALON13", "SALON16", "SALON17"), nullptr, {{AnyZone, Move}}},
    {123, Scene("MAISON16"), nullptr, {{1, Use}, {Else, Move}}},
    {124, Scene("MAISON20"), nullptr, {{Zones(1, 2), Move}}},
    {125, Scene("MAISON22"), nullptr, {{1, Move}}},
    {126, Scene("MAISON23"), nullptr, {{AnyZone, Move}}},
    {127, Scene("MAISIN01"), nullptr, {{Zones(1, 4, 5), Move}, {3, Look}}},
    {128, Scene("MAISIN13"), nullptr, {{Zones(2, 4, 5), Move}}},
    {129, Scene("MAISIN20"), nullptr, {{1, Move}}},
    {130, Scene("MAISIN22"), nullptr, {{AnyZone, Move}}},
    {131, Scene("MAISON03", "MAISON19A", "POT11", "POT11A"), nullptr, {{1, Move}}},
    {132, Scene("SALON14"), nullptr, {{2, Move}}},
    {133, Scene("SALON15"), nullptr, {{AnyZone, Move}}},
    {134, Scene("STELEPASS"), nullptr, {{AnyZone, Look}}},
    {135, Scene("LIGU16"), nullptr, {{1, Look}}},
    {136, Scene("MARTIN2"), nullptr, {{AnyZone, Use}}},
    {137, Scene("LIGU08"), nullptr, {{2, Look}}},
    {138, Scene("LIGU17", "LIGU23"), nullptr, {{1, Use}}},
    {139, Scene("LIGU21"), nullptr, {{Zones(1, 2), Look}, {Else, Move}}},
    {140, Scene("LIGU29"), nullptr, {{2, Look}}},
    {141, Scene("LIGU10", "U1F"), nullptr, {{AnyZone, Use}}},
    {142, Place("MARTIN"), nullptr, {{AnyZone, Move}}},
    {143, AnyScene(), nullptr, {{AnyZone, Use}}},
};

// The arrow that the move cursor shows on a zone; every other zone keeps the forward arrow. No
// two rows name the same scene, so the first row that gives a zone its arrow is the only one.
const std::vector<ZoneRow<Arrow>> kArrows = {
    // number, key, when, the zones' arrows
    {1, Scene("POIT1"), nullptr, {{2, Left}}},
    {2, Scene("RIVI13"), nullptr, {{AnyZone, Right}}},
    {3, Scene("RIVI07"), nullptr, {{2, Right}}},
    {4, Scene("RIVI10"), nullptr, {{2, Left}}},
    {5, Scene("COUHE14"), nullptr, {{2, Right}}},
    {6, Scene("POIT4"), nullptr, {{AnyZone, Right}}},
    {7, Scene("POIT5"), nullptr, {{2, Right}}},
    {8, Scene("POIT10"), nullptr, {{2, Left}}},
    {9, Scene("POIT12"), nullptr, {{2, Left}}},
    {10, Scene("RIVI20"), nullptr, {{2, Right}}},
    {11, Scene("VIRGIN08"), nullptr, {{AnyZone, Right}}},
    {12, Scene("IR02"), nullptr, {{2, Left}, {3, Right}}},
    {13, Scene("IR02B"), nullptr, {{1, Left}, {2, Right}}},
    {14, Scene("MOTHE16"), nullptr, {{AnyZone, Left}}},
    {15, Scene("MOTHE09"), nullptr, {{AnyZone, Right}}},
    {16, Scene("MAISIN22"), nullptr, {{3, Right}}},
    {17, Scene("MAISON_ESCALIER"), nullptr, {{1, Left}, {2, Right}}},
    {18, Scene("BUREAU01", "BUREAU01F", "MAISON20"), nullptr, {{2, Right}}},
    {19, Scene("MAISIN01"), nullptr, {{4, Right}}},
    {20, Scene("MAISON11"), nullptr, {{2, Left}}},
    {21, Scene("SALON13"), nullptr, {{1, Right}}},
    {22, Scene("LIGU05"), nullptr, {{1, Left}}},
    {23, Scene("LIGU06"), nullptr, {{2, Right}}},
    {24, Scene("LIGU08"), nullptr, {{4, Right}}},
    {25, Scene("LIGU16"), nullptr, {{2, Left}}},
    {26, Scene("LIGU12"), nullptr, {{1, Left}}},
    {27, Scene("LIGU21"), nullptr, {{3, Left}}},
    {28, Scene("CIMET03"), nullptr, {{1, Right}}},
    {29, Scene("ROUIL02"), nullptr, {{1, Left}}},
    {30, Scene("ROUIL07"), nullptr, {{2, Right}}},
    {31, Scene("ROUIL26"), nullptr, {{AnyZone, Right}}},
    {32, Scene("LABO2"), nullptr, {{4, Left}, {3, Right}}},
    {33, Scene("LABOXI"), nullptr, {{1, Left}, {2, Right}}},
    {34, Scene("LABO3"), nullptr, {{2, Left}, {3, Right}}},
    {35, Scene("LABO1"), nullptr, {{1, Left}, {4, Right}}},
    {36, Scene("LABO_OUT"), nullptr, {{1, Left}, {2, Right}}},
    {37, Scene("PORTE00"), nullptr, {{2, Left}, {3, Right}}},
    {38, SceneContains("SALLE"), nullptr, {{2, Left}, {3, Right}}},
    {39, Scene("ARCHER20"), nullptr, {{2, Right}}},
    {40, Scene("ARCHER3"), nullptr, {{1, Right}}},
    {41, Scene("EXITLOOK"), nullptr, {{2, Left}}},
    {42, Scene("CHAT101", "CHAT111", "CHAT117", "CHAT132", "CHAT133"), nullptr, {{2, Right}}},
    {43, Scene("CHAT117A"), nullptr, {{2, Left}}},
    {44, Scene("CHAT122"), nullptr, {{2, Right}}},
    {45, Scene("VERO2"), nullptr, {{1, Left}}},
    {46, Scene("VIRGIN14"), nullptr, {{1, Left}, {3, Right}}},
};
// clang-format on

const plat::Picture& picture_of(Cursor cursor) {
  // A maintainer adding a Cursor value has to add a case here. The switch has no default, so an
  // unhandled value drops out of it and gets the Image1(5) picture, the same as Use, with no error
  // at run time.
  Game& w = game();
  switch (cursor) {
    // The move picture isn't fixed: Deplacement holds whichever arrow was last put into it. The
    // result is right for a zone only after select_cursor has reset Deplacement and Left_Right_Cur
    // has run for that same zone. Called earlier, this would hand back the arrow of the zone
    // handled before.
    case Move:
      return w.Deplacement.picture();
    case Look:
      return w.Magnify.picture();
    case Talk:
      return w.MouthCur.picture();
    case Torch:
      return w.Brandol.picture();
    case Hide:
      return w.HidePlayer.picture();
    // Use and NoChange both leave the switch for the shared return below. NoChange has no picture
    // of its own and is listed so that the switch covers it. select_cursor, the one caller,
    // filters it out first, so in practice this path serves Use.
    case Use:
    case NoChange:
      break;
  }
  // Image1 is indexed, and its entries are different pointers: 5 is the use cursor here, while
  // velo_cursor takes 2 and 4 from the same set. Changing the index changes what the player sees
  // on every Use zone, including those that reach the last row of the cursor table.
  return w.Image1(5).picture();
}

// Puts the zone's arrow into Deplacement, which holds the forward arrow until then.
void Left_Right_Cur(int zone) {
  // Changes the picture inside Deplacement and leaves the pointer on screen alone; the new arrow
  // shows once select_cursor passes that picture to set_scene_pointer. It runs for zones of every
  // cursor kind, so an arrow may be loaded for a zone that then shows another cursor. That does no
  // harm, because the next select_cursor call starts from the forward arrow again.
  Game& w = game();
  switch (move_arrow(zone)) {
    case Left:
      w.Deplacement.set_picture(w.Image12.picture());
      break;
    case Right:
      w.Deplacement.set_picture(w.Image13.picture());
      break;
    // Nothing is written for Forward, which relies on the caller having just loaded Image15.
    // Without that reset, a zone with no arrow row would keep the left or right arrow of the zone
    // before it.
    case Forward:
      break;
  }
}

}  // namespace

// The span is a view of the static table, not a copy, so it stays usable while the program runs.
// Rows come in evaluation order and are numbered from 1, so row number n sits at index n - 1. The
// table is built during static initialization, so another source file must not call this from its
// own static initializers.
std::span<const rules::ZoneRow<Cursor>> cursor_rows() { return kCursors; }
// The same kind of view as cursor_rows, over the arrow table. The two tables are numbered
// separately: row 12 here is about IR02, while row 12 of the cursor table is about scenes whose
// name contains ENIGMA.
std::span<const rules::ZoneRow<Arrow>> arrow_rows() { return kArrows; }

// Several rows may name the same scene and share out its zones, so the result depends on row
// order. With no place row matching, SALON14 gives Look for zone 4 (row 69), Look for zone 3 (row
// 70), Move for zone 2 (row 132) and Use for zone 1 (row 143). Moving a general row above a
// specific one would hide the specific one.
Cursor zone_cursor(int zone) {
  const Cursor* cursor = first_result<Cursor>(kCursors, zone);
  // Row 143 accepts any scene and zone, so the null case matters only if that row is removed.
  // NoChange normally comes from a row that says so: DAREK3O in ROUILLE gives it for zone 3
  // through the Else of row 32. Without that Else, zone 3 would go on down the table and end up
  // with Use.
  return cursor ? *cursor : NoChange;
}

// Answers for a zone whatever its cursor is; it doesn't check that the zone shows Move. In SALLEB,
// zone 3 matches row 38, because the scene name contains SALLE, and gives Right, while zone 1
// matches no arrow row.
Arrow move_arrow(int zone) {
  const Arrow* arrow = first_result<Arrow>(kArrows, zone);
  // Unlike the cursor table, the arrow table has no catch-all row, so a null result is the
  // ordinary case and means Forward. The test has to come before the dereference.
  return arrow ? *arrow : Forward;
}

// Works out the pointer for a zone of the current scene in a fixed order: reset the move picture,
// apply the zone's arrow, then choose the cursor and show it. In scene IR02 at place INTER, row 26
// gives Move for every zone; zone 1 then shows Image15, zone 2 Image12 (Left) and zone 3 Image13
// (Right).
void select_cursor(int zone) {
  Game& w = game();
  // This reset must come before Left_Right_Cur. Placed after it, it would overwrite the arrow just
  // chosen and every move zone would point forward.
  w.Deplacement.set_picture(w.Image15.picture());
  Left_Right_Cur(zone);
  const Cursor cursor = zone_cursor(zone);
  // On NoChange the pointer already on screen stays, but Deplacement has still been reset and
  // given the zone's arrow above. Code that reads Deplacement afterwards sees this zone's arrow,
  // even though the pointer wasn't touched.
  if (cursor != NoChange) set_scene_pointer(picture_of(cursor));
}

// Returns true only when the travel pointer, Image1(4), has been set. The two false results
// differ: one has changed the pointer and the other has not, so a caller can't take false to mean
// that nothing happened. The limit is strict: y = 350 still goes on to the entry test, and y = 351
// does not.
bool velo_cursor(float y) {
  Game& w = game();
  // The lower part of the scene is where the zones of the ground lie: no travel there.
  if (y > 350) {
    // This branch comes before the entry test, so the low part of the scene gets Image1(2) whether
    // or not the player is at a place entry, and neither travel flag is written.
    set_scene_pointer(w.Image1(2).picture());
    return false;
  }
  // Away from a place entry the function leaves both the pointer and the flags as they were, so
  // whatever pointer was set before stays on screen.
  if (!at_place_entry()) return false;
  // The house entrance is where the player first finds the bicycle's way out.
  if (current_scene() == "MAISON03") g.travel_area_seen = -1;
  // Written on each call that gets this far, in any scene, whereas travel_area_seen is set only in
  // MAISON03. Nothing in this function sets either flag back, so leaving the travel area through
  // one of the false returns keeps them at -1.
  g.travel_cursor_shown = -1;
  set_scene_pointer(w.Image1(4).picture());
  return true;
}

}  // namespace orv
