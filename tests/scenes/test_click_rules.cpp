// The story's click rules: each group keeps its numbers, in order; the rules, through clicks on
// scenes read from fixture descriptors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "scenes/click_rules.h"
#include "scenes/scene_click.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

using namespace rules;

TEST(ClickRules, TheStorysClickRulesStayInTheirGroupsAndInOrder) {
  const ClickRules& story = click_rules();
  EXPECT_TRUE(numbered_in_order(story.early, 1, 5));
  EXPECT_TRUE(numbered_in_order(story.zone, 6, 131));
  EXPECT_TRUE(numbered_in_order(story.late, 132, 137));
}

class StoryClicks : public testing::PlayScreenTest {
 protected:
  // A scene of `place` whose zones 1 and 2 (at (100, 100) and (300, 100)) lead to AILLEURS.
  void write_scene(const std::string& place, const std::string& name) const {
    const std::string folder = "D:\\OZMIRE\\" + place + "\\";
    machine.write(folder + name + ".txt", "+\r\n" + name + "\r\n0\r\n" + name +
                                              "\r\n0\r\n2\r\n50, 50, 150, 150\r\nAILLEURS\r\n0\r\n"
                                              "250, 50, 350, 150\r\nAILLEURS\r\n0\r\n");
    plat::ImageData picture;
    picture.width = picture.height = 4;
    picture.pixels.assign(16, 0xFF336699);
    machine.write(folder + name + ".bit", plat::encode_bmp(picture));
  }
};

// Rule 20, zone 1 in the laboratory: an enigma room starts its enigma's video, its fire put out;
// an enigma room's door opens at its stage only (into the enigma's room, or the third enigma's
// video) and refuses otherwise, except the fifth room's; the other scenes and other places go on
// to the zone's target.
TEST_F(StoryClicks, TheLaboratoryDoors) {
  struct Case {
    const char* place;
    const char* scene;
    int zone;
    int16_t stage;
    const char* after;  // the scene shown afterwards
    const char* video;  // the enigma video started, or ""
    bool opens;         // the door opens
    bool refuses;       // the refusal sound
  };
  const Case cases[] = {
      {"labo", "ENIGMA2", 1, 2, "ENIGMA2", "NGM2.avi", false, false},
      {"labo", "ENIGMA2", 2, 2, "AILLEURS", "", false, false},
      {"labo", "SALLEA", 1, 1, "ENIGMA1", "", true, false},
      {"labo", "SALLEB", 1, 2, "ENIGMA2", "", true, false},
      {"labo", "SALLEX", 1, 3, "SALLEX", "NGM3.avi", true, false},
      {"labo", "SALLED", 1, 4, "ENIGMA4", "", true, false},
      {"labo", "SALLEB", 1, 1, "AILLEURS", "", false, true},
      {"labo", "SALLEA", 1, 2, "AILLEURS", "", false, true},
      {"labo", "SALLE5", 1, 1, "AILLEURS", "", false, false},
      {"labo", "LABO3", 1, 1, "AILLEURS", "", false, false},
      {"maison", "SALLEA", 1, 1, "AILLEURS", "", false, false},
  };
  for (const Case& c : cases) write_scene(c.place, c.scene);
  for (const char* place : {"labo", "maison"}) write_scene(place, "AILLEURS");
  for (const char* room : {"ENIGMA1", "ENIGMA4"}) write_scene("labo", room);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " zone " + std::to_string(c.zone) + " stage " +
                 std::to_string(c.stage));
    const bool in_enigma_room = std::string(c.scene).starts_with("ENIGMA");
    game().playing_enigma = 0;  // the third enigma's video of an earlier case loops no more
    bool clicked = false;
    const std::vector<std::string> events = run_events([&] {
      Game& w = game();
      g.place_dir = std::string("D:\\OZMIRE\\") + c.place + "\\";
      g.enigma_stage = c.stage;
      g.current_enigma = in_enigma_room ? c.stage : 0;
      txtopen(g.place_dir + c.scene + ".txt");
      w.Horus.set_enabled(true);
      w.NgmFire.set_visible(true);
      scene_click(click_rules(), plat::kLeftButton, c.zone == 1 ? 100 : 300, 100);
      EXPECT_EQ(w.playing_enigma != 0, *c.video != '\0');
      EXPECT_EQ(g.scene_names[1], c.after);
      // The door's opening gives the enigma of the stage.
      if (c.opens) {
        EXPECT_EQ(g.current_enigma, c.stage);
      }
      clicked = true;
      if (in_enigma_room && c.zone == 1) {
        EXPECT_FALSE(w.Horus.enabled());
        EXPECT_FALSE(w.NgmFire.visible());
      }
    });
    ASSERT_TRUE(clicked);
    const auto has = [&](const std::string& e) {
      return std::find(events.begin(), events.end(), e) != events.end();
    };
    if (*c.video) {
      EXPECT_TRUE(has("video MCIWnd1 file " +
                      plat::trace::quote(std::string("C:\\ORVANDESSE\\video\\") + c.video)));
    }
    EXPECT_EQ(has("sound \"C:\\\\ORVANDESSE\\\\sound\\\\herse.wav\" 1"), c.opens);
    EXPECT_EQ(has("sound \"C:\\\\ORVANDESSE\\\\sound\\\\noop.wav\" 0"), c.refuses);
  }
}

}  // namespace
}  // namespace orv
