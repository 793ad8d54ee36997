// The playthroughs' scripts (tests/world/*.script): replay scripts with two lines of their own,
// comments to the replay driver, that the test and the benchmark expand before they play them:
//   #play NAME until TEXT   the lines of the script NAME up to the first line holding TEXT (the
//                           whole script without "until"): the way there, and the saves made on it;
//   #play NAME from TEXT until TEXT   the same from the first line holding the first TEXT:
//                           a stretch of the way, for a detour that leaves out what comes before;
//   #restart                the program ends and is started again on the same machine.
//   #start NAME             the same, on the start point NAME of the world (world_starts()):
//                           the game resumes there, as `orv_make_demo --start NAME` has it.
// A line "#> EVENT" is a checkpoint: a trace event, without its time, that must come in order.
#pragma once

#include <string>
#include <vector>

namespace demo {

// The script NAME of the folder `dir`, expanded, cut into the runs of the program.
std::vector<std::vector<std::string>> playthrough_runs(const std::string& dir,
                                                       const std::string& name);
// The start point a run begins on ("#start NAME" as its first line), or empty.
std::string playthrough_start(const std::vector<std::string>& run);
// Writes the run's start point, if it has one, on the machine at `root`; false for a name that
// is no start point.
bool lay_playthrough_start(const std::string& root, const std::vector<std::string>& run);

// The checkpoints of a run, in order.
std::vector<std::string> playthrough_checkpoints(const std::vector<std::string>& run);

}  // namespace demo
