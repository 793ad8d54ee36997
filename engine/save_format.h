// Text of a saved game: 197 values on 37 lines, strings in double quotes, integers in decimal,
// commas between the values of a line and CR LF at each line end; no header, count or checksum.
// These functions only build and read the text; opening and writing files, and the code-page
// conversion, belong to the caller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state.h"

namespace orv {

inline constexpr int kSaveFieldCount = 197;
inline constexpr int kSaveLineCount = 37;

// Where a value of the file comes from and goes to.
enum class SaveSource {
  kRecord,        // a field of the game-state record, or one element of an array field
  kDescription,   // field 1: the slot's description, ignored by the load
  kPasswordText,  // field 110: the text of the computer's password box
};

struct SaveField {
  int number;  // 1..197, the position in the file
  int line;    // 1..37
  SaveSource source;
  std::string_view field;  // record field name, for kRecord
  int index;               // element of an array field; -1 for a single value

  constexpr SaveField(int number_, int line_, SaveSource source_)
      : number(number_), line(line_), source(source_), field(), index(-1) {}
  constexpr SaveField(int number_, int line_, std::string_view field_, int index_ = -1)
      : number(number_), line(line_), source(SaveSource::kRecord), field(field_), index(index_) {}
};

// The 197 fields in file order; the writer and the reader both walk this table.
std::span<const SaveField> save_fields();

// Whether field `number` (1..197) is a string in the file; all others are 16-bit integers.
bool is_text_save_field(int number);

// The 37 lines of a save, each ending in CR LF. A double quote inside a text is written as an
// apostrophe: read back, it would end the text early and shift every later value.
std::string write_save_text(const GameState& s, std::string_view description,
                            std::string_view password_text);

// The 197 values of a file, checked and converted, not yet stored anywhere.
struct ParsedSave {
  std::array<std::string, kSaveFieldCount> text;  // text[n - 1]: string field n
  std::array<int16_t, kSaveFieldCount> number{};  // number[n - 1]: integer field n

  const std::string& description() const { return text[0]; }
  const std::string& password_text() const { return text[109]; }
};

struct SaveReadResult {
  bool ok = false;
  std::string error;  // what is wrong with a refused file
  ParsedSave save;
};

// Reads and checks the whole text; a damaged file is refused before anything is stored.
SaveReadResult parse_save_text(std::string_view text);

// Stores the values in file order (so the second key1_taken wins over the first); the password
// box text goes to password_text_out and the description is dropped.
void apply_save(const ParsedSave& save, GameState& s, std::string& password_text_out);

// The description alone (first value); nothing for an empty file or an unterminated quote.
std::optional<std::string> read_save_description(std::string_view text);

// The first `count` values as texts, as far as they can be read (the title's slot list reads the
// description, the scene, the place folder and the character); fewer when the file stops or a
// quote is left open.
std::vector<std::string> read_leading_save_values(std::string_view text, int count);

}  // namespace orv
