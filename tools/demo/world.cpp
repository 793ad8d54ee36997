// The world's census of scenes, read from the game's own tables, and its writer.
#include "tools/demo/world.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/coverage.h"
#include "engine/travel.h"
#include "platform/text.h"
#include "scenes/cursors.h"
#include "scenes/danger_meter.h"
#include "scenes/exits_minimap.h"
#include "scenes/zoom_arrivals.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

// The place folders of the data disc, in the order in which a place word finds its folder.
constexpr const char* kFolders[] = {"eaux",   "archer",  "chateau", "rouille", "cheval",
                                    "maison", "inter",   "labo",    "marche",  "martin",
                                    "maxime", "morland", "stpaul",  "vero",    "virgin"};

std::string folder_of_word(const std::string& word) {
  for (const char* f : kFolders)
    if (plat::contains(plat::ucase(f), word)) return f;
  return {};
}

void add(std::map<std::string, CensusScene>& all, const std::string& scene,
         const std::vector<std::string>& places, const std::string& table, int zones = 0) {
  if (scene.empty()) return;
  CensusScene& s = all[plat::ucase(scene)];
  s.place_words.insert(places.begin(), places.end());
  s.tables.insert(table);
  s.zones = std::max(s.zones, zones);
}

void add_keyed(std::map<std::string, CensusScene>& all, const orv::rules::Key& key,
               const std::string& table, int zones = 0, const std::string& place = {}) {
  std::vector<std::string> scenes, places;
  key.keyed_scenes(scenes, places);
  if (!place.empty()) places.push_back(place);
  for (const std::string& s : scenes) add(all, s, places, table, zones);
}

}  // namespace

std::map<std::string, CensusScene> census() {
  std::map<std::string, CensusScene> all;
  for (const orv::coverage::Table& t : orv::coverage::story_tables())
    for (const orv::coverage::Row& row : t.rows)
      for (const std::string& s : row.scenes) add(all, s, row.places, t.name, row.zones);
  for (const orv::ExitsRow& row : orv::exits_table()) add_keyed(all, row.key, "exits");
  for (const orv::MinimapRow& row : orv::minimap_exact_table()) add_keyed(all, row.key, "minimap");
  for (const orv::MinimapRow& row : orv::minimap_contains_table())
    add_keyed(all, row.key, "minimap");
  for (const orv::rules::Rule& row : orv::zoom_strip_pairs()) add_keyed(all, row.key, "zoom");
  for (const orv::rules::Rule& row : orv::zoom_pan_pairs()) {
    add_keyed(all, row.key, "zoom");
    std::vector<std::string> scenes, places;
    row.key.keyed_scenes(scenes, places);
    for (const std::string& s : scenes) all[plat::ucase(s)].pan = true;
  }
  const std::vector<orv::rules::RuleTable> meters = orv::danger_meter_tables();
  const char* meter_places[] = {"MAISON", "ROUILLE"};
  for (size_t i = 0; i < meters.size() && i < 2; ++i)
    for (const orv::rules::Rule& row : meters[i])
      add_keyed(all, row.key, "danger meter", 0, meter_places[i]);
  for (const orv::TravelScene& t : orv::travel_scenes()) {
    std::string folder = t.folder.substr(0, t.folder.size() - 1);
    add(all, t.scene, {plat::ucase(folder)}, "travel");
  }

  // Each scene's folder: the first place word of its rows that names a folder, else its prefix.
  for (auto& [name, s] : all) {
    for (const std::string& word : s.place_words)
      if (std::string f = folder_of_word(word); !f.empty()) {
        s.folder = f;
        break;
      }
    if (!s.folder.empty()) continue;
    for (const PrefixPlace& p : prefix_places())
      if (name.starts_with(p.prefix)) {
        s.folder = p.folder;
        break;
      }
  }
  return all;
}

namespace {

// A scene's descriptor and picture, as the world writes them.
struct WorldZone {
  int zone, x1, y1, x2, y2;
  std::string target, sound;
};
struct WorldScene {
  std::string folder, name, kind, turn;
  std::vector<WorldZone> zones;
};

uint32_t colour_of(const std::string& name, int shade) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  const uint32_t r = 40 + (h & 0x3F), gr = 40 + ((h >> 8) & 0x3F), b = 40 + ((h >> 16) & 0x3F);
  return 0xFF000000 | ((r >> shade) << 16) | ((gr >> shade) << 8) | (b >> shade);
}

// The picture names its scene, its place and kind, and outlines its zones with their targets.
std::vector<uint8_t> world_picture(const WorldScene& s, const CensusScene* c) {
  Canvas canvas(640, 480);
  canvas.gradient(colour_of(s.name, 0), colour_of(s.name, 1));
  canvas.frame(50, 70, 540, 340, 0xFF808080, 1);
  for (const WorldZone& z : s.zones) {
    canvas.frame(z.x1, z.y1, z.x2 - z.x1, z.y2 - z.y1, 0xFFFFD040, 3);
    canvas.text(z.x1 + 6, z.y2 - 22, std::to_string(z.zone) + " > " + z.target, 11, 0xFFFFD040);
  }
  canvas.fill(62, 76, 420, 64, 0xFF101010);
  canvas.text(70, 80, s.name, 28);
  canvas.text(70, 120, s.folder + " - " + s.kind + " - turn > " + s.turn, 12, 0xFFC0C0C0);
  if (c) {
    std::string tables;
    for (const std::string& t : c->tables) tables += (tables.empty() ? "" : ", ") + t;
    canvas.text(62, 390, tables, 9, 0xFF80E0FF);
  }
  return plat::encode_bmp_rle8(canvas.image);
}

