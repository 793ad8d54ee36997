// Windows paths: whatever the game is given, the host path stays inside its drive's folder, for
// reading and for writing, and the wildcard search ends.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/files.h"

namespace {

bool inside_a_drive(const std::string& host) {
  const std::string& root = orv::fuzz::machine();
  if (host.size() < root.size() + 2 || host.compare(0, root.size(), root) != 0) return false;
  if (host[root.size()] != '/') return false;
  const char drive = host[root.size() + 1];
  if (drive < 'a' || drive > 'z') return false;
  // The drive's folder itself, or something below it; never a climb back out.
  const std::string rest = host.substr(root.size() + 2);
  if (!rest.empty() && rest[0] != '/') return false;
  return rest.find("/../") == std::string::npos && !rest.ends_with("/..");
}

void lay_out() {
  static bool done = false;
  if (done) return;
  done = true;
  orv::fuzz::write_host("c/WINDOWS/_1st._", reinterpret_cast<const uint8_t*>("1"), 1);
  orv::fuzz::write_host("d/OZMIRE/MAISON/MAISON02.txt", reinterpret_cast<const uint8_t*>("+"), 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  lay_out();
  const std::string path(reinterpret_cast<const char*>(data), size);
  if (const auto host = plat::host_path(path)) check(inside_a_drive(*host), "read inside a drive");
  if (const auto host = plat::host_path(path, true)) {
    check(inside_a_drive(*host), "written inside a drive");
  }
  if (const auto full = plat::full_windows_path(path)) {
    check(full->size() >= 3 && (*full)[1] == ':' && (*full)[2] == '\\', "a full path has a drive");
  }
  (void)plat::file_exists(path);
  (void)plat::list_folder(path);
  return 0;
}
