// The story's click rules: each group keeps its numbers, in order, and its keys as the story
// writes them; the rules as a player meets them, through clicks on scenes read from fixture
// descriptors: what a rule does, what a later rule sees of it, and that nothing runs after a
// rule that ended the click.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "scenes/click_rules.h"
#include "scenes/scene_click.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using namespace rules;
using Lines = std::vector<std::string>;

TEST(ClickRules, TheStorysClickRulesStayInTheirGroupsAndInOrder) {
  const ClickRules& story = click_rules();
  EXPECT_TRUE(numbered_in_order(story.early, 1, 5));
  EXPECT_TRUE(numbered_in_order(story.zone, 6, 131));
  EXPECT_TRUE(numbered_in_order(story.late, 132, 137));

  std::set<int> numbers;
  for (RuleTable group : {story.early, story.zone, story.late})
    for (const Rule& row : group) numbers.insert(row.number);
  EXPECT_EQ(numbers.size(), 137u);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 137);
}

TEST(ClickRules, KeysAreWrittenAsTheStoryWritesThem) {
  // The place words of the click rules' places.
  const std::set<std::string> places = {"LABO", "MAISON", "CHATEAU", "ROUILLE", "INTER", "ARCHER"};
  const ClickRules& story = click_rules();
  for (RuleTable group : {story.early, story.zone, story.late})
    for (const Rule& row : group) {
      SCOPED_TRACE("rule " + std::to_string(row.number));
      for (const std::string& name : row.key.names()) {
        EXPECT_EQ(name, plat::ucase(name));
        EXPECT_EQ(name.find_first_of(" \t"), std::string::npos) << name;
        EXPECT_FALSE(name.empty());
      }
      for (const std::string& word : row.key.place_words()) EXPECT_TRUE(places.count(word)) << word;
    }
}

constexpr int kLeft = 1;

// The scene picture of a fixture scene and what the traces say of it.
const char kElsewhere[] = "AILLEURS";

class StoryClicks : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    fresh();
  }

  // A fresh record (Marie playing, the disc in D:, no object selected), no video or knock-out
  // under way, and a fresh trace.
  void fresh() {
    drive_directly();
    Game& w = game();
    w.playing_pendulum = w.playing_enigma = w.playing_in = w.playing_tele_empty = 0;
    w.playing_appearance = w.dialog_open = 0;
    w.wake_kind = w.car_event_busy = 0;
    g.disc_dir = "D:\\OZMIRE\\";
    g.player_char = "MARI";
    g.inventory.fill(-1);
    g.inventory_last = -1;
    clear_reached_unbuilt();
    start_trace();
  }

  // A scene of `place` with zones 1 to `zones` side by side (zone k at x 20 + 100 (k - 1) to 80
  // pixels further, y 50 to 150), each leading to its target (AILLEURS when none is given) with
  // its sound ("0" when none is given). AILLEURS is written beside it.
  void scene(const std::string& place, const std::string& name, int zones = 3,
             const Lines& targets = {}, const Lines& sounds = {}) const {
    const std::string folder = "D:\\OZMIRE\\" + place + "\\";
    std::string text = "+\r\n" + name + "\r\n0\r\n" + name + "\r\n0\r\n" + std::to_string(zones);
    for (int k = 1; k <= zones; ++k) {
      const int x = 20 + 100 * (k - 1);
      const size_t i = static_cast<size_t>(k - 1);
      text += "\r\n" + std::to_string(x) + ", 50, " + std::to_string(x + 80) + ", 150\r\n" +
              (i < targets.size() ? targets[i] : kElsewhere) + "\r\n" +
              (i < sounds.size() ? sounds[i] : "0");
    }
    machine.write(folder + name + ".txt", text + "\r\n");
    machine.write(folder + name + ".bit", plat::solid_bmp(4, 4, 0xFF336699));
    if (name != kElsewhere) scene(place, kElsewhere, 1);
  }
  // A scene of `place` whose zones 1 and 2 (at (100, 100) and (300, 100)) lead to AILLEURS.
  void write_scene(const std::string& place, const std::string& name) const {
    const std::string folder = "D:\\OZMIRE\\" + place + "\\";
    machine.write(folder + name + ".txt", "+\r\n" + name + "\r\n0\r\n" + name +
                                              "\r\n0\r\n2\r\n50, 50, 150, 150\r\nAILLEURS\r\n0\r\n"
                                              "250, 50, 350, 150\r\nAILLEURS\r\n0\r\n");
    plat::ImageData picture;
    picture.width = picture.height = 4;
    picture.pixels.assign(16, 0xFF336699);
    machine.write(folder + name + ".bit", plat::encode_bmp(picture));
  }
  // A scene of `place` without zones, read from `name` in lower case (as the rules name them).
  void still(const std::string& place, const std::string& name) const {
    const std::string folder = "D:\\OZMIRE\\" + place + "\\";
    machine.write(folder + plat::lcase(name) + ".txt",
                  "*\r\n" + name + "\r\n0\r\n" + name + "\r\n0\r\n");
    machine.write(folder + name + ".bit", plat::solid_bmp(4, 4, 0xFF204060));
  }
  // A sound of the installation, of this length.
  void wave(const std::string& name, int ms) const {
    machine.write("C:\\ORVANDESSE\\sound\\" + name, plat::make_wave(ms, 440));
  }

  // A fresh record, and the player in a fixture scene `name` of `place` with three zones.
  void fresh_in(const std::string& place, const std::string& name) {
    fresh();
    scene(place, name);
    stand_in(place, name);
  }
  // The player stands in `name` of `place`: its descriptor read, as a click or a turn leaves it,
  // and the scene panel emptied, so that each picture a click shows is seen.
  static void stand_in(const std::string& place, const std::string& name) {
    g.place_dir = "D:\\OZMIRE\\" + place + "\\";
    txtopen(g.place_dir + name + ".txt");
    game().Plan(1).set_picture(nullptr);
  }
  // A left click in zone k of the scene shown (0: outside every zone).
  static void click(int zone) {
    const float x = zone > 0 ? 60.0f + 100.0f * static_cast<float>(zone - 1) : 620.0f;
    scene_click(click_rules(), kLeft, x, zone > 0 ? 100.0f : 460.0f);
  }
  static bool moved() { return current_scene() == kElsewhere; }

  // What the clicks since the last call did, in order: "sound NAME FLAGS" for a sound of the
  // installation, "pic NAME" for a picture on the scene panel, "music NAME" for a music started,
  // "midi Stop", "video NAME" for a video loaded, "unbuilt NAME" for a routine still to come
  // reached (after the rest); with `timed`, each thing with its time in ms from the call before.
  Lines happened(bool timed = false) {
    Lines out;
    const auto base = [](const std::string& quoted) {
      std::string path = quoted.substr(quoted.find('"') + 1);
      path = path.substr(0, path.rfind('"'));
      const size_t slash = path.rfind('\\');
      return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    std::istringstream in(plat::trace::captured());
    for (std::string line; std::getline(in, line);) {
      const std::string at = std::to_string(std::atoll(line.c_str()) - since_) + " ";
      const std::string what = line.substr(line.find(' ') + 1);
      std::string thing;
      if (what.rfind("sound ", 0) == 0)
        thing = "sound " + base(what) + what.substr(what.rfind('"') + 1);
      else if (what.rfind("picture Game.Plan(1) ", 0) == 0 && base(what) != "")
        thing = "pic " + base(what).substr(0, base(what).rfind('.'));
      else if (what.rfind("midi Open ", 0) == 0)
        thing = "music " + base(what);
      else if (what == "midi Stop")
        thing = what;
      else if (what.rfind("video MCIWnd1 file ", 0) == 0 && base(what) != "")
        thing = "video " + base(what);
      if (!thing.empty()) out.push_back(timed ? at + thing : thing);
    }
    // Of the routines still to come, those of the rules (not the travel's check of every zone
    // click, nor the ambush door of every scene shown).
    for (const std::string& name : reached_unbuilt())
      if (name != "get_event" && name != "assomer_start") out.push_back("unbuilt " + name);
    clear_reached_unbuilt();
    since_ = plat::now_ms();
    start_trace();
    return out;
  }
  // The sounds only.
  Lines heard() {
    Lines out;
    for (const std::string& e : happened())
      if (e.rfind("sound ", 0) == 0) out.push_back(e.substr(6));
    return out;
  }

 private:
  int64_t since_ = 0;
};

