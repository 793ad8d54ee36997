// The object uses as one table, a row per use in the order they are tried: the objects it takes,
// the scene, the area of the click, and what happens. What a use does is a named routine beside
// the table.
#include "objects/use_object.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coverage.h"
#include "engine/game.h"
#include "engine/pointer.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/deaths.h"
#include "objects/animations.h"
#include "objects/inventory.h"
#include "platform/app.h"
#include "story/conversations.h"
#include "story/video.h"

namespace orv {
namespace {

// The scene a use row needs: the upper-cased scene name as it stands or trimmed, or a trimmed
// name that says a word and more.
struct SceneKey {
  enum Kind : uint8_t { kExact, kTrimmed, kExtending };
  Kind kind;
  std::string_view name;

  bool holds() const {
    switch (kind) {
      case kExact:
        return current_scene() == name;
      case kTrimmed:
        return trimmed_scene() == name;
      case kExtending:
        return scene_extends(name);
    }
    return false;
  }
};
SceneKey At(std::string_view name) { return {SceneKey::kExact, name}; }
SceneKey AtTrimmed(std::string_view name) { return {SceneKey::kTrimmed, name}; }
SceneKey AtExtending(std::string_view word) { return {SceneKey::kExtending, word}; }

// Where the click must be, bounds included, in scene pixels.
struct Area {
  int x1, x2, y1, y2;
  bool anywhere;
  bool contains(float x, float y) const {
    return anywhere || (x1 <= x && x <= x2 && y1 <= y && y <= y2);
  }
};
Area Within(int x1, int x2, int y1, int y2) { return {x1, x2, y1, y2, false}; }
const Area Anywhere{0, 0, 0, 0, true};

struct UseRow {
  int number;
  std::array<int, 2> objects;  // the second 0 when the row takes one object
  SceneKey scene;
  Area area;
  void (*outcome)();

