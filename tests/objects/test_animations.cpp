// The scripted picture sequences, each played in a running play screen on fixture frames and
// descriptors: their frames, sounds, waits and next scene in order and at their times, the zoom's
// crops, the fields they set, the input they hold back and give back, the hint circle and the
// murder animation's timer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "objects/animations.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

using testing::kInstall;
using testing::scene_timeline;
using Lines = std::vector<std::string>;

const std::string kDisc = "D:\\OZMIRE\\";
const std::string kPlace = kDisc + "PLACE\\";

// The frames of the installation folder and of the place, and the scenes that follow.
const std::vector<std::string> kInstallFrames = {
    "SALLEA0",   "SALLEA1",  "SALLEA2", "SALLEB0", "SALLEB1",   "SALLEB2",
    "ani001",    "cimet14t", "tombin0", "tombin1", "igorpass1", "igorpass2",
    "igorpass3", "mais23",   "IR031",   "IR032",   "IR033"};
const std::vector<std::string> kPlaceFrames = {"chat111", "VERO22BOUGE", "VERO22ZOOM", "VERO22",
                                               "LIGU23B", "LIGU23C",     "LIGU23D",    "bmw07a",
                                               "bmw07",   "cinfo"};
const std::vector<std::string> kScenes = {"ENIGMA1", "ENIGMA2", "ENIGMA4", "SALLEA",
                                          "SALLEB",  "roger14", "verozoi", "telemire"};

class Animations : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    player = "PAUL";
  }
  void write_fixtures() const {
    testing::write_fixture_place(machine, kInstall, kInstallFrames, {});
    testing::write_fixture_place(machine, kPlace, kPlaceFrames, kScenes);
    testing::write_fixture_place(machine, kDisc + "archer\\", {}, {"gro2"});
    testing::write_fixture_place(machine, kDisc + "labo\\", {}, {"porte00"});
  }

  // Inside a running play screen: a fresh record in the fixture place, the scene panel, the icon
  // bar, the arrows and the idle portrait as the play screen has them.
  static void fresh_place() {
    g = GameState{};
    g.install_dir = kInstall;
    g.disc_dir = kDisc;
    g.place_dir = kPlace;
    g.player_char = "PAUL";
    g.selected_slot = -1;
    g.scene_names[1] = "START";
    Game& w = game();
    w.Plan(1).set_enabled(true);
    w.Ikones(0).set_enabled(true);
    w.Gamer.set_enabled(true);
  }

  // Whether everything a sequence may take away is back.
  static bool input_back(bool panel) {
    Game& w = game();
    return g.input_lock == 0 && g.short_lock == 0 && g.info_screen_active == 0 &&
           w.Plan(1).enabled() == panel && w.Ikones(0).enabled() && w.Image6(2).enabled() &&
           w.Image6(3).enabled() && w.Gamer.enabled();
  }
};

struct Sequence {
  const char* name;
  std::function<void()> run;
  std::function<void()> setup;
  Lines expected;  // with every frame and scene present, sounds missing (the default sound
                   // stands in for the synchronous ones: 200 ms); a scene read settles in 5 ms
  std::function<bool()> fields;
  bool panel_back = true;  // the scene panel is enabled again (the tape recorder leaves it)
};

