// Test helpers that read the game's own windows.
#pragma once

#include <string>

namespace orv::testing {

// The right end of the loading bar's fill (Progress_Bar's Picture1) on its middle row; -1 when
// nothing is filled.
int progress_bar_end();

// A fresh game-state record with the usual folders (C:\ORVANDESSE\, D:\OZMIRE\) and
// `player_char`, then the play screen's load; inside a running program.
void load_fresh_play_screen(const std::string& player_char = "");

}  // namespace orv::testing
