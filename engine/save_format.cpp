/*
 * Turns the game state into the comma-separated text of a save and back, with one ordered table, a
 * row per value, driving both directions. write_save_text walks the table and quotes or prints
 * each value. Loading takes two steps: parse_save_text checks the text and fills a ParsedSave
 * without touching the game state, then apply_save copies that into the state. A refused file
 * therefore changes nothing as long as the caller applies only a result whose ok is set.
 * record_fields resolves the field names once for all of them.
 */
#include "engine/save_format.h"

#include <charconv>
#include <stdexcept>

namespace orv {

namespace {

// number, line, record field (and element) or special value
constexpr SaveField kSaveFields[] = {
    {1, 1, SaveSource::kDescription},
    {2, 2, "scene_names", 1},
    {3, 2, "place_dir"},
    {4, 3, "player_char"},
    {5, 3, "attr_perception"},
    {6, 3, "attr_dexterity"},
    {7, 3, "attr_luck"},
    {8, 3, "attr_hidden"},
    {9, 4, "bureau08_seen"},
    {10, 4, "victim_photo_seen"},
    {11, 4, "book_taken"},
    {12, 4, "rouille_knockout_done"},
    {13, 4, "objects_recovered"},
    {14, 4, "doc_darek_mail_read"},
    {15, 4, "spare_score_flag"},
    {16, 4, "shield_content"},
    {17, 4, "grim04_seen"},
    {18, 4, "ateli10_seen"},
    {19, 4, "ateli03_seen"},
    {20, 4, "second_visit_started"},
    {21, 4, "second_visit_stage"},
    {22, 4, "journal_stage"},
    {23, 4, "prison_clicks"},
    {24, 4, "salon_trap_sprung"},
    {25, 4, "castle_escape_stage"},
    {26, 4, "visit_mode"},
    {27, 4, "pentacle_placed"},
    {28, 4, "gate_object_used"},
    {29, 4, "spare_flag_29"},
    {30, 4, "spare_map_flag"},
    {31, 4, "tarot_opened"},
    {32, 4, "computer_active"},
    {33, 4, "spare_flag_33"},
    {34, 4, "tarot_solved"},
    {35, 4, "stones_held"},
    {36, 4, "chat117_zone4_taken"},
    {37, 4, "doc_vatican_read"},
    {38, 4, "spare_flag_38"},
    {39, 4, "spare_flag_39"},
    {40, 4, "morland_object_taken"},
    {41, 4, "siren_played"},
    {42, 4, "plant_list_found"},
    {43, 4, "knockout_stage"},
    {44, 4, "pfo_seen"},
    {45, 4, "net_first_done"},
    {46, 4, "glass_state"},
    {47, 4, "key1_taken"},
    {48, 4, "journal_taken"},
    {49, 4, "second_password_known"},
    {50, 4, "image_lever_down"},
    {51, 4, "archer31_lever_pulled"},
    {52, 4, "archer_lever_count"},
    {53, 4, "couhe08_seen"},
    {54, 4, "couhe14_zone1_taken"},
    {55, 4, "doc_plants_read"},
    {56, 4, "doc_essence_read"},
    {57, 4, "fatal_fall_armed"},
    {58, 4, "spare_flag_58"},
    {59, 4, "ligu17_switch"},
    {60, 4, "livre01_seen"},
    {61, 4, "mail_seen"},
    {62, 4, "inventory", 0},
    {63, 5, "inventory", 1},
    {64, 6, "inventory", 2},
    {65, 7, "inventory", 3},
    {66, 8, "inventory", 4},
    {67, 9, "inventory", 5},
    {68, 10, "inventory", 6},
    {69, 11, "inventory", 7},
    {70, 12, "inventory", 8},
    {71, 13, "inventory", 9},
    {72, 14, "inventory", 10},
    {73, 15, "inventory", 11},
    {74, 16, "inventory", 12},
    {75, 17, "inventory", 13},
    {76, 18, "inventory", 14},
    {77, 19, "inventory", 15},
    {78, 20, "inventory_last"},
    {79, 21, "goblets_held"},
    {80, 21, "flasks_held"},
    {81, 21, "rouil14a_seen"},
    {82, 21, "pentagram_held"},
    {83, 21, "pentagon_held"},
    {84, 21, "chalice_taken"},
    {85, 21, "ligu_hole_opened"},
    {86, 21, "crow_sound_played"},
    {87, 21, "crow_sound_count"},
    {88, 21, "chalice_just_taken"},
    {89, 21, "input_lock"},
    {90, 21, "castle_entered"},
    {91, 21, "chalice_in_place"},
    {92, 21, "spare_flag_92"},
    {93, 21, "rouille_clues", 1},
    {94, 22, "rouille_clues", 2},
    {95, 23, "rouille_clues", 3},
    {96, 24, "rouille_clues", 4},
    {97, 25, "rouille_clues", 5},
    {98, 26, "doc_saint_martin_read"},
    {99, 26, "martin_plan_taken"},
    {100, 26, "house_plan_taken"},
    {101, 26, "archer_sound_count"},
    {102, 26, "parchment_taken"},
    {103, 26, "stones_placed"},
    {104, 26, "second_visit_allowed"},
    {105, 26, "bmw05_voice_played"},
    {106, 26, "escape_video_seen"},
    {107, 26, "escape_video_seen2"},
    {108, 26, "murder_done"},
    {109, 26, "cheval_voice_count"},
    {110, 26, SaveSource::kPasswordText},
    {111, 26, "castle_before_journal"},
    {112, 26, "spare_flag_112"},
    {113, 26, "key2_taken"},
    {114, 26, "bmw05_death_seen"},
    {115, 26, "spare_flag_115"},
    {116, 26, "cheval_scene_done"},
    {117, 26, "mail_opened"},
    {118, 26, "victim_found"},
    {119, 26, "victim_scene_entered"},
    {120, 26, "vehicle_ready"},
    {121, 26, "computer_screen"},
    {122, 26, "spare_flag_122"},
    {123, 26, "arrival_sound_played"},
    {124, 26, "scan_buttons", 0},
    {125, 27, "scan_buttons", 1},
    {126, 28, "scan_buttons", 2},
    {127, 29, "scan_buttons", 3},
    {128, 30, "scan_buttons", 4},
    {129, 31, "scan_clicks"},
    {130, 31, "tape_played"},
    {131, 31, "stones_found"},
    {132, 31, "morland_note_read"},
    {133, 31, "maisin20_zone2_taken"},
    {134, 31, "doc_potion_read"},
    {135, 31, "key1_taken"},
    {136, 31, "spare_flag_136"},
    {137, 31, "travel_area_seen"},
    {138, 31, "open_stpaul"},
    {139, 31, "open_rouille"},
    {140, 31, "open_chateau"},
    {141, 31, "open_eaux"},
    {142, 31, "open_cimetiere"},
    {143, 31, "open_cheval"},
    {144, 31, "open_vierge"},
    {145, 31, "open_maxime"},
    {146, 31, "open_marche"},
    {147, 31, "cave_exit_found"},
    {148, 31, "open_veronique"},
    {149, 31, "open_martin"},
    {150, 31, "spare_flag_150"},
    {151, 31, "spare_text_151"},
    {152, 31, "previous_scene"},
    {153, 31, "lab_exit_open"},
    {154, 31, "lab_marks", 0},
    {155, 32, "lab_marks", 1},
    {156, 33, "lab_marks", 2},
    {157, 34, "lab_marks", 3},
    {158, 35, "lab_marks", 4},
    {159, 36, "lab_complete_announced"},
    {160, 36, "prologue_done"},
    {161, 36, "igor_shadow_seen"},
    {162, 36, "xeno_sound_played"},
    {163, 36, "sphere_metal"},
    {164, 36, "sphere_offered"},
    {165, 36, "sphere_placed"},
    {166, 36, "dialog_kind"},
    {167, 36, "lab_visited"},
    {168, 36, "open_maison"},
    {169, 36, "map_found"},
    {170, 36, "pentacle_pieces"},
    {171, 36, "current_enigma"},
    {172, 36, "darek_house_stage"},
    {173, 36, "place_locked"},
    {174, 36, "villager_talk_done"},
    {175, 36, "arrest_stage"},
    {176, 36, "inter_reached"},
    {177, 36, "victim_note_read"},
    {178, 36, "mission_given"},
    {179, 36, "news_pending"},
    {180, 36, "news_step"},
    {181, 36, "enigma_stage"},
    {182, 36, "phone_stage"},
    {183, 36, "igor_wants_stones"},
    {184, 36, "lab_exit_locked"},
    {185, 36, "lab_chest_emptied"},
    {186, 36, "enigma_solved"},
    {187, 36, "igor_in_cave"},
    {188, 36, "death_warning_given"},
    {189, 36, "darek_prison_talk_done"},
    {190, 36, "study_f_variant"},
    {191, 36, "car_event_done"},
    {192, 36, "meanwhile_stage"},
    {193, 36, "objects_stolen"},
    {194, 36, "meanwhile2_seen"},
    {195, 36, "meanwhile4_seen"},
    {196, 36, "meanwhile5_seen"},
    {197, 37, "chapter_stage"},
};

// Only the count is checked here. The code also relies on row n standing at index n - 1, because
// rows are found by position as well as by row.number - 1. A new row must therefore go in with its
// number in sequence, and reordering rows changes the order of values in the file.
static_assert(std::size(kSaveFields) == kSaveFieldCount);

// Values taken from the file that later index the game's tables. A value outside these ranges
// makes the file damaged and it is refused whole, the same as a non-number: the game never writes
// such a value, and clamping it would quietly change the player's game. Slot value 0 ("no object")
// is let through, as the game treats it as an empty slot.
struct IndexRange {
  std::string_view field;
  int min;
  int max;
};
// Ranges are matched by field name and include both bounds. One entry covers every element of an
// array field, so "inventory" limits all sixteen slots.
constexpr IndexRange kIndexRanges[] = {
    {"pentacle_pieces", 0, 4},  // picks the pentacle's cursor picture
    {"inventory", -1, 20},      // object number of a slot, -1 = empty
    {"inventory_last", -1, 15},
};

// The field accessors take an element number even for a plain field, which the table marks with a
// negative index; such a field is read and written as element 0.
int element_of(const SaveField& row) { return row.index < 0 ? 0 : row.index; }

// The record field of each row, looked up once; a row that does not match the record is a fault
// of this table, not of a file.
const std::array<const FieldInfo*, kSaveFieldCount>& record_fields() {
  // Built on the first call and kept for the rest of the run. If a row is wrong the exception
  // leaves the initialisation undone, so the next call tries again and throws again.
  static const std::array<const FieldInfo*, kSaveFieldCount> fields = [] {
    std::array<const FieldInfo*, kSaveFieldCount> out{};
    for (const SaveField& row : kSaveFields) {
      // The description and the password text are not in the record, so their entries stay null.
      // Callers must look at the row's source before they use the pointer.
      if (row.source != SaveSource::kRecord) continue;
      const FieldInfo* field = find_field(row.field);
      // A row with an index needs a field with exactly one dimension, a row without one needs a
      // plain field, and the element must exist. Numbers must be 16-bit, because the reader
      // accepts no wider value.
      const bool fits = field != nullptr && field->index_count() == (row.index < 0 ? 0 : 1) &&
                        field->valid_index(element_of(row), 0) &&
                        (field->is_text() || field->type == FieldType::kInt16);
      if (!fits) throw std::logic_error("save field " + std::to_string(row.number) + " is wrong");
      out[row.number - 1] = field;
    }
    return out;
  }();
  return fields;
}

// Commas and line ends inside the text are kept, since the reader looks only for the closing
// quote. The replaced quote does not come back on loading: a text with "hi" in double quotes
// returns with 'hi' in single ones.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // A double quote would end the string early when the file is read back.
    out += c == '"' ? '\'' : c;
  }
  out += '"';
  return out;
}

