/*
 * Decides which rows of an ordered rule table apply to the scene on show, the place folder and the
 * clicked zone, and runs their actions. Keys are made by factories and refined by modifiers that
 * return changed copies, so a row can chain them. Both table walks ask Rule::holds, which hands
 * the zone to the key and the zone test before it calls the condition; only run_rules goes on to
 * Rule::act. The scene is read again for every key tested.
 */
#include "engine/rules.h"

#include <algorithm>

#include "engine/scene_questions.h"
#include "engine/state.h"
#include "platform/text.h"

namespace orv::rules {
namespace {

// Copies the views into strings the key owns, so a key does not depend on the text it was built
// from.
std::vector<std::string> texts(std::initializer_list<std::string_view> list) {
  return std::vector<std::string>(list.begin(), list.end());
}

}  // namespace

Key Key::scenes(std::initializer_list<std::string_view> names) {
  return Key(Kind::kScenes, texts(names));
}
Key Key::scene_containing(std::string_view part) {
  return Key(Kind::kSceneContaining, texts({part}));
}
Key Key::scene_starting(std::string_view prefix) {
  return Key(Kind::kSceneStarting, texts({prefix}));
}
Key Key::target(std::string_view name) { return Key(Kind::kTarget, texts({name})); }
Key Key::any_scene() { return Key(Kind::kAnyScene, {}); }

// The original key stays as it was. Words from several calls add up, and each of them must be in
// the place folder.
Key Key::in(std::string_view place_word) const {
  Key key = *this;
  key.places_in_.emplace_back(place_word);
  return key;
}

Key Key::outside(std::initializer_list<std::string_view> place_words) const {
  Key key = *this;
  key.places_outside_.insert(key.places_outside_.end(), place_words.begin(), place_words.end());
  return key;
}

Key Key::longer_than(size_t length) const {
  Key key = *this;
  key.longer_than_ = length;
  return key;
}

Key Key::trimmed() const {
  Key key = *this;
  key.trimmed_ = true;
  return key;
}

std::vector<std::string> Key::names() const {
  std::vector<std::string> all = names_;
  for (const Key& key : either_) {
    const std::vector<std::string> more = key.names();
    all.insert(all.end(), more.begin(), more.end());
  }
  return all;
}

std::vector<std::string> Key::place_words() const {
  std::vector<std::string> all = places_in_;
  all.insert(all.end(), places_outside_.begin(), places_outside_.end());
  for (const Key& key : either_) {
    const std::vector<std::string> more = key.place_words();
    all.insert(all.end(), more.begin(), more.end());
  }
  return all;
}

// Each operand keeps its own place words, length and trimming, since it is tested through its own
// holds(). Trimming set on the pair itself affects only the pair's own length test.
Key operator||(Key a, Key b) {
  Key key(Key::Kind::kEither, {});
  key.either_ = {std::move(a), std::move(b)};
  return key;
}

bool Key::holds(int zone) const {
  if (!places_in_.empty() || !places_outside_.empty()) {
    for (const auto& word : places_in_)
      if (!in_place(word)) return false;
    for (const auto& word : places_outside_)
      if (in_place(word)) return false;
  }
  const std::string scene = trimmed_ ? trimmed_scene() : current_scene();
  // The length must be greater, not equal: with longer_than(6), "CHAT101" passes and "CHAT10"
  // fails. 0 switches the test off. It measures the current scene, also for a target key.
  if (longer_than_ > 0 && scene.size() <= longer_than_) return false;
  switch (kind_) {
    case Kind::kAnyScene:
      return true;
    case Kind::kEither:
      return std::any_of(either_.begin(), either_.end(),
                         [zone](const Key& key) { return key.holds(zone); });
    case Kind::kScenes:
      return std::find(names_.begin(), names_.end(), scene) != names_.end();
    case Kind::kSceneContaining:
      return plat::contains(scene, names_.front());
    case Kind::kSceneStarting:
      return scene.starts_with(names_.front());
    case Kind::kTarget:
      // Targets are indexed by the 1-based zone number, so element 0 is never matched and a click
      // without a zone fails here.
      return zone >= 1 && zone < static_cast<int>(g.zone_targets.size()) &&
             plat::ucase(g.zone_targets[zone]) == names_.front();
  }
  return false;
}

// Appends to both lists without clearing them or dropping duplicates. Words the place must not
// contain are left out.
void Key::keyed_scenes(std::vector<std::string>& scenes, std::vector<std::string>& places) const {
  places.insert(places.end(), places_in_.begin(), places_in_.end());
  if (kind_ == Kind::kEither) {
    for (const Key& key : either_) key.keyed_scenes(scenes, places);
    return;
  }
  scenes.insert(scenes.end(), names_.begin(), names_.end());
}

ZoneTest ZoneTest::any_of(std::initializer_list<int> zones) {
  ZoneTest test;
  test.zones_.assign(zones.begin(), zones.end());
  return test;
}

ZoneTest ZoneTest::none_of(std::initializer_list<int> zones) {
  ZoneTest test = any_of(zones);
  test.negated_ = true;
  return test;
}

bool ZoneTest::holds(int zone) const {
  if (any_) return true;
  // A row that names its zones never holds for a click that has none (the early rules).
  if (zone <= 0) return false;
  // With none_of({2, 3}), zone 5 is not listed and holds, while zone 2 is listed and does not.
  const bool listed = std::find(zones_.begin(), zones_.end(), zone) != zones_.end();
  return listed != negated_;
}

int ZoneTest::highest() const {
  return zones_.empty() ? 0 : *std::max_element(zones_.begin(), zones_.end());
}

Outcome Action::operator()() const {
  if (deciding_) return deciding_();
  if (plain_) plain_();
  return Outcome::kGoesOn;
}

bool Rule::holds(int clicked_zone) const {
  // The order matters: a condition is called only once the key and the zone have held.
  return key.holds(clicked_zone) && zone.holds(clicked_zone) && (!when || when());
}

Outcome Rule::act() const {
  // The action runs whatever the outcome column says; its own decision counts only for
  // EndsOrGoesOn.
  const Outcome decided = action();
  switch (then) {
    case Ends:
      return Outcome::kEnds;
    case GoesOn:
      return Outcome::kGoesOn;
    case EndsOrGoesOn:
      return decided;
  }
  return Outcome::kGoesOn;
}

Outcome run_rules(RuleTable table, int clicked_zone) {
  const Rule* acted = nullptr;
  for (const Rule& row : table) {
    // Only the last row that acted is remembered, so the cases of one rule must stand next to each
    // other. With numbers 12, 12, 13, a first row that acts skips the second, and 13 is still
    // tried.
    if (acted && acted->number == row.number) continue;  // a later case of the rule that acted
    if (!row.holds(clicked_zone)) continue;
    acted = &row;
    coverage::reach(&row);
    if (row.act() == Outcome::kEnds) return Outcome::kEnds;
  }
  return Outcome::kGoesOn;
}

// The result points into the table, which must outlive it. The row is marked as reached although
// its action is left to the caller.
const Rule* first_match(RuleTable table, int clicked_zone) {
  for (const Rule& row : table) {
    if (!row.holds(clicked_zone)) continue;
    coverage::reach(&row);
    return &row;
  }
  return nullptr;
}

}  // namespace orv::rules
