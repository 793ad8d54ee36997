// The replay script of the headless side: one command per line, '#' comments, read into words
// and into the input events that the commands stand for. Tests read scripts with it without a
// side to run them on.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace plat::script {

// One command line.
struct Command {
  std::string name;                // lower case: "wait", "click", "key" ...
  std::vector<std::string> words;  // the line's words, the name first as written
  std::string rest;                // the line after the name and one blank (`type`, `shot`)
};

// Blanks (spaces and tabs) separate words, except inside parentheses (print name(1, 2)).
std::vector<std::string> split_words(std::string_view line);
// A line as a command; nothing for a line of blanks or a comment.
std::optional<Command> parse_line(std::string_view line);

// The lines of the script file at `host_path` (empty: none), followed by `extra`; nothing when
// the file cannot be read.
std::optional<std::vector<std::string>> read_lines(const std::string& host_path,
                                                   const std::vector<std::string>& extra);

// The longest `wait S`: a year of the virtual clock.
inline constexpr int64_t kMaxWaitMs = int64_t{365} * 24 * 3600 * 1000;
// The milliseconds of `wait S`: S a finite number of seconds from 0 to a year; nothing for a
// line without one.
std::optional<int64_t> wait_ms(const Command& command);

// A key that `key NAME` names: its key code, and the character it types (0: none).
struct NamedKey {
  const char* name;  // upper case; NAME is matched without regard to case
  int code;
  int ascii;
};
std::span<const NamedKey> named_keys();

// Where `move|click|down|up X Y [right]` points and with which button (left unless `right`);
// nothing when X or Y is not a number.
struct PointerPlace {
  int x = 0, y = 0;
  int button = 0;
};
std::optional<PointerPlace> pointer_place(const Command& command);

// The events of `key NAME [shift] [ctrl] [alt]`: the key down, the character it types (none with
// ctrl or alt), the key up. NAME is a named key or one character; nothing for anything else.
std::optional<std::vector<InputEvent>> key_events(const Command& command);
// The events of `type TEXT`: each character's key down, character and key up, without shift.
std::vector<InputEvent> typed_events(std::string_view text);

}  // namespace plat::script
