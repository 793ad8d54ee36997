// The scene click: the chapter screens, the guards, inventory use, the hit test, where the click
// rules run, the no-zone path and the step into the zone's target, on scenes read from fixture
// descriptors.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "objects/takeform.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "scenes/scene_click.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {

namespace {

using namespace rules;
using testing::Machine;

// Clicks on small scenes, written as text descriptors and bitmaps into a simulated machine, and
// compares the global state g, the Game form and the captured trace with what each click should
// leave. SetUp writes the scenes, enters HALL and starts the trace. Loops call enter() again
// before a case, because a click that moved has replaced the loaded scene. Some tests use the
// plain scene_click or Plan_MouseUp; others pass kLogging, a rule table whose entries write to
// steps and return outcomes the test has set. Steps and outcomes are shared by the whole file, so
// SetUp resets them.
const std::string kPlace = "D:\\ozmire\\labo\\";

// One click zone of a descriptor. The corners go on one comma-separated line, then the target
// scene's bare name, then the sound text. Zones are numbered from 1 in list order, so zones[0] is
// zone 1.
struct Zone {
  int x1, y1, x2, y2;
  std::string target, sound;
};

// A descriptor and its picture in the fixture place.
void write_scene(const Machine& m, const std::string& name, const std::string& kind,
                 const std::vector<Zone>& zones = {}) {
  std::string text = kind + "\r\n" + name + "\r\n0\r\n" + name + "\r\n0\r\n";
  // Scenes of kind "*" and "/" end after the five lines above, with no zone count at all. For the
  // other kinds the count must agree with the zones that follow; HALL writes 4.
  if (kind != "*" && kind != "/") {
    text += std::to_string(zones.size()) + "\r\n";
    for (const Zone& z : zones)
      text += std::to_string(z.x1) + ", " + std::to_string(z.y1) + ", " + std::to_string(z.x2) +
              ", " + std::to_string(z.y2) + "\r\n" + z.target + "\r\n" + z.sound + "\r\n";
  }
  m.write(kPlace + name + ".txt", text);
  plat::ImageData picture;
  // The 16 pixels assigned below must equal width times height. The picture's size has no bearing
  // on the zones, whose coordinates go up to 600 here.
  picture.width = picture.height = 4;
  picture.pixels.assign(16, 0xFF336699);
  m.write(kPlace + name + ".bit", plat::encode_bmp(picture));
}

// Loads the descriptor without a click. The path is cleared afterwards so that a non-empty
// scene_text_path can later come only from the click under test.
void enter(const std::string& name) {
  txtopen(kPlace + name + ".txt");
  g.scene_text_path.clear();
}

std::vector<std::string> steps;  // what the test's click rules saw, in order
// The rules below read these when they run, so a test changes what a rule returns by assigning
// here and needs no second table.
Outcome zone_rule_outcome = Outcome::kGoesOn;
Outcome late_rule_outcome = Outcome::kGoesOn;
Outcome early_rule_outcome = Outcome::kGoesOn;

const std::vector<Rule> kEarly = {
    {1, AnyScene(), AnyZone, nullptr,
     [] {
       steps.push_back("early");
       return early_rule_outcome;
     },
     EndsOrGoesOn},
};
// Records the zone number as it stands when the rule runs: "zone 1" in steps shows that the hit
// test had stored its result before the zone rules were reached.
const std::vector<Rule> kZone = {
    {6, AnyScene(), AnyZone, nullptr,
     [] {
       steps.push_back("zone " + std::to_string(game().clicked_zone));
       return zone_rule_outcome;
     },
     EndsOrGoesOn},
};
const std::vector<Rule> kLate = {
    {132, AnyScene(), AnyZone, nullptr,
     [] {
       steps.push_back("late");
       return late_rule_outcome;
     },
     EndsOrGoesOn},
};
// Must stay below the three tables, since objects at namespace scope are initialized in the order
// they are defined within a file.
const ClickRules kLogging{kEarly, kZone, kLate};

constexpr int kLeft = 1, kRight = 2;

class SceneClick : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    drive_directly();
    g.disc_dir = "D:\\ozmire\\";
    g.place_dir = kPlace;
    // An empty inventory: inventory_last is the index of the last filled slot, so one object in
    // slot 0 makes it 0 and none makes it -1.
    g.inventory_last = -1;
    g.inventory.fill(-1);
    steps.clear();
    zone_rule_outcome = late_rule_outcome = early_rule_outcome = Outcome::kGoesOn;

