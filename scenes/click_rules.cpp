// The story's scene click rules, in their order of evaluation (engine/rules.h tells how a row
// reads). One row per line, however long, so that a rule reads as one line of the story's table.
#include "scenes/click_rules.h"

#include <string>

#include "engine/game.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "objects/animations.h"
#include "platform/app.h"
#include "platform/text.h"
#include "story/video.h"

namespace orv {
namespace {

using namespace rules;

// Rule 20: the doors of the laboratory, on zone 1 of its scenes. In an enigma room the enigma's
// video starts; at the door of an enigma room the door opens for its stage only, and the others
// refuse with a sound; any other scene goes on to its zone's target.
Outcome laboratory_doors() {
  const std::string n = plat::trim(current_scene());
  if (plat::contains(n, "ENIGM")) {
    Game& w = game();
    w.Horus.set_enabled(false);  // the fire of the enigma room
    plat::do_events();
    w.NgmFire.set_visible(false);
    plat::do_events();
    video_ngm("NGM" + std::to_string(g.current_enigma) + ".avi");
    return Outcome::kEnds;
  }
  if (!plat::contains(n, "SALLE")) return Outcome::kGoesOn;
  const char door = n.empty() ? ' ' : n.back();
  const bool opens = (door == 'A' && g.enigma_stage == 1) || (door == 'B' && g.enigma_stage == 2) ||
                     (door == 'X' && g.enigma_stage == 3) || (door == 'D' && g.enigma_stage == 4);
  if (opens) {
    anim_abcd(n);
    return Outcome::kEnds;
  }
  if (!plat::contains(n, "SALLE5")) play(g.install_dir + "sound\\noop.wav", 0);
  return Outcome::kGoesOn;
}

// clang-format off

// Rules 1 to 5: before the click's guards, for any button, also while input is locked.
const std::vector<Rule> kEarlyRules = {
    // number, key, zone, when, then do, and the click ...
};

// Rules 6 to 131: after the hit test, with the clicked zone known.
const std::vector<Rule> kZoneRules = {
    // number, key, zone, when, then do, and the click ...
    {20, Place("LABO"), 1, nullptr, laboratory_doors, EndsOrGoesOn},
};

// Rules 132 to 137: after the zone's sound has been chosen, just before the step into the
// zone's target.
const std::vector<Rule> kLateRules = {
    // number, key, zone, when, then do, and the click ...
};

// clang-format on

}  // namespace

const ClickRules& click_rules() {
  static const ClickRules groups{kEarlyRules, kZoneRules, kLateRules};
  return groups;
}

}  // namespace orv
