// The game program: the platform's options, then the title window.
#include <cstdio>

#include "engine/program.h"
#include "platform/app.h"
#ifdef ORV_HAVE_DESKTOP
#include "platform/desktop.h"
#endif

namespace {

// Printed through %s or fputs, so a percent sign in this text would need no escaping.
constexpr const char* kUsage =
    "usage: orvandesse [--root DIR] [--window] [--no-audio] [--soundfont FILE]\n"
    "       orvandesse --headless [--root DIR] [--script FILE] [--trace FILE] [--screen WxH]\n"
    "                  [--colors N] [--twips N]\n"
    "       further: [--missing-files] [--coverage FILE]\n"
    "Plays the game from the machine folder DIR (default $XDG_DATA_HOME/orvandesse, else\n"
    "~/.local/share/orvandesse), full screen unless --window. --headless runs without a display\n"
    "on a virtual clock, driven by a script. --missing-files names every file the game opens\n"
    "that is missing on standard error; --coverage FILE writes the rows of the story's tables\n"
    "that the run reached. Quit with the game's own menu, by closing the\n"
    "window, or with Ctrl+C.\n";

}  // namespace

// Parses the command line and returns what run_game_program returns. Bad options give 2 with the
// usage on standard error, and help gives 0 with it on standard output; both leave before any
// desktop or game code is started.
int main(int argc, char** argv) {
  std::string error;
  auto options = plat::parse_program_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "orvandesse: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
#ifdef ORV_HAVE_DESKTOP
  // Compiled in only where ORV_HAVE_DESKTOP is defined, and called before the game program starts.
  plat::install_desktop_side();
#endif
  return orv::run_game_program(*options);
}
