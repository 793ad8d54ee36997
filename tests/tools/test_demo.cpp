// Walks through the demo by clicks and turns, replayed by the game program: the
// trace shows each scene's picture on the scene panel and each zone's sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/state.h"
#include "objects/puzzle_answers.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/demo/demo_data.h"

namespace orv {
namespace {

using testing::in_order;
using testing::Machine;

// Screen points: the scene panel's pixel (x, y) lies at (x, y - 29) with the strip centred.
const std::vector<std::string> kScript = {
    "wait 2",
    "# LABO1, zone 1 (200, 120) - (440, 400): to LABO3 with steps",
    "move 320 221",
    "click 320 221",
    "wait 1",
    "# LABO3, a pan scene, zone 1 (100, 100) - (300, 300): back to LABO1 with steps",
    "move 200 171",
    "click 200 171",
    "wait 1",
    "# LABO1 outside its zones: nothing happens",
    "click 560 60",
    "wait 1",
    "# the left arrow, below the viewport: LABO1 turns to LABO2",
    "move 60 420",
    "click 60 420",
    "wait 1",
    "# LABO2, zone 1 (250, 150) - (400, 380): to LABO1 with steps",
    "move 325 236",
    "click 325 236",
    "wait 1",
    "# LABO1, zone 2 (20, 300) - (150, 470), partly below the viewport: to LABO2 in silence",
    "click 85 360",
    "wait 1",
    "print scene_names(1) previous_scene",
};

// What the walk shows: the scene panel's pictures (scene names) and the sounds, in order.
std::vector<std::string> walk_of(const std::vector<std::string>& events) {
  const std::string panel = "picture Game.Plan(1) \"";
  std::vector<std::string> walk;
  for (const std::string& e : events) {
    if (e.rfind(panel, 0) == 0) {
      std::string source = plat::ucase(e.substr(panel.size()));
      const size_t slash = source.rfind('\\');
      const size_t dot = source.rfind(".BIT\"");
      if (slash != std::string::npos && dot != std::string::npos && dot > slash)
        walk.push_back(source.substr(slash + 1, dot - slash - 1));
    } else if (e.rfind("sound ", 0) == 0) {
      walk.push_back(e);
    } else if (e.rfind("state ", 0) == 0) {
      walk.push_back(e);
    }
  }
  return walk;
}

// Runs the game program on the machine with a script; returns its trace's events (the whole
// trace in `text`, what it wrote on its standard streams in `output`).
std::vector<std::string> replay(const Machine& machine, const std::vector<std::string>& lines,
                                std::string& text, std::string& output) {
  const testing::GameReplay run = testing::replay_game(machine, lines, {}, 120);
  text = run.trace;
  output = run.output;
  EXPECT_EQ(run.exit_code, 0) << output << text;
  return testing::trace_events(text);
}

// The demo machine written on `machine`, ready on the play screen or for a first run; its
// generator's output in `output`.
bool write_demo(const Machine& machine, bool ready, std::string& output) {
  std::vector<std::string> args = {machine.root(), ORV_GAME_PROGRAM, ORV_LAUNCHER_PROGRAM};
  if (ready) args.insert(args.begin(), "--ready");
  return testing::run_program(ORV_MAKE_DEMO, args, &output) == 0;
}

// The demo written on a machine of its own (ready, or for a first run; with `start`, that game
// as its ready start) and replayed with `script`: the trace's events, the whole trace in
// `text`, what was written on the standard streams in `output`.
std::vector<std::string> replay_demo(bool ready, const std::vector<std::string>& script,
                                     std::string& text, std::string& output,
                                     const GameState* start = nullptr) {
  Machine machine;
  if (!write_demo(machine, ready, output)) {
    ADD_FAILURE() << output;
    return {};
  }
  if (start) demo::write_ready_start(machine, *start);
  return replay(machine, script, text, output);
}

TEST(Walk, ThroughTheLaboratoryByClicksAndTurns) {
  std::string output;
  // Automatic launch on, and a game left in the laboratory: the title goes straight to it.
  GameState saved;
  saved.player_char = "MARI";
  saved.place_dir = "D:\\ozmire\\labo\\";
  saved.scene_names[1] = "LABO1";
  saved.selected_slot = -1;
  saved.inventory.fill(-1);
  saved.inventory_last = -1;

  std::string text;
  const std::vector<std::string> events = replay_demo(false, kScript, text, output, &saved);
  ASSERT_NE(std::find(events.begin(), events.end(), "load Game"), events.end())
      << "the title did not resume the saved game\n"
      << text;

  // The saved scene first; then each scene's picture, each followed by its zone's sound.
  const std::string steps = R"(sound "C:\\ORVANDESSE\\sound\\pas.wav" 1)";
  std::vector<std::string> walk = walk_of(events);
  const auto first = std::find(walk.begin(), walk.end(), "LABO1");
  ASSERT_NE(first, walk.end()) << text;
  walk.erase(walk.begin(), first);
  EXPECT_EQ(walk, (std::vector<std::string>{
                      "LABO1", "LABO3", steps, "LABO1", steps, "LABO2", "LABO1", steps, "LABO2",
                      R"(state scene_names(1) "LABO2")", R"(state previous_scene "LABO1")"}))
      << text;

  // A routine still to come that the walk reaches is named once on the standard error.
  std::vector<std::string> named;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("not built yet: ")) named.push_back(line);
  for (const std::string& line : named)
    EXPECT_EQ(std::count(named.begin(), named.end(), line), 1) << line;
}

// The demo's ready start (the README's play command) opens on the play screen in the house
// entrance, where the bicycle shows above the ground and a click on the door zone walks to the
// next room.
TEST(Walk, TheReadyDemoOpensOnThePlayScreenInTheHouse) {
  std::string output;
  std::string text;
  const std::vector<std::string> events = replay_demo(
      true,
      {"wait 3", "# above the ground, outside the zones", "move 100 100", "print travel_area_seen",
       "# the door", "move 300 250", "click 300 250", "wait 2", "print scene_names(1) player_char"},
      text, output);
  EXPECT_EQ(std::count(events.begin(), events.end(), "load Game"), 1) << text;
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.rfind("msgbox", 0) == 0; }),
            0)
      << text;
  std::vector<std::string> walk = walk_of(events);
  const auto first = std::find(walk.begin(), walk.end(), "MAISON03");
  ASSERT_NE(first, walk.end()) << text;
  walk.erase(walk.begin(), first);
  EXPECT_EQ(walk, (std::vector<std::string>{
                      "MAISON03", R"(state travel_area_seen -1)", "MAISON_ESCALIER",
                      R"(sound "C:\\ORVANDESSE\\sound\\porte.wav" 1)",
                      R"(state scene_names(1) "MAISON_ESCALIER")", R"(state player_char "MARI")"}))
      << text;
  // The bicycle, then the forward arrow over the door.
  const std::string forms = R"("C:\\ORVANDESSE\\forms\\Game\\)";
  const auto bicycle =
      std::find(events.begin(), events.end(), "pointer Game.Plan(1) " + forms + "Image1_4.cur\"");
  ASSERT_NE(bicycle, events.end()) << text;
  EXPECT_NE(std::find(bicycle, events.end(), "pointer Game.Plan(1) " + forms + "Image15.cur\""),
            events.end())
      << text;
}