    // Zones 1 to 4 in this order. Zones 2 and 3 overlap between (400, 300) and (500, 400), and
    // zones 2 to 4 carry the three sound texts that stay silent. The tests rely on these numbers,
    // so a new zone belongs at the end.
    write_scene(machine, "HALL", "+",
                {{100, 100, 200, 150, "ROOM", "pas.wav"},
                 {300, 200, 500, 400, "CELLAR", "0"},
                 {400, 300, 600, 450, "ATTIC", "0pas.wav"},
                 {20, 300, 80, 350, "CELLAR", ""}});
    // Each target leads back to HALL through its corner zone, which a click at (5, 5) hits. HALL
    // itself has no zone there.
    for (const char* name : {"ROOM", "CELLAR", "ATTIC"})
      write_scene(machine, name, "+", {{0, 0, 10, 10, "HALL", "0"}});
    write_scene(machine, "VOID", "*");
    enter("HALL");
    start_trace();
  }

  // Index of the event's first occurrence in the trace. A missing event gives the number of
  // events, which is greater than every real index, so a comparison of two positions means
  // something only once both events are known to be there.
  static long position(const std::string& event) {
    auto all = events();
    return std::find(all.begin(), all.end(), event) - all.begin();
  }
};

// A raw string, so the doubled backslashes are part of the expected text: the trace writes its
// quoted paths that way.
const char kRoomPicture[] = R"(picture Game.Plan(1) "D:\\ozmire\\labo\\ROOM.bit")";
const char kSteps[] = R"(sound "C:\\ORVANDESSE\\sound\\pas.wav" 1)";

TEST_F(SceneClick, AZoneTakesClicksUpToFourPixelsOutsideItsRectangle) {
  struct Case {
    float x, y;
    bool hits;
  };
  // Zone 1 is (100, 100) - (200, 150).
  const Case cases[] = {{96, 120, true}, {95, 120, false}, {204, 120, true}, {205, 120, false},
                        {150, 96, true}, {150, 95, false}, {150, 154, true}, {150, 155, false},
                        {96, 96, true},  {204, 154, true}};
  // Horizontally the limits are 100 - 4 = 96 and 200 + 4 = 204, vertically 96 and 154. The last
  // two cases hit two corners of the widened rectangle.
  for (const Case& c : cases) {
    enter("HALL");
    // Reset because a hit leaves 1 here, and a miss in the next case has to be told apart from it.
    game().clicked_zone = 0;
    scene_click(1, kLeft, 0, c.x, c.y);
    EXPECT_EQ(game().clicked_zone, c.hits ? 1 : 0) << c.x << ", " << c.y;
    EXPECT_EQ(g.scene_text_path, c.hits ? kPlace + "ROOM.txt" : "") << c.x << ", " << c.y;
    EXPECT_EQ(g.scene_names[1], c.hits ? "ROOM" : "HALL") << c.x << ", " << c.y;
  }
}

// The point lies in 300..500 by 200..400 and also in 400..600 by 300..450. The order in the
// descriptor decides, so swapping the two zones would lead to ATTIC.
TEST_F(SceneClick, OverlappingZonesTakeTheOneListedFirst) {
  scene_click(1, kLeft, 0, 450, 350);  // in zones 2 and 3
  EXPECT_EQ(game().clicked_zone, 2);
  EXPECT_EQ(g.scene_names[1], "CELLAR");
}

TEST_F(SceneClick, TheStepShowsTheTargetSceneAndThenPlaysTheZoneSound) {
  scene_click(1, kLeft, 0, 150, 120);
  EXPECT_EQ(g.scene_text_path, kPlace + "ROOM.txt");
  // Both events are asserted before their positions are compared, because position() gives an
  // index for an absent event too.
  ASSERT_TRUE(traced(kRoomPicture)) << plat::trace::captured();
  ASSERT_TRUE(traced(kSteps)) << plat::trace::captured();
  EXPECT_LT(position(kRoomPicture), position(kSteps));

  // "0", any sound text beginning with it, and an empty line are no sound (as for the turn
  // sound), not the system's default sound.
  struct Silent {
    float x, y;
    const char* scene;
  };
  for (const Silent& c :
       {Silent{450, 350, "CELLAR"}, Silent{550, 420, "ATTIC"}, Silent{50, 320, "CELLAR"}}) {
    enter("HALL");
    plat::trace::clear_captured();
    scene_click(1, kLeft, 0, c.x, c.y);
    EXPECT_EQ(g.scene_names[1], c.scene);
    // rfind with start 0 can match only at the beginning of the string, so this asks whether the
    // event begins with "sound ".
    for (const std::string& e : events()) EXPECT_NE(e.rfind("sound ", 0), 0u) << e;
  }
  // The last silent click ended in CELLAR, and zone_sound answers for the zones of the loaded
  // scene.
  enter("HALL");
  EXPECT_EQ(zone_sound(1), "C:\\ORVANDESSE\\sound\\pas.wav");
  EXPECT_EQ(zone_sound(3), "");
  EXPECT_EQ(zone_sound(4), "");
  // HALL has four zones; a number beyond them gives the empty text.
  EXPECT_EQ(zone_sound(11), "");
}

