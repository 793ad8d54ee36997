// The exits indicator and the minimap: the indicator of scenes read from fixture descriptors, the
// minimap's positions, the tables' order and names, and the plan placed under its marker.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "scenes/exits_minimap.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

const std::string kDisc = "D:\\ozmire\\";

plat::Picture named_picture(const std::string& name, int w = 2, int h = 2) {
  auto p = std::make_shared<plat::ImageData>();
  p->width = w;
  p->height = h;
  p->pixels.assign(static_cast<size_t>(w) * h, 0xFF000000);
  p->source = name;
  return p;
}

std::string source(const plat::Picture& p) { return p ? p->source : ""; }

class ExitsAndMinimap : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    drive_directly();
    Game& w = game();
    w.design();  // the minimap's window of 208x107 and a plan that sizes itself
    w.Tessera.for_each([](int i, Image& t) { t.set_picture(named_picture(indicator(i))); });
    // Plans of different sizes, so that each lands somewhere of its own.
    w.Plano.for_each(
        [](int i, Image& p) { p.set_picture(named_picture(plan(i), 300 + i, 200 + i)); });
  }

  static std::string indicator(int i) { return "Tessera " + std::to_string(i); }
  static std::string plan(int i) { return "Plano " + std::to_string(i); }

  // Reads the scene's descriptor of kind `kind` with `zones` zones in `place`.
  void read(const std::string& place, const std::string& scene, const std::string& kind,
            int zones) {
    g.place_dir = kDisc + place + "\\";
    std::string text = kind + "\r\n" + scene + "\r\n0\r\n" + scene + "\r\n0\r\n";
    if (kind != "*" && kind != "/") {
      text += std::to_string(zones) + "\r\n";
      for (int i = 0; i < zones; ++i) text += "0, 0, 10, 10\r\nELSEWHERE\r\n0\r\n";
    }
    machine.write(g.place_dir + scene + ".txt", text);
    txtopen(g.place_dir + scene + ".txt");
  }
};

TEST_F(ExitsAndMinimap, TheIndicatorFollowsTheSceneAndItsPlace) {
  struct Case {
    const char* place;
    const char* scene;
    const char* kind;
    int zones;
    int indicator;  // -1: the previous one stays
  };
  const Case cases[] = {
      {"maison", "MAISON03", "+", 2, 4},
      {"maison", "MAISON03", "+", 0, 1},  // no way on but back, whatever the scene
      {"maison", "MAISON03", "-", 0, 1},
      {"maison", "MAISON03", "*", 0, -1},  // no zone list: both aids stay
      {"maison", "MAISON03", "/", 0, -1},
      {"maison", "MAISON06", "+", 1, -1},  // a house scene the table does not name
      {"maison", "MAIS0N13", "+", 1, 0},   // a zero where other keys have an O
      {"maison", "MAISON13", "+", 1, 0},
      {"maison", "2MAISO4A", "+", 1, 0},
      {"maison", "STARTAL1", "+", 1, 1},
      {"chateau", "CHAT114", "+", 1, 4},
      {"chateau", "CHAT110", "+", 1, 0},  // the castle's default
      {"chateau", "CHAT221B", "+", 1, 1},
      {"rouille", "2ROUI1", "+", 1, 0},  // named before the "2R" prefix
      {"rouille", "2ROUI7", "+", 1, 1},  // the prefix
      {"rouille", "FINC2A", "+", 1, 5},
      {"rouille", "FINCR2", "+", 1, 6},  // does not contain FINC2
      {"rouille", "ROUIL99", "+", 1, 0},
      {"inter", "IR02", "+", 1, 2},
      {"inter", "IR09", "+", 1, -1},
      {"maison", "IR02", "+", 1, -1},  // the information centre's keys count only there
      {"labo", "SALLEB", "+", 1, 2},
      {"labo", "ENIGMA4", "+", 1, 0},
      {"labo", "LABO_OUT", "+", 1, 2},
      {"labo", "ZOOMTFIOLES", "+", 1, 1},
      {"maxime", "MOTHE16", "+", 1, 3},
      {"maxime", "MOTHE18B", "+", 1, 1},
      {"morland", "CIMET09", "+", 1, 1},
      {"morland", "CIMET99", "+", 1, 0},
      {"stpaul", "POIT12", "+", 1, 5},
      {"cheval", "ROGER10", "+", 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + c.scene + " " + c.kind + std::to_string(c.zones));
    game().ImagDir.set_picture(named_picture("before"));
    read(c.place, c.scene, c.kind, c.zones);
    EXPECT_EQ(source(game().ImagDir.picture()),
              c.indicator < 0 ? "before" : indicator(c.indicator));
  }
}

