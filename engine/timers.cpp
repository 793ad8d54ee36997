// The play screen's timers: the portrait's idle faces and lip-sync, the danger meter, the
// laboratory fire, the police scene's blink, the murder frames and the gunshot cue.
#include "engine/game.h"

namespace orv {

void Game::Gamer_Timer() {}
void Game::Timer2_Timer() {}
void Game::MortTimer_Timer() {}
void Game::Horus_Timer() {}
void Game::Timer4_Timer() {}
void Game::Timer6_Timer() {}
void Game::crime_Timer() {}

}  // namespace orv
