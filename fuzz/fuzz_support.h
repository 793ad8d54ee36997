// What the fuzz targets share: a machine folder of their own and the check that ends a run when
// something that must hold does not.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

namespace orv::fuzz {

// Aborts (which libFuzzer reports as a finding, with the input) when `holds` is false.
inline void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// A machine folder under the temporary folder, made at the first call, with drives C: and D:
// and the game's usual folders; the platform uses it from then on.
inline const std::string& machine() {
  static const std::string root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orv-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    for (const char* folder : {"c/WINDOWS", "c/ORVANDESSE/sound", "c/ORVANDESSE/SAVE",
                               "d/OZMIRE/SOUND/orvan", "d/OZMIRE/MAISON"}) {
      std::filesystem::create_directories(pattern + "/" + folder);
    }
    plat::set_machine_root(pattern);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(plat::machine_root(), ignored);
    });
    return pattern;
  }();
  return root;
}

// The host path of a file of drive `drive` ("c/WINDOWS/_1st._").
inline std::string host(const std::string& relative) { return machine() + "/" + relative; }

inline void write_host(const std::string& relative, const uint8_t* data, size_t size) {
  std::ofstream out(host(relative), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace orv::fuzz
