// The cost of one scene change: reading a descriptor with ten zones (txtopen), showing its
// 640x480 24-bit picture (picload) and composing the screen, in CPU microseconds, beside the floor
// measured in the same run (decoding that picture and one copy of the screen). Also the memory in
// use across many changes, which must not grow with the number of scenes visited.
//
// Usage: bench_scene_change [SCENES [ROUNDS]]
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

const std::string kPlace = "D:\\OZMIRE\\maison\\";

double cpu_us() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Heap bytes in use (small blocks and mapped ones).
size_t heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

size_t resident_bytes() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

std::string scene_name(int i) { return "SCENE" + std::to_string(i); }

void write_host(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Scene i turns to scene i - 1 (the way back), so its turn picture is the one already shown.
void write_scenes(const fs::path& root, int count) {
  for (int i = 0; i < count; ++i) {
    std::string text = "+\r\n" + scene_name(i) + "\r\n0\r\n" + scene_name((i + count - 1) % count) +
                       "\r\n0\r\n10\r\n";
    for (int z = 0; z < 10; ++z) {
      int x = 20 + 60 * z;
      text += std::to_string(x) + ", 100, " + std::to_string(x + 50) + ", 400\r\n" +
              scene_name((i + z + 1) % count) + "\r\n" + (z % 2 ? "pas.wav" : "0") + "\r\n";
    }
    write_host(root / "d/OZMIRE/maison" / (scene_name(i) + ".txt"), text);

    plat::ImageData img;
    img.width = 640;
    img.height = 480;
    img.pixels.resize(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        img.pixels[y * 640 + x] = 0xFF000000u | ((x + i * 7) & 255) << 16 | ((y + i) & 255) << 8 |
                                  ((x ^ y) & 255);
    auto bmp = plat::encode_bmp(img);
    write_host(root / "d/OZMIRE/maison" / (scene_name(i) + ".bit"),
               std::string(bmp.begin(), bmp.end()));
  }
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int scenes = argc > 1 ? std::max(3, std::atoi(argv[1])) : 40;
  const int rounds = argc > 2 ? std::max(2, std::atoi(argv[2])) : 10;

  std::string tmpl = (fs::temp_directory_path() / "orv-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return 1;
  const fs::path root = tmpl;
  fs::create_directories(root / "c/WINDOWS");
  fs::create_directories(root / "c/ORVANDESSE");
  write_scenes(root, scenes);

  plat::ProgramOptions options;
  options.root = root.string();
  options.headless = true;
  plat::run_program(options, [&] {
    using namespace orv;
    g = GameState{};
    g.install_dir = "C:\\ORVANDESSE\\";
    g.disc_dir = "D:\\OZMIRE\\";
    g.player_char = "MARI";
    game().load();
    g.place_dir = kPlace;

    auto change_to = [&](int i) {
      txtopen(kPlace + scene_name(i) + ".txt");
      picload();
      plat::composed_screen();
    };

    // The floor: the same picture decoded, and one copy of the screen.
    auto bytes = plat::read_file_bytes(kPlace + scene_name(0) + ".bit");
    if (!bytes) return;
    const plat::Surface& screen = plat::composed_screen();
    std::vector<uint32_t> copy(static_cast<size_t>(screen.width) * screen.height);
    std::vector<double> floor;
    for (int k = 0; k < 50; ++k) {
      double t0 = cpu_us();
      auto decoded = plat::decode_image(*bytes);
      for (int y = 0; y < screen.height; ++y)
        std::memcpy(copy.data() + static_cast<size_t>(y) * screen.width, screen.row(y),
                    screen.width * sizeof(uint32_t));
      floor.push_back(cpu_us() - t0);
      if (!decoded) return;
    }
    const double floor_us = median(floor);

    // One round to warm up, then the measured rounds.
    for (int i = 0; i < scenes; ++i) change_to(i);
    const size_t heap_start = heap_in_use();
    const size_t rss_start = resident_bytes();
    std::vector<double> times;
    for (int r = 1; r < rounds; ++r)
      for (int i = 0; i < scenes; ++i) {
        double t0 = cpu_us();
        change_to(i);
        times.push_back(cpu_us() - t0);
      }
    const size_t heap_end = heap_in_use();
    const size_t rss_end = resident_bytes();
    const double change_us = median(times);
    const double worst_us = *std::max_element(times.begin(), times.end());

    std::printf("scene change (txtopen of 10 zones + picload of 640x480x24 + compose)\n");
    std::printf("  median %.0f us CPU, worst %.0f us, over %zu changes of %d scenes\n", change_us,
                worst_us, times.size(), scenes);
    std::printf("  floor (decode the picture + one screen copy): %.0f us\n", floor_us);
    std::printf("  ratio to the floor: %.2f (target at most 3); target at most 1000 us: %s\n",
                change_us / floor_us, change_us <= 1000 ? "met" : "NOT met");
    std::printf("  heap in use: %.1f MB before, %.1f MB after %zu more changes (%+ld bytes)\n",
                heap_start / 1e6, heap_end / 1e6, times.size(),
                static_cast<long>(heap_end) - static_cast<long>(heap_start));
    std::printf("  resident: %.1f MB before, %.1f MB after\n", rss_start / 1e6, rss_end / 1e6);
    plat::end_program();
  });

  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
