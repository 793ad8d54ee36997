// The play screen's timers, with the generator scripted: the idle faces and MARC's cigarette, the
// lip-sync, the danger meter, the fire, the police blink, the murder frames and the shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/save_format.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/save_game.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/text.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

plat::Picture named_picture(const std::string& name) {
  auto p = std::make_shared<plat::ImageData>();
  p->width = p->height = 2;
  p->pixels.assign(4, 0xFF000000);
  p->source = name;
  return p;
}

std::string source(const plat::Picture& p) { return p ? p->source : ""; }

// A picture given to a control: when, and the file's name without folder and extension.
struct Shown {
  int64_t at_ms;
  std::string name;
  bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.name << "@" << s.at_ms;
}

// The pictures given to `control` ("Game.Portrait") in the trace, times relative to `from_ms`.
std::vector<Shown> pictures_of(const std::string& trace, const std::string& control,
                               int64_t from_ms) {
  std::vector<Shown> out;
  std::istringstream in(trace);
  std::string line;
  const std::string marker = " picture " + control + " \"";
  while (std::getline(in, line)) {
    const size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    std::string path = line.substr(at + marker.size());
    path = path.substr(0, path.rfind('"'));
    const size_t slash = path.rfind('\\');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    name = name.substr(0, name.rfind('.'));
    out.push_back({std::stoll(line.substr(0, line.find(' '))) - from_ms, name});
  }
  return out;
}

class Timers : public testing::PlayScreenTest {
 protected:
  // The characters' portrait frames and MARC's cigarette, each of its own colour.
  void store_faces() {
    uint32_t color = 0xFF000010;
    for (const char* who : {"Marie", "Alice", "Paul", "Marc"})
      for (int f = 0; f <= 7; ++f)
        store_picture(std::string(who) + "_" + std::to_string(f), color += 0x101);
    for (int f = 0; f <= 4; ++f) store_picture("Marcfume_" + std::to_string(f), color += 0x101);
  }
  // The play screen driven directly, with named pictures in its stores.
  void drive_with_pictures() {
    drive_directly();
    Game& w = game();
    for (auto* frames : {&w.Marie, &w.Alice, &w.Paul, &w.Marc})
      frames->for_each([](int i, Image& f) {
        f.set_picture(named_picture(f.name() + " " + std::to_string(i)));
      });
    w.Marcfume.for_each(
        [](int i, Image& f) { f.set_picture(named_picture("fume " + std::to_string(i))); });
    w.Image2.for_each(
        [](int i, Image& f) { f.set_picture(named_picture("meter " + std::to_string(i))); });
    w.Image14.for_each(
        [](int i, Image& f) { f.set_picture(named_picture("fire " + std::to_string(i))); });
  }
};

// Every test draws a new number and so does every interval, after the tests: r1, r2 ... then
// the interval's r.
TEST_F(Timers, TheIdleFacesFollowTheDrawsOfEachCharacter) {
  struct Case {
    const char* character;
    std::vector<double> draws;
    const char* face;
    int interval_ms;
    int neutral_ms;  // the next tick shows the neutral face; its interval with r = 0.5
  };
  const Case cases[] = {
      {"MARI", {0.1, 0.5}, "Marie 5", 200, 3750},
      {"MARI", {0.1, 0.125}, "Marie 5", 162, 3750},     // 162.5 to the even 162
      {"MARI", {0.9, 0.9, 0.5}, "Marie 3", 300, 3750},  // never frame 6
      {"MARI", {0.5, 0.3, 0.5}, "Marie 2", 300, 3750},
      {"ALIC", {0.9, 0.5}, "Alice 6", 372, 4000},
      {"ALIC", {0.5, 0.1, 0.5}, "Alice 5", 300, 4000},
      {"ALIC", {0.5, 0.5, 0.4, 0.5}, "Alice 3", 200, 4000},
      {"ALIC", {0.5, 0.5, 0.3, 0.5}, "Alice 2", 200, 4000},
      {"PAUL", {0.81, 0.5}, "Paul 6", 300, 3500},
      {"PAUL", {0.8, 0.1, 0.5}, "Paul 5", 250, 3500},
      {"PAUL", {0.5, 0.5, 0.5, 0.5}, "Paul 3", 200, 3500},
      {"MARC", {0.8, 0.5, 0.5}, "Marc 6", 472, 4000},  // 0.5 is not above 0.5: no cigarette
      {"MARC", {0.5, 0.1, 0.5}, "Marc 5", 300, 4000},
      {"MARC", {0.5, 0.5, 0.5, 0.5}, "Marc 3", 300, 4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.character) + " " + c.face);
    drive_with_pictures();
    Game& w = game();
    g.player_char = c.character;
    plat::queue_random_values(c.draws);
    w.Gamer_Timer();
    EXPECT_EQ(source(w.Portrait.picture()), c.face);
    EXPECT_EQ(w.Gamer.interval(), c.interval_ms);
    EXPECT_TRUE(w.face_changed);
    plat::queue_random_values({0.5, 0.99});
    w.Gamer_Timer();
    EXPECT_EQ(source(w.Portrait.picture()),
              std::string(c.face).substr(0, std::string(c.face).find(' ')) + " 0");
    EXPECT_EQ(w.Gamer.interval(), c.neutral_ms);
    EXPECT_FALSE(w.face_changed);
    EXPECT_DOUBLE_EQ(plat::rnd(), 0.99) << "one draw for the neutral face";
  }
}

