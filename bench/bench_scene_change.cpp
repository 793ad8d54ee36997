// The cost of one scene change: reading a descriptor with ten zones (txtopen), showing its
// 640x480 24-bit picture (picload) and composing the screen, in CPU microseconds and in memory,
// beside the floor measured in the same run (decoding that picture and one copy of the screen).
// Memory is what the program allocates through new (every picture, surface, string and table):
// the peak above the level before the operation, and the level held across many changes, which
// must not grow with the number of scenes visited. The override rules' own share is printed too.
// Then the same change made by a zone click, as a player makes it: the click's bookkeeping, the
// hit test, all 137 click rules tested in their three groups (no row names the scenes), the step
// into the zone's target with its sound; with the click rules' own share.
//
// With --world ROOT the scenes are those of the world's house (orv_make_demo --world ROOT): each
// change reads one of its descriptors, whose override rules are the story's own, and shows its
// picture; each click takes zone 1 of the scene shown, through the story's click rules.
//
// Usage: bench_scene_change [SCENES [ROUNDS]]
//        bench_scene_change --world ROOT [ROUNDS]
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/coverage.h"
#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/text.h"
#include "scenes/click_rules.h"
#include "scenes/overrides.h"
#include "scenes/scene_click.h"
#include "tools/writers/images.h"

