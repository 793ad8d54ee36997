// Taking objects: one routine per pick-up, called by the scene rules of the scenes where the
// objects lie (and the newspaper and the pentacle pieces by the end of their videos).
#pragma once

namespace orv::coverage {
struct Table;
}

namespace orv {

void clef_ok();         // the first key (CLEF, CLEFPAUL); the click goes on
void no_take_clef();    // the second key's place, already emptied
void take_3();          // the three stones at the river
void retake_3();        // and again at the cave
void take_boule();      // a metal sphere from the laboratory's flasks
void take_calice();     // the chalice, once
void take_clef();       // the second key
void take_gobelets();   // the goblets, once
void take_journal();    // the newspaper, after the tobacco shop
void take_livre();      // the book
void take_max();        // the house plan
void take_morland();    // the Morland object, once
void take_msg();        // the parchment under the stones
void take_parkey();     // the laboratory chest's box and magic parchment
void take_penta();      // the two pieces given back at FIND5A
void take_pentakle();   // a pentacle piece, after a solved enigma
void take_pg();         // the shield's contents
void retake_pg();       // everything stolen, recovered from Darek
void take_plan();       // the Saint-Martin plan
void take_pots();       // the flasks; the click goes on
void take_recipient();  // the empty glass

// The scenes where take_boule is called: a sphere among the flasks, a scene whose name says
// ZOOMTFIOLES and more.
bool at_sphere_shelf();

// The pick-ups, in their order, for the report of the rows a run reached.
coverage::Table pickups_table();

}  // namespace orv
