// The pick-ups, each played in a running play screen on fixture pictures and descriptors: the
// objects added, the take pause, the frames, the sounds, the waits and the next scene in their
// order and at their times, the fields they set, the once-only ones, and the pentacle's pieces.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "objects/inventory.h"
#include "objects/pickups.h"
#include "platform/app.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

const std::string kPlace = "D:\\OZMIRE\\PLACE\\";

// The frames the pick-ups show, and the scenes they lead to (each scene's picture is "S_" and
// its descriptor's name, so that it never looks like a frame).
const std::vector<std::string> kFrames = {"CHAT209b", "martin2a", "black",
                                          "chat227c", "chat128A", "mothe32"};
const std::vector<std::string> kScenes = {"chat213", "TIRMARC0", "martin2a",   "CHAT227B",
                                          "chat127", "mothe32",  "maxvide",    "couhe09pierre",
                                          "rivi290", "zoomdort", "rouil21",    "zoomtfioles",
                                          "find5",   "ecu0vid",  "coffrelabov"};

class PickUps : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    testing::write_fixture_place(machine, kPlace, kFrames, kScenes);
    inventory_observer = [](const std::string& change) { testing::trace_note(change); };
  }
  void TearDown() override {
    inventory_observer = nullptr;
    PlayScreenTest::TearDown();
  }

  // Inside a running play screen: a fresh record with an empty inventory in the fixture place.
  static void fresh_place() {
    g = GameState{};
    g.install_dir = "C:\\ORVANDESSE\\";
    g.disc_dir = "D:\\OZMIRE\\";
    g.place_dir = kPlace;
    g.inventory.fill(-1);
    g.inventory_last = -1;
    g.selected_slot = -1;
  }
};

using testing::scene_timeline;
using Lines = std::vector<std::string>;

TEST_F(PickUps, EachPlaysItsStepsInOrderAndSetsItsFields) {
  struct Case {
    const char* routine;
    void (*take)();
    Lines expected;
    bool (*fields)();  // the story fields it set
  };
  // clang-format off
  const Case cases[] = {
      {"take_calice",    take_calice,    {"0 +2", "250 pic CHAT209b", "1255 pic S_chat213", "1255 end"}, [] { return g.chalice_taken == -1 && g.chalice_just_taken == -1 && g.chalice_in_place == 0; }},
      {"take_morland",   take_morland,   {"250 +13", "255 pic S_TIRMARC0", "255 end"}, [] { return g.morland_object_taken == -1 && g.igor_in_cave == -1 && g.igor_wants_stones == -1; }},
      {"take_gobelets",  take_gobelets,  {"250 pic martin2a", "500 sound piege 1", "500 +8", "505 pic S_martin2a", "505 end"}, [] { return g.goblets_held == -1; }},
      {"clef_ok",        clef_ok,        {"0 +1", "250 pic black", "1000 end"}, [] { return g.key1_taken == -1; }},
      {"take_clef",      take_clef,      {"250 sound pbook 1", "250 pic chat227c", "750 +6", "755 pic S_CHAT227B", "755 end"}, [] { return g.key2_taken == -1; }},
      {"no_take_clef",   no_take_clef,   {"0 sound pbook 1", "0 pic chat227c", "755 pic S_CHAT227B", "755 end"}, [] { return g.key2_taken == 0; }},
      {"take_plan",      take_plan,      {"0 +5", "250 pic chat128A", "755 pic S_chat127", "755 end"}, [] { return g.martin_plan_taken == -1; }},
      {"take_livre",     take_livre,     {"250 pic mothe32", "500 +16", "505 pic S_mothe32", "505 end"}, [] { return g.book_taken == -1; }},
      {"take_max",       take_max,       {"0 +14", "250 sound scotch 1", "255 pic S_maxvide", "255 end"}, [] { return g.house_plan_taken == -1; }},
      {"take_msg",       take_msg,       {"250 +4", "255 pic S_couhe09pierre", "255 end"}, [] { return g.parchment_taken == -1 && g.stones_placed == 0; }},
      {"take_3",         take_3,         {"0 +15", "255 pic S_rivi290", "255 end"}, [] { return g.stones_found == 1 && g.stones_held == -1; }},
      {"retake_3",       retake_3,       {"0 +15", "255 pic S_zoomdort", "255 end"}, [] { return g.stones_found == 0 && g.stones_held == -1; }},
      {"take_recipient", take_recipient, {"0 +11", "255 pic S_rouil21", "255 end"}, [] { return g.glass_state == 1; }},
      {"take_pots",      take_pots,      {"250 +9", "250 end"}, [] { return g.flasks_held == -1; }},
      {"take_boule",     take_boule,     {"0 +17", "255 pic S_zoomtfioles", "255 end"}, [] { return g.sphere_metal == 3 && g.sphere_offered == 0; }},
      {"take_penta",     take_penta,     {"250 +3", "250 +10", "255 pic S_find5", "630 sound levier1 1", "630 end"}, [] { return g.pentagon_held == -1 && g.pentagram_held == -1; }},
      {"take_pg",        take_pg,        {"250 +3", "250 +10", "250 +8", "255 pic S_ecu0vid", "255 end"}, [] { return g.pentagon_held == -1 && g.pentagram_held == -1 && g.goblets_held == -1; }},
      {"retake_pg",      retake_pg,      {"250 +3", "250 +10", "250 +8", "250 +9", "250 +12", "250 end"}, [] { return g.objects_recovered == -1 && g.pentagon_held == -1 && g.pentagram_held == -1 && g.glass_state == 2 && g.flasks_held == -1 && g.goblets_held == -1 && g.objects_stolen == 0; }},
      {"take_parkey",    take_parkey,    {"250 +19", "250 +20", "255 pic S_coffrelabov", "255 end"}, [] { return g.lab_exit_locked == 1 && g.lab_chest_emptied == -1; }},
      {"take_journal",   take_journal,   {"0 +7", "0 end"}, [] { return g.journal_taken == -1; }},
  };
  // clang-format on
  run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.routine);
      fresh_place();
      g.sphere_offered = 3;
      g.objects_stolen = -1;
      g.glass_state = 0;
      EXPECT_EQ(scene_timeline(c.take), c.expected);
      EXPECT_TRUE(c.fields());
      EXPECT_EQ(g.short_lock, 0);
    }
  });
}

