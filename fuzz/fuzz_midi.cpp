// MIDI files: the length the events add up to, within the cap.
#include "fuzz/fuzz_support.h"
#include "platform/media_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto info = plat::read_midi_info({data, size});
  if (info) {
    orv::fuzz::check(info->duration_ms >= 0 && info->duration_ms <= plat::kMaxMediaMs,
                     "length within the cap");
    orv::fuzz::check(info->tracks > 0 && (info->format == 0 || info->format == 1),
                     "only the formats played");
  }
  return 0;
}