// ---- Rules 1 to 5 ----

// The knock-outs in the house come before every guard: also under the input lock or a video.
TEST_F(StoryClicks, TheHouseAmbushStrikesAtTheFirstClickWhateverLocksTheInput) {
  struct Case {
    const char* scene;
    int16_t stage;
    int16_t wake_kind;  // the knock-out's; 0 none
  };
  const Case cases[] = {
      {"SALON01", 2, 3},
      {"MAISIN01", 2, 2},
      {"SALON01", 1, 0},
      {"MAISIN01", 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at stage " + std::to_string(c.stage));
    fresh_in("maison", c.scene);
    g.knockout_stage = c.stage;
    g.house_music_on = 1;  // rule 51 stays quiet
    g.input_lock = -1;
    happened();
    click(1);
    const bool strikes = c.wake_kind != 0;
    EXPECT_EQ(g.knockout_stage, strikes ? 99 : c.stage);
    // The blow, and the pendulum's interlude.
    const Lines struck = {"midi Stop", "sound assomer0.wav 1", "midi Stop", "sound vide._ 0",
                          "video pendule.avi"};
    EXPECT_EQ(happened(), strikes ? struck : Lines{});
    EXPECT_EQ(game().wake_kind, c.wake_kind);
    EXPECT_EQ(current_scene(), c.scene);
  }
}

// The shot in the house is armed at MAISON08 and STARTAL only while the ambush waits for it: a
// later click at STARTAL undoes neither the ambush's end nor an armed knock-out.
TEST_F(StoryClicks, TheShotIsArmedOnlyWhileTheAmbushWaitsForIt) {
  struct Case {
    const char* scene;
    int16_t stage;
    int interval;  // 0: not armed
  };
  const Case cases[] = {
      {"MAISON08", 0, 1200}, {"MAISON08", -1, 0}, {"STARTAL", 0, 2500},
      {"STARTAL", 99, 0},    {"STARTAL", 2, 0},   {"STARTAL", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at stage " + std::to_string(c.stage));
    fresh_in("maison", c.scene);
    g.knockout_stage = c.stage;
    game().Timer4.set_interval(0);
    game().Timer4.set_enabled(false);
    click(1);
    EXPECT_EQ(game().Timer4.enabled(), c.interval != 0);
    EXPECT_EQ(game().Timer4.interval(), c.interval);
    EXPECT_EQ(g.knockout_stage, c.stage);
    EXPECT_TRUE(moved()) << "the click goes on";
  }
}

// Rule 2 lets Igor shoot the player without the stones, and otherwise steps aside: the click goes
// through the guards to rule 114, the way out of the cave.
TEST_F(StoryClicks, IgorAtTheCaveExit) {
  scene("archer", "EXITGROT");
  still("morland", "CIMET02");
  for (int16_t stones : {0, -1}) {
    SCOPED_TRACE(stones ? "with the stones" : "without the stones");
    fresh();
    stand_in("archer", "EXITGROT");
    g.igor_in_cave = -1;
    g.stones_held = stones;
    happened();
    click(1);
    EXPECT_EQ(g.igor_in_cave, stones ? 0 : -1);
    EXPECT_EQ(g.cave_exit_found, stones ? -1 : 0);
    EXPECT_EQ(current_scene(), stones ? "CIMET02" : "EXITGROT");
    if (!stones) {
      EXPECT_EQ(happened(), (Lines{"midi Stop", "sound tirigor.wav 1", "sound finale.wav 0"}));
    }
  }
}

TEST_F(StoryClicks, TheHarpPlaysAtPoit15bisForAnyClick) {
  scene("poitiers", "POIT15BIS");
  stand_in("poitiers", "POIT15BIS");
  g.input_lock = -1;
  happened();
  click(0);
  EXPECT_EQ(happened(), Lines{"music odeharp.mid"});
  EXPECT_EQ(g.music_path, "C:\\ORVANDESSE\\sound\\odeharp.mid");
}

// ---- Rules 6 to 44 ----

// Rule 20, zone 1 in the laboratory: an enigma room starts its enigma's video, its fire put out;
// an enigma room's door opens at its stage only (into the enigma's room, or the third enigma's
// video) and refuses otherwise, except the fifth room's; the other scenes and other places go on
// to the zone's target.
TEST_F(StoryClicks, TheLaboratoryDoors) {
  struct Case {
    const char* place;
    const char* scene;
    int zone;
    int16_t stage;
    const char* after;  // the scene shown afterwards
    const char* video;  // the enigma video started, or ""
    bool opens;         // the door opens
    bool refuses;       // the refusal sound
  };
  const Case cases[] = {
      {"labo", "ENIGMA2", 1, 2, "ENIGMA2", "NGM2.avi", false, false},
      {"labo", "ENIGMA2", 2, 2, "AILLEURS", "", false, false},
      {"labo", "SALLEA", 1, 1, "ENIGMA1", "", true, false},
      {"labo", "SALLEB", 1, 2, "ENIGMA2", "", true, false},
      {"labo", "SALLEX", 1, 3, "SALLEX", "NGM3.avi", true, false},
      {"labo", "SALLED", 1, 4, "ENIGMA4", "", true, false},
      {"labo", "SALLEB", 1, 1, "AILLEURS", "", false, true},
      {"labo", "SALLEA", 1, 2, "AILLEURS", "", false, true},
      {"labo", "SALLE5", 1, 1, "AILLEURS", "", false, false},
      {"labo", "LABO3", 1, 1, "AILLEURS", "", false, false},
      {"maison", "SALLEA", 1, 1, "AILLEURS", "", false, false},
  };
  for (const Case& c : cases) write_scene(c.place, c.scene);
  for (const char* place : {"labo", "maison"}) write_scene(place, "AILLEURS");
  for (const char* room : {"ENIGMA1", "ENIGMA4"}) write_scene("labo", room);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " zone " + std::to_string(c.zone) + " stage " +
                 std::to_string(c.stage));
    const bool in_enigma_room = std::string(c.scene).starts_with("ENIGMA");
    game().playing_enigma = 0;  // the third enigma's video of an earlier case loops no more
    bool clicked = false;
    const std::vector<std::string> events = run_events([&] {
      Game& w = game();
      g.place_dir = std::string("D:\\OZMIRE\\") + c.place + "\\";
      g.enigma_stage = c.stage;
      g.current_enigma = in_enigma_room ? c.stage : 0;
      txtopen(g.place_dir + c.scene + ".txt");
      w.Horus.set_enabled(true);
      w.NgmFire.set_visible(true);
      scene_click(click_rules(), plat::kLeftButton, c.zone == 1 ? 100 : 300, 100);
      EXPECT_EQ(w.playing_enigma != 0, *c.video != '\0');
      EXPECT_EQ(g.scene_names[1], c.after);
      // The door's opening gives the enigma of the stage.
      if (c.opens) {
        EXPECT_EQ(g.current_enigma, c.stage);
      }
      clicked = true;
      if (in_enigma_room && c.zone == 1) {
        EXPECT_FALSE(w.Horus.enabled());
        EXPECT_FALSE(w.NgmFire.visible());
      }
    });
    ASSERT_TRUE(clicked);
    const auto has = [&](const std::string& e) {
      return std::find(events.begin(), events.end(), e) != events.end();
    };
    if (*c.video) {
      EXPECT_TRUE(has("video MCIWnd1 file " +
                      plat::trace::quote(std::string("C:\\ORVANDESSE\\video\\") + c.video)));
    }
    EXPECT_EQ(has("sound \"C:\\\\ORVANDESSE\\\\sound\\\\herse.wav\" 1"), c.opens);
    EXPECT_EQ(has("sound \"C:\\\\ORVANDESSE\\\\sound\\\\noop.wav\" 0"), c.refuses);
  }
}

