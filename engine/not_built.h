// Routines still to come say when they are reached: a named empty place left for a later step
// calls not_built_yet, so that a run that walks into one does not look like a run that did
// nothing. Every routine of the game is built now; tests still check that none is reached.
#pragma once

#include <string>
#include <vector>

namespace orv {

// Notes that `routine`, not built yet, was reached: the first time in a run it is named on
// standard error ("not built yet: jump_carte") and added to the list below. Not in the trace.
void not_built_yet(const char* routine);

// The routines not built yet that this run reached, each once, in the order first reached.
const std::vector<std::string>& reached_unbuilt();
// Forgets them: a new run in the same process (tests) notes them again.
void clear_reached_unbuilt();

}  // namespace orv
