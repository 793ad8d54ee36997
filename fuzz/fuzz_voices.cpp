// Voice lists: whatever a list names, staging copies only voices of the speaker's folder into the
// installation's sound folder, and deleting them removes nothing else.
#include <filesystem>
#include <string>

#include "engine/state.h"
#include "fuzz/fuzz_support.h"
#include "platform/text.h"
#include "story/voices.h"

namespace fs = std::filesystem;

namespace {

const char* const kKept[] = {"d/OZMIRE/SOUND/orvan/a.wav", "d/OZMIRE/SOUND/orvan/b.wav",
                             "d/OZMIRE/SOUND/secret.wav", "c/WINDOWS/keep.txt",
                             "c/ORVANDESSE/keep.wav"};

void lay_out() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const char* file : kKept)
    orv::fuzz::write_host(file, reinterpret_cast<const uint8_t*>("x"), 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  lay_out();
  orv::fuzz::write_host("d/OZMIRE/SOUND/orvan.lst", data, size);
  orv::g = orv::GameState{};
  orv::g.install_dir = "C:\\ORVANDESSE\\";
  orv::g.disc_dir = "D:\\OZMIRE\\";
  orv::copy_dialog(0);
  const fs::path staged = orv::fuzz::host("c/ORVANDESSE/sound");
  for (const auto& entry : fs::directory_iterator(staged)) {
    // Staged under the name the list gives, in its case.
    const std::string name = plat::lcase(entry.path().filename().string());
    check(name == "a.wav" || name == "b.wav", "only the speaker's voices are staged");
  }
  check(fs::exists(orv::fuzz::host("c/ORVANDESSE/keep.wav")), "nothing lands beside the folder");
  orv::delete0("D:\\OZMIRE\\sound\\orvan.lst");
  for (const char* file : kKept) {
    check(fs::exists(orv::fuzz::host(file)), "deleting the voices removes nothing else");
  }
  for (const auto& entry : fs::directory_iterator(staged)) fs::remove(entry.path());
  return 0;
}
