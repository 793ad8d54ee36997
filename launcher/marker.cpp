#include "launcher/marker.h"

#include "platform/files.h"

namespace kivet {

std::string marked_game_program() {
  std::string dir(plat::kWindowsDirectory);
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  std::string launcher_path, game_path;
  plat::TextFileReader marker;
  if (marker.open(dir + "norunset.up")) {
    marker.read_line(launcher_path);  // the launcher's own path: read, not used
    marker.read_line(game_path);
    marker.close();
  }
  return game_path;
}

}  // namespace kivet
