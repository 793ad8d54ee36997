// The game program as a whole: what runs between the platform's start and its end.
#pragma once

#include "platform/app.h"

namespace orv {

// Sets up the program's identity and the replay driver's printer, then runs the title window.
int run_game_program(const plat::ProgramOptions& options);

}  // namespace orv
