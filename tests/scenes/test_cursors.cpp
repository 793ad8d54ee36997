// The hotspot cursors: which cursor and arrow each zone shows, the pictures the scene panel takes
// from them, and the travel cursor above the places' entry scenes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/rules.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "platform/app.h"
#include "scenes/cursors.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

using enum Cursor;
using enum Arrow;

template <typename Rows>
void expect_numbered(const Rows& rows, int last) {
  EXPECT_TRUE(rules::numbered_in_order(rows, 1, last));
  EXPECT_EQ(rows.size(), static_cast<size_t>(last));
  std::set<int> numbers;
  for (const auto& row : rows) numbers.insert(row.number);
  EXPECT_EQ(numbers.size(), static_cast<size_t>(last)) << "a number missing or doubled";
}

TEST(CursorTables, NumbersRunInOrderNoneMissingOrDoubled) {
  expect_numbered(cursor_rows(), 143);
  expect_numbered(arrow_rows(), 46);
}

void in_scene(const char* place, const char* scene) {
  g = GameState{};
  g.place_dir = std::string("D:\\ozmire\\") + place + "\\";
  g.scene_names[1] = scene;
}

TEST(CursorTables, EachZoneShowsWhatTheFirstRowNamingItGives) {
  struct Case {
    const char* place;
    const char* scene;
    int zone;
    Cursor cursor;
    Arrow arrow = Forward;
    int16_t phone_stage = 0;
  };
  const Case cases[] = {
      // The house entrance, and a scene no row names in the house and in the MARTIN place.
      {"maison", "MAISON03", 1, Move},
      {"maison", "MAISON03", 2, Use},
      {"maison", "NOWHERE", 1, Use},
      {"martin", "NOWHERE", 1, Move},
      {"maison", "maison_escalier", 1, Move, Left},
      {"maison", "MAISON_ESCALIER", 2, Move, Right},
      {"maison", "MAISON_ESCALIER", 3, Use},
      // A row that names some zones leaves the others to the rows below it.
      {"archer", "EX_IGOR", 1, Move},
      {"archer", "EX_IGOR", 2, Hide},
      {"archer", "EX_IGOR", 3, Use},
      {"martin", "EX_IGOR", 3, Move},
      {"chateau", "CHAT209", 2, Torch},
      {"chateau", "CHAT209", 1, Use},
      {"chateau", "CHAT213", 1, Torch},
      {"chateau", "CHAT213", 2, Use},
      {"chateau", "SALON14", 4, Look},
      {"chateau", "SALON14", 3, Look},
      {"chateau", "SALON14", 2, Move},
      {"chateau", "SALON14", 1, Use},
      // No change beyond the zones that rows 32 and 35 name, in the ROUILLE place only.
      {"rouille", "DAREK3O", 1, Use},
      {"rouille", "DAREK3O", 2, Look},
      {"rouille", "DAREK3O", 3, NoChange},
      {"rouille", "FINCR21", 4, NoChange},
      {"rouille", "FINC2", 2, Move},
      {"maison", "DAREK3O", 3, Use},
      // Row 20 acts only while the phone rings; the default of the place decides otherwise.
      {"maison", "MAISIN15", 1, Use, Forward, 1},
      {"maison", "MAISIN15", 1, Use},
      {"martin", "MAISIN15A", 2, Use, Forward, 1},
      {"martin", "MAISIN15A", 2, Move},
      // Row 41: DROMOS, and names longer than ZOOMTFIOLES that contain it.
      {"labo", "ZOOMTFIOLES", 1, Move},
      {"labo", "ZOOMTFIOLES3", 1, Use},
      {"labo", "DROMOS", 2, Use},
      {"labo", "ZOOMBOOK2", 1, Use},
      // The INTER place: its two scenes, then move everywhere, even where a later row names it.
      {"inter", "IR02D", 1, Look},
      {"inter", "IR03", 1, Use},
      {"inter", "LABO1", 2, Move},
      {"inter", "IR02", 2, Move, Left},
      {"inter", "IR02", 3, Move, Right},
      // CHEVAL, EAUX, MARCHE and VIRGIN: move, with the arrows of the arrow table.
      {"virgin", "VIRGIN14", 1, Move, Left},
      {"virgin", "VIRGIN14", 2, Move, Forward},
      {"virgin", "VIRGIN14", 3, Move, Right},
      {"eaux", "CIMET05", 1, Move},
      {"cimetiere", "CIMET05", 1, Look},
      {"cimetiere", "CIMET05", 2, Move},
      {"marche", "POIT10", 3, Move},
      {"poitiers", "POIT10", 3, Look},
      {"poitiers", "POIT10", 2, Move, Left},
      // The LABO place: its rows above the catch-all, then move.
      {"labo", "LABO2", 1, Look},
      {"labo", "LABO2", 2, Look},
      {"labo", "LABO2", 5, Look},
      {"labo", "LABO2", 3, Move, Right},
      {"labo", "LABO2", 4, Move, Left},
      {"labo", "PORTE00", 1, Look},
      {"labo", "PORTE00", 2, Move, Left},
      {"labo", "CHAT109", 1, Move},
      {"chateau", "CHAT109", 1, Look},
      {"chateau", "CHAT109", 2, Move},
      // The MARTIN place: its rows above the catch-all.
      {"martin", "LIGU21", 1, Look},
      {"martin", "LIGU21", 3, Move, Left},
      {"martin", "LIGU10", 1, Use},
      {"martin", "LIGU29", 1, Move},
      // Parts of names, and keys exactly as written.
      {"labo", "ENIGMA3", 1, Move},
      {"maison", "2MAIS08A", 1, Move},
      {"maison", "2MAISO4A", 1, Use},
      {"virgin", "ECU02", 1, Use},
      {"chateau", "ECU", 1, Look},
      {"chateau", "ECU", 2, Use},
      {"rouille", "ROUIL14A", 1, Talk},
      {"cimetiere", "ROUIL14A", 1, Use},
  };
  for (const Case& c : cases) {
    in_scene(c.place, c.scene);
    g.phone_stage = c.phone_stage;
    EXPECT_EQ(zone_cursor(c.zone), c.cursor) << c.place << " " << c.scene << " zone " << c.zone;
    EXPECT_EQ(move_arrow(c.zone), c.arrow) << c.place << " " << c.scene << " zone " << c.zone;
  }
}