// Names a row in error messages, for example "field 63 (inventory(1))" or "field 1 (description)".
std::string field_label(const SaveField& row) {
  std::string label = "field " + std::to_string(row.number);
  switch (row.source) {
    case SaveSource::kDescription:
      return label + " (description)";
    case SaveSource::kPasswordText:
      return label + " (password text)";
    case SaveSource::kRecord:
      break;
  }
  label.append(" (").append(row.field);
  if (row.index >= 0) label.append("(").append(std::to_string(row.index)).append(")");
  return label.append(")");
}

// Splits the text into values the way the game reads them back: blanks before a value are
// skipped; a quoted string runs to its closing quote, line ends included, and what follows that
// quote up to the next comma or line end is dropped; an unquoted value runs to the next comma or
// line end; a comma and a line end (CR LF, LF or a lone CR) alike end a value.
class ValueReader {
 public:
  // kEnd means that nothing but blanks was left. After kUnterminatedQuote the position still
  // stands on the opening quote, so another call gives the same answer.
  enum class Status { kValue, kEnd, kUnterminatedQuote };

  // The reader keeps a view, so the text must outlive it.
  explicit ValueReader(std::string_view text) : text_(text) {}

  // On kValue, `delimited` tells whether a comma or line end closed the value (false when the
  // text ends right after it).
  Status next(std::string& value, bool& delimited) {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
    // Only the end of the text gives kEnd. Nothing between two commas is an empty value, but
    // nothing after a final comma is the end.
    if (pos_ == text_.size()) return Status::kEnd;
    // A quote counts only as the first character after the blanks; further inside an unquoted
    // value it is an ordinary character.
    if (text_[pos_] == '"') {
      const auto close = text_.find('"', pos_ + 1);
      if (close == std::string_view::npos) return Status::kUnterminatedQuote;
      value = text_.substr(pos_ + 1, close - pos_ - 1);
      // For "AB"xy,5 the value is AB, the xy is passed over up to the comma, and the next call
      // gives 5.
      pos_ = close + 1;
      while (pos_ < text_.size() && !is_delimiter(text_[pos_])) ++pos_;
    } else {
      const auto start = pos_;
      while (pos_ < text_.size() && !is_delimiter(text_[pos_])) ++pos_;
      std::string_view raw = text_.substr(start, pos_ - start);
      while (!raw.empty() && is_blank(raw.back())) raw.remove_suffix(1);
      value = raw;
    }
    delimited = pos_ < text_.size();
    if (delimited) {
      // CR LF has to be consumed as one delimiter. If only the CR were taken, the LF would end an
      // extra empty value and shift every later field by one.
      if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
      ++pos_;
    }
    return Status::kValue;
  }

