// Enigmas 3 and 4 of the laboratory enigmas window: the columns and the triangle; the levers, the
// compass, the ball, the slider and the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/state.h"
#include "objects/ngma.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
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

// The tests' own answers: columns 1, 0, 3, 2, 1; levers 160, 240 (the middle one moved and
// brought back) and 320; the compass 0, the ball 1; the knob above 300 and up to 380.
const PuzzleAnswers kTestAnswers = {
    {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 0, 3, 2, 1}, {160, 240, 320}, 0, 1,
    {300, 380},         {1, 2, 3, 4, 5}};

std::string stored(const std::string& control, const std::string& file) {
  return "picture Ngma." + control + " " + quoted(kForms + file + ".bmp");
}
std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }

// Where to click: column k, the triangle, lever k (1..3) v pixels below its zone's top at `top`,
// the compass, the ball, the chain.
constexpr int kColumnTops[] = {40, 140, 260, 370, 480};
std::string column(int k) { return click(425, kColumnTops[k] + 45); }
const std::string kTriangle = click(195, 255);
std::string lever(int k, int top, int v) { return click(245 + 130 * (k - 1), top + v); }
const std::string kCompass = click(110, 175);
const std::string kBall = click(670, 175);
const std::string kChain = click(690, 450);

int64_t time_of(const std::string& trace, const std::string& event, int64_t from = 0) {
  const int64_t t = testing::trace_time(trace, event, from);
  EXPECT_GE(t, 0) << "no " << event;
  return t;
}

class LateEnigmas : public testing::EnigmasTest {
 protected:
  LateEnigmas() : EnigmasTest(kTestAnswers) {}

  void SetUp() override {
    EnigmasTest::SetUp();
    auto write = [&](const std::string& name, int w, int h, uint32_t color) {
      machine.write(kForms + name + ".bmp", plat::solid_bmp(w, h, color));
    };
    for (int c = 0; c <= 4; ++c)
      for (int s = 0; s <= 3; ++s)
        write("N3" + std::to_string(c) + "_" + std::to_string(s), 90, 90, 0xFF100000 + c * 16 + s);
    for (int f = 0; f <= 5; ++f) write("N3val_" + std::to_string(f), 80, 60, 0xFF200000 + f);
    for (int k = 1; k <= 3; ++k)
      for (int i = 0; i <= 2; ++i)
        write("Sym" + std::to_string(k) + "_" + std::to_string(i), 100, 60, 0xFF300000 + i);
    for (const char* store : {"Boussole", "Boule", "Jauge", "Opnb"})
      for (int i = 0; i <= 2; ++i)
        write(std::string(store) + "_" + std::to_string(i), 60, 60, 0xFF400000 + i);
    write("Chaine", 40, 160, 0xFF500000);
    write("Roubcur", 32, 32, 0xFF600000);
    plat::ImageData white;
    white.width = white.height = 32;
    white.pixels.assign(32 * 32, 0xFFFFFFFF);
    for (const char* pointer : {"Image3", "Picture1.MouseIcon"})
      machine.write(kForms + pointer + ".cur", plat::encode_cursor(white, true, 16, 16));
    for (const char* bg : {"3ngm", "ngm3", "ngm4"})
      machine.write(std::string("D:\\OZMIRE\\labo\\") + bg, plat::solid_bmp(800, 600, 0xFF000100));
    machine.write(kInstall + "sound\\odeharp.mid", plat::make_midi({60, 64, 67}, 100));
  }

  // Opens the window for `enigma` and plays the script; the whole trace.
  std::string play(int enigma, const std::vector<std::string>& script, int16_t solved = 0) {
    return play_window(enigma, script, solved);
  }
  Events events(int enigma, const std::vector<std::string>& script, int16_t solved = 0) {
    return testing::trace_events(play(enigma, script, solved));
  }

  // The clicks that turn every column to `states`, after the apparition.
  static std::vector<std::string> columns_to(const std::array<int16_t, 5>& states) {
    std::vector<std::string> script = {"wait 1"};
    for (int k = 0; k <= 4; ++k)
      for (int n = 0; n < states[k]; ++n) script.push_back(column(k));
    return script;
  }
};

// ---- Enigma 3 ----

