// The deaths: each one's opening, its script of frames and sounds in order, and the close that
// leaves the title window with the end screen's status and a new game's values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "flow/deaths.h"
#include "flow/introd.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/video_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::count;
using testing::in_order;
using testing::kInstall;
using testing::quoted;
using testing::solid;
using testing::sound;
using Events = std::vector<std::string>;

const std::string kEnd = "D:\\OZMIRE\\END\\";
const std::string kCave = "D:\\OZMIRE\\archer\\";
const std::string kForms = kInstall + "forms\\Game\\";

std::string frame(const std::string& name) {
  return "picture Game.Plan(1) " + quoted(kInstall + name);
}
std::string face(int n) {
  return "picture Game.Portrait " + quoted(kForms + "Marie_" + std::to_string(n) + ".bmp");
}
const std::string kHurt = face(3);  // Marie's hurt face
std::string end_picture(const std::string& name) {
  return "picture Game.Plan(0) " + quoted(kEnd + name);
}
const std::string kMusicStop = "midi Stop";

class Deaths : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    player = "MARI";
    for (const char* f :
         {"MOTHE16.bit",  "MOTHE16b.bit", "MOTHE16c.bit", "MOTHE16d.bit", "MOTHE16e.bit",
          "MOTHE16f.bit", "MOTHE16g.bit", "CHAT223C.bit", "BLOOD.bit",    "chat123.bit",
          "dalle01.bit",  "dalle02.bit",  "DB0.bit",      "DB1.bit",      "DB2.bit",
          "DB3.bit",      "DB4.bit",      "DB5.bit",      "DB6.bit",      "ex_igor_tire.bit"})
      write_picture(kInstall + f, 0xFF404040);
    write_picture(kCave + "ex_igor_tire.bit", 0xFF204020);
    for (const char* e : {"tombeMARI.bit", "jail.bit", "enigma.bit", "badway.bit", "badpenta.bit"})
      write_picture(kEnd + e, 0xFF600000);
    for (int f = 0; f <= 4; ++f) store_picture("Marie_" + std::to_string(f), 0xFFE0B090);
    store_picture("Thanatos", 0xFF000000);
    store_picture("Image2_18", 0xFFFF0000);
    for (const char* s : {"wind1.wav", "impact.wav", "tirigor.wav", "tir.wav", "blood.wav",
                          "red.wav", "dar.wav", "ah.wav", "douleur.wav", "finale.wav"})
      machine.write(kInstall + "sound\\" + s, plat::make_wave(200, 300));
  }

  void write_picture(const std::string& path, uint32_t color) const {
    machine.write(path, plat::encode_bmp(*solid(4, 4, color)));
  }
};

// The fall: a turn towards MOTHE16 while the fall is armed.
TEST_F(Deaths, TheFallShowsItsFramesThenTheEndScreenThenTheTitle) {
  const std::string trace = run(
      [] {
        g.place_dir = "D:\\OZMIRE\\mothe\\";
        g.scene_names[1] = "MOTHE15";
        g.scene_names[2] = "MOTHE16";
        g.scene_kind = "+";
        g.fatal_fall_armed = -1;
      },
      {"click 600 400"});
  const Events events = testing::trace_events(trace);
  EXPECT_TRUE(in_order(events, {frame("MOTHE16.bit"), sound("wind1.wav", 0), sound("impact.wav", 1),
                                frame("MOTHE16b.bit"), frame("MOTHE16c.bit"), frame("MOTHE16d.bit"),
                                frame("MOTHE16e.bit"), frame("MOTHE16f.bit"), frame("MOTHE16g.bit"),
                                face(1), end_picture("tombeMARI.bit"), sound("finale.wav", 0),
                                "load Introd", "unload Game"}));
  EXPECT_EQ(count(events, kHurt), 0u);  // the open mouth, not the hurt face
  // The white fade: the scene view stays white under the end screen.
  EXPECT_EQ(game().Plan(1).image()->at(320, 240), 0xFFFFFFFFu);
  EXPECT_EQ(g.game_status, 4);
  EXPECT_EQ(g.fatal_fall_armed, 0);  // a new game's values
  EXPECT_EQ(g.input_lock, 0);
  EXPECT_EQ(g.inventory_last, -1);
}

