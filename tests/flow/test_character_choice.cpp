// The character choice and the character sheet: choosing and greeting a character, the three
// sliders and their five points, start and back, and the sheet of the highlighted column, run
// in-process from the title menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "flow/cvita.h"
#include "flow/introd.h"
#include "flow/save_game.h"
#include "flow/startform.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::count;
using testing::kInstall;
using testing::Machine;
using Events = std::vector<std::string>;

const std::string kForms = kInstall + "forms\\";

// The screen points of the choice: a character's portrait zone, the knob of a slider of the
// selected column at its bonus-0 place, the two buttons and the sheet question.
std::string at(const char* what, int x, int y) {
  return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
}
std::string portrait(int column) { return at("click", 96 + 160 * column + 70, 90); }
int knob_x(int column) { return 200 + 160 * column + 15; }
const std::string kStart = "click 650 505";
const std::string kBack = "click 650 540";

class CharacterChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    machine.add_drive('D');
    std::filesystem::create_directories(machine.host(kInstall + "SAVE"));
    const std::string choice = kForms + "Startform\\";
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      machine.write(choice + "Yellow_" + n + ".bmp", plat::solid_bmp(110, 135, 0xFF400000u + i));
      machine.write(choice + "Hi_" + n + ".bmp", plat::solid_bmp(110, 135, 0xFF500000u + i));
      for (const char* knob : {"Dext_", "Perc_", "Chanc_"})
        machine.write(choice + knob + n + ".bmp", plat::solid_bmp(30, 14, 0xFFE0E0A0));
    }
    for (int f = 0; f <= 5; ++f)
      machine.write(choice + "Fiole_" + std::to_string(f) + ".bmp",
                    plat::solid_bmp(90, 170, 0xFF00A000u + f));
    machine.write(choice + "vq_0.bmp", plat::solid_bmp(104, 29, 0xFF808000));
    machine.write(choice + "vq_1.bmp", plat::solid_bmp(100, 34, 0xFF808010));
    for (int i = 0; i <= 2; ++i)
      machine.write(kForms + "Cvita\\Image2_" + std::to_string(i) + ".bmp",
                    plat::solid_bmp(100, 120, 0xFF303030u + i));
  }

  // A program on the machine: the title window (over Paul's running game, or after an end
  // screen), the character choice opened from it as its new game entry does, then `body`, then
  // the script. Returns the trace with its times.
  std::string run(bool over_game, const std::vector<std::string>& script,
                  const std::function<void()>& body = {}) {
    return testing::run_headless(machine, script, [&] {
      testing::open_title(over_game);
      g.attr_dexterity = 91;  // Paul's, tuned in an earlier choice
      g.attr_perception = 61;
      g.attr_luck = 62;
      g.attr_hidden = 82;
      startform().show();
      if (body) body();
    });
  }

  Machine machine;
};

// Start without touching anything gives Marie with her base values; the record has them before
// the play screen loads, which closes the choice.
TEST_F(CharacterChoice, StartUntouchedGivesMarieWithHerBaseValues) {
  const Events events = testing::trace_events(run(false, {"wait 1", "move 650 505", kStart}));
  EXPECT_EQ(g.player_char, "MARI");
  EXPECT_EQ(g.attr_dexterity, 72);
  EXPECT_EQ(g.attr_perception, 80);
  EXPECT_EQ(g.attr_luck, 58);
  EXPECT_EQ(g.attr_hidden, 55);
  EXPECT_EQ(g.load_path, "");
  const auto loaded = std::find(events.begin(), events.end(), "load Game");
  ASSERT_NE(loaded, events.end());
  EXPECT_NE(std::find(events.begin(), loaded, "unload Introd"), loaded);
  EXPECT_NE(std::find(loaded, events.end(), "unload Startform"), events.end());
  EXPECT_EQ(count(events, "sound " + plat::trace::quote(kInstall + "sound\\slow.wav") + " 1"), 1u);
}

