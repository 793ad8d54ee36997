// The end-of-video dispatch row by row, the second window's end, the enigma-3 loop and its
// hand-over, and the tobacco-shop face, on fixture descriptors and videos.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/save_format.h"
#include "engine/state.h"
#include "objects/inventory.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/media.h"
#include "platform/trace.h"
#include "story/video.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/video_fixtures.h"

namespace orv {
namespace {

using namespace testing;
using Videos = VideoTest;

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
       {},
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
       {kEmptied, kClosed, sound("_lucorv.wav", 1)},
       {},
       [&] { return w.playing_appearance; }},
      {8,
       [&] { w.playing_to_end = -1; },
       {kEmptied, kClosed, "load Lastform", "show Lastform"},
       {},
       [&] { return w.playing_to_end; }},
      {9,
       [&] {
         w.playing_enigma = -1;
         g.current_enigma = 1;
         g.enigma_solved = -1;
         leave_the_enigmas_window();
       },
       {kEmptied, kClosed, shown(kLabo, "ENIGMA1")},
       {},
       [&] { return w.playing_enigma; }},
      {10,
       [&] { w.playing_tabac = -1; },
       {kEmptied, kClosed, shown(kLabo, "JOURNAL")},
       {},
       [&] { return w.playing_tabac; }},
      {11,
       [&] { w.playing_inter = -1; },
       {"midi Open " + quoted(kInstall + "sound\\odeharp.mid"), shown(kDisc + "inter\\", "IR01B"),
        kEmptied, kClosed},
       {},
       [&] { return w.playing_inter; }},
      {12,
       [&] { w.playing_arrest = -1; },
       {kEmptied, kClosed, sound("p7.wav", 0)},
       {},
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
       {kEmptied, kClosed, sound("vide._", 0), sound("chapt0.wav", 1)},
       {},
       [&] { return w.door_followup | g.chapter_stage; }},
      {23,
       [&] { w.playing_pendulum = -1; },
       {kEmptied, kClosed},
       {},
       [&] { return w.playing_pendulum; }},
      {24,
       [&] { w.playing_kidnap = -1; },
       {kEmptied, kClosed},
       {},
       [&] { return w.playing_kidnap; }},
      {25,
       [&] { g.playing_opening = -1; },
       {kEmptied, kClosed},
       {},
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
    // The chalice's death ends on the end screen; the prologue's chapter screen follows the door
    // video in the layer.
    EXPECT_EQ(w.Savepic.visible(), row.number == 4 || row.number == 21);
    w.HTimer1.set_enabled(false);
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

  // The tobacco shop gives the newspaper; a solved enigma, a piece of the pentacle.
  in_laboratory();
  w.playing_tabac = -1;
  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_EQ(g.journal_taken, -1);
  EXPECT_TRUE(carries(7));
  in_laboratory();
  w.playing_enigma = -1;
  g.current_enigma = 1;
  g.enigma_solved = -1;
  leave_the_enigmas_window();
  w.MCIWnd1_ModeChange(kStopped);
  EXPECT_EQ(g.pentacle_pieces, 1);
  EXPECT_TRUE(carries(18));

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
  EXPECT_EQ(w.PNJ.caption(), "Je vous attendais");  // the opening conversation has begun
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
    EXPECT_EQ(g.game_status, 4);  // the end screen is up
    EXPECT_EQ(w.end_screen_waiting, -1);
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
  // The score is drawn again with the values kept: the pentacle pieces count.
  EXPECT_EQ(g.score_shown, g.score);
  EXPECT_GE(g.score, 2 * 2000);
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
      {"wait 3.5", "click 300 200", "wait 2", "click 400 580", "wait 1"});
  // The opening (no video on this machine) stops once; the enigma's video at every second
  // until the click, then plays again from its start; the enigmas window follows the second
  // video, and the failed enigma's ending follows it.
  std::vector<std::string> lines = testing::trace_events(trace);
  EXPECT_GE(std::count(lines.begin(), lines.end(), "video MCIWnd1 stopped"), 4) << trace;
  EXPECT_GE(std::count(lines.begin(), lines.end(), "video MCIWnd1 Play"), 5);
  EXPECT_TRUE(in_order(lines, hand_over())) << trace;
  // The second video leaves the music as it plays.
  const auto second = std::find(lines.begin(), lines.end(), hand_over()[0]);
  EXPECT_EQ(std::find(second, std::find(second, lines.end(), "video MCIWnd2 Play"), "midi Stop"),
            std::find(second, lines.end(), "video MCIWnd2 Play"));
  EXPECT_TRUE(
      in_order(lines, {"video MCIWnd2 stopped", "load Ngma", "show Ngma modal", "unload Ngma",
                       "video MCIWnd1 file " + quoted(kInstall + "video\\enigma.avi")}));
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
      {"wait 2", "wait 1", "click 300 200", "wait 2", "click 400 580", "wait 1"});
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

}  // namespace
}  // namespace orv
