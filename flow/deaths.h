// How a game is lost: the deaths, the video endings and the end screen.
//
// A death runs to its end inside the routine: input locked, a few frames and sounds in the scene
// view, the end screen for the length of the finale sound, then a new game's values, the title
// window and the play screen unloaded; its caller ends its own handling right after the call. A
// video ending starts its closing video and returns; the end-of-video dispatch shows the end
// screen, which then waits for a click (Game::Savepic_Click, Game::Game_Over_Click).
#pragma once

namespace orv::coverage {
struct Table;
}

namespace orv {

// The end screen (game_status 4); returns when the finale sound has ended.
void finale();
// The close of every lost game that does not wait for a click: the end screen, a new game's
// values, the title window, the play screen unloaded.
void close_lost_game();

// The deaths.
void game_end_igor();     // Igor's shot, in the castle
void game_end_igorbis();  // the same, at the cave's exit
void game_end_grotte();   // Igor's shot, in the cave
void game_end0();         // a shot at the castle
void game_end3();         // the splash in the castle
void game_end4();         // the blood in the castle
void game_end6();         // the fall
void game_end7();         // the red flash in the castle
void game_end99();        // Darek's shot
void game_end_ecu();      // the shield trap

// The video endings: each returns with its closing video playing.
void game_end_faux();    // the false pentacle
void game_end_world();   // the wrong way
void game_end_flic();    // arrested in the house
void game_end_police();  // arrested at the castle

// The deaths, in their order, for the report of the rows a run reached.
coverage::Table deaths_table();

}  // namespace orv
