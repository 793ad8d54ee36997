// Wave headers: a length within the cap, never negative.
#include "fuzz/fuzz_support.h"
#include "platform/media_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto info = plat::read_wave_info({data, size});
  if (info) {
    orv::fuzz::check(info->duration_ms >= 0 && info->duration_ms <= plat::kMaxMediaMs,
                     "length within the cap");
  }
  return 0;
}
