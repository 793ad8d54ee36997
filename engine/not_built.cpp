/*
 * Keeps one process-wide list of names, created on first use; not_built_yet prints and adds a name
 * only if the list lacks it, until clear_reached_unbuilt empties it.
 */
#include "engine/not_built.h"

#include <algorithm>
#include <cstdio>

namespace orv {
namespace {

std::vector<std::string>& reached() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

void not_built_yet(const char* routine) {
  std::vector<std::string>& names = reached();
  if (std::find(names.begin(), names.end(), routine) != names.end()) return;
  names.emplace_back(routine);
  std::fprintf(stderr, "not built yet: %s\n", routine);
}

const std::vector<std::string>& reached_unbuilt() { return reached(); }

void clear_reached_unbuilt() { reached().clear(); }

}  // namespace orv