// Rule 20 at a locked door of the enigma rooms: the refusal plays to its end before the click
// moves on.
TEST_F(StoryClicks, ALockedDoorRefusesToTheEndOfItsSound) {
  wave("noop.wav", 600);
  scene("labo", "SALLEB");
  stand_in("labo", "SALLEB");
  g.enigma_stage = 1;
  happened();
  click(1);
  // The scene read settles 5 ms before its picture shows.
  EXPECT_EQ(happened(true), (Lines{"0 sound noop.wav 0", "605 pic AILLEURS"}));
}

// BUREAU22's zone 2: the news (rule 27) decides first, and only a click it lets go on reaches
// rule 103's short wait and the zone's target.
TEST_F(StoryClicks, TheTelevisionNewsAtBureau22) {
  struct Case {
    int16_t step, pending, info_screen;
    int zone;
    const char* after;  // the scene after the click
    int16_t step_after, pending_after;
    Lines things;
  };
  const Case cases[] = {
      {4, 0, 0, 2, "TV_Q01", 5, -1, {"pic TV_Q01", "sound document.wav 9"}},
      {5, -1, 0, 2, "TV_Q01", 5, 0, {"pic TV_Q01", "sound document.wav 9"}},
      {5, 0, 0, 2, kElsewhere, 5, 0, {"pic AILLEURS"}},
      {2, -1, 0, 2, "BUREAU22", 3, 0, {"pic cinfo"}},
      {2, -1, -1, 2, kElsewhere, 2, -1, {"pic AILLEURS"}},
      {2, 0, 0, 2, kElsewhere, 2, 0, {"pic AILLEURS"}},
      {4, 0, 0, 1, kElsewhere, 4, 0, {"pic AILLEURS"}},
  };
  scene("maison", "BUREAU22");
  still("maison", "TV_Q01");
  machine.write("D:\\OZMIRE\\maison\\cinfo.bit", plat::solid_bmp(4, 4, 0xFF102030));
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", pending " + std::to_string(c.pending) +
                 ", zone " + std::to_string(c.zone));
    fresh();
    stand_in("maison", "BUREAU22");
    g.news_step = c.step;
    g.news_pending = c.pending;
    g.info_screen_active = c.info_screen;
    happened();
    const int64_t before = plat::now_ms();
    click(c.zone);
    EXPECT_EQ(current_scene(), c.after);
    EXPECT_EQ(g.news_step, c.step_after);
    EXPECT_EQ(g.news_pending, c.pending_after);
    Lines things = happened();
    if (c.step == 2 && c.pending == -1 && c.info_screen == 0) things.resize(1);  // the broadcast
    EXPECT_EQ(things, c.things);
    // Rule 103 waits a short moment before every move from BUREAU22.
    if (std::string(c.after) == kElsewhere) {
      EXPECT_GE(plat::now_ms() - before, 12);
    }
  }
}

