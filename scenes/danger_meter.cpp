// The danger meter's targets. The meter's timer (MortTimer) walks the picture one frame a tick
// from meter_frame to meter_target; here each place and scene chooses where it goes.
#include "scenes/danger_meter.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "engine/rules.h"
#include "engine/scene_questions.h"
#include "engine/state.h"
#include "platform/text.h"

namespace orv {
namespace {

using namespace rules;

// Places where the meter keeps its picture and a run in progress goes on.
constexpr std::string_view kCalmPlaces[] = {"MAXIME", "STPAUL", "CHEVAL", "LABO",  "INTER",
                                            "EAUX",   "VIRGIN", "VERO",   "MARTIN"};

template <int16_t Frame>
void aim() {
  game().meter_target = Frame;
}

// clang-format off

// The house's targets by scene; any other house scene keeps the target it had.
const std::vector<Rule> kHouseTargets = {
    // number, scene, zone, when, target, and ...
    {1,  Scene("2MAIS08", "2MAIS08A"),                     AnyZone, nullptr, aim<4>,  Ends},
    {2,  Scene("MAISON02"),                                AnyZone, nullptr, aim<6>,  Ends},
    {3,  Scene("MAISON12", "MAISON13"),                    AnyZone, nullptr, aim<9>,  Ends},
    {4,  Scene("MAISON18", "MAISON16"),                    AnyZone, nullptr, aim<12>, Ends},
    {5,  Scene("MAISIN01", "SALON01"),                     AnyZone, nullptr, aim<14>, Ends},
    {6,  Scene("SALON16"),                                 AnyZone, nullptr, aim<15>, Ends},
    {7,  Scene("GIRL1", "SALON17"),                        AnyZone, nullptr, aim<16>, Ends},
    {8,  Scene("MAISON11"),                                AnyZone, nullptr, aim<7>,  Ends},
    {9,  Scene("2MAIS03", "2MAIS03A", "2MAIS07", "2MAIS07A"), AnyZone, nullptr, aim<0>, Ends},
};

// The rouille place's targets by scene, once the player knows enough to be in danger there.
const std::vector<Rule> kRouilleTargets = {
    // number, scene, zone, when, target, and ...
    {1,  Scene("ROUIL04"), AnyZone, nullptr, aim<7>, Ends},
    {2,  Scene("ROUIL02"), AnyZone, nullptr, aim<0>, Ends},
};

// clang-format on

bool set(int16_t flag) { return flag == -1; }

// The rouille place's danger: every clue, every object and the knock-out still to come.
bool rouille_danger() {
  const bool clues = std::all_of(g.rouille_clues.begin() + 1, g.rouille_clues.end(), set);
  return clues && set(g.pentagon_held) && set(g.pentagram_held) && set(g.flasks_held) &&
         set(g.goblets_held) && set(g.plant_list_found) && set(g.rouil14a_seen) &&
         set(g.chalice_taken) && g.glass_state == 2 && set(g.doc_darek_mail_read) &&
         g.rouille_knockout_done == 0;
}

void start_meter(int interval_ms) {
  Game& w = game();
  w.MortTimer.set_interval(interval_ms);
  w.MortTimer.set_enabled(true);
}

void stop_meter() {
  Game& w = game();
  w.MortTimer.set_interval(0);
  w.MortTimer.set_enabled(false);
  w.Deathplan.set_picture(w.Image2(0).picture());
}

// A run from where the last one ended towards the target the table chose.
void run_from_reached(const std::vector<Rule>& targets) {
  Game& w = game();
  w.meter_frame = w.meter_reached;
  run_rules(targets);
  w.meter_step = w.meter_reached < w.meter_target ? 1 : -1;
  start_meter(40);
}

// A run from a fixed frame, whatever the picture shows.
void run_between(int16_t from, int16_t to) {
  Game& w = game();
  w.meter_target = to;
  w.meter_frame = from;
  w.meter_step = 1;
  start_meter(50);
}

}  // namespace

void hades(const std::string& repert) {
  Game& w = game();
  w.Deathplan.set_visible(true);
  const std::string place = plat::ucase(repert);
  auto in = [&](std::string_view word) { return plat::contains(place, word); };
  if (std::any_of(std::begin(kCalmPlaces), std::end(kCalmPlaces), in)) return;
  const std::string scene = current_scene();

  if (in("MAISON")) {
    if (g.victim_found != 0 && g.murder_done != 0) {
      w.meter_target = w.meter_frame = 0;
      stop_meter();
      return;
    }
    run_from_reached(kHouseTargets);
    return;
  }

  if (in("ROUILLE")) {
    if (rouille_danger()) run_from_reached(kRouilleTargets);
    return;
  }

  if (in("CHATEAU")) {
    if (scene == "CHAT101" && (g.castle_before_journal == -1 || g.rouille_knockout_done == 0))
      run_between(0, 9);
    return;
  }
  if (in("ARCHER") && g.igor_in_cave == -1 && scene == "GRO2") {
    run_between(5, 9);
    return;
  }
  if (in("MORLAND") && g.rouille_knockout_done == 0) {
    if (scene == "CIMET03") run_between(0, 5);
    return;
  }
  // The marche place, the rest of the archer's and of morland, and every place no rule names.
  w.meter_reached = 0;
  stop_meter();
}

std::vector<rules::RuleTable> danger_meter_tables() { return {kHouseTargets, kRouilleTargets}; }

}  // namespace orv