const std::vector<Sequence>& sequences() {
  // clang-format off
  static const std::vector<Sequence> all = {
      {"anim_abcd at stage 2", [] { anim_abcd("SALLEB"); }, [] { g.enigma_stage = 2; },
       {"0 sound herse 1", "0 pic SALLEB0", "113 pic SALLEB1", "226 pic SALLEB2", "689 pic ", "694 pic S_ENIGMA2", "694 end"},
       [] { return g.current_enigma == 2; }},
      {"anim_abcd at stage 4", [] { anim_abcd("SALLED"); }, [] { g.enigma_stage = 4; },
       {"0 sound herse 1", "689 pic ", "694 pic S_ENIGMA4", "694 end"},
       [] { return g.current_enigma == 4; }},
      {"anim_inverse at stage 1", anim_inverse, [] { g.enigma_stage = 1; g.scene_names[1] = "ENIGMA1"; },
       {"0 sound herse 1", "0 pic SALLEA2", "113 pic SALLEA1", "226 pic SALLEA0", "544 pic S_SALLEA", "544 end"},
       [] { return g.input_lock == 0; }},
      {"roger_anim", roger_anim, nullptr,
       {"0 sound pour 0", "200 pic ani001", "950 sound sortez 1", "1893 pic S_roger14", "1893 end"},
       [] { return g.cheval_scene_done == -1 && !game().Ani(0).visible(); }},
      {"tombe_open before the cave's exit", tombe_open, nullptr,
       {"0 pic cimet14t", "0 sound _put 0", "950 sound tombal 1", "950 pic tombin0", "1200 pic tombin1", "1700 pic ", "3700 sound tombe 0", "4655 pic S_gro2", "4655 end"},
       [] { return g.place_dir == kDisc + "archer\\"; }},
      {"tombe_open after it", tombe_open, [] { g.cave_exit_found = -1; },
       {"0 pic cimet14t", "0 sound _put 0", "950 sound tombal 1", "950 pic tombin0", "1200 pic tombin1", "1700 pic ", "3705 pic S_gro2", "3705 end"},
       [] { return g.place_dir == kDisc + "archer\\"; }},
      {"animation_igor", animation_igor, nullptr,
       {"0 sound igorpas 1", "1063 pic igorpass1", "1163 pic igorpass2", "1313 pic igorpass3", "1413 pic chat111", "1413 end"},
       nullptr},
      {"anim_veronique", anim_veronique, nullptr,
       {"0 sound ecu0 1", "0 pic VERO22BOUGE", "250 pic VERO22ZOOM", "1000 pic VERO22", "1000 sound ecuclose 1", "1055 pic S_verozoi", "1055 end"},
       nullptr},
      // The portrait talks for 0.925 s after the bicycle's line.
      {"velo_ok", velo_ok, nullptr,
       {"0 sound _velo 1", "1175 pic mais23", "2425 sound step1 0", "2625 sound crack 1", "2625 end"},
       [] { return g.vehicle_ready == -1; }},
      {"anim_hole", anim_hole, nullptr,
       {"100 pic LIGU23B", "100 sound hole 1", "225 pic LIGU23C", "275 pic LIGU23D", "275 sound hole1 1", "275 end"},
       [] { return g.ligu_hole_opened == -1; }},
      {"anim_porte", anim_porte, nullptr,
       {"0 sound ecuopen 1", "50 pic IR031", "125 pic IR032", "135 pic IR033", "150 pic S_porte00", "150 end"},
       [] { return g.place_dir == kDisc + "labo\\"; }},
      {"magneto_bm", magneto_bm, nullptr,
       {"0 pic bmw07a", "0 sound magneto 0", "200 pic bmw07", "225 end"},
       [] { return g.tape_played == -1; }, false},
      {"centre_info 2", [] { centre_info(2); }, [] { g.news_step = 2; g.news_pending = -1; },
       {"0 pic cinfo", "0 sound info1 1", "33880 pic S_telemire", "33880 end"},
       [] { return g.news_step == 3 && g.news_pending == 0; }},
  };
  // clang-format on
  return all;
}

TEST_F(Animations, EachPlaysItsStepsInOrderAtItsPaceAndSetsItsFields) {
  write_fixtures();
  run([] {
    plat::trace::capture(true);
    for (const Sequence& s : sequences()) {
      SCOPED_TRACE(s.name);
      fresh_place();
      if (s.setup) s.setup();
      EXPECT_EQ(scene_timeline(s.run), s.expected);
      if (s.fields) {
        EXPECT_TRUE(s.fields());
      }
      EXPECT_TRUE(input_back(s.panel_back));
    }
  });
}

// Without a single frame, sound or descriptor, every sequence still runs to its end and gives the
// play screen its input back.
TEST_F(Animations, MissingFilesNeverLeaveALockSetOrAControlDisabled) {
  run([] {
    for (const Sequence& s : sequences()) {
      SCOPED_TRACE(s.name);
      fresh_place();
      if (s.setup) s.setup();
      s.run();
      EXPECT_TRUE(input_back(s.panel_back));
    }
  });
}

// A picture whose pixels tell where they come from: x in the upper bits, y in the lower ones.
std::vector<uint8_t> coded_picture() {
  plat::ImageData img;
  img.width = 640;
  img.height = 480;
  img.pixels.resize(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) img.pixels[y * 640 + x] = 0xFF000000u | (x << 12) | y;
  return plat::encode_bmp(img);
}

// The source pixel that the scene panel's top-left corner shows, at every frame presented while
// the panel holds a picture: "x,y".
Lines g_corners;
void record_corners() {
  testing::present_frames_to([](const plat::Surface&) {
    const plat::Picture shown = game().Plan(1).image();
    if (!shown) return;
    const uint32_t px = shown->at(0, 0) & 0xFFFFFF;
    const std::string corner = std::to_string(px >> 12) + "," + std::to_string(px & 0xFFF);
    if (g_corners.empty() || g_corners.back() != corner) g_corners.push_back(corner);
  });
}

// The door's last frame zooms in three crops, each shown before its wait; then the room's
// scene, or for the third enigma its video and no scene.
TEST_F(Animations, TheDoorZoomsThroughItsLastFrameIntoTheEnigma) {
  write_fixtures();
  machine.write(kInstall + "SALLEX2.bit", coded_picture());
  record_corners();
  std::string trace = run(
      [] {
        fresh_place();
        g.enigma_stage = 3;
        g_corners.clear();
        anim_abcd("SALLEX");
        EXPECT_EQ(g.current_enigma, 3);
        EXPECT_EQ(game().playing_enigma, -1);
        EXPECT_EQ(game().ImagDir.picture(), nullptr);
        EXPECT_EQ(g.input_lock, 0);
      },
      {}, false);
  testing::present_frames_to(nullptr);
  EXPECT_EQ(g_corners, (Lines{"0,0", "60,50", "120,100", "180,150"}));
  EXPECT_NE(trace.find("NGM3.avi"), std::string::npos);
  EXPECT_EQ(trace.find("ENIGMA3"), std::string::npos);
}

