// The scene override rules: the story adapts each scene read from the disc. They hide zones by
// lowering the zone count, send zones and the turn arrows elsewhere, play a few one-time arrival
// sounds and note that a few scenes were seen. One row per line, in their order of evaluation
// (rules.h tells how a row reads).
#include "scenes/overrides.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/acts.h"
#include "engine/game.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "objects/computer.h"
#include "platform/app.h"
#include "platform/text.h"
#include "scenes/danger_meter.h"
#include "scenes/exits_minimap.h"
#include "story/dialogue.h"

namespace orv {
namespace {

using namespace rules;

// The zones the descriptor just gave. A row may hide zones but never brings back the previous
// scene's rectangles and targets, which stay in the arrays above the count.
int zones_read = 0;

// The count is a template parameter so that each use, such as keep_zones<2>, is a plain function
// without arguments, which a row can hold as its action.
template <int Count>
void keep_zones() {
  // The limit is what the descriptor gave, not the present count. With 5 zones read, keep_zones<2>
  // followed by keep_zones<3> ends at 3; with 2 zones read, both end at 2.
  g.zone_count = static_cast<int16_t>(std::min(Count, zones_read));
}

// Changes only where the zone leads. The zone count stays as it is, so a target written to a zone
// above the count does not bring that zone back.
void lead(int zone, const char* target) { g.zone_targets[zone] = target; }
// Slot 2 of the scene names holds the turn's destination, apart from the zone targets. When
// several rows write it the last one wins: in 2MAIS08A, rule 62 replaces the MOTOMAISON of rule 25
// if both hold.
void turn_to(const char* scene) { g.scene_names[2] = scene; }

// True when the whole typed text equals one of the answers. The answers must be written in upper
// case, because only the typed side is converted.
bool text1_is(std::initializer_list<const char*> answers) {
  const std::string typed = plat::ucase(game().Text1.text());
  // Comparing against a std::string matches the characters of each answer, not the address of its
  // literal.
  return std::find(answers.begin(), answers.end(), typed) != answers.end();
}

// The computer's words that open its documents alone, not the Internet.
bool text1_opens_documents_only() {
  // The result is a pointer that can be null, so it is tested before its internet field is read;
  // on null, rule 84 does not act.
  const Password* word = password_for(game().Text1.text());
  return word && !word->internet;
}

// R: Darek is beaten, the stolen objects are back and the pentagram is not held.
bool objects_back() {
  // Shared by rules 28 to 31. Three of them add their own test of book_taken in the row; rule 29
  // takes this condition alone and leaves the book to mothe18b_turn.
  return g.rouille_knockout_done == -1 && g.objects_recovered == -1 && g.pentagram_held == 0;
}
// V: the house as it is on the second visit.
bool second_visit() {
  // Any one of the three is enough. Rules 62 and 63 also ask for a stage below 4, which rules out
  // the stage 5 case, so there only visit_mode 1 or journal_stage 2 can make it hold.
  return g.visit_mode == 1 || g.second_visit_stage == 5 || g.journal_stage == 2;
}
// False only at stage 4 with a journal stage other than 2. At stage 3 the way is open whatever the
// journal says, and it is open again once rule 64 has moved stage 4 on to 5.
bool tabac_way() { return g.second_visit_stage != 4 || g.journal_stage == 2; }

// This is a sum, so it counts the marks only as long as each holds 0 or 1. Marks must be set with
// 1, as rule 10 does, and not with the -1 used by the other flags: a -1 would lower the sum and
// rule 11, which wants exactly 5, would not hold.
int lab_marks_set() {
  int sum = 0;
  for (int16_t mark : g.lab_marks) sum += mark;
  return sum;
}

// The laboratory's way out: the outside once the exit is open, the door before, the locked
// passage while it is locked.
std::string lab_exit() {
  // Built as a std::string, which lead and turn_to do not accept, so rules 16 to 18 assign the
  // result to their slots directly: the turn in LABO3, zone 4 in LABO2 and LABO1.
  std::string exit = g.lab_exit_open != 0 ? "labo_out" : "porte00";
  // Tested last so that the lock wins: with both flags nonzero the result is laboxi, not labo_out.
  if (g.lab_exit_locked != 0) exit = "laboxi";
  return exit;
}

// Rule 1 calls this for every scene before any other row, so the minimap and the meter are updated
// even when a later row ends the rules. The meter therefore sees the story flags as they stood
// before this pass: a clue that rule 20 sets counts for it from the next pass on.
void plan_and_danger() {
  app_plano();
  hades(g.place_dir);
}

// Rule 8 holds while news_step is 0, so moving it to 1 keeps the following scenes from making the
// news pending again.
void news_due() {
  g.news_step = 1;
  g.news_pending = -1;
}

// The flag is raised before the dialogue opens, so that rule 11 no longer holds if the rules run
// again meanwhile. Rule 11 also ends the table, and on that pass none of the rows after it act.
void lab_complete() {
  g.lab_complete_announced = -1;
  display_dialog();
}

// The number is always appended, zero included: sphere_placed 0 leads to DROMOS0 and 3 to DROMOS3.
void sphere_at_dromos() { g.zone_targets[1] = "DROMOS" + std::to_string(g.sphere_placed); }

void offered_sphere() {
  g.zone_targets[2] = "ZOOMTFIOLES";
  // Here zero adds nothing, unlike in sphere_at_dromos: 0 leaves ZOOMTFIOLES, while 2 gives
  // ZOOMTFIOLES2.
  if (g.sphere_offered != 0) g.zone_targets[2] += std::to_string(g.sphere_offered);
}

// Raises the flag that rule 19 tests for zero, so coming back to LABO1 does not repeat the sound.
void xeno_sound() {
  g.xeno_sound_played = -1;
  sound("sound\\xeno.wav", 3);
}

// Rule 27 redirects both doors together while knockout_stage is 1 or less, negative stages
// included. From stage 2 on, the descriptor's own targets stand.
void maison12_doors() {
  lead(1, "18");
  lead(2, "16");
}

// Rule 29 has already checked objects_back. Only the values -1 and 0 redirect the turn; with any
// other value it stays as the descriptor gave it.
void mothe18b_turn() {
  if (g.book_taken == -1) turn_to("MOTHE15");
  if (g.book_taken == 0) turn_to("MOTHE15E");
}

// Changes the turn and zone 2 in one row, so the two ways out of ROUIL06 switch together under the
// one condition of rule 34.
void rouil06_darek() {
  turn_to("DAREK2");
  lead(2, "ROUIL30A");
}

// Rule 58 can act on MAISON20 in the same pass, but it writes the turn while this writes zone 3,
// so neither undoes the other.
void maison20_to_workshop() {
  lead(3, "ATELI06");
  // The descriptor's sound for zone 3 came with the old target, so it is replaced along with it.
  g.zone_sounds[3] = "0";
}

// Darek's steps behind the door: the door, a step or a blow, one drawn at random.
void darek_footstep() {
  const char* step = "sound\\darhit.wav";
  // The second number is drawn only when the first is 0.66 or less. With evenly spread draws from
  // 0 to 1 that gives the door about 34 times in 100, the step about 44 (0.66 x 0.67) and the blow
  // about 22. Draws of 0.5 and then 0.2 leave darhit.
  if (plat::rnd() > 0.66)
    step = "sound\\dardoor.wav";
  else if (plat::rnd() > 0.33)
    step = "sound\\darstep.wav";
  // No flag is kept, so rule 76 plays a sound on every pass in CHAT123 while its condition holds,
  // unlike the siren or the xeno sound.
  sound(step, 1);
}

// The two tests are independent and the second one wins: with the stones placed and the parchment
// taken, zone 1 leads to couhe09pierre. With neither, it keeps the descriptor's target.
void couhe08_stones() {
  if (g.stones_placed == -1) lead(1, "couhe09parch");
  if (g.parchment_taken == -1) lead(1, "couhe09pierre");
}

// Raises the flag that rule 81 tests for zero, so later arrivals in POIT2 stay silent.
void siren() {
  sound("sound\\siren.wav", 1);
  g.siren_played = -1;
}

// Rule 91 has no condition, so zone 1 is rewritten on every arrival in LIGU23A: first with the
// usual target, then with martin2 only if all three values are zero. A single nonzero one keeps
// martin2a.
void martin_plan() {
  lead(1, "martin2a");
  if (g.rouille_knockout_done == 0 && g.shield_content == 0 && g.goblets_held == 0)
    lead(1, "martin2");
}

// The crows sound at most once per visit to the castle, at most four times in a game.
void crows() {
  // Counted before the choice, so the first call sees 1 and plays corb1, the second sees 2 and
  // plays corb3, and so on in turn. Rule 94 wants a count below 4, so the last call it allows
  // raises the count from 3 to 4.
  ++g.crow_sound_count;
  sound(g.crow_sound_count % 2 ? "sound\\corb1.wav" : "sound\\corb3.wav", 1);
  // Rule 94 also wants this flag at zero, so the crows stay silent until it is cleared, whatever
  // the count.
  g.crow_sound_played = -1;
}

// Two zones at the study's desk; the third once the computer's password is typed in.
Outcome maisin_desk() {
  // Cut to two first, so that the early return below leaves the third zone hidden.
  keep_zones<2>();
  // Going on leads to rule 107 for this scene, as no row between names it, so settle still runs.
  // With the right word the rules end here and settle is skipped.
  if (!text1_is({"OZMIRE", "VELTRA"})) return Outcome::kGoesOn;
  // Can raise the count from 2 back to 3 because keep_zones measures against zones_read. If the
  // descriptor gave only two zones, the count stays at 2.
  keep_zones<3>();
  return Outcome::kEnds;
}

// Reached only when no earlier row ended the rules; a scene stopped by rule 99, for example, gets
// no wait. It stands last so that the zone count, targets and turn are already final when pending
// events are handled.
void settle() {
  attente(0.02);
  plat::do_events();
  plat::do_events();
}

// clang-format off
const std::vector<Rule> kOverrides = {
    // number, key, zone, when, then do, and the rules ...
    {1, AnyScene(), AnyZone, nullptr, plan_and_danger, GoesOn},
    {2, Scene("MAISIN15", "MAISIN15A"), AnyZone, [] { return g.phone_stage != 1; }, keep_zones<0>, GoesOn},
    {3, Scene("GRO2").in("ARCHER"), AnyZone, [] { return g.igor_in_cave == -1; }, [] { lead(1, "EX_IGOR"); }, GoesOn},
    {4, Scene("NOIR1").in("ARCHER"), AnyZone, [] { return g.igor_in_cave == -1; }, [] { turn_to("EX_IGOR"); }, GoesOn},
    {5, Scene("EXITLOOK").in("ARCHER"), AnyZone, [] { return g.igor_in_cave == -1; }, [] { lead(1, "INGROTFOOT"); }, GoesOn},
    {6, Scene("CHAT132", "CHAT301"), AnyZone, [] { return g.castle_escape_stage == 1; }, [] { lead(1, "igorombre"); }, GoesOn},
    {7, Scene("CHAT109"), AnyZone, [] { return g.castle_escape_stage == 1; }, [] { turn_to("igorombre"); }, GoesOn},
    {8, AnyScene(), AnyZone, [] { return g.news_step == 0; }, news_due, GoesOn},
    {9, Scene("POIT1"), AnyZone, [] { return g.attr_perception < 65; }, keep_zones<1>, GoesOn},
    {10, Scene("LABO2", "LABO3", "ZOOMBIBLIO"), AnyZone, nullptr, [] { g.lab_marks[4] = 1; }, GoesOn},
    {11, Scene("LABO1"), AnyZone, [] { return g.lab_complete_announced == 0 && lab_marks_set() == 5; }, lab_complete, Ends},
    {12, Scene("ZOOMPORTE"), AnyZone, [] { return g.inter_reached == 0; }, keep_zones<0>, GoesOn},
    {13, Scene("DROMOS"), AnyZone, nullptr, sphere_at_dromos, GoesOn},
    {14, Scene("LABO2"), AnyZone, nullptr, offered_sphere, GoesOn},
    {15, Scene("COFFRELABO"), AnyZone, [] { return g.lab_chest_emptied == -1; }, [] { lead(1, "coffrelabov"); }, GoesOn},
    {16, Scene("LABO3"), AnyZone, nullptr, [] { g.scene_names[2] = lab_exit(); }, GoesOn},
    {17, Scene("LABO2"), AnyZone, nullptr, [] { g.zone_targets[4] = lab_exit(); }, GoesOn},
    {18, Scene("LABO1"), AnyZone, nullptr, [] { g.zone_targets[4] = lab_exit(); }, GoesOn},
    {19, Scene("LABO1"), AnyZone, [] { return g.lab_exit_open == -1 && g.prologue_done == 0 && g.xeno_sound_played == 0; }, xeno_sound, GoesOn},
    {20, AnyScene(), AnyZone, [] { return g.attr_luck > 61 || g.attr_perception > 80; }, [] { g.rouille_clues[1] = -1; }, GoesOn},
    {21, Scene("CHAT134"), AnyZone, [] { return g.attr_perception < 65; }, keep_zones<1>, GoesOn},
    {22, Scene("CHAT117"), AnyZone, [] { return g.attr_perception < 65; }, keep_zones<4>, GoesOn},
    {23, Scene("2MAIS08A"), AnyZone, [] { return g.knockout_stage < 0; }, keep_zones<0>, GoesOn},
    {24, Scene("2MAISO7"), AnyZone, [] { return g.victim_found == 0; }, [] { lead(1, "MOTOMAISON"); }, GoesOn},
    {25, Scene("2MAIS08A"), AnyZone, [] { return g.victim_found == 0; }, [] { turn_to("MOTOMAISON"); }, GoesOn},
    {26, Scene("CHAT102"), AnyZone, [] { return g.rouille_knockout_done == -1 && g.castle_return_stage == 2; }, [] { turn_to("CHAT101F"); }, GoesOn},
    {27, Scene("MAISON12"), AnyZone, [] { return g.knockout_stage <= 1; }, maison12_doors, GoesOn},
    {28, Scene("MOTHE09"), AnyZone, [] { return objects_back() && g.book_taken == 0; }, [] { lead(1, "MOTHE15E"); }, GoesOn},
    {29, Scene("MOTHE18B"), AnyZone, objects_back, mothe18b_turn, GoesOn},
    {30, Scene("MOTHE15"), AnyZone, [] { return objects_back() && g.book_taken == -1; }, [] { lead(2, "MOTHE32"); }, GoesOn},
    {31, Scene("MOTHE16"), AnyZone, [] { return objects_back() && g.book_taken == 0; }, [] { turn_to("MOTHE15E"); }, GoesOn},
    {32, Scene("CHAT107"), AnyZone, [] { return g.rouille_knockout_done == -1; }, keep_zones<0>, GoesOn},
    {33, Scene("ROUIL03"), AnyZone, [] { return g.rouille_knockout_done == -1; }, [] { turn_to("DAREK1"); }, GoesOn},
    {34, Scene("ROUIL06"), AnyZone, [] { return g.rouille_knockout_done == -1; }, rouil06_darek, GoesOn},
    {35, Scene("ROUIL01"), AnyZone, [] { return g.rouille_knockout_done == -1; }, [] { lead(1, "DAREK1"); }, GoesOn},
    {36, Scene("DAREK2"), AnyZone, [] { return g.rouille_knockout_done == -1; }, [] { lead(1, g.objects_recovered == -1 ? "DAREK3" : "DAREK3O"); }, GoesOn},
    {37, Scene("ATELI09"), AnyZone, [] { return g.ateli10_seen == 0; }, keep_zones<1>, GoesOn},
    {38, Scene("ATELI06"), AnyZone, [] { return g.ateli03_seen == -1; }, [] { lead(1, "ATELI07A"); }, GoesOn},
    {39, Scene("CHAMBRE2"), AnyZone, [] { return g.ateli03_seen == -1; }, [] { lead(1, "ATELI02"); }, GoesOn},
    {40, Scene("ATELI13"), AnyZone, [] { return g.ateli03_seen == -1; }, [] { turn_to("ATELI07A"); }, GoesOn},
    {41, Scene("GRIM01"), AnyZone, [] { return g.study_f_variant == -1; }, [] { turn_to("BUREAU01F"); }, GoesOn},
    {42, Scene("PF"), AnyZone, [] { return g.study_f_variant == -1; }, [] { turn_to("BUREAU05F"); }, GoesOn},
    {43, Scene("BUREAU09", "BUREAU09A"), AnyZone, [] { return g.study_f_variant == -1; }, [] { turn_to("BUREAU05F"); }, GoesOn},
    {44, Scene("CHAMBRE4"), AnyZone, [] { return g.study_f_variant == -1; }, [] { turn_to("BUREAU01F"); }, GoesOn},
    {45, Scene("BUREAU18"), AnyZone, [] { return g.study_f_variant == -1; }, [] { turn_to("BUREAU05F"); }, GoesOn},
    {46, Scene("POT11", "POT11A"), AnyZone, [] { return g.study_f_variant == -1; }, [] { lead(1, "BUREAU01F"); }, GoesOn},
    {47, Scene("BUREAU02"), AnyZone, [] { return g.study_f_variant == -1; }, [] { turn_to("BUREAU01F"); }, GoesOn},
    {48, Scene("MAISIN20"), AnyZone, [] { return g.study_f_variant == -1; }, [] { lead(1, "BUREAU01F"); }, GoesOn},
    {49, Scene("CHAMBRE3"), AnyZone, [] { return g.study_f_variant == -1; }, [] { lead(1, "BUREAU05F"); }, GoesOn},
    {50, Scene("TIROIR"), AnyZone, [] { return g.study_f_variant == -1; }, [] { turn_to("BUREAU05F"); }, GoesOn},
    {51, Scene("BUREAU01", "BUREAU01F"), AnyZone, [] { return g.ateli03_seen == -1; }, [] { turn_to("CHAMBRE4"); }, GoesOn},
    {52, Scene("BUREAU05", "BUREAU05F"), AnyZone, [] { return g.ateli03_seen == -1; }, [] { lead(5, "CHAMBRE4"); }, GoesOn},
    {53, Scene("MAISIN20"), AnyZone, [] { return g.ateli03_seen == -1; }, [] { turn_to("CHAMBRE5"); }, GoesOn},
    {54, Scene("MAISIN20"), AnyZone, [] { return g.study_f_variant == -1; }, [] { lead(1, "BUREAU01F"); }, GoesOn},
    {55, Scene("MAISON20"), AnyZone, [] { return g.second_visit_started == -1; }, maison20_to_workshop, GoesOn},
    {56, Scene("MAISON06"), AnyZone, second_visit, [] { lead(1, "MAIS08"); }, GoesOn},
    {57, Scene("MAISON09", "MAISON32"), AnyZone, second_visit, [] { turn_to("MAIS08"); }, GoesOn},
    {58, Scene("MAISON11", "MAISON20"), AnyZone, second_visit, [] { turn_to("MAIS10"); }, GoesOn},
    {59, Scene("MAISON13"), AnyZone, second_visit, [] { turn_to("MAIS12"); }, GoesOn},
    {60, Scene("MAISON19", "MAISON19A"), AnyZone, second_visit, [] { turn_to("MAIS18"); }, GoesOn},
    {61, Scene("MAISON17"), AnyZone, second_visit, [] { turn_to("MAIS16"); }, GoesOn},
    {62, Scene("2MAIS08A"), AnyZone, [] { return second_visit() && g.second_visit_stage < 4; }, [] { turn_to("2MAISP"); }, GoesOn},
    {63, Scene("2MAIS07"), AnyZone, [] { return second_visit() && g.second_visit_stage < 4; }, [] { lead(1, "2MAISP"); }, GoesOn},
    {64, Scene("CHAT106"), AnyZone, [] { return g.journal_stage == 2 && g.second_visit_stage == 4; }, [] { g.second_visit_stage = 5; }, GoesOn},
    {65, Scene("CHAT106"), AnyZone, [] { return g.visit_mode == 3; }, [] { lead(1, "police"); }, GoesOn},
    {66, Scene("2ROUI1"), AnyZone, tabac_way, [] { lead(1, "2ROUI3F"); }, GoesOn},
    {67, Scene("TABACRET"), AnyZone, tabac_way, [] { turn_to("2ROUI3F"); }, GoesOn},
    {68, Scene("PRISON07"), AnyZone, [] { return g.prison_clicks == 99; }, [] { lead(2, "priskey"); }, GoesOn},
    {69, Scene("FINC4"), AnyZone, [] { return g.gate_object_used == -1; }, [] { lead(1, "FINC5B"); }, GoesOn},
    {70, Scene("FINC4"), AnyZone, [] { return g.pentacle_placed == -1; }, [] { turn_to("FINCR21"); }, GoesOn},
    {71, Scene("FINCR1"), AnyZone, [] { return g.gate_object_used == -1; }, [] { turn_to("FINC5B"); }, GoesOn},
    {72, Scene("FINCR1"), AnyZone, [] { return g.pentacle_placed == -1; }, [] { lead(1, "FINCR21"); }, GoesOn},
    {73, Scene("FINCR21"), AnyZone, nullptr, [] { lead(1, "FINC31"); }, GoesOn},
    {74, Scene("FINC1"), AnyZone, [] { return g.pentacle_placed == -1; }, [] { lead(1, "FINC2A"); }, GoesOn},
    {75, Scene("CHAT122"), AnyZone, [] { return g.chalice_taken == -1 && g.glass_state == 2 && g.rouille_knockout_done == 0; }, [] { turn_to("CHAT123A"); }, GoesOn},
    {76, Scene("CHAT123"), AnyZone, [] { return g.chalice_taken == -1 && g.rouille_knockout_done == 0; }, darek_footstep, GoesOn},
    {77, Scene("BUREAU05", "BUREAU05F"), AnyZone, nullptr, [] { g.computer_active = 0; }, GoesOn},
    {78, Scene("COUHE08"), AnyZone, [] { return g.igor_wants_stones == -1 && g.stones_held == 0; }, couhe08_stones, GoesOn},
    {79, Scene("RIVI28"), AnyZone, [] { return g.stones_held == -1 || g.igor_wants_stones == -1; }, [] { lead(1, "rivi290"); }, GoesOn},
    {80, Scene("MAISIN20"), AnyZone, [] { return g.house_plan_taken == -1; }, [] { lead(3, "maxvide"); }, GoesOn},
    {81, Scene("POIT2"), AnyZone, [] { return g.siren_played == 0; }, siren, GoesOn},
    {82, Scene("CHAT117A"), AnyZone, nullptr, [] { lead(3, g.morland_object_taken != 0 ? "tirmarc0" : "tirmarc"); }, GoesOn},
    {83, Scene("ROUIL08"), AnyZone, [] { return g.glass_state > 0; }, [] { lead(3, "ROUIL21"); }, GoesOn},
    {84, Scene("BUREAUCD"), AnyZone, text1_opens_documents_only, [] { g.second_password_known = -1; }, GoesOn},
    // The first of these that holds is the last rule for the scene.
    {85, Scene("IMAGE00"), AnyZone, [] { return g.pentagon_held == -1; }, [] { lead(1, "find5"); }, Ends},
    {86, Scene("MOTHE18A", "MOTHE18D"), AnyZone, nullptr, [] { g.fatal_fall_armed = -1; }, Ends},
    {87, Scene("MOTHE18B"), AnyZone, nullptr, [] { g.fatal_fall_armed = 0; }, Ends},
    // Otherwise every one of these that holds acts.
    {88, Scene("BUREAU21"), AnyZone, [] { return g.flasks_held == -1 || g.objects_stolen == -1; }, [] { turn_to("POT11"); }, GoesOn},
    {89, Scene("LIGU13"), AnyZone, [] { return g.ligu17_switch == -1; }, [] { lead(1, "stelepass"); }, GoesOn},
    {90, Scene("LIGU35"), AnyZone, [] { return g.ligu17_switch == -1; }, [] { turn_to("stelepass"); }, GoesOn},
    {91, Scene("LIGU23A"), AnyZone, nullptr, martin_plan, GoesOn},
    {92, Scene("LIGU19"), AnyZone, [] { return g.ligu_hole_opened == -1; }, [] { lead(2, "LIGU23A"); }, GoesOn},
    {93, Scene("LIGU21"), AnyZone, [] { return g.ligu_hole_opened == -1; }, [] { lead(3, "LIGU23A"); }, GoesOn},
    {94, Scene("CHAT103"), AnyZone, [] { return g.crow_sound_played == 0 && g.chalice_taken == 0 && g.crow_sound_count < 4; }, crows, GoesOn},
    // Then the first of these that holds ends the rules; the last one ends them otherwise.
    {95, Scene("CHAT127"), AnyZone, [] { return g.martin_plan_taken == -1; }, keep_zones<0>, Ends},
    {96, Scene("CHAT213"), AnyZone, [] { return g.chalice_taken == -1 || g.chalice_in_place == 0 || g.castle_entered == 0; }, keep_zones<1>, Ends},
    {97, Scene("MAISIN04", "MAISIN4"), AnyZone, nullptr, maisin_desk, EndsOrGoesOn},
    {98, Scene("ROGER14"), AnyZone, [] { return g.cheval_scene_done == -1; }, keep_zones<0>, Ends},
    {99, Scene("BUREAU08"), AnyZone, nullptr, [] { g.bureau08_seen = -1; }, Ends},
    {100, Scene("ROUIL13"), AnyZone, [] { return g.rouil14a_seen == -1; }, [] { lead(1, "ROUIL14"); }, Ends},
    {101, Scene("MAISON15"), AnyZone, [] { return g.knockout_stage != 99 || second_visit(); }, keep_zones<0>, Ends},
    {102, Scene("MAISON15"), AnyZone, [] { return g.bmw05_death_seen == -1; }, [] { lead(1, "BMW02"); }, Ends},
    {103, Scene("MAISON22"), AnyZone, [] { return g.vehicle_ready == -1; }, keep_zones<1>, Ends},
    {104, Scene("MAISIN14"), AnyZone, [] { return g.attr_perception < 80; }, keep_zones<0>, GoesOn},
    {105, Scene("MAISIN14"), AnyZone, [] { return g.key1_taken == -1; }, keep_zones<0>, Ends},
    {106, Scene("POIT10"), AnyZone, [] { return g.key1_taken == -1; }, keep_zones<2>, Ends},
    {107, AnyScene(), AnyZone, nullptr, settle, Ends},
};
// clang-format on

}  // namespace

// Hands out the same table that zones_update runs, in the same order.
rules::RuleTable override_rules() { return kOverrides; }

// Must run once after each descriptor is read. A second run on the same scene would take the
// lowered count as the descriptor's: 4 zones cut to 2 would then count as 2 read, and
// keep_zones<3> could not restore the third.
void zones_update() {
  // Taken before the rules run, since every keep_zones among them compares with it; otherwise the
  // limit would be that of the previous scene.
  zones_read = g.zone_count;
  run_rules(kOverrides);
}

}  // namespace orv
