// How the fuzz targets' inputs are laid out, shared by the targets, the reproducers and the seed
// writer of the demo generator.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orv::fuzz {

// The picture target's first byte chooses a format whose first bytes it puts before the rest, so
// that the fuzzer need not find them; any other value leaves the rest as it is, for the decoder
// to tell the format by itself.
inline constexpr std::array<std::string_view, 6> kPictureMagics = {
    std::string_view("BM", 2),           std::string_view("GIF89a", 6),
    std::string_view("\xFF\xD8\xFF", 3), std::string_view("\x89PNG\r\n\x1A\n", 8),
    std::string_view("\0\0\1\0", 4),  // icon
    std::string_view("\0\0\2\0", 4),  // cursor
};
inline constexpr uint8_t kPictureAsIs = 0xFF;

// The picture file that an input stands for.
inline std::vector<uint8_t> picture_file(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  std::vector<uint8_t> file;
  if (data[0] < kPictureMagics.size()) {
    const std::string_view magic = kPictureMagics[data[0]];
    file.assign(magic.begin(), magic.end());
  }
  file.insert(file.end(), data + 1, data + size);
  return file;
}

// The input that stands for a whole picture file.
inline std::vector<uint8_t> picture_input(const std::vector<uint8_t>& file) {
  std::vector<uint8_t> input(file.size() + 1, kPictureAsIs);
  std::copy(file.begin(), file.end(), input.begin() + 1);
  return input;
}

}  // namespace orv::fuzz
