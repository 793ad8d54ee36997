// The world's start points: games as the story leaves them at a turn of its path, for the
// playthroughs that begin there ("#start NAME") and for a player (orv_make_demo --start NAME on
// a world already written).
#include <array>
#include <string>

#include "tools/demo/world.h"

namespace demo {
namespace {

// Chapter 5 about to begin, as chapter 4 leaves the story: the castle escaped and the screen of
// chapter 4 seen, the shield opened, the third enigma solved (three pieces of the pentacle), the
// glass filled at the Vierge's spring, Saint-Hermon's five clues gathered and the plant list
// found; the goblets, the pentagon, the pentagram and the stones carried. Still to find: the
// flasks, the chalice, the book, Darek's mail and Saint Hermon's epitaph. Marie stands at the
// Bois de la Vierge's entry.
orv::GameState chapter_5_begins() {
  orv::GameState s = game_at("virgin", "VIRGIN03", "VIRGIN02");
  s.prologue_done = -1;
  s.chapter_stage = 5;
  s.previous_scene = "VIRGIN03";
  // Marie's attributes.
  s.attr_perception = 80;
  s.attr_dexterity = 72;
  s.attr_luck = 58;
  s.attr_hidden = 55;
  // The house: its ambush never sprung, the victim found but her note not read, no murder; the
  // bicycle and the map; the interludes but the fifth; every place open but the waters.
  s.knockout_stage = -1;
  s.vehicle_ready = s.map_found = s.travel_area_seen = -1;
  s.victim_found = s.victim_photo_seen = s.victim_scene_entered = -1;
  s.meanwhile_stage = 4;
  s.meanwhile2_seen = s.meanwhile4_seen = -1;
  s.open_cheval = s.cheval_scene_done = s.open_stpaul = s.open_rouille = s.open_cimetiere = -1;
  s.open_chateau = s.open_vierge = s.open_maxime = s.open_marche = s.open_veronique = -1;
  s.open_martin = s.open_maison = -1;
  s.pfo_seen = s.maisin20_zone2_taken = s.doc_potion_read = s.mail_opened = -1;
  s.car_event_done = s.bmw05_voice_played = s.xeno_sound_played = -1;
  // The study seen after the arrest, the news, the computer's net and mail.
  s.bureau08_seen = s.ateli03_seen = s.study_f_variant = -1;
  s.news_step = 1;
  s.news_pending = s.siren_played = s.net_first_done = s.mail_seen = -1;
  // The second visit, the arrest and the release, the newspaper.
  s.dialog_kind = 6;
  s.second_visit_allowed = s.second_visit_started = -1;
  s.second_visit_stage = 5;
  s.journal_stage = 2;
  s.journal_taken = -1;
  s.arrest_stage = 2;
  s.visit_mode = 0;
  // The laboratory: the prologue, the mission, three enigmas solved, a sphere offered.
  s.lab_marks = {1, 1, 1, 1, 1};
  s.lab_complete_announced = s.lab_chest_emptied = s.mission_given = -1;
  s.lab_exit_locked = 0;  // the pentacle box opened the way out
  s.enigma_stage = 3;
  s.enigma_solved = -1;
  s.pentacle_pieces = 3;
  s.sphere_offered = 1;
  s.second_password_known = -1;
  // The castle escaped through its cell, the shield opened and emptied; Saint-Martin's plan,
  // hole and goblets; the archer's cave left, its levers pulled and the stones taken to Igor.
  s.castle_entered = -1;
  s.castle_before_journal = 0;
  s.castle_escape_stage = 1;
  s.darek_prison_talk_done = -1;
  s.prison_clicks = 99;
  s.shield_content = -1;
  s.morland_object_taken = s.martin_plan_taken = s.ligu_hole_opened = s.chalice_in_place = -1;
  s.image_lever_down = s.archer31_lever_pulled = -1;
  s.archer_lever_count = 3;
  s.cave_exit_found = -1;
  s.stones_found = 1;
  s.stones_held = s.igor_wants_stones = -1;
  // The documents and pages read.
  s.doc_plants_read = s.doc_essence_read = s.livre01_seen = -1;
  s.doc_saint_martin_read = 2;
  // Saint-Hermon's five clues and the plant list.
  for (int i = 1; i <= 5; ++i) s.rouille_clues[i] = -1;
  s.plant_list_found = -1;
  // Carried: the pentacle, the newspaper, the stones, the filled glass, the pentagon, the
  // pentagram and the goblets, with the other objects of the way.
  s.inventory.fill(-1);
  s.inventory_last = -1;
  for (int16_t n : {20, 18, 7, 5, 15, 13, 12, 3, 10, 8}) s.inventory[++s.inventory_last] = n;
  s.pentagon_held = s.pentagram_held = s.goblets_held = -1;
  s.glass_state = 2;
  return s;
}

// Chapter 4 as its path leaves the story just out of the archer's cave, before the castle's blow
// and its cell: the second visit, the newspaper and the second enigma behind (two pieces of the
// pentacle), the plan of Saint-Martin, the goblets, the stones, Morland's object and the
// pentagon and pentagram of the cave carried, the flasks not; Igor out of the cave. The player
// stands at the cemetery's CIMET02, the castle and Saint-Martin open, with the character's own
// attributes and knock-out stage (as the house of chapters 1 to 3 leaves it for them: Alice 1,
// Paul 2, Marc -2).
struct CellCharacter {
  const char* name;
  const char* code;
  std::array<int16_t, 4> attributes;  // dexterity, perception, luck, hidden
  int16_t knockout_stage;
};

orv::GameState castle_before_the_blow(const CellCharacter& c) {
  orv::GameState s = game_at("morland", "CIMET02", "CIMET01");
  s.player_char = c.code;
  s.attr_dexterity = c.attributes[0];
  s.attr_perception = c.attributes[1];
  s.attr_luck = c.attributes[2];
  s.attr_hidden = c.attributes[3];
  s.knockout_stage = c.knockout_stage;
  s.prologue_done = -1;
  s.chapter_stage = 4;
  s.previous_scene = "EXITGROT";
  // The house, the bicycle and the map, the places of chapters 1 to 4.
  s.vehicle_ready = s.map_found = s.travel_area_seen = -1;
  s.victim_found = s.victim_photo_seen = s.victim_scene_entered = -1;
  s.meanwhile_stage = 4;
  s.meanwhile2_seen = s.meanwhile4_seen = -1;
  s.open_cheval = s.cheval_scene_done = s.open_stpaul = s.open_rouille = s.open_cimetiere = -1;
  s.open_chateau = s.open_marche = s.open_maxime = s.open_veronique = s.open_martin = -1;
  s.open_maison = -1;
  s.dest_cimetiere = -1;
  s.pfo_seen = s.maisin20_zone2_taken = s.doc_potion_read = s.mail_opened = s.mail_seen = -1;
  s.car_event_done = s.bmw05_voice_played = s.xeno_sound_played = -1;
  s.bureau08_seen = s.study_f_variant = -1;
  s.news_step = 1;
  s.news_pending = s.siren_played = s.net_first_done = -1;
  // The arrest and the release, the second visit, the newspaper.
  s.dialog_kind = 8;
  s.arrest_stage = 2;
  s.second_visit_allowed = s.second_visit_started = -1;
  s.second_visit_stage = 5;
  s.ateli03_seen = -1;
  s.journal_stage = 2;
  s.journal_taken = -1;
  s.visit_mode = 3;
  // The laboratory: the prologue, the mission, two enigmas solved.
  s.lab_marks = {1, 1, 1, 1, 1};
  s.lab_complete_announced = s.lab_chest_emptied = s.mission_given = -1;
  s.lab_exit_locked = 0;
  s.enigma_stage = 2;
  s.enigma_solved = -1;
  s.pentacle_pieces = 2;
  s.sphere_offered = 1;
  s.second_password_known = -1;
  // The castle seen before the newspaper, its plan of Saint-Martin; Saint-Martin's hole and
  // goblets, the stones, Morland's object, the cave's lever, passage and pentacle pieces.
  s.castle_entered = -1;
  s.martin_plan_taken = s.ligu_hole_opened = s.chalice_in_place = -1;
  s.doc_saint_martin_read = 2;
  s.doc_plants_read = s.doc_essence_read = -1;
  s.stones_found = 1;
  s.stones_held = s.igor_wants_stones = -1;
  s.morland_object_taken = -1;
  s.image_lever_down = s.archer31_lever_pulled = -1;
  s.archer_lever_count = 3;
  s.cave_exit_found = -1;
  s.goblets_held = s.pentagon_held = s.pentagram_held = -1;
  for (int i = 1; i <= 5; ++i) s.rouille_clues[i] = -1;
  s.plant_list_found = -1;
  // Carried: the pentacle, the newspaper, Morland's object, the stones, the goblets' slot and
  // the other objects of the way.
  s.inventory.fill(-1);
  s.inventory_last = -1;
  for (int16_t n : {20, 18, 7, 5, 8, 15, 13, 3, 10}) s.inventory[++s.inventory_last] = n;
  s.score = s.score_shown = 12170;
  return s;
}

}  // namespace

std::vector<DemoStart> world_starts() {
  // Alice with the five bonus points of the character choice on her Dexterity (73): above 72,
  // she needs 14 searching clicks in the cell; Paul and Marc, whose hidden attribute is 70 or
  // more, 12.
  const CellCharacter cells[] = {
      {"alice", "ALIC", {73, 92, 50, 50}, 1},
      {"paul", "PAUL", {90, 60, 60, 82}, 2},
      {"marc", "MARC", {73, 82, 55, 80}, -2},
  };
  std::vector<DemoStart> starts = {
      {"chapitre5", "(on the world) chapter 5 about to begin, at the Bois de la Vierge",
       chapter_5_begins()}};
  for (const CellCharacter& c : cells)
    starts.push_back({std::string("cellule_") + c.name,
                      std::string("(on the world) chapter 4 with ") + c.code +
                          ", out of the archer's cave, before the castle's blow and its cell",
                      castle_before_the_blow(c)});
  return starts;
}

}  // namespace demo
