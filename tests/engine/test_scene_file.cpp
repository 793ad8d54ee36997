// Scene descriptors read into the scene state: kinds, zones, sounds and what a damaged or
// missing descriptor leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "tests/fixtures.h"

namespace orv {

namespace {

using Calls = std::vector<std::string>;

// In the castle every scene read with its zones shows an exits indicator (the place's default).
const std::string kPlace = "D:\\OZMIRE\\CHATEAU\\";
// The scene rules as a read reaches them: the override rules, whose first row shows the danger
// meter with its target, then the exits indicator.
const Calls kRules = {"hades", "app_dir"};

class Txtopen : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.use();
    g = GameState{};
    g.install_dir = "C:\\ORVANDESSE\\";
    g.place_dir = kPlace;
  }
  void TearDown() override {
    plat::trace::capture(false);
    plat::trace::clear_captured();
  }

  // Writes a descriptor of the given lines (CR LF after each) and reads it.
  Calls read(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (auto& l : lines) text += l + "\r\n";
    machine_.write(kPlace + name + ".txt", text);
    return read_existing(name);
  }
  // What txtopen played ("play PATH FLAGS", from the trace), then the scene rules it reached:
  // the routines still to come, "hades" when the danger meter was shown and "app_dir" when the
  // exits indicator was set.
  Calls read_existing(const std::string& name) {
    Game& w = game();
    w.Tessera.for_each([](int i, Image& t) { t.set_picture(indicator_picture(i)); });
    w.ImagDir.set_picture(nullptr);
    w.Deathplan.set_visible(false);
    clear_reached_unbuilt();
    plat::trace::clear_captured();
    plat::trace::capture(true);
    txtopen(kPlace + name + ".txt");
    plat::trace::capture(false);
    Calls calls;
    for (const std::string& event : testing::trace_events(plat::trace::captured()))
      if (event.starts_with("sound ")) calls.push_back("play " + played(event));
    for (const std::string& routine : reached_unbuilt()) calls.push_back(routine);
    if (w.Deathplan.visible()) calls.push_back("hades");
    if (w.ImagDir.picture()) calls.push_back("app_dir");
    return calls;
  }

  static plat::Picture indicator_picture(int i) {
    auto p = std::make_shared<plat::ImageData>();
    p->width = p->height = 1;
    p->pixels.assign(1, 0xFF000000);
    p->source = "Tessera " + std::to_string(i);
    return p;
  }

  // `sound "PATH" FLAGS` of the trace as "PATH FLAGS".
  static std::string played(const std::string& event) {
    std::string path;
    size_t i = event.find('"') + 1;
    for (; i < event.size() && event[i] != '"'; ++i) {
      if (event[i] == '\\') ++i;
      path += event[i];
    }
    return path + event.substr(i + 1);
  }

  testing::Machine machine_;
};

TEST_F(Txtopen, ReadsAZoneListWithBlanksAroundTheNumbers) {
  for (const char* kind : {"+", " - "}) {
    SCOPED_TRACE(kind);
    Calls calls = read("MAISON02", {kind, "MAISON02", "  0  ", "MAISON03", "tourne.wav", " 2 ",
                                    "  12 ,  40 , 300 ,  479  ", "MAISON04", "pas.wav", "1,2,3,4",
                                    "MAISON05", "0"});
    EXPECT_EQ(calls, kRules) << "no arrival sound for a 0 between blanks";
    EXPECT_EQ(g.scene_kind, plat::trim(kind));
    EXPECT_EQ(g.scene_names[1], "MAISON02");
    EXPECT_EQ(g.scene_names[2], "MAISON03");
    EXPECT_EQ(g.scene_sounds[1], "0");
    EXPECT_EQ(g.scene_sounds[2], "tourne.wav");
    EXPECT_EQ(g.zone_count_text, "2");
    EXPECT_EQ(g.zone_count, 2);
    EXPECT_EQ(g.zone_rects[1][1], 12);
    EXPECT_EQ(g.zone_rects[2][1], 40);
    EXPECT_EQ(g.zone_rects[3][1], 300);
    EXPECT_EQ(g.zone_rects[4][1], 479);
    EXPECT_EQ(g.zone_rects[4][2], 4);
    EXPECT_EQ(g.zone_targets[1], "MAISON04");
    EXPECT_EQ(g.zone_targets[2], "MAISON05");
    EXPECT_EQ(g.zone_sounds[1], "pas.wav");
    EXPECT_EQ(g.zone_sounds[2], "0");
  }
}

