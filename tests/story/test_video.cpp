// The play screen's videos: the end-of-video dispatch row by row, the starters' steps, the
// enigma-3 loop and its hand-over, the tobacco-shop face, where the layer lies on the screen, and
// the fades, on fixture descriptors and videos.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/save_format.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/media.h"
#include "platform/trace.h"
#include "story/fades.h"
#include "story/video.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::Machine;

const std::string kInstall = "C:\\ORVANDESSE\\";
const std::string kDisc = "D:\\OZMIRE\\";
const std::string kLabo = kDisc + "labo\\";
constexpr int kStopped = plat::VideoWindow::kModeStopped;

plat::Picture solid(int w, int h, uint32_t pixel) {
  auto p = std::make_shared<plat::ImageData>();
  p->width = w;
  p->height = h;
  p->pixels.assign(static_cast<size_t>(w) * h, pixel);
  return p;
}

// A descriptor with one zone and its picture, in a place folder of the disc.
void write_scene(const Machine& m, const std::string& place, const std::string& name,
                 uint32_t pixel = 0xFF336699) {
  m.write(place + name + ".txt", "+\r\n" + name + "\r\n0\r\n" + name +
                                     "\r\n0\r\n1\r\n10, 10, 100, 100\r\n" + name + "\r\n0\r\n");
  plat::ImageData picture;
  picture.width = 640;
  picture.height = 480;
  picture.pixels.assign(640 * 480, pixel);
  m.write(place + name + ".bit", plat::encode_bmp(picture));
}

// An uncompressed video of `frames` frames at 15 frames a second.
std::vector<uint8_t> video_of(int frames) {
  const std::vector<uint32_t> grey(64, 0xFF808080);
  return plat::make_avi(8, 8, 15, std::vector<std::vector<uint32_t>>(frames, grey), false);
}

// Trace lines as the trace writes them.
std::string quoted(const std::string& s) { return plat::trace::quote(s); }
std::string sound(const std::string& file, int flags) {
  return "sound " + quoted(kInstall + "sound\\" + file) + " " + std::to_string(flags);
}
std::string shown(const std::string& place, const std::string& scene) {
  return "picture Game.Plan(1) " + quoted(place + scene + ".bit");
}
const std::string kEmptied = "video MCIWnd1 file \"\"";
const std::string kClosed = "video MCIWnd1 Close";

// Whether `expected` appear in `events` in this order (others may come between).
bool in_order(const std::vector<std::string>& events, const std::vector<std::string>& expected) {
  auto at = events.begin();
  for (const std::string& e : expected) {
    at = std::find(at, events.end(), e);
    if (at == events.end()) return false;
    ++at;
  }
  return true;
}

// When the program ended, on its clock.
int64_t end_time(const std::string& trace) {
  const size_t at = trace.rfind(" end\n");
  if (at == std::string::npos) return -1;
  const size_t line = trace.rfind('\n', at);
  return std::stoll(trace.substr(line == std::string::npos ? 0 : line + 1));
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// No video playing and no ending begun.
void clear_video_flags() {
  Game& w = game();
  for (int16_t* flag :
       {&w.playing_meanwhile,  &w.playing_car,        &w.water_object,     &w.playing_camcorder,
        &w.playing_igor_sleep, &w.playing_appearance, &w.playing_to_end,   &w.playing_enigma,
        &w.playing_tabac,      &w.playing_inter,      &w.playing_arrest,   &w.playing_salle_in,
        &w.playing_salle_out,  &w.playing_in,         &w.playing_out,      &w.playing_tele,
        &w.playing_tele_empty, &w.playing_escape,     &w.door_followup,    &w.playing_pendulum,
        &w.playing_kidnap,     &w.cinematic_busy,     &w.enigma_end,       &w.police_ending,
        &w.wake_kind,          &g.playing_opening,    &g.playing_enter_lab})
    *flag = 0;
}

class Videos : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    player = "MARI";
    std::filesystem::create_directories(machine.host(kInstall + "SAVE"));
    for (const char* scene : {"LABO1", "LABO_5", "ZOOMDORT", "ENIGMA1", "JOURNAL", "SALLE5",
                              "FINC1", "DAREK2", "MAISIN06", "MAISIN13", "2MAIS07A"})
      write_scene(machine, kLabo, scene);
    write_scene(machine, kDisc + "maison\\", "GREEN_MAISON");
    write_scene(machine, kDisc + "inter\\", "IR01B");
  }
  void TearDown() override {
    testing::present_frames_to(nullptr);
    PlayScreenTest::TearDown();
  }

  // The play screen driven directly, in the laboratory, with pictures in the panels and arrows
  // that the steps clear (so that the trace shows them), and the trace from here on.
  void in_laboratory() {
    drive_directly();
    g.disc_dir = kDisc;
    g.place_dir = kLabo;
    g.player_char = player;
    g.scene_names[1] = "LABO_5";
    Game& w = game();
    w.design();
    clear_video_flags();
    w.Plan(1).set_picture(solid(640, 480, 0xFF102030));
    w.Image6(2).set_picture(solid(4, 4, 0xFFFFFFFF));
    w.Image6(3).set_picture(solid(4, 4, 0xFFFFFFFF));
    clear_reached_unbuilt();
    start_trace();
  }
};

// ---- The dispatcher ----

struct Row {
  int number;
  std::function<void()> set;         // the flag, and what the row needs
  std::vector<std::string> traced;   // in this order
  std::vector<std::string> unbuilt;  // the routines to come that it reaches, in order
  std::function<int()> flag;         // 0 once the row has run
};

