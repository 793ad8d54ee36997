// The launcher's marker file: whatever it holds, the program it starts is named by a path inside
// a drive of the machine, or not started.
#include <string>

#include "fuzz/fuzz_support.h"
#include "launcher/marker.h"
#include "platform/app.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  orv::fuzz::write_host("c/WINDOWS/norunset.up", data, size);
  const std::string game = kivet::marked_game_program();
  check(game.find('\n') == std::string::npos, "one line of the marker");
  if (game.empty()) return 0;
  if (const auto host = plat::host_path(game)) {
    const std::string& root = orv::fuzz::machine();
    check(host->compare(0, root.size() + 1, root + "/") == 0, "the program is on the machine");
  }
  (void)plat::start_program(game);  // the headless side only records it
  return 0;
}
