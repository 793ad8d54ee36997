// The game program: the platform's options, then the title window.
#include <cstdio>

#include "engine/program.h"
#include "platform/app.h"
#ifdef ORV_HAVE_DESKTOP
#include "platform/desktop.h"
#endif

int main(int argc, char** argv) {
  std::string error;
  auto options = plat::parse_program_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "orvandesse: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: orvandesse [--root DIR] [--window] [--no-audio] [--soundfont FILE]\n"
                 "                  [--headless [--script FILE] [--trace FILE] [--screen WxH]\n"
                 "                   [--colors N] [--twips N]]\n");
    return 2;
  }
#ifdef ORV_HAVE_DESKTOP
  plat::install_desktop_side();
#endif
  return orv::run_game_program(*options);
}
