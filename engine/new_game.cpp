#include "engine/new_game.h"

#include "engine/game.h"
#include "engine/state.h"

namespace orv {

void nouveau_jeu() {
  // The record first. Its last rule (a beginner starts with the plant list found) touches nothing
  // the play screen's own state below touches, so running it before them changes nothing.
  nouveau_jeu_record(g);

  Game& w = game();
  w.playing_car = 0;
  w.escape_clicks = 18;
  w.water_object = 0;
  w.playing_appearance = 0;
  w.playing_to_end = 0;
  w.jail_end = 0;
  w.enigma_end = 0;
  w.bad_way_end = 0;
  w.bad_pentacle_end = 0;
  w.lab_marks_complete = 0;
  w.next_node = -1;
  w.dialog_node = 0;

  // The dialogue box's interlocutor and the computer's password (the save keeps the latter).
  w.PNJ.set_caption("");
  w.Text1.set_text("");
}

}  // namespace orv
