/*
 * Reads replay script lines into commands and turns their arguments into waits, pointer places and
 * input events. A raw line goes through parse_line first, which splits it with split_words;
 * wait_ms, pointer_place and key_events then take the resulting Command, while typed_events takes
 * plain text. Nothing here keeps state or runs a command: an argument that cannot be read gives
 * nullopt, and the caller decides what that means.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/forms.h"
#include "platform/text.h"

namespace plat::script {
namespace {

// clang-format off
constexpr NamedKey kKeys[] = {
    {"F1", kKeyF1, 0},         {"F2", kKeyF2, 0},             {"F3", kKeyF3, 0},
    {"F4", kKeyF4, 0},         {"F5", kKeyF5, 0},             {"F6", kKeyF6, 0},
    {"F7", kKeyF7, 0},         {"F8", kKeyF8, 0},             {"F9", kKeyF9, 0},
    {"F10", kKeyF10, 0},       {"F11", kKeyF11, 0},           {"F12", kKeyF12, 0},
    {"ESC", kKeyEscape, 27},   {"ENTER", kKeyReturn, 13},     {"LEFT", kKeyLeft, 0},
    {"RIGHT", kKeyRight, 0},   {"UP", kKeyUp, 0},             {"DOWN", kKeyDown, 0},
    {"SPACE", kKeySpace, 32},  {"BACK", kKeyBack, 8},         {"TAB", kKeyTab, 9},
    {"INSERT", kKeyInsert, 0}, {"DELETE", kKeyDelete, 0},     {"HOME", kKeyHome, 0},
    {"END", kKeyEnd, 0},       {"PAGEUP", kKeyPageUp, 0},     {"PAGEDOWN", kKeyPageDown, 0},
};
// clang-format on

// The key code of the key that types a character (letters and digits; 0 for the others).
int key_code_of(char32_t c) {
  // Both cases of a letter share one key code, that of the capital: 'a' (97) gives 65, as 'A'
  // does.
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 32);
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<int>(c);
  if (c == ' ') return kKeySpace;
  return 0;
}

// The Windows-1252 character code of a code point ('?' where the code page has none).
int character_code(char32_t c) {
  // The converter works on strings, so the code point goes through UTF-8. The byte is read as
  // unsigned to keep codes above 127 positive: U+00E9 gives 233, not -23.
  std::string one;
  append_utf8(one, c);
  std::string b = utf8_to_cp1252(one);
  return b.empty() ? 0 : static_cast<unsigned char>(b[0]);
}

}  // namespace

std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  for (char c : line) {
    if (c == '(') ++depth;
    // A stray ')' leaves the depth at 0; below that, later blanks would stop separating words. An
    // unclosed '(' keeps the rest of the line in one word.
    if (c == ')') depth = std::max(0, depth - 1);
    if ((c == ' ' || c == '\t') && depth == 0) {
      if (!cur.empty()) out.push_back(cur), cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::optional<Command> parse_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] == '#') return std::nullopt;
  // The line holds a character that is not blank, so the last one is found too, and words[0] below
  // exists.
  const std::string stripped(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
  Command command;
  command.words = split_words(stripped);
  command.name = lcase(command.words[0]);
  // Just one blank is dropped; further ones belong to the text. With two blanks before "hi",
  // `type` gives after = 5 and a rest of one blank and "hi". For a name alone, after lies past the
  // end and rest stays empty.
  const size_t after = stripped.find(command.words[0]) + command.words[0].size() + 1;
  if (after < stripped.size()) command.rest = stripped.substr(after);
  return command;
}

std::optional<std::vector<std::string>> read_lines(const std::string& host_path,
                                                   const std::vector<std::string>& extra) {
  std::vector<std::string> lines;
  if (!host_path.empty()) {
    std::ifstream in(host_path);
    if (!in) return std::nullopt;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (in.bad()) return std::nullopt;  // a folder, or a read error part way
  }
  lines.insert(lines.end(), extra.begin(), extra.end());
  return lines;
}

std::optional<int64_t> wait_ms(const Command& command) {
  if (command.words.size() != 2) return std::nullopt;
  const std::string& number = command.words[1];
  char* end = nullptr;
  const double seconds = std::strtod(number.c_str(), &end);
  // strtod accepts "inf" and "nan" and stops quietly at trailing text, so these are refused here,
  // as is "2s". Testing the upper bound first keeps llround in range; "0.25" gives 250.
  if (end == number.c_str() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 ||
      seconds * 1000.0 > static_cast<double>(kMaxWaitMs)) {
    return std::nullopt;
  }
  return std::llround(seconds * 1000.0);
}

std::span<const NamedKey> named_keys() { return kKeys; }

std::optional<PointerPlace> pointer_place(const Command& command) {
  const auto& w = command.words;
  if (w.size() < 3) return std::nullopt;
  char* e1 = nullptr;
  char* e2 = nullptr;
  PointerPlace place;
  place.x = static_cast<int>(std::strtol(w[1].c_str(), &e1, 10));
  place.y = static_cast<int>(std::strtol(w[2].c_str(), &e2, 10));
  // A word that strtol read whole leaves its end pointer at the closing zero; "12px" leaves it at
  // 'p' and is refused.
  if (*e1 || *e2) return std::nullopt;
  place.button = w.size() > 3 && ucase(w[3]) == "RIGHT" ? kRightButton : kLeftButton;
  return place;
}

std::optional<std::vector<InputEvent>> key_events(const Command& command) {
  const auto& w = command.words;
  if (w.size() < 2) return std::nullopt;
  int shift = 0;
  for (size_t i = 2; i < w.size(); ++i) {
    std::string m = lcase(w[i]);
    if (m == "shift") shift |= kShiftMask;
    if (m == "ctrl") shift |= kCtrlMask;
    if (m == "alt") shift |= kAltMask;
  }
  int code = 0, ascii = 0;
  const std::string name = ucase(w[1]);
  for (auto& k : kKeys)
    if (name == k.name) code = k.code, ascii = k.ascii;
  if (!code) {
    size_t pos = 0;
    char32_t c = next_code_point(w[1], pos);
    // The first code point must use up the word: for `key ab`, pos is 1 of 2.
    if (pos != w[1].size()) return std::nullopt;
    code = key_code_of(c);
    // The key code is taken before this change, so shift alters the character alone: `key a` gives
    // code 65 and character 97, `key a shift` gives 65 and 65.
    if ((shift & kShiftMask) && c >= 'a' && c <= 'z') c -= 32;
    ascii = character_code(c);
  }
  std::vector<InputEvent> events;
  events.push_back({InputEvent::KeyDown, 0, 0, 0, shift, code});
  if (ascii && !(shift & (kCtrlMask | kAltMask)))
    events.push_back({InputEvent::KeyPress, 0, 0, 0, shift, ascii});
  events.push_back({InputEvent::KeyUp, 0, 0, 0, shift, code});
  return events;
}

std::vector<InputEvent> typed_events(std::string_view text) {
  std::vector<InputEvent> events;
  for (size_t i = 0; i < text.size();) {
    char32_t c = next_code_point(text, i);
    int code = key_code_of(c);
    // A character without a key code still gets its KeyDown and KeyUp, with code 0, because input
    // routing notes at KeyDown which window the character belongs to. A comma goes out as 0, 44,
    // 0.
    events.push_back({InputEvent::KeyDown, 0, 0, 0, 0, code});
    events.push_back({InputEvent::KeyPress, 0, 0, 0, 0, character_code(c)});
    events.push_back({InputEvent::KeyUp, 0, 0, 0, 0, code});
  }
  return events;
}

}  // namespace plat::script