 private:
  // Line ends are not blanks: in 1, CR LF 2 the missing value before the line end must come out as
  // an empty one instead of being skipped.
  static bool is_blank(char c) { return c == ' ' || c == '\t'; }
  static bool is_delimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }

  std::string_view text_;
  // Between calls this stands just past the delimiter of the last value, or at the end of the
  // text.
  std::size_t pos_ = 0;
};

// Accepts a whole decimal number with an optional minus sign and nothing else.
std::optional<int16_t> parse_int16(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is no digit, so "12a" and "3.5" leave a rest and are
  // refused. A leading plus sign or blank is refused too.
  if (text.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  // Checked on the wider int, before the cast: 40000 parses well but would turn into -25536 as a
  // 16-bit value.
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int16_t>(value);
}

}  // namespace

std::span<const SaveField> save_fields() { return kSaveFields; }

// Takes the 1-based field number; a number outside the table gives false.
bool is_text_save_field(int number) {
  if (number < 1 || number > kSaveFieldCount) return false;
  const SaveField& row = kSaveFields[number - 1];
  // The source is tested first because the two special rows have a null entry in record_fields(),
  // which must not be dereferenced.
  return row.source != SaveSource::kRecord || record_fields()[number - 1]->is_text();
}

// The description and the password text are passed in because the record does not hold them.
// Throws std::logic_error when the table does not match the record.
std::string write_save_text(const GameState& s, std::string_view description,
                            std::string_view password_text) {
  const auto& fields = record_fields();
  std::string out;
  int line = 1;
  for (const SaveField& row : kSaveFields) {
    if (row.line != line) {
      out += "\r\n";
      line = row.line;
    } else if (row.number > 1) {
      out += ',';
    }
    switch (row.source) {
      case SaveSource::kDescription:
        out += quoted(description);
        break;
      case SaveSource::kPasswordText:
        out += quoted(password_text);
        break;
      case SaveSource::kRecord: {
        const FieldInfo& field = *fields[row.number - 1];
        if (field.is_text()) {
          out += quoted(field.get_text(s, element_of(row), 0));
        } else {
          out += std::to_string(field.get_int(s, element_of(row), 0));
        }
        break;
      }
    }
  }
  // parse_save_text refuses a text whose last value has no delimiter after it, so this final line
  // end is required.
  out += "\r\n";
  return out;
}

