// The playthroughs' scripts (tests/world/*.script): replay scripts with two lines of their own,
// comments to the replay driver, that the test and the benchmark expand before they play them:
//   #play NAME until TEXT   the lines of the script NAME up to the first line holding TEXT (the
//                           whole script without "until"): the way there, and the saves made on it;
//   #restart                the program ends and is started again on the same machine.
// A line "#> EVENT" is a checkpoint: a trace event, without its time, that must come in order.
#pragma once

#include <string>
#include <vector>

namespace demo {

// The script NAME of the folder `dir`, expanded, cut into the runs of the program.
std::vector<std::vector<std::string>> playthrough_runs(const std::string& dir,
                                                       const std::string& name);
// The checkpoints of a run, in order.
std::vector<std::string> playthrough_checkpoints(const std::vector<std::string>& run);

}  // namespace demo
