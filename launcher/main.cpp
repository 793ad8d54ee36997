// The launcher: starts the installed game program named in the marker file that the game
// program writes beside it in the Windows directory. It shows nothing and says nothing.
#include <cstdio>
#include <string>

#include "launcher/marker.h"
#include "platform/app.h"
#include "platform/forms.h"

namespace {

class Form1 : public plat::Form {
 public:
  Form1() : plat::Form("Form1") { caption = "Form1"; }

  void Form_Load() override {
    const std::string game_path = kivet::marked_game_program();
    if (!game_path.empty()) plat::start_program(game_path);
    plat::end_program();
  }
};

}  // namespace

constexpr const char* kUsage =
    "usage: kivet [--root DIR]\n"
    "Starts the installed game program named in the marker file norunset.up of the Windows\n"
    "directory of the machine folder DIR (default $XDG_DATA_HOME/orvandesse, else\n"
    "~/.local/share/orvandesse).\n";

int main(int argc, char** argv) {
  std::string error;
  auto options = plat::parse_program_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "kivet: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  static Form1 form;
  return plat::run_program(*options, [] { form.load(); });
}
