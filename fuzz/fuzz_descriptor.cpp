// Scene descriptors: any file reads into a scene state the engine can use (at most ten zones).
#include <string>

#include "engine/scene_file.h"
#include "engine/state.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orv::fuzz::write_host("d/OZMIRE/MAISON/MAISON02.txt", data, size);
  orv::g = orv::GameState{};
  orv::g.install_dir = "C:\\ORVANDESSE\\";
  orv::g.disc_dir = "D:\\OZMIRE\\";
  orv::g.place_dir = "D:\\OZMIRE\\MAISON\\";
  orv::txtopen("D:\\OZMIRE\\MAISON\\MAISON02.txt");
  orv::fuzz::check(orv::g.zone_count >= 0 && orv::g.zone_count <= 10, "at most ten zones");
  return 0;
}