void write_scene(const Machine& m, const WorldScene& s, const CensusScene* c) {
  const std::string base = "D:\\OZMIRE\\" + s.folder + "\\" + s.name;
  std::vector<std::string> lines = {s.kind, s.name, "0", s.turn, "0"};
  if (s.kind != "*" && s.kind != "/") {
    lines.push_back(std::to_string(s.zones.size()));
    for (const WorldZone& z : s.zones) {
      lines.push_back(std::to_string(z.x1) + ", " + std::to_string(z.y1) + ", " +
                      std::to_string(z.x2) + ", " + std::to_string(z.y2));
      lines.push_back(z.target);
      lines.push_back(z.sound);
    }
  }
  m.write_text(base + ".txt", lines);
  m.write(base + ".bit", world_picture(s, c));
}

// Zone i of n laid side by side across the viewport.
WorldZone default_zone(int i, int n, const std::string& target) {
  const int width = 520 / n;
  return {i, 60 + (i - 1) * width + 4, 120, 60 + i * width - 4, 400, target, "0"};
}

// A file the story opens, made after its extension: a tone, a tune, a short video with sound, or
// a picture that names it.
void write_named_file(const Machine& m, const std::string& path) {
  const std::string lower = plat::lcase(path);
  const std::string name = path.substr(path.rfind('\\') + 1);
  const int tone = 200 + static_cast<int>(colour_of(name, 0) & 0xFF);
  if (lower.ends_with(".wav")) {
    m.write(path, plat::make_wave(400, tone));
  } else if (lower.ends_with(".mid")) {
    m.write(path, plat::make_midi({60, 64, 67}, 300));
  } else if (lower.ends_with(".avi")) {
    std::vector<std::vector<uint32_t>> frames;
    for (int f = 0; f < 10; ++f) {
      Canvas c(160, 120);
      c.gradient(colour_of(name, 0), colour_of(name, 1));
      c.text(8, 40, name + " " + std::to_string(f + 1), 12);
      frames.push_back(c.image.pixels);
    }
    m.write(path, plat::make_avi(160, 120, 10, frames, true));
  } else {
    Canvas c(640, 480);
    c.gradient(colour_of(name, 0), colour_of(name, 1));
    c.text(70, 200, name, 28);
    m.write(path, plat::encode_bmp_rle8(c.image));
  }
}

bool digits_only(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void write_world(const Machine& m) {
  std::map<std::string, CensusScene> scenes = census();
  for (auto& [name, s] : scenes)
    if (s.folder.empty()) s.folder = "labo";
  // Each place's first scene: where travel starts it, else the first scene of its folder.
  std::map<std::string, std::string> first;
  for (const orv::TravelScene& t : orv::travel_scenes())
    first.emplace(t.folder.substr(0, t.folder.size() - 1), t.scene);
  for (const auto& [name, s] : scenes)
    if (!digits_only(name)) first.emplace(s.folder, name);

  // The link table's scenes and zones first, by folder: the game reads a scene from the folder
  // of the place it stands in, so a scene shown from two places is written in each, with the
  // zones that its rows there give. Every other scene leads back to its place's first.
  std::map<std::string, WorldScene> written;
  auto key = [](const std::string& folder, const std::string& name) {
    return folder + "\\" + plat::ucase(name);
  };
  for (const LinkedScene& l : world_scenes())
    written[key(l.folder, l.scene)] = {l.folder, l.scene, l.kind, l.turn, {}};
  for (const Link& z : world_links()) {
    WorldScene& w = written[key(z.folder, z.scene)];
    if (w.name.empty()) w = {z.folder, z.scene, "+", z.scene, {}};
    w.zones.push_back({z.zone, z.x1, z.y1, z.x2, z.y2, z.target, z.sound});
  }
  // A scene's zones go in the file by their numbers, wherever the link table lists them; the
  // numbers must run 1, 2, 3 ... once each, or the descriptor would number them otherwise.
  for (auto& [where, w] : written) {
    std::stable_sort(w.zones.begin(), w.zones.end(),
                     [](const WorldZone& a, const WorldZone& b) { return a.zone < b.zone; });
    for (size_t i = 0; i < w.zones.size(); ++i)
      if (w.zones[i].zone != static_cast<int>(i) + 1)
        throw std::runtime_error("the world's link table gives " + where + " no zone " +
                                 std::to_string(i + 1) + ", or gives one twice");
  }
  for (const auto& [name, s] : scenes) {
    if (digits_only(name) || written.contains(key(s.folder, name))) continue;
    // The demo's own rooms stay as the demo draws them.
    if (m.exists("D:\\OZMIRE\\" + s.folder + "\\" + name + ".txt")) continue;
    WorldScene w{s.folder, name, s.pan ? "-" : "+", first[s.folder], {}};
    const int n = std::max(s.zones, s.pan ? 3 : 1);
    for (int i = 1; i <= n; ++i) w.zones.push_back(default_zone(i, n, first[s.folder]));
    written[key(s.folder, name)] = std::move(w);
  }
  for (const auto& [where, w] : written) {
    auto c = scenes.find(plat::ucase(w.name));
    write_scene(m, w, c == scenes.end() ? nullptr : &c->second);
  }
  for (const char* path : world_files())
    if (!m.exists(path)) write_named_file(m, path);
  const std::string sound = "D:\\OZMIRE\\SOUND\\";
  for (const WorldVoices& v : world_voices()) {
    std::vector<std::string> names;
    for (std::string& line : plat::split_lines(m.read(sound + v.list)))
      if (!line.empty()) names.push_back(std::move(line));
    for (const char* name : v.names) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
      for (const char* speaker : v.speakers) write_named_file(m, sound + speaker + "\\" + name);
    }
    m.write_text(sound + v.list, names);
  }
}

}  // namespace demo