// Every allocation of the program is counted: bytes in use now and the highest level reached.
namespace {
std::atomic<long> g_in_use{0};
std::atomic<long> g_peak{0};

void* counted_alloc(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  long now = g_in_use += static_cast<long>(malloc_usable_size(p));
  long peak = g_peak.load();
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
  return p;
}
void counted_free(void* p) {
  if (!p) return;
  g_in_use -= static_cast<long>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

void* operator new(size_t n) { return counted_alloc(n); }
void* operator new[](size_t n) { return counted_alloc(n); }
void operator delete(void* p) noexcept { counted_free(p); }
void operator delete[](void* p) noexcept { counted_free(p); }
void operator delete(void* p, size_t) noexcept { counted_free(p); }
void operator delete[](void* p, size_t) noexcept { counted_free(p); }

namespace fs = std::filesystem;

namespace {

const std::string kPlace = "D:\\OZMIRE\\maison\\";

double cpu_us() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Starts a peak measurement from the level in use now.
long peak_from_here() {
  g_peak = g_in_use.load();
  return g_in_use.load();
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
        img.pixels[y * 640 + x] =
            0xFF000000u | ((x + i * 7) & 255) << 16 | ((y + i) & 255) << 8 | ((x ^ y) & 255);
    auto bmp = plat::encode_bmp(img);
    write_host(root / "d/OZMIRE/maison" / (scene_name(i) + ".bit"),
               std::string(bmp.begin(), bmp.end()));
  }
}

// The world's house scenes with zones, by name.
std::vector<std::string> world_scenes(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(root / "d/OZMIRE/maison")) {
    if (e.path().extension() != ".txt") continue;
    std::ifstream in(e.path());
    std::string kind;
    std::getline(in, kind);
    if (!kind.empty() && (kind[0] == '+' || kind[0] == '-')) names.push_back(e.path().stem());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  const bool world = argc > 2 && std::string(argv[1]) == "--world";
  const bench::MachineFolder machine;
  if (machine.root().empty()) return 1;
  const fs::path root = world ? fs::path(argv[2]) : machine.root();
  const std::vector<std::string> world_names =
      world ? world_scenes(root) : std::vector<std::string>{};
  const int scenes = world      ? static_cast<int>(world_names.size())
                     : argc > 1 ? std::max(3, std::atoi(argv[1]))
                                : 40;
  const int rounds = world      ? (argc > 3 ? std::max(2, std::atoi(argv[3])) : 10)
                     : argc > 2 ? std::max(2, std::atoi(argv[2]))
                                : 10;
  if (world && scenes < 3) {
    std::fprintf(stderr, "bench_scene_change: no world at %s\n", root.c_str());
    return 2;
  }
  const auto name_of = [&](int i) { return world ? world_names[i] : scene_name(i); };
  if (!world) {
    // The scenes are written by a child process, so that the game's heap starts as it does in
    // the game and not shaped by hundreds of megabytes of pictures encoded here.
    pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      write_scenes(root, scenes);
      _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return 1;
  }
  bench::on_play_screen(root, [&] {
    using namespace orv;
    g.place_dir = kPlace;
    auto change_to = [&](int i) {
      txtopen(kPlace + name_of(i) + ".txt");
      picload();
      plat::composed_screen();
    };
    // The floor: the same picture decoded, and one copy of the screen.
    auto bytes = plat::read_file_bytes(kPlace + name_of(0) + ".bit");
    if (!bytes) return;
    const plat::Surface& screen = plat::composed_screen();
    std::vector<double> floor;
    floor.reserve(50);
    long floor_bytes = 0;
    for (int k = 0; k < 50; ++k) {
      const long base = peak_from_here();
      std::vector<uint32_t> copy(static_cast<size_t>(screen.width) * screen.height);
      double t0 = cpu_us();
      auto decoded = plat::decode_image(*bytes);
      for (int y = 0; y < screen.height; ++y)
        std::memcpy(copy.data() + static_cast<size_t>(y) * screen.width, screen.row(y),
                    screen.width * sizeof(uint32_t));
      floor.push_back(cpu_us() - t0);
      floor_bytes = std::max(floor_bytes, g_peak.load() - base);
      if (!decoded) return;
    }
    const double floor_us = bench::median(floor);

    // One round to warm up, then the measured rounds.
    for (int i = 0; i < scenes; ++i) change_to(i);
    std::vector<double> times;
    std::vector<double> peaks;
    times.reserve(static_cast<size_t>(rounds) * scenes);
    peaks.reserve(static_cast<size_t>(rounds) * scenes);
    const long held_start = g_in_use.load();
    const size_t rss_start = resident_bytes();
    for (int r = 1; r < rounds; ++r)
      for (int i = 0; i < scenes; ++i) {
        const long base = peak_from_here();
        double t0 = cpu_us();
        change_to(i);
        times.push_back(cpu_us() - t0);
        peaks.push_back(static_cast<double>(g_peak.load() - base));
      }
    const long held_end = g_in_use.load();
    const size_t rss_end = resident_bytes();
    const double change_us = bench::median(times);
    const double worst_us = *std::max_element(times.begin(), times.end());
    const double change_bytes = bench::median(peaks);
    const double worst_bytes = *std::max_element(peaks.begin(), peaks.end());

    std::printf("scene change (txtopen of 10 zones + picload of 640x480x24 + compose)\n");
    std::printf("  CPU: median %.0f us, worst %.0f us, over %zu changes of %d scenes\n", change_us,
                worst_us, times.size(), scenes);
    std::printf("  CPU floor (decode the picture + one screen copy): %.0f us\n", floor_us);
    std::printf("  CPU target at most 1000 us: %s (%.2f times the floor)\n",
                change_us <= 1000 ? "met" : "NOT met", change_us / floor_us);
    std::printf("  memory: peak %.2f MB above the level before a change (median; worst %.2f MB)\n",
                change_bytes / 1e6, worst_bytes / 1e6);
    std::printf("  memory floor (the decoded picture + one screen copy): %.2f MB\n",
                floor_bytes / 1e6);
    std::printf("  memory target at most 3 times the floor: %s (%.2f times)\n",
                change_bytes <= 3.0 * floor_bytes ? "met" : "NOT met", change_bytes / floor_bytes);
    std::printf(
        "  held in all: %.2f MB after the first round (%.2f times the floor), "
        "%.2f MB after %zu more changes (%+ld bytes)\n",
        held_start / 1e6, static_cast<double>(held_start) / floor_bytes, held_end / 1e6,
        times.size(), held_end - held_start);
    std::printf("  resident: %.1f MB before, %.1f MB after\n", rss_start / 1e6, rss_end / 1e6);

    // The share of the story's override rules, which every read of a descriptor with zones runs.
    std::vector<double> rules_times;
    rules_times.reserve(1000);
    for (int k = 0; k < 1000; ++k) {
      double t0 = cpu_us();
      zones_update();
      rules_times.push_back(cpu_us() - t0);
    }
    std::printf("  of which the override rules (all 107 rows tested): median %.1f us\n",
                bench::median(rules_times));

    // The same change by a click on zone 1 of the scene shown (x 20..70): a walk through every
    // scene, measured over the same number of changes.
    g.car_event_done = -1;  // the roadside car event is over
    const ClickRules& story = click_rules();
    // The world's scenes that no click rule names are clicked in turn on the middle of their
    // zone 1 (a rule of the story may end the game there); the bench's own lead on through zone
    // 1 (x 20..70) from one to the next.
    std::vector<int> clicked;
    for (int i = 0; i < scenes && world; ++i) {
      bool named = false;
      for (const coverage::Table& t : coverage::story_tables())
        for (const coverage::Row& row : t.rows)
          if (t.name == "click rules")
            for (const std::string& scene : row.scenes)
              named = named || plat::contains(plat::ucase(name_of(i)), scene);
      if (!named) clicked.push_back(i);
    }
    size_t next = 0;
    const auto prepare = [&] {
      if (!world || clicked.empty()) return;
      change_to(clicked[next]);
      next = (next + 1) % clicked.size();
    };
    const auto click = [&] {
      const float x = world ? (g.zone_rects[1][1] + g.zone_rects[3][1]) / 2.0f : 45;
      const float y = world ? (g.zone_rects[2][1] + g.zone_rects[4][1]) / 2.0f : 250;
      scene_click(story, plat::kLeftButton, x, y);
      plat::composed_screen();
    };
    change_to(0);
    for (int i = 0; i < scenes; ++i) prepare(), click();
    std::vector<double> click_times;
    std::vector<double> click_peaks;
    click_times.reserve(times.size());
    click_peaks.reserve(times.size());
    for (size_t k = 0; k < times.size(); ++k) {
      prepare();
      const long base = peak_from_here();
      double t0 = cpu_us();
      click();
      click_times.push_back(cpu_us() - t0);
      click_peaks.push_back(static_cast<double>(g_peak.load() - base));
    }
    const double click_us = bench::median(click_times);
    const double click_bytes = bench::median(click_peaks);
    std::printf(
        "scene change by a zone click (bookkeeping, hit test, 137 click rules, the step)\n");
    std::printf("  CPU: median %.0f us, worst %.0f us, over %zu clicks\n", click_us,
                *std::max_element(click_times.begin(), click_times.end()), click_times.size());
    std::printf("  CPU target at most 1000 us: %s (%.2f times the floor)\n",
                click_us <= 1000 ? "met" : "NOT met", click_us / floor_us);
    std::printf("  memory: peak %.2f MB above the level before a click (median)\n",
                click_bytes / 1e6);
    std::printf("  memory target at most 3 times the floor: %s (%.2f times)\n",
                click_bytes <= 3.0 * floor_bytes ? "met" : "NOT met", click_bytes / floor_bytes);

    std::vector<double> click_rules_times;
    click_rules_times.reserve(1000);
    for (int k = 0; k < 1000; ++k) {
      double t0 = cpu_us();
      rules::run_rules(story.early);
      rules::run_rules(story.zone, 1);
      rules::run_rules(story.late, 1);
      click_rules_times.push_back(cpu_us() - t0);
    }
    std::printf("  of which the click rules (all 137 rows tested): median %.1f us\n",
                bench::median(click_rules_times));
  });
  return 0;
}
