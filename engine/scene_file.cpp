#include "engine/scene_file.h"

#include <algorithm>

#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/text.h"
#include "scenes/exits_minimap.h"
#include "scenes/overrides.h"

namespace orv {
namespace {

constexpr int kMaxZones = 10;  // the zone arrays have room for ten

void scene_rules() {
  zones_update();
  app_dir();
}

// A rectangle line "x1, y1, x2, y2": split at the first three commas, each part read as its
// leading number. Missing parts read as 0; numbers beyond the 16-bit range are held at its ends.
void read_rectangle(const std::string& line, int zone) {
  std::string rest = plat::trim(line);
  for (int corner = 1; corner <= 4; ++corner) {
    std::string part;
    size_t comma = corner < 4 ? rest.find(',') : std::string::npos;
    if (comma == std::string::npos) {
      part = rest;
      rest.clear();
    } else {
      part = rest.substr(0, comma);
      rest = rest.substr(comma + 1);
    }
    if (corner == 4) part = plat::trim(part);
    g.zone_rects[corner][zone] = plat::to_int16_clamped(plat::leading_number(part));
  }
}

}  // namespace

void txtopen(const std::string& path) {
  g.zone_count = 0;
  g.scene_sounds[1] = "0";
  g.scene_sounds[2] = "0";
  for (int i = 1; i <= kMaxZones; ++i) g.zone_sounds[i] = "0";

  // Every line that cannot be read leaves its field as it was.
  plat::TextFileReader file;
  file.open(path);
  file.read_line(g.scene_kind);
  g.scene_kind = plat::trim(g.scene_kind);
  file.read_line(g.scene_names[1]);
  file.read_line(g.scene_sounds[1]);
  g.scene_sounds[1] = plat::trim(g.scene_sounds[1]);

  // The river scenes' water runs under everything else, started before the arrival sound.
  std::string scene = current_scene();
  if (scene == "RIVI09") play(g.install_dir + "sound\\eau16.wav", 9);
  if (scene == "RIVI13" || scene == "RIVI12") play(g.install_dir + "sound\\eau.wav", 9);

  // ROGER10's arrival sound plays once, until the travel map re-arms it.
  if (g.scene_sounds[1] != "0" && !(scene == "ROGER10" && g.arrival_sound_played == -1)) {
    play(g.install_dir + "sound\\" + g.scene_sounds[1], 1);
    if (scene == "ROGER10") g.arrival_sound_played = -1;
  }

  file.read_line(g.scene_names[2]);
  file.read_line(g.scene_sounds[2]);

  // Scenes without a zone list end here: no zones, no override rules, no exits indicator.
  if (!g.scene_kind.empty() && (g.scene_kind[0] == '*' || g.scene_kind[0] == '/')) {
    file.close();
    return;
  }

  file.read_line(g.zone_count_text);
  g.zone_count_text = plat::trim(g.zone_count_text);
  int16_t count = plat::to_int16_clamped(plat::leading_number(g.zone_count_text));
  g.zone_count = std::clamp<int16_t>(count, 0, kMaxZones);

  if (g.zone_count != 0) {
    for (int i = 1; i <= g.zone_count; ++i) {
      std::string rectangle;  // a line that cannot be read gives 0, 0, 0, 0
      file.read_line(rectangle);
      read_rectangle(rectangle, i);
      file.read_line(g.zone_targets[i]);
      file.read_line(g.zone_sounds[i]);
    }
    file.close();
    plat::do_events();
    scene_rules();
  } else {
    scene_rules();
    file.close();
  }
}

}  // namespace orv
