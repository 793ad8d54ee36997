// Travel between places. The places of the map, the order in which a choice is read, the border
// scenes of the locked places and the characters' first scenes are tables below; the arrivals
// that do more than their row (the house, the castle, the archer's cave) are named routines.
#include "engine/travel.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/game.h"
#include "engine/lieux.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/chapters.h"
#include "flow/save_game.h"
#include "objects/use_object.h"
#include "platform/app.h"
#include "platform/text.h"
#include "story/video.h"

namespace orv {
namespace {

using Flag = int16_t GameState::*;

std::string sound_path(std::string_view name) {
  return g.install_dir + "sound\\" + std::string(name);
}
void sound(std::string_view name, int flags) { play(sound_path(name), flags); }
void music(std::string_view name) { play_midi(sound_path(name)); }

bool unlocked() { return g.place_locked == 0; }
// Coming back from the castle after the knock-out: the next castle arrival is an ordinary one.
void castle_left_behind() {
  if (g.castle_return_stage == 2) g.castle_return_stage = 3;
}

// A place of the map: its folder below the disc, the flag its hotspot sets, the flag that unlocks
// it (none: never locked), its start descriptor, and what its arrival adds: flags and stages set
// before the descriptor is read (the override rules read some of them), sounds and music once the
// picture shows.
struct Place {
  int hotspot;
  const char* folder;
  Flag chosen;
  Flag unlock;
  const char* start;
  void (*before)();
  void (*after)();
};

// clang-format off
const std::array<Place, 13> kPlaces = {{
    // hotspot, folder, choice flag, locked unless, start descriptor, before reading, after the picture
    {0,  "maison\\",  &GameState::dest_maison,     nullptr,                    "maison02.txt", nullptr, [] { plat::do_events(); plat::do_events(); }},  // aller_maison
    {1,  "eaux\\",    &GameState::dest_eaux,       &GameState::open_eaux,      "rivi01.txt",   [] { if (unlocked()) g.news_pending = -1; }, [] { if (unlocked() && g.rouille_knockout_done == 0) sound("marie.wav", 1); }},
    {2,  "stpaul\\",  &GameState::dest_stpaul,     &GameState::open_stpaul,    "poit1.txt",    [] { g.news_pending = -1; }, [] { music("odeorgan.mid"); }},
    {3,  "rouille\\", &GameState::dest_rouille,    &GameState::open_rouille,   "2roui1.txt",   castle_left_behind, [] { if (g.rouil14a_seen == 0) music("relig.mid"); }},
    {4,  "morland\\", &GameState::dest_cimetiere,  &GameState::open_cimetiere, "cimet01.txt",  [] { g.archer_sound_played = 0; }, [] { music("morland.mid"); }},
    {5,  "chateau\\", &GameState::dest_chateau,    &GameState::open_chateau,   "chat101.txt",  nullptr, [] { if (g.rouil14a_seen == 0) music("castle.mid"); }},  // aller_chateau
    {6,  "cheval\\",  &GameState::dest_cheval,     &GameState::open_cheval,    "roger10.txt",  nullptr, nullptr},
    {7,  "virgin\\",  &GameState::dest_vierge,     &GameState::open_vierge,    "virgin02.txt", nullptr, [] { if (unlocked() && g.rouille_knockout_done == 0) sound("vierge.wav", 9); }},
    {8,  "maxime\\",  &GameState::dest_maxime,     nullptr,                    "mothe06.txt",  castle_left_behind, [] { music("slow.mid"); }},
    {9,  "marche\\",  &GameState::dest_marche,     nullptr,                    "couhe01.txt",  nullptr, nullptr},
    {10, "",          &GameState::dest_archer,     nullptr,                    "",             nullptr, nullptr},  // aller_archer: the cemetery
    {11, "vero\\",    &GameState::dest_veronique,  nullptr,                    "vero1.txt",    [] { g.open_veronique = -1; }, [] { if (g.rouille_knockout_done == 0) sound("vero.wav", 1); }},
    {12, "martin\\",  &GameState::dest_martin,     &GameState::open_martin,    "ligu01.txt",   nullptr, [] { music("odepizzi.mid"); }},
}};

// The map's choice is read in this order; the first flag set is the place travelled to.
struct Choice {
  Flag chosen;
  void (*arrival)();
};
const Choice kChoiceOrder[] = {
    {&GameState::dest_maison,    aller_maison},
    {&GameState::dest_stpaul,    aller_stpaul},
    {&GameState::dest_eaux,      aller_eaux},
    {&GameState::dest_cimetiere, aller_cimetiere},
    {&GameState::dest_rouille,   aller_rouille},
    {&GameState::dest_chateau,   aller_chateau},
    {&GameState::dest_cheval,    aller_cheval},
    {&GameState::dest_archer,    aller_archer},
    {&GameState::dest_veronique, aller_veronique},
    {&GameState::dest_martin,    aller_martin},
    {&GameState::dest_vierge,    aller_vierge},
    {&GameState::dest_maxime,    aller_maxime},
    {&GameState::dest_marche,    aller_marche},
};

// While a place is locked, its border scene refuses every zone click with the player's voice. The
// first place whose word the place folder holds decides; its other scenes refuse nothing.
struct Border {
  const char* place;
  std::array<const char*, 2> scenes;
  const char* voice;
};
const Border kBorders[] = {
    {"CHATEAU", {"CHAT103"},           "ploin.wav"},
    {"MARTIN",  {"LIGU03"},            "rfici.wav"},
    {"ROUILLE", {"ROUIL01", "2ROUI3"}, "_close.wav"},
    {"CHEVAL",  {"ROGER10"},           "jnvpas.wav"},
    {"MAXIME",  {"MOTHE06"},           "jnvpas.wav"},
    {"MARCHE",  {"COUHE01"},           "rfici.wav"},
    {"MORLAND", {"CIMET01"},           "jnvpas.wav"},
    {"EAUX",    {"RIVI07"},            "rfici.wav"},
    {"VERO",    {"VERO1"},             "jnvpas.wav"},
    {"VIRGIN",  {"VIRGIN05"},          "rfici.wav"},
    {"STPAUL",  {"POIT3"},             "_close.wav"},
};

// The first scene of each character: its descriptor, the knock-out stage set before reading it,
// its sound (before the picture or after it), the stage set after the picture, and whether the
// hover hint waits for the first click.
constexpr int kKeep = 1000;  // the stage is not touched
struct CharacterStart {
  const char* character;
  const char* descriptor;
  int knockout_before;
  const char* sound;
  bool sound_before_picture;
  int knockout_after;
  bool hint_shown;
};
const CharacterStart kCharacterStarts[] = {
    {"ALIC", "startal.txt",    0,     "aaabig.wav", true,  kKeep, true},
    {"PAUL", "paul1.txt",      2,     "slow.wav",   false, kKeep, true},
    {"MARI", "startma.txt",    kKeep, "aaa.wav",    false, -1,    false},
    {"MARC", "motomaison.txt", kKeep, "slow.wav",   false, kKeep, false},
};
// clang-format on

// The place's start scene read and shown, its flags and stages set first and its sounds and music
// after the picture. A picture that cannot be loaded ends the arrival there.
void arrive(const Place& p, const std::string& start) {
  g.place_locked = p.unlock ? static_cast<int16_t>(~(g.*p.unlock)) : int16_t{0};
  g.place_dir = g.disc_dir + p.folder;
  g.scene_text_path = g.place_dir + start;
  if (p.before) p.before();
  txtopen(g.scene_text_path);
  if (!picload1()) return;
  if (p.after) p.after();
}
void arrive(const Place& p) { arrive(p, p.start); }

// The second visit of the house begins once every lead of the first part has been followed.
bool second_visit_due() {
  for (int16_t flag : {g.open_stpaul, g.open_rouille, g.open_cimetiere, g.cheval_scene_done,
                       g.open_cheval, g.victim_found, g.bmw05_voice_played, g.second_visit_allowed})
    if (flag != -1) return false;
  return g.second_visit_stage < 4;
}

// The unlocks of a map opening, in this order. An opening only ever unlocks.
void unlock_places() {
  if (g.pfo_seen == -1) g.open_cimetiere = -1;
  if (g.maisin20_zone2_taken == -1 && g.doc_potion_read == -1) g.open_rouille = -1;
  if (g.mail_opened == -1) {
    g.open_chateau = -1;
    g.castle_before_journal = (g.journal_stage == 2 || g.second_visit_stage == 5) ? 0 : -1;
  }
  if (g.doc_plants_read == -1 && g.doc_essence_read == -1 && g.mail_seen == -1 &&
      g.livre01_seen == -1)
    g.open_vierge = -1;
  if (g.doc_saint_martin_read > 0 && g.martin_plan_taken == -1) g.open_martin = -1;
  if (g.victim_photo_seen == -1 && g.bureau08_seen == -1) g.open_cheval = -1;
}

// The laboratory checkpoint, then the way into the laboratory by the video `video`. Nothing
// happens when the checkpoint could not be written: walking out of the laboratory would otherwise
// restore an older place and story.
bool take_laboratory_trip(const char* video) {
  const std::string previous_load_path = g.load_path;
  g.load_path = g.install_dir + "SAVE\\TempSaveLabo";
  if (!save_game(g.load_path, "temp")) {
    g.load_path = previous_load_path;
    return false;
  }
  g.place_locked = 0;
  stop_music();
  g.house_music_on = 0;
  sound("vide._", 0);
  video_labo1(g.install_dir + "video\\" + video);
  return true;
}

bool in_any_place(std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (in_place(w)) return true;
  return false;
}

void start_character(const CharacterStart& s) {
  if (s.knockout_before != kKeep) g.knockout_stage = static_cast<int16_t>(s.knockout_before);
  g.scene_text_path = g.place_dir + s.descriptor;
  txtopen(g.scene_text_path);
  if (s.sound_before_picture) sound(s.sound, 1);
  picload();
  plat::do_events();
  if (s.knockout_after != kKeep) g.knockout_stage = static_cast<int16_t>(s.knockout_after);
  if (!s.sound_before_picture) sound(s.sound, 1);
  if (s.hint_shown) g.hint_shown = -1;
}

void start_character(std::string_view code) {
  for (const CharacterStart& s : kCharacterStarts)
    if (code == s.character) start_character(s);
}

}  // namespace

void jump_carte() {
  Game& w = game();
  if (g.map_found == 0) {
    sound("_guide.wav", 1);
    return;
  }
  // The first time the bicycle could take the player away, the second chapter begins instead.
  if (g.chapter_stage == 1 && g.vehicle_ready == -1 && g.map_found == -1 &&
      g.meanwhile_stage == 1 && current_scene() == "MAISON03") {
    stop_music();
    historique_new(g.chapter_stage);
    g.chapter_stage = 2;
    play_place_music();
    return;
  }
  play_wave(g.disc_dir + "sound\\vide._", 0);
  stop_music();

  unlock_places();

  // An enigma of the laboratory ready: the trip into the laboratory, no map. When it cannot start,
  // the enigma waits for the next opening.
  const int16_t stage = g.enigma_stage, solved = g.enigma_solved;
  int16_t ready = 0;
  enigma_ready(ready);
  if (ready == -1) {
    if (!aller_labo_NGM()) {
      g.enigma_stage = stage;
      g.enigma_solved = solved;
    }
    return;
  }

  w.Plan(1).set_picture(nullptr);
  w.Plan(1).set_mouse_pointer(plat::kPointerCustom);
  w.Plan(1).set_mouse_icon(w.Image1(2).picture());
  plat::do_events();

  plat::randomize(static_cast<uint32_t>(plat::seconds_since_midnight() * 1000.0));
  if (plat::rnd() * 100 > 60) g.arrival_sound_played = 0;

  g.open_marche = -1;
  g.open_maxime = -1;
  g.spare_map_flag = 0;
  g.open_maison = -1;

  w.Deathplan.set_picture(w.Image2(0).picture());
  w.MortTimer.set_interval(0);

  lieux().load();  // shown modally: back here once a place has been chosen
  plat::do_events();

  if (g.arrest_stage == 0) g.arrest_stage = 1;
  plat::do_events();
  ou_aller();
}

void ou_aller() {
  Game& w = game();
  w.meter_reached = w.meter_target = w.meter_frame = w.meter_step = 0;
  plat::do_events();
  plat::do_events();
  w.Gamer.set_enabled(true);
  for (const Choice& c : kChoiceOrder) {
    if (g.*c.chosen == 0) continue;
    c.arrival();
    return;
  }
}

void aller_maison() {
  g.place_locked = 0;
  castle_left_behind();
  g.visit_mode = 0;
  const char* start = "maison02.txt";
  if (second_visit_due()) {
    g.journal_stage = 1;
    g.visit_mode = 1;
    g.second_visit_started = -1;
    g.moving_music_second = 0;
    start = "2maisp.txt";
  }
  arrive(kPlaces[0], start);
}

void aller_chateau() {
  g.castle_entered = -1;
  g.chalice_in_place = -1;
  if (g.shield_content == 99) g.shield_content = 1;
  g.shield_right_count = 0;
  g.shield_left_count = 0;
  g.crow_sound_played = 0;
  if (g.journal_stage == 2 && g.castle_before_journal == 0)
    g.visit_mode = g.second_visit_stage == 4 ? 3 : 0;
  const char* start = kPlaces[5].start;
  // The first arrival after the knock-out at Saint-Hermon, until another place has been visited.
  if (g.rouille_knockout_done == -1 && g.castle_return_stage != 3) {
    g.castle_return_stage = 2;
    start = "chat101F.txt";
  }
  arrive(kPlaces[5], start);
}

void aller_archer() {
  g.place_locked = 0;
  if (g.cave_exit_found != 0) aller_cimetiere();
}

void aller_eaux() { arrive(kPlaces[1]); }
void aller_stpaul() { arrive(kPlaces[2]); }
void aller_rouille() { arrive(kPlaces[3]); }
void aller_cimetiere() { arrive(kPlaces[4]); }
void aller_cheval() { arrive(kPlaces[6]); }
void aller_vierge() { arrive(kPlaces[7]); }
void aller_maxime() { arrive(kPlaces[8]); }
void aller_marche() { arrive(kPlaces[9]); }
void aller_veronique() { arrive(kPlaces[11]); }
void aller_martin() { arrive(kPlaces[12]); }

void get_event(int, int16_t& refused) {
  refused = 0;
  if (g.place_locked == 0 || in_any_place({"INTER", "LABO", "MAISON"})) return;
  const std::string scene = current_scene();
  for (const Border& b : kBorders) {
    if (!in_place(b.place)) continue;
    for (const char* border : b.scenes) {
      if (border && scene == border) {
        refused = -1;
        sound(b.voice, 1);
      }
    }
    return;
  }
}

void aller_labo() {
  g.lab_exit_open = g.inter_reached == -1 ? 0 : -1;
  if (in_place("LABO\\")) return;
  if (g.knockout_stage == 99 && !in_any_place({"ARCHER\\", "MORLAND\\", "ROUILLE\\", "INTER\\"})) {
    if (!in_place("CHATEAU\\")) {
      if (!take_laboratory_trip("tolabo.avi")) ouxi();
      return;
    }
    // In the castle, not before the newspaper scene.
    if (g.castle_before_journal == -1) return;
  }
  ouxi();
}

bool aller_labo_NGM() {
  g.lab_exit_open = 0;
  return take_laboratory_trip("tolabobis.avi");
}

void alic_way() { start_character("ALIC"); }
void paul_way() { start_character("PAUL"); }
void mari_way() { start_character("MARI"); }
void marc_way() { start_character("MARC"); }

std::vector<TravelScene> travel_scenes() {
  auto scene_of = [](std::string_view descriptor) {
    return plat::ucase(descriptor.substr(0, descriptor.rfind('.')));
  };
  std::vector<TravelScene> scenes;
  for (const Place& p : kPlaces)
    if (*p.start) scenes.push_back({p.folder, scene_of(p.start)});
  for (const Border& b : kBorders) {
    const Place* place = nullptr;
    for (const Place& p : kPlaces)
      if (plat::contains(plat::ucase(p.folder), b.place)) place = &p;
    for (const char* scene : b.scenes)
      if (scene && place) scenes.push_back({place->folder, scene});
  }
  for (const CharacterStart& c : kCharacterStarts)
    scenes.push_back({"maison\\", scene_of(c.descriptor)});
  return scenes;
}

}  // namespace orv