// A column turns through its four states: 1 to 3 show its own stored picture in front of the
// rest, 0 hides the picture again.
TEST_F(LateEnigmas, AColumnTurnsThroughFourStatesAndIsHiddenAtTheFourth) {
  for (int clicks : {1, 2, 3, 4}) {
    SCOPED_TRACE(clicks);
    std::vector<std::string> script = {"wait 1"};
    script.insert(script.end(), static_cast<size_t>(clicks), column(2));
    const Events e = events(3, script);
    EXPECT_EQ(count(e, sound("3rot.wav")), static_cast<size_t>(clicks));
    const int state = clicks % 4;
    EXPECT_EQ(ngma().column_state[2], state);
    EXPECT_EQ(ngma().Col_ima(2).visible(), state != 0);
    if (state != 0) {
      EXPECT_EQ(ngma().Col_ima(2).picture(), ngma().N32(state).picture());
    }
    EXPECT_EQ(ngma().column_state[0], 0);
  }
}

// The triangle always plays its short animation. The right columns first play the destruction
// and then open, 7.5 quarter seconds of frames 2 to 5, and solve the enigma; wrong ones fail
// after the animation; once solved, only the failure's sound comes, before it.
TEST_F(LateEnigmas, TheTriangleOpensForTheRightColumnsOnly) {
  const Events short_animation = {stored("Valid_ima", "N3val_0"), stored("Valid_ima", "N3val_1"),
                                  stored("Valid_ima", "N3val_0")};
  std::vector<std::string> right = columns_to(kTestAnswers.columns);
  right.push_back(kTriangle);
  right.push_back(column(0));
  std::string trace = play(3, right);
  Events e = testing::trace_events(trace);
  Events wanted = {sound("3destroy.wav")};
  wanted.insert(wanted.end(), short_animation.begin(), short_animation.end());
  for (int f = 2; f <= 5; ++f) wanted.push_back(stored("Valid_ima", "N3val_" + std::to_string(f)));
  EXPECT_TRUE(in_order(e, wanted));
  EXPECT_EQ(count(e, sound("3ddestro.wav")), 0u);
  EXPECT_EQ(g.enigma_solved, -1);
  EXPECT_FALSE(ngma().Valid_ima.visible());
  const int64_t opening = time_of(trace, stored("Valid_ima", "N3val_2"));
  EXPECT_EQ(time_of(trace, stored("Valid_ima", "N3val_5")) - opening, 1125);
  // The click after the triangle is handled when the opening is over, 7.5 quarter seconds on.
  EXPECT_EQ(testing::trace_time(trace, sound("3rot.wav"), 0, true) - opening, 1875);

  std::vector<std::string> wrong = columns_to(kTestAnswers.columns);
  wrong.push_back(column(4));
  wrong.push_back(kTriangle);
  e = events(3, wrong);
  wanted = short_animation;
  wanted.push_back(sound("3ddestro.wav"));
  EXPECT_TRUE(in_order(e, wanted));
  EXPECT_EQ(count(e, stored("Valid_ima", "N3val_2")), 0u);
  EXPECT_EQ(count(e, sound("3destroy.wav")), 0u);
  EXPECT_EQ(g.enigma_solved, 0);

  right.pop_back();
  e = events(3, right, /*solved=*/-1);
  wanted = {sound("3ddestro.wav")};
  wanted.insert(wanted.end(), short_animation.begin(), short_animation.end());
  EXPECT_TRUE(in_order(e, wanted));
  EXPECT_EQ(count(e, sound("3ddestro.wav")), 1u);
  EXPECT_EQ(count(e, sound("3destroy.wav")), 0u);
  EXPECT_EQ(count(e, stored("Valid_ima", "N3val_2")), 0u);
}

// The apparition shows at activation, then the enigma's own background; its music starts 18 s
// after the window was activated.
TEST_F(LateEnigmas, TheThirdEnigmaAppearsAndItsMusicStartsEighteenSecondsLater) {
  const std::string trace = play(3, {"wait 19"});
  const Events e = testing::trace_events(trace);
  EXPECT_TRUE(in_order(
      e, {sound("voix.wav"), "picture Ngma.Picture1 " + quoted("D:\\OZMIRE\\labo\\3ngm"),
          "show Ngma modal", "picture Ngma.Picture1 " + quoted("D:\\OZMIRE\\labo\\ngm3")}));
  const int64_t music =
      time_of(trace, "video MCIMIDI file " + quoted(kInstall + "sound\\odeharp.mid")) -
      time_of(trace, "show Ngma modal");
  EXPECT_GE(music, 18000);
  EXPECT_LE(music, 18000 + 600);  // the apparition's waits come first
}

