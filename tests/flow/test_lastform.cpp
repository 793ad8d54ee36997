// The final potion puzzle: the powder, the pours, the glass and the decision that hands the game
// back to the title window with its ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "flow/lastform.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/video_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::in_order;
using testing::kInstall;
using testing::quoted;
using testing::sound;
using Events = std::vector<std::string>;

const std::string kForms = kInstall + "forms\\Lastform\\";

// The tests' own potion: goblets 2, 5, 1, 3, 4.
const PuzzleAnswers kTestAnswers = {
    {0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {80, 80, 80}, 0, 0,
    {180, 600},         {2, 5, 1, 3, 4}};

// Screen points: the pots, the goblets' zones (the row lies at (0, 281)), the glass, the
// chalice, and a point of the row outside every zone.
constexpr int kPotX[] = {0, 528, 465, 593, 667, 743};
constexpr int kPotY[] = {0, 402, 377, 421, 420, 424};
constexpr int kGobletX[] = {0, 50, 130, 215, 330, 410};
constexpr int kGobletY[] = {0, 451, 446, 386, 366, 411};
std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }
std::string pot(int k) { return click(kPotX[k], kPotY[k]); }
std::string goblet(int k) { return click(kGobletX[k], kGobletY[k]); }
const std::string kGlass = click(545, 312);
const std::string kChalice = click(400, 230);
const std::string kRowOutside = click(300, 300);

std::string pointer(const std::string& file) {
  return "pointer Lastform.Picture1 " + quoted(kForms + file + ".bmp");
}

// The five pots carried to the goblets of the same number; the click on the fifth goblet ends
// the powder.
std::vector<std::string> powder() {
  std::vector<std::string> s = {"wait 0.5"};
  for (int k = 1; k <= 5; ++k) s.push_back(pot(k)), s.push_back(goblet(k));
  return s;
}
// Goblets poured in this order, each taken and poured (a pour lasts 3 quarter seconds).
std::vector<std::string> pours(const std::vector<int>& order) {
  std::vector<std::string> s;
  for (int k : order) s.push_back(goblet(k)), s.push_back(kChalice), s.push_back("wait 1");
  return s;
}

class FinalPuzzle : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    player = "MARI";
    auto write = [&](const std::string& name, int w, int h, uint32_t color) {
      machine.write(kForms + name + ".bmp", plat::encode_bmp(*testing::solid(w, h, color)));
    };
    for (int k = 1; k <= 5; ++k) {
      write("PVernon_" + std::to_string(k), 40, 40, 0xFF200000 + k);
      write("Pot_Cur_" + std::to_string(k), 32, 32, 0xFF300000 + k);
      write("Gob_Cur_" + std::to_string(k), 32, 32, 0xFF400000 + k);
    }
    for (int k = 0; k <= 5; ++k) write("Gb_" + std::to_string(k), 440, 230, 0xFF500000 + k);
    write("Glass", 40, 60, 0xFF600000);
    for (const char* p : {"Hand_Cur", "VP_Cur", "Image1"}) write(p, 32, 32, 0xFF700000);
    machine.write(testing::kLabo + "ngm5", plat::encode_bmp(*testing::solid(800, 600, 0xFF101010)));
    for (const char* s : {"gob.wav", "poudre.wav", "vers.wav"})
      machine.write(kInstall + "sound\\" + s, plat::make_wave(100, 440));
    for (const char* v : {"end.avi", "bad_end.avi"})
      machine.write(kInstall + "video\\" + v, testing::video_of(45));  // three seconds
    lastform().answers = &kTestAnswers;
  }
  void TearDown() override {
    lastform().answers = &puzzle_answers();
    PlayScreenTest::TearDown();
  }

  // The puzzle opened over a fresh play screen, then the script; the trace.
  std::string play(const std::vector<std::string>& script) {
    return run([] { open_lastform(); }, script);
  }
};

