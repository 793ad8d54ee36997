// The travel map window: the titles under the pointer, the scrolling at the screen's edges, the
// hotspots and the one way it closes, played by scripts over the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/lieux.h"
#include "engine/state.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/demo/demo_data.h"

namespace orv {
namespace {

using testing::count;
using Events = std::vector<std::string>;

// The map is centred: its pixel (x, y) is on the screen at (x - 240, y + 75).
constexpr int kLeft = -240, kTop = 75;
std::string move_to(int x, int y) { return "move " + std::to_string(x) + " " + std::to_string(y); }
std::string click_at(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y);
}

struct Hotspot {
  int index;
  const char* title;
  int left, top, width, height;
  int centre_x() const { return left + width / 2 + kLeft; }
  int centre_y() const { return top + height / 2 + kTop; }
};
// clang-format off
const Hotspot kHotspots[] = {
    {0,  "La Maison de Jean Vernon", 810,  348, 60,  28},
    {1,  "Sainte-Marie les Eaux",    380,  300, 50,  50},
    {2,  "Saint-Paul de Poitou",     490,  380, 100, 40},
    {3,  "Saint-Hermon",             770,  312, 80,  22},
    {4,  "Cimetière de Morland",     1140, 340, 50,  50},
    {5,  "Château de Vallorge",      900,  270, 70,  40},
    {6,  "Le Cheval Blanc",          830,  270, 60,  40},
    {7,  "Le Bois de la Vierge",     1100, 400, 180, 50},
    {8,  "Saint-Maxime",             280,  360, 100, 50},
    {9,  "Le vieux Marché",          620,  400, 80,  40},
    {10, "La Grotte de l'Archer",    1015, 335, 85,  40},
    {11, "Sainte-Véronique",         210,  350, 60,  40},
    {12, "Saint-Martin",             280,  330, 80,  25},
};
// clang-format on
const Hotspot& house = kHotspots[0];

class TravelMap : public testing::PlayScreenTest {
 protected:
  // The map loaded over the play screen, then the script; the run ends with the script, the map
  // left as the script leaves it.
  Events open_map(const std::vector<std::string>& script, const std::function<void()>& story = {}) {
    return testing::trace_events(run(
        [&] {
          g.place_dir = "D:\\OZMIRE\\maison\\";
          if (story) story();
          plat::trace::clear_captured();
          lieux().load();
        },
        script));
  }
  static std::vector<int16_t> choices() {
    return {g.dest_maison,  g.dest_eaux,      g.dest_stpaul, g.dest_rouille, g.dest_cimetiere,
            g.dest_chateau, g.dest_cheval,    g.dest_vierge, g.dest_maxime,  g.dest_marche,
            g.dest_archer,  g.dest_veronique, g.dest_martin};
  }
  static std::vector<int16_t> only(int index) {
    std::vector<int16_t> v(Lieux::kHotspots, 0);
    if (index >= 0) v[index] = -1;
    return v;
  }
};

TEST_F(TravelMap, AHotspotShowsItsTitleCentredBelowTheMap) {
  for (const Hotspot& h : kHotspots) {
    SCOPED_TRACE(h.title);
    // Those beyond the screen's right edge once the map has been scrolled to its end.
    std::vector<std::string> script = {"wait 1"};
    int x = h.centre_x();
    if (x >= 800) {
      for (int i = 0; i < 250; ++i) script.push_back(move_to(799 - i % 2, 200));
      x += -482 - kLeft;
    }
    script.push_back(move_to(x, h.centre_y()));
    open_map(script, [] { g.cave_exit_found = -1; });
    const plat::Label& title = lieux().Titre;
    EXPECT_EQ(title.caption(), h.title);
    EXPECT_EQ(title.top(), 544);
    EXPECT_GT(title.width(), 0);
    EXPECT_EQ(title.left(), (800 - title.width()) / 2);
  }
  const plat::Label& title = lieux().Titre;
  EXPECT_EQ(title.font(), (plat::FontRequest{"Frankenstein", 20}));
  EXPECT_EQ(title.fore_color(), plat::rgb(189, 165, 132));
  EXPECT_FALSE(title.opaque);

  // Off the hotspot, on the bare map or on the window below it, the title goes; the hotspots'
  // own heights end where the map is bare again.
  struct Off {
    const char* what;
    int x, y;
    const char* title;
  };
  const Off cases[] = {
      {"the bare map", 400, 150, ""},
      {"the window below the map", 20, 560, ""},
      {"the house's last row", house.centre_x(), kTop + 348 + 27, house.title},
      {"below the house", house.centre_x(), kTop + 348 + 28, ""},
      {"the springs' last row", 165, kTop + 349, "Sainte-Marie les Eaux"},
      {"below the springs", 165, kTop + 350, ""},
      {"Saint-Paul's last row", 300, kTop + 419, "Saint-Paul de Poitou"},
      {"below Saint-Paul", 300, kTop + 420, ""},
  };
  for (const Off& c : cases) {
    SCOPED_TRACE(c.what);
    open_map({"wait 1", move_to(house.centre_x(), house.centre_y()), move_to(c.x, c.y)});
    EXPECT_EQ(lieux().Titre.caption(), c.title);
  }
}

TEST_F(TravelMap, EachMovementAtAnEdgeScrollsTheMapOnePixelAsFarAsItsEdge) {
  struct Case {
    const char* what;
    int x;  // the pointer moves between x and x + 1 (x - 1 at the right)
    int moves;
    int left;
  };
  const Case cases[] = {
      {"at the left edge", 0, 100, kLeft + 100},
      {"eight pixels from it", 7, 10, kLeft + 10},
      {"nine", 9, 10, kLeft},
      {"until the map's left edge shows", 0, 300, 0},
      {"at the right edge", 799, 100, kLeft - 100},
      {"from x 777", 778, 10, kLeft - 10},
      {"left of it", 776, 10, kLeft},
      {"until the map's right edge shows", 799, 300, -482},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> script = {"wait 1"};
    const int other = c.x < 400 ? c.x + 1 : c.x - 1;
    for (int i = 0; i < c.moves; ++i) script.push_back(move_to(i % 2 ? other : c.x, 200));
    open_map(script);
    EXPECT_EQ(lieux().Back1.left(), c.left);
    EXPECT_EQ(lieux().Back1.top(), kTop);
  }
  // A pointer held still scrolls nothing.
  open_map({"wait 1", move_to(0, 200), "wait 3"});
  EXPECT_EQ(lieux().Back1.left(), kLeft + 1);
}

TEST_F(TravelMap, ItClosesOnlyThroughAChoice) {
  machine.write("C:\\ORVANDESSE\\forms\\Lieux\\Back1.MouseIcon.cur", demo::arrow_cursor());
  const std::vector<std::string> tries = {
      "wait 1",    "key Esc",          "key Enter",           "key F2",
      "key Space", click_at(400, 150), "click 400 150 right", click_at(400, 560),
      "wait 1"};
  const Events events = open_map(tries, [] {
    g.dest_martin = g.dest_maison = -1;
    g.chalice_just_taken = -1;
    g.house_music_on = 1;
    game().Boitedial.set_visible(true);
  });
  EXPECT_EQ(count(events, "unload Lieux"), 0u);
  EXPECT_EQ(choices(), only(-1));
  EXPECT_EQ(g.chalice_just_taken, 0);
  EXPECT_EQ(g.house_music_on, 0);
  EXPECT_EQ(g.open_marche, -1);
  EXPECT_EQ(g.open_maxime, -1);
  EXPECT_FALSE(game().Boitedial.visible());
  EXPECT_FALSE(game().Gamer.enabled());
  EXPECT_TRUE(
      testing::in_order(events, {"load Lieux", "midi Stop", "midi Close", "show Lieux modal"}));
  EXPECT_TRUE(lieux().Back1.visible());
  EXPECT_EQ(lieux().Back1.mouse_pointer(), plat::kPointerCustom);
  EXPECT_NE(lieux().Back1.mouse_icon(), nullptr);

  // A hotspot closes it, with the map's music stopped first.
  const std::string silence = "sound " + plat::trace::quote("C:\\ORVANDESSE\\sound\\vide._") + " 0";
  const Events chosen = open_map({"wait 1", move_to(house.centre_x(), house.centre_y()),
                                  click_at(house.centre_x(), house.centre_y()), "wait 1"});
  EXPECT_TRUE(testing::in_order(chosen, {silence, "unload Lieux"}));
  EXPECT_EQ(choices(), only(0));
  EXPECT_FALSE(lieux().Titre.visible());
  EXPECT_EQ(lieux().Back1.picture(), nullptr);
}

TEST_F(TravelMap, TheCaveIsHiddenAndRefusedUntilItsWayOutIsFound) {
  // The cave's hotspot reaches past the screen's right edge; its visible part starts at 775.
  const int x = 790, y = kTop + 335 + 20;
  for (int16_t found : {0, -1}) {
    SCOPED_TRACE(found);
    const Events events =
        open_map({"wait 1", click_at(x, y), "wait 1"}, [&] { g.cave_exit_found = found; });
    EXPECT_EQ(lieux().Label1(Lieux::kCave).visible(), found == -1);
    EXPECT_EQ(count(events, "unload Lieux"), found == -1 ? 1u : 0u);
    EXPECT_EQ(choices(), only(found == -1 ? Lieux::kCave : -1));
  }
}

// A click that comes while the first choice is being taken (the map lets events run then) is
// ignored; the refused cave is no choice.
TEST_F(TravelMap, OneChoicePerOpening) {
  Lieux& map = lieux();
  const auto castle_click = map.Label1(5).on_click;
  const auto house_click = map.Label1(0).on_click;
  map.Label1(5).on_click = [&] {
    map.Label1_Click(5);
    map.Label1_Click(3);
  };
  map.Label1(0).on_click = [&] {
    map.Label1_Click(Lieux::kCave);
    map.Label1_Click(0);
  };
  const std::string silence = "sound " + plat::trace::quote("C:\\ORVANDESSE\\sound\\vide._") + " 0";
  const Hotspot& castle = kHotspots[5];
  const Events events = open_map({"wait 1", move_to(castle.centre_x(), castle.centre_y()),
                                  click_at(castle.centre_x(), castle.centre_y()), "wait 1"});
  EXPECT_EQ(choices(), only(5));
  EXPECT_EQ(count(events, silence), 1u);
  EXPECT_EQ(count(events, "unload Lieux"), 1u);

  open_map({"wait 1", move_to(house.centre_x(), house.centre_y()),
            click_at(house.centre_x(), house.centre_y()), "wait 1"});
  EXPECT_EQ(choices(), only(0));
  map.Label1(5).on_click = castle_click;
  map.Label1(0).on_click = house_click;
}

}  // namespace
}  // namespace orv
