// Writes every reproducer to DIR/<target>/<name>, where tools/fuzz.sh and CI feed them to the
// fuzz targets. Usage: orv_fuzz_regressions DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/regressions/reproducers.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).starts_with("-")) {
    std::fprintf(stderr, "usage: orv_fuzz_regressions DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  for (const auto& r : orv::regressions::all()) {
    const fs::path folder = fs::path(argv[1]) / r.target;
    std::error_code error;
    fs::create_directories(folder, error);
    std::ofstream out(folder / r.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(r.bytes.data()),
              static_cast<std::streamsize>(r.bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", (folder / r.name).c_str());
      return 1;
    }
  }
  return 0;
}
