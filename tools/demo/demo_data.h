// The demo machine's writer: drawing helpers and the parts that each write their share of the
// machine folder (the foundation's disc and media, later the windows' stored pictures ...).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"

namespace demo {

// A picture drawn by code.
struct Canvas {
  Canvas(int w, int h, uint32_t fill = 0xFF000000);
  void fill(int x, int y, int w, int h, uint32_t color);
  void frame(int x, int y, int w, int h, uint32_t color, int thickness = 2);
  void text(int x, int y, const std::string& s, float size_pt, uint32_t color = 0xFFFFFFFF);
  void gradient(uint32_t top, uint32_t bottom);
  plat::ImageData image;
};

// Writes files of the machine folder by Windows path.
class Machine {
 public:
  explicit Machine(std::string root);
  std::string host(const std::string& windows_path) const;
  void write(const std::string& windows_path, const std::vector<uint8_t>& bytes) const;
  void write_text(const std::string& windows_path, const std::vector<std::string>& lines) const;
  void folder(const std::string& windows_path) const;
  // A link to a host file (a copy where links cannot be made).
  void link(const std::string& windows_path, const std::string& target) const;

 private:
  std::string root_;
};

// One part of the demo data: (machine, game program, launcher program; both may be empty).
using Part = void (*)(const Machine&, const std::string&, const std::string&);
// Every part, in the order they are written.
const std::vector<Part>& parts();

// The options with the automatic resume on and a temporary save in the house (--ready).
void write_ready_start(const Machine& m);

}  // namespace demo