// Marc with Dexterity +2 and Perception +3 has spent his five points: Luck stays at its bonus-0
// place; taking Perception back to 0 frees the points again.
TEST_F(CharacterChoice, FivePointsAtMostAndTakingOneBackFreesIt) {
  const int x = knob_x(3);
  const std::vector<std::string> spend = {
      portrait(3),        at("down", x, 231), at("move", x, 197), at("up", x, 197),  // dexterity +2
      at("down", x, 327), at("move", x, 280), at("up", x, 280),  // perception +3
      at("down", x, 423), at("move", x, 404), at("up", x, 404),  // luck +1: refused
  };
  run(false, spend);
  Startform& w = startform();
  EXPECT_EQ(w.Dext(3).top(), 197);
  EXPECT_EQ(w.Perc(3).top(), 280);
  EXPECT_EQ(w.Chanc(3).top(), 416);
  EXPECT_EQ(w.Fiole(6).picture(), w.Fiole(5).picture());
  EXPECT_EQ(w.De(3).caption(), "75");
  EXPECT_EQ(w.Pe(3).caption(), "85");
  EXPECT_EQ(w.ch(3).caption(), "55");

  std::vector<std::string> script = spend;
  script.insert(script.end(), {
                                  at("down", x, 287),
                                  at("move", x, 330),
                                  at("up", x, 330),
                                  at("down", x, 423),
                                  at("move", x, 404),
                                  at("up", x, 404),
                                  "move 650 505",
                                  kStart,
                              });
  run(false, script);
  EXPECT_EQ(w.Fiole(6).picture(), w.Fiole(3).picture());
  EXPECT_EQ(g.player_char, "MARC");
  EXPECT_EQ(g.attr_dexterity, 75);
  EXPECT_EQ(g.attr_perception, 82);
  EXPECT_EQ(g.attr_luck, 56);
  EXPECT_EQ(g.attr_hidden, 80);
}

// The pointer's height picks the bonus by bands tested in order; where two bands meet, the later
// one stays; between bands nothing changes; outside the knob's column nothing moves.
TEST_F(CharacterChoice, SliderBandsPickTheBonusInTheirOrder) {
  struct Case {
    int slider;  // 1 dexterity, 2 perception, 3 luck
    float x_offset, y;
    int top;
  };
  const Case cases[] = {
      {1, 0, 240, 224}, {1, 0, 162, 162},  {1, 0, 175, 174},  {1, 0, 179.5f, 224}, {1, 0, 203, 224},
      {1, 0, 205, 210}, {1, 23, 205, 210}, {1, 24, 205, 224}, {2, 0, 285, 292},    {2, 0, 275, 280},
      {2, 0, 256, 256}, {3, 0, 385, 392},  {3, 0, 399, 404},  {3, 0, 374, 416},    {3, 0, 354, 354},
  };
  run(false, {}, [&] {
    Startform& w = startform();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.slider) + " at " + std::to_string(c.y));
      w.init_all();
      const int bonus0[] = {0, 224, 320, 416};
      w.Picture1_MouseDown(plat::kLeftButton, 0, 215, static_cast<float>(bonus0[c.slider] + 7));
      ASSERT_EQ(w.grabbed_slider, c.slider);
      w.Picture1_MouseMove(plat::kLeftButton, 0, 215 + c.x_offset, c.y);
      plat::Image& knob = c.slider == 1 ? w.Dext(0) : c.slider == 2 ? w.Perc(0) : w.Chanc(0);
      EXPECT_EQ(knob.top(), c.top);
    }
  });
}

// Each character is greeted once per visit; choosing another resets the points spent.
TEST_F(CharacterChoice, ChoosingResetsThePointsAndGreetsOncePerVisit) {
  const int x = knob_x(0);
  const std::string trace = run(false, {portrait(0), at("down", x, 231), at("move", x, 162),
                                        at("up", x, 162), portrait(1), portrait(2), portrait(1)});
  const Events events = testing::trace_events(trace);
  auto greeting = [](const std::string& file) {
    return "sound " + plat::trace::quote(kInstall + "sound\\" + file) + " 1";
  };
  EXPECT_EQ(count(events, greeting("_himari.wav")), 0u) << "Marie was selected already";
  EXPECT_EQ(count(events, greeting("_hialice.wav")), 1u);
  EXPECT_EQ(count(events, greeting("_hipaul.wav")), 1u);
  // The greeting face for a moment, then the highlighted one.
  const auto greeted = std::find(events.begin(), events.end(), greeting("_hialice.wav"));
  ASSERT_NE(greeted, events.end());
  EXPECT_NE((greeted + 1)->find("Startform.Yellow(4)"), std::string::npos);
  EXPECT_NE((greeted + 1)->find("Hi_1"), std::string::npos);
  EXPECT_NE((greeted + 2)->find("Yellow_1"), std::string::npos);
  Startform& w = startform();
  EXPECT_EQ(w.selected_character, 1);
  EXPECT_EQ(w.De(0).caption(), "72") << "Marie's points are gone";
  EXPECT_EQ(w.Dext(0).top(), 224);
  EXPECT_EQ(w.Pe(1).caption(), "92");
  EXPECT_EQ(w.Shape1.left(), 265);
  EXPECT_EQ(w.Yellow(4).left(), 288);
  EXPECT_EQ(w.Yellow(4).top(), 25);
}

