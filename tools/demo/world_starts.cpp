// The world's start points: games as the story leaves them at a turn of its path, for the
// playthroughs that begin there ("#start NAME") and for a player (orv_make_demo --start NAME on
// a world already written).
#include "tools/demo/world.h"

namespace demo {
namespace {

// Chapter 5 about to begin: the castle escaped and the screen of chapter 4 seen, the third enigma
// solved (three pieces of the pentacle), every clue of Saint-Hermon gathered and every object it
// asks for carried. Marie stands at Saint-Hermon's entry; Darek waits in its cell.
orv::GameState at_saint_hermon() {
  orv::GameState s = game_at("rouille", "ROUIL02", "2ROUI1");
  s.prologue_done = -1;
  s.chapter_stage = 5;
  // The house and its ambush, the bicycle and the map, every place open.
  s.knockout_stage = 99;
  s.vehicle_ready = s.map_found = s.travel_area_seen = -1;
  s.victim_found = s.victim_note_read = s.victim_photo_seen = s.murder_done = -1;
  s.meanwhile_stage = 1;
  s.meanwhile2_seen = s.meanwhile4_seen = s.meanwhile5_seen = -1;
  s.open_cheval = s.cheval_scene_done = s.open_stpaul = s.open_rouille = s.open_cimetiere = -1;
  s.open_chateau = s.open_eaux = s.open_vierge = s.open_maxime = s.open_marche = -1;
  s.open_veronique = s.open_martin = -1;
  s.pfo_seen = s.maisin20_zone2_taken = s.doc_potion_read = s.mail_opened = -1;
  s.car_event_done = -1;
  s.bmw05_voice_played = -1;
  // The second visit, the arrest and the release, the newspaper.
  s.second_visit_allowed = s.second_visit_started = -1;
  s.second_visit_stage = 5;
  s.journal_stage = 2;
  s.arrest_stage = 2;
  s.visit_mode = 0;
  // The laboratory: the prologue, the mission, three enigmas solved.
  s.lab_marks = {1, 1, 1, 1, 1};
  s.lab_complete_announced = s.lab_chest_emptied = s.mission_given = -1;
  s.lab_visited = -1;
  s.lab_exit_locked = 0;  // the pentacle box opened the way out
  s.enigma_stage = 3;
  s.current_enigma = 3;
  s.enigma_solved = -1;
  s.pentacle_pieces = 3;
  // The castle escaped through its cell, the shield opened.
  s.castle_entered = -1;
  s.castle_before_journal = 0;
  s.castle_escape_stage = 1;
  s.darek_prison_talk_done = -1;
  s.prison_clicks = 99;
  s.shield_content = 99;
  s.igor_shadow_seen = -1;
  // Saint-Hermon's five clues, the plant list, the epitaph, Darek's mail.
  for (int i = 1; i <= 5; ++i) s.rouille_clues[i] = -1;
  s.plant_list_found = s.rouil14a_seen = s.doc_darek_mail_read = -1;
  s.couhe08_seen = s.couhe14_zone1_taken = -1;
  // Carried: the castle key, the chalice, the pentacle, the pentagon and the pentagram, the
  // goblets, the flasks, the glass of river water and the book.
  s.inventory.fill(-1);
  s.inventory_last = -1;
  for (int16_t n : {6, 2, 18, 3, 10, 8, 9, 12, 16}) s.inventory[++s.inventory_last] = n;
  s.key2_taken = s.chalice_taken = s.book_taken = -1;
  s.pentagon_held = s.pentagram_held = s.goblets_held = s.flasks_held = -1;
  s.glass_state = 2;
  return s;
}

}  // namespace

std::vector<DemoStart> world_starts() {
  return {
      {"chapitre5", "(on the world) chapter 5 about to begin, at Saint-Hermon", at_saint_hermon()}};
}

}  // namespace demo