// Stops at the first fault and describes it in result.error. Values read before the fault stay in
// result.save, so its contents mean nothing without ok.
SaveReadResult parse_save_text(std::string_view text) {
  SaveReadResult result;
  ValueReader reader(text);
  std::string value;
  for (const SaveField& row : kSaveFields) {
    bool delimited = false;
    switch (reader.next(value, delimited)) {
      // The row being filled found no value, so the count is one less than its number: a text with
      // five values fails at row 6 and reports 5.
      case ValueReader::Status::kEnd:
        result.error = "the file holds only " + std::to_string(row.number - 1) + " values, " +
                       std::to_string(kSaveFieldCount) + " are expected";
        return result;
      case ValueReader::Status::kUnterminatedQuote:
        result.error = field_label(row) + ": the closing quote is missing";
        return result;
      case ValueReader::Status::kValue:
        break;
    }
    // The game ends every line, the last one included, with a line end; without it the file
    // may have lost the end of its last value.
    if (row.number == kSaveFieldCount && !delimited) {
      result.error = "the last line is cut short";
      return result;
    }
    // The table decides the type, not the quotes in the file: the reader has already taken them
    // off, so a quoted 5 is still good for a number field and an unquoted word for a text field.
    if (is_text_save_field(row.number)) {
      result.save.text[row.number - 1] = value;
      continue;
    }
    const auto number = parse_int16(value);
    if (!number) {
      result.error = field_label(row) + ": \"" + value + "\" is not a 16-bit integer";
      return result;
    }
    // An inventory value of 21 in row 63 gives "field 63 (inventory(1)): 21 is outside -1..20".
    // Fields without an entry may hold any 16-bit number.
    for (const IndexRange& range : kIndexRanges) {
      if (row.field == range.field && (*number < range.min || *number > range.max)) {
        result.error = field_label(row) + ": " + value + " is outside " +
                       std::to_string(range.min) + ".." + std::to_string(range.max);
        return result;
      }
    }
    // Text and numbers go to separate arrays, both indexed by row number less one; apply_save
    // picks the array by the same field type.
    result.save.number[row.number - 1] = *number;
  }
  // Anything after the last field is ignored.
  result.ok = true;
  return result;
}

