// The replay script's reader: lines into commands, and the keys and text they stand for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/headless/script.h"

namespace plat::script {
namespace {

TEST(ScriptReader, LinesBecomeCommands) {
  struct Case {
    const char* line;
    const char* name;  // nullptr: no command
    std::vector<std::string> words;
    const char* rest;
  };
  const Case cases[] = {
      {"", nullptr, {}, ""},
      {"   ", nullptr, {}, ""},
      {"# a comment", nullptr, {}, ""},
      {"\t# an indented comment", nullptr, {}, ""},
      // Blanks of any mix, tabs first or not, are a blank line.
      {"\t \t", nullptr, {}, ""},
      {" \t \r", nullptr, {}, ""},
      {"\t\t", nullptr, {}, ""},
      {" \twait 2\t ", "wait", {"wait", "2"}, "2"},
      {"CLICK 10 20 right\r", "click", {"CLICK", "10", "20", "right"}, "10 20 right"},
      {"\twait 1.5", "wait", {"wait", "1.5"}, "1.5"},
      {"print scene_names(1, 2) player_char",
       "print",
       {"print", "scene_names(1, 2)", "player_char"},
       "scene_names(1, 2) player_char"},
      // `type` keeps the blanks of its text after the one that ends the command's name.
      {"type  deux  mots", "type", {"type", "deux", "mots"}, " deux  mots"},
      {"quit", "quit", {"quit"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto command = parse_line(c.line);
    ASSERT_EQ(command.has_value(), c.name != nullptr);
    if (!command) continue;
    EXPECT_EQ(command->name, c.name);
    EXPECT_EQ(command->words, c.words);
    EXPECT_EQ(command->rest, c.rest);
  }
}

// The key down's code, the character typed (0: none) and the shift mask of `key ...`.
TEST(ScriptReader, KeysGiveTheToolkitsCodes) {
  struct Case {
    const char* line;
    int code;
    int ascii;
    int shift;
  };
  const Case cases[] = {
      {"key F1", kKeyF1, 0, 0},
      {"key f6", kKeyF6, 0, 0},
      {"key F11", kKeyF11, 0, 0},
      {"key Esc", kKeyEscape, 27, 0},
      {"key Enter", kKeyReturn, 13, 0},
      {"key Back", kKeyBack, 8, 0},
      {"key PageUp", kKeyPageUp, 0, 0},
      {"key PageDown", kKeyPageDown, 0, 0},
      {"key Home", kKeyHome, 0, 0},
      {"key End", kKeyEnd, 0, 0},
      {"key Insert", kKeyInsert, 0, 0},
      {"key Delete ctrl", kKeyDelete, 0, kCtrlMask},
      {"key a", 'A', 'a', 0},
      {"key a shift", 'A', 'A', kShiftMask},
      {"key s ctrl alt", 'S', 0, kCtrlMask | kAltMask},  // no character with ctrl or alt
      {"key 7", '7', '7', 0},
      {"key é", 0, 0xE9, 0},  // typed in Windows-1252, no key code of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto events = key_events(*parse_line(c.line));
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), c.ascii ? 3u : 2u);
    EXPECT_EQ(events->front().type, InputEvent::KeyDown);
    EXPECT_EQ(events->front().code, c.code);
    EXPECT_EQ(events->front().shift, c.shift);
    EXPECT_EQ(events->back().type, InputEvent::KeyUp);
    EXPECT_EQ(events->back().code, c.code);
    if (c.ascii) {
      EXPECT_EQ((*events)[1].code, c.ascii);
    }
  }
  for (const char* bad : {"key", "key NoSuchKey", "key ab"})
    EXPECT_FALSE(key_events(*parse_line(bad)).has_value()) << bad;
}

TEST(ScriptReader, TextAndPointerCommands) {
  const auto events = typed_events("Oé");
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].code, 'O');
  EXPECT_EQ(events[1].code, 'O');
  EXPECT_EQ(events[3].code, 0);
  EXPECT_EQ(events[4].code, 0xE9);

  auto place = pointer_place(*parse_line("down 30 40 right"));
  ASSERT_TRUE(place.has_value());
  EXPECT_EQ(place->x, 30);
  EXPECT_EQ(place->y, 40);
  EXPECT_EQ(place->button, kRightButton);
  EXPECT_EQ(pointer_place(*parse_line("click 1 2"))->button, kLeftButton);
  for (const char* bad : {"click 10", "click 10 x", "move 1.5 2"})
    EXPECT_FALSE(pointer_place(*parse_line(bad)).has_value()) << bad;
}

// A wait is a finite number of seconds, from none to a year of the virtual clock.
TEST(ScriptReader, WaitsAreFiniteAndAtMostAYear) {
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {"wait 1.5", 1500},
      {"wait 0", 0},
      {"wait 0.0004", 0},
      {"wait 31536000", kMaxWaitMs},
      {"wait 31536000.001", std::nullopt},
      {"wait 9e15", std::nullopt},
      {"wait inf", std::nullopt},
      {"wait nan", std::nullopt},
      {"wait -1", std::nullopt},
      {"wait", std::nullopt},
      {"wait soon", std::nullopt},
      {"wait 2s", std::nullopt},
      {"wait 1 2", std::nullopt},
  };
  for (const auto& [line, ms] : cases) EXPECT_EQ(wait_ms(*parse_line(line)), ms) << line;
}

}  // namespace
}  // namespace plat::script
