// A new game's starting state: the game-state record and the play screen's own members.
#pragma once

namespace orv {

// Starts a new game: the record's new-game values (nouveau_jeu_record), then the play screen's
// own video, end and dialogue state, the interlocutor's name and the computer's password.
void nouveau_jeu();

}  // namespace orv
