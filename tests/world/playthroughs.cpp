// The playthroughs: replay scripts of tests/world/*.script (tools/demo/playthrough.h tells their
// lines) played by the game program on the generated world (orv_make_demo --world), each on a
// machine of its own that shares the world's data disc. A script's checkpoints are trace events
// as the trace writes them, without their time (`print`'s answers are "state NAME VALUE"), that
// must come in their order. Every run must end well, reach no routine still to come and open no
// missing file; it writes the rows of the story's tables it reached for the coverage report.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/demo/playthrough.h"

namespace fs = std::filesystem;

namespace orv {
namespace {

using testing::in_order;

const fs::path kScripts = fs::path(ORV_SOURCE_DIR) / "tests" / "world";
const fs::path kWorld = fs::path(ORV_BINARY_DIR) / "world" / "machine";
const fs::path kCoverage = fs::path(ORV_BINARY_DIR) / "world" / "coverage";

std::vector<std::string> script_names() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kScripts))
    if (e.path().extension() == ".script") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Routines that the game names as still to come while their issues are open; each line of
// tests/world/still_to_come.txt is "NAME<tab>what brings it". The list empties as they land.
std::set<std::string> still_to_come() {
  std::set<std::string> names;
  for (const std::string& line :
       plat::split_lines(testing::read_host_file((kScripts / "still_to_come.txt").string())))
    if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find('\t')));
  return names;
}

// What a run said on its standard streams that no playthrough may say: a routine still to come,
// a file opened that the world lacks. A player's save slots that were never written are no
// data of the world: the title's slot list reads every slot.
std::vector<std::string> silent_misses(const std::string& output) {
  static const std::set<std::string> pending = still_to_come();
  std::vector<std::string> misses;
  for (const std::string& line : plat::split_lines(output)) {
    const std::string unbuilt = "not built yet: ";
    if (line.rfind(unbuilt, 0) == 0 && !pending.contains(line.substr(unbuilt.size())))
      misses.push_back(line);
    if (line.rfind("missing file: ", 0) == 0 &&
        line.rfind("missing file: C:\\ORVANDESSE\\SAVE\\savegame", 0) != 0)
      misses.push_back(line);
  }
  return misses;
}

// A machine of the playthrough's own: the world's installation and Windows folders (files
// linked, so that the game's writes, which replace files, leave the world as it is) and its
// data disc, which the game never writes.
void lay_machine(const testing::Machine& machine) {
  const fs::path root = machine.root();
  fs::remove_all(root / "c");
  fs::copy(kWorld / "c", root / "c",
           fs::copy_options::recursive | fs::copy_options::create_hard_links |
               fs::copy_options::copy_symlinks);
  fs::create_directory_symlink(kWorld / "d", root / "d");
}

class Playthrough : public ::testing::TestWithParam<std::string> {};

TEST_P(Playthrough, PlaysToItsEnd) {
  ASSERT_TRUE(fs::exists(kWorld / "demo-version"))
      << "no world at " << kWorld << ": the test world.generate writes it";
  const std::string name = GetParam();
  const std::vector<std::vector<std::string>> runs =
      demo::playthrough_runs(kScripts.string(), name);
  testing::Machine machine;
  lay_machine(machine);
  fs::create_directories(kCoverage);

  std::vector<std::string> events, wanted;
  std::string traces;
  const auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < runs.size(); ++i) {
    const std::string coverage = (kCoverage / (name + "." + std::to_string(i) + ".txt")).string();
    ASSERT_TRUE(demo::lay_playthrough_start(machine.root(), runs[i]))
        << name << ": no start point " << demo::playthrough_start(runs[i]);
    const testing::GameReplay run =
        testing::replay_game(machine, runs[i], {"--missing-files", "--coverage", coverage}, 280);
    EXPECT_EQ(run.exit_code, 0) << "run " << i + 1 << " of " << name << ":\n" << run.output;
    for (const std::string& miss : silent_misses(run.output)) ADD_FAILURE() << miss;
    for (const std::string& e : testing::trace_events(run.trace)) events.push_back(e);
    for (const std::string& c : demo::playthrough_checkpoints(runs[i])) wanted.push_back(c);
    traces += run.trace;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("playthrough %s: %.2f s\n", name.c_str(), seconds);
  EXPECT_TRUE(in_order(events, wanted))
      << "the trace of " << name << ":\n"
      << traces.substr(traces.size() > 20000 ? traces.size() - 20000 : 0);
}

INSTANTIATE_TEST_SUITE_P(World, Playthrough, ::testing::ValuesIn(script_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

}  // namespace
}  // namespace orv
