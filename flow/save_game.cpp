#include "flow/save_game.h"

#include <optional>

#include "engine/game.h"
#include "engine/save_format.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "flow/introd.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/text.h"
#include "story/voices.h"

namespace orv {

namespace {

constexpr int kStopStyle = 16;  // OK button and the stop icon

// The temporary save and the laboratory checkpoint itself ("TempSaveLabo") have no checkpoint of
// their own.
bool is_temporary_save(const std::string& path) {
  return plat::contains(plat::ucase(path), "TEMPSAVE");
}

std::string laboratory_checkpoint() { return g.install_dir + "save\\tempsavelabo"; }

// The checkpoint copy that belongs to a slot file: the checkpoint's name followed by the slot
// file's own name ("savegame3").
std::string slot_checkpoint(const std::string& slot_path) {
  const std::size_t tail = slot_path.size() < 9 ? slot_path.size() : 9;
  return laboratory_checkpoint() + slot_path.substr(slot_path.size() - tail);
}

void stop_sound_and_music(const std::string& silent_file) {
  play(silent_file, 0);
  stop_music();
}

}  // namespace

bool character_chosen() {
  return g.player_char == "MARI" || g.player_char == "ALIC" || g.player_char == "PAUL" ||
         g.player_char == "MARC";
}

bool save_game(const std::string& path, const std::string& description) {
  // A slot saved inside the laboratory keeps the checkpoint of the way out that goes with it.
  if (!is_temporary_save(path) && in_place("LABO") && plat::file_exists(laboratory_checkpoint())) {
    plat::copy_file(laboratory_checkpoint(), slot_checkpoint(path));
  }
  // Written beside the old file and renamed over it: a failed write leaves the old save whole.
  const std::string text = write_save_text(g, description, game().Text1.text());
  if (plat::write_file_text(path, text)) return true;
  plat::msgbox("Erreur !", kStopStyle);
  return false;
}

void loadgame(const std::string& fic) {
  Game& w = game();
  w.load_failed = 0;

  // The whole file is read and checked first: a damaged save must not leave the record half
  // overwritten, and the game that runs goes on.
  const std::optional<std::string> text = plat::read_file_text(fic);
  SaveReadResult file;
  if (text) {
    file = parse_save_text(*text);
    if (!file.ok) {
      plat::msgbox("Erreur de chargement!", kStopStyle);
      w.load_failed = -1;
      return;
    }
  }

  // 1. The question-mark portrait while the save loads.
  progress_bar().unload();
  w.Gamer.set_enabled(false);
  w.MortTimer.set_enabled(false);
  // Nothing of the game left behind carries into the loaded one: neither a pending shot in the
  // house (it would move the loaded game's ambush) nor the laboratory fire.
  w.Timer4.set_enabled(false);
  put_out_fire();
  w.Portrait.set_picture(w.Image7.picture());
  plat::do_events();
  g.score_shown = 0;

  // 2. A file that cannot be opened: the caller decides what follows.
  if (!text) {
    w.load_failed = -1;
    return;
  }

  // 3. The saved fields, in file order.
  progress_bar().show();
  std::string password_text;
  apply_save(file.save, g, password_text);
  // The file holds no selection; one left from the game before would use an object of this one
  // that the player never picked.
  g.selected_slot = -1;
  w.Text1.set_text(password_text);
  g.progress_x = 45;
  draw_progress();

  // 4. Fields that every load sets again, whatever the file held.
  g.second_visit_allowed = -1;
  for (int i = 1; i <= 5; ++i) g.rouille_clues[i] = -1;
  g.progress_x = 85;
  draw_progress();
  plat::do_events();

  // 5. The pentacle's cursor shows the pieces held (the file's value is checked to be 0 to 4).
  if (g.pentacle_pieces != 0 && w.Cursor5.has(g.pentacle_pieces)) {
    w.objcur(18).set_picture(w.Cursor5(g.pentacle_pieces).picture());
  }

  // 6. A beginner always has the plant list.
  if (g.opt_expert_player == 0) g.plant_list_found = -1;

  // 7. A slot saved in the laboratory brings back its own way out.
  if (in_place("LABO") && !is_temporary_save(fic) && plat::file_exists(slot_checkpoint(fic))) {
    plat::copy_file(slot_checkpoint(fic), laboratory_checkpoint());
  }

  // 8, 9. Silence, then the place's music.
  stop_sound_and_music(g.disc_dir + "sound\\vide._");
  play_place_music();

  // 10. Overlays of the scene that was showing.
  w.Timer6.set_enabled(false);
  w.Image5.set_visible(false);
  w.Bfly(8).set_visible(false);
  w.Mouche(7).set_visible(false);
  w.Label1.set_caption("");
  plat::do_events();
  plat::do_events();

  // 11. The voices of the character, and Orvandesse's in the laboratory.
  sound_copy(g.player_char);
  if (in_place("LABO")) copy_dialog(0);

  // 12. The place on the data disc as it is mounted now: a game saved with the disc in one drive
  // loads with it in another.
  g.place_dir = folder_of_place(g.place_dir);

  // 13. The saved scene, rebuilt from its descriptor.
  g.scene_text_path = g.place_dir + g.scene_names[1] + ".txt";
  txtopen(g.scene_text_path);
  picload();
  plat::do_events();
  plat::do_events();

  // 14 to 16. The game runs again.
  g.game_status = 1;
  show_player_face(0);
  w.Gamer.set_enabled(true);
  w.Ikones(0).set_enabled(true);
  plat::do_events();
}

void menu_load() {
  Game& w = game();
  g.load_path = g.install_dir + "SAVE\\TempSave";
  w.menu_save_written = save_game(g.load_path, "temp");

  stop_sound_and_music(g.install_dir + "sound\\vide._");
  g.house_music_on = 0;
  g.game_status = 1;
  g.save_target_path = "";

  w.Image6(2).set_picture(nullptr);
  w.Image6(3).set_picture(nullptr);
  w.Ikones(0).set_picture(w.Ikones(5).picture());

  // Over the play screen, which stays loaded.
  introd().load();
}

}  // namespace orv
