// Object use on fixture scenes: which row takes a use (object, scene, area, bounds included),
// what the rows do, the refusal by place and character, the guardian door, the shield and the
// laboratory's enigma stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/state.h"
#include "objects/inventory.h"
#include "objects/use_object.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::scene_timeline;
using Lines = std::vector<std::string>;

const std::string kPlace = "D:\\OZMIRE\\PLACE\\";

const std::vector<std::string> kFrames = {"MOTHE18P", "MOTHE18S", "MOTHE18B", "FINC3FP", "DROMOS2"};
const std::vector<std::string> kScenes = {"CHAT133",  "FINC31", "FINC5B", "find5a", "couhe09parch",
                                          "mothe18d", "POT14A", "ecu0op", "ecu0vid"};

class UseObject : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    testing::write_fixture_place(machine, kPlace, kFrames, kScenes);
    // The door's sound lasts 600 ms; the others are missing: the default sound stands in for
    // them, 200 ms when synchronous.
    machine.write("C:\\ORVANDESSE\\sound\\OPNCHA.WAV", plat::make_wave(600, 200));
    store_picture("Marie_6", 0xFF0000FF);
  }

  // Inside a running play screen: a fresh record in the fixture place, at `scene`, carrying
  // `objects` with slot `selected` chosen.
  static void at(const std::string& scene, std::initializer_list<int> objects, int selected = 0) {
    g = GameState{};
    g.install_dir = "C:\\ORVANDESSE\\";
    g.disc_dir = "D:\\OZMIRE\\";
    g.place_dir = kPlace;
    g.player_char = "PAUL";
    g.scene_names[1] = scene;
    g.inventory.fill(-1);
    g.inventory_last = -1;
    for (int n : objects) add_object(n);
    g.selected_slot = static_cast<int16_t>(selected);
    game().Plan(1).set_enabled(true);
    game().Plan(1).set_picture(nullptr);
  }
  // Uses the selected object at (x, y) as the scene click does; what happened, with times.
  static Lines use_at(float x, float y) {
    return scene_timeline([&] { use_object(selected_object(), x, y); });
  }
  static std::vector<int> carried() {
    return std::vector<int>(g.inventory.begin(), g.inventory.begin() + g.inventory_last + 1);
  }
};

const Lines kRefusedKey = {"0 sound _nmpas 1", "0 end"};
const Lines kRefused = {"0 sound _no 1", "0 end"};

TEST_F(UseObject, ARowTakesItsObjectInItsSceneAndAreaBoundsIncluded) {
  const Lines door = {"0 sound OPNCHA 0", "605 pic S_CHAT133", "605 end"};
  const Lines stones = {"0 -15", "0 sound toucher 1", "5 pic S_couhe09parch", "5 end"};
  struct Case {
    int object;
    const char* scene;
    float x, y;
    Lines expected;
  };
  const Case cases[] = {
      {6, "CHAT131", 350, 240, door},
      {6, "CHAT131", 426, 360, door},
      {6, "chat131", 400, 300, door},
      {6, "CHAT131", 349, 300, kRefusedKey},
      {6, "CHAT131", 427, 300, kRefusedKey},
      {6, "CHAT131", 400, 361, kRefusedKey},
      {1, "CHAT131", 400, 300, kRefusedKey},
      {15, "COUHE09 ", 170, 200, stones},  // the stones' scene is trimmed first
      {15, "COUHE09", 440, 350, stones},
      {15, "COUHE09", 169, 300, kRefused},
      {15, "COUHE09", 441, 300, kRefused},
      {9, "POT14", 3, 470, {"250 -9", "255 pic S_POT14A", "255 end"}},
      {9, "POT14A", 300, 300, kRefused},
      {17, "DROMOS", 300, 300, kRefused},  // the sphere needs a DROMOS scene and more
      {0, "CHAT131", 400, 300, kRefused},
      {21, "POT14", 300, 300, kRefused},
  };
  run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.object) + " at " + c.scene + " " + std::to_string(c.x) + "," +
                   std::to_string(c.y));
      at(c.scene, {7, c.object});
      g.selected_slot = 1;
      inventory_observer = [](const std::string& change) { testing::trace_note(change); };
      EXPECT_EQ(use_at(c.x, c.y), c.expected);
      inventory_observer = nullptr;
    }
  });
}