plat::Picture picture_named(const std::string& name) {
  auto p = std::make_shared<plat::ImageData>();
  p->width = p->height = 2;
  p->pixels.assign(4, 0xFF000000);
  p->source = name;
  return p;
}

class Cursors : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    fresh();
  }

  // A fresh record and play screen, the cursor pictures named after what they show.
  void fresh() {
    drive_directly();
    Game& w = game();
    w.Image15.set_picture(picture_named("forward"));
    w.Image12.set_picture(picture_named("left"));
    w.Image13.set_picture(picture_named("right"));
    w.Magnify.set_picture(picture_named("magnifier"));
    w.Image1(5).set_picture(picture_named("hand"));
    w.MouthCur.set_picture(picture_named("lips"));
    w.Brandol.set_picture(picture_named("torch"));
    w.HidePlayer.set_picture(picture_named("bush"));
    w.Image1(2).set_picture(picture_named("neutral"));
    w.Image1(4).set_picture(picture_named("bicycle"));
  }

  static std::string pointer() {
    const plat::Picture& p = game().Plan(1).mouse_icon();
    return p ? p->source : "";
  }
};

TEST_F(Cursors, TheScenePanelShowsTheZonesCursorPicture) {
  struct Case {
    const char* place;
    const char* scene;
    int zone;
    const char* picture;
  };
  const Case cases[] = {
      {"labo", "LABO2", 3, "right"},      {"labo", "LABO2", 4, "left"},
      {"labo", "LABO2", 1, "magnifier"},  {"labo", "LABO1", 3, "magnifier"},
      {"labo", "LABO3", 1, "forward"},    {"maison", "MAISON01", 1, "hand"},
      {"rouille", "ROUIL14A", 1, "lips"}, {"chateau", "CHAT209", 2, "torch"},
      {"archer", "EX_IGOR", 2, "bush"},   {"rouille", "DAREK3O", 3, "before"},
  };
  for (const Case& c : cases) {
    g.place_dir = std::string("D:\\ozmire\\") + c.place + "\\";
    g.scene_names[1] = c.scene;
    game().Plan(1).set_mouse_icon(picture_named("before"));
    select_cursor(c.zone);
    EXPECT_EQ(pointer(), c.picture) << c.scene << " zone " << c.zone;
    EXPECT_EQ(game().Plan(1).mouse_pointer(), plat::kPointerCustom);
  }
  // The arrow lasts until the next zone: Deplacement is back to the forward arrow.
  g.place_dir = "D:\\ozmire\\labo\\";
  g.scene_names[1] = "LABO2";
  select_cursor(4);
  select_cursor(1);
  EXPECT_EQ(game().Deplacement.picture()->source, "forward");
}

TEST_F(Cursors, TheBicycleShowsAboveTheGroundOfTheEntryScenes) {
  struct Case {
    const char* scene;
    float y;
    bool shown;
    const char* picture;
    int16_t travel_area_seen;
  };
  const Case cases[] = {
      {"MAISON03", 350, true, "bicycle", -1}, {"maison03", 351, false, "neutral", 0},
      {"ROUIL02", 350, true, "bicycle", 0},   {"COUHE03", 0, true, "bicycle", 0},
      {"ROUIL02", 351, false, "neutral", 0},  {"MAISON01", 100, false, "before", 0},
  };
  for (const Case& c : cases) {
    fresh();
    g.scene_names[1] = c.scene;
    game().Plan(1).set_mouse_icon(picture_named("before"));
    EXPECT_EQ(velo_cursor(c.y), c.shown) << c.scene << " at " << c.y;
    EXPECT_EQ(g.travel_cursor_shown, c.shown ? -1 : 0) << c.scene << " at " << c.y;
    EXPECT_EQ(pointer(), c.picture) << c.scene << " at " << c.y;
    EXPECT_EQ(g.travel_area_seen, c.travel_area_seen) << c.scene << " at " << c.y;
  }
}

