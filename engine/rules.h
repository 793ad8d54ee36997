// The engine's rule vocabulary, in which every ordered table of the game is written. The story is
// written as ordered tables, one row per line, in their order of evaluation:
//
//   // number, key, zone, when, then do, and the click ...
//   { 12, Scene("CHAT101"), 2, [] { return g.key1_taken == 0; }, take_key1, Ends },
//
// A row looks at the scene that is shown (its key), at the zone that was clicked (if it needs
// one) and at the story (its condition); when all three hold, its action runs and its outcome
// says whether the evaluation stops there. The click rules and the override rules run every row
// that holds, in order, until one ends; the per-scene tables take the first row that holds.
//
// Keys and conditions stay on the row (a condition is a small lambda); an action of more than
// one step is a named routine beside the table, so that every row keeps to its one line. Tables
// sit between "clang-format off" and "on" for that reason.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/coverage.h"

namespace orv::rules {

// What a row looks at. Scene names are compared with the upper-cased current scene exactly as
// the row writes them (a key spelt "MAIS0N13" with a zero matches only that spelling); place
// words are looked for in the upper-cased place folder.
class Key {
 public:
  // The scene is any of these.
  static Key scenes(std::initializer_list<std::string_view> names);
  // The scene's name contains this.
  static Key scene_containing(std::string_view part);
  // The scene's name begins with this.
  static Key scene_starting(std::string_view prefix);
  // The clicked zone leads to this scene (its target, upper-cased, is the name).
  static Key target(std::string_view name);
  // Any scene.
  static Key any_scene();

  // ... and the place folder contains the word.
  Key in(std::string_view place_word) const;
  // ... and the place folder contains none of the words.
  Key outside(std::initializer_list<std::string_view> place_words) const;
  // ... and the scene's name is longer than this many characters.
  Key longer_than(size_t length) const;
  // ... with the scene's name looked at without the blanks around it.
  Key trimmed() const;
  // Either key holds (a place word added to the pair afterwards binds both).
  friend Key operator||(Key a, Key b);

  // Whether the key holds now, for a click on `zone` (0: no zone).
  bool holds(int zone) const;
  // The names or the part of a name it looks for, as the row writes them (of both keys of an
  // either key).
  std::vector<std::string> names() const;
  // The place words it looks for in the place folder or wants absent from it.
  std::vector<std::string> place_words() const;
  // A scene name for each scene it can hold on (a part or a prefix stands for a scene of that
  // name; a target is the scene the zone leads to), and the place words it needs.
  void keyed_scenes(std::vector<std::string>& scenes, std::vector<std::string>& places) const;

 private:
  enum class Kind : uint8_t {
    kAnyScene,
    kScenes,
    kSceneContaining,
    kSceneStarting,
    kTarget,
    kEither
  };
  Key(Kind kind, std::vector<std::string> names) : kind_(kind), names_(std::move(names)) {}
  Kind kind_;
  std::vector<std::string> names_;
  std::vector<std::string> places_in_;
  std::vector<std::string> places_outside_;
  size_t longer_than_ = 0;
  bool trimmed_ = false;
  std::vector<Key> either_;
};

// The key vocabulary of the tables.
template <typename... Names>
Key Scene(Names... names) {
  return Key::scenes({std::string_view(names)...});
}
inline Key SceneContains(std::string_view part) { return Key::scene_containing(part); }
inline Key SceneStarts(std::string_view prefix) { return Key::scene_starting(prefix); }
inline Key Target(std::string_view name) { return Key::target(name); }
inline Key AnyScene() { return Key::any_scene(); }
inline Key Place(std::string_view word) { return Key::any_scene().in(word); }

// The zone a row needs. A plain number is that zone; 0 is any zone.
class ZoneTest {
 public:
  ZoneTest(int zone) : zones_{zone}, any_(zone == 0) {}  // NOLINT: rows write the bare number
  static ZoneTest any_of(std::initializer_list<int> zones);
  static ZoneTest none_of(std::initializer_list<int> zones);
  bool holds(int zone) const;
  // The highest zone it names (0 for any zone).
  int highest() const;