TEST_F(PickUps, OnceOnlyPickUpsDoNothingTheSecondTime) {
  run([] {
    for (void (*take)() : {take_calice, take_morland, take_gobelets}) {
      fresh_place();
      take();
      const auto inventory = g.inventory;
      g.chalice_in_place = -1;  // the chalice was put back on its stand since
      EXPECT_EQ(scene_timeline(take), Lines{"0 end"});
      EXPECT_EQ(g.inventory, inventory);
      EXPECT_EQ(g.chalice_in_place, -1);
    }
  });
}

// A picture that cannot be loaded is passed over: the object is taken and the next scene shows.
// With every slot filled nothing is added, and the rest of the pick-up runs.
TEST_F(PickUps, AMissingFrameOrAFullInventoryLeavesTheRestOfThePickUp) {
  machine.write(kPlace + "CHAT209b.bit", "");
  machine.write(kPlace + "black.bit", "not a picture");
  run([] {
    fresh_place();
    EXPECT_EQ(scene_timeline(take_calice), (Lines{"0 +2", "1255 pic S_chat213", "1255 end"}));
    EXPECT_EQ(g.chalice_taken, -1);

    fresh_place();
    EXPECT_EQ(scene_timeline(clef_ok), (Lines{"0 +1", "250 pic ", "1000 end"}))
        << "the key's panel is just emptied";

    fresh_place();
    for (int n = 1; n <= 16; ++n) add_object(n);
    EXPECT_EQ(scene_timeline(take_journal), Lines{"0 end"});
    EXPECT_EQ(g.inventory_last, 15);
    EXPECT_EQ(g.journal_taken, -1);
  });
}

TEST_F(PickUps, TheShieldsContentsAreTakenOnlyWhenThere) {
  run([] {
    for (int16_t before : {1, 0, 99, -1}) {
      fresh_place();
      g.shield_content = before;
      take_pg();
      EXPECT_EQ(g.shield_content, before == 1 ? -1 : before) << before;
    }
  });
}

TEST_F(PickUps, ThePentacleEntersOnceAndItsCursorFollowsThePieces) {
  for (int i = 1; i <= 4; ++i) store_picture("Cursor5_" + std::to_string(i), 0xFF000000 + i);
  run([] {
    Game& w = game();
    fresh_place();
    add_object(4);
    for (int16_t enigma : {1, 2, 3, 4}) {
      g.current_enigma = enigma;
      take_pentakle();
      EXPECT_EQ(g.pentacle_pieces, enigma);
      ASSERT_NE(w.Cursor5(enigma).picture(), nullptr);
      EXPECT_EQ(w.objcur(18).picture(), w.Cursor5(enigma).picture());
    }
    EXPECT_EQ(g.inventory_last, 1);
    EXPECT_EQ(g.inventory[1], 18);
    // No enigma has another number: nothing is taken, and the pieces stay what the save file
    // can hold.
    for (int16_t enigma : {0, 5, -1}) {
      g.current_enigma = enigma;
      take_pentakle();
      EXPECT_EQ(g.pentacle_pieces, 4) << enigma;
      EXPECT_EQ(w.objcur(18).picture(), w.Cursor5(4).picture());
    }
  });
}

TEST_F(PickUps, TheSphereLiesWhereTheShelfsNameSaysMore) {
  struct Case {
    const char* scene;
    bool shelf;
  };
  const Case cases[] = {{"ZOOMTFIOLES2", true},   {"zoomtfiolesor", true}, {"ZOOMTFIOLES", false},
                        {" ZOOMTFIOLES ", false}, {"ZOOMTFIOLE2", false},  {"AZOOMTFIOLES", true}};
  for (const Case& c : cases) {
    g.scene_names[1] = c.scene;
    EXPECT_EQ(at_sphere_shelf(), c.shelf) << c.scene;
  }
}

}  // namespace
}  // namespace orv
