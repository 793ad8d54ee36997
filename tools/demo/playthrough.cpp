#include "tools/demo/playthrough.h"

#include <fstream>

namespace demo {
namespace {

std::vector<std::string> script_lines(const std::string& dir, const std::string& name) {
  std::vector<std::string> lines;
  std::ifstream in(dir + "/" + name + ".script");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void expand(const std::string& dir, const std::vector<std::string>& script,
            std::vector<std::vector<std::string>>& runs, int depth) {
  for (const std::string& line : script) {
    if (line == "#restart") {
      runs.emplace_back();
    } else if (line.rfind("#play ", 0) == 0 && depth < 8) {
      const size_t until = line.find(" until ");
      const std::string name = line.substr(6, until == std::string::npos ? until : until - 6);
      const std::string mark = until == std::string::npos ? "" : line.substr(until + 7);
      std::vector<std::string> part;
      for (const std::string& l : script_lines(dir, name)) {
        if (!mark.empty() && l.find(mark) != std::string::npos) break;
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

std::vector<std::string> playthrough_checkpoints(const std::vector<std::string>& run) {
  std::vector<std::string> wanted;
  for (const std::string& line : run)
    if (line.rfind("#> ", 0) == 0) wanted.push_back(line.substr(3));
  return wanted;
}

}  // namespace demo