// The demo's first run: the introduction, then the menu; a new game with Paul given three points
// of dexterity, his sheet read and closed, then the start.
TEST(Walk, FromTheTitleMenuThroughTheChoiceAndASheetToThePlayScreen) {
  std::string output;
  std::string text;
  const std::vector<std::string> events = replay_demo(
      false,
      {"wait 3", "move 300 280", "click 300 280", "wait 1", "# Paul, his dexterity + 3",
       "click 486 90", "down 535 231", "move 535 185", "up 535 185", "# his sheet", "click 200 525",
       "wait 1", "click 400 300", "# start", "move 650 505", "click 650 505", "wait 1",
       "print player_char attr_dexterity attr_perception attr_luck attr_hidden"},
      text, output);
  const std::vector<std::string> wanted = {"load Startform",
                                           "show Cvita modal",
                                           "unload Cvita",
                                           "unload Introd",
                                           "load Game",
                                           "unload Startform",
                                           R"(state player_char "PAUL")",
                                           "state attr_dexterity 93",
                                           "state attr_perception 60",
                                           "state attr_luck 60",
                                           "state attr_hidden 82"};
  EXPECT_TRUE(in_order(events, wanted)) << text;
}

// The demo's first slot stands in the house's hall just before the shot: loaded (here by the
// quick load, from a copy in slot 0) it shows its exits and score, and the first turn there fires
// the shot 1.2 s later.
TEST(Walk, TheFirstSlotInTheHallFiresTheShotAtTheFirstTurn) {
  Machine machine;
  std::string output;
  ASSERT_TRUE(write_demo(machine, true, output)) << output;
  machine.write("C:\\ORVANDESSE\\SAVE\\savegame0", machine.read("C:\\ORVANDESSE\\SAVE\\savegame1"));
  std::string text;
  const std::vector<std::string> events =
      replay(machine,
             {"wait 3", "key F1", "wait 2", "click 60 420", "wait 0.5", "print knockout_stage",
              "wait 1", "print knockout_stage score"},
             text, output);
  const std::string forms = R"("C:\\ORVANDESSE\\forms\\Game\\)";
  const std::vector<std::string> wanted = {"picture Game.ImagDir " + forms + R"(Tessera_5.bmp")",
                                           "picture Game.ImagDir " + forms + R"(Tessera_6.bmp")",
                                           "state knockout_stage 0",
                                           R"(sound "C:\\ORVANDESSE\\sound\\tironce.wav" 1)",
                                           "state knockout_stage 1",
                                           "state score 5020"};
  EXPECT_TRUE(in_order(events, wanted)) << text;
}

// The ready demo's objects: a right click opens the inventory window, a click on a slot chooses
// the object; the second key is refused away from the castle door and opens it, and the flasks
// go on the shelf.
TEST(Walk, TheReadyDemosKeyOpensTheCastleDoorAndTheFlasksGoOnTheShelf) {
  std::string output;
  // The window's slot 0 is at (269..332, 262..309) on the screen, slot 1 beside it.
  const std::vector<std::string> script = {
      "wait 3",
      "# MAISON03, zone 2 (440, 160) - (580, 400): to the castle door CHAT131",
      "move 510 251",
      "click 510 251",
      "wait 1",
      "# the key chosen, then used beside the door: refused",
      "click 300 300 right",
      "click 300 285",
      "move 200 300",
      "click 200 300",
      "wait 1",
      "# chosen again and used on the lock (350, 240) - (426, 360): the door opens",
      "click 300 300 right",
      "click 300 285",
      "move 388 271",
      "click 388 271",
      "wait 1",
      "# back through the house, up the stairs, to the shelf POT14 on the right",
      "click 130 250",
      "wait 1",
      "click 300 250",
      "wait 1",
      "click 490 211",
      "wait 1",
      "# the flasks, anywhere on the shelf, once their close-up is put away",
      "click 300 300 right",
      "click 364 285",
      "click 364 285",
      "move 300 300",
      "click 300 300",
      "wait 1",
      "print inventory_last inventory(0) selected_slot"};
  std::string text;
  const std::vector<std::string> events = replay_demo(true, script, text, output);
  std::vector<std::string> walk = walk_of(events);
  const auto first = std::find(walk.begin(), walk.end(), "MAISON03");
  ASSERT_NE(first, walk.end()) << text;
  walk.erase(walk.begin(), first);
  const std::string steps = R"(sound "C:\\ORVANDESSE\\sound\\pas.wav" 1)";
  // The pointer passing over a slot lets the character name its object.
  const std::string key_named = R"(sound "C:\\ORVANDESSE\\sound\\_clf.wav" 17)";
  EXPECT_EQ(walk, (std::vector<std::string>{
                      "MAISON03", "CHAT131", steps, key_named,
                      R"(sound "C:\\ORVANDESSE\\sound\\_nmpas.wav" 1)", key_named,
                      R"(sound "C:\\ORVANDESSE\\sound\\OPNCHA.WAV" 0)", "CHAT133", "MAISON03",
                      steps, "MAISON_ESCALIER", R"(sound "C:\\ORVANDESSE\\sound\\porte.wav" 1)",
                      "POT14", steps, R"(sound "C:\\ORVANDESSE\\sound\\_pot.wav" 17)", "POT14A",
                      "state inventory_last 3", "state inventory(0) 6", "state selected_slot -1"}))
      << text;
  EXPECT_EQ(std::count(events.begin(), events.end(), "show Takeform"), 3) << text;
}

// The ready demo's travel: the bicycle above the entrance's ground opens the map, which scrolls;
// the castle's hotspot takes the player there with its music. CHAT103, the border of the locked
// castle, refuses its zone; back by the castle's entry and the map to the house, whence the
// laboratory icon takes the player into the laboratory.
TEST(Walk, TheReadyDemoTravelsToTheCastleIsRefusedAtItsBorderAndComesHome) {
  std::string output;
  std::vector<std::string> script = {"wait 3",       "# above the entrance's zones: the map",
                                     "move 300 150", "click 300 150",
                                     "wait 2",       "# twenty pixels to the right"};
  for (int i = 0; i < 20; ++i) script.push_back(i % 2 ? "move 798 200" : "move 799 200");
  script.insert(script.end(),
                {"print open_chateau",
                 "# the castle, its map place at (900, 270) - (970, 310)",
                 "move 675 365",
                 "click 675 365",
                 "wait 3",
                 "# CHAT101, zone 3 (440, 200) - (580, 370): to CHAT103",
                 "move 470 271",
                 "click 470 271",
                 "wait 1",
                 "# the border refuses its zone",
                 "move 320 271",
                 "click 320 271",
                 "wait 2",
                 "print scene_names(1) place_locked",
                 "# turned back to CHAT101, then zone 1 (60, 200) - (200, 370) to its entry",
                 "move 60 420",
                 "click 60 420",
                 "wait 1",
                 "move 170 271",
                 "click 170 271",
                 "wait 1",
                 "# above CHAT102's zone: the map, and the house",
                 "move 300 150",
                 "click 300 150",
                 "wait 2",
                 "move 600 437",
                 "click 600 437",
                 "wait 3",
                 "print scene_names(1) place_dir",
                 "# the laboratory icon",
                 "move 704 473",
                 "click 704 473",
                 "wait 4",
                 "print place_dir scene_names(1)"});
  std::string text;
  const std::vector<std::string> events = replay_demo(true, script, text, output);
  const std::string sound = R"(sound "C:\\ORVANDESSE\\sound\\)";
  const std::string panel = R"(picture Game.Plan(1) "D:\\ozmire\\)";
  EXPECT_TRUE(in_order(events, {"load Lieux",
                                "show Lieux modal",
                                sound + R"(music.wav" 9)",
                                "state open_chateau 0",
                                sound + R"(vide._" 0)",
                                "unload Lieux",
                                panel + R"(chateau\\CHAT101.bit")",
                                R"(midi Open "C:\\ORVANDESSE\\sound\\castle.mid")",
                                panel + R"(chateau\\CHAT103.bit")",
                                sound + R"(ploin.wav" 1)",
                                R"(state scene_names(1) "CHAT103")",
                                "state place_locked -1",
                                panel + R"(chateau\\CHAT102.bit")",
                                "load Lieux",
                                "unload Lieux",
                                panel + R"(maison\\MAISON02.bit")",
                                R"(state scene_names(1) "MAISON02")",
                                R"(state place_dir "D:\\ozmire\\maison\\")",
                                R"(write "C:\\ORVANDESSE\\SAVE\\TempSaveLabo")",
                                R"(video MCIWnd1 file "C:\\ORVANDESSE\\video\\tolabo.avi")",
                                R"(state place_dir "D:\\ozmire\\labo\\")"}))
      << text;
  EXPECT_EQ(std::count(events.begin(), events.end(), "unload Lieux"), 2) << text;
}

