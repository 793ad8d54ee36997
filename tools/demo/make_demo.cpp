// Writes the project's demo machine folder: a small data disc in D: and an installation folder in
// C:, every picture drawn by code (its name written on it, its zones outlined) so that a
// screenshot shows where the player is. Usage: orv_make_demo --help
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo/demo_data.h"
#include "tools/demo/world.h"

namespace fs = std::filesystem;

namespace {

// Raised whenever the demo's files change, so that tools/play-demo.sh writes the demo machine
// again; it keeps a player's machine otherwise.
constexpr int kDemoVersion = 3;

// The usage text comes in two pieces because print_usage lists the start points between them, so
// this one has to end with the --start line that introduces that list.
constexpr const char* kUsage =
    "usage: orv_make_demo [--ready] [--world] ROOT [GAME_PROGRAM LAUNCHER_PROGRAM]\n"
    "       orv_make_demo --start NAME ROOT\n"
    "       orv_make_demo --census\n"
    "       orv_make_demo --seeds DIR\n"
    "       orv_make_demo --version | --help\n"
    "Writes the demo machine folder ROOT (the demo's data disc in ROOT/d, its installation in\n"
    "ROOT/c); with --ready the game resumes on the play screen instead of its first run.\n"
    "GAME_PROGRAM and LAUNCHER_PROGRAM are linked into the installation folder.\n"
    "--world writes the whole story in miniature: every place and every scene the game's\n"
    "tables name, linked along the story's path (tools/demo/world_links.cpp); --census lists\n"
    "those scenes with their places and the tables that name them.\n"
    "--start makes the game in a demo folder already written resume at the start point NAME:\n";
constexpr const char* kUsageEnd =
    "--seeds writes the fuzz targets' seed inputs into DIR, one folder per target.\n";

// The demo's start points, then the world's.
std::vector<demo::DemoStart> every_start() {
  // The demo's own points stay ahead of the world's, which settles both their order in the help
  // and which one --start takes if a name occurs twice.
  std::vector<demo::DemoStart> starts = demo::demo_starts();
  for (demo::DemoStart& s : demo::world_starts()) starts.push_back(std::move(s));
  return starts;
}

// The caller picks the stream: stdout when help was asked for, stderr when the arguments were
// wrong. The start points are read from the same list that --start searches, so the two can't
// drift apart.
void print_usage(FILE* to) {
  std::fputs(kUsage, to);
  for (const demo::DemoStart& s : every_start())
    std::fprintf(to, "    %-9s %s\n", s.name.c_str(), s.what.c_str());
  std::fputs(kUsageEnd, to);
}

// Lays down a whole machine under root. Both program paths may be empty, as they are for the fuzz
// seeds.
void write_machine(const std::string& root, const std::string& game, const std::string& launcher,
                   bool ready, bool world = false) {
  demo::Machine m(root);
  // Parts run in the order of the list in parts.cpp. The optional world and the ready start follow
  // them.
  for (auto* part : demo::parts()) part(m, game, launcher);
  if (world) demo::write_world(m);
  if (ready) demo::write_ready_start(m, demo::ready_game());
  // The stamp comes last, so in a new folder an exception in an earlier step leaves none behind.
  // --start takes this file as the sign that a demo is there.
  std::ofstream(fs::path(root) / "demo-version") << kDemoVersion << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  bool ready = false, world = false;
  std::string seeds, start;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      print_usage(stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("%d\n", kDemoVersion);
      return 0;
    }
    if (a == "--census") {
      // One row per scene: name, folder, zones, then - for a scene with pan set or + for one
      // without, its tables in square brackets and its place words in angle brackets.
      for (const auto& [name, scene] : demo::census()) {
        std::printf("%-16s %-8s %2d %s", name.c_str(), scene.folder.c_str(), scene.zones,
                    scene.pan ? "-" : "+");
        for (const std::string& t : scene.tables) std::printf(" [%s]", t.c_str());
        for (const std::string& w : scene.place_words) std::printf(" <%s>", w.c_str());
        std::printf("\n");
      }
      return 0;
    }
    if (a == "--ready") {
      ready = true;
    } else if (a == "--world") {
      world = true;
    } else if (a == "--seeds" && i + 1 < argc) {
      // Takes the next argument as the value whatever it looks like, even if it begins with a
      // dash.
      seeds = argv[++i];
    } else if (a == "--start" && i + 1 < argc) {
      start = argv[++i];
    } else if (a.starts_with("-")) {
      // --seeds or --start as the last argument also ends up here, since their branches require a
      // value to follow.
      std::fprintf(stderr, "orv_make_demo: unknown option %s\n", a.c_str());
      print_usage(stderr);
      return 2;
    } else {
      args.push_back(a);
    }
  }
  // An empty string stands for an option not given. Seeds are handled first, so a --start on the
  // same command line has no effect.
  if (!seeds.empty()) {
    if (!args.empty()) {
      print_usage(stderr);
      return 2;
    }
    // The seeds are made from a ready machine built in a temporary subfolder of DIR, which must
    // exist until write_fuzz_seeds returns.
    const std::string root = seeds + "/machine";
    write_machine(root, "", "", true);
    demo::write_fuzz_seeds(seeds, root);
    // With an error code remove_all reports failure without throwing, so a failed cleanup does not
    // fail the run.
    std::error_code ignored;
    fs::remove_all(root, ignored);
    std::printf("fuzz seeds written to %s\n", seeds.c_str());
    return 0;
  }
  if (!start.empty()) {
    // --start changes a folder already written, so it takes ROOT alone and refuses the options
    // that shape a new machine.
    if (args.size() != 1 || ready || world) {
      print_usage(stderr);
      return 2;
    }
    for (const demo::DemoStart& s : every_start()) {
      if (s.name != start) continue;
      // The name is matched before the folder is checked: an unknown name exits with 2, a known
      // one on a folder without the stamp with 1.
      if (!fs::exists(fs::path(args[0]) / "demo-version")) {
        std::fprintf(stderr, "orv_make_demo: %s holds no demo; write it first\n", args[0].c_str());
        return 1;
      }
      // No part runs again here; just the ready start is written, with the chosen point's game
      // state.
      demo::write_ready_start(demo::Machine(args[0]), s.game);
      std::printf("the game in %s resumes at %s\n", args[0].c_str(), s.what.c_str());
      return 0;
    }
    std::fprintf(stderr, "orv_make_demo: no start point %s\n", start.c_str());
    print_usage(stderr);
    return 2;
  }
  if (args.empty() || args.size() > 3) {
    print_usage(stderr);
    return 2;
  }
  // Made absolute so that the paths no longer depend on the directory the tool was started from.
  // With ROOT alone both strings stay empty.
  std::string game = args.size() > 1 ? fs::absolute(args[1]).string() : std::string();
  std::string launcher = args.size() > 2 ? fs::absolute(args[2]).string() : std::string();
  write_machine(args[0], game, launcher, ready, world);
  std::printf("%s machine written to %s\n", world ? "world" : "demo", args[0].c_str());
  return 0;
}
