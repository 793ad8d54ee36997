// The video starters: their steps in their order, the videos each character gets, the car
// event's guards, the river, the refusals of a second start, and where the layer lies on the
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/state.h"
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

// ---- The starters ----

// The steps of a start that the trace shows, as letters: F the arrows cleared, M the music
// stopped, S the silence, P the scene panel cleared, V a video loaded, Y "Play".
std::string traced_steps(const std::vector<std::string>& lines) {
  // Letters are appended in trace order and repeats are kept, so a step run twice or out of turn
  // changes the string.
  std::string steps;
  for (const std::string& l : lines) {
    if (l == "picture Game.Image6(2) \"\"") steps += 'F';
    if (l == "midi Stop") steps += 'M';
    if (l == sound("vide._", 0)) steps += 'S';
    if (l == "picture Game.Plan(1) \"\"") steps += 'P';
    // rfind with position 0 matches at the start of the line only. The drive letter in the prefix
    // means that a load counts as V when it names a full path.
    if (l.rfind("video MCIWnd1 file \"C:", 0) == 0) steps += 'V';
    if (l == "video MCIWnd1 Play") steps += 'Y';
  }
  return steps;
}

// One starter and what it must leave behind. The letters beyond those of traced_steps have no line
// in the trace: D disables the scene and the icons, C centres the strip, G sets the flag and W
// shows the layer. Their place in the string is therefore not checked, just their effect after the
// start. A null flag marks a starter with no G.
struct StarterCase {
  const char* name;
  std::function<void()> start;
  std::string steps;  // every step, in the order of the game's table
  const char* video;  // the file loaded
  std::function<int()> flag;
};

TEST_F(Videos, StartersRunTheirStepsInTheirOrder) {
  Game& w = game();
  // Builds a reader for one flag of the game. The member pointer is captured by value because the
  // returned lambda outlives this call; the flag is read when the reader runs, after the start.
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
    // The panel and icons are enabled and the layer hidden before the start, so the states checked
    // afterwards must come from the starter itself.
    w.Plan(1).set_enabled(true);
    w.Ikones(0).set_enabled(true);
    w.Pic.move(-700, -80);  // panned: centring moves it back
    w.Savepic.set_visible(false);
    c.start();

    std::string traced_letters;
    // Keeps the letters that the trace can show, in their order: "DCFGMSVWY" becomes "FMSVY".
    for (char step : c.steps)
      if (std::string("FMSPVY").find(step) != std::string::npos) traced_letters += step;
    // The whole strings are compared, so an extra step fails as well as a missing one. It also
    // needs events() to hold nothing from the case before.
    EXPECT_EQ(traced_steps(events()), traced_letters) << joined(events());
    EXPECT_TRUE(traced("video MCIWnd1 file " + quoted(kInstall + "video\\" + c.video)));

    const bool disables = c.steps.find('D') != std::string::npos;
    // The opening has no D and leaves the icons enabled, yet its scene panel ends up disabled, so
    // it is excepted here and not in the next check.
    EXPECT_EQ(w.Plan(1).enabled(), !disables && c.name != std::string("video_labo"));
    EXPECT_EQ(w.Ikones(0).enabled(), !disables);
    const bool centres = c.steps.find('C') != std::string::npos;
    // Centred means left -690 and top -70. A starter without C must not end there, which the
    // panned start at (-700, -80) makes visible.
    EXPECT_EQ(w.Pic.left() == -690 && w.Pic.top() == -70, centres);
    EXPECT_TRUE(w.Savepic.visible());
    if (c.flag) {
      EXPECT_EQ(c.flag(), -1);
    }

    const bool stays =
        std::find(music_stays.begin(), music_stays.end(), c.name) != music_stays.end();
    // The escape does not stop the music either, but it is kept out of music_stays because it
    // opens a tune of its own. Comparing with a std::string compares the text, not the pointers.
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
  // The cassette sound has to come before Play; the empty television below loads its own video
  // without that sound.
  EXPECT_TRUE(in_order(events(), {sound("cassette.wav", 0), "video MCIWnd1 Play"}));
  in_laboratory();
  maison_tele_vide();
  EXPECT_FALSE(traced(sound("cassette.wav", 0)));

  // Darek's blow: the hurt face, the fade, then the pendulum interlude.
  in_laboratory();
  // The hurt face gets a picture of its own first, so the portrait check cannot pass on two empty
  // pictures.
  w.Marie(3).set_picture(solid(4, 4, 0xFFFF0000));
  other_prison_darek();
  EXPECT_EQ(w.wake_kind, 1);
  EXPECT_FALSE(w.Gamer.enabled());
  EXPECT_EQ(w.Portrait.picture(), w.Marie(3).picture());
  // The cleared panel between the blow and the video is the trace of the fade. The pendulum video
  // must be loaded after it, or the scene would not have faded before the layer came up.
  EXPECT_TRUE(
      in_order(events(), {sound("assomer.wav", 1), "picture Game.Plan(1) \"\"",
                          "video MCIWnd1 file " + quoted(kInstall + "video\\pendule.avi")}));
  EXPECT_EQ(w.playing_pendulum, -1);

  // The door that ends the prologue, and what follows it.
  in_laboratory();
  anim_induite();
  // The value chooses what happens when the video stops: 1 leads to the prologue's chapter screen,
  // while 2 is the way out of the laboratory over the checkpoint.
  EXPECT_EQ(w.door_followup, 1);
  EXPECT_TRUE(traced("video MCIWnd1 file " + quoted(kInstall + "video\\porte.avi")));

  // The opening: voices staged, the ambience, the laboratory's marks, its picture under the layer.
  in_laboratory();
  // The scene is written to the machine before the start, so the opening has a picture to show
  // under the layer.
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
  // Car and arrest videos come in two kinds, F for MARI and ALIC and H for PAUL and MARC; the
  // tobacco shop has one for each of the four.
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
    // The position kept for the face in the shop starts from 0, not from where an earlier shop
    // video left it.
    EXPECT_EQ(game().tabac_face_pos, 0);
    in_laboratory();
    g.place_dir = kDisc + "stpaul\\";
    // The car event has guards, so the place, the story flags and the arrest stage are set to
    // values that let it start; otherwise no car video would load.
    g.open_stpaul = g.open_rouille = g.open_cimetiere = g.cheval_scene_done = g.open_cheval = -1;
    g.victim_found = g.bmw05_voice_played = g.second_visit_allowed = -1;
    g.arrest_stage = 1;
    test_video_bmw();
    EXPECT_TRUE(loads(c.car));
  }
}