// The ready demo's house meets the story's click rules: the bag at the stairs is refused before
// the victim is found; the telephone rings at MAISIN01, where the house's music starts, and is
// answered at CELLULAR to the end of its voice; at MAISIN02 the harp replaces the music; the
// study's CD player plays its next track; its door leads into the victim's room, which finds her
// and tells the second password.
TEST(Walk, TheReadyDemosHouseRingsPlaysItsMusicAndFindsTheVictim) {
  std::string output;
  std::string text;
  const std::vector<std::string> events = replay_demo(
      true,
      {"wait 3",
       "# MAISON03, zone 1 (220, 260) - (420, 420): to the stairs",
       "click 320 311",
       "wait 1",
       "# the bag, zone 3 (250, 300) - (390, 400): refused",
       "click 320 321",
       "wait 1",
       "# zone 1 (60, 120) - (200, 400): to MAISIN01",
       "click 130 231",
       "wait 1",
       "# MAISIN01, zone 3 (60, 280) - (200, 400): the telephone rings, to CELLULAR",
       "click 130 311",
       "wait 2",
       "# CELLULAR, zone 1 (150, 100) - (490, 400): answered, back to MAISIN01",
       "click 320 221",
       "wait 3",
       "# MAISIN01, zone 1 (240, 100) - (400, 250): to MAISIN03; its zone 2 to MAISIN02",
       "click 320 146",
       "wait 1",
       "click 450 221",
       "wait 1",
       "# MAISIN02, zone 2 (440, 120) - (580, 400): the harp, to BUREAUCD",
       "click 510 231",
       "wait 1",
       "# BUREAUCD, zone 2 (240, 200) - (400, 330): the CD player; zone 3 to GIRL1",
       "click 320 236",
       "wait 1",
       "click 510 231",
       "wait 1",
       "print phone_stage house_music_on cd_sound_index victim_found second_password_known"},
      text, output);
  const std::string sound = R"(sound "C:\\ORVANDESSE\\sound\\)";
  const std::string panel = R"(picture Game.Plan(1) "D:\\ozmire\\maison\\)";
  EXPECT_TRUE(in_order(events, {panel + R"(MAISON_ESCALIER.bit")",
                                sound + R"(jnvpas.wav" 1)",
                                panel + R"(MAISIN01.bit")",
                                sound + R"(ring.wav" 1)",
                                R"(midi Open "C:\\ORVANDESSE\\sound\\marie.mid")",
                                panel + R"(CELLULAR.bit")",
                                sound + R"(repmeruk.wav" 0)",
                                panel + R"(MAISIN01.bit")",
                                panel + R"(MAISIN02.bit")",
                                "midi Stop",
                                R"(midi Open "C:\\ORVANDESSE\\sound\\odeharp.mid")",
                                panel + R"(BUREAUCD.bit")",
                                sound + R"(cd1.wav" 1)",
                                panel + R"(GIRL1.bit")",
                                sound + R"(porte.wav" 1)",
                                "state phone_stage 2",
                                "state house_music_on 0",
                                "state cd_sound_index 1",
                                "state victim_found -1",
                                "state second_password_known -1"}))
      << text;
}

// In the demo's laboratory the book of ZOOMBIBLIO opens a moment; the chest beside SALLEB gives
// what it holds; SALLEB's door is locked before its enigma: it refuses to the end of its sound,
// and the click goes on.
TEST(Walk, TheDemosLaboratoryBookChestAndLockedDoor) {
  std::string output;
  GameState saved = demo::game_at("labo", "LABO2", "LABO1");
  std::string text;
  const std::vector<std::string> events = replay_demo(
      false,
      {"wait 3", "# LABO2, zone 5 (80, 230) - (220, 400): to ZOOMBIBLIO", "click 150 286", "wait 1",
       "# ZOOMBIBLIO, zone 2 (350, 100) - (490, 400): the book, then SALLEB", "click 420 221",
       "wait 2", "# SALLEB, zone 2 (440, 120) - (580, 400): the chest; it is taken",
       "click 510 231", "wait 1", "click 320 221", "wait 2",
       "# the emptied chest, back to SALLEB; its door, zone 1 (240, 120) - (400, 400)",
       "click 320 221", "wait 1", "click 320 231", "wait 2",
       "print inventory(0) inventory(1) lab_chest_emptied scene_names(1)"},
      text, output, &saved);
  const std::string panel = R"(picture Game.Plan(1) "D:\\ozmire\\labo\\)";
  EXPECT_TRUE(in_order(
      events, {panel + R"(ZOOMBIBLIO.bit")", panel + R"(book.bit")", panel + R"(SALLEB.bit")",
               panel + R"(COFFRELABOO.bit")", panel + R"(COFFRELABOV.bit")",
               panel + R"(SALLEB.bit")", R"(sound "C:\\ORVANDESSE\\sound\\noop.wav" 0)",
               panel + R"(LABO2.bit")", "state inventory(0) 19", "state inventory(1) 20",
               "state lab_chest_emptied -1", R"(state scene_names(1) "LABO2")"}))
      << text;
}