// The zoom into a new scene shows two crops of the old picture, each painted at once, then the
// new picture; the scratch copy stays hidden and is emptied.
TEST_F(Animations, TheZoomShowsTwoCropsOfTheOldPictureThenTheNewOne) {
  machine.write(kPlace + "OLD.bit", coded_picture());
  testing::write_fixture_place(machine, kPlace, {"NEW"}, {});
  record_corners();
  run(
      [] {
        fresh_place();
        g_corners.clear();
        game().Plan(1).set_picture(plat::load_picture(kPlace + "OLD.bit"));
        plat::repaint();
        g.scene_names[1] = "NEW";
        g.previous_scene = "OLD";
        zzz();
        EXPECT_EQ(g.zoom_drawn, -1);
        EXPECT_EQ(g.previous_scene, "");
        EXPECT_FALSE(game().Savepic.visible());
        EXPECT_EQ(game().Savepic.picture(), nullptr);
      },
      {}, false);
  testing::present_frames_to(nullptr);
  ASSERT_EQ(g_corners.size(), 4u);  // the last one is the new picture's
  EXPECT_EQ(Lines(g_corners.begin(), g_corners.begin() + 3), (Lines{"0,0", "60,50", "120,100"}));
}

// An arrow clicked while a sequence lets events run does not turn the scene under it.
TEST_F(Animations, AQueuedArrowClickDoesNotTurnTheSceneInsideASequence) {
  write_fixtures();
  testing::write_fixture_place(machine, kPlace, {}, {"TURNED"});
  testing::write_fixture_place(machine, kDisc + "labo\\", {}, {"TURNED"});
  const struct {
    const char* name;
    void (*run)();
  } cases[] = {{"animation_igor", animation_igor},
               {"anim_veronique", anim_veronique},
               {"anim_porte", anim_porte},
               {"zzz", zzz}};
  run([&] {
    plat::trace::capture(true);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      fresh_place();
      g.scene_names[1] = "chat111";
      g.scene_names[2] = "TURNED";
      g.scene_kind = "-";
      // A left click on the left arrow, waiting in the queue.
      plat::push_input({plat::InputEvent::MouseDown, 40, 380, plat::kLeftButton, 0, 0});
      plat::push_input({plat::InputEvent::MouseUp, 40, 380, plat::kLeftButton, 0, 0});
      const Lines timeline = scene_timeline(c.run);
      for (const std::string& line : timeline) EXPECT_EQ(line.find("S_TURNED"), std::string::npos);
      EXPECT_TRUE(game().Image6(2).enabled());
    }
  });
}

// The hint circle shrinks about the pointer over ten painted steps to nothing, then hides; it plays
// once until the next click, and only for a perceptive player.
TEST_F(Animations, TheHintCircleShrinksOnceUntilTheNextClick) {
  static Lines circles;
  testing::present_frames_to([](const plat::Surface&) {
    const Shape& c = game().Shape1;
    if (!c.visible()) return;
    const std::string seen =
        std::to_string(c.left()) + "," + std::to_string(c.top()) + " " + std::to_string(c.width());
    if (circles.empty() || circles.back() != seen) circles.push_back(seen);
  });
  std::vector<Lines> hovers;
  run(
      [&] {
        fresh_place();
        g.zone_count = 1;
        g.zone_rects[1][1] = 200, g.zone_rects[2][1] = 100, g.zone_rects[3][1] = 400;
        g.zone_rects[4][1] = 300;
        auto hover = [&](int16_t perception) {
          g.attr_perception = perception;
          plat::repaint();
          circles.clear();
          game().Plan_MouseMove(1, 0, 0, 300, 200);
          plat::repaint();
          hovers.push_back(circles);
          EXPECT_FALSE(game().Shape1.visible());
        };
        hover(83);
        hover(83);
        g.hint_shown = 0;  // a scene click
        hover(82);
        hover(83);
      },
      {}, false);
  testing::present_frames_to(nullptr);
  Lines shrinking;
  for (int step = 0; step <= 10; ++step)
    shrinking.push_back(std::to_string(180 + 12 * step) + "," + std::to_string(80 + 12 * step) +
                        " " + std::to_string(240 - 24 * step));
  ASSERT_EQ(hovers.size(), 4u);
  EXPECT_EQ(hovers[0], shrinking);
  EXPECT_EQ(hovers[1], Lines{});
  EXPECT_EQ(hovers[2], Lines{});
  EXPECT_EQ(hovers[3], shrinking);
}

TEST_F(Animations, TheMurderTimerIsSlowerForADeftPlayer) {
  run([] {
    for (int16_t dexterity : {76, 77}) {
      fresh_place();
      g.attr_dexterity = dexterity;
      killer();
      EXPECT_EQ(g.murder_frame, 10);
      EXPECT_TRUE(game().crime.enabled());
      EXPECT_EQ(game().crime.interval(), dexterity == 76 ? 20 : 33);
      game().crime.set_enabled(false);
    }
  });
}

}  // namespace
}  // namespace orv
