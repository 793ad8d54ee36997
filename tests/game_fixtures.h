// Test helpers that read the game's own windows, and the common set-up of the play screen's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/fixtures.h"

namespace orv::testing {

// The game's installation folder on the tests' machines.
inline const std::string kInstall = "C:\\ORVANDESSE\\";

// How many times `event` stands among `events`.
size_t count(const std::vector<std::string>& events, const std::string& event);

// Trace lines as the trace writes them: a text quoted, and the installation folder's sound
// `file` played with `flags`.
std::string quoted(const std::string& text);
std::string sound(const std::string& file, int flags = 1);

// `events` holds `wanted` in this order, other events between them allowed; a failure names the
// first one missing and lists the events.
::testing::AssertionResult in_order(const std::vector<std::string>& events,
                                    const std::vector<std::string>& wanted);

// The right end of the loading bar's fill (Progress_Bar's Picture1) on its middle row; -1 when
// nothing is filled.
int progress_bar_end();

// A fresh game-state record with the usual folders (C:\ORVANDESSE\, D:\OZMIRE\) and
// `player_char`, then the play screen's load and its new-game opening, over at once when the
// machine has no opening video; inside a running program.
void load_fresh_play_screen(const std::string& player_char = "");

// Inside a running program: the title window over a running game (`player_char` playing in the
// house's MAISON02, the game menu opened as Esc opens it) or, without one, after an end screen.
void open_title(bool over_game, const std::string& player_char = "PAUL");

// The game program run headless on the machine with a script (and further options such as
// "--screen WxH"), under a time limit of `limit_s` seconds: its exit code, its trace and what it
// wrote on its standard streams.
struct GameReplay {
  int exit_code = -1;
  std::string trace;
  std::string output;
};
GameReplay replay_game(const Machine& machine, const std::vector<std::string>& script,
                       const std::vector<std::string>& options = {}, int limit_s = 60);

// A place of small fixture pictures on the machine: each frame as NAME.bit, and each scene as
// its descriptor NAME.txt (kind "+", no zone) showing the picture S_NAME.bit, so that
// `scene_timeline` tells a scene ("pic S_NAME") from a frame ("pic NAME").
void write_fixture_place(const Machine& machine, const std::string& place,
                         const std::vector<std::string>& frames,
                         const std::vector<std::string>& scenes);

// What a routine did, each thing with its time in ms from the routine's start: "pic NAME" for a
// picture given to the scene panel Plan(1) (the file's name without folder and extension, ""
// for none), "sound NAME FLAGS", the text of each note (`trace_note`), and "end" when it
// returned. Inside a running program, with the trace captured.
std::vector<std::string> scene_timeline(const std::function<void()>& routine);

// The play screen's tests: a machine of their own with the data disc's drive D, and the play
// screen either loaded fresh in a program run in-process (`run`) or driven directly in the test's
// own process (`drive_directly`). After each test the trace is no longer captured and no click,
// turn or dialogue is left in hand.
class PlayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a fresh play screen (`player` playing) in a program on the machine, runs `body`, then
  // the script; returns the trace of the whole run. Not headless: on the side that the desktop
  // factory makes (a test's own).
  std::string run(const std::function<void()>& body, const std::vector<std::string>& script = {},
                  bool headless = true);
  // The same without a script; only the trace lines that `body` caused, without times.
  std::vector<std::string> run_events(const std::function<void()>& body);

  // The play screen without a running program: a fresh record (installation folder
  // C:\ORVANDESSE\, no inventory slot selected), every control reset, the video layer hidden
  // and no click or turn in hand; the machine is the platform's.
  void drive_directly();
  // Captures the trace from here on, for `events` and `traced`.
  static void start_trace();
  // The trace lines captured so far, without times; whether `event` is one of them.
  static std::vector<std::string> events();
  static bool traced(const std::string& event);

  // A small stored picture of the play screen (forms\Game\NAME.bmp), of one colour.
  void store_picture(const std::string& name, uint32_t color) const;

  Machine machine;
  std::string player;  // the character of the fresh play screen
};

}  // namespace orv::testing
