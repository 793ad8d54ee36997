#include "story/voices.h"

#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/files.h"

namespace orv {

namespace {

struct SpeakerSet {
  const char* list;    // on the data disc, under "sound\"
  const char* folder;  // the voices' folder on the data disc, under "sound\"
};

constexpr SpeakerSet kOrvandesse = {"orvan.lst", "orvan\\"};
constexpr SpeakerSet kDarek = {"dar.lst", "dar\\"};
constexpr SpeakerSet kPolice = {"pol.lst", "pol\\"};

// Every list whose files are staged at some time, deleted in this order at unload.
constexpr const char* kAllLists[] = {"char.lst", "orvan.lst", "dar.lst", "pol.lst", "jar.lst"};

// The lines of a list, in its order. A list that cannot be read names nothing.
std::vector<std::string> list_lines(const std::string& list_path) {
  auto lines = plat::read_file_lines(list_path);
  return lines ? std::move(*lines) : std::vector<std::string>{};
}

// The voice names of a list, in its order: only bare file names.
std::vector<std::string> voice_names(const std::string& list_path) {
  std::vector<std::string> names;
  for (std::string& line : list_lines(list_path)) {
    if (is_bare_voice_name(line)) names.push_back(std::move(line));
  }
  return names;
}

std::string staged_path(const std::string& name) { return g.install_dir + "sound\\" + name; }

void copy_set(const SpeakerSet& set) {
  const std::string source = g.disc_dir + "sound\\" + set.folder;
  for (const std::string& name : voice_names(g.disc_dir + "sound\\" + set.list)) {
    plat::copy_file(source + name, staged_path(name));  // a missing voice is skipped
  }
}

}  // namespace

bool is_bare_voice_name(std::string_view line) {
  if (line.empty()) return false;
  if (line.find_first_of("\\/:") != std::string_view::npos) return false;
  return line.find("..") == std::string_view::npos;
}

void draw_progress() {
  progress_bar().Picture1.fill_box(40, 32, g.progress_x, 52, plat::rgb(120, 0, 0));
  plat::do_events();
}

void sound_copy(const std::string& character) {
  Game& w = game();
  // The character code comes from a save file too: it must name a folder of the voices, nothing
  // above it.
  if (is_bare_voice_name(character)) {
    const std::string source = g.disc_dir + "sound\\" + character + "\\";
    for (const std::string& line : list_lines(g.disc_dir + "sound\\char.lst")) {
      // A missing voice, or a line that is no bare file name, is skipped; the bar advances all
      // the same, one pixel per line of the list.
      if (is_bare_voice_name(line)) plat::copy_file(source + line, staged_path(line));
      ++g.progress_x;
      draw_progress();
    }
  }

  // Clicks needed to find the key in the castle cell: the later test wins; otherwise the new
  // game's value stays.
  if (g.attr_dexterity > 72) w.escape_clicks = 14;
  if (g.attr_hidden >= 70) w.escape_clicks = 12;

  w.Thanatos.set_picture(w.Image7.picture());
  w.Deplacement.set_picture(w.Image15.picture());

  g.progress_x = 42;
  progress_bar().unload();
}

void copy_dialog(int kind) {
  if (kind >= 0 && kind <= 5) {
    copy_set(kOrvandesse);
  } else if (kind == 6) {
    copy_set(kDarek);
  } else if (kind == 8) {
    copy_set(kPolice);
  }
}

void delete_dialog() {
  for (const char* list : kAllLists) delete0(g.disc_dir + "sound\\" + list);
}

void delete0(const std::string& list_path) {
  for (const std::string& name : voice_names(list_path)) {
    plat::delete_file(staged_path(name));  // a file already gone is no error
  }
}

}  // namespace orv
