// The laboratory enigmas window: its load, music and way out, enigma 1's bowls and handle,
// enigma 2's lights, lamp and sun, and the window opened by the enigma video.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "objects/ngma.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/ngma_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::count;
using testing::in_order;
using testing::kInstall;
using testing::quoted;
using testing::sound;
using Events = std::vector<std::string>;

const std::string kForms = kInstall + "forms\\Ngma\\";

// The tests' own answers: bowls 0..5 show pictures 0..5; lights in their order of numbers.
const PuzzleAnswers kTestAnswers = {
    {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {80, 80, 80}, 0, 0,
    {180, 600},         {1, 2, 3, 4, 5}};

const auto starts = [](const std::string& e, const std::string& prefix) {
  return e.rfind(prefix, 0) == 0;
};

// Where to click: the middle of bowl i, light i, the handle or lamp, the exit strip.
constexpr int kBowlX[] = {228, 228, 228, 334, 334, 334};
constexpr int kBowlY[] = {202, 304, 406, 202, 304, 406};
constexpr int kLightX[] = {100, 210, 330, 420, 500};
constexpr int kLightY[] = {200, 250, 310, 345, 380};
std::string click_bowl(int i) {
  return "click " + std::to_string(kBowlX[i]) + " " + std::to_string(kBowlY[i]);
}
std::string click_light(int i) {
  return "click " + std::to_string(kLightX[i]) + " " + std::to_string(kLightY[i]);
}
const std::string kHandle = "click 440 520";
const std::string kLamp = "click 400 80";
const std::string kExit = "click 400 580";

plat::ImageData solid(int w, int h, uint32_t color) {
  plat::ImageData img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(w) * h, color);
  return img;
}

// A bowl's picture: its colour, with the number in the red component.
uint32_t bowl_color(int n) {
  return 0xFF000000u | (static_cast<uint32_t>(0x10 * (n + 1)) << 16) | 0x20;
}

class EnigmasWindow : public testing::EnigmasTest {
 protected:
  EnigmasWindow() : EnigmasTest(kTestAnswers) {}

  void SetUp() override {
    EnigmasTest::SetUp();
    for (int n = 0; n <= 7; ++n)
      write(kForms + "Image1_" + std::to_string(n) + ".bmp", solid(54, 54, bowl_color(n)));
    const int lit[5][2] = {{98, 110}, {117, 121}, {69, 73}, {75, 81}, {43, 47}};
    for (int i = 0; i <= 4; ++i)
      write(kForms + "Image2_" + std::to_string(i) + ".bmp",
            solid(lit[i][0], lit[i][1], 0xFFFFFF00));
    write(kForms + "Light_0.bmp", solid(193, 182, 0xFFFFFFA0));
    write(kForms + "Light_1.bmp", solid(200, 169, 0xFFFFFFC0));
    for (int i = 0; i <= 3; ++i)
      write(kForms + "Opn_" + std::to_string(i) + ".bmp", solid(120, 120, 0xFFFF8000));
    for (const char* bg : {"ngm1", "ngm2"})
      write(std::string("D:\\OZMIRE\\labo\\") + bg, solid(800, 600, 0xFF000100));
    for (const char* f :
         {"lock1.bit", "lock2.bit", "draw1.bit", "draw2.bit", "draw3.bit", "draw4.bit"})
      write(kInstall + f, solid(40, 40, 0xFF808080));
    machine.write(kInstall + "sound\\castle.mid", plat::make_midi({60, 64, 67, 72}, 100));
  }

  void write(const std::string& path, const plat::ImageData& img) const {
    machine.write(path, plat::encode_bmp(img));
  }

  // Opens the window for `enigma` with the option and plays the script; the trace's events.
  Events play(int enigma, const std::vector<std::string>& script, int16_t fast_scroll = 0,
              int16_t solved = 0) {
    return testing::trace_events(play_window(enigma, script, solved, fast_scroll));
  }
};