// Rule 35 at ROUIL30A by darek_house_stage.
TEST_F(StoryClicks, DareksHouseByItsStage) {
  struct Case {
    int16_t stage;
    Lines things;
    bool moves;
  };
  const Case cases[] = {
      {0, {"midi Stop", "sound vide._ 0", "video false.avi"}, false},
      {1, {"sound ioz.wav 0", "midi Stop", "sound vide._ 0", "video false.avi"}, false},
      {2, {"sound zoi.wav 0", "midi Stop", "sound vide._ 0", "video true.avi"}, false},
      {3, {"pic AILLEURS"}, true},
  };
  scene("rouille", "ROUIL30A");
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    fresh();
    stand_in("rouille", "ROUIL30A");
    g.darek_house_stage = c.stage;
    happened();
    click(1);
    EXPECT_EQ(happened(), c.things);
    EXPECT_EQ(moved(), c.moves);
  }
}

// LABO1: zone 1 meets the laboratory doors first (not a door: they go on), then Orvandesse's
// lines, the first due of the three, which he comes to say; with none due the player moves.
TEST_F(StoryClicks, OrvandessesLinesAtLabo1InTheirOrder) {
  struct Case {
    const char* what;
    std::function<void()> story;
    int16_t kind;  // 0: no line
  };
  const auto prologue_done = [] {
    g.prologue_done = -1;
    g.enigma_stage = 1;
  };
  const Case cases[] = {
      {"the death warning", [] { g.inter_reached = -1; }, 13},
      {"the warning given: the sphere hint",
       [&] {
         prologue_done();
         g.inter_reached = g.death_warning_given = -1;
       },
       12},
      {"the mission", [] { g.prologue_done = g.vehicle_ready = g.map_found = -1; }, 5},
      {"the mission after the hint",
       [] { g.prologue_done = g.vehicle_ready = g.map_found = g.sphere_hint_given = -1; }, 0},
      {"nothing due", nullptr, 0},
  };
  scene("labo", "LABO1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    stand_in("labo", "LABO1");
    if (c.story) c.story();
    const int16_t hint = g.sphere_hint_given;
    happened();
    click(1);
    EXPECT_EQ(g.dialog_kind, c.kind);
    EXPECT_EQ(moved(), c.kind == 0);
    if (c.kind != 0) {
      EXPECT_EQ(happened(), (Lines{"midi Stop", "sound vide._ 0", "video apporvan.avi"}));
    }
    EXPECT_EQ(g.sphere_hint_given, c.kind == 12 ? -1 : hint);
    EXPECT_EQ(g.mission_given, c.kind == 5 ? -1 : 0);
  }
}

// The telephone: it rings at MAISIN01 once the bicycle is ready (rule 23), and CELLULAR answers it
// to the end of the voice before the click moves on (rule 22).
TEST_F(StoryClicks, TheTelephoneRingsAndIsAnswered) {
  wave("repmeruk.wav", 800);
  scene("maison", "MAISIN01", 1, {"CELLULAR"});
  scene("maison", "CELLULAR");
  stand_in("maison", "MAISIN01");
  g.vehicle_ready = -1;
  g.house_music_on = 1;
  happened();
  click(1);
  EXPECT_EQ(g.phone_stage, 1);
  EXPECT_EQ(happened(), (Lines{"sound ring.wav 1", "pic CELLULAR"}));
  click(1);
  EXPECT_EQ(g.phone_stage, 2);
  EXPECT_EQ(happened(true), (Lines{"0 sound repmeruk.wav 0", "805 pic AILLEURS"}));
  EXPECT_TRUE(game().Plan(1).enabled());
  stand_in("maison", "CELLULAR");
  click(1);
  EXPECT_EQ(happened(), Lines{"pic AILLEURS"});
}

// Rule 18: Darek's ambush outside the four main places, once the four objects are carried;
// Veronique's shield (rule 17) comes first.
TEST_F(StoryClicks, DareksAmbushOutsideTheMainPlaces) {
  struct Case {
    const char* place;
    const char* scene;
    int16_t flasks;
    bool ambush;
  };
  const Case cases[] = {
      {"maxime", "MAX01", -1, true},     {"inter", "IR01", -1, true},
      {"maxime", "MAX01", 0, false},     {"maison", "MAISON04", -1, false},
      {"chateau", "CHAT101", -1, false}, {"vero", "VERO22ZOOM", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + c.scene);
    fresh_in(c.place, c.scene);
    g.goblets_held = g.pentagon_held = g.pentagram_held = -1;
    g.flasks_held = c.flasks;
    g.igor_in_cave = -1;
    g.car_event_done = -1;
    happened();
    click(1);
    EXPECT_EQ(game().playing_pendulum, c.ambush ? -1 : 0);
    EXPECT_EQ(g.igor_in_cave, c.ambush ? 0 : -1);
    EXPECT_EQ(game().wake_kind, c.ambush ? 1 : 0);
    const bool veronique = std::string(c.scene) == "VERO22ZOOM";
    EXPECT_EQ(moved(), !c.ambush && !veronique);
  }
}

// ---- Rules 45 to 91 ----

