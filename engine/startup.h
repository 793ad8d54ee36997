// What the title window needs from the machine at start-up: the Windows directory, the colour
// depth, the fonts of the installation folder, the 800x600 switch and its undoing, the data
// disc, and the small files the game keeps in the Windows directory (the options file "_1st._",
// the marker "norunset.up" and the launcher copy beside it).
#pragma once

#include <cstdint>
#include <string>

#include "platform/app.h"

namespace orv {

// The Windows directory as the system gives it (no trailing backslash unless it is a drive root).
std::string WindowsDirectory();
// A folder with exactly one trailing backslash added when it has none ("C:\" stays "C:\").
std::string with_backslash(const std::string& folder);

// Colours of a display: planes x 2 to the power of bits per pixel. 0 when the count cannot be
// had (it does not fit a signed 32-bit number, as with 32 bits per pixel): no colour check then.
int32_t DeviceColors(const plat::DisplayInfo& device);

// Registers the three fonts of the installation folder; a missing font is no error.
void install_fonts();

// Switches the screen to width x height, keeping the mode in display_settings_record.
void set_display_mode(float width, float height);
// Puts the screen back to the width saved before the switch (only the usual widths).
void restore_display_mode();

// The drive letter of the data disc (the first of C to Z holding "OZMIRE\SOUND\SOUND.LST"), or
// 0 when no drive holds it.
char find_data_disc();

// The options file "_1st._" of the Windows directory: four lines, one option each.
std::string options_file_path();
// Reads the four options; an option whose line is missing keeps its value. False when the file
// cannot be read (every option then keeps its value).
bool read_options_file();
// Writes the four options back, one a line; false when the file cannot be written.
bool write_options_file();

// Copies the launcher into the Windows directory and rewrites the marker "norunset.up" naming it
// and the game program. Failures are ignored.
void renew_launcher_files();

}  // namespace orv
