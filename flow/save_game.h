// Saved games: the slot files, the temporary save, the laboratory checkpoint, quick save and load.
//
// Files of the installation folder: "SAVE\savegame0" to "SAVE\savegame9" (slot 0 is also the quick
// save), "SAVE\TempSave" (taken whenever the title menu is opened from the play screen),
// "SAVE\TempSaveLabo" (the laboratory checkpoint) and "save\tempsavelabo" followed by a slot
// file's name (the checkpoint that belongs to a slot saved inside the laboratory).
#pragma once

#include <string>

namespace orv {

// Writes the save file `path` from the game-state record and the computer's password box. A
// slot saved in the laboratory also keeps a copy of the laboratory checkpoint. The file is
// replaced whole or not at all; a failure shows "Erreur !" and the game goes on. True when the
// file was written.
bool save_game(const std::string& path, const std::string& description);

// Restores the record from the save file `fic` and shows the saved scene. A file that cannot be
// opened sets the play screen's load_failed to -1. A damaged file is refused before anything
// changes: "Erreur de chargement!" is shown, load_failed is -1 and the running game goes on.
void loadgame(const std::string& fic);

// The game menu: takes the temporary save and loads the title window over the play screen. The
// play screen's menu_save_written tells whether the temporary save was written.
void menu_load();

// A character has been chosen in this run ("MARI", "ALIC", "PAUL" or "MARC"): without one, a save
// that could not be restored must not fall back to a new game.
bool character_chosen();

}  // namespace orv