TEST_F(Txtopen, ScenesWithoutAZoneListKeepThePreviousZonesAndRunNoRules) {
  for (const char* kind : {"/", "*"}) {
    SCOPED_TRACE(kind);
    read("A", {"+", "A", "0", "B", "0", "1", "5,6,7,8", "C", "porte.wav"});
    Calls calls = read("PANO", {kind, "PANO", "0", "A", "0"});
    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(g.zone_count, 0);
    EXPECT_EQ(g.zone_count_text, "1");
    EXPECT_EQ(g.zone_targets[1], "C");
    EXPECT_EQ(g.zone_rects[1][1], 5);
    EXPECT_EQ(g.zone_sounds[1], "0") << "zone sounds are reset all the same";
  }
}

TEST_F(Txtopen, ZoneCountIsKeptWithinTheTenZonesTheSceneHolds) {
  struct Case {
    const char* text;
    int16_t count;
  };
  for (const Case& c : std::vector<Case>{
           {"0", 0}, {"2.5", 2}, {"3.5", 4}, {"12", 10}, {"-3", 0}, {"abc", 0}, {"99999", 10}}) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = {"+", "S", "0", "T", "0", c.text};
    for (int i = 1; i <= 12; ++i) {
      lines.push_back(std::to_string(i) + "," + std::to_string(10 * i) + ",0,0");
      lines.push_back("Z" + std::to_string(i));
      lines.push_back("0");
    }
    g.zone_targets.fill("old");
    EXPECT_EQ(read("S", lines), kRules);
    EXPECT_EQ(g.zone_count, c.count);
    for (int i = 1; i <= 10; ++i) {
      bool read_in = i <= c.count;
      EXPECT_EQ(g.zone_targets[i], read_in ? "Z" + std::to_string(i) : "old") << i;
      if (read_in) {
        EXPECT_EQ(g.zone_rects[2][i], 10 * i);
      }
    }
  }
}

TEST_F(Txtopen, RectangleNumbersAreHeldAtThe16BitLimits) {
  read("S", {"+", "S", "0", "T", "0", "2", "70000, -40000, 2.5, 3.5", "A", "0", "8,9", "B", "0"});
  EXPECT_EQ(g.zone_rects[1][1], 32767);
  EXPECT_EQ(g.zone_rects[2][1], -32768);
  EXPECT_EQ(g.zone_rects[3][1], 2);
  EXPECT_EQ(g.zone_rects[4][1], 4);
  // A line with too few commas: the missing numbers are 0.
  EXPECT_EQ(g.zone_rects[1][2], 8);
  EXPECT_EQ(g.zone_rects[2][2], 9);
  EXPECT_EQ(g.zone_rects[3][2], 0);
  EXPECT_EQ(g.zone_rects[4][2], 0);
}

TEST_F(Txtopen, RiverScenesStartTheirWaterBeforeTheArrivalSound) {
  struct Case {
    const char* scene;
    Calls sounds;
  };
  const std::string water = "play C:\\ORVANDESSE\\sound\\eau.wav 9";
  const std::string arrival = "play C:\\ORVANDESSE\\sound\\cri.wav 1";
  for (const Case& c :
       std::vector<Case>{{"RIVI09", {"play C:\\ORVANDESSE\\sound\\eau16.wav 9", arrival}},
                         {"RIVI12", {water, arrival}},
                         {"rivi13", {water, arrival}},
                         {"RIVI10", {arrival}}}) {
    SCOPED_TRACE(c.scene);
    Calls expected = c.sounds;
    expected.insert(expected.end(), kRules.begin(), kRules.end());
    EXPECT_EQ(read(c.scene, {"+", c.scene, "cri.wav", "T", "0", "0"}), expected);
  }
}