// Each click turns a bowl to its next picture, drawn over a black disc: the first shows picture
// 0, the eighth brings it back to the picture it started with.
TEST_F(EnigmasWindow, EightClicksBringABowlBackToItsFirstPicture) {
  for (int clicks : {0, 1, 2, 8}) {
    SCOPED_TRACE(clicks);
    std::vector<std::string> script(static_cast<size_t>(clicks), click_bowl(4));
    const Events events = play(1, script);
    EXPECT_EQ(count(events, sound("ngm1.wav")), static_cast<size_t>(clicks));
    const int shown = clicks == 0 ? 7 : (clicks - 1) % 8;
    EXPECT_EQ(ngma().spot_state[4], shown);
    EXPECT_EQ(ngma().spot_state[3], 7);
    const plat::Picture surface = ngma().Picture1.image();
    // Bowl 4 at (299, 269): its disc's centre shows the picture alone; a corner outside the disc
    // keeps every picture drawn there ORed into the background.
    EXPECT_EQ(surface->at(299 + 24, 269 + 22), bowl_color(shown));
    uint32_t corner = 0xFF000100 | bowl_color(7);
    for (int k = 0; k < clicks; ++k) corner |= bowl_color(k % 8);
    EXPECT_EQ(surface->at(299 + 53, 269 + 53), corner);
    EXPECT_EQ(surface->at(193 + 24, 167 + 22), bowl_color(7));
  }
}

