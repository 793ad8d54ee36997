// The danger meter's targets: the frames its timer shows, at their pace, after each scene of the
// house, the castle, the archer's, the morland and the rouille places, and the places that leave a
// run alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "scenes/danger_meter.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

using Lines = std::vector<std::string>;

// A scene read in a place: its place folder's word and the scene's name; then the time let pass
// and the frames the meter showed meanwhile, "TIME FRAME", times from the scene.
struct Arrival {
  const char* place;
  const char* scene;
  int ms;
  Lines frames;
};

// The frames of the meter are pictures named by their number.
void name_the_frames() {
  game().Image2.for_each([](int i, Image& frame) {
    auto p = std::make_shared<plat::ImageData>();
    p->width = p->height = 2;
    p->pixels.assign(4, 0xFF000000);
    p->source = std::to_string(i);
    frame.set_picture(p);
  });
}

// Time passes with the play screen's timers ticking when they are due.
void let_time_pass(int ms) {
  for (int i = 0; i < ms; ++i) {
    plat::busy_wait_ms(1);
    plat::do_events();
  }
}

Lines meter_frames(const Arrival& a) {
  plat::trace::clear_captured();
  const int64_t start = plat::now_ms();
  g.scene_names[1] = a.scene;
  g.place_dir = std::string("D:\\OZMIRE\\") + a.place + "\\";
  hades(g.place_dir);
  let_time_pass(a.ms);
  Lines out;
  std::istringstream in(plat::trace::captured());
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find("picture Game.Deathplan \"");
    if (at == std::string::npos) continue;
    const std::string frame = line.substr(at + 24, line.size() - at - 25);
    out.push_back(std::to_string(std::atoll(line.c_str()) - start) + " " + frame);
  }
  return out;
}

Lines every(int step_ms, int from, int to) {
  Lines out;
  const int dir = from <= to ? 1 : -1;
  for (int f = from, t = step_ms; f != to + dir; f += dir, t += step_ms)
    out.push_back(std::to_string(t) + " " + std::to_string(f));
  return out;
}

// The same without its first frame, which the picture already showed (the trace names a picture
// only when it changes).
Lines after_first(Lines frames) {
  frames.erase(frames.begin());
  return frames;
}

// Every condition of the rouille place's danger.
void rouille_in_danger() {
  for (int i = 1; i <= 5; ++i) g.rouille_clues[i] = -1;
  g.pentagon_held = g.pentagram_held = g.flasks_held = g.goblets_held = -1;
  g.plant_list_found = g.rouil14a_seen = g.chalice_taken = g.doc_darek_mail_read = -1;
  g.glass_state = 2;
  g.rouille_knockout_done = 0;
}

class DangerMeter : public testing::PlayScreenTest {};

TEST_F(DangerMeter, EachPlaceAndSceneRunsTheMeterToItsTarget) {
  struct Case {
    const char* name;
    std::function<void()> story;
    std::vector<Arrival> arrivals;
    int16_t reached;  // meter_reached at the end
  };
  // clang-format off
  const Case cases[] = {
      {"the house from frame 0", nullptr,
       {{"maison", "MAISON02", 400, every(40, 0, 6)},
        {"maison", "MAISON11", 400, {"80 7"}},           // 6 is shown again, unchanged
        {"maison", "2MAIS03", 400, after_first(every(40, 7, 0))}},
       0},
      {"an unlisted house scene after a run", nullptr,
       {{"maison", "MAISON02", 400, every(40, 0, 6)}, {"maison", "MAISON07", 400, {}}}, 6},
      {"a house scene during a run starts from the frame reached", nullptr,
       {{"maison", "MAISON02", 100, every(40, 0, 1)}, {"maison", "MAISON11", 400, {"40 0", "80 1", "120 2", "160 3", "200 4", "240 5", "280 6", "320 7"}}}, 7},
      {"the house after the murder", [] { g.victim_found = g.murder_done = -1; },
       {{"maison", "MAISON02", 400, {"0 0"}}}, 0},
      {"the castle before the journal", [] { g.castle_before_journal = -1; g.rouille_knockout_done = -1; },
       {{"chateau", "CHAT101", 600, every(50, 0, 9)}, {"chateau", "CHAT102", 400, {}}}, 9},
      {"the castle after it", [] { g.rouille_knockout_done = -1; },
       {{"chateau", "CHAT101", 600, {}}}, 0},
      {"the archer's cave with Igor", [] { g.igor_in_cave = -1; },
       {{"archer", "GRO2", 600, every(50, 5, 9)}, {"archer", "GRO1", 100, {"0 0"}}}, 0},
      {"morland before the knock-out", nullptr,
       {{"morland", "CIMET03", 400, every(50, 0, 5)}, {"morland", "CIMET04", 100, {}}}, 5},
      {"morland after it", [] { g.rouille_knockout_done = -1; },
       {{"morland", "CIMET03", 400, {"0 0"}}}, 0},
      {"the rouille place in danger", rouille_in_danger,
       {{"rouille", "ROUIL04", 400, every(40, 0, 7)}, {"rouille", "ROUIL02", 400, after_first(every(40, 7, 0))}}, 0},
      {"the rouille place without the water", [] { rouille_in_danger(); g.glass_state = 1; },
       {{"rouille", "ROUIL04", 400, {}}}, 0},
      {"the calm places leave a run going", nullptr,
       {{"maison", "MAISON02", 100, every(40, 0, 1)}, {"maxime", "X", 0, {}}, {"cheval", "X", 0, {}},
        {"labo", "X", 0, {}}, {"inter", "X", 0, {}}, {"stpaul", "X", 0, {}}, {"eaux", "X", 0, {}},
        {"virgin", "X", 0, {}}, {"vero", "X", 0, {}}, {"martin", "X", 300, {"20 2", "60 3", "100 4", "140 5", "180 6"}}}, 6},
      {"a calm word wins over the house", nullptr,
       {{"labo_maison", "MAISON02", 400, {}}}, 0},
  };
  // clang-format on
  run([&] {
    plat::trace::capture(true);
    name_the_frames();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      g = GameState{};
      Game& w = game();
      w.meter_frame = w.meter_target = w.meter_step = w.meter_reached = 0;
      w.MortTimer.set_interval(0);
      w.Deathplan.set_picture(nullptr);
      if (c.story) c.story();
      for (const Arrival& a : c.arrivals) {
        SCOPED_TRACE(a.scene);
        EXPECT_EQ(meter_frames(a), a.frames);
      }
      EXPECT_EQ(w.meter_reached, c.reached);
      EXPECT_TRUE(w.Deathplan.visible());
    }
  });
}

// Stopping the meter shows its first frame and stops its timer, whatever it was doing.
TEST_F(DangerMeter, TheMurderStopsTheMeterAtOnceAndKeepsWhatWasReached) {
  run([] {
    name_the_frames();
    Game& w = game();
    w.meter_reached = 9;
    w.MortTimer.set_interval(40);
    w.MortTimer.set_enabled(true);
    g.victim_found = g.murder_done = -1;
    g.scene_names[1] = "SALON17";
    hades("D:\\OZMIRE\\maison\\");
    EXPECT_EQ(w.Deathplan.picture()->source, "0");
    EXPECT_FALSE(w.MortTimer.enabled());
    EXPECT_EQ(w.MortTimer.interval(), 0);
    EXPECT_EQ(w.meter_reached, 9);
    EXPECT_EQ(w.meter_frame, 0);
    EXPECT_EQ(w.meter_target, 0);
  });
}

}  // namespace
}  // namespace orv
