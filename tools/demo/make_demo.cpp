// Writes the project's demo machine folder: a small data disc in D: and an installation folder in
// C:, every picture drawn by code (its name written on it, its zones outlined) so that a
// screenshot shows where the player is. Usage: orv_make_demo [--ready] ROOT [GAME LAUNCHER]
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/demo/demo_data.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  // --ready (anywhere): the game resumes on the play screen instead of its first run.
  bool ready = false;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--ready")
      ready = true;
    else
      args.emplace_back(argv[i]);
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: orv_make_demo [--ready] ROOT [GAME_PROGRAM LAUNCHER_PROGRAM]\n");
    return 2;
  }
  demo::Machine m(args[0]);
  std::string game = args.size() > 1 ? fs::absolute(args[1]).string() : std::string();
  std::string launcher = args.size() > 2 ? fs::absolute(args[2]).string() : std::string();
  for (auto* part : demo::parts()) part(m, game, launcher);
  if (ready) demo::write_ready_start(m, demo::ready_game());
  std::printf("demo machine written to %s\n", args[0].c_str());
  return 0;
}
