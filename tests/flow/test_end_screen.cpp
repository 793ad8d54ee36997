// The end screen of a lost game, the video endings that lead to it, and the click that leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "flow/deaths.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/forms.h"
#include "platform/image.h"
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
using Events = std::vector<std::string>;

const std::string kEnd = "D:\\OZMIRE\\END\\";

// A click pushed to the platform as the side would deliver it.
void push_click(int x, int y) {
  plat::push_input({plat::InputEvent::MouseDown, x, y, plat::kLeftButton, 0, 0});
  plat::push_input({plat::InputEvent::MouseUp, x, y, plat::kLeftButton, 0, 0});
}

class EndScreen : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    player = "MARI";
    const struct {
      const char* name;
      uint32_t color;
    } pictures[] = {{"tombeMARI.bit", 0xFF101010},
                    {"jail.bit", 0xFF202020},
                    {"enigma.bit", 0xFF303030},
                    {"badway.bit", 0xFF404040},
                    {"badpenta.bit", 0xFF505050}};
    for (auto& p : pictures) write_picture(kEnd + p.name, p.color);
    store_picture("Thanatos", 0xFF000000);
    store_picture("Image2_18", 0xFFFF0000);
    store_picture("Image2_5", 0xFF00FF00);
    machine.write(kInstall + "sound\\finale.wav", plat::make_wave(200, 300));
    machine.write(kInstall + "sound\\vide._", plat::make_wave(50, 0));
    for (const char* v : {"pics.avi", "false.avi", "last_arrest.avi", "vallorgeArrest.avi"})
      machine.write(kInstall + "video\\" + v, testing::video_of(15));  // one second
  }

  void write_picture(const std::string& path, uint32_t color) const {
    machine.write(path, plat::encode_bmp(*solid(4, 4, color)));
  }

  // The screen's pixel at (x, y), 0x00RRGGBB.
  static uint32_t screen_at(int x, int y) {
    plat::repaint();
    return plat::composed_screen().row(y)[x] & 0xFFFFFF;
  }
};

// The end picture comes from the end flags, tested in their order so that the last one set
// wins; the prison leaves the danger meter as it was. A missing picture leaves a black screen.
TEST_F(EndScreen, TheEndPictureFollowsTheEndFlagsAndFillsTheScreen) {
  struct Case {
    const char* player;
    int16_t jail, enigma, bad_way, bad_pentacle;
    uint32_t shown;  // the screen's colour
    bool meter_at_death;
  };
  const Case cases[] = {
      {"MARI", 0, 0, 0, 0, 0x101010, true},    {"MARI", -1, 0, 0, 0, 0x202020, false},
      {"MARI", -1, 0, 0, -1, 0x505050, false}, {"MARI", 0, -1, -1, 0, 0x404040, true},
      {"MARI", 0, -1, 0, 0, 0x303030, true},   {"ALIC", 0, 0, 0, 0, 0x000000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + std::to_string(c.jail) + std::to_string(c.enigma) +
                 std::to_string(c.bad_way) + std::to_string(c.bad_pentacle));
    player = c.player;
    run([&] {
      Game& w = game();
      w.jail_end = c.jail;
      w.enigma_end = c.enigma;
      w.bad_way_end = c.bad_way;
      w.bad_pentacle_end = c.bad_pentacle;
      w.Deathplan.set_picture(w.Image2(5).picture());
      // Whatever the panel and the layer held before does not show through.
      w.Plan(0).set_picture(plat::load_picture(kEnd + "badway.bit"));
      w.Savepic.set_picture(plat::load_picture(kEnd + "badway.bit"));
      finale();
      EXPECT_EQ(screen_at(400, 300), c.shown);
      EXPECT_EQ(screen_at(799, 20), c.shown);
      EXPECT_EQ(w.Deathplan.picture() == w.Image2(18).picture(), c.meter_at_death);
      EXPECT_EQ(w.Portrait.picture(), w.Thanatos.picture());
      EXPECT_FALSE(w.Plan(0).picture());
      EXPECT_EQ(g.game_status, 4);
      EXPECT_EQ(g.input_lock, -1);
      EXPECT_FALSE(w.Gamer.enabled());
      EXPECT_FALSE(w.Savepic.enabled());  // until a video ending's end screen waits for a click
      EXPECT_EQ(w.Game_Over.caption(), "Votre quête s'achève ici ....");
      EXPECT_EQ(w.Game_Over.font().face, "Old English");
      EXPECT_EQ(w.Game_Over.font().size_pt, 20);
      EXPECT_EQ(w.Game_Over.fore_color(), plat::rgb(127, 127, 127));
      EXPECT_EQ(w.Game_Over.left(), 0);
      EXPECT_EQ(w.Game_Over.top(), 535);
      EXPECT_TRUE(w.Game_Over.visible());
      EXPECT_TRUE(w.Game_Over.auto_size());
    });
  }
}