 private:
  ZoneTest() = default;
  std::vector<int> zones_;
  bool any_ = false;
  bool negated_ = false;
};

inline const ZoneTest AnyZone{0};
template <typename... Z>
ZoneTest Zones(Z... zones) {
  return ZoneTest::any_of({zones...});
}
template <typename... Z>
ZoneTest NotZones(Z... zones) {
  return ZoneTest::none_of({zones...});
}

// What an action tells the evaluation.
enum class Outcome : uint8_t { kGoesOn, kEnds };

// The outcome column of a row: the evaluation stops after it, goes on with the next row, or its
// action decides (an action that returns an Outcome).
enum Then : uint8_t { GoesOn, Ends, EndsOrGoesOn };

// A condition: a named test or a small lambda on the game state; none (nullptr) always holds.
using Condition = bool (*)();

// A row's action: a named routine or a small lambda; either returns nothing or an Outcome.
template <typename F>
concept RowRoutine =
    std::is_convertible_v<F, void (*)()> || std::is_convertible_v<F, Outcome (*)()>;

class Action {
 public:
  Action(std::nullptr_t = nullptr) {}  // NOLINT: a row without an action
  template <RowRoutine F>
  Action(F f) {  // NOLINT: rows write the routine or the lambda itself
    if constexpr (std::is_convertible_v<F, Outcome (*)()>)
      deciding_ = f;
    else
      plain_ = f;
  }
  // Runs it; an action that decides nothing goes on.
  Outcome operator()() const;

 private:
  void (*plain_)() = nullptr;
  Outcome (*deciding_)() = nullptr;
};

struct Rule {
  int number;  // its place in the order; a number on several rows is one rule with cases
  Key key;
  ZoneTest zone;
  Condition when;
  Action action;
  Then then;

  bool holds(int clicked_zone) const;
  // Runs the action and gives the row's outcome.
  Outcome act() const;
};

using RuleTable = std::span<const Rule>;

// Every row that holds acts, in order, until one ends the evaluation (the click rules, the
// override rules). The cases of one rule are tried in order and only the first that holds acts.
// Keys and conditions are tested when their row is reached, so a row sees what the rows before
// it changed.
Outcome run_rules(RuleTable table, int clicked_zone = 0);

// The first row that holds, or null (the per-scene tables); nothing acts.
const Rule* first_match(RuleTable table, int clicked_zone = 0);

// The per-zone tables (the hotspot cursors and their arrows): each row gives the zones it names
// a result, and a row whose key and condition hold ends the walk for those zones only. A zone the
// row does not name goes on to the next row, so a catch-all row (AnyZone) ends it for every zone.
template <typename Result>
struct ForZones {
  ZoneTest zones;
  Result result;
};

template <typename Result>
struct ZoneRow {
  int number;  // its place in the order
  Key key;
  Condition when;
  std::vector<ForZones<Result>> results;  // tried in order: a catch-all comes last
};

// The result that the first row that holds gives the zone, or null when none does.
template <typename Result>
const Result* first_result(std::span<const ZoneRow<Result>> table, int zone) {
  for (const ZoneRow<Result>& row : table) {
    if (!row.key.holds(zone) || (row.when && !row.when())) continue;
    for (const ForZones<Result>& entry : row.results) {
      if (!entry.zones.holds(zone)) continue;
      coverage::reach(&row);
      return &entry.result;
    }
  }
  return nullptr;
}

// Rows are in ascending order of their numbers, each number within [first, last].
template <typename Rows>
bool numbered_in_order(const Rows& table, int first, int last) {
  int previous = first;
  for (const auto& row : table) {
    if (row.number < previous || row.number > last) return false;
    previous = row.number;
  }
  return true;
}

}  // namespace orv::rules
