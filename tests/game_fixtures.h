// Test helpers that read the game's own windows.
#pragma once

namespace orv::testing {

// The right end of the loading bar's fill (Progress_Bar's Picture1) on its middle row; -1 when
// nothing is filled.
int progress_bar_end();

}  // namespace orv::testing
