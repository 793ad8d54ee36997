// The demo's ready start: the options with the automatic resume on and a temporary save in the
// house, so that the game opens straight on the play screen, where the demo's rooms can be
// walked by their zones and turned in by the arrows. And the save slots the demo's parts write.
#include <string>

#include "engine/save_format.h"
#include "engine/state.h"
#include "platform/text.h"
#include "tools/demo/demo_data.h"

namespace demo {

void write_ready_start(const Machine& m, const orv::GameState& saved) {
  // Fast scroll, automatic resume, automatic resolution, beginner.
  m.write_text("C:\\WINDOWS\\_1st._", {"1", "1", "1", "0"});
  m.write("C:\\ORVANDESSE\\SAVE\\TempSave",
          plat::utf8_to_cp1252(orv::write_save_text(saved, "temp", "")));
}

orv::GameState house_game(const std::string& player, const std::array<int, 4>& attributes,
                          const std::string& scene) {
  orv::GameState s;
  orv::nouveau_jeu_record(s);
  s.disc_dir = "D:\\ozmire\\";
  s.install_dir = "C:\\ORVANDESSE\\";
  s.player_char = player;
  s.attr_dexterity = attributes[0];
  s.attr_perception = attributes[1];
  s.attr_luck = attributes[2];
  s.attr_hidden = attributes[3];
  s.place_dir = "D:\\ozmire\\maison\\";
  s.scene_names[1] = scene;
  return s;
}

orv::GameState ready_game() {
  orv::GameState s = house_game("MARI", {60, 70, 55, 45}, "MAISON03");
  s.scene_names[2] = "MAISON_ESCALIER";
  s.vehicle_ready = -1;  // the bicycle shows above the entrance's ground
  // The map found and the bicycle's place known: a click above the ground opens the map. The
  // ambush in the house is over, so that the laboratory icon takes the player there.
  s.map_found = s.travel_area_seen = -1;
  s.knockout_stage = 99;
  s.scene_kind = "+";
  // After the prologue, so that the character names the objects of the inventory window.
  s.prologue_done = -1;
  // The second key, for the castle door beside the house, and the flasks, for the shelf; the
  // chalice, the magic parchment (with the marks of the rest still to be found) and the
  // pentacle with three of its four pieces, for their close-ups.
  for (int16_t n : {6, 9, 2, 20, 18}) s.inventory[++s.inventory_last] = n;
  s.key2_taken = -1;
  s.flasks_held = -1;
  s.chalice_taken = -1;
  s.lab_chest_emptied = -1;
  s.pentacle_pieces = 3;
  // The note on the victim read: the notebook shows the computer's first password from the
  // start, which the computer refuses ("Erreur inconnue") until she is found behind the study.
  s.victim_note_read = -1;
  return s;
}

orv::GameState game_at(const std::string& place, const std::string& scene,
                       const std::string& turn) {
  orv::GameState s = house_game("MARI", {60, 70, 55, 45}, scene);
  s.place_dir = "D:\\ozmire\\" + place + "\\";
  s.scene_names[2] = turn;
  s.scene_kind = "+";
  return s;
}

void write_slot(const Machine& m, const DemoSlot& s) {
  m.write("C:\\ORVANDESSE\\SAVE\\savegame" + std::to_string(s.slot),
          plat::utf8_to_cp1252(orv::write_save_text(s.game, s.description, "")));
}

std::vector<DemoSlot> demo_slots() {
  std::vector<DemoSlot> all = moment_slots();
  for (DemoSlot& s : ending_slots()) all.push_back(std::move(s));
  return all;
}

}  // namespace demo
