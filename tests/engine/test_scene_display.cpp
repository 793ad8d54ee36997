// Showing scenes on the strip: centring, turn slides, the pan-scene slide-in, edge panning, the
// arrival rules of picload and the travel arrival picload1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

using testing::Machine;

// Ends with a backslash because scene names are appended to it directly.
const char* const kPlace = "D:\\OZMIRE\\maison\\";

// Every position the strip is painted at: the headless side, presenting frames like the desktop.
std::vector<int> g_painted_lefts;

// A scene: its descriptor and a small picture of its own colour.
void write_scene(const Machine& m, const std::string& place, const std::string& name,
                 const std::string& kind, const std::string& turn, uint32_t color) {
  std::string text = kind + "\r\n" + name + "\r\n0\r\n" + turn + "\r\n0\r\n";
  if (kind == "+" || kind == "-") text += "1\r\n10, 10, 100, 100\r\n" + turn + "\r\n0\r\n";
  m.write(place + name + ".txt", text);
  plat::ImageData img;
  img.width = img.height = 4;
  // One entry per pixel, so the 16 has to follow any change of the 4 by 4 size.
  img.pixels.assign(16, color);
  // The content is a BMP although the name ends in .bit, the ending under which the scenes'
  // pictures are loaded.
  m.write(place + name + ".bit", plat::encode_bmp(img));
}

// The scene name a panel shows ("" for none).
std::string shown(const PictureBox& panel) {
  // A panel may have no picture at all, as the side panels of a pan scene do.
  if (!panel.picture()) return "";
  std::string s = panel.picture()->source;
  size_t slash = s.rfind('\\');
  size_t dot = s.rfind('.');
  // Takes what lies between the last backslash and the last dot: D:\OZMIRE\maison\HALL.bit gives
  // HALL. Upper-casing lets the tests ignore how the path was written.
  return plat::ucase(s.substr(slash + 1, dot - slash - 1));
}

class SceneDisplay : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // The scenes come in pairs that name each other as their turn: HALL and SALON are of kind "+",
    // GALERIE and COUR are pan scenes of kind "-". After a turn from HALL to SALON, HALL is thus
    // the next turn.
    write_scene(machine, kPlace, "HALL", "+", "SALON", 0xFF102030);
    write_scene(machine, kPlace, "SALON", "+", "HALL", 0xFF302010);
    write_scene(machine, kPlace, "GALERIE", "-", "COUR", 0xFF203010);
    write_scene(machine, kPlace, "COUR", "-", "GALERIE", 0xFF103020);
  }
  void TearDown() override {
    // The frame callback reads game(), so it is removed before the base class takes the play
    // screen down.
    testing::present_frames_to(nullptr);
    PlayScreenTest::TearDown();
  }

  // Runs the play screen in-process; `body` runs once it has loaded, in the scene `scene`.
  // Returns the trace.
  std::string run(const std::string& scene, const std::string& turn, const std::string& kind,
                  const std::function<void()>& body, bool record_frames = false) {
    // Notes a position only when it differs from the last one noted. Several frames at the same
    // place count once, and the lists compared in the tests are the positions passed through, not
    // the frames.
    if (record_frames)
      testing::present_frames_to([](const plat::Surface&) {
        int left = game().Pic.left();
        if (g_painted_lefts.empty() || g_painted_lefts.back() != left)
          g_painted_lefts.push_back(left);
      });
    return PlayScreenTest::run(
        [&] {
          // Puts the state and the panels in step by hand: slot 1 and the middle panel hold the
          // current scene, slot 2 and the left panel the scene a turn leads to. A test body can
          // then change single values before it acts.
          g.place_dir = kPlace;
          g.scene_names[1] = scene;
          g.scene_names[2] = turn;
          g.scene_kind = kind;
          game().Plan(0).set_picture(plat::load_picture(std::string(kPlace) + turn + ".bit"));
          game().Plan(1).set_picture(plat::load_picture(std::string(kPlace) + scene + ".bit"));
          // Forgets the positions painted while the screen loaded, so that only those caused by
          // the body remain.
          g_painted_lefts.clear();
          body();
        },
        {}, !record_frames);
  }
};