// A death's end screen never waits for a click: the picture and the caption do nothing.
TEST_F(EndScreen, ADeathsEndScreenTakesNoClick) {
  const Events events = run_events([] {
    finale();
    game().Savepic.set_enabled(true);
    game().Savepic_Click();
    game().Game_Over_Click();
  });
  EXPECT_EQ(count(events, "load Introd"), 0u);
  EXPECT_TRUE(game().Savepic.visible());
}

// Each video ending: its video, its end flags, and the scene view cleared a second before the
// arrests; it returns with the video playing in the layer.
TEST_F(EndScreen, TheVideoEndingsStartTheirVideosWithTheirEndFlags) {
  struct Case {
    void (*routine)();
    const char* video;
    int16_t police, bad_way, bad_pentacle;  // 5: unchanged
    bool clears_scene;
  };
  const Case cases[] = {
      {game_end_faux, "pics.avi", 0, 0, -1, false},
      {game_end_world, "false.avi", 0, -1, 0, false},
      {game_end_flic, "last_arrest.avi", -1, 5, 5, true},
      {game_end_police, "vallorgeArrest.avi", -1, 5, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.video);
    int64_t waited = 0;
    const Events events = run_events([&] {
      Game& w = game();
      w.police_ending = w.bad_way_end = w.bad_pentacle_end = 5;
      w.Plan(1).set_picture(plat::load_picture(kEnd + "jail.bit"));
      const int64_t before = plat::now_ms();
      c.routine();
      waited = plat::now_ms() - before;
      EXPECT_EQ(w.police_ending, c.police);
      EXPECT_EQ(w.bad_way_end, c.bad_way);
      EXPECT_EQ(w.bad_pentacle_end, c.bad_pentacle);
      EXPECT_TRUE(w.Savepic.visible());
      EXPECT_FALSE(w.Plan(1).enabled());
      EXPECT_FALSE(w.Ikones(0).enabled());
      EXPECT_TRUE(w.MCIWnd1.playing());
      EXPECT_EQ(w.Plan(1).picture() == nullptr, c.clears_scene);
    });
    EXPECT_TRUE(in_order(events, {"midi Stop", "midi Close", testing::sound("vide._", 0),
                                  "video MCIWnd1 file " + quoted(kInstall + "video\\" + c.video),
                                  "video MCIWnd1 Play"}));
    EXPECT_EQ(waited, 50 + (c.clears_scene ? 250 : 0));  // the silence, and the second's wait
  }
}

// The arrest at the castle: the video (a click on the layer meanwhile does nothing), then the
// prison's end screen, which waits with input unlocked; a click on the caption leaves it for the
// title.
TEST_F(EndScreen, AVideoEndingsEndScreenWaitsForAClickOnTheCaption) {
  const std::string trace = run(
      [] {
        game_end_police();
        game().Savepic_Click();
        EXPECT_TRUE(game().Savepic.visible());
      },
      {"wait 0.3", "click 300 200", "wait 3", "print input_lock", "click 20 545", "wait 0.5"});
  const Events events = testing::trace_events(trace);
  EXPECT_TRUE(in_order(
      events,
      {"video MCIWnd1 file " + quoted(kInstall + "video\\vallorgeArrest.avi"), "video MCIWnd1 Play",
       "video MCIWnd1 stopped", "picture Game.Plan(0) " + quoted(kEnd + "jail.bit"),
       testing::sound("finale.wav", 0), "state input_lock 0", "load Introd", "unload Game"}));
  EXPECT_EQ(count(events, "load Introd"), 1u);
  EXPECT_EQ(game().Game_Over.caption(), "Cliquez pour continuer");
  EXPECT_EQ(g.game_status, 4);
}

// A click on the end screen while it is still being put up (the layer shown, the caption not
// yet there) is not taken: the end screen then waits, and the click that leaves it leaves once.
TEST_F(EndScreen, AClickWhileTheEndScreenIsPutUpIsNotTaken) {
  // The click comes as soon as the end picture is on screen, and the side delivers it at the
  // next pass of events, inside the end screen's own sequence.
  static bool pushed;
  pushed = false;
  testing::present_frames_to([](const plat::Surface&) {
    const Game& w = game();
    if (pushed || !w.Savepic.visible() || w.MCIWnd1.visible() || w.Savepic.width() != 800) return;
    pushed = true;
    push_click(300, 200);
  });
  const std::string trace =
      run([] { game_end_flic(); }, {"wait 4", "print input_lock", "click 300 200", "wait 0.5"},
          /*headless=*/false);
  testing::present_frames_to(nullptr);
  const Events events = testing::trace_events(trace);
  EXPECT_TRUE(pushed);
  EXPECT_TRUE(in_order(
      events, {"video MCIWnd1 stopped", "state input_lock 0", "load Introd", "unload Game"}));
  EXPECT_EQ(count(events, "load Introd"), 1u);
  EXPECT_EQ(count(events, "unload Game"), 1u);
}

}  // namespace
}  // namespace orv
