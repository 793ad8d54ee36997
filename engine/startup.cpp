#include "engine/startup.h"

#include <array>
#include <limits>

#include "engine/state.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace orv {

std::string WindowsDirectory() {
  // The system hands back a NUL-terminated text in a 255-character buffer.
  std::string dir(plat::kWindowsDirectory);
  if (auto nul = dir.find('\0'); nul != std::string::npos) dir.resize(nul);
  if (dir.size() > 255) dir.resize(255);
  return dir;
}

std::string with_backslash(const std::string& folder) {
  if (!folder.empty() && folder.back() == '\\') return folder;
  return folder + "\\";
}

int32_t DeviceColors(const plat::DisplayInfo& device) {
  int32_t colors = 0;
  int bits = device.bits_per_pixel;
  if (bits < 0 || bits > 62) return colors;
  int64_t count = static_cast<int64_t>(device.planes) * (int64_t{1} << bits);
  // A product that a Long cannot hold is a failed query, so a 32-bit display is not refused.
  if (count > std::numeric_limits<int32_t>::max() || count < std::numeric_limits<int32_t>::min())
    return colors;
  colors = static_cast<int32_t>(count);
  return colors;
}

void install_fonts() {
  for (const char* file : {"oldeng.ttf", "frnkstnn.ttf", "bradhitc.ttf"}) {
    if (auto host = plat::host_path(g.install_dir + file)) plat::register_font_file(*host);
  }
}

void set_display_mode(float width, float height) {
  auto whole_pixels = [](float v) {
    int64_t n = plat::round_half_even(v);
    if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(n);
  };
  // The platform's display has one mode, the current one: it is the last one enumerated.
  g.display_settings_record.bits = plat::display().bits_per_pixel;
  g.display_settings_record.mask = 0x180000;  // width and height only
  g.display_settings_record.width = whole_pixels(width);
  g.display_settings_record.height = whole_pixels(height);
  plat::change_display_mode(g.display_settings_record.width, g.display_settings_record.height);
}

void restore_display_mode() {
  switch (g.saved_screen_width) {
    case 640:
      set_display_mode(640, 480);
      break;
    case 1024:
      set_display_mode(1024, 768);
      break;
    case 1280:
      set_display_mode(1280, 1024);
      break;
    case 1600:
      set_display_mode(1600, 1200);
      break;
    default:
      break;  // not switched, or a width the game does not know how to go back to
  }
}

char find_data_disc() {
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    // A drive that cannot be read simply does not hold it.
    if (plat::file_exists(std::string(1, letter) + ":\\OZMIRE\\SOUND\\SOUND.LST")) return letter;
  }
  return 0;
}

std::string options_file_path() { return g.windows_dir + "_1st._"; }

bool read_options_file() {
  plat::TextFileReader file;
  if (!file.open(options_file_path())) return false;
  std::array<int16_t*, 4> options = {&g.opt_fast_scroll, &g.opt_auto_resume, &g.opt_auto_resolution,
                                     &g.opt_expert_player};
  std::string line;
  for (int16_t* option : options) {
    if (!file.read_line(line)) break;
    *option = plat::to_int16_clamped(plat::leading_number(line));
  }
  file.close();
  return true;
}

bool write_options_file() {
  plat::TextFileWriter file;
  if (!file.open(options_file_path())) return false;
  for (int16_t option :
       {g.opt_fast_scroll, g.opt_auto_resume, g.opt_auto_resolution, g.opt_expert_player})
    file.write_line(plat::str_number(option));
  return file.close();
}

void renew_launcher_files() {
  plat::copy_file(g.install_dir + "kivet_.exe", g.windows_dir + "kivet_.exe");
  plat::TextFileWriter marker;
  if (marker.open(g.windows_dir + "norunset.up")) {
    marker.write_line(g.windows_dir + "kivet_.exe");
    marker.write_line(g.install_dir + "Orvandesse.exe");
    marker.close();
  }
}

}  // namespace orv