TEST_F(ExitsAndMinimap, TheMinimapShowsTheSceneOnItsPlan) {
  struct Case {
    const char* place;
    const char* scene;
    int plan;  // -1: the plan and the marker stay
    int x, y;
  };
  const Case cases[] = {
      {"maison", "MAISON03", 15, 253, 60},  {"maison", "CHAMBRE5", 0, 35, 80},
      {"maison", "MAISIN09", 0, 104, 70},   {"maison", "MAISON06", 15, 234, 74},
      {"maison", "MAISON99", -1, 0, 0},     {"inter", "IR02", 20, 90, 136},
      {"maison", "IR02", -1, 0, 0},         {"maxime", "MOTHE16", 8, 150, 40},
      {"maxime", "MOTHE16B", 8, 150, 40},   {"labo", "ENIGMA4", 19, 36, 48},
      {"labo", "XENIGMA", 19, 36, 48},      {"rouille", "FINCR2", 10, 156, 177},
      {"rouille", "CRETOUR", 10, 156, 177}, {"rouille", "ROUIL14A", 10, 34, 70},
      {"labo", "ZOOMTFIOLES", 17, 30, 90},  {"morland", "TOMBINA", 9, 83, 37},
  };
  Game& w = game();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + c.scene);
    g.place_dir = kDisc + c.place + "\\";
    g.scene_names[1] = c.scene;
    appear_plano(1, 7, 9);
    app_plano();
    const int plan_shown = c.plan < 0 ? 1 : c.plan;
    EXPECT_EQ(source(w.Picture2.picture()), plan(plan_shown));
    EXPECT_EQ(w.Shape2.left(), c.plan < 0 ? 7 : c.x);
    EXPECT_EQ(w.Shape2.top(), c.plan < 0 ? 9 : c.y);
  }
}

// The opening video's end places the player in the laboratory before its first scene shows.
TEST_F(ExitsAndMinimap, TheOpeningsEndShowsTheLaboratoryOnTheMinimap) {
  Game& w = game();
  g.disc_dir = kDisc;
  g.scene_names[1] = "LABO1";
  g.playing_opening = -1;
  w.MCIWnd1_ModeChange(plat::VideoWindow::kModeStopped);
  EXPECT_EQ(source(w.Picture2.picture()), plan(17));
  EXPECT_EQ(w.Shape2.left(), 77);
  EXPECT_EQ(w.Shape2.top(), 70);
}

// Names are looked up exactly first; each exact name has one position, every contains key is
// tried once, in the order of the table.
TEST(ExitsAndMinimapTables, EveryNameHasOnePositionAndTheSectionsComeInOrder) {
  std::map<std::string, int> rows_of;
  for (const MinimapRow& row : minimap_exact_table())
    for (const std::string& name : row.key.names()) ++rows_of[name];
  for (const auto& [name, rows] : rows_of) EXPECT_EQ(rows, 1) << name;

  std::set<std::string> contains_keys;
  for (const MinimapRow& row : minimap_contains_table())
    EXPECT_TRUE(contains_keys.insert(row.key.names().front()).second);
  for (auto table : {minimap_exact_table(), minimap_contains_table()})
    for (const MinimapRow& row : table) {
      EXPECT_GE(row.at.plan, 0);
      EXPECT_LE(row.at.plan, 20);
    }

  int previous = 2;
  for (const ExitsRow& row : exits_table()) {
    EXPECT_GE(row.section, previous);
    EXPECT_LE(row.section, 17);
    EXPECT_GE(row.indicator, 0);
    EXPECT_LE(row.indicator, 7);
    previous = row.section;
  }
}

TEST_F(ExitsAndMinimap, APlanIsCentredOnItsMarkerAndLandsOnAWholePixel) {
  // The computed places of a 51-pixel plan in the 208-pixel window: 5.5 rounds to the even 6,
  // 4.5 to 4; half pixels land to the left.
  EXPECT_DOUBLE_EQ(plan_offset(208, 51, 20), 84.5);
  EXPECT_DOUBLE_EQ(plan_offset(208, 51, 21), 82.5);
  EXPECT_DOUBLE_EQ(plan_offset(107, 40, 30), 23.5);
  EXPECT_DOUBLE_EQ(plan_offset(107, 41, 30), 23.0);
  EXPECT_EQ(plan_landing(84.5), 84);
  EXPECT_EQ(plan_landing(82.5), 82);
  EXPECT_EQ(plan_landing(-6.5), -7);
  EXPECT_EQ(plan_landing(24.0), 24);

  Game& w = game();
  w.Plano(5).set_picture(named_picture(plan(5), 51, 40));
  w.Picture1.set_visible(false);
  appear_plano(5, 20, 30);
  EXPECT_EQ(source(w.Picture2.picture()), plan(5));
  EXPECT_EQ(w.Picture2.width(), 51);
  EXPECT_EQ(w.Picture2.height(), 40);
  EXPECT_EQ(w.Picture2.left(), 84);
  EXPECT_EQ(w.Picture2.top(), 23);  // 53.5 - 20 + (20 - 30)
  EXPECT_EQ(w.Shape2.left(), 20);
  EXPECT_EQ(w.Shape2.top(), 30);
  EXPECT_TRUE(w.Picture1.visible());

  // The enigma-room door's own call, on plan 19 of 319x219.
  appear_plano(19, 36, 48);
  EXPECT_EQ(w.Picture2.left(), 68);  // 104 - 159.5 + 124 (123.5 to the even 124) = 68.5
  EXPECT_EQ(w.Picture2.top(), 6);    // 53.5 - 109.5 + 62 (61.5 to the even 62)
}

}  // namespace
}  // namespace orv
