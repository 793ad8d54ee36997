// The coverage of the story's tables by the playthroughs: the union of the rows each playthrough
// reached (build/.../world/coverage/*.txt), table by table. Every row is reached by some
// playthrough, or tests/world/unreached.txt names it with the reason (TABLE, LABEL and REASON
// separated by tabs); a row listed there that a playthrough reaches is an error too, so that the
// list stays true. ORV_WRITE_UNREACHED=1 writes the list anew, keeping the reasons it had.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "engine/coverage.h"

namespace fs = std::filesystem;

namespace orv {
namespace {

using Entry = std::pair<std::string, std::string>;  // table, row label

const fs::path kCoverage = fs::path(ORV_BINARY_DIR) / "world" / "coverage";
const fs::path kUnreached = fs::path(ORV_SOURCE_DIR) / "tests" / "world" / "unreached.txt";

std::set<Entry> reached_by_playthroughs() {
  std::set<Entry> reached;
  if (!fs::is_directory(kCoverage)) return reached;
  for (const auto& file : fs::directory_iterator(kCoverage)) {
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      const size_t tab = line.find('\t');
      if (tab != std::string::npos) reached.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
  }
  return reached;
}

std::map<Entry, std::string> listed_unreached() {
  std::map<Entry, std::string> listed;
  std::ifstream in(kUnreached);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t a = line.find('\t');
    const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) continue;
    listed[{line.substr(0, a), line.substr(a + 1, b - a - 1)}] = line.substr(b + 1);
  }
  return listed;
}

TEST(Coverage, EveryRowIsReachedOrListedWithItsReason) {
  const std::set<Entry> reached = reached_by_playthroughs();
  ASSERT_FALSE(reached.empty()) << "no playthrough wrote its coverage in " << kCoverage;
  const std::map<Entry, std::string> listed = listed_unreached();
  std::ostringstream rewritten;
  std::string unlisted, listed_but_reached;
  rewritten << "# Rows of the story's tables that no playthrough reaches, with the reason.\n"
               "# table\trow\treason\n";
  for (const coverage::Table& t : coverage::story_tables()) {
    int hit = 0;
    std::string missing;
    for (const coverage::Row& row : t.rows) {
      const Entry e{t.name, row.label};
      const bool is_reached = reached.contains(e);
      const auto l = listed.find(e);
      if (is_reached) {
        ++hit;
        if (l != listed.end())
          ADD_FAILURE() << t.name << " " << row.label
                        << " is reached, but listed as not: " << l->second;
        continue;
      }
      missing += " " + row.label;
      rewritten << t.name << "\t" << row.label << "\t"
                << (l != listed.end() ? l->second : "not reached yet") << "\n";
      if (l == listed.end()) unlisted += "\n  " + t.name + " " + row.label;
    }
    std::printf("%-24s %3d of %3zu rows reached%s%s\n", t.name.c_str(), hit, t.rows.size(),
                missing.empty() ? "" : "; not:", missing.c_str());
  }
  if (const char* w = std::getenv("ORV_WRITE_UNREACHED"); w && std::string(w) == "1")
    std::ofstream(kUnreached) << rewritten.str();
  EXPECT_EQ(unlisted, "") << "rows reached by no playthrough and not listed in " << kUnreached;
  EXPECT_EQ(listed_but_reached, "") << "rows listed in " << kUnreached << " that are reached";
}

}  // namespace
}  // namespace orv