// Rows whose outcome belongs to another part of the game hand over to it.
TEST_F(UseObject, SomeRowsHandOverToTheirSequences) {
  struct Case {
    int object;
    const char* scene;
    float x, y;
    const char* routine;  // "" for none: refused
  };
  const Case cases[] = {
      {13, "CIMET14", 210, 330, "tombe_open"},
      {13, "CIMET14", 209, 300, ""},
      {11, "VIRGIN26", 75, 150, "video_water"},
      {2, "VIRGIN26", 440, 420, "video_water"},
      {2, "VIRGIN26", 441, 420, ""},
      {17, "DROMOS2", 1, 1, "video_sallein"},
      {3, "FINC3", 640, 0, "game_end_faux"},
      {10, "FINC5A", 250, 280, "app_gardien"},
  };
  // How each sequence shows that it began: the videos by their flags, the false pentacle by its
  // end flag, the guardian by the open dialogue box, the tomb by the place below it where it leads.
  const struct {
    const char* routine;
    std::function<bool()> began;
  } sequences[] = {
      {"tombe_open", [] { return g.place_dir == g.disc_dir + "archer\\"; }},
      {"video_water", [] { return game().water_object != 0; }},
      {"video_sallein", [] { return game().playing_salle_in == -1; }},
      {"game_end_faux", [] { return game().bad_pentacle_end == -1; }},
      {"app_gardien", [] { return game().dialog_open == -1; }},
  };
  run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.object) + " at " + c.scene);
      at(c.scene, {c.object});
      g.pentacle_placed = -1;
      game().water_object = game().playing_salle_in = game().bad_pentacle_end = 0;
      game().dialog_open = 0;
      clear_reached_unbuilt();
      use_at(c.x, c.y);
      for (const auto& s : sequences)
        EXPECT_EQ(s.began(), std::string(s.routine) == c.routine) << s.routine;
    }
    // The empty glass is filled in its slot before its video plays.
    at("VIRGIN26", {4, 11}, 1);
    use_at(100, 200);
    EXPECT_EQ(g.inventory[1], 12);
  });
}

TEST_F(UseObject, TheKeyStaysAndTheStonesAreGone) {
  run([] {
    at("CHAT131", {6, 9});
    use_at(400, 300);
    EXPECT_EQ(carried(), (std::vector<int>{6, 9}));
    at("COUHE09", {15, 9});
    g.stones_held = -1;
    use_at(300, 300);
    EXPECT_EQ(carried(), std::vector<int>{9});
    EXPECT_EQ(g.stones_placed, -1);
    EXPECT_EQ(g.stones_held, 0);
  });
}

TEST_F(UseObject, ThePentacleIsPlacedOnlyWhole) {
  run([] {
    at("FINC3", {18, 4});
    g.pentacle_pieces = 3;
    EXPECT_EQ(use_at(320, 240), kRefusedKey);
    EXPECT_EQ(carried(), (std::vector<int>{18, 4}));
    EXPECT_EQ(g.pentacle_placed, 0);

    g.pentacle_pieces = 4;
    EXPECT_EQ(use_at(0, 480), (Lines{"0 sound g5 0", "205 pic S_FINC31", "205 end"}));
    EXPECT_EQ(carried(), std::vector<int>{4});
    EXPECT_EQ(g.pentacle_pieces, 0);
    EXPECT_EQ(g.pentacle_placed, -1);
    EXPECT_EQ(g.selected_slot, -1);
    EXPECT_TRUE(game().Plan(1).enabled());
  });
}

TEST_F(UseObject, ThePentagramOpensTheGuardianDoorOnceThePentacleIsPlaced) {
  run([] {
    at("FINC5A", {16, 10, 8}, 1);
    EXPECT_EQ(use_at(200, 300), kRefusedKey);
    EXPECT_EQ(carried(), (std::vector<int>{16, 10, 8}));
    EXPECT_EQ(g.gate_object_used, 0);

    g.pentacle_placed = -1;
    // The guardian says the player is not ready (no flasks) while the door's scene is read.
    EXPECT_EQ(use_at(140, 360), (Lines{"23 sound ouxi 1", "2203 pic S_FINC5B", "2203 end"}));
    EXPECT_EQ(carried(), (std::vector<int>{16, 8}));
    EXPECT_EQ(g.pentagram_held, 0);
    EXPECT_EQ(g.gate_object_used, -1);
    EXPECT_EQ(g.selected_slot, -1);
    EXPECT_TRUE(game().Plan(1).enabled());
  });
}