TEST_F(Timers, MarcSmokesHisCigaretteThenComesBackToNeutral) {
  player = "MARC";
  store_faces();
  int64_t start = 0;
  const std::string trace = run(
      [&] {
        Game& w = game();
        w.Portrait.set_picture(w.Marc(0).picture());
        // A face: at least 0.8, then above 0.5 lights it, then its interval 250; back to neutral
        // after the cigarette: 500.
        plat::queue_random_values({0.9, 0.6, 0.0, 0.0});
        w.Gamer.set_interval(100);
        w.Gamer.set_enabled(true);
        start = plat::now_ms() + 100;
      },
      {"wait 1.6"});
  std::vector<Shown> shown = pictures_of(trace, "Game.Portrait", start);
  std::erase_if(shown, [](const Shown& s) { return s.at_ms < 0; });  // the neutral face set here
  ASSERT_GE(shown.size(), 5u);
  shown.resize(5);
  const std::vector<Shown> expected = {{0, "Marcfume_0"},
                                       {250, "Marcfume_2"},
                                       {1027, "Marcfume_3"},
                                       {1207, "Marcfume_4"},
                                       {1387, "Marc_0"}};
  EXPECT_EQ(shown, expected);
}

TEST_F(Timers, TheMouthMovesUntilItsFlapsAreSpent) {
  player = "MARC";
  store_faces();
  int64_t start = 0;
  const std::string trace = run(
      [&] {
        start = plat::now_ms();
        play(g.install_dir + "sound\\_oui.wav", 1);
      },
      {"wait 1"});
  // Open at once, again at 40 ms (no change to draw), neutral at 40 + 150, stopped at 340.
  const std::vector<Shown> expected = {{0, "Marc_1"}, {190, "Marc_0"}};
  EXPECT_EQ(pictures_of(trace, "Game.Portrait", start), expected);

  drive_with_pictures();
  Game& w = game();
  g.player_char = "ALIC";
  w.mouth_flaps = 0;
  w.Timer2.set_enabled(true);
  w.Portrait.set_picture(w.Alice(1).picture());
  w.Timer2_Timer();
  EXPECT_EQ(source(w.Portrait.picture()), "Alice 0");
  EXPECT_FALSE(w.Timer2.enabled());
  w.mouth_flaps = 2;
  w.Timer2_Timer();
  EXPECT_EQ(source(w.Portrait.picture()), "Alice 1");
  EXPECT_EQ(w.Timer2.interval(), 300);
}

