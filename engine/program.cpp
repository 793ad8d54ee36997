#include "engine/program.h"

#include <cstdio>
#include <fstream>

#include "engine/coverage.h"
#include "engine/game.h"
#include "engine/state.h"
#include "flow/introd.h"

namespace orv {

void install_state_printer() {
  // The record's fields first, then the play screen's own.
  plat::set_state_printer([](std::string_view name) {
    std::optional<std::string> value = format_field(name);
    return value ? value : format_play_screen_field(name);
  });
}

int run_game_program(const plat::ProgramOptions& options) {
  auto& info = plat::app_info();
  info.title = "L'Orvandesse";
  install_state_printer();
  if (options.coverage.empty()) return plat::run_program(options, [] { introd().load(); });
  // The rows of the story's tables that the run reached, written when it ends.
  coverage::start();
  const int status = plat::run_program(options, [] { introd().load(); });
  coverage::stop();
  std::ofstream out(options.coverage, std::ios::binary);
  out << coverage::report();
  if (!out.flush())
    std::fprintf(stderr, "cannot write the coverage file %s\n", options.coverage.c_str());
  return status;
}

}  // namespace orv
