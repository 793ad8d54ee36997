// The scene override rules, seen through descriptors read by txtopen: the zones a scene keeps,
// where its zones and turns lead, the one-time sounds and the order in which two rows decide.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/rules.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "platform/app.h"
#include "scenes/overrides.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

using testing::sound;
using StoryState = void (*)();

class Overrides : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    drive_directly();
    start_trace();
  }

  // Reads a descriptor of `kind` for `scene` in the place folder `place`, with `zones` zones:
  // zone i leads to "T<i>" with the sound "s<i>.wav", the turn to "TURN".
  void read(const std::string& place, const std::string& scene, int zones,
            const std::string& kind = "+") {
    g.place_dir = "D:\\ozmire\\" + place + "\\";
    std::string text = kind + "\r\n" + scene + "\r\n0\r\nTURN\r\n0\r\n";
    if (kind != "*") {
      text += std::to_string(zones) + "\r\n";
      for (int i = 1; i <= zones; ++i)
        text +=
            "10, 10, 100, 100\r\nT" + std::to_string(i) + "\r\ns" + std::to_string(i) + ".wav\r\n";
    }
    machine.write(g.place_dir + scene + ".txt", text);
    txtopen(g.place_dir + scene + ".txt");
  }

  // A fresh record for the next case, with the play screen's controls as they were.
  void fresh(StoryState setup) {
    drive_directly();
    game().Text1.set_text("");
    if (setup) setup();
  }

  // The sounds played since the last call.
  std::vector<std::string> sounds() {
    std::vector<std::string> played;
    for (const std::string& e : events())
      if (e.rfind("sound ", 0) == 0) played.push_back(e);
    start_trace();
    return played;
  }
};

TEST(OverrideTable, NumbersRunFromOneTo107InOrder) {
  const rules::RuleTable table = override_rules();
  EXPECT_TRUE(rules::numbered_in_order(table, 1, 107));
  EXPECT_EQ(table.size(), 107u);
  std::set<int> numbers;
  for (const rules::Rule& row : table) numbers.insert(row.number);
  EXPECT_EQ(numbers.size(), 107u) << "a number missing or doubled";
}

TEST_F(Overrides, RowsHideZonesButNeverShowMoreThanTheDescriptorGives) {
  struct Case {
    const char* place;
    const char* scene;
    int zones_read;
    StoryState setup;
    int zones_kept;
  };
  const Case cases[] = {
      {"poitiers", "POIT1", 3, [] { g.attr_perception = 64; }, 1},
      {"poitiers", "POIT1", 3, [] { g.attr_perception = 65; }, 3},
      {"chateau", "CHAT134", 3, [] { g.attr_perception = 64; }, 1},
      {"chateau", "CHAT117", 6, [] { g.attr_perception = 64; }, 4},
      {"chateau", "CHAT117", 6, [] { g.attr_perception = 65; }, 6},
      {"maison", "MAISIN15", 3, [] { g.phone_stage = 2; }, 0},
      {"maison", "MAISIN15A", 3, [] { g.phone_stage = 1; }, 3},
      // Rows 104 and 105: the perception first, then the first key.
      {"maison", "MAISIN14", 3, [] { g.attr_perception = 79; }, 0},
      {"maison", "MAISIN14", 3, [] { g.attr_perception = 80; }, 3},
      {"maison", "MAISIN14", 3,
       [] {
         g.attr_perception = 80;
         g.key1_taken = -1;
       },
       0},
      // Row 97: two zones, three with the computer's password typed in.
      {"maison", "MAISIN04", 4, [] { game().Text1.set_text("anything"); }, 2},
      {"maison", "MAISIN04", 4, [] { game().Text1.set_text("ozmire"); }, 3},
      {"maison", "MAISIN4", 4, [] { game().Text1.set_text("Veltra"); }, 3},
      {"maison", "MAISIN4", 4, [] { game().Text1.set_text("oblations"); }, 2},
      {"maison", "MAISIN04", 1, [] { game().Text1.set_text("ozmire"); }, 1},
      // Row 106 gives POIT10 two zones once the first key is taken, never more than it has.
      {"poitiers", "POIT10", 3, [] { g.key1_taken = -1; }, 2},
      {"poitiers", "POIT10", 1, [] { g.key1_taken = -1; }, 1},
      {"poitiers", "POIT10", 3, nullptr, 3},
      // Rows 101 and 102 at MAISON15.
      {"maison", "MAISON15", 2, [] { g.knockout_stage = 5; }, 0},
      {"maison", "MAISON15", 2,
       [] {
         g.knockout_stage = 99;
         g.visit_mode = 1;
       },
       0},
      {"maison", "MAISON15", 2,
       [] {
         g.knockout_stage = 99;
         g.bmw05_death_seen = -1;
       },
       2},
      {"maison", "MAISON22", 3, [] { g.vehicle_ready = -1; }, 1},
      {"chateau", "CHAT213", 3,
       [] {
         g.castle_entered = -1;
         g.chalice_in_place = -1;
       },
       3},
      {"chateau", "CHAT213", 3, [] { g.castle_entered = -1; }, 1},
  };
  for (const Case& c : cases) {
    fresh(c.setup);
    read(c.place, c.scene, c.zones_read);
    EXPECT_EQ(g.zone_count, c.zones_kept) << c.scene << " read from " << c.zones_read;
  }
}

