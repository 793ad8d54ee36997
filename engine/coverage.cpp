/*
 * Keeps two sets, one of row addresses and one of name and number pairs, which reach() fills while
 * g_recording is true. start() empties both and turns recording on, and stop() turns it off.
 * report() walks the tables of story_tables() and writes a line for each row found in the sets.
 */
#include "engine/coverage.h"

#include <map>
#include <unordered_set>
#include <utility>

#include "flow/deaths.h"
#include "objects/pickups.h"
#include "objects/use_object.h"
#include "scenes/click_rules.h"
#include "scenes/cursors.h"
#include "scenes/overrides.h"
#include "story/video.h"

namespace orv::coverage {

namespace detail {

bool g_recording = false;

namespace {
// The set is built on first use. A row that acts many times is kept once.
std::unordered_set<const void*>& rows_reached() {
  static std::unordered_set<const void*> rows;
  return rows;
}
std::set<std::pair<std::string, int>>& values_reached() {
  static std::set<std::pair<std::string, int>> values;
  return values;
}
}  // namespace

void note_row(const void* row) { rows_reached().insert(row); }
void note_value(std::string_view what, int value) {
  // The name is copied, so the caller's text need not outlive the call.
  values_reached().emplace(std::string(what), value);
}

}  // namespace detail

void start() {
  detail::rows_reached().clear();
  detail::values_reached().clear();
  detail::g_recording = true;
}

// The sets stay filled, so report() and reached() still answer after recording ends.
void stop() { detail::g_recording = false; }

bool reached(const void* row) { return detail::rows_reached().contains(row); }

bool reached(std::string_view what, int value) {
  return detail::values_reached().contains({std::string(what), value});
}

// Built on the first call and kept. Rows are matched by address, so these must be the same objects
// that are passed to reach().
const std::vector<Table>& story_tables() {
  static const std::vector<Table> tables = [] {
    std::vector<Table> all;
    Table clicks{"click rules", {}};
    add_numbered_rows(clicks, click_rules().early);
    add_numbered_rows(clicks, click_rules().zone);
    add_numbered_rows(clicks, click_rules().late);
    all.push_back(std::move(clicks));
    all.push_back(numbered_table("override rules", override_rules()));
    all.push_back(numbered_table("cursor rows", cursor_rows()));
    all.push_back(numbered_table("arrow rows", arrow_rows()));
    all.push_back(use_rows_table());
    all.push_back(pickups_table());
    all.push_back(video_ends_table());
    all.push_back(video_starters_table());
    Table kinds{"conversation kinds", {}};
    // The kinds the story opens (0 the opening conversation with Orvandesse).
    for (int kind : {0, 1, 2, 3, 5, 6, 8, 12, 13})
      kinds.rows.push_back({std::to_string(kind), nullptr, kind, {}, {}});
    all.push_back(std::move(kinds));
    all.push_back(deaths_table());
    return all;
  }();
  return tables;
}

std::string report() {
  std::string out;
  for (const Table& t : story_tables())
    for (const Row& row : t.rows) {
      // A kind has no address: kind 5 is looked up as the pair "conversation kinds" and 5, so
      // reach() must be given exactly that table name.
      const bool hit = row.address ? reached(row.address) : reached(t.name, row.value);
      if (hit) out += t.name + "\t" + row.label + "\n";
    }
  return out;
}

}  // namespace orv::coverage