TEST_F(Timers, TheMeterShowsEveryFrameToItsTargetThenRecordsIt) {
  struct Case {
    int16_t from, target, step;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {3, 7, 1, {3, 4, 5, 6, 7}},
      {5, 2, -1, {5, 4, 3, 2}},
      {6, 6, -1, {6}},  // already there: shown once more, then stopped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    drive_with_pictures();
    Game& w = game();
    w.meter_frame = c.from;
    w.meter_target = c.target;
    w.meter_step = c.step;
    w.meter_reached = 0;
    w.MortTimer.set_interval(40);
    w.MortTimer.set_enabled(true);
    std::vector<int> frames;
    for (int tick = 0; tick < 30 && w.MortTimer.interval() != 0; ++tick) {
      w.Deathplan.set_picture(nullptr);
      w.MortTimer_Timer();
      if (w.Deathplan.picture())
        frames.push_back(std::stoi(source(w.Deathplan.picture()).substr(6)));
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(w.meter_reached, c.target);
    EXPECT_EQ(w.MortTimer.interval(), 0);
  }
}

TEST_F(Timers, TheFireFlickersAndSometimesGoesDark) {
  drive_with_pictures();
  Game& w = game();
  plat::queue_random_values({0.5, 0.95, 0.5, 0.9});
  const struct {
    bool visible;
    const char* picture;
    int interval_ms;
  } ticks[] = {
      {true, "fire 1", 150}, {false, "fire 1", 80}, {true, "fire 0", 150}, {true, "fire 1", 150}};
  for (const auto& t : ticks) {
    w.Horus_Timer();
    EXPECT_EQ(w.NgmFire.visible(), t.visible);
    EXPECT_EQ(source(w.NgmFire.picture()), t.picture);
    EXPECT_EQ(w.Horus.interval(), t.interval_ms);
  }
}

// Ticks wait for a busy wait to end; then only one of those due meanwhile comes.
TEST_F(Timers, ThePoliceBlinkTogglesEvery600MsAndOnceAfterABusyWait) {
  std::vector<bool> seen;
  run(
      [&] {
        Game& w = game();
        w.Image5.set_visible(false);
        w.Timer6.set_enabled(true);
        const int64_t start = plat::now_ms();
        for (int64_t at : {590, 610, 1210})
          plat::schedule(start + at, nullptr, [&] { seen.push_back(game().Image5.visible()); });
        plat::schedule(start + 1300, nullptr, [] { plat::busy_wait_ms(3000); });
        for (int64_t at : {4310, 4890, 4910})
          plat::schedule(start + at, nullptr, [&] { seen.push_back(game().Image5.visible()); });
      },
      {"wait 5"});
  // Toggled at 600 and 1200; the ticks due during the wait give one at 4300, then 4900.
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, true, false}));
}

TEST_F(Timers, TheMurderFramesFollowAtTheirIntervalThenThePlayerFlees) {
  for (int f = 11; f <= 15; ++f) {
    plat::ImageData frame;
    frame.width = frame.height = 2;
    frame.pixels.assign(4, 0xFF000000u + f);
    machine.write("C:\\ORVANDESSE\\pist0" + std::to_string(f) + ".bit", plat::encode_bmp(frame));
  }
  struct Case {
    int dexterity, interval_ms;
  };
  for (const Case& c : {Case{80, 33}, Case{76, 20}}) {
    SCOPED_TRACE(c.dexterity);
    int64_t start = 0;
    bool checked = false;
    const std::string trace = run(
        [&] {
          Game& w = game();
          // As the murder's sequence starts it: frame 10 shown, the timer by the dexterity.
          g.attr_dexterity = static_cast<int16_t>(c.dexterity);
          g.murder_frame = 10;
          w.crime.set_interval(g.attr_dexterity > 76 ? 33 : 20);
          w.crime.set_enabled(true);
          start = plat::now_ms();
          plat::schedule(start + 7 * c.interval_ms, nullptr, [&] {
            Game& w = game();
            EXPECT_EQ(g.murder_done, -1);
            EXPECT_EQ(g.murder_frame, -1);
            EXPECT_FALSE(w.Plan(1).enabled());
            EXPECT_FALSE(w.crime.enabled());
            EXPECT_EQ(w.crime.interval(), 0);
            EXPECT_EQ(w.playing_escape, -1);
            checked = true;
          });
        },
        {"wait 1"});
    EXPECT_TRUE(checked);
    const std::vector<std::string> events = testing::trace_events(trace);
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         "video MCIWnd1 file \"C:\\\\ORVANDESSE\\\\video\\\\fuite.avi\""),
              1);
    std::vector<Shown> expected;
    for (int f = 11; f <= 15; ++f)
      expected.push_back({(f - 10) * c.interval_ms, "pist0" + std::to_string(f)});
    std::vector<Shown> frames = pictures_of(trace, "Game.Plan(1)", start);
    std::erase_if(frames, [](const Shown& s) { return !s.name.starts_with("pist"); });
    EXPECT_EQ(frames, expected);
  }
}

