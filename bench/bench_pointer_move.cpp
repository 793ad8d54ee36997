// The cost of one pointer move over a zone of the scene (Game::Plan_MouseMove): the hit test over
// ten zones, the walk of the cursor and arrow tables and the pointer picture set on the scene
// panel, in CPU nanoseconds. The scenes measured are the walk's short and long ways: a scene
// that the first rows name, a place whose catch-all row ends the walk in the middle, and a
// scene that no row names, whose zones take the last row.
//
// Usage: bench_pointer_move [MOVES]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/game.h"
#include "engine/state.h"

namespace {

double cpu_ns() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e9 + static_cast<double>(t.tv_nsec);
}

struct Where {
  const char* what;
  const char* place;
  const char* scene;
};

}  // namespace

int main(int argc, char** argv) {
  const int moves = argc > 1 ? std::max(100, std::atoi(argv[1])) : 20000;

  const bench::MachineFolder machine;
  if (machine.root().empty()) return 1;
  bench::on_play_screen(machine.root(), [&] {
    using namespace orv;
    g.selected_slot = -1;
    g.input_lock = g.short_lock = 0;
    g.attr_perception = 70;  // no hover hint

    // Ten zones side by side; the pointer moves over the last one, so the hit test tries all ten.
    g.scene_kind = "+";
    g.zone_count = 10;
    for (int z = 1; z <= 10; ++z) {
      g.zone_rects[1][z] = static_cast<int16_t>(20 + 60 * (z - 1));
      g.zone_rects[2][z] = 100;
      g.zone_rects[3][z] = static_cast<int16_t>(70 + 60 * (z - 1));
      g.zone_rects[4][z] = 400;
    }
    const float x = 20 + 60 * 9 + 25, y = 250;

    const Where places[] = {
        {"a scene of the first rows (CHAT209, row 9)", "chateau", "CHAT209"},
        {"a laboratory scene (LABO3, the catch-all row 116)", "labo", "LABO3"},
        {"a scene no row names (the last row, 143)", "maison", "NOWHERE"},
    };
    std::printf("pointer move over a zone (hit test of 10 zones + cursor walk + pointer set)\n");
    for (const Where& w : places) {
      g.place_dir = std::string("D:\\OZMIRE\\") + w.place + "\\";
      g.scene_names[1] = w.scene;
      for (int i = 0; i < 1000; ++i) game().Plan_MouseMove(1, 0, 0, x, y);  // warm up
      std::vector<double> times;
      times.reserve(static_cast<size_t>(moves));
      for (int i = 0; i < moves; ++i) {
        // Two points of the zone in turn, as a pointer that moves does.
        const double t0 = cpu_ns();
        game().Plan_MouseMove(1, 0, 0, x + static_cast<float>(i & 1), y);
        times.push_back(cpu_ns() - t0);
      }
      std::printf("  %s: median %.2f us, worst %.2f us, over %d moves\n", w.what,
                  bench::median(times) / 1e3, *std::max_element(times.begin(), times.end()) / 1e3,
                  moves);
    }
  });
  return 0;
}