// ---- Enigma 4 ----

// A lever moves a step up in its upper band and down in its lower one, recording its top and
// showing its picture for that top (none at rest); beyond its ends and in its middle it does
// nothing, not even a sound.
TEST_F(LateEnigmas, ALeverMovesByItsBandsBetweenItsEnds) {
  struct Case {
    const char* what;
    std::vector<std::string> presses;
    int top;
    int16_t recorded;
    int sounds;
    int picture;  // shown: its index in Sym1; -1 hidden
  };
  const Case cases[] = {
      {"never moved", {}, 240, -1, 0, -1},
      {"up", {lever(1, 240, 20)}, 160, 160, 1, 1},
      {"up twice", {lever(1, 240, 20), lever(1, 160, 20)}, 80, 80, 2, 0},
      {"up at the top", {lever(1, 240, 20), lever(1, 160, 20), lever(1, 80, 20)}, 80, 80, 2, 0},
      {"the middle", {lever(1, 240, 40), lever(1, 240, 125)}, 240, -1, 0, -1},
      {"the bands' edges", {lever(1, 240, 16), lever(1, 160, 126)}, 240, 240, 2, -1},
      {"down", {lever(1, 240, 130), lever(1, 320, 130)}, 320, 320, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Events e = events(4, c.presses);
    Ngma& w = ngma();
    EXPECT_EQ(w.S1_Zone.top(), c.top);
    EXPECT_EQ(w.lever_top[1], c.recorded);
    EXPECT_EQ(count(e, sound("tirette.wav")), static_cast<size_t>(c.sounds));
    EXPECT_EQ(w.Sym1_ima.visible(), c.picture >= 0);
    if (c.picture >= 0) {
      EXPECT_EQ(w.Sym1_ima.picture(), w.Sym1(c.picture).picture());
    }
    EXPECT_EQ(w.lever_top[2], -1);
  }
}

// A drag in the knob's band moves the knob with the pointer, which becomes the drag pointer;
// beyond the stops it rests there and the pointer stays; below the band it does not move. A
// press over the knob reaches the surface, and a move without a button gives the surface its own
// pointer back.
TEST_F(LateEnigmas, TheKnobFollowsADragInItsBandBetweenItsStops) {
  const std::string drag_pointer = "pointer Ngma.Picture1 " + quoted(kForms + "Image3.cur");
  const std::string own_pointer =
      "pointer Ngma.Picture1 " + quoted(kForms + "Picture1.MouseIcon.cur");
  struct Case {
    int x, y;
    int knob;
    int16_t recorded;
    bool dragging_pointer;
    bool sound;
  };
  const Case cases[] = {{700, 530, 600, 600, false, true}, {300, 530, 284, 284, true, true},
                        {150, 543, 180, 180, false, true}, {300, 559, 284, 284, true, true},
                        {300, 560, 390, -1, false, false}, {300, 526, 390, -1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
    const Events e = events(4, {"wait 0.5", "down 400 530", "move " + at, "up " + at, "wait 0.1"});
    Ngma& w = ngma();
    EXPECT_EQ(w.Roubcur.left(), c.knob);
    EXPECT_EQ(w.slider_x, c.recorded);
    EXPECT_EQ(count(e, drag_pointer), c.dragging_pointer ? 1u : 0u);
    EXPECT_EQ(count(e, sound("roubis.wav", 3)), c.sound ? 1u : 0u);
    EXPECT_EQ(count(e, sound("knock1.wav")), 1u);  // the press on the knob
  }
  events(4, {"move 300 300", "wait 0.1"});
  EXPECT_EQ(ngma().Picture1.mouse_icon(), ngma().Image4.picture());
  EXPECT_TRUE(ngma().Image4.picture());
}

// The compass and the ball turn through three pictures, then hide again.
TEST_F(LateEnigmas, TheCompassAndTheBallTurnThroughThreeStatesAndHide) {
  for (int clicks : {1, 3, 4}) {
    SCOPED_TRACE(clicks);
    std::vector<std::string> script(static_cast<size_t>(clicks), kCompass);
    script.push_back(kBall);
    const Events e = events(4, script);
    Ngma& w = ngma();
    const int state = clicks == 4 ? -1 : clicks - 1;
    EXPECT_EQ(w.compass_state, state);
    EXPECT_EQ(w.Pyxis_ima.visible(), state >= 0);
    if (state >= 0) {
      EXPECT_EQ(w.Pyxis_ima.picture(), w.Boussole(state).picture());
    }
    EXPECT_EQ(w.ball_state, 0);
    EXPECT_EQ(w.Boule_ima.picture(), w.Boule(0).picture());
    EXPECT_EQ(count(e, sound("rotation.wav")), static_cast<size_t>(clicks + 1));
  }
}

// The chain always pulls and shows its gauge. Only every target met, each lever moved, opens the
// compass: a middle lever never moved stays unset although it is drawn at 240. The opening
// leaves the compass's state as it was.
TEST_F(LateEnigmas, TheChainOpensTheCompassOnlyWhenEveryTargetIsMet) {
  const std::vector<std::string> unset_middle = {
      "wait 0.5",     lever(1, 240, 20), lever(3, 240, 130), kBall,   kBall,
      "down 400 530", "move 356 530",    "up 356 530",       kCompass};
  std::vector<std::string> moved_middle = unset_middle;
  moved_middle.push_back(lever(2, 240, 20));
  moved_middle.push_back(lever(2, 160, 130));
  const Events chain = {sound("tir_chaine.wav"),
                        "picture Ngma.Chaine_ima " + quoted(kForms + "Chaine.bmp"),
                        stored("Jauge_ima", "Jauge_0"), stored("Jauge_ima", "Jauge_1"),
                        stored("Jauge_ima", "Jauge_2")};

  std::vector<std::string> script = unset_middle;
  script.push_back(kChain);
  Events e = events(4, script);
  EXPECT_TRUE(in_order(e, chain));
  EXPECT_EQ(ngma().slider_x, 340);
  EXPECT_EQ(count(e, sound("openpyx.wav")), 0u);
  EXPECT_EQ(g.enigma_solved, 0);

  script = moved_middle;
  script.push_back(kChain);
  script.push_back(kCompass);
  const std::string trace = play(4, script);
  e = testing::trace_events(trace);
  Events wanted = chain;
  for (const Events& more : {Events{sound("openpyx.wav")},
                             {stored("Pyxis_ima", "Opnb_0"), stored("Pyxis_ima", "Opnb_1"),
                              stored("Pyxis_ima", "Opnb_2"), stored("Pyxis_ima", "Boussole_0"),
                              sound("knock1.wav"), sound("rotation.wav")}})
    wanted.insert(wanted.end(), more.begin(), more.end());
  EXPECT_TRUE(in_order(e, wanted));
  EXPECT_EQ(ngma().lever_top[2], 240);
  EXPECT_EQ(g.enigma_solved, -1);
  const int64_t open = time_of(trace, stored("Pyxis_ima", "Opnb_0"));
  EXPECT_EQ(time_of(trace, stored("Pyxis_ima", "Opnb_1")) - open, 100);
  EXPECT_EQ(time_of(trace, stored("Pyxis_ima", "Opnb_2")) - open, 1100);
  EXPECT_EQ(time_of(trace, stored("Pyxis_ima", "Boussole_0"), open) - open, 1350);
  EXPECT_EQ(ngma().compass_state, 1);  // the click after the opening turns it on from 0

  script = moved_middle;
  script.push_back(kChain);
  e = events(4, script, /*solved=*/-1);
  EXPECT_TRUE(in_order(e, chain));
  EXPECT_EQ(count(e, sound("openpyx.wav")), 0u);
}

// A reopened window starts every enigma afresh.
TEST_F(LateEnigmas, AReopenedWindowStartsWithEverythingUnset) {
  events(4, {lever(1, 240, 20), kCompass, kBall, "down 400 530", "move 350 530", "up 350 530"});
  events(4, {});
  Ngma& w = ngma();
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.lever_top[k], -1);
  EXPECT_EQ(w.S1_Zone.top(), 240);
  EXPECT_EQ(w.compass_state, -1);
  EXPECT_EQ(w.ball_state, -1);
  EXPECT_EQ(w.slider_x, -1);
  EXPECT_EQ(w.Roubcur.left(), 390);
  events(3, {"wait 1", column(1)});
  events(3, {});
  EXPECT_EQ(ngma().column_state[1], 0);
}

}  // namespace
}  // namespace orv
