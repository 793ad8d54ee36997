// Windows-1252 text: every byte string survives the trip to UTF-8 and back, and any UTF-8 (or
// broken UTF-8) converts, changes case and trims without reading past its end.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string utf8 = plat::cp1252_to_utf8(bytes);
  check(plat::utf8_to_cp1252(utf8) == bytes, "Windows-1252 to UTF-8 and back is the same text");
  check(plat::utf8_to_cp1252(plat::ucase(utf8)).size() == size, "upper case keeps the length");
  check(plat::utf8_to_cp1252(plat::lcase(utf8)).size() == size, "lower case keeps the length");

  // The input as UTF-8 the program holds, possibly broken.
  const std::string back = plat::utf8_to_cp1252(bytes);
  check(back.size() <= size, "never more characters than bytes");
  (void)plat::ucase(bytes);
  (void)plat::trim(bytes);
  (void)plat::leading_number(bytes);
  for (size_t at = 0; at < size;) {
    const size_t before = at;
    (void)plat::next_code_point(bytes, at);
    check(at > before && at <= size, "each code point moves on, inside the text");
  }
  return 0;
}
