// The game program as a whole: what runs between the platform's start and its end.
#pragma once

#include "platform/app.h"

namespace orv {

// The replay driver's `print` reads the game-state record, then the play screen's own state.
void install_state_printer();

// Sets up the program's identity and the replay driver's printer, then runs the title window.
int run_game_program(const plat::ProgramOptions& options);

}  // namespace orv