// Below the house entrance, the wing where each step ahead zooms the old picture into the new
// one (Plan(2) takes it, Plan(1) 17 ms later), where the danger meter climbs to frame 6 in
// MAISON02 and falls back to 0 on the stairs 2MAIS03. With the bicycle and the map found, the
// story's rules play an interlude at MAISON05's first click.
TEST(Walk, TheHousesWingZoomsAheadAndTheDangerMeterClimbsAndFalls) {
  std::string output;
  std::string text;
  const std::vector<std::string> events =
      replay_demo(true,
                  {"wait 3",
                   "# MAISON03's way down, zone 3",
                   "move 130 351",
                   "click 130 351",
                   "wait 1",
                   "# MAISON09 to the right, then ahead MAISON05",
                   "move 510 231",
                   "click 510 231",
                   "wait 1",
                   "move 320 231",
                   "click 320 231",
                   "wait 1",
                   "# MAISON05's first click plays the story's interlude; then ahead MAISON03",
                   "click 320 231",
                   "wait 3",
                   "click 320 231",
                   "wait 1",
                   "# down again, then the stairs",
                   "move 130 351",
                   "click 130 351",
                   "wait 1",
                   "move 130 231",
                   "click 130 231",
                   "wait 1"},
                  text, output);
  auto meter = [](int frame) {
    return R"(picture Game.Deathplan "C:\\ORVANDESSE\\forms\\Game\\Image2_)" +
           std::to_string(frame) + R"(.bmp")";
  };
  auto panel = [](int n, const std::string& scene) {
    return "picture Game.Plan(" + std::to_string(n) + ") " +
           plat::trace::quote("D:\\ozmire\\maison\\" + scene + ".bit");
  };
  std::vector<std::string> wanted;
  for (int f = 1; f <= 6; ++f) wanted.push_back(meter(f));
  for (const char* scene : {"MAISON05", "MAISON03"}) {
    wanted.push_back(panel(2, scene));
    wanted.push_back(panel(1, scene));
  }
  for (int f = 5; f >= 0; --f) wanted.push_back(meter(f));
  EXPECT_TRUE(in_order(events, wanted)) << text;
}

// The study's computer from the ready demo: the first password, from the notebook, is refused
// until the victim is found behind the study's door; then its menu opens the documents, and after
// a new boot the second password the mail.
TEST(Walk, TheStudysComputerTakesTheNotebooksPasswordOnceTheVictimIsFound) {
  // The computer's screen pixel (x, y) is at (168 + x, 43 + y) on the screen; the scene's at
  // (x, y - 29).
  const std::vector<std::string> boot = {"click 300 171", "wait 0.1"};
  std::vector<std::string> script = {
      "wait 3",
      "# by the stairs, MAISIN01, MAISIN03 and MAISIN02 to BUREAUCD, whose zone 4 (240, 90) - "
      "(400, 180) leads to the study BUREAU18",
      "click 320 311",
      "wait 1",
      "click 130 231",
      "wait 1",
      "click 320 146",
      "wait 1",
      "click 450 221",
      "wait 1",
      "click 510 231",
      "wait 1",
      "click 320 106",
      "wait 1",
      "# the notebook, closed by Esc",
      "move 610 530",
      "click 610 530",
      "wait 1",
      "key Esc",
      "wait 1"};
  script.insert(script.end(), boot.begin(), boot.end());
  script.insert(script.end(),
                {"type OZMIRE", "key Enter", "wait 0.1", "print computer_active",
                 "# the way out boots it first, then leads out; the victim's room and back",
                 "click 560 221", "wait 0.1", "click 560 221", "wait 1", "click 510 231", "wait 1",
                 "click 510 231", "wait 1", "click 320 106", "wait 1"});
  script.insert(script.end(), boot.begin(), boot.end());
  script.insert(script.end(), {"type OZMIRE", "key Enter", "wait 0.1", "click 348 157", "wait 0.5",
                               "click 198 100", "print victim_found doc_potion_read",
                               "# put away beside the screen, booted again: the mail",
                               "click 165 171", "wait 1"});
  script.insert(script.end(), boot.begin(), boot.end());
  script.insert(script.end(), {"type VELTRA", "key Enter", "wait 0.1", "click 348 189", "wait 4",
                               "click 198 278", "wait 3", "print mail_opened"});
  std::string output;
  std::string text;
  const std::vector<std::string> events = replay_demo(true, script, text, output);
  const std::string screen = R"(picture Game.scan "D:\\ozmire\\maison\\)";
  const std::string study = R"(picture Game.Plan(1) "D:\\ozmire\\maison\\BUREAU18.bit")";
  const std::vector<std::string> wanted = {
      "show Notebook modal",
      "unload Notebook",
      screen + R"(pass.bit")",
      screen + R"(clear.bit")",
      study,
      "state computer_active 0",
      R"(picture Game.Plan(1) "D:\\ozmire\\maison\\GIRL1.bit")",
      screen + R"(edit.bit")",
      "state victim_found -1",
      "state doc_potion_read -1",
      R"(sound "C:\\ORVANDESSE\\sound\\modem.wav" 0)",
      screen + R"(www.bit")",
      "state mail_opened -1"};
  EXPECT_TRUE(in_order(events, wanted)) << text;
}

// A new game from the title plays its opening in the viewport, with the chosen character's
// voices staged and the laboratory's ambience, and play begins in the laboratory.
TEST(Walk, ANewGamePlaysItsOpeningAndBeginsInTheLaboratory) {
  std::string output;
  std::string text;
  const std::vector<std::string> events = replay_demo(
      false,
      {"wait 3", "move 300 280", "click 300 280", "wait 1", "# Marc", "click 640 90", "# start",
       "move 650 505", "click 650 505", "wait 2", "print playing_opening place_dir", "wait 5",
       "print playing_opening place_dir scene_text_path scene_names(1) open_maison input_lock "
       "short_lock hint_shown"},
      text, output);
  const std::vector<std::string> wanted = {
      "load Game",
      R"(copy "D:\\ozmire\\sound\\MARC\\_who.wav" "C:\\ORVANDESSE\\sound\\_who.wav")",
      R"(copy "D:\\ozmire\\sound\\orvan\\orv1.wav" "C:\\ORVANDESSE\\sound\\orv1.wav")",
      R"(sound "C:\\ORVANDESSE\\sound\\strange.wav" 11)",
      R"(video MCIWnd1 file "C:\\ORVANDESSE\\video\\start.avi")",
      R"(picture Game.Plan(1) "D:\\ozmire\\labo\\labo1.bit")",
      "video MCIWnd1 Play",
      "state playing_opening -1",
      "video MCIWnd1 stopped",
      "state playing_opening 0",
      R"(state place_dir "D:\\ozmire\\labo\\")",
      R"(state scene_text_path "D:\\ozmire\\labo\\labo1.txt")"};
  // Play begins in LABO1 (whose picture is in the middle already): its turn scene on both side
  // panels, input open.
  const std::vector<std::string> begun = {R"(picture Game.Plan(0) "D:\\ozmire\\labo\\LABO2.bit")",
                                          R"(picture Game.Plan(2) "D:\\ozmire\\labo\\LABO2.bit")",
                                          R"(state scene_names(1) "LABO1")",
                                          "state open_maison -1",
                                          "state input_lock 0",
                                          "state short_lock 0",
                                          "state hint_shown -1"};
  EXPECT_TRUE(in_order(events, wanted)) << text;
  EXPECT_TRUE(in_order(events, begun)) << text;
}

