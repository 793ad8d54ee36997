// Routines of the credits and the final puzzle that other subsystems call (filled in with them).
#pragma once

#include <string>

namespace orv {

void generique();      // the credits window Generique, shown modally
void open_lastform();  // the final potion puzzle

}  // namespace orv