TEST_F(Videos, EachRowRunsItsFollowUpInOrderAndClearsItsFlag) {
  Game& w = game();
  const std::vector<Row> rows = {
      {1,
       [&] { w.playing_meanwhile = -1; },
       {kEmptied, sound("strange.wav", 11)},
       {},
       [&] { return w.playing_meanwhile; }},
      {2,
       [&] {
         w.playing_car = -1;
         g.castle_return_stage = 2;
       },
       {kEmptied, kClosed, shown(kDisc + "maison\\", "GREEN_MAISON")},
       {},
       [&] { return w.playing_car; }},
      {3,
       [&] { w.water_object = 11; },
       {kEmptied, kClosed, sound("vierge.wav", 9)},
       {},
       [&] { return w.water_object; }},
      {4,
       [&] {
         w.water_object = 2;
         g.game_status = 4;
       },
       {"picture Game.Plan(1) \"\"", kEmptied, kClosed, "load Introd"},
       {"finale", "init_text", "show_title_menu"},
       [&] { return w.water_object; }},
      {5,
       [&] {
         w.playing_camcorder = -1;
         w.cinematic_busy = -1;
       },
       {kEmptied, kClosed},
       {},
       [&] { return w.playing_camcorder | w.cinematic_busy; }},
      {6,
       [&] { w.playing_igor_sleep = -1; },
       {shown(kLabo, "ZOOMDORT"), sound("igoronfl.wav", 9), kEmptied, kClosed},
       {},
       [&] { return w.playing_igor_sleep; }},
      {7,
       [&] {
         w.playing_appearance = -1;
         g.dialog_kind = 2;
       },
       {kEmptied, kClosed},
       {"init_dialog0"},
       [&] { return w.playing_appearance; }},
      {8,
       [&] { w.playing_to_end = -1; },
       {kEmptied, kClosed},
       {"open_lastform"},
       [&] { return w.playing_to_end; }},
      {9,
       [&] {
         w.playing_enigma = -1;
         g.current_enigma = 1;
         g.enigma_solved = -1;
       },
       {kEmptied, kClosed, shown(kLabo, "ENIGMA1")},
       {"open_ngma", "take_pentakle"},
       [&] { return w.playing_enigma; }},
      {10,
       [&] { w.playing_tabac = -1; },
       {kEmptied, kClosed, shown(kLabo, "JOURNAL")},
       {"take_journal"},
       [&] { return w.playing_tabac; }},
      {11,
       [&] { w.playing_inter = -1; },
       {"midi Open " + quoted(kInstall + "sound\\odeharp.mid"), shown(kDisc + "inter\\", "IR01B"),
        kEmptied, kClosed},
       {},
       [&] { return w.playing_inter; }},
      {12,
       [&] { w.playing_arrest = -1; },
       {kEmptied, kClosed},
       {"display_dialog"},
       [&] { return w.playing_arrest; }},
      {13,
       [&] {
         g.playing_enter_lab = -1;
         w.cinematic_busy = -1;
         g.place_dir = kDisc;
       },
       {"picture Game.Plan(0) " + quoted(kLabo + "LABO1.bit"), shown(kLabo, "LABO1"), kEmptied,
        kClosed},
       {},
       [&] { return g.playing_enter_lab | w.cinematic_busy; }},
      {14,
       [&] { w.playing_salle_in = -1; },
       {shown(kLabo, "SALLE5"), kEmptied, kClosed},
       {},
       [&] { return w.playing_salle_in; }},
      {15,
       [&] { w.playing_salle_out = -1; },
       {shown(kLabo, "LABO1"), kEmptied, kClosed},
       {},
       [&] { return w.playing_salle_out; }},
      {16,
       [&] { w.playing_in = -1; },
       {shown(kLabo, "FINC1"), kEmptied, kClosed},
       {},
       [&] { return w.playing_in; }},
      {17,
       [&] { w.playing_out = -1; },
       {shown(kLabo, "DAREK2"), kEmptied, kClosed},
       {},
       [&] { return w.playing_out; }},
      {18,
       [&] { w.playing_tele = -1; },
       {kEmptied, kClosed, sound("vstop.wav", 0), shown(kLabo, "MAISIN06")},
       {},
       [&] { return w.playing_tele; }},
      {19,
       [&] { w.playing_tele_empty = -1; },
       {shown(kLabo, "MAISIN13"), kEmptied, kClosed},
       {},
       [&] { return w.playing_tele_empty; }},
      {20,
       [&] { w.playing_escape = -1; },
       {shown(kLabo, "2MAIS07A"), kEmptied, kClosed, "midi Stop", "midi Close"},
       {},
       [&] { return w.playing_escape; }},
      {21,
       [&] {
         w.door_followup = 1;
         g.chapter_stage = 3;
       },
       {kEmptied, kClosed, sound("vide._", 0)},
       {"historique_new"},
       [&] { return w.door_followup | g.chapter_stage; }},
      {23,
       [&] { w.playing_pendulum = -1; },
       {kEmptied, kClosed},
       {"reanim"},
       [&] { return w.playing_pendulum; }},
      {24,
       [&] { w.playing_kidnap = -1; },
       {kEmptied, kClosed},
       {"choice_next", "p_copy"},
       [&] { return w.playing_kidnap; }},
      {25,
       [&] { g.playing_opening = -1; },
       {kEmptied, kClosed},
       {"app_plano", "start_game"},
       [&] { return g.playing_opening; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("row " + std::to_string(row.number));
    in_laboratory();
    row.set();
    w.Savepic.set_visible(true);
    w.MCIWnd1_ModeChange(kStopped);
    EXPECT_TRUE(in_order(events(), row.traced)) << joined(events());
    EXPECT_TRUE(in_order(reached_unbuilt(), row.unbuilt)) << joined(reached_unbuilt());
    EXPECT_EQ(row.flag(), 0);
    EXPECT_FALSE(w.Savepic.visible());
  }
  // What the rows left behind them.
  EXPECT_EQ(g.place_dir, kLabo);  // the opening's row: play begins in the laboratory
}

TEST_F(Videos, TheRowsThatChangeTheStoryAndTheScreen) {
  Game& w = game();
  in_laboratory();
  w.playing_inter = -1;
  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_EQ(g.place_dir, kDisc + "inter\\");
  EXPECT_EQ(g.lab_exit_open, 0);
  EXPECT_EQ(g.inter_reached, -1);
  EXPECT_EQ(g.mission_given, -1);
  EXPECT_TRUE(w.Plan(1).enabled());

  in_laboratory();
  w.playing_arrest = -1;
  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_EQ(g.dialog_kind, 8);

  in_laboratory();
  w.playing_escape = -1;
  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_EQ(g.murder_done, -1);

  in_laboratory();
  w.playing_tele = -1;
  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_EQ(g.open_stpaul, -1);

  // The door at the end of the prologue: the chapter screen comes, the scene stays disabled.
  in_laboratory();
  w.door_followup = 1;
  w.Plan(1).set_enabled(false);
  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_FALSE(w.Plan(1).enabled());

  in_laboratory();
  w.playing_appearance = -1;
  g.dialog_kind = 0;
  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_TRUE(w.Boitedial.visible());
  EXPECT_EQ(reached_unbuilt(), std::vector<std::string>{"init_dialog"});
}

TEST_F(Videos, TheEarlierRowWinsAndOtherModesDoNothing) {
  Game& w = game();
  in_laboratory();
  w.playing_car = -1;
  w.playing_tabac = -1;
  w.MCIWnd1_ModeChange(526);  // playing
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(w.playing_car, -1);

  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_EQ(w.playing_car, 0);
  EXPECT_EQ(w.playing_tabac, -1);  // its turn comes at the next stop
  EXPECT_FALSE(traced(shown(kLabo, "JOURNAL")));
}

TEST_F(Videos, WithNoFlagTheEndScreenWaitsForAClick) {
  Game& w = game();
  for (int16_t police : {0, -1}) {
    SCOPED_TRACE(police);
    in_laboratory();
    w.police_ending = police;
    w.jail_end = 7;
    g.input_lock = -1;
    w.Savepic.set_visible(true);
    w.Savepic.set_enabled(false);
    w.Gamer.set_enabled(false);
    w.MCIWnd1_ModeChange(kStopped);
    EXPECT_EQ(w.jail_end, police);
    EXPECT_EQ(reached_unbuilt(), std::vector<std::string>{"finale"});
    EXPECT_EQ(g.input_lock, 0);
    EXPECT_TRUE(w.Gamer.enabled());
    EXPECT_TRUE(w.Savepic.enabled());
    EXPECT_TRUE(w.Savepic.visible());
    EXPECT_EQ(w.Game_Over.caption(), "Cliquez pour continuer");
  }
}

// ---- Out of the laboratory over its checkpoint ----

TEST_F(Videos, TheDoorOutOfTheLaboratoryKeepsTheInventoryAndSevenValuesOverTheCheckpoint) {
  Game& w = game();
  GameState saved;
  saved.player_char = "MARI";
  saved.place_dir = kLabo;
  saved.scene_names[1] = "LABO1";
  saved.open_stpaul = -1;  // the checkpoint's own
  saved.enigma_solved = saved.sphere_offered = saved.sphere_placed = saved.sphere_metal = 0;
  saved.mission_given = saved.sphere_hint_given = saved.pentacle_pieces = 0;
  saved.inventory.fill(-1);
  saved.inventory[0] = 9;
  saved.inventory_last = 0;
  machine.write(kInstall + "SAVE\\TempSaveLabo", write_save_text(saved, "temp", ""));

  in_laboratory();
  w.Cursor5(2).set_picture(solid(4, 4, 0xFF00FF00));
  g.enigma_solved = -1;
  g.sphere_offered = 2;
  g.sphere_placed = 3;
  g.sphere_metal = 4;
  g.mission_given = -1;
  g.sphere_hint_given = -1;
  g.pentacle_pieces = 2;
  g.inventory.fill(-1);
  g.inventory[0] = 3;
  g.inventory[1] = 5;
  g.inventory[2] = 7;
  g.inventory_last = 2;
  w.door_followup = 2;
  w.cinematic_busy = -1;
  w.MCIWnd1_ModeChange(kStopped);

  EXPECT_EQ(g.save_target_path, kInstall + "SAVE\\TempSaveLabo");
  EXPECT_EQ(g.open_stpaul, -1);
  EXPECT_TRUE(traced(shown(kLabo, "LABO1")));
  EXPECT_EQ(g.enigma_solved, -1);
  EXPECT_EQ(g.sphere_offered, 2);
  EXPECT_EQ(g.sphere_placed, 3);
  EXPECT_EQ(g.sphere_metal, 4);
  EXPECT_EQ(g.mission_given, -1);
  EXPECT_EQ(g.sphere_hint_given, -1);
  EXPECT_EQ(g.pentacle_pieces, 2);
  EXPECT_EQ(g.inventory_last, 2);
  EXPECT_EQ((std::vector<int16_t>(g.inventory.begin(), g.inventory.begin() + 4)),
            (std::vector<int16_t>{3, 5, 7, -1}));
  EXPECT_EQ(w.objcur(18).picture(), w.Cursor5(2).picture());
  EXPECT_EQ(w.door_followup, 0);
  EXPECT_EQ(w.cinematic_busy, 0);
  EXPECT_TRUE(w.Plan(1).enabled());
  EXPECT_TRUE(in_order(reached_unbuilt(), {"progres"}));
}

// Without a checkpoint to restore, the player is not left before a black panel with the
// question-mark portrait: the scene comes back with the face and the portrait's timer.
TEST_F(Videos, WithoutACheckpointThePlayerStaysInTheLaboratoryScene) {
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged checkpoint" : "no checkpoint");
    if (damaged) machine.write(kInstall + "SAVE\\TempSaveLabo", std::string("\"temp\"\r\n"));
    const std::string trace = run(
        [&] {
          Game& w = game();
          g.scene_names[1] = "LABO_5";
          w.Marie(0).set_picture(solid(4, 4, 0xFFFF8080));
          w.Image7.set_picture(solid(4, 4, 0xFF808080));
          w.Portrait.set_picture(w.Image7.picture());
          w.Gamer.set_enabled(false);
          g.inventory.fill(-1);
          g.inventory[0] = 4;
          g.inventory_last = 0;
          g.pentacle_pieces = 1;
          w.door_followup = 2;
          w.Plan(1).set_picture(nullptr);  // the door video left it black
          w.MCIWnd1_ModeChange(kStopped);
          EXPECT_EQ(w.Portrait.picture(), w.Marie(0).picture());
          EXPECT_TRUE(w.Gamer.enabled());
          EXPECT_EQ(g.inventory[0], 4);
          EXPECT_EQ(g.inventory_last, 0);
          EXPECT_EQ(g.pentacle_pieces, 1);
          EXPECT_TRUE(w.Plan(1).enabled());
        },
        {"answer 1"});
    const std::vector<std::string> lines = testing::trace_events(trace);
    EXPECT_TRUE(in_order(lines, {kEmptied, shown(kLabo, "LABO_5")})) << trace;
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "msgbox 16 \"Erreur de chargement!\" 1") !=
                  lines.end(),
              damaged);
  }
}

