// The pick-ups as one table, a row per pick-up: what makes it once-only, its steps in order and
// the scene shown after it. A small runner plays the rows; the pentacle, whose pieces come one by
// one into a single object, has a routine of its own.
#include "objects/pickups.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/coverage.h"
#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "objects/inventory.h"
#include "platform/app.h"
#include "platform/text.h"

namespace orv {
namespace {

struct Step {
  enum Kind : uint8_t { kAdd, kPause, kFrame, kBlank, kSound, kWait, kSet, kShow };
  Kind kind;
  int object = 0;
  const char* file = nullptr;  // picture of the place, sound of the installation, descriptor
  int flags = 0;
  double quarters = 0;
  void (*set)() = nullptr;
};

// The steps' vocabulary: +n, the take pause P, a frame, the panel blanked without painting, a
// sound, a wait in quarter seconds, fields set, a scene shown in the middle of the steps.
Step add(int n) { return {Step::kAdd, n}; }
const Step P{Step::kPause};
Step frame(const char* picture) { return {Step::kFrame, 0, picture}; }
Step blank(const char* picture) { return {Step::kBlank, 0, picture}; }
Step sound(const char* file, int flags) { return {Step::kSound, 0, file, flags}; }
Step wait(double quarters) { return {Step::kWait, 0, nullptr, 0, quarters}; }
Step set(void (*fields)()) { return {Step::kSet, 0, nullptr, 0, 0, fields}; }
Step show(const char* descriptor) { return {Step::kShow, 0, descriptor}; }

struct PickUp {
  std::string_view routine;
  bool (*taken)();  // once-only: the pick-up does nothing while it holds; null for none
  std::vector<Step> steps;
  const char* next_scene;  // null: the caller goes on
};

// Darek's room: everything the Saint-Hermon theft took comes back.
void recover_stolen_objects() {
  g.objects_recovered = -1;
  g.pentagon_held = g.pentagram_held = -1;
  g.glass_state = 2;
  g.flasks_held = g.goblets_held = -1;
  g.objects_stolen = 0;
}

// clang-format off
const std::vector<PickUp> kPickUps = {
    // routine, already taken, steps in order, next scene
    {"take_calice",    [] { return g.chalice_taken == -1; }, {add(2), set([] { g.chalice_taken = g.chalice_just_taken = -1; g.chalice_in_place = 0; }), P, frame("CHAT209b.bit"), wait(4)}, "chat213.txt"},
    {"take_morland",   [] { return g.morland_object_taken == -1; }, {P, set([] { g.morland_object_taken = -1; }), add(13), set([] { g.igor_in_cave = g.igor_wants_stones = -1; })}, "TIRMARC0.TXT"},
    {"take_gobelets",  [] { return g.goblets_held == -1; }, {P, frame("martin2a.bit"), wait(1), sound("sound\\piege.wav", 1), set([] { g.goblets_held = -1; }), add(8)}, "martin2a.TXT"},
    {"clef_ok",        nullptr, {add(1), P, blank("black.bit"), set([] { g.key1_taken = -1; }), wait(3)}, nullptr},
    {"take_clef",      nullptr, {P, sound("sound\\pbook.wav", 1), frame("chat227c.bit"), wait(2), set([] { g.key2_taken = -1; }), add(6)}, "CHAT227B.TXT"},
    {"no_take_clef",   nullptr, {sound("sound\\pbook.wav", 1), frame("chat227c.bit"), wait(3)}, "CHAT227B.TXT"},
    {"take_plan",      nullptr, {add(5), set([] { g.martin_plan_taken = -1; }), P, frame("chat128A.bit"), wait(2)}, "chat127.txt"},
    {"take_livre",     nullptr, {P, frame("mothe32.bit"), wait(1), set([] { g.book_taken = -1; }), add(16)}, "mothe32.TXT"},
    {"take_max",       nullptr, {add(14), P, sound("sound\\scotch.wav", 1), set([] { g.house_plan_taken = -1; })}, "maxvide.txt"},
    {"take_msg",       nullptr, {P, set([] { g.parchment_taken = -1; g.stones_placed = 0; }), add(4)}, "couhe09pierre.txt"},
    {"take_3",         nullptr, {add(15), set([] { g.stones_found = 1; }), P, set([] { g.stones_held = -1; })}, "rivi290.txt"},
    {"retake_3",       nullptr, {add(15), P, set([] { g.stones_held = -1; })}, "zoomdort.txt"},
    {"take_recipient", nullptr, {add(11), set([] { g.glass_state = 1; }), P}, "rouil21.txt"},
    {"take_pots",      nullptr, {P, add(9), set([] { g.flasks_held = -1; })}, nullptr},
    {"take_boule",     nullptr, {add(17), P, set([] { g.sphere_metal = g.sphere_offered; g.sphere_offered = 0; })}, "zoomtfioles.txt"},
    {"take_penta",     nullptr, {P, set([] { g.pentagon_held = g.pentagram_held = -1; }), add(3), add(10), show("find5.txt"), wait(1.5), sound("sound\\levier1.wav", 1)}, nullptr},
    {"take_pg",        nullptr, {P, set([] { g.pentagon_held = g.pentagram_held = -1; }), add(3), add(10), set([] { g.goblets_held = -1; }), add(8), set([] { if (g.shield_content == 1) g.shield_content = -1; })}, "ecu0vid.txt"},
    {"retake_pg",      nullptr, {P, set(recover_stolen_objects), add(3), add(10), add(8), add(9), add(12)}, nullptr},
    {"take_parkey",    nullptr, {P, set([] { g.lab_exit_locked = 1; g.lab_chest_emptied = -1; }), add(19), add(20)}, "coffrelabov.txt"},
    {"take_journal",   nullptr, {set([] { g.journal_taken = -1; }), add(7)}, nullptr},
};
// clang-format on

void run_step(const Step& s) {
  switch (s.kind) {
    case Step::kAdd:
      add_object(s.object);
      break;
    case Step::kPause:
      attente_prise();
      break;
    case Step::kFrame:
      // A picture that cannot be loaded is passed over: the object is taken all the same and the
      // next scene still shows, so the scene's once-only rule is never left pointing at nothing.
      show_frame(s.file);
      break;
    case Step::kBlank:
      // Not painted until the wait is over; a missing picture leaves the panel empty.
      game().Plan(1).set_picture(plat::load_picture(g.place_dir + s.file));
      break;
    case Step::kSound:
      play(g.install_dir + s.file, s.flags);
      break;
    case Step::kWait:
      attente(s.quarters);
      break;
    case Step::kSet:
      s.set();
      break;
    case Step::kShow:
      show_scene(s.file);
      break;
  }
}

void pick_up(std::string_view routine) {
  for (const PickUp& p : kPickUps) {
    if (p.routine != routine) continue;
    if (p.taken && p.taken()) return;
    coverage::reach(&p);
    for (const Step& s : p.steps) run_step(s);
    if (p.next_scene) show_scene(p.next_scene);
    return;
  }
  throw std::logic_error("no pick-up row for " + std::string(routine));
}

}  // namespace

void clef_ok() { pick_up("clef_ok"); }
void no_take_clef() { pick_up("no_take_clef"); }
void take_3() { pick_up("take_3"); }
void retake_3() { pick_up("retake_3"); }
void take_boule() { pick_up("take_boule"); }
void take_calice() { pick_up("take_calice"); }
void take_clef() { pick_up("take_clef"); }
void take_gobelets() { pick_up("take_gobelets"); }
void take_journal() { pick_up("take_journal"); }
void take_livre() { pick_up("take_livre"); }
void take_max() { pick_up("take_max"); }
void take_morland() { pick_up("take_morland"); }
void take_msg() { pick_up("take_msg"); }
void take_parkey() { pick_up("take_parkey"); }
void take_penta() { pick_up("take_penta"); }
void take_pg() { pick_up("take_pg"); }
void retake_pg() { pick_up("retake_pg"); }
void take_plan() { pick_up("take_plan"); }
void take_pots() { pick_up("take_pots"); }
void take_recipient() { pick_up("take_recipient"); }

void take_pentakle() {
  // The enigma just solved numbers the pieces now held; there are four.
  const int pieces = g.current_enigma;
  Game& w = game();
  if (!w.Cursor5.has(pieces)) return;
  if (g.pentacle_pieces == 0) add_object(18);
  g.pentacle_pieces = static_cast<int16_t>(pieces);
  w.objcur(18).set_picture(w.Cursor5(pieces).picture());
}

bool at_sphere_shelf() { return scene_extends("ZOOMTFIOLES"); }

coverage::Table pickups_table() {
  coverage::Table t{"pick-ups", {}};
  for (const PickUp& p : kPickUps) {
    coverage::Row row{std::string(p.routine), &p, 0, {}, {}};
    auto add_scene = [&row](std::string_view descriptor) {
      const std::string name(descriptor.substr(0, descriptor.rfind('.')));
      row.scenes.push_back(plat::ucase(name));
    };
    for (const Step& s : p.steps)
      if (s.kind == Step::kShow) add_scene(s.file);
    if (p.next_scene) add_scene(p.next_scene);
    t.rows.push_back(std::move(row));
  }
  return t;
}

}  // namespace orv