// Expects a save that parse_save_text accepted; the index ranges are not tested again here. The
// description is not game state and is passed over, while the password text goes to the caller's
// string.
void apply_save(const ParsedSave& save, GameState& s, std::string& password_text_out) {
  const auto& fields = record_fields();
  // Rows are applied in ascending order. Where two rows name one field, as 47 and 135 do with
  // key1_taken, the value of the later row stays.
  for (const SaveField& row : kSaveFields) {
    const int n = row.number - 1;
    switch (row.source) {
      case SaveSource::kDescription:
        break;
      case SaveSource::kPasswordText:
        password_text_out = save.text[n];
        break;
      case SaveSource::kRecord:
        if (fields[n]->is_text()) {
          fields[n]->set_text(s, save.text[n], element_of(row), 0);
        } else {
          fields[n]->set_int(s, save.number[n], element_of(row), 0);
        }
        break;
    }
  }
}

// Reads no further than the first value, so a file damaged later on still gives its description.
// An empty quoted description is an empty string; nullopt means that there was no value or that
// its quote is never closed.
std::optional<std::string> read_save_description(std::string_view text) {
  std::vector<std::string> first = read_leading_save_values(text, 1);
  if (first.empty()) return std::nullopt;
  return first[0];
}

// Returns the values as raw text, with no check of type or range. The result is shorter than count
// when the text ends early or a quote is not closed, so callers must look at its size before
// indexing.
std::vector<std::string> read_leading_save_values(std::string_view text, int count) {
  ValueReader reader(text);
  std::vector<std::string> values;
  std::string value;
  bool delimited = false;
  // The size is tested before the reader is called, so a count of zero or less reads nothing.
  while (static_cast<int>(values.size()) < count &&
         reader.next(value, delimited) == ValueReader::Status::kValue)
    values.push_back(value);
  return values;
}

}  // namespace orv