// The house music: marie.mid at MAISIN01 until MAISIN02 gives way to the harp; moving.mid stops
// for good at MAISON02.
TEST_F(StoryClicks, TheHouseMusic) {
  scene("maison", "MAISIN01");
  scene("maison", "MAISIN02");
  scene("maison", "MAISON02");
  g.phone_stage = 2;
  stand_in("maison", "MAISIN01");
  happened();
  click(1);
  EXPECT_EQ(g.house_music_on, 1);
  EXPECT_EQ(happened(), (Lines{"music marie.mid", "pic AILLEURS"}));
  stand_in("maison", "MAISIN01");
  click(1);
  EXPECT_EQ(happened(), Lines{"pic AILLEURS"}) << "nothing starts it again";
  stand_in("maison", "MAISIN02");
  click(1);
  EXPECT_EQ(g.house_music_on, 0);
  EXPECT_EQ(happened(), (Lines{"midi Stop", "music odeharp.mid", "pic AILLEURS"}));
  stand_in("maison", "MAISIN02");
  click(1);
  EXPECT_EQ(happened(), Lines{"pic AILLEURS"});
  stand_in("maison", "MAISIN01");
  click(1);
  EXPECT_EQ(happened(), (Lines{"music marie.mid", "pic AILLEURS"})) << "at every visit after";

  g.moving_music_second = 1;
  stand_in("maison", "MAISON02");
  click(1);
  EXPECT_EQ(g.moving_music_first, 99);
  EXPECT_EQ(g.moving_music_second, 99);
  EXPECT_EQ(happened(), (Lines{"midi Stop", "pic AILLEURS"}));
}

// BUREAUCD: zone 2 is the CD player (rule 85), the next track at each press; zone 3 and, once
// the victim is found, any zone in the house tell the second password (rules 89, 90).
TEST_F(StoryClicks, TheStudysCdPlayerAndTheSecondPassword) {
  scene("maison", "BUREAUCD");
  Lines tracks;
  for (int press = 0; press < 4; ++press) {
    stand_in("maison", "BUREAUCD");
    click(2);
    for (const std::string& s : heard()) tracks.push_back(s);
  }
  EXPECT_EQ(tracks, (Lines{"cd1.wav 1", "cd2.wav 1", "cd.wav 1", "cd1.wav 1"}));
  EXPECT_EQ(g.second_password_known, 0);

  struct Case {
    const char* place;
    int zone;
    int16_t victim_found;
    bool told;
  };
  const Case cases[] = {
      {"maison", 3, 0, true},    {"maison", 1, -1, true}, {"maison", 1, 0, false},
      {"chateau", 1, -1, false}, {"chateau", 3, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " zone " + std::to_string(c.zone));
    fresh_in(c.place, "BUREAUCD");
    g.victim_found = c.victim_found;
    g.car_event_done = -1;
    click(c.zone);
    EXPECT_EQ(g.second_password_known, c.told ? -1 : 0);
    EXPECT_TRUE(moved());
  }
}

// The castle cell for a character who needs 12 searching clicks: Darek speaks from the third;
// once he has spoken, the twelfth finds the key; then the cell door and the shield's trap.
TEST_F(StoryClicks, TheSearchOfTheCastleCellAndItsDoor) {
  scene("chateau", "PRISON07");
  Lines met;
  const auto search = [&](int clicks) {
    for (int i = 0; i < clicks; ++i) {
      stand_in("chateau", "PRISON07");
      click(1);
      std::string line = std::to_string(g.prison_clicks) + (moved() ? " moves" : " stays");
      for (const std::string& thing : happened())
        if (thing.rfind("pic ", 0) != 0) line += ", " + thing;
      met.push_back(line);
    }
  };
  game().escape_clicks = 12;
  search(4);
  // He speaks once: the box opens on his first line, and the next click searches on.
  EXPECT_EQ(met,
            (Lines{"1 moves", "2 moves", "3 stays, sound hit.wav 0, sound _d5.wav 1", "4 moves"}));
  EXPECT_EQ(g.darek_prison_talk_done, -1);
  EXPECT_TRUE(game().Plan(1).enabled());

  met.clear();
  g.darek_prison_talk_done = -1;  // he has spoken
  search(9);
  EXPECT_EQ(met, (Lines{"5 moves", "6 moves", "7 moves", "8 moves", "9 moves", "10 moves",
                        "11 moves", "99 moves, sound tombkey.wav 1", "99 moves"}));
  // The key's sound, then a wait, then the step.
  fresh();
  stand_in("chateau", "PRISON07");
  game().escape_clicks = 12;
  g.prison_clicks = 11;
  g.darek_prison_talk_done = -1;
  happened();
  click(1);
  EXPECT_EQ(happened(true), (Lines{"0 sound tombkey.wav 1", "755 pic AILLEURS"}));

  // Before he has spoken, the last searching clicks find nothing.
  fresh();
  stand_in("chateau", "PRISON07");
  game().escape_clicks = 12;
  g.prison_clicks = 11;
  click(1);
  EXPECT_EQ(g.prison_clicks, 12);
  EXPECT_FALSE(moved());

  // The door: the hand, the two pictures, the door's sound, then CHAT309 with the trap armed.
  fresh();
  scene("chateau", "PRISKEY");
  scene("chateau", "CHAT309");
  for (const char* frame : {"pris.bit", "prison07.bit"})
    machine.write(std::string("D:\\OZMIRE\\chateau\\") + frame, plat::solid_bmp(4, 4, 0xFF102030));
  stand_in("chateau", "PRISKEY");
  happened();
  click(1);
  EXPECT_EQ(happened(true), (Lines{"250 pic pris", "500 pic prison07", "750 sound door03.wav 1",
                                   "830 pic CHAT309"}));
  EXPECT_EQ(g.castle_escape_stage, 1);
  EXPECT_EQ(g.shield_content, 99);
  EXPECT_EQ(current_scene(), "CHAT309");
  EXPECT_TRUE(game().Plan(1).enabled());
}