TEST_F(SceneClick, TheClickRulesRunInTheirPlaces) {
  struct Case {
    const char* what;
    Outcome early, zone, late;
    std::vector<std::string> steps;
    bool moves;
  };
  // A late rule that ends leaves the same steps as a click that goes on, yet the scene stays: the
  // late rules run before the move. A zone rule that ends also keeps the late rules from running.
  const Case cases[] = {
      {"all go on",
       Outcome::kGoesOn,
       Outcome::kGoesOn,
       Outcome::kGoesOn,
       {"early", "zone 1", "late"},
       true},
      {"a zone rule ends",
       Outcome::kGoesOn,
       Outcome::kEnds,
       Outcome::kGoesOn,
       {"early", "zone 1"},
       false},
      {"a late rule ends",
       Outcome::kGoesOn,
       Outcome::kGoesOn,
       Outcome::kEnds,
       {"early", "zone 1", "late"},
       false},
      {"an early rule ends", Outcome::kEnds, Outcome::kGoesOn, Outcome::kGoesOn, {"early"}, false},
  };
  for (const Case& c : cases) {
    enter("HALL");
    // Stands for the decorations. It is shown again for each case, because a click that gets past
    // the early rules hides it.
    game().Bfly(8).set_visible(true);
    plat::trace::clear_captured();
    steps.clear();
    early_rule_outcome = c.early;
    zone_rule_outcome = c.zone;
    late_rule_outcome = c.late;
    scene_click(kLogging, kLeft, 150, 120);
    EXPECT_EQ(steps, c.steps) << c.what;
    EXPECT_EQ(g.scene_names[1], c.moves ? "ROOM" : "HALL") << c.what;
    EXPECT_EQ(traced(kSteps), c.moves) << c.what;
    // The decorations go after the early rules.
    EXPECT_EQ(game().Bfly(8).visible(), c.early == Outcome::kEnds) << c.what;
  }
}

