// Sound, music and waits: the play screen's sound helper with the portrait's lip-sync, the plain
// wave calls, the MIDI starter, the place music chooser and the busy waits.
#include "engine/sound.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/game.h"
#include "engine/scene_questions.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/media.h"
#include "platform/text.h"

namespace orv {
namespace {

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

void start_music(std::string_view name) {
  g.music_path = install_sound(name);
  play_midi(g.music_path);
}

// The place music table: the first row whose place word is in P (the upper-cased place folder)
// and whose condition holds acts; an action that returns kGoOn lets the rows below be tried too.
enum Next { kStop, kGoOn };
struct PlaceMusic {
  std::string_view place_word;
  bool (*when)();
  Next (*then)(const std::string& scene);
};

bool always() { return true; }

constexpr PlaceMusic kPlaceMusic[] = {
    {"INTER", always,
     [](const std::string&) {
       g.lab_exit_open = 0;
       g.inter_reached = -1;
       start_music("odeharp.mid");
       return kStop;
     }},
    {"LABO", [] { return g.prologue_done == 0; },
     [](const std::string&) {
       if (g.place_locked != -1) play_wave(install_sound("strange.wav"), 11);
       return kStop;
     }},
    {"MORLAND", always,
     [](const std::string&) {
       start_music("morland.mid");
       return kStop;
     }},
    {"ROUILLE", always,
     [](const std::string&) {
       if (g.rouil14a_seen == 0) start_music("relig.mid");
       return kStop;
     }},
    {"CHATEAU", always,
     [](const std::string&) {
       start_music("castle.mid");
       return kGoOn;
     }},
    {"VIRGIN", always,
     [](const std::string&) {
       if (g.place_locked == -1) return kStop;
       play_wave(install_sound("vierge.wav"), 9);
       return kGoOn;
     }},
    {"MAXIME", always,
     [](const std::string&) {
       start_music("slow.mid");
       return kGoOn;
     }},
    {"MARTIN", always,
     [](const std::string&) {
       start_music("odepizzi.mid");
       return kGoOn;
     }},
    {"STPAUL", always,
     [](const std::string&) {
       start_music("odeorgan.mid");
       return kGoOn;
     }},
    {"ARCHER", always,
     [](const std::string& scene) {
       if (g.igor_in_cave == 0) start_music("odeharp.mid");
       if (scene == "ZOOMDORT" || scene == "DORT_PIERRES")
         play_wave(install_sound("igoronfl.wav"), 9);
       return kGoOn;
     }},
    {"VERO", [] { return g.rouille_knockout_done == 0; },
     [](const std::string&) {
       if (g.place_locked == -1) return kStop;
       play_wave(install_sound("vero.wav"), 1);
       return kGoOn;
     }},
    {"MAISON", always,
     [](const std::string& scene) {
       if (plat::contains(scene, "MAISIN")) {
         g.house_music_on = 1;
         start_music("marie.mid");
       }
       if (plat::contains(scene, "BUREAU") && g.visit_mode == 0 && g.second_visit_stage == 0) {
         g.house_music_on = 1;
         start_music("marie.mid");
       }
       return kStop;
     }},
};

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
    if (row.open_at_once) {
      if (auto* frames = portrait_frames()) {
        game().Portrait.set_picture((*frames)(1).picture());
        plat::do_events();
      }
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

std::string folder_of_place(const std::string& text) {
  const std::string upper = plat::ucase(text);
  for (auto& [word, folder] : kPlaceFolders)
    if (plat::contains(upper, word)) return g.disc_dir + std::string(folder);
  return {};
}

void play_place_music() {
  for (int i = 0; i < 4; ++i) plat::do_events();
  const std::string place = current_place();
  const std::string scene = current_scene();
  for (const PlaceMusic& row : kPlaceMusic) {
    if (!plat::contains(place, row.place_word) || !row.when()) continue;
    if (row.then(scene) == kStop) return;
  }
}

}  // namespace orv