// The shield: clicks in its left (ECU0L) and right (ECU0R) views, after ECU has restarted it.
TEST_F(StoryClicks, TheShieldsCombination) {
  for (const char* view : {"ECU", "ECU0", "ECU0L", "ECU0R"}) scene("chateau", view);
  still("chateau", "ECU0VID");  // the shield open, empty
  const auto clicks = [&](const std::string& in) {
    for (char c : in) {
      stand_in("chateau", c == 'L' ? "ECU0L" : c == 'R' ? "ECU0R" : c == 'E' ? "ECU" : "ECU0");
      click(1);
    }
  };
  struct Case {
    const char* what;
    int16_t expert;
    const char* clicks;  // L left view, R right view, E the shield, 0 its close view
    bool opens;
    int16_t stage;  // after the clicks
  };
  const Case cases[] = {
      {"the combination", 1, "ELRRRRLLRRRRRLLL", true, 1},
      {"the combination without its last click", 1, "ELRRRRLLRRRRRLL", false, 5},
      {"a right click before its stage counts for the stage", 1, "ELRRRRRLLRRRRLLL", true, 1},
      {"one left click too many before its stage", 1, "ELLLLRRRRLLLLLL", false, 3},
      {"and the shield started afresh", 1, "ELLLLRRRRLLELRRRRLLRRRRRLLL", true, 1},
      {"expert: its close view does not open it", 1, "ELL0", false, 2},
      {"beginner: a left click that completes the stage leaves nothing", 0, "EL0", false, 2},
      {"beginner: a left click counting for a later stage", 0, "ELL0", true, 1},
      {"never at the shield yet", 0, "LLLL0", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    g.opt_expert_player = c.expert;
    g.shield_state = 0;
    clicks(c.clicks);
    const Lines things = happened();
    EXPECT_EQ(std::count(things.begin(), things.end(), "pic ECU0VID"), c.opens ? 1 : 0);
    EXPECT_EQ(g.shield_state, c.stage);
  }
  // A stage outside its five reads no count.
  for (int16_t stage : {-3, 6, 99}) {
    fresh();
    g.shield_state = stage;
    clicks("LLLRRRRR");
    EXPECT_EQ(g.shield_state, stage);
    EXPECT_EQ(g.shield_left_count, 3);
    EXPECT_EQ(g.shield_right_count, 5);
  }
}

// Rule 68 sets the second visit's stages as the house's scenes are reached, whatever stage they
// stood at, until the fourth.
TEST_F(StoryClicks, TheSecondVisitsStages) {
  struct Case {
    const char* scene;
    int16_t visit_mode, meanwhile2, before, after;
  };
  const Case cases[] = {
      {"2MAIS08A", 1, 0, 0, 1}, {"2MAIS08A", 1, 0, 3, 1},  {"2MAIS08A", 0, 0, 0, 0},
      {"2MAIS01A", 1, 0, 1, 2}, {"ATELI03", 1, 0, 2, 3},   {"MAISON27", 0, -1, 3, 4},
      {"MAISON27", 0, 0, 3, 3}, {"MAISON27", 0, -1, 2, 2}, {"2MAIS01A", 1, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " from " + std::to_string(c.before));
    fresh_in("maison", c.scene);
    g.visit_mode = c.visit_mode;
    g.meanwhile2_seen = c.meanwhile2;
    g.second_visit_stage = c.before;
    g.moving_music_second = 99;
    click(1);
    EXPECT_EQ(g.second_visit_stage, c.after);
  }
}

// ---- Rules 92 to 131 ----

// IMAGE's lever (rule 92) and door (rule 93), and the two levers of ARCHER31 that open the
// archers' passage at ARCHER20 (rules 94 to 96).
TEST_F(StoryClicks, TheLeversAndTheDoorOfTheArchersPassage) {
  scene("archer", "IMAGE", 2, {kElsewhere, "SALLETRESOR"});
  scene("archer", "SALLETRESOR");
  stand_in("archer", "IMAGE");
  g.car_event_done = -1;
  happened();
  click(2);  // the lever goes down, the door opens into zone 2's target
  EXPECT_EQ(g.image_lever_down, -1);
  EXPECT_EQ(current_scene(), "SALLETRESOR");
  EXPECT_EQ(heard(), (Lines{"levier1.wav 0", "levier1.wav 0", "poarc1.wav 1"}));
  stand_in("archer", "IMAGE");
  click(2);  // and up again: shut
  EXPECT_EQ(g.image_lever_down, 0);
  EXPECT_EQ(current_scene(), "IMAGE");
  EXPECT_EQ(heard(), (Lines{"levier1.wav 0", "levier1.wav 0", "pasouvre.wav 1"}));

  scene("archer", "ARCHER31");
  Lines positions;
  for (int pull = 0; pull < 4; ++pull) {
    stand_in("archer", "ARCHER31");
    click(2);
    positions.push_back(std::to_string(g.archer_lever_count));
  }
  EXPECT_EQ(positions, (Lines{"1", "2", "3", "0"}));

  struct Case {
    int dexterity;
    int16_t expert, lever_pulled, lever_count;
    bool opens;
  };
  const Case cases[] = {
      {76, 1, 0, 0, true},  {75, 1, 0, 0, false},  {75, 0, 0, 0, true},
      {75, 1, -1, 1, true}, {75, 1, -1, 0, false}, {75, 1, 0, 2, false},
  };
  scene("archer", "ARCHER20");
  still("archer", "IMAGE01");
  for (const Case& c : cases) {
    SCOPED_TRACE("dexterity " + std::to_string(c.dexterity) + (c.expert ? ", expert" : ""));
    fresh();
    stand_in("archer", "ARCHER20");
    g.car_event_done = -1;
    g.attr_dexterity = static_cast<int16_t>(c.dexterity);
    g.opt_expert_player = c.expert;
    g.archer31_lever_pulled = c.lever_pulled;
    g.archer_lever_count = c.lever_count;
    click(1);
    EXPECT_EQ(current_scene(), c.opens ? "IMAGE01" : kElsewhere);
    EXPECT_EQ(heard(), c.opens ? Lines{"poarc.wav 1"} : Lines{});
  }
}

// The clue rules set their clue from a cleared record (as new games and loads have them set).
TEST_F(StoryClicks, TheSaintHermonCluesFromClearedClues) {
  struct Case {
    const char* place;
    Lines clicks;  // SCENE:zone
    int clue;
  };
  const Case cases[] = {
      {"vero", {"VERO2B:2"}, 1},
      {"ligu", {"LIGU21:1"}, 2},
      {"ligu", {"LIGU21:2"}, 3},
      {"mothe", {"MOTHE32C:1"}, 4},
      {"couhe", {"COUHE08:1", "COUHE14:1"}, 5},
      {"couhe", {"COUHE14:1", "COUHE08:2"}, 5},
      {"couhe", {"COUHE14:2", "COUHE08:1"}, 0},
      {"couhe", {"COUHE14:1"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + c.clicks.front());
    fresh();
    g.rouille_clues.fill(0);
    g.car_event_done = -1;
    for (const std::string& at : c.clicks) {
      const std::string name = at.substr(0, at.find(':'));
      scene(c.place, name);
      stand_in(c.place, name);
      click(at.back() - '0');
    }
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(g.rouille_clues[i], i == c.clue ? -1 : 0) << i;
  }
}

// The sphere among the flasks is taken only where the trimmed name says ZOOMTFIOLES and more.
TEST_F(StoryClicks, TheSphereIsTakenOnlyBeyondTheShelfsOwnScene) {
  for (const char* name : {"ZOOMTFIOLES", "ZOOMTFIOLES2", "ZOOMTFIOLES "}) {
    SCOPED_TRACE(std::string("'") + name + "'");
    fresh_in("labo", name);
    g.sphere_offered = 2;
    click(1);
    const bool taken = std::string(name) == "ZOOMTFIOLES2";
    EXPECT_EQ(g.inventory_last, taken ? 0 : -1);
    EXPECT_EQ(g.sphere_metal, taken ? 2 : 0);
  }
}

// Rule 122's row: before the Cheval Blanc scene the voice plays at every click, whatever the
// Saint-Hermon knock-out; after it twice more, and never after the knock-out.
TEST_F(StoryClicks, TheVoiceAtTheChevalBlanc) {
  scene("cheval", "ROGER12");
  struct Case {
    int16_t scene_done, knockout;
    int voices;  // in four clicks
  };
  for (const Case& c : {Case{0, 0, 4}, Case{0, -1, 4}, Case{-1, 0, 2}, Case{-1, -1, 0}}) {
    SCOPED_TRACE("scene done " + std::to_string(c.scene_done) + ", knock-out " +
                 std::to_string(c.knockout));
    fresh();
    g.cheval_scene_done = c.scene_done;
    g.rouille_knockout_done = c.knockout;
    g.car_event_done = -1;
    int voices = 0;
    for (int i = 0; i < 4; ++i) {
      stand_in("cheval", "ROGER12");
      click(1);
      voices += static_cast<int>(heard().size());
    }
    EXPECT_EQ(voices, c.voices);
  }
}

// A zone whose target is GIRL1, in any case, finds the victim the first time it is taken.
TEST_F(StoryClicks, TheWayIntoTheVictimsRoomFindsHer) {
  scene("maison", "MAISIN20", 2, {"girl1", kElsewhere});
  scene("maison", "GIRL1");
  for (int zone : {2, 1}) {
    fresh();
    stand_in("maison", "MAISIN20");
    click(zone);
    EXPECT_EQ(g.victim_found, zone == 1 ? -1 : 0);
    EXPECT_EQ(g.victim_scene_entered, zone == 1 ? -1 : 0);
    EXPECT_EQ(g.maisin20_zone2_taken, zone == 2 ? -1 : 0);
  }
}

// ---- Rules 132 to 137 ----

// The late rules run after the zone's sound has been chosen: the bicycle and the first key go on
// through the zone with its sound; the television ends the click, without it.
TEST_F(StoryClicks, TheLateRulesAndTheZoneSound) {
  struct Case {
    const char* scene;
    bool moves;
    const char* also;  // what else happened
  };
  const Case cases[] = {
      {"MAISON24", true, "sound _velo.wav 1"},
      {"CLEF", true, ""},
      {"CLEFPAUL", true, ""},
      {"TELEZOOM", false, "video tele0.avi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    fresh();
    scene("maison", c.scene, 1, {}, {"pas.wav"});
    stand_in("maison", c.scene);
    happened();
    click(1);
    EXPECT_EQ(moved(), c.moves);
    const Lines things = happened();
    EXPECT_EQ(std::count(things.begin(), things.end(), "sound pas.wav 1"), c.moves ? 1 : 0);
    if (*c.also) {
      EXPECT_NE(std::find(things.begin(), things.end(), c.also), things.end());
    }
    // The zone's sound comes last, after the scene is shown.
    const auto last_sound = std::find_if(things.rbegin(), things.rend(), [](const std::string& t) {
      return t.rfind("sound ", 0) == 0;
    });
    if (c.moves) {
      EXPECT_EQ(*last_sound, "sound pas.wav 1");
    }
    EXPECT_EQ(g.key1_taken, plat::starts_with(c.scene, "CLEF") ? -1 : 0);
  }
}

TEST_F(StoryClicks, TheComputerAtBureau18) {
  scene("maison", "BUREAU18");
  for (int16_t on : {0, -1}) {
    fresh();
    stand_in("maison", "BUREAU18");
    g.computer_active = on;
    happened();
    click(1);
    EXPECT_EQ(moved(), on == -1);
    // Started, or put away as the player walks on.
    EXPECT_EQ(g.computer_active, on == -1 ? 0 : -1);
    EXPECT_EQ(game().scan.visible(), on == 0);
  }
}

// ---- Through the replay driver ----

// A walk through the house on fixture scenes, by the game program from a ready start: the early
// rule of the hall arms the shot, which sounds after 1.2 s; the telephone rings and the house
// music starts at MAISIN01, and stops when the player walks into the study with a sound of steps,
// where the CD player plays; the first key is taken at CLEF, whose
// late rule lets the player go on with the zone's sound, into the victim's room, which the zone's
// target alone finds.
TEST(ClickReplays, AWalkThroughTheHouseMeetsRulesOfEveryGroup) {
  testing::Machine machine;
  const auto scene = [&](const std::string& name, const std::string& target1,
                         const std::string& target2) {
    const std::string folder = "D:\\OZMIRE\\maison\\";
    machine.write(folder + name + ".txt",
                  "+\r\n" + name + "\r\n0\r\n" + name + "\r\n0\r\n2\r\n20, 50, 100, 150\r\n" +
                      target1 + "\r\npas.wav\r\n120, 50, 200, 150\r\n" + target2 + "\r\n0\r\n");
    machine.write(folder + name + ".bit", plat::solid_bmp(640, 480, 0xFF405060));
  };
  scene("MAISON08", "MAISIN01", "MAISON08");
  scene("MAISIN01", "BUREAUCD", "MAISIN01");
  scene("BUREAUCD", "BUREAUCD", "CLEF");
  scene("CLEF", "girl1", "CLEF");
  scene("GIRL1", "CLEF", "GIRL1");
  machine.write("D:\\OZMIRE\\SOUND\\SOUND.LST", "vide._\r\n");
  machine.write("C:\\WINDOWS\\_ir4.set", "[IR4]\r\n");  // the video codec is there
  GameState saved = demo::house_game("MARI", {60, 70, 55, 45}, "MAISON08");
  saved.knockout_stage = 0;
  saved.vehicle_ready = -1;
  demo::write_ready_start(machine, saved);

  // The scene panel's pixel (x, y) is the screen's (x, y - 29) with the strip centred; zone 1 is
  // clicked at (60, 100), zone 2 at (160, 100).
  const Lines script = {"wait 3",
                        "click 60 71",
                        "wait 1.5",
                        "click 60 71",
                        "wait 1",
                        "click 160 71",
                        "wait 1",
                        "click 160 71",
                        "wait 1",
                        "click 60 71",
                        "wait 2",
                        "print knockout_stage phone_stage house_music_on cd_sound_index key1_taken "
                        "inventory(0) victim_found scene_names(1)"};
  const testing::GameReplay run = testing::replay_game(machine, script);
  ASSERT_EQ(run.exit_code, 0) << run.output << run.trace;
  const std::string sounds = R"(sound "C:\\ORVANDESSE\\sound\\)";
  const std::string panel = R"(picture Game.Plan(1) "D:\\ozmire\\maison\\)";
  EXPECT_TRUE(testing::in_order(testing::trace_events(run.trace),
                                {panel + R"(MAISON08.bit")",
                                 panel + R"(MAISIN01.bit")",
                                 sounds + R"(pas.wav" 1)",
                                 sounds + R"(tironce.wav" 1)",
                                 sounds + R"(ring.wav" 1)",
                                 R"(midi Open "C:\\ORVANDESSE\\sound\\marie.mid")",
                                 panel + R"(BUREAUCD.bit")",
                                 sounds + R"(pas.wav" 1)",
                                 "midi Stop",
                                 sounds + R"(cd1.wav" 1)",
                                 panel + R"(CLEF.bit")",
                                 panel + R"(GIRL1.bit")",
                                 sounds + R"(pas.wav" 1)",
                                 "state knockout_stage 1",
                                 "state phone_stage 1",
                                 "state house_music_on 0",
                                 "state cd_sound_index 1",
                                 "state key1_taken -1",
                                 "state inventory(0) 1",
                                 "state victim_found -1",
                                 R"(state scene_names(1) "GIRL1")"}))
      << run.trace;
}

