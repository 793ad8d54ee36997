// The knock-outs and the wake-ups after their interludes: the ambush of the house played through
// from the turn that strikes to the turn after waking, each knock-out's frames and sounds and
// where its wake-up leaves the player, the danger meter after Saint-Hermon, and the house's door
// scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/state.h"
#include "flow/knockouts.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/video_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using namespace testing;
using Events = std::vector<std::string>;

// The directories end in a backslash because the scene, frame and sound names are appended to them
// directly.
const std::string kHouse = kDisc + "maison\\";
const std::string kCastle = kDisc + "chateau\\";
const std::string kRouille = kDisc + "rouille\\";
const std::string kRiver = kDisc + "eaux\\";
const std::string kForms = kInstall + "forms\\Game\\";

// The trace line for a picture put in the scene view, Plan(1). The path has to match the one SetUp
// writes the frames under, since the tests compare whole lines.
std::string frame(const std::string& name) {
  return "picture Game.Plan(1) " + quoted(kInstall + name + ".bit");
}
// The trace line for a change of portrait: face("Marc", 4) expects the file Marc_4.bmp under
// kForms. SetUp stores frames 0 to 4 of each set.
std::string face(const std::string& set, int n) {
  return "picture Game.Portrait " + quoted(kForms + set + "_" + std::to_string(n) + ".bmp");
}
// The trace line for opening a video. It is expected even when the file is not on the machine,
// which the test of the five knock-outs relies on.
std::string video(const std::string& file) {
  return "video MCIWnd1 file " + quoted(kInstall + "video\\" + file);
}
// Taking the picture out of the scene view is traced as an empty path. Each knock-out ends with
// it, just before its interlude.
const std::string kCleared = "picture Game.Plan(1) \"\"";

// A scene of `place` with one zone, turned towards `turn`.
void write_turning_scene(const Machine& m, const std::string& place, const std::string& name,
                         const std::string& turn, uint32_t pixel) {
  // The text names the scene to turn to: with MAISON_ESCALIER given for MAISIN01, a click at 600,
  // 400 in the ambush test can end on the staircase.
  write_scene(m, place, name, pixel);
  m.write(place + name + ".txt", "+\r\n" + name + "\r\n0\r\n" + turn +
                                     "\r\n0\r\n1\r\n10, 10, 100, 100\r\n" + name + "\r\n0\r\n");
}

// Puts the pictures, sounds and scenes the routines use on the test machine. The interlude videos
// are left out on purpose: a test that wants one to play writes it itself, and elsewhere the
// interlude ends at once.
class Knockouts : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // The frames share one grey, so the tests tell them apart by path in the trace. The grey is
    // neither black nor white, so even white0 and white1 cannot satisfy the pixel checks of the
    // ambush test.
    for (const char* f :
         {"chat230", "a2",    "a21", "a22",     "a23",     "a24",     "a25",     "a26",    "a27",
          "a2a",     "a3",    "a4",  "a5",      "_alf5",   "_alf6",   "_alf7",   "white0", "white1",
          "_s1",     "_s2",   "_s3", "rouil30", "croche1", "croche2", "croche3", "rfad1",  "rfad2",
          "rfad3",   "rfad4", "2R1", "2R2",     "2R3",     "_mz"})
      machine.write(kInstall + f + ".bit", plat::encode_bmp(*solid(8, 8, 0xFF404040)));
    for (const char* s :
         {"assomer.wav", "assomer0.wav", "igorbis.wav", "_porte.wav", "_portef.wav"})
      machine.write(kInstall + "sound\\" + s, plat::make_wave(200, 300));
    // These two last 500 ms, not 200. The times expected when Paul wakes depend on it.
    for (const char* s : {"darig.wav", "diwalk.wav"})
      machine.write(kInstall + "sound\\" + s, plat::make_wave(500, 300));
    for (const char* set : {"Marie", "Alice", "Paul", "Marc"})
      for (int f = 0; f <= 4; ++f)
        store_picture(std::string(set) + "_" + std::to_string(f), 0xFF000000u + f);
    // The frames of the danger meter; the run back to safe reads 6 down to 0.
    for (int f = 0; f <= 18; ++f) store_picture("Image2_" + std::to_string(f), 0xFF100000u + f);
    store_picture("Image1_2", 0xFF777777);
    write_turning_scene(machine, kHouse, "MAISIN01", "MAISON_ESCALIER", 0xFF336699);
    write_scene(machine, kHouse, "MAISON_ESCALIER", 0xFF993366);
    write_scene(machine, kHouse, "SALON01");
    write_scene(machine, kHouse, "MAISON08");
    write_scene(machine, kHouse, "MAISON07");
    write_scene(machine, kCastle, "PRISON06");
    write_scene(machine, kRouille, "2R");
    write_scene(machine, kRiver, "RIVI06");
  }

  // The player standing in `scene` of `place`, shown.
  static void stand(const std::string& place, const std::string& scene) {
    // The place is set first because show_scene is given just the file name.
    g.place_dir = place;
    show_scene(scene + ".txt");
  }
};

