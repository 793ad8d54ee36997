// A program that goes into one state and stays there, for the test that ends it with a signal:
// stop_demo STATE [platform options], STATE one of idle, busy, modal, msgbox, video. It prints
// "ready" on standard output when it is in that state (for msgbox and busy: just before).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/media.h"
#include "tools/writers/media.h"

// The window and sound libraries keep allocations past their shutdown: under the sanitizers the
// leak check is off for this program, as for the desktop tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

std::string g_state;

void ready() {
  std::printf("ready\n");
  std::fflush(stdout);
}

class Inner : public plat::Form {
 public:
  Inner() : plat::Form("Inner") {}
  void Form_Load() override {
    move(200, 150, 400, 300);
    ready();
    show(true);  // a modal window: its own loop idles until the program ends
  }
};

class Outer : public plat::Form {
 public:
  Outer() : plat::Form("Outer"), film(*this, "Film") {}
  void Form_Load() override {
    move(0, 0, 800, 600);
    show();
    plat::do_events();
    if (g_state == "busy") {
      ready();
      plat::busy_wait_ms(3600 * 1000);
    } else if (g_state == "msgbox") {
      ready();
      plat::msgbox("Encore ?", 1);
    } else if (g_state == "modal") {
      inner.load();
    } else if (g_state == "video") {
      // Ten minutes of film, one frame a second.
      std::vector<std::vector<uint32_t>> frames(600, std::vector<uint32_t>(16, 0xFF204060u));
      plat::write_file_bytes("C:\\film.avi", plat::make_avi(4, 4, 1, frames, false));
      film.move(0, 0, 320, 240);
      film.set_file_name("C:\\film.avi");
      film.command("Play");
      ready();
    } else {
      ready();  // idle: the loop waits for input that never comes
    }
  }
  plat::VideoWindow film;
  Inner inner;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: stop_demo idle|busy|modal|msgbox|video [options]\n");
    return 2;
  }
  g_state = argv[1];
  std::string error;
  auto options = plat::parse_program_options(argc - 1, argv + 1, error);
  if (!options) {
    std::fprintf(stderr, "stop_demo: %s\n", error.c_str());
    return 2;
  }
  plat::install_desktop_side();
  static Outer outer;
  return plat::run_program(*options, [] { outer.load(); });
}
