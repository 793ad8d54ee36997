// The inventory window: what it shows when it opens, the pick, Esc and the background, its
// opening and closing by the play screen, and a replay of a player choosing an object and using
// it on the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "objects/inventory.h"
#include "objects/takeform.h"
#include "platform/app.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Takeform\\";

class TakeformTest : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // Each object's slot picture, and the pentacle by its pieces.
    for (int n = 0; n <= 20; ++n) store(kForms + "Image1_" + std::to_string(n) + ".bmp", n);
    for (int p = 1; p <= 4; ++p) store(kForms + "Image2_" + std::to_string(p) + ".bmp", 100 + p);
  }
  void store(const std::string& path, int shade) const {
    plat::ImageData img;
    img.width = 64;
    img.height = 48;
    img.pixels.assign(64 * 48, 0xFF000000u + static_cast<uint32_t>(shade));
    machine.write(path, plat::encode_bmp(img));
  }
  static void carry(std::initializer_list<int> objects) {
    g.inventory.fill(-1);
    g.inventory_last = -1;
    for (int n : objects) add_object(n);
  }
  // The picture a slot shows: the stored file it came from, "" for none.
  static std::string slot_picture(int slot) {
    const plat::Picture& p = takeform().Picture2(slot).picture();
    if (!p) return "";
    return p->source.substr(p->source.rfind('\\') + 1);
  }
};

TEST_F(TakeformTest, OpeningShowsEachCarriedObjectInItsSlot) {
  run([] {
    carry({6, 18, 9});
    g.pentacle_pieces = 3;
    g.selected_slot = 1;
    objects_list();
    Takeform& t = takeform();
    ASSERT_TRUE(t.loaded());
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(g.selected_slot, -1) << "every opening starts with nothing chosen";
    EXPECT_EQ(t.left(), 237);
    EXPECT_EQ(t.top(), 118);
    EXPECT_EQ(slot_picture(0), "Image1_6.bmp");
    EXPECT_EQ(slot_picture(1), "Image2_3.bmp") << "the pentacle shows its pieces";
    EXPECT_EQ(slot_picture(2), "Image1_9.bmp");
    for (int s = 3; s <= 15; ++s) EXPECT_EQ(slot_picture(s), "") << s;
    EXPECT_EQ(t.Picture2(5).left(), 64);
    EXPECT_EQ(t.Picture2(5).top(), 48);

    // Opened again, it is rebuilt from the inventory.
    g.pentacle_pieces = 4;
    voleur1(6);
    plat::trace::clear_captured();
    objects_list();
    EXPECT_EQ(testing::trace_events(plat::trace::captured()).front(), "unload Takeform");
    EXPECT_EQ(slot_picture(0), "Image2_4.bmp");
    EXPECT_EQ(slot_picture(1), "Image1_9.bmp");
    EXPECT_EQ(slot_picture(2), "");
  });
}

TEST_F(TakeformTest, APickChoosesWithTheLeftButtonAndClosesTheWindow) {
  struct Case {
    std::vector<int> carried;
    int slot;
    int button;
    int selected_after;
    bool closes;
  };
  const Case cases[] = {
      {{6, 9}, 1, plat::kLeftButton, 1, true},
      {{6, 9}, 0, plat::kRightButton, -1, true},  // a right click closes without choosing
      {{6, 9}, 2, plat::kLeftButton, -1, false},  // an empty slot does nothing
      {{}, 4, plat::kLeftButton, -1, true},       // with nothing carried any slot closes it
  };
  run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.button));
      g.inventory.fill(-1);
      g.inventory_last = -1;
      for (int n : c.carried) add_object(n);
      objects_list();
      takeform().Picture2_MouseUp(c.slot, c.button);
      EXPECT_EQ(g.selected_slot, c.selected_after);
      EXPECT_EQ(takeform().loaded(), !c.closes);
    }
  });
}

TEST_F(TakeformTest, EscDropsTheChoiceAndTheBackgroundOnlyCloses) {
  run([] {
    carry({6, 9});
    objects_list();
    g.selected_slot = 1;
    takeform().Picture3_Click();
    EXPECT_FALSE(takeform().loaded());
    EXPECT_EQ(g.selected_slot, 1);

    objects_list();
    g.selected_slot = 1;
    int key = 'a';
    takeform().Form_KeyPress(key);
    EXPECT_TRUE(takeform().loaded());
    key = plat::kKeyEscape;
    takeform().Form_KeyPress(key);
    EXPECT_FALSE(takeform().loaded());
    EXPECT_EQ(g.selected_slot, -1);

    // A scene click or a turn closes it.
    objects_list();
    close_side_windows();
    EXPECT_FALSE(takeform().loaded());
  });
}

// A player's session: a right click opens the window, a left click on the key's slot chooses it
// and closes the window, a click on the door uses it; opened again, Esc leaves nothing chosen.
TEST_F(TakeformTest, APlayerChoosesTheKeyAndOpensTheDoor) {
  const std::string place = "D:\\OZMIRE\\CHATEAU\\";
  for (const char* scene : {"CHAT131", "CHAT133"}) {
    machine.write(place + scene + ".txt",
                  std::string("+\r\n") + scene + "\r\n0\r\n" + scene + "\r\n0\r\n0\r\n");
    store(place + scene + ".bit", 7);
  }
  machine.write("C:\\ORVANDESSE\\sound\\OPNCHA.WAV", plat::make_wave(500, 300));
  // Scene pixel (x, y) is at screen (x, y - 29); the window's slot 1 is at (333..396, 262..309).
  const std::vector<std::string> script = {
      "wait 1",
      "click 300 200 right",
      "print selected_slot",
      "click 364 285",
      "print selected_slot",
      "move 388 271",
      "click 388 271",
      "wait 1",
      "print selected_slot scene_names(1)",
      "click 100 100 right",
      "key Esc",
      "print selected_slot",
  };
  plat::set_state_printer([](std::string_view name) { return format_field(name); });
  const std::string text = run(
      [&] {
        carry({9, 6});
        g.place_dir = place;
        g.scene_text_path = place + "CHAT131.txt";
        txtopen(g.scene_text_path);
        picload();
      },
      script);
  std::vector<std::string> seen;
  for (const std::string& e : testing::trace_events(text)) {
    const bool wanted = e.rfind("load Takeform", 0) == 0 || e.rfind("unload Takeform", 0) == 0 ||
                        e.rfind("picture Takeform.Picture2", 0) == 0 || e.rfind("state ", 0) == 0 ||
                        e.find("OPNCHA") != std::string::npos;
    if (wanted) seen.push_back(e);
  }
  const std::string slot_0 =
      R"(picture Takeform.Picture2(0) "C:\\ORVANDESSE\\forms\\Takeform\\Image1_9.bmp")";
  const std::string slot_1 =
      R"(picture Takeform.Picture2(1) "C:\\ORVANDESSE\\forms\\Takeform\\Image1_6.bmp")";
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "load Takeform", slot_0, slot_1, "state selected_slot -1", "unload Takeform",
                "state selected_slot 1", R"(sound "C:\\ORVANDESSE\\sound\\OPNCHA.WAV" 0)",
                "state selected_slot -1", R"(state scene_names(1) "CHAT133")", "load Takeform",
                slot_0, slot_1, "unload Takeform", "state selected_slot -1"}))
      << text;
  plat::set_state_printer(nullptr);
}

}  // namespace
}  // namespace orv
