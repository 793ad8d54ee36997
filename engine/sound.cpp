// Sound, music and waits: the play screen's sound helper with the portrait's lip-sync, the plain
// wave calls, the MIDI starter, the place music chooser and the busy waits.
#include "engine/sound.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/acts.h"
#include "engine/game.h"
#include "engine/rules.h"
#include "engine/scene_questions.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/media.h"
#include "platform/text.h"
#include "story/dialogue.h"

namespace orv {
namespace {

using namespace rules;

// One row of the lip-sync table: the player's voice files and how the mouth follows them.
struct LipSync {
  std::string_view words[3];  // any of them in the upper-cased path; unused ones empty
  bool open_at_once;          // the open-mouth frame is shown before the sound starts
  int16_t flaps;              // mouth movements
  struct Special {
    std::string_view character;
    int16_t flaps;
  } specials[3];    // counts of particular characters; unused ones empty
  int interval_ms;  // Timer2's first interval
};

// Every row that matches acts, in this order; later rows overwrite what earlier ones set.
constexpr LipSync kLipSync[] = {
    {{"_GUIDE.WAV"}, true, 7, {{"MARC", 9}, {"PAUL", 6}, {"ALIC", 6}}, 40},
    {{"PLOIN.WAV"}, true, 4, {{"MARC", 6}}, 50},
    {{"RFICI.WAV"}, true, 5, {{"MARC", 7}, {"ALIC", 7}, {"MARI", 4}}, 30},
    {{"JNVPAS.WAV"}, true, 6, {{"MARC", 4}}, 30},
    {{"_ATTE.WAV"}, true, 4, {}, 50},
    {{"_CLOSE.WAV"}, true, 2, {}, 50},
    {{"_LOIN.WAV"}, true, 2, {}, 50},
    {{"_MORT.WAV"}, true, 2, {}, 25},
    {{"_NMPAS.WAV"}, true, 2, {}, 50},
    {{"_OUI.WAV", "_OK.WAV", "_NO.WAV"}, true, 2, {}, 40},
    {{"Q1.WAV"}, false, 2, {}, 1},
    {{"_PASSW.WAV"}, true, 4, {}, 50},
};

bool matches(const LipSync& row, std::string_view path) {
  for (auto w : row.words)
    if (!w.empty() && plat::contains(path, w)) return true;
  return false;
}

int16_t flaps_for(const LipSync& row, const std::string& character) {
  for (auto& s : row.specials)
    if (!s.character.empty() && s.character == character) return s.flaps;
  return row.flaps;
}

void start_mouth(int16_t flaps, int interval_ms) {
  Game& w = game();
  w.mouth_flaps = flaps;
  w.Timer2.set_interval(interval_ms);
  w.Timer2.set_enabled(true);
}

std::string install_sound(std::string_view name) {
  return g.install_dir + "sound\\" + std::string(name);
}

// The information centre: marked reached, the laboratory's exit closed, its music started.
void information_centre_music() {
  g.lab_exit_open = 0;
  g.inter_reached = -1;
  start_music("odeharp.mid");
}

void house_music() {
  g.house_music_on = 1;
  start_music("marie.mid");
}

bool place_locked() { return g.place_locked == -1; }

// The place music: every row that holds acts, in order, until one ends. Keys look at the place
// folder and the scene shown.
// clang-format off
const std::vector<Rule> kPlaceMusic = {
    // number, key, zone, when, then do, and the music ...
    {1,  Place("INTER"),   AnyZone, nullptr, information_centre_music, Ends},
    {2,  Place("LABO"),    AnyZone, [] { return g.prologue_done == 0 && !place_locked(); }, [] { play_wave(install_sound("strange.wav"), 11); }, Ends},
    {2,  Place("LABO"),    AnyZone, [] { return g.prologue_done == 0; }, nullptr, Ends},
    {3,  Place("MORLAND"), AnyZone, nullptr, [] { start_music("morland.mid"); }, Ends},
    {4,  Place("ROUILLE"), AnyZone, [] { return g.rouil14a_seen == 0; }, [] { start_music("relig.mid"); }, Ends},
    {4,  Place("ROUILLE"), AnyZone, nullptr, nullptr, Ends},
    {5,  Place("CHATEAU"), AnyZone, nullptr, [] { start_music("castle.mid"); }, GoesOn},
    {6,  Place("VIRGIN"),  AnyZone, place_locked, nullptr, Ends},
    {6,  Place("VIRGIN"),  AnyZone, nullptr, [] { play_wave(install_sound("vierge.wav"), 9); }, GoesOn},
    {7,  Place("MAXIME"),  AnyZone, nullptr, [] { start_music("slow.mid"); }, GoesOn},
    {8,  Place("MARTIN"),  AnyZone, nullptr, [] { start_music("odepizzi.mid"); }, GoesOn},
    {9,  Place("STPAUL"),  AnyZone, nullptr, [] { start_music("odeorgan.mid"); }, GoesOn},
    {10, Place("ARCHER"),  AnyZone, [] { return g.igor_in_cave == 0; }, [] { start_music("odeharp.mid"); }, GoesOn},
    {11, Scene("ZOOMDORT", "DORT_PIERRES").in("ARCHER"), AnyZone, nullptr, [] { play_wave(install_sound("igoronfl.wav"), 9); }, GoesOn},
    {12, Place("VERO"),    AnyZone, [] { return g.rouille_knockout_done == 0 && place_locked(); }, nullptr, Ends},
    {12, Place("VERO"),    AnyZone, [] { return g.rouille_knockout_done == 0; }, [] { play_wave(install_sound("vero.wav"), 1); }, GoesOn},
    {13, SceneContains("MAISIN").in("MAISON"), AnyZone, nullptr, house_music, GoesOn},
    {14, SceneContains("BUREAU").in("MAISON"), AnyZone, [] { return g.visit_mode == 0 && g.second_visit_stage == 0; }, house_music, GoesOn},
};
// clang-format on

// Place words of a saved place folder and the folder each gives on the current disc.
constexpr std::pair<std::string_view, std::string_view> kPlaceFolders[] = {
    {"EAUX", "eaux\\"},       {"ARCHER", "archer\\"}, {"CHATEAU", "chateau\\"},
    {"ROUILLE", "rouille\\"}, {"CHEVAL", "cheval\\"}, {"MAISON", "maison\\"},
    {"INTER", "inter\\"},     {"LABO", "labo\\"},     {"MARCHE", "marche\\"},
    {"MARTIN", "martin\\"},   {"MAXIME", "maxime\\"}, {"MORLAND", "morland\\"},
    {"STPAUL", "stpaul\\"},   {"VERO", "vero\\"},     {"VIRGIN", "virgin\\"},
};

}  // namespace

void play(const std::string& file, int flags) {
  const std::string path = plat::ucase(file);
  for (const LipSync& row : kLipSync) {
    if (!matches(row, path)) continue;
    if (row.open_at_once && portrait_frames()) {
      mouth();
      plat::do_events();
    }
    start_mouth(flaps_for(row, g.player_char), row.interval_ms);
  }

  plat::play_sound(file, flags);

  // The door sounds move the mouth a little after they have started.
  if (plat::contains(path, "PORTGLA.WAV")) {
    attente(0.2);
    start_mouth(2, 5);
  }
  if (plat::contains(path, "PORBOIS.WAV")) {
    attente(0.25);
    start_mouth(2, 5);
  }
}

void histonewplay(const std::string& file, int flags) { plat::play_sound(file, flags); }

void play_wave(const std::string& file, int flags) { plat::play_sound(file, flags); }

void ouxi() { play(install_sound("ouxi.wav"), 3); }

void attente(double quarters) {
  // The monotonic clock, not the time of day: a wait across midnight lasts as long as any other.
  // The small margin keeps 0.2 quarters at 50 ms despite the binary fraction.
  double ms = std::ceil(quarters * 250.0 - 1e-6);
  if (ms > 0) plat::busy_wait_ms(static_cast<int64_t>(ms));
}

void attente_prise() {
  Game& w = game();
  g.short_lock = -1;
  w.Plan(1).set_mouse_icon(w.Image1(11).picture());
  attente(1);
  g.short_lock = 0;
}

void play_midi(const std::string& file) {
  plat::MidiControl& midi = game().Midi;
  midi.command("Close");
  midi.file_name = file;
  midi.command("Open");
  midi.command("Play");
}

std::string folder_of_place(const std::string& saved_place) {
  const std::string upper = plat::ucase(saved_place);
  for (auto& [word, folder] : kPlaceFolders)
    if (plat::contains(upper, word)) return g.disc_dir + std::string(folder);
  return {};
}

void play_place_music() {
  for (int i = 0; i < 4; ++i) plat::do_events();
  run_rules(kPlaceMusic);
}

}  // namespace orv