// ---- The starters ----

// The steps of a start that the trace shows, as letters: F the arrows cleared, M the music
// stopped, S the silence, P the scene panel cleared, V a video loaded, Y "Play".
std::string traced_steps(const std::vector<std::string>& lines) {
  std::string steps;
  for (const std::string& l : lines) {
    if (l == "picture Game.Image6(2) \"\"") steps += 'F';
    if (l == "midi Stop") steps += 'M';
    if (l == sound("vide._", 0)) steps += 'S';
    if (l == "picture Game.Plan(1) \"\"") steps += 'P';
    if (l.rfind("video MCIWnd1 file \"C:", 0) == 0) steps += 'V';
    if (l == "video MCIWnd1 Play") steps += 'Y';
  }
  return steps;
}

struct StarterCase {
  const char* name;
  std::function<void()> start;
  std::string steps;  // every step, in the order of the game's table
  const char* video;  // the file loaded
  std::function<int()> flag;
};

TEST_F(Videos, StartersRunTheirStepsInTheirOrder) {
  Game& w = game();
  auto member = [&](int16_t Game::*flag) { return [&w, flag] { return int{w.*flag}; }; };
  const std::vector<StarterCase> cases = {
      {"video_in", video_in, "DCFGMSVWY", "true.avi", member(&Game::playing_in)},
      {"video_out", video_out, "DCFGMSVWY", "exit.avi", member(&Game::playing_out)},
      {"video_salleout", video_salleout, "DCGMFSVWY", "5labo.avi",
       member(&Game::playing_salle_out)},
      {"video_sallein", video_sallein, "GMDFSVWY", "labo5.avi", member(&Game::playing_salle_in)},
      {"video_igor_hit", video_igor_hit, "DFMSVWY", "ihit.avi", nullptr},
      {"video_igor_sleep", video_igor_sleep, "DFMSPVGWY", "isleep.avi",
       member(&Game::playing_igor_sleep)},
      {"pendule", pendule, "DGMSPVWY", "pendule.avi", member(&Game::playing_pendulum)},
      {"pendule_paul", pendule_paul, "DGMSPVWY", "paulwait.avi", member(&Game::playing_pendulum)},
      {"pendule_death", pendule_death, "DCGMSPVWY", "meanwhile3.avi",
       member(&Game::playing_pendulum)},
      {"video_arrest", video_arrest, "DFMSPVGWY", "policeF.avi", member(&Game::playing_arrest)},
      {"video_tabac", video_tabac, "DFMSPVWGY", "buralmarie.avi", member(&Game::playing_tabac)},
      {"video_inter", video_inter, "GFDMSPVWY", "inter.avi", member(&Game::playing_inter)},
      {"video_app_orvan", video_app_orvan, "DCFMSVWGY", "apporvan.avi",
       member(&Game::playing_appearance)},
      {"video_bad_enigma", video_bad_enigma, "DFMSPVGWY", "enigma.avi", member(&Game::enigma_end)},
      {"video_ngm", [] { video_ngm("NGM2.avi"); }, "DCFGMSVWPY", "NGM2.avi",
       member(&Game::playing_enigma)},
      {"video_to_end", video_to_end, "DFSPVWGY", "N5enter.avi", member(&Game::playing_to_end)},
      {"video_water", [] { video_water(11, 0); }, "DFCSVWGY", "water.avi",
       [&w] { return w.water_object == 11 ? -1 : 0; }},
      {"video_induite", video_induite, "CFDSVWPY", "porte.avi", nullptr},
      // Starters of their own. The trip into the laboratory fades the scene, which ends with
      // the panel cleared (P).
      {"video_labo1", [] { video_labo1(kInstall + "video\\tolabo.avi"); }, "MDCFPVWGY",
       "tolabo.avi", [] { return int{g.playing_enter_lab}; }},
      {"fuite_video", fuite_video, "DSPVGWY", "fuite.avi", member(&Game::playing_escape)},
      {"video_mean", [] { video_mean(3); }, "MSVYWG", "meanwhile3.avi",
       member(&Game::playing_meanwhile)},
      {"video_camescope", video_camescope, "DCVGWY", "camescope.avi",
       member(&Game::playing_camcorder)},
      {"maison_tele", maison_tele, "DCVGWY", "tele.avi", member(&Game::playing_tele)},
      {"maison_tele_vide", maison_tele_vide, "DCVGWY", "tele0.avi",
       member(&Game::playing_tele_empty)},
      {"video_alex", video_alex, "GSVWY", "enleve.avi", member(&Game::playing_kidnap)},
      {"video_labo", video_labo, "MPVWGY", "start.avi", [] { return int{g.playing_opening}; }},
  };
  // Only these start music, and these leave it as it plays.
  const std::vector<std::string> music_stays = {
      "video_induite",   "video_to_end",     "video_water", "video_alex",
      "video_camescope", "maison_tele_vide", "maison_tele"};
  for (const StarterCase& c : cases) {
    SCOPED_TRACE(c.name);
    in_laboratory();
    w.Plan(1).set_enabled(true);
    w.Ikones(0).set_enabled(true);
    w.Pic.move(-700, -80);  // panned: centring moves it back
    w.Savepic.set_visible(false);
    c.start();

    std::string traced_letters;
    for (char step : c.steps)
      if (std::string("FMSPVY").find(step) != std::string::npos) traced_letters += step;
    EXPECT_EQ(traced_steps(events()), traced_letters) << joined(events());
    EXPECT_TRUE(traced("video MCIWnd1 file " + quoted(kInstall + "video\\" + c.video)));

    const bool disables = c.steps.find('D') != std::string::npos;
    EXPECT_EQ(w.Plan(1).enabled(), !disables && c.name != std::string("video_labo"));
    EXPECT_EQ(w.Ikones(0).enabled(), !disables);
    const bool centres = c.steps.find('C') != std::string::npos;
    EXPECT_EQ(w.Pic.left() == -690 && w.Pic.top() == -70, centres);
    EXPECT_TRUE(w.Savepic.visible());
    if (c.flag) {
      EXPECT_EQ(c.flag(), -1);
    }

    const bool stays =
        std::find(music_stays.begin(), music_stays.end(), c.name) != music_stays.end();
    EXPECT_EQ(traced("midi Stop"), !stays && c.name != std::string("fuite_video"));
  }
}