TEST_F(Txtopen, Roger10PlaysItsArrivalSoundOnceUntilReArmed) {
  std::vector<std::string> roger = {"/", "ROGER10", "roger.wav", "ROGER11", "0"};
  EXPECT_EQ(read("ROGER10", roger), Calls{"play C:\\ORVANDESSE\\sound\\roger.wav 1"});
  EXPECT_EQ(g.arrival_sound_played, -1);
  EXPECT_EQ(read_existing("ROGER10"), Calls{});
  g.arrival_sound_played = 0;  // a later opening of the travel map
  EXPECT_EQ(read_existing("ROGER10"), Calls{"play C:\\ORVANDESSE\\sound\\roger.wav 1"});
  // Other scenes play theirs every time and leave the flag alone.
  read("ROGER11", {"/", "ROGER11", "roger.wav", "ROGER10", "0"});
  EXPECT_EQ(read_existing("ROGER11"), Calls{"play C:\\ORVANDESSE\\sound\\roger.wav 1"});
}

TEST_F(Txtopen, AMissingDescriptorKeepsThePreviousSceneButNotItsRectanglesOrSounds) {
  read("A",
       {"+", "A", "a.wav", "B", "b.wav", "2", "1,2,3,4", "C", "c.wav", "5,6,7,8", "D", "d.wav"});
  EXPECT_EQ(read_existing("NOWHERE"), kRules);
  EXPECT_EQ(g.scene_kind, "+");
  EXPECT_EQ(g.scene_names[1], "A");
  EXPECT_EQ(g.scene_names[2], "B");
  EXPECT_EQ(g.scene_sounds[1], "0");
  EXPECT_EQ(g.scene_sounds[2], "0");
  EXPECT_EQ(g.zone_count, 2) << "counted again from the previous count text";
  for (int corner = 1; corner <= 4; ++corner) {
    EXPECT_EQ(g.zone_rects[corner][1], 0);
    EXPECT_EQ(g.zone_rects[corner][2], 0);
  }
  EXPECT_EQ(g.zone_targets[2], "D");
  EXPECT_EQ(g.zone_sounds[2], "0");

  // After a scene without a zone list nothing runs.
  read("P", {"*", "P", "0", "A", "0"});
  EXPECT_EQ(read_existing("NOWHERE"), Calls{});
  EXPECT_EQ(g.zone_count, 0);
}

TEST_F(Txtopen, ADescriptorEndingEarlyLeavesTheMissingFieldsAsTheyWere) {
  read("A", {"+", "A", "0", "B", "0", "2", "1,2,3,4", "C", "0", "5,6,7,8", "D", "0"});
  EXPECT_EQ(read("E", {"+", "E", "0", "F", "0", "2", "9,9,9,9", "G"}), kRules);
  EXPECT_EQ(g.scene_names[1], "E");
  EXPECT_EQ(g.zone_count, 2);
  EXPECT_EQ(g.zone_rects[1][1], 9);
  EXPECT_EQ(g.zone_targets[1], "G");
  EXPECT_EQ(g.zone_rects[1][2], 0);
  EXPECT_EQ(g.zone_targets[2], "D");

  // Ending after the turn scene: the turn sound stays none and the zones come from the old count.
  EXPECT_EQ(read("H", {"+", "H", "0", "I"}), kRules);
  EXPECT_EQ(g.scene_names[2], "I");
  EXPECT_EQ(g.scene_sounds[2], "0");
  EXPECT_EQ(g.zone_count, 2);
}

}  // namespace
}  // namespace orv
