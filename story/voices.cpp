#include "story/voices.h"

namespace orv {

void sound_copy(const std::string&) {}
void copy_dialog(int) {}
void delete_dialog() {}
void delete0() {}

}  // namespace orv