// The demo's slot 4 at the castle's way out: loaded from the title, one click shows the screen of
// chapter 4, which scrolls for 665 ticks and fades; play goes on there without music.
TEST(Walk, TheCastleSlotLoadsAndAClickShowsChapterFour) {
  std::string output;
  std::string text;
  const std::vector<std::string> events = replay_demo(
      false,
      {"wait 3", "move 320 330", "click 320 330", "# slot 4", "click 300 378", "move 520 400",
       "click 520 400", "wait 2", "print scene_names(1) chapter_stage", "move 320 200",
       "click 320 200", "print chapter_stage", "wait 40", "print scene_names(1)"},
      text, output);
  const std::vector<std::string> wanted = {
      "load Game",
      R"(state scene_names(1) "CHAT305")",
      "state chapter_stage 4",
      "midi Stop",
      "midi Close",
      R"(picture Game.HImage1 "D:\\ozmire\\chateau\\priskey.bit")",
      R"(sound "C:\\ORVANDESSE\\sound\\chapt4.wav" 1)",
      "state chapter_stage 5",
      "video MCIWnd1 Stop",
      "video MCIWnd1 Close",
      R"(state scene_names(1) "CHAT305")"};
  EXPECT_TRUE(in_order(events, wanted)) << text;
  // The screen's length on the virtual clock, and no music after it.
  auto time_of = [&](const std::string& event) -> int64_t {
    const size_t line = text.find(" " + event + "\n");
    if (line == std::string::npos) return -1;
    const size_t start = text.rfind('\n', line);
    return std::stoll(text.substr(start == std::string::npos ? 0 : start + 1));
  };
  const int64_t shown = time_of(R"(sound "C:\\ORVANDESSE\\sound\\chapt4.wav" 1)");
  const int64_t ended = time_of("video MCIWnd1 Stop");
  EXPECT_GE(ended - shown, 665 * 42) << text;
  const auto screen =
      std::find(events.begin(), events.end(), R"(sound "C:\\ORVANDESSE\\sound\\chapt4.wav" 1)");
  EXPECT_EQ(std::find(screen, events.end(), "midi Play"), events.end()) << text;
}

// tools/play-demo.sh writes the demo machine only when it is missing or the generator's version
// changed, so that a player's saves and progress stay; --fresh writes it anew.
TEST(PlayDemo, KeepsThePlayersMachineUnlessFreshOrNewer) {
  Machine place;
  const std::string root = place.root() + "/demo";
  const std::string script = std::string(ORV_SOURCE_DIR) + "/tools/play-demo.sh";
  const auto play = [&](std::vector<std::string> args) {
    std::vector<std::string> all = {"ORV_BUILD_DIR=" + std::string(ORV_BINARY_DIR),
                                    "ORV_DEMO_ROOT=" + root, script};
    all.insert(all.end(), args.begin(), args.end());
    std::string output;
    EXPECT_EQ(testing::run_program("/usr/bin/env", all, &output), 0) << output;
  };
  const std::string slot = root + "/c/ORVANDESSE/SAVE/savegame0";  // the quick save
  const std::string temp = root + "/c/ORVANDESSE/SAVE/TempSave";
  play({"--headless"});
  ASSERT_TRUE(std::filesystem::exists(temp));
  const std::string demo_temp = testing::read_host_file(temp);
  std::ofstream(slot) << "the player's own game";
  std::ofstream(temp) << "where the player stopped";

  play({"--headless"});
  EXPECT_EQ(testing::read_host_file(slot), "the player's own game");
  EXPECT_EQ(testing::read_host_file(temp), "where the player stopped");

  // A newer generator writes its files again; the player's slots are none of them.
  std::ofstream(root + "/demo-version") << "0\n";
  play({"--headless"});
  EXPECT_EQ(testing::read_host_file(temp), demo_temp);
  EXPECT_EQ(testing::read_host_file(slot), "the player's own game");

  play({"--fresh", "--headless"});
  EXPECT_FALSE(std::filesystem::exists(slot));
  EXPECT_EQ(testing::read_host_file(temp), demo_temp);
}

// The demo's save slots stand where a game is lost, at the first two enigmas and before the
// story's picture sequences; each is played here as the ready start, by a replay of the game
// program.
class DemoSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string output;
    ASSERT_TRUE(write_demo(machine, false, output)) << output;
  }

  // Resumes the game of slot `slot` and plays the script; the trace's events.
  std::vector<std::string> play_slot(int slot, const std::vector<std::string>& script,
                                     std::string& text) {
    for (const demo::DemoSlot& s : demo::demo_slots())
      if (s.slot == slot) demo::write_ready_start(machine, s.game);
    std::string output;
    return replay(machine, script, text, output);
  }

  Machine machine;
};

const std::string kRightArrow = "click 600 400";
const std::string kLeftArrow = "click 60 420";
std::string install(const std::string& file) {
  return plat::trace::quote("C:\\ORVANDESSE\\" + file);
}
std::string end_picture(const std::string& name) {
  return "picture Game.Plan(0) " + plat::trace::quote("D:\\ozmire\\END\\" + name);
}

