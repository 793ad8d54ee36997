// A small program with a window of its own, built only on the platform. The replay-driver tests
// drive it through a script and read its trace.
#include <cstdio>
#include <string>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/media.h"

namespace {

// Opens a window with a panel, a label, a timer and two picture boxes, and lets their events write
// to state that can be read from outside. Releasing a button over a box, or answering the F1
// question, changes the label's caption, while the timer raises ticks. The state printer set up in
// main hands out both values by name. Escape without a shift key unloads the window.
class DemoWindow : public plat::Form {
 public:
  DemoWindow()
      : plat::Form("Demo"),
        Panel(*this, "Panel"),
        Counter(*this, "Counter"),
        Tick(*this, "Tick"),
        Spot(*this, "Spot", 0, 1, &Panel) {
    Spot.for_each([this](int i, plat::PictureBox& box) {
      // The index is captured by value, so each box reports its own number. The casts drop the
      // fraction: button 1 released at (12.7, 5.2) over box 1 gives "spot 1 1 12,5".
      box.on_mouse_up = [this, i](int button, int, float x, float y) {
        Counter.set_caption("spot " + std::to_string(i) + " " + std::to_string(button) + " " +
                            std::to_string(static_cast<int>(x)) + "," +
                            std::to_string(static_cast<int>(y)));
        plat::play_sound("C:\\DEMO\\ding.wav", plat::kSoundAsync);
        if (i == 1) {
          const plat::Picture spot = plat::load_picture("C:\\demo\\SPOT.bmp");
          Spot(0).set_picture(spot);
          // The spot's picture as the pointer over it and over the window; given twice, traced
          // once.
          for (int twice = 0; twice < 2; ++twice) {
            Spot(0).set_mouse_pointer(plat::kPointerCustom);
            Spot(0).set_mouse_icon(spot);
          }
          set_mouse_icon(spot);
        }
      };
    });
    Tick.on_timer = [this] {
      ++ticks;
      // The timer turns itself off at the third tick, so ticks settles at 3.
      if (ticks == 3) Tick.set_enabled(false);
    };
  }

  void design() override {
    key_preview = true;
    Panel.move(100, 100, 400, 300);
    Counter.move(10, 10, 300, 20);
    Spot(0).move(10, 10, 50, 50);
    Spot(1).move(100, 10, 50, 50);
    Tick.set_interval(500);
    Spot(1).set_mouse_icon(plat::load_picture("C:\\demo\\SPOT.bmp"));  // not traced
  }

  void Form_Load() override { show(); }

  void Form_KeyDown(int& key, int shift) override {
    if (key == plat::kKeyF1) {
      int answer = plat::msgbox("Continuer ?", 4 + 32);
      Counter.set_caption(answer == plat::kYes ? "oui" : "non");
    }
    if (key == plat::kKeyEscape && shift == 0) unload();
  }

  plat::PictureBox Panel;
  plat::Label Counter;
  plat::Timer Tick;
  plat::ControlArray<plat::PictureBox> Spot;
  int ticks = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = plat::parse_program_options(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "platform_demo: %s\n", error.c_str());
    return 2;
  }
  // Built after the options are accepted, so a bad option returns 2 with no window made. Being
  // static, it can be used by the two lambdas below without a capture.
  static DemoWindow window;
  plat::set_state_printer([](std::string_view name) -> std::optional<std::string> {
    if (name == "ticks") return std::to_string(window.ticks);
    if (name == "caption") return "\"" + window.Counter.caption() + "\"";
    // An unknown name gives no value, unlike an empty caption, which comes back as a pair of
    // quotes.
    return std::nullopt;
  });
  return plat::run_program(*options, [] { window.load(); });
}
