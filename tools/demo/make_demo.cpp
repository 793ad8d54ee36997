// Writes the project's demo machine folder: a small data disc in D: and an installation folder in
// C:, every picture drawn by code (its name written on it, its zones outlined) so that a
// screenshot shows where the player is. Usage: orv_make_demo [--ready] ROOT [GAME LAUNCHER]
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/media_files.h"
#include "tools/demo/demo_data.h"

namespace fs = std::filesystem;

namespace demo {

Canvas::Canvas(int w, int h, uint32_t fill) {
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<size_t>(w) * h, fill);
}

void Canvas::fill(int x, int y, int w, int h, uint32_t color) {
  for (int r = std::max(y, 0); r < std::min(y + h, image.height); ++r)
    for (int c = std::max(x, 0); c < std::min(x + w, image.width); ++c)
      image.pixels[static_cast<size_t>(r) * image.width + c] = color;
}

void Canvas::frame(int x, int y, int w, int h, uint32_t color, int thickness) {
  fill(x, y, w, thickness, color);
  fill(x, y + h - thickness, w, thickness, color);
  fill(x, y, thickness, h, color);
  fill(x + w - thickness, y, thickness, h, color);
}

void Canvas::text(int x, int y, const std::string& s, float size_pt, uint32_t color) {
  plat::Surface view{image.width, image.height, image.width, image.pixels.data()};
  plat::FontRequest font;
  font.face = "DejaVu Sans";
  font.size_pt = size_pt;
  font.bold = true;
  plat::draw_text(view, view.bounds(), x, y, font, s, color & 0xFFFFFF);
}

void Canvas::gradient(uint32_t top, uint32_t bottom) {
  for (int r = 0; r < image.height; ++r) {
    auto mix = [&](int shift) {
      int a = (top >> shift) & 255, b = (bottom >> shift) & 255;
      return static_cast<uint32_t>(a + (b - a) * r / std::max(image.height - 1, 1));
    };
    uint32_t c = 0xFF000000u | (mix(16) << 16) | (mix(8) << 8) | mix(0);
    std::fill_n(image.pixels.begin() + static_cast<size_t>(r) * image.width, image.width, c);
  }
}

Machine::Machine(std::string root) : root_(std::move(root)) {}

std::string Machine::host(const std::string& windows_path) const {
  std::string p = windows_path;
  for (char& c : p)
    if (c == '\\') c = '/';
  std::string drive(1, static_cast<char>(std::tolower(static_cast<unsigned char>(p[0]))));
  return root_ + "/" + drive + (p.size() > 2 ? p.substr(2) : "");
}

void Machine::write(const std::string& windows_path, const std::vector<uint8_t>& bytes) const {
  std::string h = host(windows_path);
  fs::create_directories(fs::path(h).parent_path());
  std::ofstream out(h, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void Machine::write_text(const std::string& windows_path,
                         const std::vector<std::string>& lines) const {
  std::string text;
  for (auto& l : lines) text += l + "\r\n";
  write(windows_path, std::vector<uint8_t>(text.begin(), text.end()));
}

void Machine::folder(const std::string& windows_path) const {
  fs::create_directories(host(windows_path));
}

void Machine::link(const std::string& windows_path, const std::string& target) const {
  std::string h = host(windows_path);
  fs::create_directories(fs::path(h).parent_path());
  std::error_code ec;
  fs::remove(h, ec);
  fs::create_symlink(target, h, ec);
  if (ec) fs::copy_file(target, h, fs::copy_options::overwrite_existing, ec);
}

}  // namespace demo

int main(int argc, char** argv) {
  // --ready (anywhere): the game resumes on the play screen instead of its first run.
  bool ready = false;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--ready")
      ready = true;
    else
      args.emplace_back(argv[i]);
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: orv_make_demo [--ready] ROOT [GAME_PROGRAM LAUNCHER_PROGRAM]\n");
    return 2;
  }
  demo::Machine m(args[0]);
  std::string game = args.size() > 1 ? fs::absolute(args[1]).string() : std::string();
  std::string launcher = args.size() > 2 ? fs::absolute(args[2]).string() : std::string();
  for (auto* part : demo::parts()) part(m, game, launcher);
  if (ready) demo::write_ready_start(m);
  std::printf("demo machine written to %s\n", args[0].c_str());
  return 0;
}
