// Scene descriptors: the small text file that describes each scene, read into the scene state.
#pragma once

#include <string>

namespace orv {

// Reads the descriptor at `path` (a full Windows path) into the scene state, playing its water
// ambience and arrival sound, and for descriptors with a zone list runs the scene's override
// rules and the exits indicator.
void txtopen(const std::string& path);

}  // namespace orv