TEST_F(DemoSlots, TheShieldTrapAndTheFallEndOnTheTombAndTheTitle) {
  struct Case {
    int slot;
    std::vector<std::string> frames;
  };
  const Case cases[] = {
      {6, {"dalle01.bit", "dalle02.bit", "DB0.bit", "DB6.bit"}},
      {7, {"MOTHE16.bit", "MOTHE16b.bit", "MOTHE16g.bit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    std::string text;
    const std::vector<std::string> events = play_slot(
        c.slot, {"wait 3", "move 600 400", kRightArrow, "wait 20", "print game_status"}, text);
    std::vector<std::string> wanted;
    for (const std::string& f : c.frames) wanted.push_back("picture Game.Plan(1) " + install(f));
    for (const std::string& e :
         {end_picture("tombeMARI.bit"), "sound " + install("sound\\finale.wav") + " 0",
          std::string("load Introd"), std::string("unload Game"),
          std::string("state game_status 4")})
      wanted.push_back(e);
    EXPECT_TRUE(testing::in_order(events, wanted));
  }
}

TEST_F(DemoSlots, TurningAwayFromAnEnigmaFailsItOnTheEndScreen) {
  std::string text;
  const std::vector<std::string> events =
      play_slot(8, {"wait 3", "move 60 420", kLeftArrow, "wait 8", "click 20 545", "wait 2"}, text);
  EXPECT_TRUE(testing::in_order(
      events, {"video MCIWnd1 file " + install("video\\enigma.avi"), "video MCIWnd1 stopped",
               end_picture("enigma.bit"), "load Introd", "unload Game"}));
}

// The script that solves enigma 1 or 2 from its room by the clues of its backgrounds, which are
// the game's answers, and leaves its window: the room shows again, solved.
std::vector<std::string> solving(int enigma) {
  const PuzzleAnswers& answers = puzzle_answers();
  std::vector<std::string> script = {"wait 3", "click 320 221", "wait 3"};
  if (enigma == 1) {
    // Each bowl clicked up to its picture (the first click shows picture 0), then the handle.
    constexpr int kBowlX[] = {228, 228, 228, 334, 334, 334};
    constexpr int kBowlY[] = {202, 304, 406, 202, 304, 406};
    for (int b = 0; b <= 5; ++b)
      for (int k = 0; k <= answers.bowls[b]; ++k)
        script.push_back("click " + std::to_string(kBowlX[b]) + " " + std::to_string(kBowlY[b]));
    script.push_back("click 440 520");
  } else {
    // The lights in the order of their places, then the lamp.
    constexpr int kLightX[] = {100, 210, 330, 420, 500};
    constexpr int kLightY[] = {200, 250, 310, 345, 380};
    for (int place = 1; place <= 5; ++place)
      for (int i = 0; i <= 4; ++i)
        if (answers.lights[i] == place)
          script.push_back("click " + std::to_string(kLightX[i]) + " " +
                           std::to_string(kLightY[i]));
    script.push_back("click 400 80");
  }
  for (const char* line : {"wait 8", "print enigma_solved", "click 400 580", "wait 2"})
    script.push_back(line);
  return script;
}

// The clues of the backgrounds are the game's answers: following them solves both enigmas.
TEST_F(DemoSlots, TheCluesSolveTheFirstTwoEnigmas) {
  for (int enigma : {1, 2}) {
    SCOPED_TRACE(enigma);
    std::string text;
    const std::vector<std::string> events = play_slot(enigma + 7, solving(enigma), text);
    const std::string room = "ENIGMA" + std::to_string(enigma);
    EXPECT_TRUE(testing::in_order(
        events,
        {"video MCIWnd1 file " + install("video\\NGM" + std::to_string(enigma) + ".avi"),
         "load Ngma", "show Ngma modal", "state enigma_solved -1", "unload Ngma",
         "picture Game.Plan(1) " + plat::trace::quote("D:\\ozmire\\labo\\" + room + ".bit")}))
        << text;
  }
}

// The story's picture sequences from their slots: Igor's shadow at the castle after a perceptive
// player's hover showed the hint circle, the tomb opened with the Morland object on the archer's
// cave and its rising meter, and the first enigma, once solved, left by an arrow through its
// closing door, which then opens again on the room.
TEST_F(DemoSlots, IgorTheTombAndTheEnigmaDoorsPlayTheirFrames) {
  auto after = [](std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  };
  auto frame = [](const std::string& path) {
    return "picture Game.Plan(1) " + plat::trace::quote(path);
  };
  auto meter = [](int f) {
    return "picture Game.Deathplan " + install("forms\\Game\\Image2_" + std::to_string(f) + ".bmp");
  };
  const std::string kInstallDir = "C:\\ORVANDESSE\\";
  struct Case {
    int slot;
    std::vector<std::string> script;
    std::vector<std::string> wanted;
  };
  const Case cases[] = {
      {3,
       {"wait 3", "move 320 231", "print hint_shown", "click 320 231", "wait 4",
        "print castle_escape_stage"},
       {"state hint_shown -1", frame("D:\\ozmire\\chateau\\CHAT111.bit"),
        frame(kInstallDir + "igorpass1.bit"), frame(kInstallDir + "igorpass2.bit"),
        frame(kInstallDir + "igorpass3.bit"), frame("D:\\ozmire\\chateau\\chat111.bit"),
        "state castle_escape_stage 2"}},
      {5,
       {"wait 3", "# the Morland object chosen, then used on the tomb", "click 300 300 right",
        "click 300 285", "# its close-up put away, keeping it chosen", "click 300 285",
        "move 280 251", "click 280 251", "wait 8"},
       {frame(kInstallDir + "cimet14t.bit"), frame(kInstallDir + "tombin0.bit"),
        frame(kInstallDir + "tombin1.bit"), frame(""), frame("D:\\ozmire\\archer\\GRO2.bit"),
        meter(5), meter(9)}},
      {8,
       after(solving(1), {"# the left arrow, then the door", "move 60 420", kLeftArrow, "wait 2",
                          "move 320 231", "click 320 231", "wait 3"}),
       {"state enigma_solved -1", frame(kInstallDir + "SALLEA2.bit"),
        frame(kInstallDir + "SALLEA1.bit"), frame(kInstallDir + "SALLEA0.bit"),
        frame("D:\\ozmire\\labo\\SALLEA.bit"), frame(kInstallDir + "SALLEA0.bit"),
        frame(kInstallDir + "SALLEA2.bit"), frame(""), frame("D:\\ozmire\\labo\\ENIGMA1.bit")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    std::string text;
    const std::vector<std::string> events = play_slot(c.slot, c.script, text);
    EXPECT_TRUE(testing::in_order(events, c.wanted)) << text;
  }
}

// The objects of the ready game: hovered in the inventory window they are named while the
// portrait's mouth moves and their slot turns red; picked, they show their close-ups; then the
// living room's tarot, solved. The window's slots 1 and 3 are at x 333..396 and 461..524, y
// 262..309; the tarot's table at (83, 63), its row positions 2, 3, 4 and the hand clicked at
// their middles.
TEST(Walk, TheReadyDemosObjectsAreNamedAndShownAndItsTarotIsSolved) {
  std::string output;
  const std::string shot = testing::temp_path("demo-hover.png");
  const std::string pos2 = "click 266 247", pos3 = "click 386 255", pos4 = "click 498 263",
                    hand = "click 594 463";
  const std::vector<std::string> script = {
      "wait 3",
      "# the flasks hovered, then shown and put away low, which drops them",
      "click 300 300 right",
      "move 364 285",
      "wait 1.5",
      "shot " + shot,
      "click 364 285",
      "move 400 550",
      "click 400 550",
      "# the magic parchment's close-up, with the marks of what is still to be found",
      "click 300 300 right",
      "click 492 285",
      "move 400 560",
      "click 400 560",
      "print selected_slot",
      "# up the stairs, then MAISON_ESCALIER's zone 4 (250, 120) - (390, 270): the living room",
      "# SALON18, and its table",
      "click 300 250",
      "wait 1",
      "move 320 166",
      "click 320 166",
      "wait 1",
      "click 300 271",
      pos3,
      hand,
      pos2,
      pos3,
      pos4,
      hand,
      "wait 2",
      "print tarot_solved",
  };
  std::string text;
  const std::vector<std::string> events = replay_demo(true, script, text, output);
  // The voice, the mouth opened the first time, the close-ups' pictures, the tarot.
  std::vector<std::string> seen;
  bool mouth_opened = false;
  for (const std::string& e : events) {
    const bool opens = !mouth_opened && e.rfind("picture Game.Portrait", 0) == 0 &&
                       e.find("Marie_1") != std::string::npos;
    mouth_opened = mouth_opened || opens;
    const bool voice = e.rfind("sound ", 0) == 0 && (e.find("_pot") != std::string::npos ||
                                                     e.find("_tarot1") != std::string::npos);
    if (voice || opens || e.rfind("picture Game.Savepic \"D", 0) == 0 || e == "load Tarot" ||
        e == "unload Tarot" || e.rfind("state ", 0) == 0)
      seen.push_back(e);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{
                      R"(picture Game.Portrait "C:\\ORVANDESSE\\forms\\Game\\Marie_1.bmp")",
                      R"(sound "C:\\ORVANDESSE\\sound\\_pot.wav" 17)",
                      R"(picture Game.Savepic "D:\\ozmire\\maison\\flacons.bit")",
                      R"(picture Game.Savepic "D:\\ozmire\\labo\\parchmag.bit")",
                      "state selected_slot -1", "load Tarot", "unload Tarot",
                      R"(sound "C:\\ORVANDESSE\\sound\\_tarot1.wav" 1)", "state tarot_solved -1"}))
      << text;

  // The hovered slot kept only its red: no green or blue anywhere in it.
  const std::string png = testing::read_host_file(shot);
  auto picture =
      plat::decode_image(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  ASSERT_TRUE(picture.has_value());
  int red = 0;
  for (int y = 262; y <= 309; ++y)
    for (int x = 333; x <= 396; ++x) {
      EXPECT_EQ(picture->at(x, y) & 0xFFFF, 0u) << x << "," << y;
      if ((picture->at(x, y) >> 16 & 255) > 0x20) ++red;
    }
  EXPECT_GT(red, 0);
}

// The ready demo's Mari at the guardian's door of Saint-Hermon: without the goblets she is not
// ready; with those of Saint-Martin he sends her for the book. Each reply closes the box.
TEST(Walk, TheGuardianFindsMariNotReadyThenSendsHerForTheBook) {
  std::string output;
  const std::vector<std::string> to_the_guardian = {
      "# Saint-Hermon on the map, its arrival's right-hand zone, the door",
      "move 570 398",
      "click 570 398",
      "wait 3",
      "move 520 256",
      "click 520 256",
      "wait 1",
      "move 510 231",
      "click 510 231",
      "wait 1",
      "# any click there",
      "move 320 231",
      "click 320 231",
      "wait 4",
      "print dialog_open dialog_kind",
      "# the reply",
      "move 328 486",
      "click 328 486",
      "wait 2",
      "print dialog_open"};
  const std::vector<std::string> back_to_the_map = {
      "# turned back to the door, to the arrival, turned to the entry, the map above its zone",
      "move 60 420",
      "click 60 420",
      "wait 1",
      "move 130 231",
      "click 130 231",
      "wait 1",
      "move 60 420",
      "click 60 420",
      "wait 1",
      "move 300 150",
      "click 300 150",
      "wait 2"};
  std::vector<std::string> script = {"wait 3", "# the map", "move 300 150", "click 300 150",
                                     "wait 2"};
  script.insert(script.end(), to_the_guardian.begin(), to_the_guardian.end());
  script.insert(script.end(), back_to_the_map.begin(), back_to_the_map.end());
  for (const char* line :
       {"# Saint-Martin, its arrival's right-hand zone, the goblets, back and turned to the entry",
        "move 80 417",
        "click 80 417",
        "wait 3",
        "move 520 256",
        "click 520 256",
        "wait 1",
        "move 320 231",
        "click 320 231",
        "wait 3",
        "print goblets_held",
        "move 320 231",
        "click 320 231",
        "wait 1",
        "move 60 420",
        "click 60 420",
        "wait 1",
        "move 300 150",
        "click 300 150",
        "wait 2"})
    script.push_back(line);
  script.insert(script.end(), to_the_guardian.begin(), to_the_guardian.end());
  std::string text;
  const std::vector<std::string> events = replay_demo(true, script, text, output);
  const std::string box = "picture Game.Boitedial " + plat::trace::quote("D:\\ozmire\\dial\\a.bit");
  EXPECT_TRUE(testing::in_order(
      events,
      {box, "sound " + install("sound\\ouxi.wav") + " 1", "state dialog_open -1",
       "state dialog_kind 1", "sound " + install("sound\\_aurev.wav") + " 2", "state dialog_open 0",
       "state goblets_held -1", "sound " + install("sound\\_lucorv.wav") + " 1",
       "state dialog_open -1", "state dialog_kind 2", "sound " + install("sound\\_oui.wav") + " 2",
       "state dialog_open 0"}))
      << text;
}

// Slot 1 walks the house's ambush: the door scene as the game loads, the shot after the first
// turn, MAISON16 arms the blow, and a turn at MAISIN01 strikes; the pendulum swings and Marie
// comes to where she fell.
TEST(Walk, TheFirstSlotWalksTheHouseAmbushToTheBlowAndTheWaking) {
  Machine machine;
  std::string output;
  ASSERT_TRUE(write_demo(machine, true, output)) << output;
  machine.write("C:\\ORVANDESSE\\SAVE\\savegame0", machine.read("C:\\ORVANDESSE\\SAVE\\savegame1"));
  std::string text;
  const std::vector<std::string> events = replay(
      machine,
      {"wait 3",       "key F1",        "wait 3", "print knockout_stage",
       "move 60 420",  "click 60 420",  "wait 2", "# MAISON10, its left zone",
       "move 130 231", "click 130 231", "wait 1", "# MAISON16, into MAISIN01",
       "move 320 231", "click 320 231", "wait 1", "print knockout_stage",
       "move 600 400", "click 600 400", "wait 8", "print knockout_stage wake_kind scene_names(1)"},
      text, output);
  auto frame = [](const std::string& name) {
    return "picture Game.Plan(1) " + install(name + ".bit");
  };
  auto scene = [](const std::string& name) {
    return "picture Game.Plan(1) " + plat::trace::quote("D:\\ozmire\\maison\\" + name + ".bit");
  };
  EXPECT_TRUE(testing::in_order(events, {"sound " + install("sound\\_porte.wav") + " 1",
                                         frame("_mz"),
                                         "sound " + install("sound\\_portef.wav") + " 1",
                                         scene("MAISON08"),
                                         "state knockout_stage 0",
                                         "sound " + install("sound\\tironce.wav") + " 1",
                                         scene("MAISON16"),
                                         scene("MAISIN01"),
                                         "state knockout_stage 2",
                                         "sound " + install("sound\\assomer0.wav") + " 1",
                                         frame("_alf5"),
                                         frame("_alf7"),
                                         "video MCIWnd1 file " + install("video\\pendule.avi"),
                                         "video MCIWnd1 stopped",
                                         "sound " + install("sound\\darig.wav") + " 0",
                                         frame("white0"),
                                         frame("white1"),
                                         frame("_alf7"),
                                         frame("_alf5"),
                                         scene("MAISIN01"),
                                         "state knockout_stage 99",
                                         "state wake_kind 0",
                                         R"(state scene_names(1) "MAISIN01")"}))
      << text;
}

// A game in the laboratory's first scene with four of its five marks: LABO2 and back, and
// Orvandesse appears; his greeting, then the first question and his answer.
TEST(Walk, TheLaboratoryAnnouncesOrvandesseAndTheOpeningConversationBegins) {
  std::string output;
  GameState saved = demo::game_at("labo", "LABO1", "LABO2");
  for (int i = 0; i <= 3; ++i) saved.lab_marks[i] = 1;
  std::string text;
  const std::vector<std::string> events =
      replay_demo(false,
                  {"wait 3", "# LABO1, zone 2", "move 100 321", "click 100 321", "wait 1",
                   "# LABO2, zone 1", "move 320 231", "click 320 231", "wait 6", "# Qui etes vous?",
                   "move 328 486", "click 328 486", "wait 4", "print dialog_node"},
                  text, output, &saved);
  EXPECT_TRUE(testing::in_order(
      events,
      {"picture Game.Boitedial " + plat::trace::quote("D:\\ozmire\\dial\\a.bit"),
       "video MCIWnd1 file " + install("video\\apporvan.avi"), "video MCIWnd1 stopped",
       "sound " + install("sound\\orv.wav") + " 1", "sound " + install("sound\\_who.wav") + " 2",
       "sound " + install("sound\\orv0.wav") + " 1", "state dialog_node 3"}))
      << text;
}

// The fourth enigma: slot 2's room starts it from its device, and the wall's clues solve it:
// each lever to its mark (the middle one up and back), the needle, the ball and the slider.
TEST_F(DemoSlots, TheFourthRoomsCluesSolveTheFourthEnigma) {
  const PuzzleAnswers& answers = puzzle_answers();
  std::vector<std::string> script = {"wait 3", "move 320 231", "click 320 231", "wait 4"};
  constexpr int kLeverX[] = {245, 375, 505};
  for (int k = 0; k < 3; ++k) {
    int top = 240;
    auto press = [&](int v, int step) {
      script.push_back("click " + std::to_string(kLeverX[k]) + " " + std::to_string(top + v));
      top += step;
    };
    if (answers.levers[k] == 240) press(20, -80), press(130, 80);
    while (top > answers.levers[k]) press(20, -80);
    while (top < answers.levers[k]) press(130, 80);
  }
  for (int n = 0; n <= answers.compass; ++n) script.push_back("click 110 175");
  for (int n = 0; n <= answers.ball; ++n) script.push_back("click 670 175");
  const std::string knob = std::to_string(answers.slider.up_to + 16) + " 530";
  for (const std::string& line :
       {std::string("down 400 530"), "move " + knob, "up " + knob, std::string("click 690 450"),
        std::string("wait 3"), std::string("print enigma_solved"), std::string("click 400 590"),
        std::string("wait 2"), std::string("print pentacle_pieces")})
    script.push_back(line);
  demo::write_ready_start(machine, GameState{});
  machine.write("C:\\ORVANDESSE\\SAVE\\TempSave", machine.read("C:\\ORVANDESSE\\SAVE\\savegame2"));
  std::string text, output;
  const std::vector<std::string> events = replay(machine, script, text, output);
  EXPECT_TRUE(testing::in_order(
      events,
      {"video MCIWnd1 file " + install("video\\NGM4.avi"), "load Ngma",
       "sound " + install("sound\\tir_chaine.wav") + " 1",
       "sound " + install("sound\\openpyx.wav") + " 1", "state enigma_solved -1", "unload Ngma",
       "picture Game.Plan(1) " + plat::trace::quote("D:\\ozmire\\labo\\ENIGMA4.bit"),
       "state pentacle_pieces 4"}))
      << text;
}

// The third enigma has no slot: the generator's start point puts the player at its door, which
// opens at this stage; the enigma's video loops until the player presses on it, the second video
// opens the window, the wall's tablet solves it, and the door closes again.
TEST_F(DemoSlots, TheThirdDoorLeadsToTheThirdEnigmaWhoseTabletSolvesIt) {
  std::string output;
  EXPECT_EQ(testing::run_program(ORV_MAKE_DEMO, {"--start", "nowhere", machine.root()}, &output),
            2);
  ASSERT_EQ(testing::run_program(ORV_MAKE_DEMO, {"--start", "enigme3", machine.root()}, &output), 0)
      << output;
  std::vector<std::string> script = {"wait 3", "move 320 231",  "click 320 231",
                                     "wait 6", "click 300 200", "wait 6"};
  constexpr int kColumnY[] = {85, 185, 305, 415, 525};
  for (int k = 0; k <= 4; ++k)
    for (int n = 0; n < puzzle_answers().columns[k]; ++n)
      script.push_back("click 425 " + std::to_string(kColumnY[k]));
  for (const char* line :
       {"click 195 255", "wait 3", "print enigma_solved", "click 400 590", "wait 3"})
    script.push_back(line);
  std::string text;
  const std::vector<std::string> events = replay(machine, script, text, output);
  EXPECT_TRUE(testing::in_order(
      events,
      {"picture Game.Plan(1) " + install("SALLEX0.bit"),
       "video MCIWnd1 file " + install("video\\NGM3.avi"), "video MCIWnd1 stopped",
       "video MCIWnd1 Play", "video MCIWnd2 file " + install("video\\3NGM.avi"),
       "video MCIWnd2 stopped", "load Ngma", "sound " + install("sound\\3destroy.wav") + " 1",
       "state enigma_solved -1", "unload Ngma", "picture Game.Plan(1) " + install("SALLEX0.bit"),
       "picture Game.Plan(1) " + plat::trace::quote("D:\\ozmire\\labo\\SALLEX.bit")}))
      << text;
}

// The start point "carnet" is the ready start with Saint Hermon's epitaph read: the notebook
// opens from the icon bar with its line.
TEST_F(DemoSlots, TheNotebooksStartHasReadSaintHermonsEpitaph) {
  std::string output, text;
  ASSERT_EQ(testing::run_program(ORV_MAKE_DEMO, {"--start", "carnet", machine.root()}, &output), 0)
      << output;
  const std::vector<std::string> events = replay(machine,
                                                 {"wait 3", "print rouil14a_seen", "move 610 530",
                                                  "click 610 530", "wait 1", "key Esc", "wait 1"},
                                                 text, output);
  EXPECT_TRUE(testing::in_order(
      events, {"state rouil14a_seen -1", "show Notebook modal", "unload Notebook"}))
      << text;
}

// The generator's start point "ozmire" stands at the table of the information centre: a click
// there plays the final approach and opens the potion. Poured in the order of Saint Hermon's
// epitaph it gives the good ending, in another the bad one; the title's quit then shows the
// credits, which Esc closes, and the program ends.
TEST_F(DemoSlots, TheFinalPuzzleEndsWellInTheEpitaphsOrderThenTheCreditsEndTheProgram) {
  constexpr int kPotX[] = {0, 530, 467, 595, 669, 745};
  constexpr int kPotY[] = {0, 407, 382, 426, 425, 429};
  constexpr int kGobletX[] = {0, 50, 130, 215, 330, 410};
  constexpr int kGobletY[] = {0, 451, 446, 386, 366, 411};
  auto at = [](int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); };
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "the epitaph's order" : "another order");
    std::vector<std::string> script = {"wait 3", "move 320 231", "click 320 231", "wait 4"};
    for (int k = 1; k <= 5; ++k)
      script.push_back(at(kPotX[k], kPotY[k])), script.push_back(at(kGobletX[k], kGobletY[k]));
    std::array<int16_t, 5> order = puzzle_answers().potion;
    if (!right) std::swap(order[0], order[1]);
    for (int16_t k : order)
      for (const std::string& line :
           {at(kGobletX[k], kGobletY[k]), at(400, 230), std::string("wait 1")})
        script.push_back(line);
    for (const std::string& line :
         {at(545, 312), std::string("wait 0.5"), at(400, 230), std::string("wait 1"),
          std::string("print game_status"), std::string("wait 3"), std::string("move 400 530"),
          at(400, 530), std::string("wait 5"), std::string("key Esc"), std::string("wait 1")})
      script.push_back(line);
    std::string text, output;
    ASSERT_EQ(testing::run_program(ORV_MAKE_DEMO, {"--start", "ozmire", machine.root()}, &output),
              0)
        << output;
    const std::vector<std::string> events = replay(machine, script, text, output);
    EXPECT_TRUE(testing::in_order(
        events,
        {"video MCIWnd1 file " + install("video\\N5enter.avi"), "load Lastform", "unload Game",
         "video MCIWnd1 file " + install(right ? "video\\end.avi" : "video\\bad_end.avi"),
         "unload Lastform", right ? "state game_status 2" : "state game_status 3", "load Generique",
         "video MCIWnd1 file " + install("video\\demo.avi"), "unload Generique", "unload Introd",
         "end"}))
        << text;
  }
}

}  // namespace
}  // namespace orv