// The living room's table, played by a player in a program of its own.
class TarotTable : public StoryClicks {
 protected:
  // The trace of a player in `scene` of the house who runs the script.
  std::string play_in(const std::string& scene, const std::vector<std::string>& script) {
    plat::set_state_printer([](std::string_view name) { return format_field(name); });
    const std::string text = run(
        [&] {
          g.place_dir = "D:\\OZMIRE\\maison\\";
          g.tarot_solved = -1;  // left from an earlier time
          show_scene(scene + ".txt");
        },
        script);
    plat::set_state_printer(nullptr);
    return text;
  }
};

// Rule 81: the cards on the living room's table. The table is the tarot window at (83, 63); the
// row's positions 2, 3 and 4 and the hand are clicked at their middles.
TEST_F(TarotTable, TheLivingRoomsTableOpensTheTarotAndItsSolutionIsToldASecondLater) {
  write_scene("maison", "SALON18");
  const std::string pos2 = "click 266 247", pos3 = "click 386 255", pos4 = "click 498 263",
                    hand = "click 594 463";
  struct Case {
    const char* what;
    std::vector<std::string> clicks;
    bool spoken;
  };
  const Case cases[] = {
      {"solved", {pos3, hand, pos2, pos3, pos4, hand}, true},
      {"left unsolved", {pos3, "click 20 20"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> script = {"wait 0.1", "click 100 71"};  // zone 1
    script.insert(script.end(), c.clicks.begin(), c.clicks.end());
    script.insert(script.end(), {"print tarot_opened tarot_solved", "wait 2"});
    const std::string text = play_in("SALON18", script);
    int64_t closed = -1, spoken = -1;
    std::vector<std::string> printed;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      const int64_t at = std::atoll(line.c_str());
      const std::string what = line.substr(line.find(' ') + 1);
      if (what == "unload Tarot") closed = at;
      if (what.find("_tarot1.wav") != std::string::npos) {
        EXPECT_EQ(what, R"(sound "C:\\ORVANDESSE\\sound\\_tarot1.wav" 1)");
        spoken = at;
      }
      if (what.rfind("state ", 0) == 0) printed.push_back(what);
    }
    ASSERT_NE(closed, -1) << text;
    EXPECT_EQ(spoken, c.spoken ? closed + 1000 : -1) << text;
    EXPECT_EQ(printed, (std::vector<std::string>{
                           "state tarot_opened -1",
                           c.spoken ? "state tarot_solved -1" : "state tarot_solved 0"}));
  }
}

}  // namespace
}  // namespace orv
