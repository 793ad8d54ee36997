/*
 * Answers the layouts and handlers of enigmas 3 and 4 by passing the routine's own name to
 * not_built_yet. The two layouts report as soon as init_eni calls them, while the handlers first
 * compare g.current_enigma with their enigma's number.
 */
#include "objects/later.h"

#include "engine/not_built.h"
#include "engine/state.h"
#include "objects/ngma.h"

namespace orv {

// The laboratory enigmas 3 and 4, whose controls the enigmas window lays out hidden. Each handler
// does nothing outside its own enigma.
void Ngma::init_eni3() { not_built_yet("init_eni3"); }
void Ngma::init_eni4() { not_built_yet("init_eni4"); }
void Ngma::Colonne_Click(int) {
  if (g.current_enigma == 3) not_built_yet("Colonne_Click");
}
void Ngma::Triangle_Click() {
  if (g.current_enigma == 3) not_built_yet("Triangle_Click");
}
void Ngma::S1_Zone_MouseDown(int, int, float, float) {
  if (g.current_enigma == 4) not_built_yet("S1_Zone_MouseDown");
}
void Ngma::S2_Zone_MouseDown(int, int, float, float) {
  if (g.current_enigma == 4) not_built_yet("S2_Zone_MouseDown");
}
void Ngma::S3_Zone_MouseDown(int, int, float, float) {
  if (g.current_enigma == 4) not_built_yet("S3_Zone_MouseDown");
}
void Ngma::P_Zone_Click() {
  if (g.current_enigma == 4) not_built_yet("P_Zone_Click");
}
void Ngma::B_Zone_Click() {
  if (g.current_enigma == 4) not_built_yet("B_Zone_Click");
}
void Ngma::C_Zone_Click() {
  if (g.current_enigma == 4) not_built_yet("C_Zone_Click");
}
// Picture1 is the surface of all the enigmas, so pointer moves arrive here in enigmas 1 to 3 as
// well and must pass silently.
void Ngma::Picture1_MouseMove(int, int, float, float) {
  if (g.current_enigma == 4) not_built_yet("Picture1_MouseMove");
}

}  // namespace orv
