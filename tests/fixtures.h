// Test fixtures: machine folders made for a test, and the game's programs run on them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "tools/writers/machine_folder.h"

namespace orv::testing {

// A fresh machine folder under the system's temporary folder, removed when destroyed. Drive C:
// exists with C:\WINDOWS and C:\ORVANDESSE.
class Machine : public plat::MachineFolder {
 public:
  Machine();
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
};

// Runs a program of the build with arguments; returns its exit code; its output in `output`.
int run_program(const std::string& program, const std::vector<std::string>& args,
                std::string* output = nullptr);

// Lines of a trace file, without the time field ("load Demo", "sound \"...\" 1").
std::vector<std::string> trace_events(const std::string& trace_text);
// When `event` happens in a trace, on the program's clock: the first time at `from` ms or later,
// or with `last` the last time; -1 when it does not happen.
int64_t trace_time(const std::string& trace_text, const std::string& event, int64_t from = 0,
                   bool last = false);
std::string read_host_file(const std::string& host_path);
// A temporary host file path (removed at exit).
std::string temp_path(const std::string& name);

// Runs a program in this process on the headless side of `machine` with a script; `start` loads
// its first window (or does all the work). Returns the trace it wrote. Not headless: on the side
// that the desktop factory makes (a test's own).
std::string run_headless(const Machine& machine, const std::vector<std::string>& script,
                         const std::function<void()>& start, bool headless = true);

// Programs run from now on with headless=false get the headless side presenting its frames as the
// desktop side does: every repaint that changed the screen is handed to `on_present`. Null goes
// back to the sides of the build.
void present_frames_to(std::function<void(const plat::Surface&)> on_present);

// A note of a test's own handler in the trace (`note TEXT`), and the notes of a trace in order
// ("Box.MouseDown 1 5,7"), or with their times ("50 busy").
void trace_note(const std::string& text);
std::vector<std::string> trace_notes(const std::string& trace_text, bool timed = false);

}  // namespace orv::testing