// Every death: its opening's differences and its script's frames and sounds in order, then the
// end screen and the title. A preset jail_end shows which deaths clear it first; a strip moved
// off centre shows which one leaves it; the music stop shows where the hurt face and the short
// pause of the openings fall.
TEST_F(Deaths, EveryDeathRunsItsOpeningAndItsScriptInOrder) {
  struct Case {
    const char* name;
    void (*routine)();
    Events steps;
    bool clears_jail_end;
    bool centres;
    bool hurt_before_music_stop;
    int pause_before_music_stop_ms;
  };
  const Case cases[] = {
      {"igor", game_end_igor, {sound("tirigor.wav", 1), kHurt}, true, true, false, 0},
      {"igorbis", game_end_igorbis, {sound("tirigor.wav", 1), kHurt}, true, true, false, 0},
      {"grotte",
       game_end_grotte,
       {"picture Game.Plan(1) " + quoted(kCave + "ex_igor_tire.bit"), sound("tirigor.wav", 1),
        kHurt, "picture Game.Plan(1) \"\""},
       true,
       true,
       false,
       0},
      {"0",
       game_end0,
       {sound("tir.wav", 1), kHurt, "picture Game.Plan(1) \"\""},
       false,
       true,
       false,
       0},
      {"3", game_end3, {kHurt, kMusicStop}, false, true, true, 0},
      {"4",
       game_end4,
       {frame("CHAT223C.bit"), sound("blood.wav", 1), kHurt, frame("BLOOD.bit"),
        "picture Game.Plan(1) \"\""},
       false,
       true,
       false,
       0},
      {"7",
       game_end7,
       {"picture Game.Plan(1) \"\"", sound("red.wav", 1), kHurt},
       false,
       false,
       false,
       0},
      {"99",
       game_end99,
       {frame("chat123.bit"), sound("dar.wav", 0), sound("tir.wav", 1), kHurt},
       false,
       true,
       false,
       250},
      {"ecu",
       game_end_ecu,
       {sound("tir.wav", 0), sound("ah.wav", 0), frame("dalle01.bit"), sound("douleur.wav", 1),
        kHurt, frame("dalle02.bit"), frame("DB0.bit"), frame("DB1.bit"), frame("DB2.bit"),
        frame("DB3.bit"), frame("DB4.bit"), frame("DB5.bit"), frame("DB6.bit"),
        "picture Game.Plan(1) \"\""},
       false,
       true,
       false,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int64_t started = 0;
    const std::string trace = run([&] {
      g.place_dir = kCave;
      g.scene_names[1] = "EX_IGOR";
      game().Plan(1).set_picture(solid(4, 4, 0xFF102030));
      game().jail_end = -1;
      game().Pic.set_left(-700);
      started = plat::now_ms();
      plat::trace::clear_captured();  // the death's own trace only
      c.routine();
    });
    const Events events = testing::trace_events(trace);
    Events wanted = c.steps;
    if (!c.hurt_before_music_stop) wanted.insert(wanted.begin(), kMusicStop);
    wanted.push_back(end_picture(c.clears_jail_end ? "tombeMARI.bit" : "jail.bit"));
    for (const char* e : {"load Introd", "unload Game"}) wanted.push_back(e);
    EXPECT_TRUE(in_order(events, wanted));
    if (c.hurt_before_music_stop) {
      EXPECT_TRUE(in_order(events, {kHurt, kMusicStop}));
    }
    EXPECT_EQ(count(events, "load Introd"), 1u);
    EXPECT_EQ(game().Pic.left(), c.centres ? -690 : -700);
    // The music stops in the opening, after the short pause where there is one.
    const size_t stop = trace.find(" " + kMusicStop + "\n");
    ASSERT_NE(stop, std::string::npos);
    const size_t line_start = trace.rfind('\n', stop) + 1;
    EXPECT_EQ(std::stoll(trace.substr(line_start, stop - line_start)) - started,
              c.pause_before_music_stop_ms);
    EXPECT_EQ(g.game_status, 4);
  }
}

}  // namespace
}  // namespace orv