TEST_F(Timers, TheShotSoundsOnceAndMovesTheAmbushOnlyFromItsStage) {
  struct Case {
    const char* character;
    int16_t stage, stage_after;
    const char* sound;
  };
  const Case cases[] = {
      {"PAUL", 0, 1, "tironce.wav"},
      {"ALIC", 0, 1, "alictir.wav"},
      {"MARI", 99, 99, "tironce.wav"},  // the ambush has happened: final
      {"MARC", 2, 2, "tironce.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.character) + " " + std::to_string(c.stage));
    player = c.character;
    int64_t start = 0;
    const std::string trace = run(
        [&] {
          g.knockout_stage = c.stage;
          game().Timer4.set_interval(2500);
          game().Timer4.set_enabled(true);
          start = plat::now_ms();
        },
        {"wait 6"});
    const std::vector<std::string> events = testing::trace_events(trace);
    const std::string shot =
        "sound \"C:\\\\ORVANDESSE\\\\sound\\\\" + std::string(c.sound) + "\" 1";
    EXPECT_EQ(std::count(events.begin(), events.end(), shot), 1);
    EXPECT_NE(trace.find(std::to_string(start + 2500) + " " + shot), std::string::npos);
    EXPECT_EQ(g.knockout_stage, c.stage_after);
  }
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The fire burns in ENIGMA4 only: any other scene shown, however it is reached, and any load put
// it out.
TEST_F(Timers, TheFireGoesOutWithItsSceneAndAtALoad) {
  const std::string labo = "D:\\OZMIRE\\labo\\";
  for (const char* scene : {"ENIGMA4", "SALLEX"}) {
    machine.write(labo + scene + ".txt", std::string("+\r\n") + scene +
                                             "\r\n0\r\nSALLEX\r\n0\r\n1\r\n0,0,9,9\r\nX\r\n0\r\n");
    plat::ImageData picture;
    picture.width = picture.height = 2;
    picture.pixels.assign(4, 0xFF102030);
    machine.write(labo + scene + ".bit", plat::encode_bmp(picture));
  }
  const std::string slot = "C:\\ORVANDESSE\\SAVE\\savegame1";
  struct Case {
    const char* way;
    void (*leave)();
    bool burns;
  };
  const Case cases[] = {
      {"a scene read and shown", [] { txtopen(g.place_dir + "SALLEX.txt"), picload(); }, false},
      {"ENIGMA4 shown again", [] { picload(); }, true},
      {"after travel", [] { g.scene_names[1] = "SALLEX", picload1(); }, false},
      {"a load", [] { loadgame("C:\\ORVANDESSE\\SAVE\\savegame1"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    run([&] {
      Game& w = game();
      g.place_dir = labo;
      g.scene_names[1] = "SALLEX";
      machine.write(slot, plat::utf8_to_cp1252(write_save_text(g, "fire", "")));
      txtopen(labo + "ENIGMA4.txt");
      picload();
      ASSERT_TRUE(w.Horus.enabled());
      w.Horus_Timer();
      ASSERT_TRUE(w.NgmFire.visible());
      c.leave();
      EXPECT_EQ(w.Horus.enabled(), c.burns);
      EXPECT_EQ(w.NgmFire.visible(), c.burns);
    });
  }
}

// A shot armed at MAISON08 and still pending when a game is loaded does not sound in the loaded
// game, nor move its ambush.
TEST_F(Timers, APendingShotDoesNotCrossALoad) {
  const std::string slot = "C:\\ORVANDESSE\\SAVE\\savegame0";
  player = "PAUL";
  const std::string trace = run(
      [&] {
        g.place_dir = "D:\\OZMIRE\\maison\\";
        g.scene_names[1] = "MAISON01";
        g.knockout_stage = 99;
        machine.write(slot, plat::utf8_to_cp1252(write_save_text(g, "QuickSave", "")));
        g.scene_names[1] = "MAISON08";
        g.knockout_stage = 0;
        game().Timer4.set_interval(1200);
        game().Timer4.set_enabled(true);
      },
      {"wait 0.5", "key F1", "wait 3"});
  EXPECT_EQ(trace.find("tironce.wav"), std::string::npos);
  EXPECT_EQ(g.knockout_stage, 99);
  EXPECT_EQ(g.scene_names[1], "MAISON01");
}

}  // namespace
}  // namespace orv