TEST_F(Overrides, ZonesAndTurnsLeadWhereTheStorySays) {
  struct Case {
    const char* place;
    const char* scene;
    StoryState setup;
    int zone;  // 0: the turn scene
    const char* leads_to;
  };
  const Case cases[] = {
      {"archer", "DROMOS", [] { g.sphere_placed = 3; }, 1, "DROMOS3"},
      {"archer", "DROMOS", nullptr, 1, "DROMOS0"},
      {"labo", "LABO2", nullptr, 2, "ZOOMTFIOLES"},
      {"labo", "LABO2", [] { g.sphere_offered = 3; }, 2, "ZOOMTFIOLES3"},
      // The laboratory's way out: row 16 for the turn of LABO3, rows 17 and 18 for zone 4.
      {"labo", "LABO3", [] { g.lab_exit_open = -1; }, 0, "labo_out"},
      {"labo", "LABO3",
       [] {
         g.lab_exit_open = -1;
         g.lab_exit_locked = 1;
       },
       0, "laboxi"},
      {"labo", "LABO3", nullptr, 0, "porte00"},
      {"labo", "LABO3", [] { g.lab_exit_locked = -1; }, 0, "laboxi"},
      {"labo", "LABO1",
       [] {
         g.lab_exit_open = -1;
         g.lab_exit_locked = 1;
       },
       4, "laboxi"},
      {"labo", "LABO2", [] { g.lab_exit_open = -1; }, 4, "labo_out"},
      {"maison", "MAISON20", [] { g.second_visit_started = -1; }, 3, "ATELI06"},
      // COUHE08: the later of its two assignments wins.
      {"couhe", "COUHE08",
       [] {
         g.igor_wants_stones = -1;
         g.stones_placed = -1;
       },
       1, "couhe09parch"},
      {"couhe", "COUHE08",
       [] {
         g.igor_wants_stones = -1;
         g.parchment_taken = -1;
       },
       1, "couhe09pierre"},
      {"couhe", "COUHE08",
       [] {
         g.igor_wants_stones = -1;
         g.stones_placed = g.parchment_taken = -1;
       },
       1, "couhe09pierre"},
      {"couhe", "COUHE08", [] { g.igor_wants_stones = g.stones_held = g.stones_placed = -1; }, 1,
       "T1"},
      // Row 29 at MOTHE18B, before row 87 ends the rules there.
      {"mothe", "MOTHE18B",
       [] { g.rouille_knockout_done = g.objects_recovered = g.book_taken = -1; }, 0, "MOTHE15"},
      {"mothe", "MOTHE18B", [] { g.rouille_knockout_done = g.objects_recovered = -1; }, 0,
       "MOTHE15E"},
      {"mothe", "MOTHE18B",
       [] { g.rouille_knockout_done = g.objects_recovered = g.pentagram_held = -1; }, 0, "TURN"},
      // Row 102 only when row 101 did not end the rules.
      {"maison", "MAISON15",
       [] {
         g.knockout_stage = 99;
         g.bmw05_death_seen = -1;
       },
       1, "BMW02"},
      {"maison", "MAISON15",
       [] {
         g.knockout_stage = 5;
         g.bmw05_death_seen = -1;
       },
       1, "T1"},
      // Keys exactly as written: the letter O of row 24, the zero of row 63.
      {"maison", "2MAISO7", nullptr, 1, "MOTOMAISON"},
      {"maison", "2MAIS07", nullptr, 1, "T1"},
      {"maison", "2MAIS07", [] { g.visit_mode = 1; }, 1, "2MAISP"},
      {"archer", "GRO2", [] { g.igor_in_cave = -1; }, 1, "EX_IGOR"},
      {"grotte", "GRO2", [] { g.igor_in_cave = -1; }, 1, "T1"},
      {"martin", "LIGU23A", nullptr, 1, "martin2"},
      {"martin", "LIGU23A", [] { g.goblets_held = -1; }, 1, "martin2a"},
      {"rouille", "DAREK2", [] { g.rouille_knockout_done = -1; }, 1, "DAREK3O"},
      {"rouille", "DAREK2", [] { g.rouille_knockout_done = g.objects_recovered = -1; }, 1,
       "DAREK3"},
      {"chateau", "CHAT117A", [] { g.morland_object_taken = 1; }, 3, "tirmarc0"},
      {"chateau", "CHAT117A", nullptr, 3, "tirmarc"},
  };
  for (const Case& c : cases) {
    fresh(c.setup);
    read(c.place, c.scene, 5);
    const std::string& where = c.zone == 0 ? g.scene_names[2] : g.zone_targets[c.zone];
    EXPECT_EQ(where, c.leads_to) << c.scene
                                 << (c.zone ? " zone " + std::to_string(c.zone) : " turn");
  }

  // The workshop's zone of MAISON20 is taken in silence.
  fresh([] { g.second_visit_started = -1; });
  read("maison", "MAISON20", 5);
  EXPECT_EQ(g.zone_sounds[3], "0");
  EXPECT_EQ(g.zone_sounds[2], "s2.wav");
}

