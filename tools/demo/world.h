// The world: the demo grown into the whole story in miniature. Every place folder, and every
// scene that a table or rule of the game keys on, read from the game's own tables so that the
// world follows them; the scenes the story's path walks are linked by the link table
// (tools/demo/world_links.cpp), the others lead back to their place's first scene.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/demo/demo_data.h"

namespace demo {

// A scene that the game's tables name.
struct CensusScene {
  std::set<std::string> place_words;  // words of the place folder its rows need
  std::set<std::string> tables;       // the tables that name it
  int zones = 0;                      // the highest zone a row names
  bool pan = false;                   // a pan scene (kind "-")
  std::string folder;                 // its place folder, "maison"; empty when no place fits
};
std::map<std::string, CensusScene> census();

// One zone of the link table: a scene's zone, its rectangle in scene pixels, where it leads and
// the sound of the step.
struct Link {
  const char* folder;
  const char* scene;
  int zone;
  int x1, y1, x2, y2;
  const char* target;
  const char* sound;
};
// A scene of the link table: its kind and turn scene, when the generator does not choose them.
struct LinkedScene {
  const char* folder;
  const char* scene;
  const char* kind;
  const char* turn;
};
const std::vector<Link>& world_links();
const std::vector<LinkedScene>& world_scenes();
// The place folder of a scene whose rows name no place: the first prefix of its name listed.
struct PrefixPlace {
  const char* prefix;
  const char* folder;
};
const std::vector<PrefixPlace>& prefix_places();
// The other files the story opens that the demo's parts do not write, by Windows path: sounds,
// music, videos and pictures, each made by code after its kind (its extension).
const std::vector<const char*>& world_files();
// Voices the story stages that the demo's lists do not name: added to the list and written, a
// tone each, in every speaker's folder of the disc's SOUND folder.
struct WorldVoices {
  const char* list;
  std::vector<const char*> speakers;
  std::vector<const char*> names;
};
const std::vector<WorldVoices>& world_voices();

// The world's start points (tools/demo/world_starts.cpp): games at a turn of the story, written
// as the demo's start points are (orv_make_demo --start, a playthrough's "#start NAME").
std::vector<DemoStart> world_starts();

// Writes the world's scenes (over the demo's parts) and the files the story opens.
void write_world(const Machine& m);

}  // namespace demo