TEST_F(Videos, StartersOfTheirOwnDoWhatTheirVideosNeed) {
  Game& w = game();
  // The escape starts the tension music in place of stopping the music.
  in_laboratory();
  fuite_video();
  EXPECT_TRUE(traced("midi Open " + quoted(kInstall + "sound\\tension.mid")));
  EXPECT_FALSE(traced("midi Stop"));
  EXPECT_EQ(g.escape_video_seen, -1);
  EXPECT_EQ(g.escape_video_seen2, -1);
  EXPECT_FALSE(w.Picture1.visible());

  // The house television: the cassette goes in first, and the screen shows the living room.
  in_laboratory();
  maison_tele();
  EXPECT_TRUE(in_order(events(), {sound("cassette.wav", 0), "video MCIWnd1 Play"}));
  in_laboratory();
  maison_tele_vide();
  EXPECT_FALSE(traced(sound("cassette.wav", 0)));

  // Darek's blow: the hurt face, the fade, then the pendulum interlude.
  in_laboratory();
  w.Marie(3).set_picture(solid(4, 4, 0xFFFF0000));
  other_prison_darek();
  EXPECT_EQ(w.wake_kind, 1);
  EXPECT_FALSE(w.Gamer.enabled());
  EXPECT_EQ(w.Portrait.picture(), w.Marie(3).picture());
  EXPECT_TRUE(
      in_order(events(), {sound("assomer.wav", 1), "picture Game.Plan(1) \"\"",
                          "video MCIWnd1 file " + quoted(kInstall + "video\\pendule.avi")}));
  EXPECT_EQ(w.playing_pendulum, -1);

  // The door that ends the prologue, and what follows it.
  in_laboratory();
  anim_induite();
  EXPECT_EQ(w.door_followup, 1);
  EXPECT_TRUE(traced("video MCIWnd1 file " + quoted(kInstall + "video\\porte.avi")));

  // The opening: voices staged, the ambience, the laboratory's marks, its picture under the layer.
  in_laboratory();
  write_scene(machine, kLabo, "labo1", 0xFF204060);
  video_labo();
  EXPECT_EQ(g.game_status, 1);
  EXPECT_TRUE(w.Deathplan.visible());
  EXPECT_TRUE(traced(sound("strange.wav", 11)));
  EXPECT_EQ((std::vector<int16_t>(g.lab_marks.begin(), g.lab_marks.begin() + 4)),
            (std::vector<int16_t>{1, 1, 1, 1}));
  EXPECT_EQ(w.cinematic_busy, -1);
  EXPECT_TRUE(traced(shown(kLabo, "labo1")));
}