TEST_F(Overrides, FlagsThatTheRulesSet) {
  struct Case {
    const char* scene;
    StoryState setup;
    const char* field;
    int16_t (*value)();
    int16_t expected;
  };
  const Case cases[] = {
      {"ANYWHERE", [] { g.attr_luck = 62; }, "rouille_clues(1)", [] { return g.rouille_clues[1]; },
       -1},
      {"ANYWHERE", [] { g.attr_perception = 81; }, "rouille_clues(1)",
       [] { return g.rouille_clues[1]; }, -1},
      {"ANYWHERE",
       [] {
         g.attr_luck = 61;
         g.attr_perception = 80;
       },
       "rouille_clues(1)", [] { return g.rouille_clues[1]; }, 0},
      {"ANYWHERE", nullptr, "news_pending", [] { return g.news_pending; }, -1},
      {"ANYWHERE", [] { g.news_step = 2; }, "news_pending", [] { return g.news_pending; }, 0},
      {"MOTHE18A", nullptr, "fatal_fall_armed", [] { return g.fatal_fall_armed; }, -1},
      {"MOTHE18B", [] { g.fatal_fall_armed = -1; }, "fatal_fall_armed",
       [] { return g.fatal_fall_armed; }, 0},
      {"BUREAU08", nullptr, "bureau08_seen", [] { return g.bureau08_seen; }, -1},
      {"BUREAUCD", [] { game().Text1.set_text("Oblations"); }, "second_password_known",
       [] { return g.second_password_known; }, -1},
      {"BUREAUCD", [] { game().Text1.set_text("veltra"); }, "second_password_known",
       [] { return g.second_password_known; }, 0},
      {"BUREAUCD", [] { game().Text1.set_text(" ozmire"); }, "second_password_known",
       [] { return g.second_password_known; }, 0},
      {"BUREAU05F", [] { g.computer_active = -1; }, "computer_active",
       [] { return g.computer_active; }, 0},
      {"LABO3", nullptr, "lab_marks(4)", [] { return g.lab_marks[4]; }, 1},
      {"CHAT106",
       [] {
         g.journal_stage = 2;
         g.second_visit_stage = 4;
       },
       "second_visit_stage", [] { return g.second_visit_stage; }, 5},
  };
  for (const Case& c : cases) {
    fresh(c.setup);
    read("lieu", c.scene, 2);
    EXPECT_EQ(c.value(), c.expected) << c.scene << " " << c.field;
  }
  fresh(nullptr);
  read("lieu", "ANYWHERE", 2);
  EXPECT_EQ(g.news_step, 1);
}

