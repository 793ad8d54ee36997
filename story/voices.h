// Voice file staging: the voices of the conversations copied from the data disc into the
// installation folder's sound folder, and deleted again.
//
// Every routine plays the voices from the installation folder's "sound\" folder by bare file name,
// the same names for every character. A voice list on the data disc names, one per line, the files
// of one speaker set; a set is copied before it is needed and every listed file is deleted when the
// play screen unloads.
#pragma once

#include <string>
#include <string_view>

namespace orv {

// Stages the player character's voices (character code "MARI", "ALIC", "PAUL" or "MARC"), one
// pixel of the loading bar per line of the list; then sets the castle cell's escape clicks from the
// attributes, puts the question-mark frame in the end-screen face and the forward arrow in the
// move cursor, and closes the loading bar with progress_x back at 42.
void sound_copy(const std::string& character);
// Stages one interlocutor's voices for a dialogue kind: 0 to 5 Orvandesse, 6 Darek, 8 the
// police; any other kind stages nothing.
void copy_dialog(int kind);
// Deletes every staged voice: the files of the five lists.
void delete_dialog();
// Deletes from the installation folder's sound folder every file that the list at `list_path`
// names.
void delete0(const std::string& list_path);

// Whether a line of a voice list is a bare file name. Anything else (empty, a folder, "..", a
// drive) is skipped, so that a list never reaches outside the installation's sound folder.
bool is_bare_voice_name(std::string_view line);

// Fills the loading bar of the progress window up to progress_x and lets events run.
void draw_progress();

}  // namespace orv
