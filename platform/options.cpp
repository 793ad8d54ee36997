// The program's options: the command line and the desktop side's settings file.
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/app.h"
#include "platform/text.h"

namespace plat {
namespace {

// Accepts a decimal number only if it fills the whole text: "15" passes, "15a" and "" fail. On
// failure `out` is left unset, so callers must test the result before reading it. A number too
// large for the type comes back as the nearest limit, which the callers' range checks then see.
bool parse_int(std::string_view s, int64_t& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::string str(s);
  long long v = std::strtoll(str.c_str(), &end, 10);
  if (*end) return false;
  out = v;
  return true;
}

// Which settings the command line gave: the file does not override them.
struct GivenOnCommandLine {
  bool window = false, audio = false, soundfont = false;
};

// ROOT/settings.ini: "key = value" lines, '#' or ';' comments.
void apply_settings_file(const std::string& root, ProgramOptions& o,
                         const GivenOnCommandLine& given) {
  // A file that cannot be opened yields no lines, so the options keep their values.
  std::ifstream in(root + "/settings.ini");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Splits at the first '=', so a value may itself contain one. Lines without '=' are skipped.
    auto eq = line.find('=');
    if (line.empty() || line[0] == '#' || line[0] == ';' || eq == std::string::npos) continue;
    std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    // The two switches treat unknown words differently: window turns on only for the listed words,
    // audio turns off only for its own. "window = maybe" gives false, "audio = maybe" gives true.
    // When a key is repeated, the last line wins.
    if (key == "window" && !given.window)
      o.window = value == "1" || value == "true" || value == "yes";
    if (key == "audio" && !given.audio)
      o.audio = !(value == "0" || value == "false" || value == "no");
    if (key == "soundfont" && !given.soundfont) o.soundfont = value;
  }
}

}  // namespace

std::string default_machine_root() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/orvandesse";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/orvandesse";
}

// Nothing is returned on a bad option, with `error` filled in for the user.
std::optional<ProgramOptions> parse_program_options(int argc, const char* const* argv,
                                                    std::string& error) {
  ProgramOptions o;
  GivenOnCommandLine given;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as it stands, even one starting with "--", and moves `i` past it so
    // that the loop does not read it as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
      // Leaves before the root is chosen and the settings are read, so arguments after this one
      // are not checked.
      return o;
    } else if (a == "--root") {
      if (!value(o.root)) return std::nullopt;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--trace") {
      if (!value(o.trace)) return std::nullopt;
    } else if (a == "--missing-files") {
      o.report_missing_files = true;
    } else if (a == "--coverage") {
      if (!value(o.coverage)) return std::nullopt;
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      auto x = v.find('x');
      int64_t w, h;
      // "1024x768" splits at index 4 into 1024 and 768; "1024x768x2" fails because the second part
      // is not wholly a number. The upper bound also keeps the casts to int below lossless.
      if (x == std::string::npos || !parse_int(v.substr(0, x), w) ||
          !parse_int(v.substr(x + 1), h) || w <= 0 || h <= 0 || w > 100000 || h > 100000) {
        error = "--screen needs WIDTHxHEIGHT, for example 1024x768";
        return std::nullopt;
      }
      o.screen_width = static_cast<int>(w);
      o.screen_height = static_cast<int>(h);
    } else if (a == "--colors") {
      if (!value(v)) return std::nullopt;
      int64_t n;
      if (!parse_int(v, n) || n < 2) {
        error = "--colors needs a number of colours, for example 256";
        return std::nullopt;
      }
      // The count becomes a bit depth: 256 gives 8, 65536 gives 16, and 100 (log2 about 6.64)
      // rounds to 7.
      o.bits_per_pixel = static_cast<int>(std::lround(std::log2(static_cast<double>(n))));
    } else if (a == "--twips") {
      if (!value(v)) return std::nullopt;
      int64_t n;
      if (!parse_int(v, n) || n <= 0 || n > 1000) {
        error = "--twips needs the twips per pixel, for example 15";
        return std::nullopt;
      }
      o.twips_per_pixel = static_cast<int>(n);
    } else if (a == "--window") {
      o.window = given.window = true;
    } else if (a == "--fullscreen") {
      o.window = false;
      given.window = true;
    } else if (a == "--no-audio") {
      o.audio = false;
      given.audio = true;
    } else if (a == "--soundfont") {
      if (!value(o.soundfont)) return std::nullopt;
      given.soundfont = true;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.root.empty()) {
    o.root = default_machine_root();
    o.root_is_default = true;
  }
  // Comes last because it needs the final root and the complete record of what the command line
  // gave.
  apply_settings_file(o.root, o, given);
  return o;
}

}  // namespace plat