// Marc turns at MAISIN01 with the ambush armed: struck down, the pendulum, and awake where he
// fell. Keys and the icon bar are tried while he is struck and while he wakes; they do nothing.
TEST_F(Knockouts, StruckFromBehindInTheHouseAndAwakeWhereHeFell) {
  player = "MARC";
  machine.write(kInstall + "video\\pendule.avi", video_of(15));
  Game& w = game();
  // What the viewport's middle showed: the black of the blow's fade, the white of the waking.
  bool black_after_blow = false, white_before_waking = false, input_locked = false;
  // Set at the first frame that finds the interlude playing and not reset after, so it splits the
  // frames into those of the blow and those of the waking.
  bool video_seen = false;
  int pushes = 0;
  present_frames_to([&](const plat::Surface& screen) {
    const uint32_t middle = screen.row(211)[320];
    // wake_kind is 0 before the blow and again after the waking. Frames from those times are
    // skipped, so a black or white pixel there proves nothing by mistake.
    if (w.wake_kind == 0) return;
    if (g.input_lock != 0) input_locked = true;
    if (w.playing_pendulum == -1) video_seen = true;
    // With the scene view empty, the black comes from the fade and not from a picture.
    if (!video_seen && w.Plan(1).picture() == nullptr && middle == 0xFF000000u)
      black_after_blow = true;
    if (video_seen && middle == 0xFFFFFFFFu) white_before_waking = true;
    // Once while struck and once while waking: quick save, quick load, the menu, the menu icon.
    if (w.Savepic.visible() || pushes == (video_seen ? 2 : 1)) return;
    // The count goes up to 1 before the video and is then held there; once the video has been seen
    // the limit is 2, which allows one more round. Nothing is pushed while the layer is visible.
    ++pushes;
    for (int key : {plat::kKeyF2, plat::kKeyF1, plat::kKeyEscape})
      plat::push_input({plat::InputEvent::KeyDown, 0, 0, 0, 0, key});
    plat::push_input({plat::InputEvent::MouseDown, 711, 533, plat::kLeftButton, 0, 0});
    plat::push_input({plat::InputEvent::MouseUp, 711, 533, plat::kLeftButton, 0, 0});
  });
  // A save is present, so a quick load that got through would not merely miss its file.
  machine.write(kInstall + "SAVE\\savegame0", std::string("not read"));
  // The last argument turns headless off, because the pixel checks and the pushed keys depend on
  // frames being presented.
  const std::string trace = run(
      [] {
        stand(kHouse, "MAISIN01");
        // Stage 2 is the armed ambush: the first click turns and is struck. The stage is then 99,
        // and with that value the last click turns to the staircase without another blow.
        g.knockout_stage = 2;
        plat::trace::clear_captured();
      },
      {"click 600 400", "print knockout_stage", "wait 4", "print wake_kind", "click 600 400",
       "wait 1"},
      false);
  const Events events = trace_events(trace);
  // He gets up through the frames of his fall in reverse, _alf7 to _alf5. The scene shown after
  // the last click proves that input works again.
  EXPECT_TRUE(in_order(events, {"midi Stop",
                                "midi Close",
                                sound("assomer0.wav", 1),
                                face("Marc", 4),
                                frame("_alf5"),
                                frame("_alf6"),
                                frame("_alf7"),
                                kCleared,
                                video("pendule.avi"),
                                "state knockout_stage 99",
                                "video MCIWnd1 stopped",
                                sound("darig.wav", 0),
                                frame("white0"),
                                frame("white1"),
                                frame("_alf7"),
                                frame("_alf6"),
                                frame("_alf5"),
                                shown(kHouse, "MAISIN01"),
                                face("Marc", 0),
                                "state wake_kind 0",
                                shown(kHouse, "MAISON_ESCALIER")}))
      << trace;
  // The steps belong to wake_kind 2, Paul's waking; Marc's starts with darig.wav.
  EXPECT_EQ(count(events, sound("diwalk.wav", 0)), 0u);
  EXPECT_TRUE(black_after_blow);
  EXPECT_TRUE(white_before_waking);
  // Without this count, the checks below would also pass if no key had ever been pushed.
  EXPECT_EQ(pushes, 2);
  // The keys are refused although input_lock stays 0, so the refusal does not rest on the lock.
  EXPECT_FALSE(input_locked);
  // What a key that got through would leave behind: a written file, a message box or the title
  // window. rfind with position 0 matches at the start of the line only.
  for (const std::string& e : events) {
    EXPECT_NE(e.rfind("write ", 0), 0u) << e;
    EXPECT_NE(e.rfind("msgbox ", 0), 0u) << e;
    EXPECT_NE(e, "load Introd");
  }
  EXPECT_EQ(g.knockout_stage, 99);
}

