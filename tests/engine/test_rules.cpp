// The rule tables' engine: what a row's key and zone look at, and how a table is evaluated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules.h"
#include "engine/state.h"

namespace orv {
namespace {

using namespace rules;

// Global because the table actions are lambdas that capture nothing. SetUp empties it once per
// test, so a test that walks tables several times has to clear it in between.
std::vector<int> acted;  // the rows that acted, in order

// The scene goes into slot 1 of scene_names, the slot that scene keys look at. Place keys look for
// their word in place_dir, so a place is given as a whole directory such as D:\ozmire\labo\.
void set_scene(const std::string& scene, const std::string& place) {
  g.scene_names[1] = scene;
  g.place_dir = place;
}

class Rules : public ::testing::Test {
 protected:
  // The keys and actions work on the global g, so it starts afresh here; otherwise a key or scene
  // set by one test would decide the rows of the next.
  void SetUp() override {
    g = GameState{};
    acted.clear();
  }
};

// A Scene key compares whole names and a SceneContains key looks for a part. Upper-casing is the
// only change made to the scene unless trimmed() is asked for, so a trailing blank or a zero in
// place of an O makes a different name.
TEST_F(Rules, KeysLookAtTheUpperCasedSceneAndPlaceExactlyAsWritten) {
  struct Case {
    const char* what;
    Key key;
    const char* scene;
    const char* place;
    bool holds;
  };
  // longer_than(5) is strict and counts blanks: FIOLE has 5 characters and fails, "FIOLE " has 6
  // and holds. With trimmed(), " FIOLE " shrinks from 7 characters to 5 and fails again.
  const Case cases[] = {
      {"the scene upper-cased", Scene("CHAT101"), "chat101", "D:\\ozmire\\chateau\\", true},
      {"any of several scenes", Scene("CHAT305", "CHAT101"), "CHAT101", "", true},
      {"a name is not a prefix", Scene("CHAT10"), "CHAT101", "", false},
      {"no trimming", Scene("CHAT101"), "CHAT101 ", "", false},
      {"a zero where others have O", Scene("MAIS0N13"), "MAISON13", "", false},
      {"the zero itself", Scene("MAIS0N13"), "mais0n13", "", true},
      {"a part of the name", SceneContains("BOOK"), "zoombook2", "", true},
      {"a part that is missing", SceneContains("BOOK"), "ZOOMBIBLIO", "", false},
      {"a place word", Place("LABO"), "LABO1", "D:\\ozmire\\labo\\", true},
      {"another place", Place("LABO"), "LABO1", "D:\\ozmire\\maison\\", false},
      {"a scene in its place", Scene("IR02D").in("INTER"), "ir02d", "D:\\ozmire\\inter\\", true},
      {"the scene elsewhere", Scene("IR02D").in("INTER"), "IR02D", "D:\\ozmire\\labo\\", false},
      {"outside the main places", AnyScene().outside({"LABO", "MAISON"}), "EAUX01",
       "D:\\ozmire\\eaux\\", true},
      {"in one of them", AnyScene().outside({"LABO", "MAISON"}), "MAISON01", "D:\\ozmire\\maison\\",
       false},
      {"either key, the first", Scene("DROMOS") || SceneContains("ECU0"), "dromos", "", true},
      {"either key, the second", Scene("DROMOS") || SceneContains("ECU0"), "ECU02", "", true},
      {"neither key", Scene("DROMOS") || SceneContains("ECU0"), "ECU", "", false},
      {"either place", Place("EAUX") || Place("VIRGIN"), "X", "D:\\ozmire\\virgin\\", true},
      {"a place binds both keys", (Scene("ZOOMBIBLIO") || SceneContains("BOOK")).in("LABO"),
       "ZOOMBOOK", "D:\\ozmire\\maison\\", false},
      {"... in its place", (Scene("ZOOMBIBLIO") || SceneContains("BOOK")).in("LABO"), "ZOOMBOOK",
       "D:\\ozmire\\labo\\", true},
      {"longer than", SceneContains("FIOLE").longer_than(5), "FIOLES", "", true},
      {"not longer than", SceneContains("FIOLE").longer_than(5), "FIOLE", "", false},
      {"blanks count", SceneContains("FIOLE").longer_than(5), "FIOLE ", "", true},
      {"... unless trimmed", SceneContains("FIOLE").longer_than(5).trimmed(), " FIOLE ", "", false},
      {"a trimmed name", Scene("CHAT101").trimmed(), " chat101 ", "", true},
  };
  for (const Case& c : cases) {
    set_scene(c.scene, c.place);
    // Zone 0 means no zone clicked. None of these keys looks at the zone, so the value has no
    // influence here.
    EXPECT_EQ(c.key.holds(0), c.holds) << c.what;
  }
}

// names() gathers the scene names and parts from both sides of the || in the order written.
// place_words() mixes wanted and excluded words without telling them apart, and the word of the
// outer outside() comes before that of the inner in().
TEST_F(Rules, AKeyNamesWhatItLooksFor) {
  const Key key = (Scene("A", "B") || SceneContains("C").in("LABO")).outside({"MAISON"});
  EXPECT_EQ(key.names(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(key.place_words(), (std::vector<std::string>{"MAISON", "LABO"}));
}

// The zone number is the index into zone_targets, and the target is upper-cased before the
// comparison, so "girl1" meets GIRL1. A zone with no entry makes the key fail instead of reading
// outside the array.
TEST_F(Rules, ATargetKeyLooksAtTheClickedZone) {
  g.zone_targets[1] = "SALON16";
  g.zone_targets[2] = "girl1";
  const Key key = Target("GIRL1");
  EXPECT_TRUE(key.holds(2));
  EXPECT_FALSE(key.holds(1));
  EXPECT_FALSE(key.holds(0));   // no zone clicked
  EXPECT_FALSE(key.holds(11));  // past the zone arrays
}

// A bare number converts to a test for that one zone. AnyZone also accepts 0, no zone clicked, but
// NotZones(1) does not: it asks for a clicked zone other than 1.
TEST_F(Rules, ZoneTests) {
  struct Case {
    ZoneTest test;
    int zone;
    bool holds;
  };
  const Case cases[] = {
      {2, 2, true},
      {2, 3, false},
      {2, 0, false},
      {AnyZone, 0, true},
      {AnyZone, 7, true},
      {Zones(2, 3), 3, true},
      {Zones(2, 3), 1, false},
      {NotZones(1), 2, true},
      {NotZones(1), 1, false},
      {NotZones(1), 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test.holds(c.zone), c.holds) << "zone " << c.zone;
}

// Rows that hold act in order; a row that ends stops the evaluation.
const std::vector<Rule> kTable = {
    {1, Scene("HALL"), AnyZone, nullptr, [] { acted.push_back(1); }, GoesOn},
    {2, Scene("OTHER"), AnyZone, nullptr, [] { acted.push_back(2); }, Ends},
    {3, AnyScene(), 2, nullptr, [] { acted.push_back(3); }, GoesOn},
    {4, AnyScene(), AnyZone, [] { return g.key1_taken == -1; }, [] { acted.push_back(4); }, Ends},
    {5, Scene("HALL"), AnyZone, nullptr,
     [] {
       // The row is recorded before it decides, so it appears in acted even when it ends the walk.
       acted.push_back(5);
       return g.key2_taken == -1 ? Outcome::kEnds : Outcome::kGoesOn;
     },
     EndsOrGoesOn},
    {6, Scene("HALL"), AnyZone, nullptr, [] { acted.push_back(6); }, GoesOn},
};

// With zone 1 and both keys at 0, row 2 fails on its scene, row 3 on its zone and row 4 on its
// condition, which leaves 1, 5, 6. With zone 2 and key1_taken at -1, row 4 holds and ends the
// walk, so rows 5 and 6 are not reached.
TEST_F(Rules, EveryRowThatHoldsActsUntilOneEnds) {
  struct Case {
    int zone;
    int16_t key1_taken, key2_taken;
    std::vector<int> acted;
    Outcome outcome;
  };
  const Case cases[] = {
      {1, 0, 0, {1, 5, 6}, Outcome::kGoesOn},
      {2, 0, 0, {1, 3, 5, 6}, Outcome::kGoesOn},
      {2, -1, 0, {1, 3, 4}, Outcome::kEnds},
      {1, 0, -1, {1, 5}, Outcome::kEnds},  // the action decided
  };
  set_scene("hall", "");
  for (const Case& c : cases) {
    acted.clear();
    g.key1_taken = c.key1_taken;
    g.key2_taken = c.key2_taken;
    EXPECT_EQ(run_rules(kTable, c.zone), c.outcome);
    EXPECT_EQ(acted, c.acted) << "zone " << c.zone;
  }
}

// Rows sharing a number are the cases of one rule, tried in order. For zone 1 both rows numbered 7
// hold, but 71 acts and shuts out 72; rule 8 has its own number and still acts. The general case
// therefore has to come after the special one.
TEST_F(Rules, OnlyTheFirstCaseOfARuleThatHoldsActs) {
  const std::vector<Rule> table = {
      {7, Scene("HALL"), 1, nullptr, [] { acted.push_back(71); }, GoesOn},
      {7, Scene("HALL"), AnyZone, nullptr, [] { acted.push_back(72); }, GoesOn},  // otherwise
      {8, Scene("HALL"), AnyZone, nullptr, [] { acted.push_back(8); }, GoesOn},
  };
  set_scene("HALL", "");
  run_rules(table, 1);
  EXPECT_EQ(acted, (std::vector<int>{71, 8}));
  acted.clear();
  run_rules(table, 2);
  EXPECT_EQ(acted, (std::vector<int>{72, 8}));
}

// A key is tested when the walk reaches its row, not beforehand. Row 1 turns HALL into CELLAR, and
// only because of that does row 2 hold, so reordering rows can change the outcome.
TEST_F(Rules, ARowSeesWhatTheRowsBeforeItChanged) {
  const std::vector<Rule> table = {
      {1, Scene("HALL"), AnyZone, nullptr, [] { g.scene_names[1] = "CELLAR"; }, GoesOn},
      {2, Scene("CELLAR"), AnyZone, nullptr, [] { acted.push_back(2); }, GoesOn},
  };
  set_scene("HALL", "");
  run_rules(table);
  EXPECT_EQ(acted, std::vector<int>{2});
}

TEST_F(Rules, FirstMatchTakesTheFirstRowThatHoldsAndRunsNothing) {
  set_scene("HALL", "");
  // Makes the condition of row 4 true. It has no effect in HALL, where row 1 comes first, but in
  // CELLAR row 4 is the first to hold.
  g.key1_taken = -1;
  const Rule* row = first_match(kTable, 2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->number, 1);
  EXPECT_TRUE(acted.empty());
  set_scene("CELLAR", "");
  EXPECT_EQ(first_match(kTable, 1)->number, 4);
  g.key1_taken = 0;
  // With row 4's condition false, nothing is left for CELLAR: rows 5 and 6 want HALL. The result
  // is then a null pointer, which a caller must expect.
  EXPECT_EQ(first_match(kTable, 1), nullptr);
}

TEST_F(Rules, NumberedInOrderChecksTheOrderAndTheRange) {
  // The actions can be null because this table is never run; only its numbers matter.
  const std::vector<Rule> shuffled = {{3, AnyScene(), AnyZone, nullptr, nullptr, GoesOn},
                                      {2, AnyScene(), AnyZone, nullptr, nullptr, GoesOn}};
  EXPECT_FALSE(numbered_in_order(shuffled, 1, 5));
  EXPECT_FALSE(numbered_in_order(shuffled, 3, 5));
  EXPECT_TRUE(numbered_in_order(kTable, 1, 6));
}

// A per-zone table: a row that holds gives the zones it names their result; the others go on.
TEST_F(Rules, APerZoneRowEndsTheWalkOnlyForTheZonesItNames) {
  const std::vector<ZoneRow<int>> table = {
      {1, Scene("HALL"), nullptr, {{2, 12}, {Zones(3, 4), 134}}},
      {2, Scene("HALL"), [] { return g.key1_taken == -1; }, {{AnyZone, 20}}},
      {3, AnyScene(), nullptr, {{1, 31}}},
  };
  struct Case {
    int zone;
    int16_t key1_taken;
    int result;  // 0: no row gives one
  };
  // Zone 4 gets 134 even with key1_taken at -1, since row 1 names it before row 2 is tried. Zone 1
  // is not named by row 1 although that row holds, so it goes on to 20 from row 2, or to 31 from
  // row 3 when the condition of row 2 fails.
  const Case cases[] = {{2, 0, 12}, {4, -1, 134}, {1, 0, 31}, {1, -1, 20}, {5, -1, 20}, {5, 0, 0}};
  set_scene("hall", "");
  for (const Case& c : cases) {
    g.key1_taken = c.key1_taken;
    const int* result = first_result<int>(table, c.zone);
    // A null result is shown as 0, which no row of the table gives.
    EXPECT_EQ(result ? *result : 0, c.result) << "zone " << c.zone;
  }
  EXPECT_TRUE(numbered_in_order(table, 1, 3));
}

}  // namespace
}  // namespace orv