// The expected order gives the good ending one second after the last click; a transposition,
// one goblet five times, or the glass taken before the fifth pour, the bad ending at once. Either
// way the play screen goes, the title plays its ending video and the puzzle goes.
TEST_F(FinalPuzzle, TheOrderOfThePoursDecidesTheEnding) {
  struct Case {
    const char* what;
    std::vector<int> order;
    bool good;
  };
  const Case cases[] = {{"the expected order", {2, 5, 1, 3, 4}, true},
                        {"two goblets swapped", {2, 5, 3, 1, 4}, false},
                        {"one goblet five times", {2, 2, 2, 2, 2}, false},
                        {"the glass after four", {2, 5, 1, 3}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> script = powder();
    for (const std::string& line : pours(c.order)) script.push_back(line);
    for (const std::string& line : {std::string("wait 1"), kGlass, kChalice,
                                    std::string("wait 0.5"), std::string("print game_status")})
      script.push_back(line);
    const std::string trace = play(script);
    const Events e = testing::trace_events(trace);
    const std::string video = c.good ? "end.avi" : "bad_end.avi";
    EXPECT_TRUE(
        in_order(e, {"load Lastform", pointer("VP_Cur"), sound("vers.wav", 3), "unload Game",
                     "load Introd", "video MCIWnd1 file " + quoted(kInstall + "video\\" + video),
                     "unload Lastform", std::string("state game_status ") + (c.good ? "2" : "3")}))
        << testing::joined(e);
    const int64_t decided = testing::trace_time(trace, sound("vers.wav", 3), 0, true);
    EXPECT_EQ(testing::trace_time(trace, "unload Game") - decided, c.good ? 1000 : 0);
    EXPECT_EQ(std::count(e.begin(), e.end(), "unload Game"), 1);
    const Lastform& w = lastform();
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(w.pour_sequence[i + 1], i < c.order.size() ? c.order[i] : 0);
    EXPECT_EQ(w.mixture_wrong, c.order.size() == 5 ? 0 : -1);
  }
}

// The goblets' zones of the row, bounds included.
TEST_F(FinalPuzzle, EachGobletHasItsZoneOfTheRow) {
  struct Case {
    float x, y;
    int goblet;
  };
  const Case cases[] = {
      {9, 150, 0},   {10, 150, 1},  {90, 220, 1},  {90.9f, 220.9f, 1}, {91, 150, 0},  {50, 119, 0},
      {100, 130, 2}, {160, 200, 2}, {170, 50, 3},  {260, 160, 3},      {275, 100, 0}, {290, 40, 4},
      {370, 130, 4}, {390, 100, 5}, {430, 160, 5}, {431, 160, 0},      {200, 210, 0}};
  for (const Case& c : cases) EXPECT_EQ(goblet_at(c.x, c.y), c.goblet) << c.x << "," << c.y;
}

// The powder: a pot in hand goes into the goblet clicked with its sound, or is dropped silently
// outside the zones; the click after the fifth pot ends the powder and takes no goblet; then a
// click takes a goblet, another puts it back.
TEST_F(FinalPuzzle, ThePowderIsDroppedWhereverTheRowIsClicked) {
  const std::string powder_sound = sound("poudre.wav", 2);
  Events e = testing::trace_events(play({"wait 0.5", pot(3), kRowOutside, pot(1), goblet(4)}));
  EXPECT_EQ(std::count(e.begin(), e.end(), powder_sound), 1);
  EXPECT_TRUE(
      in_order(e, {pointer("Pot_Cur_3"), pointer("Pot_Cur_1"), powder_sound, pointer("Hand_Cur")}));
  EXPECT_EQ(lastform().held_pot, 0);
  EXPECT_EQ(lastform().pots_used, 2);

  std::vector<std::string> script = powder();
  script.push_back(goblet(3));
  script.push_back(goblet(3));
  e = testing::trace_events(play(script));
  EXPECT_TRUE(in_order(
      e, {pointer("Gob_Cur_3"), "picture Lastform.Gob_Ima " + quoted(kForms + "Gb_3.bmp"),
          pointer("Hand_Cur"), "picture Lastform.Gob_Ima " + quoted(kForms + "Gb_0.bmp")}));
  const Lastform& w = lastform();
  EXPECT_EQ(w.pots_used, 6);
  EXPECT_EQ(w.held_goblet, 0);
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(w.PVernon(k).visible());
}

// Five pours fill the steps; a sixth is refused and keeps the goblet in hand, which keeps the
// glass on the table; once the glass is taken the pots and goblets take no click.
TEST_F(FinalPuzzle, ASixthPourIsRefusedAndTheGlassWaitsForAnEmptyHand) {
  std::vector<std::string> script = powder();
  for (const std::string& line : pours({1, 2, 3, 4, 5})) script.push_back(line);
  for (const std::string& line : {goblet(1), kChalice, std::string("wait 1"), kGlass})
    script.push_back(line);
  Events e = testing::trace_events(play(script));
  const Lastform& w = lastform();
  EXPECT_EQ(w.goblets_poured, 5);
  EXPECT_EQ(w.held_goblet, 1);
  EXPECT_EQ(w.glass_taken, 0);
  EXPECT_TRUE(w.Ver_Ima.visible());
  EXPECT_EQ(std::count(e.begin(), e.end(), sound("vers.wav", 3)), 5);

  script = powder();
  script.push_back(kGlass);
  script.push_back(goblet(2));
  script.push_back("wait 0.5");
  e = testing::trace_events(play(script));
  EXPECT_EQ(w.glass_taken, -1);
  EXPECT_FALSE(w.Ver_Ima.visible());
  EXPECT_EQ(w.held_goblet, 0);
  EXPECT_EQ(std::count(e.begin(), e.end(), pointer("Gob_Cur_2")), 0);
}

// A press made while a pour lets events run is not taken: the pour records the goblet held when
// it began. Once the decision has begun a second press on the chalice is not taken either: the
// game is handed back once.
TEST_F(FinalPuzzle, APressWhileAPourOrTheDecisionRunsIsNotTaken) {
  auto press = [](int x, int y) {
    plat::push_input({plat::InputEvent::MouseDown, x, y, plat::kLeftButton, 0, 0});
    plat::push_input({plat::InputEvent::MouseUp, x, y, plat::kLeftButton, 0, 0});
  };
  const std::string trace = run([&] {
    open_lastform();
    Lastform& w = lastform();
    w.pots_used = 6;
    w.held_goblet = 2;
    press(kGobletX[4], kGobletY[4]);  // goblet 4, during the pour
    press(400, 230);                  // the chalice again
    w.Big_Calice_MouseDown(plat::kLeftButton, 0, 110, 40);
    plat::do_events();
    EXPECT_EQ(w.goblets_poured, 1);
    EXPECT_EQ(w.pour_sequence[1], 2);
    EXPECT_EQ(w.held_goblet, 0);

    for (int i = 1; i <= 5; ++i) w.pour_sequence[i] = w.expected_order[i];
    w.goblets_poured = 5;
    w.mixture_wrong = 0;
    w.glass_taken = -1;
    press(400, 230);
    w.Big_Calice_MouseDown(plat::kLeftButton, 0, 110, 40);
  });
  const Events e = testing::trace_events(trace);
  EXPECT_EQ(std::count(e.begin(), e.end(), sound("vers.wav", 3)), 2);
  EXPECT_EQ(std::count(e.begin(), e.end(), "unload Game"), 1);
  EXPECT_EQ(std::count(e.begin(), e.end(), "load Introd"), 1);
  EXPECT_EQ(std::count(e.begin(), e.end(), "unload Lastform"), 1);
  EXPECT_EQ(g.game_status, 2);
}

}  // namespace
}  // namespace orv