// The handle always moves the lock; with every bowl right and the enigma not yet solved it also
// opens the drawer and solves it.
TEST_F(EnigmasWindow, TheHandleOpensTheDrawerOnlyForTheRightBowlsOnce) {
  auto to = [](int bowl, int picture) {
    return std::vector<std::string>(static_cast<size_t>(picture + 1), click_bowl(bowl));
  };
  std::vector<std::string> right;
  for (int b = 0; b <= 5; ++b) {
    const auto clicks = to(b, kTestAnswers.bowls[b]);
    right.insert(right.end(), clicks.begin(), clicks.end());
  }
  std::vector<std::string> wrong = right;
  wrong.push_back(click_bowl(5));  // bowl 5 one picture past its answer
  struct Case {
    const char* what;
    std::vector<std::string> bowls;
    int16_t solved_before;
    bool opens;
  };
  const Case cases[] = {{"right", right, 0, true},
                        {"one bowl wrong", wrong, 0, false},
                        {"right, already solved", right, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> script = c.bowls;
    script.push_back(kHandle);
    const Events events = play(1, script, 0, c.solved_before);
    EXPECT_TRUE(in_order(
        events, {sound("coffre.wav"), "picture Ngma.Lockima " + quoted(kInstall + "lock1.bit"),
                 "picture Ngma.Lockima " + quoted(kInstall + "lock2.bit")}));
    const bool drawer = std::any_of(events.begin(), events.end(), [](const std::string& e) {
      return starts(e, "picture Ngma.Drawima");
    });
    EXPECT_EQ(drawer, c.opens);
    EXPECT_EQ(count(events, sound("ecuclose.wav")), c.opens ? 1u : 0u);
    EXPECT_EQ(g.enigma_solved, (c.opens || c.solved_before != 0) ? -1 : 0);
    EXPECT_FALSE(ngma().Lockima.visible());
  }
}

// Lit lights are numbered by a counter that a switch-off sets back to 0; lights still lit keep
// their numbers.
TEST_F(EnigmasWindow, LightsAreNumberedInTheOrderTheyAreLit) {
  play(2, {click_light(0), click_light(1), click_light(2), click_light(1), click_light(1)});
  EXPECT_EQ(ngma().light_order[0], 1);
  EXPECT_EQ(ngma().light_order[1], 1);
  EXPECT_EQ(ngma().light_order[2], 3);
  EXPECT_EQ(ngma().light_count, 1);
  EXPECT_EQ(ngma().Tourne(1).picture(), ngma().Image2(1).picture());
  EXPECT_EQ(ngma().spot_state[3], 0);
}

// The lamp tries the lights: the right order opens the sun and solves the enigma, the lights
// staying lit; a wrong order, or any try once solved, puts the lights out from the last to the
// first.
TEST_F(EnigmasWindow, TheLampOpensTheSunForTheRightOrderAndOtherwisePutsTheLightsOut) {
  const std::vector<std::string> in_order_lit = {click_light(0), click_light(1), click_light(2),
                                                 click_light(3), click_light(4)};
  std::vector<std::string> solve_twice = in_order_lit;
  solve_twice.push_back(kLamp);
  solve_twice.push_back(kLamp);
  Events lights_out;
  for (int i = 4; i >= 0; --i)
    lights_out.push_back("picture Ngma.Tourne(" + std::to_string(i) + ") \"\"");

  Events events = play(2, solve_twice);
  EXPECT_TRUE(in_order(
      events, {sound("light.wav"), sound("sun.wav"), sound("sunclose.wav"), sound("light.wav")}));
  const auto sun_done =
      std::find(events.begin(), events.end(), sound("sunclose.wav")) - events.begin();
  Events after(events.begin() + sun_done, events.end());
  EXPECT_TRUE(in_order(after, lights_out));  // the second try, once solved
  EXPECT_EQ(g.enigma_solved, -1);

  std::vector<std::string> wrong = {click_light(1), click_light(0), click_light(2),
                                    click_light(3), click_light(4), kLamp};
  events = play(2, wrong);
  EXPECT_TRUE(in_order(events, lights_out));
  EXPECT_EQ(count(events, sound("sun.wav")), 0u);
  EXPECT_EQ(g.enigma_solved, 0);
  EXPECT_EQ(ngma().light_count, 0);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(ngma().light_order[i], 0);
}

// The background answers a click with a touch only between x 25 and 777 in enigmas 1 and 2.
TEST_F(EnigmasWindow, TheBackgroundTouchesOnlyAwayFromTheEdges) {
  struct Case {
    int enigma, x;
    bool touch;
  };
  for (const Case& c :
       {Case{1, 20, false}, Case{1, 25, true}, Case{2, 777, true}, Case{2, 778, false}}) {
    SCOPED_TRACE(std::to_string(c.enigma) + " at " + std::to_string(c.x));
    const Events events = play(c.enigma, {"click " + std::to_string(c.x) + " 50"});
    EXPECT_EQ(count(events, sound("touch.wav")), c.touch ? 1u : 0u);
  }
}

// The music plays only with the option; it comes round again at its end, but not once the way
// out was taken, and a file that cannot be played leaves the window silent and playable.
TEST_F(EnigmasWindow, TheMusicLoopsWhilePlayedAndNeverSpins) {
  const std::string music = "video MCIMIDI file " + quoted(kInstall + "sound\\castle.mid");
  Events events = play(2, {"wait 0.3"}, /*fast_scroll=*/0);
  EXPECT_EQ(count(events, music), 0u);

  events = play(2, {"wait 1.5", kExit, "wait 2"}, 1);
  EXPECT_GE(count(events, music), 3u);  // 0.4 s of music, three times and more
  const auto stop = std::find(events.begin(), events.end(), "video MCIMIDI Stop");
  ASSERT_NE(stop, events.end());
  EXPECT_EQ(std::count(stop, events.end(), "video MCIMIDI Play"), 0);
  EXPECT_TRUE(in_order(events, {"video MCIMIDI Stop", "video MCIMIDI Close", "unload Ngma"}));

  std::filesystem::remove(machine.host(kInstall + "sound\\castle.mid"));
  events = play(2, {"wait 2", click_light(0)}, 1);
  EXPECT_EQ(count(events, "video MCIMIDI Play"), 1u);
  EXPECT_EQ(count(events, sound("ngm2.wav")), 1u);
}

// An enigma number the laboratory does not have opens the window with only its way out.
TEST_F(EnigmasWindow, AnUnknownEnigmaShowsOnlyTheWayOut) {
  for (int enigma : {0, 5, -1}) {
    SCOPED_TRACE(enigma);
    const Events events = play(enigma, {click_bowl(0), kLamp, "click 400 50", kExit}, 1);
    EXPECT_TRUE(in_order(events, {"show Ngma modal", "unload Ngma"}));
    for (const std::string& e : events) {
      EXPECT_FALSE(starts(e, "sound")) << e;
      EXPECT_FALSE(starts(e, "video MCIMIDI file")) << e;
    }
    ngma().Tourne.for_each([](int, plat::Image& c) { EXPECT_FALSE(c.visible()); });
    EXPECT_FALSE(ngma().Poignet.visible());
    EXPECT_FALSE(ngma().Picture1.picture());
  }
}

// A click made during the lamp's animation is handled once the animation is over, not at one of
// its steps.
TEST_F(EnigmasWindow, AClickDuringAnAnimationIsHandledAfterIt) {
  static bool pushed;
  pushed = false;
  testing::present_frames_to([](const plat::Surface&) {
    Ngma& w = ngma();
    if (pushed || !w.Poignet.picture() || w.Poignet.picture() != w.Light(0).picture()) return;
    pushed = true;
    plat::push_input(
        {plat::InputEvent::MouseDown, kLightX[0], kLightY[0], plat::kLeftButton, 0, 0});
    plat::push_input({plat::InputEvent::MouseUp, kLightX[0], kLightY[0], plat::kLeftButton, 0, 0});
  });
  plat::ProgramOptions options;
  options.root = machine.root();
  options.script_lines = {kLamp, "wait 1"};
  plat::trace::clear_captured();
  plat::trace::capture(true);
  plat::run_program(options, [] { open_window(2); });
  plat::trace::capture(false);
  testing::present_frames_to(nullptr);
  const Events events = testing::trace_events(plat::trace::captured());
  EXPECT_TRUE(pushed);
  EXPECT_TRUE(in_order(events, {"picture Ngma.Poignet " + quoted(kForms + "Light_1.bmp"),
                                "picture Ngma.Poignet \"\"", sound("ngm2.wav")}));
  EXPECT_EQ(ngma().light_order[0], 1);  // lit after the lamp had tried the lights
}

// The play screen: the enigma video ends, the window opens, its way out closes it, and the
// enigma's scene shows.
TEST(EnigmasWindowFromTheVideo, TheNgmVideoOpensTheWindowAndTheEnigmasSceneFollows) {
  testing::Machine machine;
  machine.add_drive('D');
  const std::string labo = "D:\\OZMIRE\\labo\\";
  for (const char* scene : {"ENIGMA1", "LABO1"}) {
    machine.write(labo + scene + ".txt", std::string("+\r\n") + scene + "\r\n0\r\n" + scene +
                                             "\r\n0\r\n1\r\n100, 100, 300, 300\r\nLABO1\r\n0\r\n");
    machine.write(labo + scene + ".bit", plat::encode_bmp(solid(640, 480, 0xFF203040)));
  }
  machine.write(labo + "ngm1", plat::encode_bmp(solid(800, 600, 0xFF000100)));
  machine.write(
      kInstall + "video\\NGM1.avi",
      plat::make_avi(16, 12, 10,
                     std::vector<std::vector<uint32_t>>(5, std::vector<uint32_t>(192, 0xFF404040)),
                     false));
  const std::string trace =
      testing::run_headless(machine, {"click 200 171", "wait 1", kExit, "wait 1"}, [] {
        testing::load_fresh_play_screen("MARI");
        g.place_dir = "D:\\OZMIRE\\labo\\";
        g.scene_text_path = g.place_dir + "ENIGMA1.txt";
        g.current_enigma = 1;
        g.enigma_stage = 1;
        txtopen(g.scene_text_path);
        picload();
      });
  const Events events = testing::trace_events(trace);
  EXPECT_TRUE(
      in_order(events, {"video MCIWnd1 file " + quoted(kInstall + "video\\NGM1.avi"),
                        "video MCIWnd1 stopped", "load Ngma", "show Ngma modal", "unload Ngma",
                        "picture Game.Plan(1) " + quoted(labo + "ENIGMA1.bit")}));
}

}  // namespace
}  // namespace orv
