// Travel between places: the map's opening and its unlocks, the arrivals at the places chosen
// there, the refusal at a locked place's border, the trips into the laboratory and the characters'
// first scenes, on places written as fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/lieux.h"
#include "engine/save_format.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "engine/travel.h"
#include "flow/save_game.h"
#include "platform/app.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "scenes/scene_click.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

using testing::in_order;
using testing::kInstall;
using testing::quoted;
using testing::sound;
using Events = std::vector<std::string>;

// Folder and file names are appended to this directly, so the trailing backslash has to stay.
const std::string kDisc = "D:\\OZMIRE\\";

std::string music(const std::string& name) {
  return "midi Open " + plat::trace::quote(kInstall + "sound\\" + name);
}
// Compares the whole event text, so a sound with a different final argument does not match.
bool has(const Events& events, const std::string& e) {
  return std::find(events.begin(), events.end(), e) != events.end();
}
// `rfind` with position 0 can match only at the start of the event, so this is a prefix count:
// "load Lieux" is counted and "unload Lieux" is not.
size_t count_of(const Events& events, std::string_view prefix) {
  return std::count_if(events.begin(), events.end(),
                       [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

// A zone of a fixture descriptor: the rectangle and the target.
struct Zone {
  // Written to the descriptor in this order, left, top, right, bottom. The target is a scene name
  // without folder or extension.
  int x1, y1, x2, y2;
  const char* target;
};

// Screen points of the map's hotspots, with the map centred: their rectangles' centres.
struct Point {
  int x, y;
  std::string move() const { return "move " + std::to_string(x) + " " + std::to_string(y); }
  std::string click() const { return "click " + std::to_string(x) + " " + std::to_string(y); }
};
constexpr Point kHouse{600, 437}, kCastle{695, 365}, kStPaul{590, 475}, kSaintHermon{570, 398};

// Offers two ways to drive the game. `in_house_entry` calls the travel code directly, which is
// enough when a test sets the chosen destination itself. `run_in_house` runs a program with a
// script, needed when `jump_carte` opens the map, because the map is modal and waits for a click.
class Travel : public testing::PlayScreenTest {
 protected:
  // A descriptor NAME.txt of the place folder `folder` ("chateau\\") with its picture NAME.bit.
  void write_scene(const std::string& folder, const std::string& name,
                   const std::vector<Zone>& zones = {}, bool picture = true) {
    // Five header lines, then the zone count, then three lines for each zone: rectangle, target,
    // 0. The zone {10, 10, 100, 100, "ELSEWHERE"} becomes "10, 10, 100, 100", "ELSEWHERE" and "0".
    // The count must equal the number of zones that follow.
    std::string text = "+\r\n" + name + "\r\n0\r\n" + name + "\r\n0\r\n";
    text += std::to_string(zones.size()) + "\r\n";
    for (const Zone& z : zones)
      text += std::to_string(z.x1) + ", " + std::to_string(z.y1) + ", " + std::to_string(z.x2) +
              ", " + std::to_string(z.y2) + "\r\n" + z.target + "\r\n0\r\n";
    machine.write(kDisc + folder + name + ".txt", text);
    if (!picture) return;
    plat::ImageData p;
    // A 4 by 4 picture needs exactly 16 pixels, the number assigned next. The file holds ordinary
    // BMP bytes under the .bit extension.
    p.width = p.height = 4;
    p.pixels.assign(16, 0xFF305070);
    machine.write(kDisc + folder + name + ".bit", plat::encode_bmp(p));
  }

  // The start scenes of every place of the map, and the house's entry.
  void write_places() {
    // The first element names `std::pair` because the list's element type is deduced from it; the
    // bare braces after it could not be deduced alone. Each scene gets one small zone in its upper
    // left corner.
    for (auto [folder, name] : {std::pair{"maison\\", "MAISON02"},
                                {"maison\\", "2MAISP"},
                                {"eaux\\", "RIVI01"},
                                {"stpaul\\", "POIT1"},
                                {"rouille\\", "2ROUI1"},
                                {"morland\\", "CIMET01"},
                                {"chateau\\", "CHAT101"},
                                {"chateau\\", "CHAT101F"},
                                {"cheval\\", "ROGER10"},
                                {"virgin\\", "VIRGIN02"},
                                {"maxime\\", "MOTHE06"},
                                {"marche\\", "COUHE01"},
                                {"vero\\", "VERO1"},
                                {"martin\\", "LIGU01"}})
      write_scene(folder, name, {{10, 10, 100, 100, "ELSEWHERE"}});
    // The zone starts at y 360, which leaves the upper part of the scene free for a click that
    // hits no zone and so opens the map.
    write_scene("maison\\", "MAISON03", {{100, 360, 300, 470, "MAISON02"}});
  }

  // Driven directly in the house's entry, the map found and the travel area seen.
  void in_house_entry() {
    // The descriptors must be on the disc before `txtopen` reads one, and the trace starts last so
    // that loading the entry scene leaves no events for a test to filter out.
    drive_directly();
    write_places();
    g.disc_dir = kDisc;
    g.place_dir = kDisc + "maison\\";
    txtopen(g.place_dir + "MAISON03.txt");
    // Flags of the game state are -1 when set and 0 when clear. A test about a player without the
    // map clears `map_found` again after this call.
    g.map_found = g.travel_area_seen = -1;
    start_trace();
  }

  // Loads the play screen in a program, then the house's entry as `in_house_entry` sets it up,
  // then `body`, with `script` for the map.
  Events run_in_house(const std::function<void()>& body, const std::vector<std::string>& script) {
    // The fixtures are written before the program runs, because the setup inside it opens MAISON03
    // at once.
    write_places();
    return testing::trace_events(run(
        [&] {
          g.place_dir = kDisc + "maison\\";
          txtopen(g.place_dir + "MAISON03.txt");
          g.map_found = g.travel_area_seen = -1;
          g.selected_slot = -1;
          // Drops what loading the play screen and the entry scene traced, so the returned events
          // begin with those of `body`. Exact counts in the tests depend on this.
          plat::trace::clear_captured();
          body();
        },
        script));
  }
};

// The game program resumed in the house's entry: a click above the zones opens the map, the
// castle's hotspot takes the player there with its music.
TEST_F(Travel, FromTheHouseEntryTheMapTakesThePlayerToTheCastle) {
  std::string output;
  // Builds the demo's files into the test machine's root. The test stops here on failure, since
  // the replay would have nothing to run.
  ASSERT_EQ(testing::run_program(ORV_MAKE_DEMO, {machine.root()}, &output), 0) << output;
  // Comes after the demo is built, so that the fixture wins wherever both have a file of the same
  // name.
  write_places();
  GameState saved;
  nouveau_jeu_record(saved);
  saved.player_char = "MARI";
  // Spelled in lower case, unlike `kDisc`. The expected picture path has the same lower-case
  // folder, which shows that the arrival builds its path from the saved place folder and not from
  // a fixed one.
  saved.place_dir = "D:\\ozmire\\maison\\";
  saved.scene_names[1] = "MAISON03";
  saved.map_found = saved.travel_area_seen = -1;
  // Without this the castle would still be entered, but as a locked place, and the last printed
  // value would be -1 instead of 0.
  saved.open_chateau = -1;
  machine.write("C:\\WINDOWS\\_1st._", "1\r\n1\r\n1\r\n0\r\n");
  // The save text is built in UTF-8 and stored in code page 1252, the encoding that save files are
  // also decoded from in the checkpoint test below.
  machine.write(kInstall + "SAVE\\TempSave",
                plat::utf8_to_cp1252(write_save_text(saved, "temp", "")));

  // The scene panel's (x, y) is on the screen at (x, y - 29) with the strip centred.
  const testing::GameReplay replay = testing::replay_game(
      machine,
      {"wait 3", "click 300 200", "wait 1", kCastle.move(), kCastle.click(), "wait 3",
       "print dest_chateau dest_maison dest_eaux dest_martin scene_names(1) place_locked"});
  ASSERT_EQ(replay.exit_code, 0) << replay.output;
  const Events events = testing::trace_events(replay.trace);
  // Follows the trip from start to end: the old music is closed before the map loads, the map is
  // unloaded before the castle's picture, and the castle's music comes after the picture. The
  // printed state then shows the castle as the chosen one of the four destinations.
  EXPECT_TRUE(in_order(
      events,
      {"sound " + quoted("D:\\ozmire\\sound\\vide._") + " 0", "midi Stop", "midi Close",
       "load Lieux", "show Lieux modal", sound("music.wav", 9), sound("vide._", 0), "unload Lieux",
       R"(picture Game.Plan(1) "D:\\ozmire\\chateau\\CHAT101.bit")", music("castle.mid"),
       "state dest_chateau -1", "state dest_maison 0", "state dest_eaux 0", "state dest_martin 0",
       R"(state scene_names(1) "CHAT101")", "state place_locked 0"}));
}

TEST_F(Travel, WithoutTheMapOnlyTheGuideSpeaks) {
  in_house_entry();
  // Undoes the flag set by `in_house_entry`. The comparison below is with the whole event list, so
  // loading the map or playing a second sound would fail the test.
  g.map_found = 0;
  jump_carte();
  EXPECT_EQ(events(), Events{sound("_guide.wav", 1)});
}

// The first `jump_carte` moves `chapter_stage` from 1 to 2 and returns without the map; the
// second, in the same place, opens it. The script therefore holds clicks for one opening, and the
// note in the trace proves that the single "load Lieux" belongs to the second call.
TEST_F(Travel, TheFirstTravelInChapterOneShowsTheSecondChapterInstead) {
  const Events events = run_in_house(
      [] {
        g.chapter_stage = 1;
        g.meanwhile_stage = 1;
        g.vehicle_ready = -1;
        jump_carte();
        EXPECT_EQ(g.chapter_stage, 2);
        testing::trace_note("second");
        jump_carte();
      },
      {"wait 1", kHouse.move(), kHouse.click(), "wait 2"});
  EXPECT_TRUE(in_order(events, {"midi Stop", "midi Close", "note second", "load Lieux"}));
  EXPECT_EQ(count_of(events, "load Lieux"), 1u);
  EXPECT_EQ(g.dest_maison, -1);
}

// What an opening of the map sets before the map shows, with the house chosen each time.
TEST_F(Travel, AnOpeningUnlocksPlacesInOrderAndNeverLocksOne) {
  struct Case {
    const char* what;
    std::function<void()> story;
    // A pointer to a member of the state, so that the checks can loop over the unlock flags and
    // compare each one with the flag the case expects.
    int16_t GameState::*unlocked;  // null: nothing unlocked
    // Expected value after the opening. It becomes -1 when the mail has been opened while
    // `journal_stage` and `second_visit_stage` are both 0; a journal stage of 2 or a visit stage
    // of 5 keeps it at 0, though the castle is unlocked all the same.
    int16_t castle_before_journal;
  };
  // Several rows come in pairs, one with a condition incomplete and one with it met. The potion
  // document alone unlocks nothing, and with the zone taken it unlocks `open_rouille`; three clues
  // unlock nothing, and the fourth unlocks `open_vierge`.
  const Case cases[] = {
      {"nothing yet", [] {}, nullptr, 0},
      {"the pfo", [] { g.pfo_seen = -1; }, &GameState::open_cimetiere, 0},
      {"the potion document alone", [] { g.doc_potion_read = -1; }, nullptr, 0},
      {"with the zone taken", [] { g.doc_potion_read = g.maisin20_zone2_taken = -1; },
       &GameState::open_rouille, 0},
      {"the mail", [] { g.mail_opened = -1; }, &GameState::open_chateau, -1},
      {"the mail after the newspaper", [] { g.mail_opened = -1, g.journal_stage = 2; },
       &GameState::open_chateau, 0},
      {"the mail at the fifth stage", [] { g.mail_opened = -1, g.second_visit_stage = 5; },
       &GameState::open_chateau, 0},
      {"three of the four clues", [] { g.doc_plants_read = g.doc_essence_read = g.mail_seen = -1; },
       nullptr, 0},
      {"the four clues",
       [] { g.doc_plants_read = g.doc_essence_read = g.mail_seen = g.livre01_seen = -1; },
       &GameState::open_vierge, 0},
      {"the Saint-Martin document unread", [] { g.martin_plan_taken = -1; }, nullptr, 0},
      {"the document and the plan", [] { g.doc_saint_martin_read = 2, g.martin_plan_taken = -1; },
       &GameState::open_martin, 0},
      {"the victim's photo and the study", [] { g.victim_photo_seen = g.bureau08_seen = -1; },
       &GameState::open_cheval, 0},
  };
  const std::vector<int16_t GameState::*> unlocks = {
      &GameState::open_cimetiere, &GameState::open_rouille, &GameState::open_chateau,
      &GameState::open_vierge,    &GameState::open_martin,  &GameState::open_cheval};
  std::vector<std::string> script;
  // One set of clicks for each case and one more for the final opening: 12 cases make 13 sets.
  // With too few, the last map would wait for a click that never comes.
  for (size_t i = 0; i < std::size(cases) + 1; ++i)
    script.insert(script.end(), {"wait 1", kHouse.move(), kHouse.click(), "wait 2"});
  run_in_house(
      [&] {
        for (const Case& c : cases) {
          SCOPED_TRACE(c.what);
          // The cases share one program run, so the unlocks and the story flags are cleared before
          // each. A flag left from an earlier case would unlock a second place and blame the wrong
          // row.
          for (auto f : unlocks) g.*f = 0;
          g.pfo_seen = g.maisin20_zone2_taken = g.doc_potion_read = g.mail_opened = 0;
          g.doc_plants_read = g.doc_essence_read = g.mail_seen = g.livre01_seen = 0;
          g.doc_saint_martin_read = g.martin_plan_taken = g.victim_photo_seen = 0;
          g.bureau08_seen = g.journal_stage = g.second_visit_stage = 0;
          g.castle_before_journal = 0;
          c.story();
          jump_carte();
          // Checks the six flags, not just the expected one: a single unlock must leave the other
          // five at 0. A null `unlocked` equals none of them, so all six are then expected to be
          // 0.
          for (auto f : unlocks) EXPECT_EQ(g.*f, f == c.unlocked ? -1 : 0);
          EXPECT_EQ(g.castle_before_journal, c.castle_before_journal);
        }
        // Every place unlocked, and nothing of the story: the next opening keeps them open.
        for (auto f : unlocks) g.*f = -1;
        // The last case left `victim_photo_seen` and `bureau08_seen` set. Clearing one of the two
        // is enough to break that condition, so no unlock condition holds and the flags must
        // survive by themselves.
        g.pfo_seen = g.mail_opened = g.bureau08_seen = 0;
        jump_carte();
        for (auto f : unlocks) EXPECT_EQ(g.*f, -1);
      },
      script);
}

TEST_F(Travel, AnOpeningOpensTheTownsAndArmsTheArrivalSoundAtRandom) {
  struct Case {
    // The value that the opening's random draw will return. The rows lie on either side of the
    // limit: 0.59 and 0.2 leave `arrival_sound_played` at -1, while 0.61 clears it to 0, which
    // arms the sound again.
    double draw;
    int16_t arrest_before, arrest_after, arrival_sound_after;
  };
  // The arrest stage goes from 0 to 1 with the opening, and a stage already at 2 stays there, so
  // an opening does not move it backwards.
  const Case cases[] = {{0.59, 0, 1, -1}, {0.61, 0, 1, 0}, {0.2, 2, 2, -1}};
  std::vector<std::string> script;
  for (size_t i = 0; i < std::size(cases); ++i)
    script.insert(script.end(), {"wait 1", kHouse.move(), kHouse.click(), "wait 2"});
  // The danger meter stands still while the map is open.
  Lieux& map = lieux();
  // The original handler is kept for two uses: the wrapper calls it so that the click still
  // chooses the house, and the end of the test puts it back.
  const auto house_click = map.Label1(0).on_click;
  int meter_interval = -1;
  map.Label1(0).on_click = [&] {
    // Read before the real handler runs, since that click ends the map and the meter may run again
    // afterwards.
    meter_interval = game().MortTimer.interval();
    house_click();
  };
  run_in_house(
      [&] {
        Game& w = game();
        for (const Case& c : cases) {
          SCOPED_TRACE(c.draw);
          // Reset to a value that is not expected, so that the 0 checked below can only come from
          // a click during this opening.
          meter_interval = -1;
          g.open_marche = g.open_maxime = g.open_maison = 0;
          // These starting values are the opposite of what is checked afterwards: a set flag that
          // must be cleared, a running meter that must be stopped, a disabled `Gamer` that must be
          // enabled. An opening that did nothing would fail.
          g.spare_map_flag = -1;
          g.arrest_stage = c.arrest_before;
          g.arrival_sound_played = -1;
          w.MortTimer.set_interval(50);
          w.Gamer.set_enabled(false);
          plat::queue_random_values({c.draw});
          jump_carte();
          EXPECT_EQ(g.open_marche, -1);
          EXPECT_EQ(g.open_maxime, -1);
          EXPECT_EQ(g.open_maison, -1);
          EXPECT_EQ(g.spare_map_flag, 0);
          EXPECT_EQ(g.arrest_stage, c.arrest_after);
          EXPECT_EQ(g.arrival_sound_played, c.arrival_sound_after);
          EXPECT_EQ(meter_interval, 0);
          EXPECT_TRUE(w.Gamer.enabled());
          EXPECT_EQ(g.scene_names[1], "MAISON02");
        }
      },
      script);
  // The handler installed above refers to local variables of this test, so it must be removed
  // before they go out of scope; the map object lives on after the test.
  map.Label1(0).on_click = house_click;
}

// Each place's arrival: its folder and start scene, its lock, and what it adds.
TEST_F(Travel, EachArrivalEntersItsPlaceWithItsExtras) {
  struct Case {
    const char* what;
    int16_t GameState::*chosen;
    std::function<void()> story;
    const char* place;
    const char* start;
    // A locked place is still entered and shows its start scene. The lock is recorded as -1 in
    // `place_locked` and takes effect later, when a zone of the border scene is clicked.
    int16_t locked;
    // The exact list, not a subset: an empty one means that the arrival must be silent after its
    // picture.
    std::vector<std::string> after;  // sounds and music after the picture, in order
    std::function<bool()> set;       // the flags and stages it set
  };
  // For the cases that have no extra flag or stage to check.
  auto none = [] { return true; };
  const Case cases[] = {
      {"the springs, open",
       &GameState::dest_eaux,
       [] { g.open_eaux = -1; },
       "eaux\\",
       "rivi01.txt",
       0,
       {sound("marie.wav", 1)},
       [] { return g.news_pending == -1; }},
      {"the springs, locked",
       &GameState::dest_eaux,
       [] {},
       "eaux\\",
       "rivi01.txt",
       -1,
       {},
       [] { return g.news_pending == 0; }},
      {"the springs after the knock-out",
       &GameState::dest_eaux,
       [] { g.open_eaux = g.rouille_knockout_done = -1; },
       "eaux\\",
       "rivi01.txt",
       0,
       {},
       [] { return g.news_pending == -1; }},
      {"Saint-Paul, locked",
       &GameState::dest_stpaul,
       [] {},
       "stpaul\\",
       "poit1.txt",
       -1,
       {music("odeorgan.mid")},
       [] { return g.news_pending == -1; }},
      {"Saint-Hermon",
       &GameState::dest_rouille,
       [] { g.open_rouille = -1, g.castle_return_stage = 2; },
       "rouille\\",
       "2roui1.txt",
       0,
       {music("relig.mid")},
       [] { return g.castle_return_stage == 3; }},
      {"Saint-Hermon, its church seen",
       &GameState::dest_rouille,
       [] { g.open_rouille = g.rouil14a_seen = -1; },
       "rouille\\",
       "2roui1.txt",
       0,
       {},
       none},
      {"the cemetery",
       &GameState::dest_cimetiere,
       [] { g.open_cimetiere = g.archer_sound_played = -1; },
       "morland\\",
       "cimet01.txt",
       0,
       {music("morland.mid")},
       [] { return g.archer_sound_played == 0; }},
      {"Le Cheval Blanc, locked",
       &GameState::dest_cheval,
       [] {},
       "cheval\\",
       "roger10.txt",
       -1,
       {},
       none},
      {"the wood, open",
       &GameState::dest_vierge,
       [] { g.open_vierge = -1; },
       "virgin\\",
       "virgin02.txt",
       0,
       {sound("vierge.wav", 9)},
       none},
      {"the wood, locked",
       &GameState::dest_vierge,
       [] {},
       "virgin\\",
       "virgin02.txt",
       -1,
       {},
       none},
      {"Saint-Maxime",
       &GameState::dest_maxime,
       [] { g.castle_return_stage = 2; },
       "maxime\\",
       "mothe06.txt",
       0,
       {music("slow.mid")},
       [] { return g.castle_return_stage == 3; }},
      {"the market", &GameState::dest_marche, [] {}, "marche\\", "couhe01.txt", 0, {}, none},
      {"the cave, its way out found",
       &GameState::dest_archer,
       [] { g.cave_exit_found = g.open_cimetiere = -1; },
       "morland\\",
       "cimet01.txt",
       0,
       {music("morland.mid")},
       none},
      {"Sainte-Véronique",
       &GameState::dest_veronique,
       [] {},
       "vero\\",
       "vero1.txt",
       0,
       {sound("vero.wav", 1)},
       [] { return g.open_veronique == -1; }},
      {"Saint-Martin, open",
       &GameState::dest_martin,
       [] { g.open_martin = -1; },
       "martin\\",
       "ligu01.txt",
       0,
       {music("odepizzi.mid")},
       none},
      {"the market and the house: the house first",
       &GameState::dest_marche,
       [] { g.dest_maison = -1; },
       "maison\\",
       "maison02.txt",
       0,
       {},
       none},
      {"the wood and Saint-Martin: Saint-Martin first",
       &GameState::dest_vierge,
       [] { g.dest_martin = g.open_martin = g.open_vierge = -1; },
       "martin\\",
       "ligu01.txt",
       0,
       {music("odepizzi.mid")},
       none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in_house_entry();
    // The news of the first scene given already: only an arrival announces more.
    g.news_step = 1;
    g.news_pending = 0;
    // The story runs after this and may set a second destination. `ou_aller` then has to pick one:
    // the house wins over the market, and Saint-Martin over the wood.
    g.*c.chosen = -1;
    c.story();
    ou_aller();
    EXPECT_EQ(g.place_dir, kDisc + c.place);
    EXPECT_EQ(g.scene_text_path, kDisc + c.place + c.start);
    EXPECT_EQ(g.place_locked, c.locked);
    EXPECT_TRUE(c.set());
    const Events all = events();
    Events after;
    // The arrival's picture splits the events in two. The "D:" in the prefix limits the search to
    // pictures read from the disc.
    const auto shown = std::find_if(all.begin(), all.end(), [](const std::string& e) {
      return e.rfind("picture Game.Plan(1) \"D:", 0) == 0;
    });
    // Must stop the test, because the counts below use the range up to this event and would mean
    // nothing without a picture.
    ASSERT_NE(shown, all.end());
    // Keeps sounds and music openings and skips the rest, such as "midi Stop" or "midi Close", so
    // the lists in the cases hold just what the player hears start.
    for (auto e = shown; e != all.end(); ++e)
      if (e->rfind("sound ", 0) == 0 || e->rfind("midi Open", 0) == 0) after.push_back(*e);
    EXPECT_EQ(after, c.after);
    // Nothing of the kind before the picture.
    EXPECT_EQ(
        count_of({all.begin(), shown}, "midi Open") + count_of({all.begin(), shown}, "sound "), 0u);
  }

  // The cave before its way out is found: nothing happens but the meter cleared for the next
  // scene and the idle portrait started again.
  in_house_entry();
  Game& w = game();
  // Values other than 0, so that the clearing can be seen. `place_locked` is likewise set to -1
  // first, and falls back to 0 although the player stays in the house.
  w.meter_target = w.meter_frame = w.meter_step = w.meter_reached = 5;
  w.Gamer.set_enabled(false);
  g.dest_archer = -1;
  g.place_locked = -1;
  ou_aller();
  EXPECT_EQ(g.place_dir, kDisc + "maison\\");
  EXPECT_EQ(g.place_locked, 0);
  EXPECT_EQ(w.meter_target + w.meter_frame + w.meter_step + w.meter_reached, 0);
  EXPECT_TRUE(w.Gamer.enabled());
  EXPECT_EQ(count_of(events(), "picture Game.Plan(1)"), 0u);
}

TEST_F(Travel, AStartPictureThatCannotBeLoadedEndsTheArrival) {
  in_house_entry();
  // The picture alone is removed. The descriptor still loads, so the scene name becomes CIMET01,
  // but the arrival stops before the music that the cemetery otherwise opens.
  std::filesystem::remove(machine.host(kDisc + "morland\\CIMET01.bit"));
  g.open_cimetiere = -1;
  g.dest_cimetiere = -1;
  ou_aller();
  EXPECT_EQ(g.scene_names[1], "CIMET01");
  EXPECT_TRUE(game().Plan(1).visible());
  EXPECT_EQ(count_of(events(), "midi Open"), 0u);
}

TEST_F(Travel, TheSecondVisitOfTheHouseBeginsOnceEveryLeadIsFollowed) {
  // The full set of conditions for the second visit. The cases start from it and take one away, so
  // a failing row points to a single condition.
  auto all_leads = [] {
    g.open_stpaul = g.open_rouille = g.open_cimetiere = g.cheval_scene_done = g.open_cheval = -1;
    g.victim_found = g.bmw05_voice_played = g.second_visit_allowed = -1;
  };
  struct Case {
    const char* what;
    std::function<void()> story;
    bool second_visit;
  };
  const Case cases[] = {
      {"every lead", all_leads, true},
      {"but the car's voice", [&] { all_leads(), g.bmw05_voice_played = 0; }, false},
      {"at the fourth stage", [&] { all_leads(), g.second_visit_stage = 4; }, false},
      {"nothing", [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in_house_entry();
    // Chosen so that both outcomes change or keep something visible: the visit mode 3 must become
    // 1 or 0, the music flag is cleared by the second visit alone, and the castle stage goes from
    // 2 to 3 either way.
    g.visit_mode = 3;
    g.moving_music_second = 1;
    g.castle_return_stage = 2;
    c.story();
    aller_maison();
    // "every lead" gives 2maisp.txt. With the car's voice missing, or with `second_visit_stage`
    // already at 4, the ordinary maison02.txt is used.
    EXPECT_EQ(g.scene_text_path,
              kDisc + "maison\\" + (c.second_visit ? "2maisp.txt" : "maison02.txt"));
    EXPECT_EQ(g.visit_mode, c.second_visit ? 1 : 0);
    EXPECT_EQ(g.journal_stage, c.second_visit ? 1 : 0);
    EXPECT_EQ(g.second_visit_started, c.second_visit ? -1 : 0);
    EXPECT_EQ(g.moving_music_second, c.second_visit ? 0 : 1);
    EXPECT_EQ(g.castle_return_stage, 3);
    EXPECT_EQ(g.place_locked, 0);
    EXPECT_EQ(count_of(events(), "midi Open"), 0u);
  }
}

TEST_F(Travel, AfterTheKnockOutTheCastleOpensOnItsOtherSceneUntilAnotherPlaceIsVisited) {
  // Each of the three arrivals must end the castle's other scene by itself, so the whole sequence
  // is repeated from the house for each.
  for (auto other : {aller_maison, aller_maxime, aller_rouille}) {
    in_house_entry();
    g.open_chateau = g.open_rouille = -1;
    g.rouille_knockout_done = -1;
    aller_chateau();
    EXPECT_EQ(g.scene_text_path, kDisc + "chateau\\chat101F.txt");
    EXPECT_EQ(g.castle_return_stage, 2);
    // A second castle arrival with no other place between must not move the stage on: it is still
    // 2, and the other scene is shown again.
    aller_chateau();
    EXPECT_EQ(g.scene_text_path, kDisc + "chateau\\chat101F.txt");
    other();
    // Stage 3 is what ends the other scene: the next castle arrival opens on chat101.txt although
    // `rouille_knockout_done` is still set.
    EXPECT_EQ(g.castle_return_stage, 3);
    aller_chateau();
    EXPECT_EQ(g.scene_text_path, kDisc + "chateau\\chat101.txt");
  }
}

TEST_F(Travel, TheCastleArrivalResetsItsRoomsAndChoosesTheVisit) {
  struct Case {
    int16_t journal_stage, castle_before_journal, second_visit_stage, visit_mode;
  };
  // The starting mode is 1. With the journal at stage 2 and the castle not entered before it, the
  // arrival chooses 0, or 3 when the second visit is at stage 4. In the last two rows one of those
  // conditions fails, and the mode stays 1.
  const Case cases[] = {{2, 0, 0, 0}, {2, 0, 4, 3}, {2, -1, 4, 1}, {1, 0, 4, 1}};
  for (const Case& c : cases) {
    in_house_entry();
    g.journal_stage = c.journal_stage;
    g.castle_before_journal = c.castle_before_journal;
    g.second_visit_stage = c.second_visit_stage;
    g.visit_mode = 1;
    // Untidy starting values to make the resets visible: the shield must go from 99 to 1, and the
    // sum checked below would be 3 + 3 - 1 = 5 if nothing were cleared.
    g.shield_content = 99;
    g.shield_left_count = g.shield_right_count = 3;
    g.crow_sound_played = -1;
    aller_chateau();
    EXPECT_EQ(g.visit_mode, c.visit_mode);
    EXPECT_EQ(g.castle_entered, -1);
    EXPECT_EQ(g.chalice_in_place, -1);
    EXPECT_EQ(g.shield_content, 1);
    EXPECT_EQ(g.shield_left_count + g.shield_right_count + g.crow_sound_played, 0);
    // The castle was not unlocked here, so these resets, the start scene and the music do not
    // depend on the lock.
    EXPECT_EQ(g.place_locked, -1);
    EXPECT_EQ(g.scene_text_path, kDisc + "chateau\\chat101.txt");
    EXPECT_TRUE(in_order(events(), {R"(picture Game.Plan(1) "D:\\OZMIRE\\chateau\\CHAT101.bit")",
                                    music("castle.mid")}));
  }
}

TEST_F(Travel, ALockedPlaceRefusesTheZonesOfItsBorderSceneOnly) {
  in_house_entry();
  // Both scenes get the same zone and the same target, so the scene's name is the one difference
  // that can explain a refusal. CHAT104 is written too, because the allowed click has to load it.
  write_scene("chateau\\", "CHAT103", {{100, 100, 300, 300, "CHAT104"}});
  write_scene("chateau\\", "CHAT102", {{100, 100, 300, 300, "CHAT104"}});
  write_scene("chateau\\", "CHAT104");
  g.dest_chateau = -1;
  ou_aller();
  // The rest of the test has no meaning in an unlocked place, so it stops here if the lock is
  // missing.
  ASSERT_EQ(g.place_locked, -1);
  for (const char* scene : {"CHAT103", "CHAT102"}) {
    SCOPED_TRACE(scene);
    txtopen(g.place_dir + scene + ".txt");
    plat::trace::clear_captured();
    // The point (200, 200) is inside the zone from 100 to 300 in both scenes. In CHAT103 the click
    // plays the refusal and the scene stays; in CHAT102 it leads to CHAT104.
    scene_click(1, plat::kLeftButton, 0, 200, 200);
    const bool border = std::string(scene) == "CHAT103";
    EXPECT_EQ(g.scene_names[1], border ? "CHAT103" : "CHAT104");
    EXPECT_EQ(has(events(), sound("ploin.wav", 1)), border);
  }

  struct Case {
    const char* place;
    const char* scene;
    int16_t locked;
    const char* voice;  // null: not refused
  };
  // A refusal needs the lock, the folder and the scene together. CHAT103 is let through in an
  // unlocked castle, and also in the folders maison and labo even with the lock set, because it is
  // the castle's border and not theirs.
  const Case cases[] = {
      {"chateau\\", "CHAT103", 0, nullptr},       {"martin\\", "LIGU03", -1, "rfici.wav"},
      {"rouille\\", "ROUIL01", -1, "_close.wav"}, {"rouille\\", "2roui3", -1, "_close.wav"},
      {"rouille\\", "ROUIL02", -1, nullptr},      {"cheval\\", "ROGER10", -1, "jnvpas.wav"},
      {"maxime\\", "MOTHE06", -1, "jnvpas.wav"},  {"marche\\", "COUHE01", -1, "rfici.wav"},
      {"morland\\", "CIMET01", -1, "jnvpas.wav"}, {"eaux\\", "RIVI07", -1, "rfici.wav"},
      {"vero\\", "VERO1", -1, "jnvpas.wav"},      {"virgin\\", "VIRGIN05", -1, "rfici.wav"},
      {"stpaul\\", "POIT3", -1, "_close.wav"},    {"maison\\", "CHAT103", -1, nullptr},
      {"labo\\", "CHAT103", -1, nullptr},         {"inter\\", "VERO1", -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + c.scene);
    plat::trace::clear_captured();
    // The state is set by hand and no scene is loaded, so these places need no fixture files:
    // `get_event` decides from these three values.
    g.place_dir = kDisc + c.place;
    g.scene_names[1] = c.scene;
    g.place_locked = c.locked;
    // Starts at neither of the two possible answers, so the check also proves that `get_event`
    // writes 0 when it allows the click.
    int16_t refused = 7;
    get_event(1, refused);
    EXPECT_EQ(refused, c.voice ? -1 : 0);
    EXPECT_EQ(events(), c.voice ? Events{sound(c.voice, 1)} : Events{});
  }
}

// The laboratory icon's trip and the enigma trip of a map opening.
class LaboratoryTrip : public Travel {
 protected:
  // Left to each test, because a missing folder is how the tests below make the checkpoint fail.
  void save_folder() const { machine.folder(kInstall + "SAVE"); }
  // Written out in full and not built from `kInstall`, so it must be kept in step with the folder
  // that `save_folder` creates.
  static constexpr const char* kCheckpoint = "C:\\ORVANDESSE\\SAVE\\TempSaveLabo";
  // The two trips can be told apart by their video: tolabo.avi for the icon, tolabobis.avi for the
  // enigma trip that a map opening starts.
  const std::string tolabo =
      "video MCIWnd1 file " + plat::trace::quote(kInstall + "video\\tolabo.avi");
  const std::string tolabobis =
      "video MCIWnd1 file " + plat::trace::quote(kInstall + "video\\tolabobis.avi");
};

TEST_F(LaboratoryTrip, TheIconTripSavesTheCheckpointBeforeItsVideo) {
  save_folder();
  for (int16_t inter : {0, -1}) {
    const Events events = run_in_house(
        [&] {
          // The trip is refused at stage 2, as the next test shows, so a later stage is needed
          // here.
          g.knockout_stage = 99;
          g.inter_reached = inter;
          g.place_locked = -1;
          g.house_music_on = 1;
          aller_labo();
          EXPECT_EQ(g.playing_enter_lab, -1);
        },
        {});
    // The checkpoint comes first, before the music stops and the video starts, so that a failed
    // write can still cancel the trip with the game untouched.
    EXPECT_TRUE(in_order(events, {"write " + plat::trace::quote(kCheckpoint), "midi Stop",
                                  sound("vide._", 0), tolabo, "video MCIWnd1 Play"}));
    EXPECT_EQ(read_save_description(plat::cp1252_to_utf8(machine.read(kCheckpoint))), "temp");
    EXPECT_EQ(g.load_path, kCheckpoint);
    // The exit depends on where the player has been: with `inter_reached` at 0 it is opened (-1),
    // and with -1 it is left closed (0).
    EXPECT_EQ(g.lab_exit_open, inter == -1 ? 0 : -1);
    EXPECT_EQ(g.place_locked, 0);
    EXPECT_EQ(g.house_music_on, 0);
  }
}

TEST_F(LaboratoryTrip, TheIconTripIsRefusedWhereItIsNotAllowed) {
  struct Case {
    const char* what;
    const char* place;
    int16_t knockout_stage, castle_before_journal;
    // True when the refusal is heard. False is also a refusal, but a silent one: no event at all,
    // and still no checkpoint.
    bool refusal;
  };
  // The first row is refused for its stage, 2. The others use 99, so there the place, or in the
  // castle the newspaper, decides.
  const Case cases[] = {
      {"before the ambush", "maison\\", 2, 0, true},
      {"from the cemetery", "morland\\", 99, 0, true},
      {"from the information centre", "inter\\", 99, 0, true},
      {"in the castle before the newspaper", "chateau\\", 99, -1, false},
      {"in the castle after it", "chateau\\", 99, 0, true},
      {"in the laboratory", "labo\\", 99, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in_house_entry();
    g.place_dir = kDisc + c.place;
    g.knockout_stage = c.knockout_stage;
    g.castle_before_journal = c.castle_before_journal;
    aller_labo();
    EXPECT_EQ(events(), c.refusal ? Events{sound("ouxi.wav", 3)} : Events{});
    EXPECT_FALSE(machine.exists(kCheckpoint));
  }
}

// No save folder is made here, so the checkpoint cannot be written. The script answers the error
// box, and the values set below must come back unchanged: lock, load path, music flag and scene.
TEST_F(LaboratoryTrip, NoTripWithoutItsCheckpoint) {
  const Events events = run_in_house(
      [&] {
        g.knockout_stage = 99;
        g.place_locked = -1;
        g.load_path = "before";
        g.house_music_on = 1;
        aller_labo();
      },
      {"answer 1"});
  EXPECT_TRUE(in_order(events, {"msgbox 16 " + quoted("Erreur !") + " 1", sound("ouxi.wav", 3)}));
  EXPECT_FALSE(has(events, tolabo));
  EXPECT_EQ(count_of(events, "midi Stop"), 0u);
  EXPECT_EQ(g.place_locked, -1);
  EXPECT_EQ(g.load_path, "before");
  EXPECT_EQ(g.house_music_on, 1);
  EXPECT_EQ(g.scene_names[1], "MAISON03");
}

TEST_F(LaboratoryTrip, AnOpeningWithAnEnigmaReadyTakesThePlayerIntoTheLaboratory) {
  save_folder();
  const Events events = run_in_house(
      [] {
        // An enigma is ready when these flags are set as the map opens. The trip then replaces the
        // map, which is why the script is empty: there is no hotspot to click.
        g.open_cheval = g.cheval_scene_done = -1;
        g.enigma_solved = -1;
        jump_carte();
      },
      {});
  EXPECT_TRUE(in_order(events, {"write " + plat::trace::quote(kCheckpoint), tolabobis}));
  EXPECT_FALSE(has(events, "load Lieux"));
  EXPECT_EQ(g.enigma_stage, 1);
  // The trip uses up the flag, so the next opening does not start the same trip again, while
  // `enigma_stage` moves from 0 to 1.
  EXPECT_EQ(g.enigma_solved, 0);
  EXPECT_EQ(g.lab_exit_open, 0);
  EXPECT_EQ(g.place_locked, 0);
}

TEST_F(LaboratoryTrip, AnEnigmaTripWithoutItsCheckpointWaitsForTheNextOpening) {
  const Events events = run_in_house(
      [&] {
        g.open_cheval = g.cheval_scene_done = -1;
        g.enigma_solved = -1;
        g.place_locked = -1;
        jump_carte();
        EXPECT_EQ(g.enigma_stage, 0);
        // The flag is still set after the failure and the stage has not moved, which is what lets
        // the next opening try the same trip again.
        EXPECT_EQ(g.enigma_solved, -1);
        EXPECT_EQ(g.place_locked, -1);
        EXPECT_EQ(g.scene_names[1], "MAISON03");
        // Created in the middle of the run, so the second `jump_carte` differs from the first only
        // in that its checkpoint can be written.
        save_folder();
        testing::trace_note("again");
        jump_carte();
      },
      {"answer 1"});
  EXPECT_TRUE(
      in_order(events, {"msgbox 16 " + quoted("Erreur !") + " 1", "note again", tolabobis}));
  // Exactly one video: the failed attempt must have stopped before it, and the second must have
  // reached it.
  EXPECT_EQ(std::count(events.begin(), events.end(), tolabobis), 1);
  EXPECT_FALSE(has(events, "load Lieux"));
  EXPECT_EQ(g.enigma_stage, 1);
}

// The characters' first scenes: their sounds in their order around the picture.
TEST_F(Travel, EachCharacterStartsOnItsOwnScene) {
  struct Case {
    void (*start)();
    const char* scene;
    std::vector<std::string> timeline;  // the picture and the sound, in order
    // Expected values after the start, from 5 and 0 before it. The stage becomes 0, 2 or -1 for
    // the first three characters and stays 5 for the last; the hint flag is set for the first two.
    int16_t knockout_stage, hint_shown;
  };
  const Case cases[] = {
      {alic_way, "STARTAL", {"sound aaabig 1", "pic STARTAL"}, 0, -1},
      {paul_way, "PAUL1", {"pic PAUL1", "sound slow 1"}, 2, -1},
      {mari_way, "STARTMA", {"pic STARTMA", "sound aaa 1"}, -1, 0},
      {marc_way, "MOTOMAISON", {"pic MOTOMAISON", "sound slow 1"}, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    in_house_entry();
    // Written after `in_house_entry`, whose fixtures do not include the characters' own scenes.
    write_scene("maison\\", c.scene);
    g.knockout_stage = 5;
    g.hint_shown = 0;
    std::vector<std::string> timeline;
    for (const std::string& t : testing::scene_timeline(c.start)) {
      // Drops the first word of the entry and keeps the rest, from just after the first space,
      // such as "pic PAUL1".
      const std::string what = t.substr(t.find(' ') + 1);
      // The end marker and the entry scene that was already showing are left out, so the
      // comparison is on the character's own picture and sound, in order.
      if (what != "end" && what != "pic MAISON03") timeline.push_back(what);
    }
    EXPECT_EQ(timeline, c.timeline);
    EXPECT_EQ(g.knockout_stage, c.knockout_stage);
    EXPECT_EQ(g.hint_shown, c.hint_shown);
  }
}

}  // namespace
}  // namespace orv
