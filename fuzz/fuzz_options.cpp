// The options file: whatever it holds, the four options read, write back and read again the same.
#include "engine/startup.h"
#include "engine/state.h"
#include "fuzz/fuzz_support.h"

namespace {

std::array<int16_t, 4> options() {
  const orv::GameState& g = orv::g;
  return {g.opt_fast_scroll, g.opt_auto_resume, g.opt_auto_resolution, g.opt_expert_player};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  orv::fuzz::write_host("c/WINDOWS/_1st._", data, size);
  orv::g = orv::GameState{};
  orv::g.windows_dir = "C:\\WINDOWS\\";
  check(orv::read_options_file(), "an options file that is there reads");
  const auto read = options();
  check(orv::write_options_file(), "the options write");
  orv::g = orv::GameState{};
  orv::g.windows_dir = "C:\\WINDOWS\\";
  check(orv::read_options_file(), "the options written read");
  check(options() == read, "written and read again, the options are the same");
  return 0;
}