TEST_F(Overrides, OneTimeSoundsPlayOnce) {
  read("poitiers", "POIT2", 2);
  EXPECT_EQ(sounds(), std::vector<std::string>{sound("siren.wav", 1)});
  read("poitiers", "POIT2", 2);
  EXPECT_TRUE(sounds().empty());

  // The crows of CHAT103 at four castle visits, then never again; none once the chalice is taken.
  std::vector<std::string> crows;
  for (int visit = 0; visit < 5; ++visit) {
    g.crow_sound_played = 0;  // a castle arrival clears it
    read("chateau", "CHAT103", 2);
    read("chateau", "CHAT103", 2);
    for (const std::string& s : sounds()) crows.push_back(s);
  }
  EXPECT_EQ(crows, (std::vector<std::string>{sound("corb1.wav", 1), sound("corb3.wav", 1),
                                             sound("corb1.wav", 1), sound("corb3.wav", 1)}));
  fresh([] { g.chalice_taken = -1; });
  read("chateau", "CHAT103", 2);
  EXPECT_TRUE(sounds().empty());

  // Darek behind the door: one of three sounds, drawn at random.
  struct Draw {
    std::vector<double> values;
    const char* sound;
  };
  const Draw draws[] = {
      {{0.67}, "dardoor.wav"}, {{0.66, 0.34}, "darstep.wav"}, {{0.1, 0.33}, "darhit.wav"}};
  for (const Draw& d : draws) {
    fresh([] { g.chalice_taken = -1; });
    plat::queue_random_values(d.values);
    read("chateau", "CHAT123", 2);
    EXPECT_EQ(sounds(), std::vector<std::string>{sound(d.sound, 1)});
  }
}

TEST_F(Overrides, TheLaboratoryAnnouncementEndsTheRules) {
  auto lab_done = [] {
    g.lab_marks = {1, 1, 1, 1, 1};
    g.lab_exit_open = -1;
  };
  fresh(lab_done);
  read("labo", "LABO1", 4);
  EXPECT_EQ(g.lab_complete_announced, -1);
  EXPECT_EQ(g.zone_targets[4], "T4") << "the exit is left as the descriptor gives it";
  const std::vector<std::string> arrival = sounds();
  EXPECT_EQ(std::count(arrival.begin(), arrival.end(), sound("xeno.wav", 3)), 0)
      << "no xeno.wav on that arrival";
  // The opening conversation begins with his appearance, which is not watched here.
  EXPECT_EQ(game().playing_appearance, -1);
  EXPECT_EQ(game().dialog_open, -1);
  game().playing_appearance = game().dialog_open = 0;
  game().MCIWnd1.set_file_name("");
  sounds();

  read("labo", "LABO1", 4);
  EXPECT_EQ(g.zone_targets[4], "labo_out");
  EXPECT_EQ(sounds(), std::vector<std::string>{sound("xeno.wav", 3)});
  read("labo", "LABO1", 4);
  EXPECT_TRUE(sounds().empty());

  // Four marks are not enough.
  fresh([] { g.lab_marks = {1, 1, 1, 1, 0}; });
  read("labo", "LABO1", 4);
  EXPECT_EQ(g.lab_complete_announced, 0);
}

// The last group: the first row that holds ends the rules; when none does, the last row lets the
// screen settle (a short wait).
TEST_F(Overrides, TheLastGroupEndsOnItsFirstRowThatHolds) {
  struct Case {
    const char* scene;
    StoryState setup;
    bool settles;
  };
  const Case cases[] = {
      {"ANYWHERE", nullptr, true},
      {"MAISIN04", [] { game().Text1.set_text("ozmire"); }, false},
      {"MAISIN04", [] { game().Text1.set_text("ozmir"); }, true},
      {"MAISIN14", [] { g.attr_perception = 79; }, true},
      {"MAISIN14",
       [] {
         g.attr_perception = 79;
         g.key1_taken = -1;
       },
       false},
      {"BUREAU08", nullptr, false},
      {"MOTHE18D", nullptr, false},
      {"IMAGE00", [] { g.pentagon_held = -1; }, false},
      {"IMAGE00", nullptr, true},
  };
  for (const Case& c : cases) {
    fresh(c.setup);
    const int64_t before = plat::now_ms();
    read("maison", c.scene, 3);
    EXPECT_EQ(plat::now_ms() - before, c.settles ? 5 : 0) << c.scene;
  }
}

TEST_F(Overrides, ADescriptorWithoutAZoneListRunsNoRule) {
  read("poitiers", "POIT2", 0, "*");
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(g.news_step, 0);
  // With a zone list of no zones the rules run.
  read("poitiers", "POIT2", 0);
  EXPECT_EQ(sounds(), std::vector<std::string>{sound("siren.wav", 1)});
  EXPECT_EQ(g.news_step, 1);
}

}  // namespace
}  // namespace orv