TEST_F(SceneClick, AGuardedClickStillDoesItsBookkeepingAndTheEarlyRules) {
  struct Case {
    const char* what;
    int16_t input_lock, short_lock;
    bool video_shown;
    int button;
  };
  // Each case sets a single guard, with -1 as the set value of the two locks, so that one guard
  // cannot hide the failure of another.
  const Case cases[] = {
      {"input locked", -1, 0, false, kLeft},
      {"short lock", 0, -1, false, kLeft},
      {"a video over the scene", 0, 0, true, kLeft},
      {"input locked, right button", -1, 0, false, kRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game& w = game();
    enter("HALL");
    steps.clear();
    // Everything from here to the caption is set to the opposite of what the click should leave,
    // so each check below proves a change made by this click.
    g.previous_scene = "";
    g.hint_shown = -1;
    g.input_lock = c.input_lock;
    g.short_lock = c.short_lock;
    w.Savepic.set_visible(c.video_shown);
    w.Shape1.set_visible(true);
    w.Image5.set_visible(true);
    w.Timer6.set_enabled(true);
    w.Label1.set_caption("busy");

    scene_click(kLogging, c.button, 150, 120);

    EXPECT_EQ(g.previous_scene, "HALL");
    // The hint is reset by the left button alone; the right click leaves it at -1 even though the
    // rest of the bookkeeping is done.
    EXPECT_EQ(g.hint_shown, c.button == kLeft ? 0 : -1);
    EXPECT_FALSE(w.Shape1.visible());
    EXPECT_FALSE(w.Image5.visible());
    EXPECT_FALSE(w.Timer6.enabled());
    EXPECT_EQ(g.last_x, 150);
    EXPECT_EQ(g.last_y, 120);
    EXPECT_EQ(w.Label1.caption(), "");
    EXPECT_EQ(steps, std::vector<std::string>{"early"});
    EXPECT_EQ(g.scene_names[1], "HALL");
    // The point (150, 120) is inside zone 1, so 0 shows that the guards stop the click ahead of
    // the hit test.
    EXPECT_EQ(w.clicked_zone, 0);
  }
}

TEST_F(SceneClick, TheInventoryComesBeforeTheZones) {
  // Its contents do not matter. The pictures are shared pointers and the check further down
  // compares them by identity, so the object just has to be a distinct one.
  auto marker = std::make_shared<plat::ImageData>();
  game().Image1(2).set_picture(marker);  // the neutral pointer

  // A right click with nothing selected opens the inventory window, even over a zone; the next
  // click closes it.
  scene_click(kLogging, kRight, 150, 120);
  EXPECT_EQ(steps, std::vector<std::string>{"early"});
  EXPECT_EQ(g.scene_names[1], "HALL");
  EXPECT_TRUE(takeform().loaded());

  // A left click with an object selected uses it there, then re-tests the pointer.
  g.inventory[0] = 5;
  g.inventory_last = 0;
  g.selected_slot = 0;
  steps.clear();
  // The point (50, 50) is outside the zones of HALL, the nearest of which begins at x = 96 with
  // its margin. The same click closes the window and uses the object.
  scene_click(kLogging, kLeft, 50, 50);
  EXPECT_FALSE(takeform().loaded());
  EXPECT_EQ(steps, std::vector<std::string>{"early"});
  EXPECT_EQ(g.selected_slot, -1);
  EXPECT_EQ(game().Plan(1).mouse_icon(), marker);
  EXPECT_EQ(g.scene_names[1], "HALL");

  // A right click with an object selected is an ordinary click; the object stays selected.
  g.selected_slot = 0;
  steps.clear();
  scene_click(kLogging, kRight, 150, 120);
  EXPECT_EQ(steps, (std::vector<std::string>{"early", "zone 1", "late"}));
  EXPECT_EQ(g.scene_names[1], "ROOM");
  EXPECT_EQ(g.selected_slot, 0);
}

TEST_F(SceneClick, AClickOutsideEveryZoneReachesNoZoneRule) {
  enter("VOID");  // a "*" scene has no zones
  scene_click(kLogging, kLeft, 150, 120);
  EXPECT_EQ(steps, std::vector<std::string>{"early"});
  EXPECT_EQ(g.scene_names[1], "VOID");

  // In a pan scene such a click puts the computer's screen away, unless the computer runs.
  write_scene(machine, "PANORAMA", "-", {{0, 0, 10, 10, "HALL", "0"}});
  for (int16_t computer : {0, -1}) {
    enter("PANORAMA");
    g.computer_active = computer;
    game().scan.set_visible(true);
    scene_click(kLogging, kLeft, 300, 300);
    EXPECT_EQ(game().scan.visible(), computer == -1);
  }
}

TEST_F(SceneClick, TheTravelMapOpensFromTheUpperPartOfAPlacesEntry) {
  struct Case {
    const char* scene;
    const char* kind;
    int16_t travel_area_seen;
    float y;
    bool opens;
  };
  // Height 350 still opens the map and 351 does not. Case in the scene name is ignored, a "-"
  // scene is refused, travel_area_seen must be set, and MAISON04 is not an entry.
  const Case cases[] = {
      {"MAISON03", "+", -1, 350, true},  {"MAISON03", "+", -1, 351, false},
      {"maison03", "/", -1, 0, true},    {"MAISON03", "+", 0, 100, false},
      {"MAISON03", "-", -1, 100, false}, {"MAISON04", "+", -1, 100, false},
      {"ROUIL02", "*", -1, 200, true},   {"POIT2", "+", -1, 200, true},
  };
  for (const Case& c : cases) {
    // The state is set by hand: no descriptor is written for these names, and the function gets
    // nothing but the height.
    g.scene_names[1] = c.scene;
    g.scene_kind = c.kind;
    g.travel_area_seen = c.travel_area_seen;
    EXPECT_EQ(opens_travel_map(c.y), c.opens) << c.scene << " " << c.kind << " " << c.y;
  }
}

TEST_F(SceneClick, TheChapterScreensComeInTheirOrderAndEachEndsItsClick) {
  struct Step {
    const char* what;
    std::function<void()> arrange;
    int16_t next_stage;
  };
  // The rows form one story, 2 to 3 to 4 to 5 to -1. Each starts from the stage the row before has
  // left, so they cannot be reordered or run alone.
  g.chapter_stage = 2;
  const Step story[] = {
      {"the first enigma solved, in the laboratory",
       [] {
         g.enigma_stage = 1;
         g.enigma_solved = -1;
       },
       3},
      {"arrested", [] { g.arrest_stage = 2; }, 4},
      {"out of the castle",
       [] {
         g.castle_escape_stage = 1;
         g.scene_names[1] = "CHAT305";
       },
       5},
      {"knocked out at Saint-Hermon",
       [] {
         g.rouille_knockout_done = -1;
         g.scene_names[1] = "ROUIL03";
       },
       -1},
  };
  for (const Step& s : story) {
    SCOPED_TRACE(s.what);
    // Also replaces the scene name that the previous row's arrange() may have put into
    // scene_names[1].
    enter("HALL");
    const int16_t before = g.chapter_stage;
    // Not yet: the click goes on as usual.
    g.previous_scene = "";
    scene_click(1, kLeft, 0, 50, 50);
    EXPECT_EQ(g.chapter_stage, before);
    EXPECT_EQ(g.previous_scene, "HALL");

    s.arrange();
    g.previous_scene = "";
    g.input_lock = -1;  // the chapter screens come before the guards
    plat::trace::clear_captured();
    steps.clear();
    scene_click(kLogging, kLeft, 150, 120);
    g.input_lock = 0;
    EXPECT_EQ(g.chapter_stage, s.next_stage);
    // Even a guarded click stores the previous scene, so an empty name shows that the click ended
    // before its bookkeeping.
    EXPECT_EQ(g.previous_scene, "") << "the click went on";
    EXPECT_TRUE(steps.empty()) << "a rule ran after the chapter screen";
    ASSERT_GE(events().size(), 2u);
    EXPECT_EQ(events()[0], "midi Stop");
    EXPECT_EQ(events()[1], "midi Close");
  }
}

TEST_F(SceneClick, ASecondMouseUpDuringAClickIsIgnored) {
  int nested = 0;
  // Reading the target lets events run: a mouse-up on the zone of ROOM that leads back to HALL
  // arrives meanwhile.
  plat::schedule(plat::now_ms(), nullptr, [&] {
    ++nested;
    // If this click were taken after the step into ROOM, it would hit the way back and leave the
    // scene at HALL, which the checks below would notice.
    game().Plan_MouseUp(1, kLeft, 0, 5, 5);
  });
  game().Plan_MouseUp(1, kLeft, 0, 150, 120);
  // Proves that the second mouse-up really arrived; without it the other checks would pass for a
  // single click.
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(g.scene_names[1], "ROOM");
  EXPECT_EQ(game().clicked_zone, 1);
  EXPECT_FALSE(game().click_busy);

  // Once the click is over, the next one is taken.
  game().Plan_MouseUp(1, kLeft, 0, 5, 5);
  EXPECT_EQ(g.scene_names[1], "HALL");

  // Also when the program ended in the middle of the last one.
  plat::schedule(plat::now_ms(), nullptr, [] { plat::end_program(); });
  EXPECT_THROW(game().Plan_MouseUp(1, kLeft, 0, 150, 120), plat::ProgramEnd);
  // end_program leaves the click by an exception, so the busy mark has to be released while the
  // stack unwinds, or later clicks would be ignored.
  EXPECT_FALSE(game().click_busy);
}

TEST_F(SceneClick, WalkingIntoTheStudyWithASoundStopsTheHouseMusic) {
  write_scene(machine, "STAIRS", "+",
              {{0, 0, 100, 100, "BUREAU09", "pas.wav"}, {200, 200, 300, 300, "BUREAU09", "0"}});
  write_scene(machine, "BUREAU09", "+", {{0, 0, 10, 10, "STAIRS", "0"}});
  for (bool with_sound : {true, false}) {
    enter("STAIRS");
    g.house_music_on = 1;
    plat::trace::clear_captured();
    // 50 falls in the first zone and 250 in the second. Both lead to the same scene and differ in
    // their sound alone, so the sound is what decides about the music.
    scene_click(1, kLeft, 0, with_sound ? 50 : 250, with_sound ? 50 : 250);
    EXPECT_EQ(g.scene_names[1], "BUREAU09");
    EXPECT_EQ(g.house_music_on, with_sound ? 0 : 1);
    EXPECT_EQ(traced("midi Stop"), with_sound);
    if (with_sound) {
      EXPECT_LT(position(kSteps), position("midi Stop"));
    }
  }
}

}  // namespace
}  // namespace orv