TEST_F(Videos, EachCharacterHasTheirOwnCarArrestAndTobaccoShopVideo) {
  struct Case {
    const char* character;
    const char* car;
    const char* arrest;
    const char* tabac;
  };
  const Case cases[] = {{"MARI", "carF.avi", "policeF.avi", "buralmarie.avi"},
                        {"ALIC", "carF.avi", "policeF.avi", "buralice.avi"},
                        {"PAUL", "carH.avi", "policeH.avi", "buralpaul.avi"},
                        {"MARC", "carH.avi", "policeH.avi", "buralmarc.avi"}};
  auto loads = [](const std::string& file) {
    return traced("video MCIWnd1 file " + quoted(kInstall + "video\\" + file));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    player = c.character;
    in_laboratory();
    video_arrest();
    EXPECT_TRUE(loads(c.arrest));
    in_laboratory();
    video_tabac();
    EXPECT_TRUE(loads(c.tabac));
    EXPECT_EQ(game().tabac_face_pos, 0);
    in_laboratory();
    g.place_dir = kDisc + "stpaul\\";
    g.open_stpaul = g.open_rouille = g.open_cimetiere = g.cheval_scene_done = g.open_cheval = -1;
    g.victim_found = g.bmw05_voice_played = g.second_visit_allowed = -1;
    g.arrest_stage = 1;
    test_video_bmw();
    EXPECT_TRUE(loads(c.car));
  }
}

