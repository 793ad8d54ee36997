// The desktop side's cost: CPU seconds per wall second while the game waits for input and while
// it busy-waits (the target is below 2% of one core), CPU while a video plays, and the time to
// present a frame. Run it with a display (DISPLAY, or under Xvfb). A benchmark, not a test.
#ifdef ORV_DESKTOP_BENCH

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/app.h"
#include "platform/backend.h"
#include "platform/desktop.h"
#include "platform/forms.h"
#include "platform/internal.h"
#include "platform/media.h"
#include "tools/writers/media.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds per wall second while `f` runs.
double cpu_share(const std::function<void()>& f, double& wall) {
  double cpu0 = cpu_seconds();
  auto t0 = Clock::now();
  f();
  wall = std::chrono::duration<double>(Clock::now() - t0).count();
  return (cpu_seconds() - cpu0) / wall;
}

void report(const char* what, double share, double wall) {
  std::printf("%-28s %6.2f%% of one core over %.2f s%s\n", what, share * 100.0, wall,
              share < 0.02 ? "" : "  (above the 2% target)");
}

class BenchWindow : public plat::Form {
 public:
  BenchWindow() : plat::Form("Bench"), Caption(*this, "Caption"), Movie(*this, "Movie") {}
  void design() override {
    move(0, 0, 800, 600);
    set_back_color(plat::rgb(30, 40, 60));
    Caption.move(100, 100, 400, 40);
    Caption.set_caption("Banc d'essai");
    Movie.move(240, 180, 320, 240);
    Movie.set_visible(false);
  }
  plat::Label Caption;
  plat::VideoWindow Movie;
};

void run_loop_for(int64_t ms) {
  auto done = std::make_shared<bool>(false);
  plat::schedule(plat::now_ms() + ms, nullptr, [done] { *done = true; });
  plat::detail::run_until([&] { return *done; });
}

std::vector<uint8_t> bench_video() {
  // Three seconds of 320x240 at 15 frames per second, each frame a moving gradient.
  std::vector<std::vector<uint32_t>> frames;
  for (int f = 0; f < 45; ++f) {
    std::vector<uint32_t> px(320 * 240);
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 320; ++x)
        px[y * 320 + x] = 0xFF000000u | static_cast<uint32_t>((x + f * 7) & 255) << 16 |
                          static_cast<uint32_t>((y + f * 3) & 255) << 8 | 0x80u;
    frames.push_back(std::move(px));
  }
  return plat::make_avi(320, 240, 15, frames, true);
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "bench_desktop needs a display (DISPLAY, or run it under xvfb-run)\n");
    return 1;
  }
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / "orv-bench-desktop";
  fs::create_directories(root / "c" / "WINDOWS");
  fs::create_directories(root / "c" / "ORVANDESSE");
  {
    auto avi = bench_video();
    std::ofstream(root / "c" / "ORVANDESSE" / "bench.avi", std::ios::binary)
        .write(reinterpret_cast<const char*>(avi.data()), static_cast<std::streamsize>(avi.size()));
  }

  static BenchWindow window;
  plat::ProgramOptions options;
  options.root = root.string();
  options.window = true;
  plat::install_desktop_side();
  plat::run_program(options, [] {
    window.show();
    plat::repaint();
    run_loop_for(300);  // the window settles
    double wall = 0;
    double share = cpu_share([] { run_loop_for(3000); }, wall);
    report("waiting for input (idle):", share, wall);
    share = cpu_share([] { plat::busy_wait_ms(3000); }, wall);
    report("busy wait:", share, wall);

    window.Movie.set_visible(true);
    window.Movie.set_file_name("C:\\ORVANDESSE\\bench.avi");
    share = cpu_share(
        [] {
          window.Movie.command("Play");
          run_loop_for(3000);
        },
        wall);
    std::printf("%-28s %6.2f%% of one core over %.2f s (320x240, 15 frames/s, with sound)\n",
                "a video plays:", share * 100.0, wall);
    window.Movie.set_file_name("");
    window.Movie.set_visible(false);

    // Presents of a changed screen, spaced so that none waits for its frame.
    plat::OwnedSurface a(800, 600, 0xFF102030), b(800, 600, 0xFF203010);
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
      plat::busy_wait_ms(20);
      auto t0 = Clock::now();
      plat::backend().present(i % 2 ? a.view : b.view);
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    double sum = 0, worst = 0;
    for (double t : times) sum += t, worst = std::max(worst, t);
    std::printf("%-28s %6.2f ms on average, %.2f ms at worst (800x600)\n",
                "present a changed frame:", sum / times.size(), worst);
    // Back to back, the presents keep one change per display frame.
    auto t0 = Clock::now();
    for (int i = 0; i < 60; ++i) plat::backend().present(i % 2 ? a.view : b.view);
    double per_frame = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / 60;
    std::printf("%-28s %6.2f ms per frame (%.1f frames per second)\n",
                "presents back to back:", per_frame, 1000.0 / per_frame);
    // The whole repaint: the toolkit composes the screen, then presents it.
    t0 = Clock::now();
    for (int i = 0; i < 30; ++i) {
      plat::busy_wait_ms(20);
      window.Caption.set_caption(i % 2 ? "Banc d'essai" : "Banc d'essai !");
      auto r0 = Clock::now();
      plat::repaint();
      times[i] = std::chrono::duration<double, std::milli>(Clock::now() - r0).count();
    }
    sum = 0;
    for (int i = 0; i < 30; ++i) sum += times[i];
    std::printf("%-28s %6.2f ms on average (compose and present)\n",
                "repaint after a change:", sum / 30);
    plat::end_program();
  });
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}

#else

#include <cstdio>

// Built without the desktop side: there is nothing to measure.
int main() {
  std::puts("bench_desktop: built without the desktop side (ORV_DESKTOP=OFF)");
  return 0;
}

#endif  // ORV_DESKTOP_BENCH