// Replays that hover a scene's zones, read back through the pointer lines of the trace. Five
// zones side by side in the scene picture, each 80 pixels wide; the strip is centred, so a
// picture point (x, y) lies at (x, y - 29) on the screen.
class HoverReplay : public testing::PlayScreenTest {
 protected:
  struct Move {
    float x, y;           // picture pixels
    const char* pointer;  // the picture shown after the move
  };

  void SetUp() override {
    PlayScreenTest::SetUp();
    uint32_t color = 0xFF101010;
    for (const char* name : {"Image15", "Image12", "Image13", "Magnify", "Image1_5", "MouthCur",
                             "Brandol", "HidePlayer", "Image1_2", "Image1_4"})
      store_picture(name, color += 0x00101010);
    plat::set_state_printer([](std::string_view name) { return format_field(name); });
  }

  // Shows the scene (a descriptor of `zones` zones read and shown), then hovers; gives the
  // pointer picture's name after each move.
  std::vector<std::string> hover(const std::string& place, const std::string& scene, int zones,
                                 const std::vector<Move>& moves, void (*story)() = nullptr) {
    std::string text =
        "+\r\n" + scene + "\r\n0\r\n" + scene + "\r\n0\r\n" + std::to_string(zones) + "\r\n";
    for (int z = 0; z < zones; ++z)
      text += std::to_string(60 + 100 * z) + ", 100, " + std::to_string(140 + 100 * z) +
              ", 300\r\nNEXT\r\n0\r\n";
    const std::string folder = "D:\\OZMIRE\\" + place + "\\";
    machine.write(folder + scene + ".txt", text);
    std::vector<std::string> script;
    for (const Move& m : moves) {
      script.push_back("move " + std::to_string(static_cast<int>(m.x)) + " " +
                       std::to_string(static_cast<int>(m.y) - 29));
      script.push_back("print travel_area_seen");
    }
    const std::string trace = run(
        [&] {
          g.place_dir = folder;
          if (story) story();
          txtopen(folder + scene + ".txt");
          picload();
        },
        script);
    // The pointer as each print finds it.
    std::vector<std::string> shown;
    std::string pointer;
    const std::string line = "pointer Game.Plan(1) \"";
    for (const std::string& e : testing::trace_events(trace)) {
      if (e.rfind(line, 0) == 0) {
        pointer = e.substr(line.size());
        const size_t slash = pointer.rfind('\\'), dot = pointer.rfind('.');
        pointer = slash != std::string::npos && dot != std::string::npos && dot > slash
                      ? pointer.substr(slash + 1, dot - slash - 1)
                      : pointer;
      } else if (e.rfind("state travel_area_seen", 0) == 0) {
        shown.push_back(pointer);
        travel_area_seen.push_back(e.substr(e.rfind(' ') + 1));
      }
    }
    return shown;
  }

  static std::vector<std::string> expected(const std::vector<Move>& moves) {
    std::vector<std::string> names;
    for (const Move& m : moves) names.push_back(m.pointer);
    return names;
  }

  std::vector<std::string> travel_area_seen;
};

// Zone z (1..5) at its middle.
constexpr float zone_x(int z) { return 100.f + 100.f * (z - 1); }

TEST_F(HoverReplay, TheTraceShowsEachZonesCursor) {
  struct Case {
    const char* place;
    const char* scene;
    std::vector<Move> moves;
  };
  const Case cases[] = {
      {"labo",
       "LABO2",
       {{zone_x(3), 200, "Image13"},
        {zone_x(4), 200, "Image12"},
        {zone_x(1), 200, "Magnify"},
        {zone_x(2), 200, "Magnify"},
        {zone_x(5), 200, "Magnify"},
        {zone_x(3), 200, "Image13"}}},
      {"virgin", "VIRGIN14", {{zone_x(1), 200, "Image12"}, {zone_x(2), 200, "Image15"}}},
      {"labo", "ZOOMTFIOLES", {{zone_x(1), 200, "Image15"}}},
      {"labo", "ZOOMTFIOLES3", {{zone_x(1), 200, "Image1_5"}}},
      {"chateau", "CHAT209", {{zone_x(2), 200, "Brandol"}, {zone_x(1), 200, "Image1_5"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hover(c.place, c.scene, 5, c.moves), expected(c.moves)) << c.scene;
  }
}

TEST_F(HoverReplay, TheBicycleAboveTheGroundOfAnEntryScene) {
  const std::vector<Move> moves = {
      {560, 350, "Image1_4"}, {560, 351, "Image1_2"}, {560, 340, "Image1_4"}};
  EXPECT_EQ(hover("rouille", "ROUIL02", 1, moves, [] { g.vehicle_ready = -1; }), expected(moves));
  EXPECT_EQ(travel_area_seen, (std::vector<std::string>{"0", "0", "0"}));
}

}  // namespace
}  // namespace orv