TEST_F(SceneDisplay, TheLoadCentresTheStripInTheViewport) {
  run("HALL", "SALON", "+", [] {
    Game& w = game();
    // The three panels stand side by side at 0, 640 and 1280 on the strip. With the strip at -690
    // the middle one begins at -50.
    EXPECT_EQ(g.strip_left, -690);
    EXPECT_EQ(g.strip_top, -70);
    EXPECT_EQ(w.Pic.left(), -690);
    EXPECT_EQ(w.Pic.top(), -70);
    EXPECT_EQ(w.Back.left(), 50);
    EXPECT_EQ(w.Back.top(), 41);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.Plan(i).left(), 640 * i);
    // Moves the strip away first, so that center() has something to put right in both directions.
    w.Pic.move(-700, -10);
    center();
    EXPECT_EQ(w.Pic.left(), -690);
    EXPECT_EQ(w.Pic.top(), -70);
  });
}

// The strip is painted at every step of a slide; then the turn scene is read and shown.
TEST_F(SceneDisplay, ATurnSlidesStepByStepThenTheTurnSceneTakesOver) {
  struct Case {
    int16_t fast_scroll;
    int arrow;
    int step;
    int steps;
    bool ends_at_minus_49;  // the left slide's final set
  };
  // Arrow 2 moves the strip to the right and arrow 3 to the left. Fast, 18 steps of 36 make 648
  // and lead from -690 to -42; slow, 72 steps of 9 reach the same place, and both are then set to
  // -49. To the other side, 66 steps of 9 end at -1284 and 17 steps of 36 at -1302, with no final
  // correction.
  const Case cases[] = {
      {1, 2, 36, 18, true}, {0, 2, 9, 72, true}, {0, 3, -9, 66, false}, {1, 3, -36, 17, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("fast " + std::to_string(c.fast_scroll) + " arrow " + std::to_string(c.arrow));
    std::vector<int> painted;
    run(
        "HALL", "SALON", "+",
        [&] {
          g.opt_fast_scroll = c.fast_scroll;
          Click_Ima6(c.arrow);
          painted = g_painted_lefts;
        },
        true);
    std::vector<int> expected;
    for (int k = 1; k <= c.steps; ++k) expected.push_back(-690 + k * c.step);
    if (c.ends_at_minus_49) expected.push_back(-49);
    // Once the turn scene has taken over the middle panel, the strip jumps back to its centred
    // position, which is the last one painted.
    expected.push_back(-690);
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(g.scene_text_path, std::string(kPlace) + "SALON.txt");
    EXPECT_EQ(plat::ucase(g.scene_names[1]), "SALON");
    // The roles are exchanged: the turn scene is in the middle, and the scene just left is on both
    // sides as the next turn.
    EXPECT_EQ(shown(game().Plan(1)), "SALON");
    EXPECT_EQ(shown(game().Plan(0)), "HALL");
    EXPECT_EQ(shown(game().Plan(2)), "HALL");
    EXPECT_TRUE(game().Plan(1).enabled());
  }
}

// The slide covers 66 * 9 = 594 pixels, from -690 to -1284. The last position recorded is the
// centred strip after the swap, so the end of the slide is the one before it.
TEST_F(SceneDisplay, ARightTurnWithStepNineStopsAtMinus1284BeforeTheSwap) {
  std::vector<int> painted;
  run(
      "HALL", "SALON", "+",
      [&] {
        g.opt_fast_scroll = 0;
        Click_Ima6(3);
        painted = g_painted_lefts;
      },
      true);
  ASSERT_GE(painted.size(), 2u);
  EXPECT_EQ(painted[painted.size() - 2], -1284);
}

// A pan scene turns without a slide, and the turn is no zone click: even after a click on a
// side zone, the turn scene does not slide in.
TEST_F(SceneDisplay, APanSceneTurnsWithoutAnySlide) {
  // Zones 2 and 3 are the ones that make a pan scene slide in when it is entered through them; a
  // turn must not pick up such an earlier click.
  for (int16_t zone : {0, 1, 2, 3}) {
    SCOPED_TRACE("after a click on zone " + std::to_string(zone));
    std::vector<int> painted;
    run(
        "GALERIE", "COUR", "-",
        [&] {
          game().clicked_zone = zone;
          Click_Ima6(2);
          painted = g_painted_lefts;
        },
        true);
    // Holds for an empty list too: repainting in place is allowed, moving is not.
    for (int left : painted) EXPECT_EQ(left, -690);
    EXPECT_EQ(g.scene_text_path, std::string(kPlace) + "COUR.txt");
    EXPECT_EQ(shown(game().Plan(1)), "COUR");
    EXPECT_EQ(game().Plan(0).picture(), nullptr);
  }
}

TEST_F(SceneDisplay, APanSceneSlidesInFromTheSideOfTheZoneTaken) {
  struct Case {
    const char* place;
    const char* scene;
    int16_t zone;
    int steps;  // of 16 pixels; 0: no slide
    int direction;
  };
  // The slide depends on place, scene and zone together. The last three rows each change one of
  // them, to zone 1, to another place and to the scene Salle2, and nothing moves.
  const Case cases[] = {
      {"D:\\OZMIRE\\maison\\", "GALERIE", 2, 41, 1},   // from -690 to -34, then -49
      {"D:\\OZMIRE\\maison\\", "GALERIE", 3, 37, -1},  // to -1282
      {"D:\\OZMIRE\\maison\\", "GALERIE", 1, 0, 0},   {"D:\\OZMIRE\\labo\\", "GALERIE", 2, 0, 0},
      {"D:\\OZMIRE\\maison\\", "Salle2", 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + c.scene + " zone " + std::to_string(c.zone));
    std::vector<int> painted;
    run(
        "GALERIE", "COUR", "-",
        [&] {
          // Set here and not through run(), which would fill in the usual place and scene.
          g.place_dir = c.place;
          g.scene_names[1] = c.scene;
          game().clicked_zone = c.zone;
          scrolling_salle();
          painted = g_painted_lefts;
        },
        true);
    // For a row without a slide this stays empty, so not even a repaint at another position is
    // accepted.
    std::vector<int> expected;
    for (int k = 1; k <= c.steps; ++k) expected.push_back(-690 + 16 * k * c.direction);
    if (c.direction > 0) expected.push_back(-49);
    if (c.steps > 0) expected.push_back(-690);
    EXPECT_EQ(painted, expected);
    if (c.steps > 0) {
      EXPECT_EQ(shown(game().Plan(1)), "GALERIE");
    }
  }
}

TEST_F(SceneDisplay, EdgePanningStopsAtItsLimits) {
  struct Case {
    int16_t fast_scroll;
    int strip;
    int moves;
    int left, top;
  };
  // One mouse move is one step, of 1 pixel when slow and 3 when fast. Strips 6 and 8 pan sideways
  // up to 48 pixels from -690, strips 7 and 9 up and down from -70 to 0 or -140. The limit is
  // tested before the step: at 3 pixels, 23 steps give -1, which still allows one more, to 2.
  const Case cases[] = {
      {0, 6, 48, -642, -70},  {0, 6, 60, -642, -70}, {0, 8, 60, -738, -70}, {0, 7, 80, -690, 0},
      {0, 9, 80, -690, -140}, {1, 6, 30, -642, -70},  // 16 steps of 3 land on the limit
      {1, 7, 30, -690, 2},  // the last step overshoots by less than one step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("strip " + std::to_string(c.strip) + " moves " + std::to_string(c.moves));
    run("HALL", "SALON", "+", [&] {
      g.opt_fast_scroll = c.fast_scroll;
      // Some rows make more moves than the distance needs, which shows that the strip stays at its
      // limit.
      for (int i = 0; i < c.moves; ++i) game().Image1_MouseMove(c.strip, 0, 0, 5, 5);
      EXPECT_EQ(game().Pic.left(), c.left);
      EXPECT_EQ(game().Pic.top(), c.top);
    });
  }
  // No pan while a video sequence holds the screen.
  run("HALL", "SALON", "+", [] {
    game().cinematic_busy = -1;
    game().Image1_MouseMove(6, 0, 0, 5, 5);
    EXPECT_EQ(game().Pic.left(), -690);
    game().cinematic_busy = 0;
  });
}

// Scenes where the arrows do nothing, and states that hold turns back.
TEST_F(SceneDisplay, SomeScenesAndStatesForbidTheTurn) {
  struct Case {
    const char* place;
    const char* scene;
    std::function<void()> setup;
    bool turns;
  };
  // The rows that do turn are near misses: CHAT204 beside chat203, and SALLE5Z beside SALLE3. The
  // lower-case chat203 shows that the case of the scene name does not matter. The last four rows
  // use an ordinary scene and hold the turn back by state alone.
  const Case cases[] = {
      {"D:\\OZMIRE\\maison\\", "STARTAL", {}, false},
      {"D:\\OZMIRE\\chateau\\", "chat203", {}, false},
      {"D:\\OZMIRE\\chateau\\", "CHAT204", {}, true},
      {"D:\\OZMIRE\\labo\\", "SALLE3", {}, false},
      {"D:\\OZMIRE\\labo\\", "SALLE5Z", {}, true},
      {"D:\\OZMIRE\\rouille\\", "JOURNAL", {}, false},
      {"D:\\OZMIRE\\maison\\", "HALL", [] { g.input_lock = -1; }, false},
      {"D:\\OZMIRE\\maison\\", "HALL", [] { g.short_lock = -1; }, false},
      {"D:\\OZMIRE\\maison\\", "HALL", [] { game().Savepic.set_visible(true); }, false},
      {"D:\\OZMIRE\\maison\\", "HALL", [] { game().wake_kind = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + c.scene);
    run("HALL", "SALON", "+", [&] {
      // The place and scene are changed after the load, so these scenes need no files of their
      // own.
      g.place_dir = c.place;
      g.scene_names[1] = c.scene;
      // Rows without a setup hold an empty function, and calling that would throw.
      if (c.setup) c.setup();
      Click_Ima6(2);
      // The path of the descriptor tells whether the turn was begun. It is compared with the
      // expected answer, so the same line covers turns that must happen and turns that must not.
      EXPECT_EQ(g.scene_text_path == std::string(c.place) + "SALON.txt", c.turns);
      EXPECT_EQ(game().Pic.left(), -690);
    });
    // Put back after the run, so that the value set by the last row's setup does not stay behind.
    game().wake_kind = 0;
  }
}

// What an arrow does besides turning: some effects come before the guards, so they happen even
// when no turn follows; the ambush and the deadly fall replace the turn.
TEST_F(SceneDisplay, TheArrowsSideEffectsAndTheTurnsTheyReplace) {
  struct Case {
    const char* place;
    const char* scene;
    std::function<void()> setup;
    bool turns;
    std::function<void(const std::string& trace)> check;
  };
  const Case cases[] = {
      {"archer", "ZOOMDORT", [] { g.input_lock = -1; }, false,
       [](const std::string& trace) {
         // The input is locked, so no turn follows, yet the sound call is in the trace: it comes
         // before the test of the lock.
         EXPECT_NE(trace.find("sound\\\\vide._\" 0"), std::string::npos) << trace;
       }},
      {"maison", "BUREAUCD",
       [] {
         // Once the victim is found, an arrow in this scene makes the second password known, again
         // in spite of the lock.
         g.victim_found = -1;
         g.input_lock = -1;
       },
       false, [](const std::string&) { EXPECT_EQ(g.second_password_known, -1); }},
      {"maison", "MAISIN01", [] { g.knockout_stage = 2; }, false,
       [](const std::string&) { EXPECT_EQ(g.knockout_stage, 99); }},
      {"maison", "MAISON08", [] { g.knockout_stage = 0; }, true,
       [](const std::string&) {
         // This row does turn: starting the timer comes on top of the turn and does not replace
         // it.
         EXPECT_TRUE(game().Timer4.enabled());
         EXPECT_EQ(game().Timer4.interval(), 1200);
       }},
      {"maison",
       "HALL",
       [] {
         // The fall needs both the flag and this scene as the target of the turn, which is why
         // slot 2 is changed from SALON.
         g.scene_names[2] = "MOTHE16";
         g.fatal_fall_armed = -1;
       },
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    run("HALL", "SALON", "+", [&] {
      g.place_dir = std::string("D:\\OZMIRE\\") + c.place + "\\";
      g.scene_names[1] = c.scene;
      if (c.setup) c.setup();
      Click_Ima6(2);
      EXPECT_EQ(g.scene_text_path == g.place_dir + "SALON.txt", c.turns);
      // Read inside the body, right after the click, when the trace already holds what the click
      // caused.
      if (c.check) c.check(plat::trace::captured());
    });
  }
}

TEST_F(SceneDisplay, AnArrowInAnEnigmaRoomLeavesTheEnigmaInsteadOfTurning) {
  run("ENIGMA4", "SALON", "+", [] {
    g.place_dir = "D:\\OZMIRE\\labo\\";
    // Both are switched on by hand, so that finding them off afterwards is the work of the arrow.
    game().Horus.set_enabled(true);
    game().NgmFire.set_visible(true);
    Click_Ima6(3);
    EXPECT_FALSE(game().Horus.enabled());
    EXPECT_FALSE(game().NgmFire.visible());
    EXPECT_NE(g.scene_text_path, g.place_dir + "SALON.txt");
    EXPECT_EQ(game().enigma_end, -1);  // the failed enigma's ending has begun
  });
}

TEST_F(SceneDisplay, PicloadShowsTheSceneAndRunsItsArrivalRules) {
  struct Case {
    const char* scene;
    std::function<void()> setup;
    const char* sound;  // the sound expected in the trace, or ""
    std::function<void()> check;
  };
  // Several rows form sequences. The trap in SALON15 sounds once and sets its flag, and MAISON16
  // clears the flag again. knockout_stage goes from -3 to -2 in MOTOMAISON and from -2 to -1 in
  // MAISON02, which does nothing while it is still -3. ARCHER3 sounds only while its count is
  // below 3 and its played flag is not set.
  const Case cases[] = {
      {"SALON15", [] { g.salon_trap_sprung = 0; }, "trap.wav",
       [] { EXPECT_EQ(g.salon_trap_sprung, -1); }},
      {"SALON15", [] { g.salon_trap_sprung = -1; }, "", {}},
      {"MAISON16", [] { g.salon_trap_sprung = -1; }, "", [] { EXPECT_EQ(g.salon_trap_sprung, 0); }},
      {"SALON01", [] { g.salon_trap_sprung = -1; }, "",
       [] { EXPECT_EQ(g.scene_names[2], "SALON15"); }},
      {"MOTOMAISON", [] { g.knockout_stage = -3; }, "", [] { EXPECT_EQ(g.knockout_stage, -2); }},
      {"MAISON02", [] { g.knockout_stage = -2; }, "aaa.wav",
       [] { EXPECT_EQ(g.knockout_stage, -1); }},
      {"MAISON02", [] { g.knockout_stage = -3; }, "", [] { EXPECT_EQ(g.knockout_stage, -3); }},
      {"ARCHER3", [] { g.archer_sound_count = 2; }, "archer.wav",
       [] {
         EXPECT_EQ(g.archer_sound_count, 3);
         EXPECT_EQ(g.archer_sound_played, -1);
       }},
      {"ARCHER3", [] { g.archer_sound_count = 3; }, "", [] { EXPECT_EQ(g.archer_sound_count, 3); }},
      {"ARCHER3", [] { g.archer_sound_played = -1; }, "",
       [] { EXPECT_EQ(g.archer_sound_count, 0); }},
      {"BMW05", {}, "_vernon.wav", [] { EXPECT_EQ(g.bmw05_voice_played, -1); }},
      {"BMW05", [] { g.bmw05_voice_played = -1; }, "", {}},
      {"POLICE", {}, "", [] { EXPECT_TRUE(game().Timer6.enabled()); }},
      {"ENIGMA4", {}, "", [] { EXPECT_TRUE(game().Horus.enabled()); }},
      {"HALL",
       {},
       "",
       [] {
         // An ordinary scene starts neither of the two, unlike POLICE and ENIGMA4 above.
         EXPECT_FALSE(game().Timer6.enabled());
         EXPECT_FALSE(game().Horus.enabled());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    std::string trace = run("HALL", "SALON", "+", [&] {
      g.scene_names[1] = c.scene;
      g.scene_names[2] = "SALON";
      // Set before the call, so that the zeros checked afterwards show that picload released them.
      g.input_lock = g.short_lock = g.closeup_shown = -1;
      if (c.setup) c.setup();
      // Drops what the load of the play screen traced; a sound found later was then started by
      // picload or after it.
      plat::trace::clear_captured();
      picload();
      if (c.check) c.check();
      EXPECT_EQ(g.input_lock, 0);
      EXPECT_EQ(g.short_lock, 0);
      EXPECT_EQ(g.closeup_shown, 0);
      EXPECT_TRUE(game().Pic.enabled());
      EXPECT_EQ(shown(game().Plan(0)), "SALON");
      EXPECT_EQ(shown(game().Plan(2)), "SALON");
    });
    // The trace writes a backslash as two, and each of those is doubled once more in the C++
    // string. Any file from the sound directory counts, so a row with an empty sound name demands
    // silence, not just the absence of one particular file.
    const bool played = trace.find("sound \"C:\\\\ORVANDESSE\\\\sound\\\\") != std::string::npos;
    if (*c.sound) {
      EXPECT_NE(trace.find(std::string("sound\\\\") + c.sound + "\" 1"), std::string::npos);
    } else {
      EXPECT_FALSE(played) << trace;
    }
  }
}

TEST_F(SceneDisplay, PicloadOfAPanSceneEmptiesTheSidePanels) {
  // The run has put SALON on the left panel before the call, so an empty panel afterwards is the
  // result of picload and not a leftover.
  run("HALL", "SALON", "+", [] {
    g.scene_names[1] = "GALERIE";
    g.scene_names[2] = "COUR";
    g.scene_kind = "-";
    picload();
    EXPECT_EQ(shown(game().Plan(1)), "GALERIE");
    EXPECT_EQ(game().Plan(0).picture(), nullptr);
    EXPECT_EQ(game().Plan(2).picture(), nullptr);
  });
}

TEST_F(SceneDisplay, PicloadOneShowsTheSceneAfterTravelAndNeverLeavesItHidden) {
  struct Case {
    const char* scene;
    const char* turn;
    bool ok;
  };
  // NOWHERE has no files. One missing scene, whether the one shown or its turn, is enough for
  // picload1 to report failure.
  const Case cases[] = {
      {"SALON", "HALL", true}, {"SALON", "NOWHERE", false}, {"NOWHERE", "HALL", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " / " + c.turn);
    run("HALL", "SALON", "+", [&] {
      g.scene_names[1] = c.scene;
      g.scene_names[2] = c.turn;
      // Made visible beforehand, so that a successful arrival has something to hide.
      game().Mouche(7).set_visible(true);
      int64_t start = plat::now_ms();
      EXPECT_EQ(picload1(), c.ok);
      // Checked for failures as well: the middle panel must not stay hidden when a scene could not
      // be read.
      EXPECT_TRUE(game().Plan(1).visible());
      if (c.ok) {
        // The comparison is exact, so a wait added to or removed from the arrival changes this
        // figure.
        EXPECT_EQ(plat::now_ms() - start, 375);
        EXPECT_EQ(shown(game().Plan(1)), "SALON");
        EXPECT_EQ(shown(game().Plan(0)), "HALL");
        EXPECT_EQ(shown(game().Plan(2)), "HALL");
        EXPECT_FALSE(game().Mouche(7).visible());
      }
    });
  }
}

TEST_F(SceneDisplay, EnableAndDisableSwitchEveryInputOfTheScene) {
  run("HALL", "SALON", "+", [] {
    Game& w = game();
    // True only if each of the seven controls is in the wanted state. all(false) therefore means
    // that none is enabled, which is stricter than the negation of all(true).
    auto all = [&](bool on) {
      bool same =
          w.Pic.enabled() == on && w.Image6(2).enabled() == on && w.Image6(3).enabled() == on;
      for (int i = 6; i <= 9; ++i) same = same && w.Image1(i).enabled() == on;
      return same;
    };
    // Disabling comes first, so that enable() has to switch the controls back on and cannot pass
    // on their starting state.
    disable();
    EXPECT_TRUE(all(false));
    enable();
    EXPECT_TRUE(all(true));
  });
}

}  // namespace
}  // namespace orv
