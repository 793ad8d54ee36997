// Seed inputs of the fuzz targets, taken from the demo machine: its pictures, sounds, music,
// films, descriptors, voice lists, options and save, each in the folder of the target that reads
// it, with small pictures of every format and the paths of the demo's files. Nothing of it is
// kept in the repository: tools/fuzz.sh writes it before each run.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fuzz/fuzz_inputs.h"
#include "platform/image.h"
#include "platform/text.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace fs = std::filesystem;

namespace demo {

namespace {

using Bytes = std::vector<uint8_t>;

// Seeds stay small, so that the fuzzer's mutations stay quick; headers are what matters.
constexpr uintmax_t kMaxSeedBytes = 64 * 1024;
constexpr size_t kMaxSeedsPerTarget = 40;

Bytes read_all(const fs::path& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  Bytes bytes(limit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

Bytes text_bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

class Seeds {
 public:
  explicit Seeds(fs::path dir) : dir_(std::move(dir)) {}

  void add(const std::string& target, const Bytes& bytes) {
    size_t& count = counts_[target];
    if (count >= kMaxSeedsPerTarget) return;
    const fs::path folder = dir_ / target;
    fs::create_directories(folder);
    char name[32];
    std::snprintf(name, sizeof name, "demo-%03zu", count++);
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

 private:
  fs::path dir_;
  std::map<std::string, size_t> counts_;
};

// "ROOT/d/OZMIRE/x.txt" as the game names it: "D:\OZMIRE\x.txt".
std::string windows_path(const fs::path& root, const fs::path& file) {
  std::string rel = fs::relative(file, root).generic_string();
  std::string path(1, static_cast<char>(std::toupper(static_cast<unsigned char>(rel[0]))));
  path += ":";
  path += rel.substr(1);
  std::replace(path.begin(), path.end(), '/', '\\');
  return path.size() == 2 ? path + "\\" : path;
}

// A small crop of a demo picture in every format the decoder reads but JPEG.
void add_small_pictures(Seeds& seeds, const plat::ImageData& picture) {
  plat::ImageData small;
  small.width = std::min(picture.width, 24);
  small.height = std::min(picture.height, 16);
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x) small.pixels.push_back(picture.at(x, y));
  plat::ImageData clear = small;
  clear.pixels[0] = 0;
  clear.has_alpha = true;
  for (const Bytes& file :
       {plat::encode_bmp(small), plat::encode_png(small), plat::encode_png(clear),
        plat::encode_gif(clear), plat::encode_cursor(clear, true, 3, 2),
        plat::encode_cursor(clear, false, 0, 0)}) {
    seeds.add("picture", orv::fuzz::picture_input(file));
  }
}

}  // namespace

void write_fuzz_seeds(const std::string& dir, const std::string& machine_root) {
  Seeds seeds{fs::path(dir)};
  const fs::path root(machine_root);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  // What the game itself writes, and what no demo file shows.
  seeds.add("marker", text_bytes("C:\\WINDOWS\\kivet_.exe\r\nC:\\ORVANDESSE\\Orvandesse.exe\r\n"));
  const std::vector<std::vector<uint32_t>> frames = {std::vector<uint32_t>(4, 0xFF102030u),
                                                     std::vector<uint32_t>(4, 0xFF405060u)};
  seeds.add("avi", plat::make_avi(2, 2, 10, frames, true));
  for (const char* path : {"C:\\", "d:/ozmire/./maison/../MAISON/maison02.TXT", "C:\\WINDOWS\\*.*",
                           "C:\\ORVANDESSE\\sound\\_?k.wav", "..\\WINDOWS\\_1st._", "E:\\x"}) {
    seeds.add("path", text_bytes(path));
  }
  seeds.add("cp1252", text_bytes("\x80\x81\x8D\x8F\x90\x9D\x9F\xA0\xE9\xFF"));
  seeds.add("script",
            text_bytes("# the player's first steps\nwait 1\nclick 50 30\nanswer 6\n"
                       "wait 0.5\nkey F2\ntype Bonjour \xC3\xA9t\xC3\xA9\n"
                       "key a shift\nkey Esc ctrl alt\nprint player_char zone_rects(1,2)\n"
                       "quit\n"));
  seeds.add("script", text_bytes("move 10 10\r\ndown 50 30 right\r\nup 50 30 right\r\n\t \r\n"
                                 "click 60 20\r\nwait 2\r\nanswer 7\r\nwait 1\r\n"));

  bool small_pictures = false;
  for (const fs::path& file : files) {
    const std::string ext = plat::lcase(file.extension().string());
    const std::string name = plat::lcase(file.filename().string());
    const uintmax_t size = fs::file_size(file);
    seeds.add("path", text_bytes(windows_path(root, file)));
    if (ext == ".avi") {
      seeds.add("avi", read_all(file, 4096));  // the headers, and the start of the frames
      continue;
    }
    if (size > kMaxSeedBytes) continue;
    const Bytes bytes = read_all(file, kMaxSeedBytes);
    if (ext == ".bmp" || ext == ".bit" || ext == ".cur" || ext == ".gif" || ext == ".png") {
      seeds.add("picture", orv::fuzz::picture_input(bytes));
      if (!small_pictures) {
        if (auto picture = plat::decode_image(bytes)) {
          add_small_pictures(seeds, *picture);
          small_pictures = true;
        }
      }
    } else if (ext == ".wav" || ext == "._") {
      seeds.add("wave", bytes);
    } else if (ext == ".mid") {
      seeds.add("midi", bytes);
    } else if (ext == ".lst") {
      seeds.add("voices", bytes);
      seeds.add("cp1252", bytes);
    } else if (ext == ".txt") {
      seeds.add("descriptor", bytes);
      seeds.add("cp1252", bytes);
    } else if (name == "_1st._") {
      seeds.add("options", bytes);
    } else if (file.parent_path().filename() == "SAVE") {
      seeds.add("save", bytes);
      seeds.add("cp1252", bytes);
    }
  }
}

}  // namespace demo
