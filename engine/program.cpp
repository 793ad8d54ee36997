#include "engine/program.h"

#include "engine/state.h"
#include "flow/introd.h"

namespace orv {

int run_game_program(const plat::ProgramOptions& options) {
  auto& info = plat::app_info();
  info.title = "L'Orvandesse";
  plat::set_state_printer([](std::string_view name) { return format_field(name); });
  return plat::run_program(options, [] { introd().load(); });
}

}  // namespace orv
