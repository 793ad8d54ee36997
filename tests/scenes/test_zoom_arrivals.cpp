// The zoom arrivals on fixture scenes of the house: the pictures the panels take and when, on a
// walk of scene clicks and on arrivals after a given previous scene, by the scene's kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "scenes/scene_click.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

using Lines = std::vector<std::string>;

const std::string kPlace = "D:\\OZMIRE\\maison\\";

// A scene of kind `kind` with one zone over the whole panel leading to `target`, turning to TURN.
void write_scene(const testing::Machine& m, const std::string& name, const std::string& kind,
                 const std::string& target, bool with_picture = true) {
  m.write(kPlace + name + ".txt", kind + "\r\n" + name + "\r\n0\r\nTURN\r\n0\r\n1\r\n0, 0, 639, " +
                                      "479\r\n" + target + "\r\n0\r\n");
  if (!with_picture) return;
  plat::ImageData picture;
  picture.width = picture.height = 4;
  picture.pixels.assign(16, 0xFF808040);
  m.write(kPlace + name + ".bit", plat::encode_bmp(picture));
}

// The pictures the three panels took, "TIME Plan(N) NAME", times from `start`.
Lines panel_pictures(const std::string& trace, int64_t start) {
  Lines out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find("picture Game.Plan(");
    if (at == std::string::npos) continue;
    const std::string panel = line.substr(at + 13, 7);
    const size_t slash = line.rfind('\\'), dot = line.rfind('.');
    const std::string name =
        slash == std::string::npos ? "" : line.substr(slash + 1, dot - slash - 1);
    out.push_back(std::to_string(std::atoll(line.c_str()) - start) + " " + panel + " " + name);
  }
  return out;
}

class ZoomArrivals : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    write_scene(machine, "MAISON09", "+", "MAISON05");
    write_scene(machine, "MAISON05", "+", "MAISON03");
    write_scene(machine, "MAISON03", "+", "MAISON05");
    write_scene(machine, "MOTHE07", "+", "MOTHE10");
    write_scene(machine, "POIT03", "+", "POIT01");
    write_scene(machine, "POIT3", "+", "POIT1");
    write_scene(machine, "TURN", "+", "TURN");
  }

  static void fresh_house() {
    g.install_dir = "C:\\ORVANDESSE\\";
    g.disc_dir = "D:\\OZMIRE\\";
    g.place_dir = kPlace;
    g.selected_slot = -1;
  }
  static void arrive(const std::string& scene) {
    txtopen(kPlace + scene + ".txt");
    picload();
  }
};

// Each step of the walk zooms: the new picture goes to Plan(2), the old one is zoomed in, and
// 17 ms later Plan(1) takes the new picture, before the turn scene's; the scene is loaded no
// other time. The way back changes the picture at once.
TEST_F(ZoomArrivals, AWalkOfListedStepsZoomsAtEachArrivalOnce) {
  std::vector<Lines> steps;
  std::vector<std::string> previous;
  std::vector<int16_t> drawn;
  run([&] {
    fresh_house();
    arrive("MAISON09");
    for (int i = 0; i < 3; ++i) {
      plat::trace::capture(true);
      plat::trace::clear_captured();
      const int64_t start = plat::now_ms();
      scene_click(1, plat::kLeftButton, 0, 300, 200);
      steps.push_back(panel_pictures(plat::trace::captured(), start));
      previous.push_back(g.previous_scene);
      drawn.push_back(g.zoom_drawn);
    }
  });
  ASSERT_EQ(steps.size(), 3u);
  // (The scene read settles in 5 ms; Plan(0) keeps the turn scene's picture, so the trace does
  // not name it again.)
  EXPECT_EQ(steps[0], (Lines{"5 Plan(2) MAISON05", "22 Plan(1) MAISON05", "22 Plan(2) TURN"}));
  EXPECT_EQ(steps[1], (Lines{"5 Plan(2) MAISON03", "22 Plan(1) MAISON03", "22 Plan(2) TURN"}));
  EXPECT_EQ(steps[2], (Lines{"5 Plan(1) MAISON05"}));
  EXPECT_EQ(previous, (std::vector<std::string>{"", "", "MAISON03"}));
  EXPECT_EQ(drawn, (std::vector<int16_t>{-1, -1, 0}));
}

// Arrivals that do not come from a click compare against the previous scene as it stands.
TEST_F(ZoomArrivals, APairZoomsByItsExactNamesInTheTableOfTheScenesKind) {
  const struct {
    const char* scene;
    const char* kind;
    const char* previous;
    bool zooms;
    bool picture = true;
  } cases[] = {
      {"MAISON03", "+", "maison05", true},   // both names upper-cased
      {"MAISON05", "+", "MAISON03", false},  // the other way
      {"BMW02", "-", "MAISON15", true},      // a pan scene's pair
      {"BMW02", "+", "MAISON15", false},     // ... only for a pan scene
      {"MOTHE07", "+", "MOTHE10", true},
      {"POIT03", "+", "POIT01", true},  // the names with the zero
      {"POIT3", "+", "POIT1", false},
      {"MAISON06", "+", "MAISON02", false, false},  // listed, but its picture is missing
  };
  run([&] {
    fresh_house();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.scene + std::string(" ") + c.kind + " after " + c.previous);
      write_scene(machine, c.scene, c.kind, "TURN", c.picture);
      arrive("TURN");
      g.previous_scene = c.previous;
      txtopen(kPlace + c.scene + ".txt");
      plat::trace::capture(true);
      plat::trace::clear_captured();
      const int64_t start = plat::now_ms();
      picload();
      const Lines pictures = panel_pictures(plat::trace::captured(), start);
      EXPECT_EQ(g.zoom_drawn, c.zooms ? -1 : 0);
      EXPECT_EQ(g.previous_scene, c.zooms ? "" : c.previous);
      EXPECT_EQ(!pictures.empty() && pictures.front() == "0 Plan(2) " + std::string(c.scene),
                c.zooms);
      if (c.zooms) {
        // The same scene shown again without a click in between does not zoom.
        arrive(c.scene);
        EXPECT_EQ(g.zoom_drawn, 0);
      }
    }
  });
}

}  // namespace
}  // namespace orv
