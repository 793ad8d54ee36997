// Voice file staging: the voices of the conversations copied from the data disc into the
// installation folder's sound folder, and deleted again.
#pragma once

#include <string>

namespace orv {

void sound_copy(const std::string& character);
void copy_dialog(int kind);
void delete_dialog();
void delete0();

}  // namespace orv
