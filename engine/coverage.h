// Which rows of the story's ordered tables a run reached: off unless asked (--coverage FILE, or a
// test's start()), and then one set insertion per row that acts. A row is known by its address,
// so that every table of every shape records the same way; values that are no table's rows (the
// conversation kinds) are recorded under a name.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv::coverage {

namespace detail {
extern bool g_recording;
void note_row(const void* row);
void note_value(std::string_view what, int value);
}  // namespace detail

// Starts recording (what an earlier run recorded is forgotten); stop() ends it.
void start();
void stop();
inline bool recording() { return detail::g_recording; }

// A row of a table acted (a rule ran, a per-scene row gave its result, a pick-up or a use ran).
inline void reach(const void* row) {
  if (detail::g_recording) detail::note_row(row);
}
// A value of something that is no table (a conversation kind) was reached.
inline void reach(std::string_view what, int value) {
  if (detail::g_recording) detail::note_value(what, value);
}

bool reached(const void* row);
bool reached(std::string_view what, int value);

// The story's tables as the report lists them: each row with its label (its number, and ".2",
// ".3" ... for the further cases of a number) and its address; the named values with theirs.
struct Row {
  std::string label;
  const void* address = nullptr;  // null: the value `value` of the table's name
  int value = 0;
  // The scenes the row keys on (a part or a prefix of a name standing for a scene of that name)
  // or shows, and the place words it needs: what a world for the story must hold.
  std::vector<std::string> scenes;
  std::vector<std::string> places;
  int zones = 0;  // the highest zone the row names
};
struct Table {
  std::string name;
  std::vector<Row> rows;
};
const std::vector<Table>& story_tables();

// The report of a run: one line per table and row reached, "TABLE<tab>LABEL", tables in the
// order of story_tables(), rows in theirs.
std::string report();

// Labels for a table's rows from their numbers: the first row of a number is "N", the further
// rows of the same number "N.2", "N.3" ...; a row with a key gives its scenes and places.
template <typename Rows>
void add_numbered_rows(Table& t, const Rows& rows) {
  int previous = -1, cases = 0;
  for (const auto& row : rows) {
    cases = row.number == previous ? cases + 1 : 1;
    previous = row.number;
    std::string label = std::to_string(row.number);
    if (cases > 1) label += "." + std::to_string(cases);
    Row r{label, &row, 0, {}, {}};
    if constexpr (requires { row.key.keyed_scenes(r.scenes, r.places); })
      row.key.keyed_scenes(r.scenes, r.places);
    if constexpr (requires { row.zone.highest(); }) r.zones = row.zone.highest();
    if constexpr (requires { row.results; })
      for (const auto& entry : row.results) r.zones = std::max(r.zones, entry.zones.highest());
    t.rows.push_back(std::move(r));
  }
}
template <typename Rows>
Table numbered_table(std::string name, const Rows& rows) {
  Table t{std::move(name), {}};
  add_numbered_rows(t, rows);
  return t;
}

}  // namespace orv::coverage
