// What the game's benchmarks share: a machine folder of their own, a headless run of the game on
// it with a fresh play screen, and the median of their figures.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "platform/app.h"

namespace bench {

// A fresh machine folder under the system's temporary folder (drive C: with C:\WINDOWS and
// C:\ORVANDESSE), removed when destroyed; empty when it could not be made.
class MachineFolder {
 public:
  MachineFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "orv-bench-XXXXXX").string();
    if (!mkdtemp(path.data())) return;
    root_ = path;
    std::filesystem::create_directories(root_ / "c/WINDOWS");
    std::filesystem::create_directories(root_ / "c/ORVANDESSE");
  }
  ~MachineFolder() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  MachineFolder(const MachineFolder&) = delete;
  MachineFolder& operator=(const MachineFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Runs `body` in the game on the headless side of the machine, with a fresh game-state record
// (the installation folder, the data disc in D:, Marie playing) and the play screen loaded; the
// program ends after it.
inline void on_play_screen(const std::filesystem::path& root, const std::function<void()>& body) {
  plat::ProgramOptions options;
  options.root = root.string();
  options.headless = true;
  plat::run_program(options, [&] {
    using namespace orv;
    g = GameState{};
    g.install_dir = "C:\\ORVANDESSE\\";
    g.disc_dir = "D:\\OZMIRE\\";
    g.player_char = "MARI";
    game().load();
    // A new game opens with its video; without one on the machine it ends at once, and play
    // begins in the laboratory. The benchmark's own scenes come after it.
    plat::do_events();
    body();
    plat::end_program();
  });
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace bench