TEST_F(Videos, TheCarEventStartsOnlyWhereAndWhenItIsDue) {
  Game& w = game();
  auto due = [] {
    g.place_dir = kDisc + "stpaul\\";
    g.open_stpaul = g.open_rouille = g.open_cimetiere = g.cheval_scene_done = g.open_cheval = -1;
    g.victim_found = g.bmw05_voice_played = g.second_visit_allowed = -1;
    g.second_visit_stage = 3;
    g.arrest_stage = 1;
    g.visit_mode = 3;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool starts;
    int visit_mode;  // afterwards
  };
  const std::vector<Case> cases = {
      {"due", nullptr, true, 1},
      {"in the house", [] { g.place_dir = kDisc + "maison\\"; }, false, 3},
      {"at the castle", [] { g.place_dir = kDisc + "chateau\\"; }, false, 3},
      {"in the laboratory", [] { g.place_dir = kLabo; }, false, 3},
      {"at the Cheval Blanc", [] { g.place_dir = kDisc + "cheval\\"; }, false, 3},
      {"at Vero's", [] { g.place_dir = kDisc + "vero\\"; }, false, 3},
      {"St Paul not open", [] { g.open_stpaul = 0; }, false, 3},
      {"the horse scene not done", [] { g.cheval_scene_done = 0; }, false, 3},
      {"the victim not found", [] { g.victim_found = 0; }, false, 3},
      {"no second visit allowed", [] { g.second_visit_allowed = 0; }, false, 3},
      {"the second visit too far", [] { g.second_visit_stage = 4; }, false, 0},
      {"the arrest not at its first stage", [] { g.arrest_stage = 2; }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    in_laboratory();
    due();
    if (c.change) c.change();
    w.car_event_busy = -1;
    w.Gamer.set_enabled(true);
    test_video_bmw();
    EXPECT_EQ(w.car_event_busy, c.starts ? -1 : 0);
    EXPECT_EQ(g.visit_mode, c.visit_mode);
    EXPECT_EQ(w.playing_car, c.starts ? -1 : 0);
    EXPECT_EQ(g.car_event_done, c.starts ? -1 : 0);
    EXPECT_EQ(traced(sound("creve.wav", 1)), c.starts);
    EXPECT_TRUE(w.Gamer.enabled());
    if (c.starts) {
      EXPECT_EQ(g.journal_stage, 1);
      EXPECT_EQ(g.study_f_variant, -1);
      EXPECT_EQ(g.second_visit_started, -1);
    }
  }
}

TEST_F(Videos, TheRiverFillsTheGlassAndLeavesTheChaliceAsItIs) {
  Game& w = game();
  in_laboratory();
  g.inventory.fill(-1);
  g.inventory[0] = 2;
  g.inventory[1] = 11;
  g.inventory_last = 1;
  video_water(11, 1);
  EXPECT_EQ(g.inventory[1], 12);
  EXPECT_EQ(g.glass_state, 2);
  EXPECT_EQ(w.water_object, 11);

  in_laboratory();
  g.inventory.fill(-1);
  g.inventory[0] = 2;
  g.inventory[1] = 12;
  g.inventory_last = 1;
  g.glass_state = 1;
  video_water(2, 0);
  EXPECT_EQ(g.inventory[0], 2);
  EXPECT_EQ(g.inventory[1], 12);
  EXPECT_EQ(g.glass_state, 1);
  EXPECT_EQ(w.water_object, 2);
  EXPECT_TRUE(traced("video MCIWnd1 file " + quoted(kInstall + "video\\badwater.avi")));
}

TEST_F(Videos, TheEnigmaVideoAndTheFailedEnigmaRefuseASecondStart) {
  Game& w = game();
  in_laboratory();
  w.playing_enigma = -1;
  video_ngm("NGM1.avi");
  w.playing_enigma = 0;
  w.enigma_end = -1;
  video_bad_enigma();
  EXPECT_TRUE(events().empty()) << joined(events());

  // The failed enigma's ending clears the other end pictures.
  in_laboratory();
  w.enigma_end = 0;
  w.police_ending = w.bad_way_end = w.bad_pentacle_end = -1;
  video_bad_enigma();
  EXPECT_EQ(w.enigma_end, -1);
  EXPECT_EQ(w.police_ending | w.bad_way_end | w.bad_pentacle_end, 0);
}

// ---- Videos that play: the enigma-3 loop and the tobacco shop ----

// The second video's follow-up: the enigma window, then (the enigma not solved) the failed
// enigma's ending.
std::vector<std::string> hand_over() {
  return {"video MCIWnd2 file " + quoted(kInstall + "video\\3NGM.avi"),
          kEmptied,
          kClosed,
          "video MCIWnd2 Play",
          "video MCIWnd2 stopped",
          "video MCIWnd1 file " + quoted(kInstall + "video\\enigma.avi")};
}

TEST_F(Videos, TheThirdEnigmaLoopsUntilThePlayerActsThenItsSecondVideoPlays) {
  machine.write(kInstall + "video\\NGM3.avi", video_of(15));  // one second
  machine.write(kInstall + "video\\3NGM.avi", video_of(15));
  const std::string trace = run(
      [] {
        Game& w = game();
        w.Savepic_cur.set_picture(solid(4, 4, 0xFFFFFFFF));
        clear_reached_unbuilt();
        g.place_dir = kLabo;
        g.current_enigma = 3;
        video_ngm("NGM3.avi");
      },
      {"wait 3.5", "click 300 200", "wait 2"});
  // The opening (no video on this machine) stops once; the enigma's video at every second
  // until the click, then plays again from its start.
  std::vector<std::string> lines = testing::trace_events(trace);
  EXPECT_GE(std::count(lines.begin(), lines.end(), "video MCIWnd1 stopped"), 4) << trace;
  EXPECT_GE(std::count(lines.begin(), lines.end(), "video MCIWnd1 Play"), 5);
  EXPECT_TRUE(in_order(lines, hand_over())) << trace;
  EXPECT_TRUE(in_order(reached_unbuilt(), {"open_ngma"}));
  EXPECT_EQ(game().playing_enigma, 0);
  EXPECT_EQ(game().Savepic.mouse_icon(), game().Savepic_cur.picture());
}

TEST_F(Videos, AThirdEnigmaVideoThatCannotPlayIsNotReplayedAndThePressStillHandsOver) {
  machine.write(kInstall + "video\\3NGM.avi", video_of(15));
  const std::string trace = run(
      [] {
        g.place_dir = kLabo;
        g.current_enigma = 3;
        video_ngm("NGM3.avi");  // not on the machine
      },
      {"wait 2", "wait 1", "click 300 200", "wait 2"});
  // One stop each for the opening and the enigma's video (neither on this machine), and the
  // program waits for the player; the press hands over as usual, up to the failed enigma's
  // ending (not on the machine either).
  std::vector<std::string> lines = testing::trace_events(trace);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "video MCIWnd1 stopped"), 3) << trace;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "video MCIWnd1 Play"), 3);
  EXPECT_TRUE(in_order(lines, hand_over())) << trace;
  EXPECT_GE(end_time(trace), 5000) << trace;
}