// Back over a running game leaves that game's character and values as they were.
TEST_F(CharacterChoice, BackHandsNothingOver) {
  const int x = knob_x(1);
  const Events events =
      testing::trace_events(run(true, {portrait(1), at("down", x, 231), at("move", x, 210),
                                       at("up", x, 210), "move 650 540", kBack}));
  EXPECT_TRUE(std::find(events.begin(), events.end(), "unload Startform") != events.end());
  EXPECT_TRUE(std::find(events.begin(), events.end(), "unload Introd") == events.end());
  EXPECT_EQ(g.player_char, "PAUL");
  EXPECT_EQ(g.attr_dexterity, 91);
  EXPECT_EQ(g.attr_perception, 61);
  EXPECT_EQ(g.attr_luck, 62);
  EXPECT_EQ(g.attr_hidden, 82);
  EXPECT_EQ(startform().selected_character, 0);
  EXPECT_EQ(startform().Yellow(4).left(), 121);
}

// The sheet of the highlighted column: its values, the attribute rows upper-cased and tinted,
// its photograph and its biography run together; other keys leave it open, a click on a row
// closes it.
TEST_F(CharacterChoice, TheSheetShowsTheHighlightedCharacter) {
  machine.write("D:\\OZMIRE\\txt\\MARC.txt", std::string("a\r\n\r\nb\r\n"));
  const std::string trace =
      run(false, {portrait(3), "click 200 525", "key A", "wait 1", "click 175 230"});
  EXPECT_EQ(g.sheet_char, "MARC");
  const Cvita& w = cvita();
  EXPECT_EQ(w.Datas(1).caption(), "Marc");
  EXPECT_EQ(w.Datas(3).caption(), "Journaliste d'investigation");
  EXPECT_EQ(w.Datas(7).caption(), "73/100");
  EXPECT_EQ(w.Attrib(7).caption(), "DEXTÉRITÉ:");
  EXPECT_EQ(w.Attrib(10).caption(), "CHANCE:");
  EXPECT_EQ(w.Attrib(11).caption(), "Talent:");
  for (int row = 0; row < Cvita::kRows; ++row) {
    SCOPED_TRACE(row);
    const bool attribute = row >= 6 && row <= 10;
    EXPECT_EQ(w.Attrib(row).fore_color(),
              attribute ? plat::rgb(255, 255, 192) : plat::rgb(255, 255, 255));
    EXPECT_EQ(w.Attrib(row).left(), 170);
    EXPECT_EQ(w.Datas(row).left(), 335);
  }
  EXPECT_EQ(w.Attrib(12).top(), 320);
  EXPECT_EQ(w.Image1.picture(), w.Image2(1).picture());
  EXPECT_EQ(w.Label1.caption(), "a  b ");
  // Open for the second of waiting after the key; closed by the click on the row.
  std::istringstream lines(trace);
  std::string line;
  long shown = -1, closed = -1;
  while (std::getline(lines, line)) {
    if (line.find(" show Cvita modal") != std::string::npos) shown = std::stol(line);
    if (line.find(" unload Cvita") != std::string::npos) closed = std::stol(line);
  }
  ASSERT_GE(shown, 0);
  EXPECT_GE(closed, shown + 1000);
}

TEST_F(CharacterChoice, MariesSheetHasNoPhotographAndEscCloses) {
  const Events events = testing::trace_events(run(false, {"click 200 525", "key Esc"}));
  EXPECT_TRUE(std::find(events.begin(), events.end(), "unload Cvita") != events.end());
  EXPECT_EQ(cvita().Image1.picture(), nullptr);
  EXPECT_EQ(cvita().Label1.caption(), "") << "no biography on this disc";
  EXPECT_EQ(cvita().Datas(2).caption(), "28/01/1970, Lyon");
}

}  // namespace
}  // namespace orv