TEST_F(UseObject, ThePentagonPieceEndsTheGameAtFinc3AndIsPlacedAtFind5) {
  run([] {
    at("FINC3", {3});
    // The false pentacle's ending begins: the sounds are silenced before its video.
    EXPECT_EQ(use_at(10, 10),
              (Lines{"0 sound g5 0", "200 pic FINC3FP", "950 sound vide 0", "1150 end"}));
    EXPECT_EQ(g.skip_retest, -1) << "the ending keeps the pointer as it is";
    EXPECT_FALSE(game().Plan(1).enabled()) << "the ending takes over the scene";
    EXPECT_EQ(game().bad_pentacle_end, -1);
    EXPECT_EQ(carried(), std::vector<int>{3});
    // Its video (not on this machine) is put away, so that the next use is seen alone.
    game().MCIWnd1.set_file_name("");
    game().Savepic.set_visible(false);

    // The two pieces go; the objects after them keep their order.
    at("FIND5", {1, 3, 5, 10, 7}, 1);
    g.pentagon_held = g.pentagram_held = -1;
    g.archer_lever_count = 2;
    EXPECT_EQ(use_at(600, 20), (Lines{"255 pic S_find5a", "1130 sound levier1 1", "1130 end"}));
    EXPECT_EQ(carried(), (std::vector<int>{1, 5, 7}));
    EXPECT_EQ(g.pentagon_held, 0);
    EXPECT_EQ(g.pentagram_held, 0);
    EXPECT_EQ(g.archer_lever_count, 0);
  });
}

// A frame that cannot be loaded is passed over: the passage still opens and the scene panel
// comes back on; the sphere's picture is looked for only for the four metals.
TEST_F(UseObject, MissingFramesAreSkippedAndEveryRowEndsAsItShould) {
  run([this] {
    at("MOTHE18B", {10});
    const Lines passage = {
        "0 pic MOTHE18P",   "225 sound maxopn 1",  "225 pic MOTHE18S",    "475 pic MOTHE18P",
        "700 pic MOTHE18B", "1205 sound glisse 1", "1205 pic S_mothe18d", "1205 end"};
    EXPECT_EQ(use_at(300, 400), passage);
    EXPECT_TRUE(game().Plan(1).enabled());
    EXPECT_EQ(carried(), std::vector<int>{10});

    machine.write(kPlace + "MOTHE18S.bit", "");
    at("MOTHE18B", {10});
    EXPECT_EQ(use_at(300, 400), (Lines{"0 pic MOTHE18P", "225 sound maxopn 1", "700 pic MOTHE18B",
                                       "1205 sound glisse 1", "1205 pic S_mothe18d", "1205 end"}));
    EXPECT_TRUE(game().Plan(1).enabled());

    for (int16_t metal : {2, 0, 7}) {
      at("DROMOS3", {4, 17}, 1);
      g.sphere_metal = metal;
      // Then the room's video starts, with its silence first (after the 5 ms in which a scene
      // read settles, where no picture is shown first).
      const Lines expected = metal == 2 ? Lines{"250 pic DROMOS2", "500 sound vide 0", "700 end"}
                                        : Lines{"505 sound vide 0", "705 end"};
      EXPECT_EQ(use_at(10, 10), expected) << metal;
      EXPECT_EQ(carried(), std::vector<int>{4});
      EXPECT_EQ(g.sphere_placed, metal);
      EXPECT_EQ(g.sphere_metal, 0);
    }
  });
}

