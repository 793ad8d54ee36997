// The trace: one line per thing the game did, "<ms> <kind> <fields>", for tests and outside
// checks. Its format is stable; see docs/architecture.md.
#pragma once

#include <string>
#include <string_view>

namespace plat::trace {

// Starts writing to a host file (empty path: no file). Lines are flushed as they are written,
// so a crash still leaves what happened before it.
bool open(const std::string& host_path);
// Stops writing to the file.
void close();
// Also (or only) collect the lines in memory, for tests.
void capture(bool on);
// The lines collected so far, and forgetting them.
const std::string& captured();
void clear_captured();

// Lines go somewhere: a file is open or lines are collected.
bool active();
// Writes "<now ms> <kind>" followed by " <fields>" when fields are not empty.
void line(std::string_view kind, std::string_view fields = {});

// A string field: double quotes around it, with \" and \\ escaped.
std::string quote(std::string_view text);

}  // namespace plat::trace
