// Save files: a file that is read writes back and reads again to the same record; a refused file
// says why; the title's readers of the description and of the slot list's first values take
// anything.
#include <string>
#include <vector>

#include "engine/save_format.h"
#include "engine/state.h"
#include "fuzz/fuzz_support.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  // On disk a save is Windows-1252, as the game reads it.
  const std::string text = plat::cp1252_to_utf8({reinterpret_cast<const char*>(data), size});
  const auto description = orv::read_save_description(text);
  const std::vector<std::string> leading = orv::read_leading_save_values(text, 4);
  check(leading.size() <= 4, "the slot list reads four values at most");
  check(leading.empty() != description.has_value(), "the first value is the description");
  const orv::SaveReadResult first = orv::parse_save_text(text);
  if (!first.ok) {
    check(!first.error.empty(), "a refused file says why");
    return 0;
  }
  orv::GameState record;
  std::string password;
  orv::apply_save(first.save, record, password);
  const std::string written = orv::write_save_text(record, first.save.description(), password);

  const orv::SaveReadResult again = orv::parse_save_text(written);
  check(again.ok, "what the game writes, it reads");
  orv::GameState record_again;
  std::string password_again;
  orv::apply_save(again.save, record_again, password_again);
  check(orv::write_save_text(record_again, again.save.description(), password_again) == written,
        "read back, the record is the same");
  return 0;
}