TEST_F(Videos, TheTobaccoShopFaceOpensAt81To89AndGoesBackToNeutral8FramesLater) {
  machine.write(kInstall + "video\\buralmarie.avi", video_of(150));  // ten seconds
  std::vector<std::pair<int64_t, std::string>> faces;                // position, face shown
  run(
      [&] {
        Game& w = game();
        w.Marie(0).set_picture(solid(4, 4, 0xFF000001));
        w.Marie(1).set_picture(solid(4, 4, 0xFF000002));
        w.Portrait.set_picture(nullptr);
        plat::VideoWindow& video = w.MCIWnd1;
        video.on_position_change = [&](int64_t p) {
          w.MCIWnd1_PositionChange(p);
          const plat::Picture& face = w.Portrait.picture();
          faces.emplace_back(p, face == w.Marie(1).picture()   ? "open"
                                : face == w.Marie(0).picture() ? "neutral"
                                                               : "none");
        };
        video_tabac();
      },
      {"wait 11"});
  game().MCIWnd1.on_position_change = [](int64_t p) { game().MCIWnd1_PositionChange(p); };
  ASSERT_FALSE(faces.empty());
  int64_t opened_at = -1, neutral_again = -1;
  for (auto& [p, face] : faces) {
    if (face == "open" && opened_at < 0) opened_at = p;
    if (opened_at >= 0 && face == "neutral" && neutral_again < 0) neutral_again = p;
  }
  EXPECT_GE(opened_at, 81);
  EXPECT_LE(opened_at, 89);
  EXPECT_GE(neutral_again - opened_at, 8);
  // Before the face opens, the first notification at 8 or more shows the neutral face.
  EXPECT_EQ(faces.front().second, faces.front().first >= 8 ? "neutral" : "none");
}

