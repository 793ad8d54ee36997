// The playthroughs' time: writes the generated world (the whole story in miniature), then plays
// the main path's script on it headless, in this process, as a player would from the first run,
// and prints how long the world took to write and the path to play. The path must play in well
// under ten seconds in the release build.
//
// Usage: bench_world [SCRIPT [ROUNDS]]   (SCRIPT: a playthrough of tests/world, main_path_marie)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/program.h"
#include "platform/app.h"
#include "platform/files.h"
#include "tools/demo/demo_data.h"
#include "tools/demo/playthrough.h"
#include "tools/demo/world.h"

namespace fs = std::filesystem;

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string script = argc > 1 ? argv[1] : "main_path_marie";
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const std::string scripts = std::string(ORV_SOURCE_DIR) + "/tests/world";
  const auto runs = demo::playthrough_runs(scripts, script);
  if (runs.size() == 1 && runs[0].empty()) {
    std::fprintf(stderr, "bench_world: no playthrough %s in %s\n", script.c_str(), scripts.c_str());
    return 2;
  }

  std::vector<double> plays;
  double written = 0;
  for (int round = 0; round < rounds; ++round) {
    bench::MachineFolder machine;
    if (machine.root().empty()) return 1;
    auto start = std::chrono::steady_clock::now();
    {
      demo::Machine m(machine.root().string());
      for (auto* part : demo::parts()) part(m, "", "");
      demo::write_world(m);
    }
    written = seconds_since(start);
    start = std::chrono::steady_clock::now();
    for (const auto& lines : runs) {
      if (!demo::lay_playthrough_start(machine.root().string(), lines)) return 2;
      plat::ProgramOptions options;
      options.root = machine.root().string();
      options.headless = true;
      options.script_lines = lines;
      if (orv::run_game_program(options) != 0) {
        std::fprintf(stderr, "bench_world: the playthrough %s did not end well\n", script.c_str());
        return 1;
      }
    }
    plays.push_back(seconds_since(start));
  }
  std::printf("world written in %.2f s\n", written);
  std::printf("playthrough %s played headless in %.3f s (median of %d; target under 10 s)\n",
              script.c_str(), bench::median(plays), rounds);
  return 0;
}