TEST_F(UseObject, TheRefusalDependsOnThePlaceAndTheCharacter) {
  struct Case {
    const char* place;
    int16_t rouille_knockout_done;
    int16_t prologue_done;
    const char* player;
    int object;
    Lines expected;
    bool marie_refuses;
  };
  const Case cases[] = {
      {"VIRGIN", 0, -1, "MARI", 2, {"0 end"}, false},
      {"VERO", 0, -1, "MARI", 6, {"0 end"}, false},
      {"VIRGIN", -1, -1, "MARI", 2, kRefused, true},
      {"ROUILLE", -1, -1, "MARI", 6, {"0 end"}, false},
      {"ROUILLE", 0, -1, "ALIC", 6, kRefusedKey, false},
      {"LABO", 0, 0, "MARI", 9, {"0 end"}, true},
      {"LABO", 0, 0, "PAUL", 9, {"0 end"}, false},
      {"LABO", 0, -1, "PAUL", 1, kRefusedKey, false},
      {"MAISON", 0, 0, "MARI", 1, kRefusedKey, true},
      {"MAISON", 0, 0, "MARC", 12, kRefused, false},
  };
  // Marie's refusing face given to the portrait.
  const std::string face = R"(picture Game.Portrait "C:\\ORVANDESSE\\forms\\Game\\Marie_6.bmp")";
  run([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.place) + " " + c.player + " " + std::to_string(c.object));
      at("NOWHERE", {c.object});
      g.place_dir = std::string("D:\\OZMIRE\\") + c.place + "\\";
      g.rouille_knockout_done = c.rouille_knockout_done;
      g.prologue_done = c.prologue_done;
      g.player_char = c.player;
      EXPECT_EQ(use_at(100, 100), c.expected);
      // The face shows before the voice line moves the mouth.
      EXPECT_EQ(plat::trace::captured().find(face) != std::string::npos, c.marie_refuses);
      EXPECT_EQ(carried(), std::vector<int>{c.object}) << "a refused object stays";
    }
  });
}

TEST_F(UseObject, TheGuardianDoorOpensOnTheConversationThatIsDue) {
  struct Case {
    int16_t flasks, goblets, book;
    int conversation;
  };
  const Case cases[] = {
      {0, -1, -1, 1}, {-1, 0, 0, 1}, {0, 0, 0, 1}, {-1, -1, 0, 2}, {-1, -1, -1, 0}};
  for (const Case& c : cases) {
    g.flasks_held = c.flasks;
    g.goblets_held = c.goblets;
    g.book_taken = c.book;
    EXPECT_EQ(guardian_conversation(), c.conversation) << c.flasks << c.goblets << c.book;
  }
  run([] {
    at("FINC5", {});
    game().Plan(1).set_enabled(false);
    EXPECT_EQ(scene_timeline(porte_gardien),
              (Lines{"23 sound ouxi 1", "2203 pic S_FINC5B", "2203 end"}));
    EXPECT_TRUE(game().Plan(1).enabled());
  });
}

TEST_F(UseObject, TheShieldOpensFullOrEmpty) {
  run([] {
    for (int16_t content : {1, 99, 0, -1}) {
      at("ECU0", {});
      g.shield_content = content;
      EXPECT_EQ(scene_timeline(ecu_ouvre),
                (Lines{content > 0 ? "5 pic S_ecu0op" : "5 pic S_ecu0vid", "5 end"}))
          << content;
    }
  });
}

TEST_F(UseObject, TheEnigmaStageMovesOnByOneAtMostAtEachMapOpening) {
  g = GameState{};
  int16_t ret = 5;
  g.enigma_solved = -1;
  enigma_ready(ret);
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(g.enigma_stage, 0);
  EXPECT_EQ(g.enigma_solved, -1) << "nothing moved, nothing cleared";

  // Everything each stage waits for is there: one stage per call all the same.
  g.open_cheval = g.cheval_scene_done = g.open_chateau = -1;
  g.glass_state = 2;
  g.rouille_knockout_done = -1;
  for (int16_t stage = 1; stage <= 4; ++stage) {
    g.enigma_solved = -1;
    enigma_ready(ret);
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(g.enigma_stage, stage);
    EXPECT_EQ(g.enigma_solved, 0);
  }
  enigma_ready(ret);
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(g.enigma_stage, 4);

  struct Case {
    int16_t stage;
    void (*arrange)();
  };
  const Case waiting[] = {
      {0, [] { g.cheval_scene_done = 0; }},
      {1, [] { g.castle_before_journal = -1; }},
      {2, [] { g.glass_state = 1; }},
      {3, [] { g.rouille_knockout_done = 0; }},
  };
  for (const Case& c : waiting) {
    g = GameState{};
    g.open_cheval = g.cheval_scene_done = g.open_chateau = -1;
    g.glass_state = 2;
    g.rouille_knockout_done = -1;
    g.enigma_stage = c.stage;
    c.arrange();
    enigma_ready(ret);
    EXPECT_EQ(ret, 0) << c.stage;
    EXPECT_EQ(g.enigma_stage, c.stage);
  }
}

}  // namespace
}  // namespace orv
