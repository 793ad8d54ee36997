// The new game's first scene, the chapter screens and the start of the story proper.
//
// A chapter screen covers the play screen with a band: the chapter's picture on the left, its
// title over the picture and its text rising on the right, on a 42 ms timer; then the band fades
// to black and play goes on where the screen was called. The prologue's screen (chapter 0) is
// followed by the story proper in the house.
#pragma once

#include <string>

namespace orv {

// Starts play on the scene descriptor `t` (a full path): its pictures on the strip, input
// unlocked, the score recomputed. The end of the new game's opening video calls it with the
// laboratory's LABO1.
void start_game(const std::string& t);
// Opens the chapter screen of `chapter` (0 the prologue, 1 to 5) and returns at once; the play
// screen's HTimer1 scrolls its text and ends it.
void historique_new(int chapter);
// The story proper after the prologue's screen: the house, the character's own first scene.
void All_Restart();

}  // namespace orv
