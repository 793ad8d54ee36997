// AVI headers: length, frame count and frame time within the cap, so that a player's end time
// (frames left times the time of a frame) cannot overflow.
#include "fuzz/fuzz_support.h"
#include "platform/media_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  const auto info = plat::read_avi_info({data, size});
  if (!info) return 0;
  check(info->duration_ms >= 0 && info->duration_ms <= plat::kMaxMediaMs, "length within the cap");
  check(info->frame_count >= 0 && info->microseconds_per_frame >= 0 &&
            info->microseconds_per_frame <= plat::kMaxMediaMs * 1000,
        "frames and frame time never negative, a frame no longer than the cap");
  check(static_cast<__int128>(info->frame_count) * info->microseconds_per_frame <=
            static_cast<__int128>(plat::kMaxMediaMs) * 1000,
        "the frames add up to the cap at most");
  check(info->width >= 0 && info->height >= 0, "sizes never negative");
  return 0;
}
