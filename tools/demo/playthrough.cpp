/*
 * Expands a playthrough script into runs, one list of lines for each start of the program, and
 * reads a run's start point and checkpoints back out of it. Expansion recurses through nested
 * scripts, and every level appends to the same list of runs, so a restart inside a played script
 * also cuts the caller's run. The readers rely on expansion having put a start line at the front
 * of its run.
 */
#include "tools/demo/playthrough.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/text.h"
#include "tools/demo/world.h"

namespace demo {
namespace {

std::vector<std::string> script_lines(const std::string& dir, const std::string& name) {
  std::ifstream in(dir + "/" + name + ".script");
  std::stringstream text;
  text << in.rdbuf();
  return plat::split_lines(text.str());
}

// `runs` must already hold one run, since lines go to its last element. From depth 8 on, a "#play"
// line is no longer expanded but kept as an ordinary line.
void expand(const std::string& dir, const std::vector<std::string>& script,
            std::vector<std::vector<std::string>>& runs, int depth) {
  for (const std::string& line : script) {
    if (line == "#restart") {
      runs.emplace_back();
    } else if (line.rfind("#start ", 0) == 0) {
      // A script that opens on a start point (after its comments) has no run before it.
      std::vector<std::string>& run = runs.back();
      // True for an empty run too, so "#restart" followed by "#start X" gives one run, not two.
      if (std::all_of(run.begin(), run.end(),
                      [](const std::string& l) { return l.rfind('#', 0) == 0; }))
        run.insert(run.begin(), line);
      else
        runs.push_back({line});
    } else if (line.rfind("#play ", 0) == 0 && depth < 8) {
      // "#play NAME from TEXT until TEXT", each mark left out at will.
      const size_t until = line.find(" until ");
      // For "#play A from X until Y", `until` is 14, so 8 characters from 6 give "A from X".
      const std::string head = line.substr(6, until == std::string::npos ? until : until - 6);
      const std::string last = until == std::string::npos ? "" : line.substr(until + 7);
      const size_t from = head.find(" from ");
      const std::string name = head.substr(0, from);
      const std::string first = from == std::string::npos ? "" : head.substr(from + 6);
      std::vector<std::string> part;
      bool started = first.empty();
      for (const std::string& l : script_lines(dir, name)) {
        if (!started && l.find(first) == std::string::npos) continue;
        started = true;
        // Tested on the opening line as well: one holding both marks yields nothing.
        if (!last.empty() && l.find(last) != std::string::npos) break;
        part.push_back(l);
      }
      expand(dir, part, runs, depth + 1);
    } else {
      runs.back().push_back(line);
    }
  }
}

}  // namespace

std::vector<std::vector<std::string>> playthrough_runs(const std::string& dir,
                                                       const std::string& name) {
  std::vector<std::vector<std::string>> runs(1);
  expand(dir, script_lines(dir, name), runs, 0);
  return runs;
}

std::string playthrough_start(const std::vector<std::string>& run) {
  if (run.empty() || run.front().rfind("#start ", 0) != 0) return "";
  return run.front().substr(7);
}

bool lay_playthrough_start(const std::string& root, const std::vector<std::string>& run) {
  const std::string name = playthrough_start(run);
  if (name.empty()) return true;
  for (const DemoStart& s : world_starts()) {
    if (s.name != name) continue;
    write_ready_start(Machine(root), s.game);
    return true;
  }
  return false;
}

std::vector<std::string> playthrough_checkpoints(const std::vector<std::string>& run) {
  std::vector<std::string> wanted;
  for (const std::string& line : run)
    if (line.rfind("#> ", 0) == 0) wanted.push_back(line.substr(3));
  return wanted;
}

}  // namespace demo
