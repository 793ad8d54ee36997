// The playthroughs' own lines: a start point opens a run of its own, and is written on the
// playthrough's machine without touching the world whose files the machine links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fixtures.h"
#include "tools/demo/playthrough.h"

namespace fs = std::filesystem;

namespace orv {
namespace {

using Runs = std::vector<std::vector<std::string>>;

TEST(Playthrough, AStartPointBeginsARunOfItsOwnAfterTheScriptsComments) {
  testing::Machine scripts;
  const fs::path dir = scripts.root();
  std::ofstream(dir / "part.script") << "wait 2\n#start chapitre5\nwait 3\n";
  std::ofstream(dir / "end.script") << "# the end\n#start chapitre5\nwait 1\n#play part\n";
  const Runs runs = demo::playthrough_runs(dir.string(), "end");
  const Runs expected = {{"#start chapitre5", "# the end", "wait 1", "wait 2"},
                         {"#start chapitre5", "wait 3"}};
  EXPECT_EQ(runs, expected);
  EXPECT_EQ(demo::playthrough_start(runs[0]), "chapitre5");
  EXPECT_EQ(demo::playthrough_start({"wait 1", "#start chapitre5"}), "");
}

// A detour plays a stretch of a part: from the first line holding one mark, up to the first
// holding the other; a mark no line holds leaves nothing (from) or everything (until).
TEST(Playthrough, AStretchOfAPartRunsFromOneMarkUpToTheOther) {
  testing::Machine scripts;
  const fs::path dir = scripts.root();
  std::ofstream(dir / "part.script")
      << "# errands\nwait 1\n# the book\nwait 2\n# the blow\nwait 3\n";
  const auto lines = [&](const std::string& play) {
    std::ofstream(dir / "detour.script") << play << "\n";
    return demo::playthrough_runs(dir.string(), "detour").front();
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(lines("#play part from # the blow"), (Lines{"# the blow", "wait 3"}));
  EXPECT_EQ(lines("#play part from # the book until # the blow"), (Lines{"# the book", "wait 2"}));
  EXPECT_EQ(lines("#play part until # the book"), (Lines{"# errands", "wait 1"}));
  EXPECT_EQ(lines("#play part from # nowhere"), Lines{});
  EXPECT_EQ(lines("#play part from # the book until # nowhere"),
            (Lines{"# the book", "wait 2", "# the blow", "wait 3"}));
}

TEST(Playthrough, AStartPointIsWrittenOverTheLinkedFilesOfTheWorld) {
  testing::Machine world, machine;
  const std::string save = "C:\\ORVANDESSE\\SAVE\\TempSave";
  world.write(save, std::string("the world's own"));
  fs::create_directories(fs::path(machine.host(save)).parent_path());
  fs::create_hard_link(world.host(save), machine.host(save));

  ASSERT_TRUE(demo::lay_playthrough_start(machine.root(), {"#start chapitre5", "wait 1"}));
  EXPECT_EQ(world.read(save), "the world's own");
  EXPECT_NE(machine.read(save).find("VIRGIN03"), std::string::npos);
  EXPECT_TRUE(machine.exists("C:\\WINDOWS\\_1st._"));

  EXPECT_TRUE(demo::lay_playthrough_start(machine.root(), {"wait 1"}));
  EXPECT_FALSE(demo::lay_playthrough_start(machine.root(), {"#start nowhere"}));
}

}  // namespace
}  // namespace orv
