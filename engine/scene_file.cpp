#include "engine/scene_file.h"

namespace orv {

void txtopen(const std::string&) {}

}  // namespace orv