  bool holds(int object, float x, float y) const {
    return (object == objects[0] || (objects[1] != 0 && object == objects[1])) && scene.holds() &&
           area.contains(x, y);
  }
};

int object_used = 0;  // the object of the use in hand

void sound(const char* file, int flags) { play(g.install_dir + file, flags); }

void scene_panel(bool on) { game().Plan(1).set_enabled(on); }

// ---- What the uses do, in the order of the table ----

void place_stones() {
  g.stones_placed = -1;
  g.stones_held = 0;
  voleur1(15);
  sound("sound\\toucher.wav", 1);
  show_scene("couhe09parch.txt");
}

void open_laboratory_way_out() {
  Game& w = game();
  g.lab_exit_locked = 0;
  if (plat::Picture p = plat::load_picture(g.disc_dir + "labo\\labo_5.bit"))
    w.Plan(1).set_picture(std::move(p));
  set_scene_pointer(w.Image1(2).picture());
  plat::do_events();
  sound("sound\\no5.wav", 0);
  if (g.prologue_done == 0 && g.lab_complete_announced == 0) sound("sound\\strange.wav", 11);
  show_scene(g.lab_exit_open == -1 ? "labo_5.txt" : "labo_5n.txt");
  remove_selected_slot();
}

void place_sphere() {
  Game& w = game();
  scene_panel(false);
  w.Ikones(0).set_enabled(false);
  center();
  g.sphere_offered = 0;
  g.sphere_placed = g.sphere_metal;
  g.sphere_metal = 0;
  attente_prise();
  // One picture per metal, 1 lead to 4 gold.
  if (g.sphere_placed >= 1 && g.sphere_placed <= 4) {
    const std::string picture = "DROMOS" + std::to_string(g.sphere_placed) + ".bit";
    if (plat::Picture p = plat::load_picture(g.place_dir + picture))
      w.Plan(1).set_picture(std::move(p));
  }
  remove_selected_slot();
  attente(1);
  video_sallein();  // its end gives the scene and the icon bar back
}

void fill_at_the_river() { video_water(object_used, g.selected_slot); }

void open_castle_door() {
  sound("sound\\OPNCHA.WAV", 0);
  show_scene("CHAT133.txt");
}

void roll_the_stone() {
  sound("sound\\roll.wav", 1);
  show_scene("poit15.txt");
}

void guardian_gate() {
  if (g.pentacle_placed != -1) {
    sound("sound\\_nmpas.wav", 1);
    return;
  }
  g.gate_object_used = -1;
  gardien5p();
  g.selected_slot = -1;
  porte_gardien();
}

// The pentagram piece opens the passage at MOTHE18B. A frame that cannot be loaded is passed
// over, so the scene panel always comes back on.
void open_passage() {
  scene_panel(false);
  show_frame("MOTHE18P.bit");
  attente(0.9);
  sound("sound\\maxopn.wav", 1);
  show_frame("MOTHE18S.bit");
  attente(1);
  show_frame("MOTHE18P.bit");
  attente(0.9);
  show_frame("MOTHE18B.bit");
  attente(2);
  g.scene_text_path = g.place_dir + "mothe18d.txt";
  txtopen(g.scene_text_path);
  sound("sound\\glisse.wav", 1);
  picload();
  scene_panel(true);
}

void false_pentacle() {
  scene_panel(false);
  center();
  sound("sound\\g5.wav", 0);
  show_frame("FINC3FP.bit");
  attente(3);
  g.skip_retest = -1;
  game_end_faux();
}

void place_pentacle() {
  if (g.pentacle_pieces != 4) {
    sound("sound\\_nmpas.wav", 1);
    return;
  }
  g.pentacle_placed = -1;
  scene_panel(false);
  sound("sound\\g5.wav", 0);
  show_scene("FINC31.TXT");
  gardien5();
  g.selected_slot = -1;
  scene_panel(true);
  plat::do_events();
}

// clang-format off
const std::vector<UseRow> kUses = {
    // number, objects, scene, area (x from..to, y from..to), what happens
    {1,  {15, 0}, AtTrimmed("COUHE09"),  Within(170, 440, 200, 350), place_stones},
    {2,  {19, 0}, AtTrimmed("LABOXIZ"),  Within(120, 500, 50, 400),  open_laboratory_way_out},
    {3,  {17, 0}, AtExtending("DROMOS"), Anywhere,                   place_sphere},
    {4,  {13, 0}, At("CIMET14"),         Within(210, 347, 230, 330), tombe_open},
    {5,  {11, 2}, At("VIRGIN26"),        Within(75, 440, 150, 420),  fill_at_the_river},
    {6,  {6, 0},  At("CHAT131"),         Within(350, 426, 240, 360), open_castle_door},
    {7,  {1, 0},  At("POIT6"),           Within(420, 490, 310, 395), roll_the_stone},
    {8,  {10, 0}, At("FINC5A"),          Within(140, 250, 280, 360), guardian_gate},
    {9,  {10, 0}, At("MOTHE18B"),        Within(235, 360, 370, 420), open_passage},
    {10, {3, 0},  At("FIND5"),           Anywhere,                   p_penta},
    {11, {3, 0},  At("FINC3"),           Within(0, 640, 0, 480),     false_pentacle},
    {12, {18, 0}, At("FINC3"),           Within(0, 640, 0, 480),     place_pentacle},
    {13, {9, 0},  At("POT14"),           Anywhere,                   p_pots},
};

// The laboratory's enigma stage and when it may move on to the next.
struct StageStep {
  int16_t stage;
  bool (*due)();
};
const StageStep kEnigmaStages[] = {
    // from, moves on when
    {0, [] { return g.open_cheval == -1 && g.cheval_scene_done == -1; }},
    {1, [] { return g.open_chateau == -1 && g.castle_before_journal == 0; }},
    {2, [] { return g.glass_state == 2; }},
    {3, [] { return g.rouille_knockout_done == -1; }},
};
// clang-format on

}  // namespace

void use_object(int object, float x, float y) {
  for (const UseRow& row : kUses) {
    if (!row.holds(object, x, y)) continue;
    object_used = object;
    coverage::reach(&row);
    row.outcome();
    return;
  }
  refusal(object);
}

void refusal(int object) {
  // Where the character keeps quiet: the Vierge and Véronique places before the Saint-Hermon
  // knock-out, Saint-Hermon itself after it.
  const bool before_knockout = g.rouille_knockout_done == 0;
  if ((before_knockout && (in_place("VIRGIN") || in_place("VERO"))) ||
      (g.rouille_knockout_done == -1 && in_place("ROUILLE")))
    return;
  if (g.player_char == "MARI") game().Portrait.set_picture(game().Marie(6).picture());
  if (in_place("LABO") && g.prologue_done == 0) return;
  const bool key = object == 1 || object == 6;
  sound(key ? "sound\\_nmpas.wav" : "sound\\_no.wav", 1);
}

void p_penta() {
  attente_prise();
  g.pentagon_held = g.pentagram_held = 0;
  voleur1(3);
  voleur1(10);
  show_scene("find5a.txt");
  attente(3.5);
  g.archer_lever_count = 0;
  sound("sound\\levier1.wav", 1);
}

void p_pots() {
  attente_prise();
  remove_selected_slot();
  g.flasks_held = 0;
  show_scene("POT14A.TXT");
}

int guardian_conversation() {
  if (g.flasks_held == 0 || g.goblets_held == 0) return 1;
  if (g.book_taken == 0 && g.flasks_held == -1 && g.goblets_held == -1) return 2;
  return 0;
}

void porte_gardien() {
  scene_panel(false);
  plat::do_events();
  attente(0.09);
  if (const int kind = guardian_conversation()) app_gardien(kind);
  show_scene("FINC5B.txt");
  scene_panel(true);
  plat::do_events();
}

void ecu_ouvre() { show_scene(g.shield_content > 0 ? "ecu0op.txt" : "ecu0vid.txt"); }

void enigma_ready(int16_t& ret) {
  ret = 0;
  for (const StageStep& step : kEnigmaStages) {
    if (g.enigma_stage != step.stage || !step.due()) continue;
    ret = -1;
    g.enigma_stage = static_cast<int16_t>(step.stage + 1);
    g.enigma_solved = 0;
    return;
  }
}

coverage::Table use_rows_table() {
  coverage::Table t = coverage::numbered_table("use rows", kUses);
  for (size_t i = 0; i < kUses.size(); ++i) t.rows[i].scenes = {std::string(kUses[i].scene.name)};
  return t;
}

}  // namespace orv