// Each knock-out, here without its interlude video on the machine (it ends at once, and the
// player wakes all the same), then its wake-up.
TEST_F(Knockouts, EachKnockOutAndWhereItsWakeUpLeavesThePlayer) {
  // set prepares the game, routine strikes, and struck lists what must be traced before it
  // returns. woken and check cover the wake-up, which runs later from the event loop.
  struct Case {
    const char* name;
    const char* player;
    std::function<void()> set;
    void (*routine)();
    Events struck;
    int16_t wake_kind;  // while the interlude plays
    Events woken;
    std::function<void()> check;
  };
  auto carried = [] {
    std::vector<int> out;
    for (int i = 0; i <= g.inventory_last; ++i) out.push_back(g.inventory[i]);
    return out;
  };
  // inventory_last is the index of the last object, not a count, and is -1 when nothing is
  // carried. Starting from -1, the five objects of the castle case fill places 0 to 4 and leave it
  // at 4.
  auto carrying = [](std::initializer_list<int16_t> objects) {
    g.inventory.fill(-1);
    g.inventory_last = -1;
    for (int16_t n : objects) g.inventory[++g.inventory_last] = n;
  };
  const Case cases[] = {
      {"the castle",
       "MARI",
       [&] {
         stand(kCastle, "PRISON06");
         carrying({10, 4, 3, 8, 9});
         // The held flags use -1 for yes and 0 for no. Setting them all lets the check tell those
         // the knock-out clears from the one it keeps.
         g.pentagon_held = g.pentagram_held = g.goblets_held = g.flasks_held = -1;
       },
       assomer,
       {sound("assomer.wav", 1), face("Marie", 3), "midi Stop", "midi Close", frame("chat230"),
        frame("a2"), frame("a21"), frame("a22"), frame("a23"), frame("a24"), frame("a25"),
        frame("a26"), frame("a27"), kCleared, video("pendule.avi")},
       1,
       {frame("a2a"), frame("a3"), frame("a4"), frame("a5"), shown(kCastle, "PRISON06"),
        face("Marie", 0)},
       [&] {
         // Of 10, 4, 3, 8 and 9, the objects 4 and 9 remain, moved up to the first two places. The
         // flasks stay held here, unlike at Saint-Hermon.
         EXPECT_EQ(carried(), (std::vector<int>{4, 9}));
         EXPECT_EQ(g.pentagon_held, 0);
         EXPECT_EQ(g.pentagram_held, 0);
         EXPECT_EQ(g.goblets_held, 0);
         EXPECT_EQ(g.flasks_held, -1);
         EXPECT_EQ(g.place_dir, kCastle);
       }},
      {"Paul in the house",
       "PAUL",
       [] {
         stand(kHouse, "MAISIN01");
         // Already at 99, and the check wants it there after the waking too.
         g.knockout_stage = 99;
       },
       assomer_back,
       {"midi Stop", "midi Close", sound("assomer0.wav", 1), face("Paul", 4), frame("_alf5"),
        frame("_alf6"), frame("_alf7"), kCleared, video("paulwait.avi")},
       2,
       {sound("diwalk.wav", 0), sound("darig.wav", 0), frame("white0"), frame("white1"),
        frame("_alf7"), frame("_alf6"), frame("_alf5"), shown(kHouse, "MAISIN01"), face("Paul", 0)},
       [] { EXPECT_EQ(g.knockout_stage, 99); }},
      {"Alice in the living room",
       "ALIC",
       [] {
         stand(kHouse, "SALON01");
         g.knockout_stage = 99;
       },
       assomer_salon,
       {"midi Stop", "midi Close", sound("assomer0.wav", 1), face("Alice", 4), frame("_s1"),
        frame("_s2"), frame("_s3"), kCleared, video("pendule.avi")},
       3,
       {sound("darig.wav", 0), frame("_s3"), frame("_s2"), frame("_s1"), shown(kHouse, "SALON01"),
        face("Alice", 0)},
       [] { EXPECT_EQ(g.knockout_stage, 99); }},
      {"Saint-Hermon",
       "MARC",
       [&] {
         stand(kRouille, "2R");
         carrying({10, 3, 8, 9, 12, 6});
         g.pentagon_held = g.pentagram_held = g.goblets_held = g.flasks_held = -1;
         g.glass_state = 2;
       },
       assomer0,
       {"midi Stop", "midi Close", frame("rouil30"), frame("croche1"), frame("croche2"),
        frame("croche3"), sound("assomer0.wav", 1), face("Marc", 4), frame("rouil30"),
        frame("rfad1"), frame("rfad2"), frame("rfad3"), frame("rfad4"), kCleared,
        video("meanwhile3.avi")},
       4,
       {frame("2R1"), frame("2R2"), frame("2R3"), shown(kRouille, "2R"), face("Marc", 0)},
       [&] {
         // More is lost than at the castle: object 9 goes too, the flasks with it, and just 6 is
         // left.
         EXPECT_EQ(carried(), std::vector<int>{6});
         EXPECT_EQ(g.flasks_held, 0);
         EXPECT_EQ(g.glass_state, 0);
         EXPECT_EQ(g.objects_stolen, -1);
         EXPECT_EQ(g.rouille_knockout_done, -1);
         Game& w = game();
         // The waking leaves the timer running, to step the meter down by 1 every 40 ms until it
         // reaches 0.
         EXPECT_TRUE(w.MortTimer.enabled());
         EXPECT_EQ(w.MortTimer.interval(), 40);
         EXPECT_EQ(w.meter_target, 0);
         EXPECT_EQ(w.meter_step, -1);
       }},
      {"the river",
       "ALIC",
       [] {
         stand(kRiver, "RIVI06");
         game().Plan(1).set_mouse_icon(nullptr);  // so that the neutral pointer shows
       },
       assomer_eaux,
       {"midi Stop", "midi Close", "pointer Game.Plan(1) " + quoted(kForms + "Image1_2.bmp"),
        sound("igorbis.wav", 1), face("Alice", 4), kCleared, video("pendule.avi")},
       5,
       {shown(kRiver, "RIVI06"), face("Alice", 0)},
       [] { EXPECT_EQ(g.place_dir, kRiver); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player = c.player;
    run([&] {
      Game& w = game();
      c.set();
      // Enabled beforehand, so that finding it disabled after the blow shows that the routine did
      // it.
      w.Gamer.set_enabled(true);
      // The trace starts after set, so the scene shown while preparing is not taken for part of
      // the knock-out.
      start_trace();
      c.routine();
      EXPECT_TRUE(in_order(events(), c.struck)) << joined(events());
      // The routine has returned with the interlude still pending. wake_kind is what tells reanim
      // which wake-up to play.
      EXPECT_EQ(w.wake_kind, c.wake_kind);
      EXPECT_EQ(g.input_lock, 0);
      EXPECT_FALSE(w.Gamer.enabled());
      EXPECT_FALSE(w.Plan(1).enabled());
      EXPECT_EQ(w.playing_pendulum, -1);

      // The video that cannot be played ends at once.
      start_trace();
      // One pass of events delivers the end of the video, and the whole wake-up runs inside it:
      // wake_kind is back to 0 when it returns.
      plat::do_events();
      EXPECT_TRUE(in_order(events(), c.woken)) << joined(events());
      EXPECT_EQ(w.wake_kind, 0);
      EXPECT_TRUE(w.Plan(1).enabled());
      EXPECT_TRUE(w.Ikones(0).enabled());
      EXPECT_TRUE(w.Gamer.enabled());
      c.check();
    });
    // gtest tears down once per test, so the loop does it between cases. It runs again after the
    // last case and must bear being repeated.
    TearDown();
  }
}

TEST_F(Knockouts, PaulWaitsASecondAndHearsStepsBeforeHeWakes) {
  player = "PAUL";
  run([] {
    stand(kHouse, "MAISIN01");
    // The wake-up is called directly, with no knock-out before it; this value alone selects
    // Paul's.
    game().wake_kind = 2;
    const std::vector<std::string> timeline = scene_timeline(reanim);
    ASSERT_GE(timeline.size(), 2u);
    // After a wait of 1000 ms the steps play to their end, as the 0 asks; they last 500 ms, so
    // darig follows at 1500.
    EXPECT_EQ(timeline[0], "1000 sound diwalk 0");
    EXPECT_EQ(timeline[1], "1500 sound darig 0");
  });
}

// After Saint-Hermon the danger meter runs back from frame 6 to the safe frame, one frame a tick
// of 40 ms.
TEST_F(Knockouts, AfterSaintHermonTheMeterRunsBackToSafe) {
  player = "MARC";
  const std::string trace = run(
      [] {
        stand(kRouille, "2R");
        game().wake_kind = 4;
        reanim();
        // Dropping the trace once reanim has returned leaves the frames the timer draws
        // afterwards.
        plat::trace::clear_captured();
      },
      {"wait 1"});
  std::vector<std::pair<int64_t, std::string>> frames;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    // A trace line starts with its time in ms. stoll reads that number and stops at the text after
    // it, and substr keeps the event without the time.
    const size_t at = line.find("picture Game.Deathplan ");
    if (at != std::string::npos) frames.emplace_back(std::stoll(line), line.substr(at));
  }
  // Frames 6 to 0 make seven, 240 ms from first to last, well within the second waited. Stopping
  // here on another count keeps the loop below from reading past the end.
  ASSERT_EQ(frames.size(), 7u) << trace;
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(frames[i].second, "picture Game.Deathplan " +
                                    quoted(kForms + "Image2_" + std::to_string(6 - i) + ".bmp"));
    if (i > 0) {
      EXPECT_EQ(frames[i].first - frames[i - 1].first, 40);
    }
  }
}