TEST_F(Videos, ThePositionHandlerDoesNothingOutsideTheTobaccoShop) {
  Game& w = game();
  in_laboratory();
  w.Marie(1).set_picture(solid(4, 4, 0xFF000002));
  w.Portrait.set_picture(nullptr);
  w.playing_tabac = 0;
  w.MCIWnd1_PositionChange(85);
  EXPECT_EQ(w.Portrait.picture(), nullptr);
}

// ---- Where the layer lies on the screen ----

uint32_t pixel(int x, int y) { return plat::composed_screen().row(y)[x] & 0xFFFFFF; }

class VideoPlaces : public Videos {
 protected:
  // A play screen of one colour with a scene of another; then `start`; then the screen.
  void run_with(const std::function<void()>& start, const std::function<void()>& check) {
    run([&] {
      Game& w = game();
      w.set_picture(solid(800, 600, 0xFF00A000));
      w.Plan(1).set_picture(solid(640, 480, 0xFF0000C0));
      start();
      plat::repaint();
      check();
    });
  }
};

TEST_F(VideoPlaces, AMeanwhileVideoCoversTheWholeScreenAndSitsAt0And75) {
  run_with([] { video_mean(3); },
           [] {
             Game& w = game();
             for (auto [x, y] : {std::pair{0, 0}, {799, 599}, {300, 200}, {700, 30}})
               EXPECT_EQ(pixel(x, y), 0u) << x << "," << y;
             EXPECT_EQ(w.MCIWnd1.screen_x(), 0);
             EXPECT_EQ(w.MCIWnd1.screen_y(), 75);
             EXPECT_EQ(w.MCIWnd1.width(), 800);
             EXPECT_EQ(w.MCIWnd1.height(), 450);
           });
}

TEST_F(VideoPlaces, AViewportVideoCoversOnlyTheViewport) {
  run_with([] { video_in(); },
           [] {
             EXPECT_EQ(pixel(50, 41), 0u);
             EXPECT_EQ(pixel(589, 380), 0u);
             EXPECT_EQ(pixel(49, 41), 0x00A000u);
             EXPECT_EQ(pixel(590, 380), 0x00A000u);
             EXPECT_EQ(pixel(300, 381), 0x00A000u);
           });
}

TEST_F(VideoPlaces, TheCamcorderSitsOnItsScenePointWhereverTheStripWas) {
  run_with(
      [] {
        game().Pic.move(-650, -100);  // panned; the start centres it
        video_camescope();
      },
      [] {
        Game& w = game();
        const int x = w.Back.left() + w.Pic.left() + w.Plan(1).left() + 190;
        const int y = w.Back.top() + w.Pic.top() + w.Plan(1).top() + 143;
        EXPECT_EQ(x, 190);
        EXPECT_EQ(y, 114);
        EXPECT_EQ(pixel(x, y), 0u);
        EXPECT_EQ(pixel(x + 146, y + 100), 0u);
        EXPECT_EQ(pixel(x - 1, y), 0x0000C0u);  // the scene around it
        EXPECT_EQ(pixel(x + 147, y + 101), 0x0000C0u);
      });
}

// ---- Fades ----

TEST_F(Videos, TheBlackFadeRemovesBitsStepByStepAndEndsWithNoPicture) {
  std::vector<uint32_t> steps;  // the scene pixel at each presented frame
  testing::present_frames_to(
      [&](const plat::Surface& screen) { steps.push_back(screen.row(200)[300] & 0xFFFFFF); });
  run(
      [&] {
        Game& w = game();
        w.Plan(1).set_picture(solid(640, 480, 0xFFC89664));  // (200, 150, 100)
        plat::repaint();
        steps.clear();
        fade_to_black();
        EXPECT_EQ(w.Plan(1).picture(), nullptr);
        plat::repaint();
      },
      {}, false);
  ASSERT_GE(steps.size(), 128u);
  const uint32_t first = (200 & ~3) << 16 | (150 & ~2) << 8 | (100 & ~2);
  EXPECT_EQ(steps[0], first);
  EXPECT_EQ(steps[127], 0u);
  for (size_t i = 1; i < 128; ++i) EXPECT_EQ(steps[i] & ~steps[i - 1], 0u) << i;  // bits only go
}

TEST_F(Videos, TheWhiteFadeBrightensAGreyAndStaysWhiteUntilTheNextScene) {
  std::vector<uint32_t> steps;
  testing::present_frames_to(
      [&](const plat::Surface& screen) { steps.push_back(screen.row(200)[300] & 0xFFFFFF); });
  run(
      [&] {
        Game& w = game();
        w.Plan(1).set_picture(solid(640, 480, 0xFFC89664));
        plat::repaint();
        steps.clear();
        fade_to_white();
        plat::do_events();
        EXPECT_EQ(pixel(300, 200), 0xFFFFFFu);
        w.Plan(1).set_picture(solid(640, 480, 0xFF102030));  // the next scene
        plat::repaint();
        EXPECT_EQ(pixel(300, 200), 0x102030u);
      },
      {}, false);
  ASSERT_GE(steps.size(), 85u);
  EXPECT_EQ(steps[0], 0x030303u);
  EXPECT_EQ(steps[84], 0xFFFFFFu);
}

}  // namespace
}  // namespace orv