TEST_F(Videos, TheCarEventStartsOnlyWhereAndWhenItIsDue) {
  Game& w = game();
  // Sets up a state in which the event starts; each case then spoils one value of it.
  // second_visit_stage is 3, the last stage that still starts, as the case with 4 shows.
  // visit_mode is 3, a value that neither a start nor a refusal by stage leaves in place.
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
    // Tells the refusals apart: a start gives 1, a refusal by place or story flag leaves the 3,
    // and a refusal by second-visit or arrest stage resets it to 0.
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
    // Set beforehand so that a refusal has something to clear. The due case begins with -1 too, so
    // this value does not bar a start.
    w.car_event_busy = -1;
    w.Gamer.set_enabled(true);
    test_video_bmw();
    EXPECT_EQ(w.car_event_busy, c.starts ? -1 : 0);
    EXPECT_EQ(g.visit_mode, c.visit_mode);
    EXPECT_EQ(w.playing_car, c.starts ? -1 : 0);
    EXPECT_EQ(g.car_event_done, c.starts ? -1 : 0);
    EXPECT_EQ(traced(sound("creve.wav", 1)), c.starts);
    // Input must be enabled after a refusal as well as after a start, or the player would be stuck
    // in the scene.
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
  // The second argument is the inventory slot. The glass, object 11 in slot 1, is replaced there
  // by 12 and glass_state becomes 2; water_object keeps the 11, which the end of the video uses to
  // choose its follow-up.
  video_water(11, 1);
  EXPECT_EQ(g.inventory[1], 12);
  EXPECT_EQ(g.glass_state, 2);
  EXPECT_EQ(w.water_object, 11);

  in_laboratory();
  g.inventory.fill(-1);
  g.inventory[0] = 2;
  g.inventory[1] = 12;
  g.inventory_last = 1;
  // State 1 differs from the 2 that filling the glass gives, so a chalice start that touched the
  // glass would show. The chalice, object 2 in slot 0, gets another video and stays in its slot.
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
  // The first flag is taken back so that the second refusal can come from enigma_end alone. The
  // empty event list after both calls shows that neither loaded a video nor touched the music.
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
  // The bitwise or is 0 only when all three flags are 0, so one check covers them.
  EXPECT_EQ(w.police_ending | w.bad_way_end | w.bad_pentacle_end, 0);
}

// ---- Where the layer lies on the screen ----

uint32_t pixel(int x, int y) { return plat::composed_screen().row(y)[x] & 0xFFFFFF; }

// Puts a start on screen over known colours: green for the play screen, blue for the scene. A
// black pixel then belongs to the video layer, and green or blue shows what it left uncovered. The
// repaint comes after the start and before the check, because the check reads the composed screen.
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
             // The window is 450 high from 75, so it covers rows 75 to 524 and leaves 75 rows
             // above and below. The corners and (700, 30) lie in those bands and (300, 200) inside
             // the window; all must be black.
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
             // The corners give a viewport of columns 50 to 589 and rows 41 to 380, 540 by 340
             // pixels. Just outside it the colour is the play screen's green, not the scene's
             // blue, so neither the layer nor the scene spills over.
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
        // This pan is 40 to the right of the centred place and 30 above it. Without centring, the
        // video would land at (230, 84) instead of (190, 114).
        game().Pic.move(-650, -100);  // panned; the start centres it
        video_camescope();
      },
      [] {
        Game& w = game();
        // Adds up the nested offsets after the start has centred the strip. They come to 0 across
        // and -29 down, so scene point (190, 143) falls on screen point (190, 114).
        const int x = w.Back.left() + w.Pic.left() + w.Plan(1).left() + 190;
        const int y = w.Back.top() + w.Pic.top() + w.Plan(1).top() + 143;
        EXPECT_EQ(x, 190);
        EXPECT_EQ(y, 114);
        EXPECT_EQ(pixel(x, y), 0u);
        // The last black pixel is at (336, 214), which makes the picture 147 by 101; one pixel
        // further out on either corner the blue scene must show.
        EXPECT_EQ(pixel(x + 146, y + 100), 0u);
        EXPECT_EQ(pixel(x - 1, y), 0x0000C0u);  // the scene around it
        EXPECT_EQ(pixel(x + 147, y + 101), 0x0000C0u);
      });
}

}  // namespace
}  // namespace orv