TEST_F(Knockouts, TheHouseDoorOpensOnlyAtMaison08BeforeTheAmbushIsArmed) {
  struct Case {
    const char* scene;
    int16_t stage;
    bool opens;
  };
  // Stage -1 opens the door and -2 does not, so the test is for that exact value and not for a
  // negative one. The last case has the right stage in the wrong scene.
  const Case cases[] = {
      {"MAISON08", -1, true}, {"MAISON08", 0, false},  {"MAISON08", -2, false},
      {"MAISON08", 2, false}, {"MAISON07", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.stage));
    run([&] {
      g.place_dir = kHouse;
      // The current scene is named by hand instead of being shown, so the timeline holds just what
      // the routine does.
      g.scene_names[1] = c.scene;
      g.knockout_stage = c.stage;
      g.hint_shown = 0;
      const std::vector<std::string> timeline = scene_timeline(assomer_start);
      if (c.opens) {
        // The door opens for 1.25 s, then the hall again.
        EXPECT_EQ(timeline,
                  (std::vector<std::string>{"0 sound _porte 1", "0 pic _mz", "1250 sound _portef 1",
                                            "1250 pic MAISON08", "1250 end"}));
      } else {
        // Otherwise the routine returns at once, with no sound, picture or wait.
        EXPECT_EQ(timeline, std::vector<std::string>{"0 end"});
      }
      // Opening moves the stage from -1 to 0, one of the values that keep the door shut, so the
      // scene plays once.
      EXPECT_EQ(g.knockout_stage, c.opens ? 0 : c.stage);
      EXPECT_EQ(g.hint_shown, c.opens ? -1 : 0);
      EXPECT_TRUE(game().Plan(1).enabled());
    });
    TearDown();
  }
}

}  // namespace
}  // namespace orv
