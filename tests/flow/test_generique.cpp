// The credits: their blocks' texts, their pages on the virtual clock, the video that closes them
// and the keys that change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state.h"
#include "flow/generique.h"
#include "flow/introd.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/fonts.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::kInstall;
using Events = std::vector<std::string>;

// A video of `seconds` seconds, one frame a second.
std::vector<uint8_t> video_of_seconds(int seconds) {
  const std::vector<uint32_t> grey(16 * 12, 0xFF808080);
  return plat::make_avi(16, 12, 1, std::vector<std::vector<uint32_t>>(seconds, grey), false);
}

// What shows at a time: the visible block (-1 none), the thanks and the title window.
struct Seen {
  int block;
  bool thanks, title;
  bool operator==(const Seen&) const = default;
};
Seen seen_now() {
  Generique& w = generique_window();
  Seen s{-1, w.Label1.visible(), introd().visible()};
  w.Credits.for_each([&](int i, plat::TextBox& box) {
    if (box.visible()) s.block = s.block < 0 ? i : 100;  // 100: more than one
  });
  return s;
}

class Credits : public ::testing::Test {
 protected:
  void SetUp() override { machine.add_drive('D'); }

  // The title window after an end screen, then the credits, sampled at the given times from
  // their load (in ms); the script runs meanwhile. Returns the trace.
  std::string run(const std::vector<int64_t>& at, std::vector<Seen>& samples,
                  const std::vector<std::string>& script) {
    samples.assign(at.size(), Seen{-2, false, false});
    return testing::run_headless(machine, script, [&] {
      testing::open_title(false);
      const int64_t start = plat::now_ms();
      for (size_t i = 0; i < at.size(); ++i)
        plat::schedule(start + at[i], nullptr, [&samples, i] { samples[i] = seen_now(); });
      generique();
    });
  }

  testing::Machine machine;
};

// Each block holds its headings as the game writes them, each with its line of underscores and
// an empty line, then as many names as the block has room for; the lines end with CR LF and the
// text fits its box.
TEST_F(Credits, EachBlockHoldsItsHeadingsAndItsNames) {
  struct Case {
    int block;
    std::vector<std::pair<std::string, int>> roles;
    int height;
  };
  const Case cases[] = {
      {0, {{"IDEE ORIGINALE", 1}, {"SCENARIO", 2}}, 169},
      {1, {{"PROGRAMMATION", 1}, {"IMAGES DE SYNTHESE ET GRAPHISMES", 1}}, 169},
      {2, {{"DESSINS", 1}, {"DECORS ET MAQUETTE", 1}}, 153},
      {3, {{"PHOTOS ET SEQUENCES VIDEO", 4}}, 113},
      {4, {{"INGENIEUR DU SON", 1}, {"MUSIQUE ORIGINALE", 2}}, 169},
      {5, {{"ACTEURS", 13}}, 249},
      {6, {{"RELATION PRESSE", 2}, {"ADMINISTRATION", 1}}, 177},
      {7, {{"TESTEURS", 5}}, 121},
      {8, {{"DIRECTION ARTISTIQUE", 1}}, 65},
  };
  const plat::FontRequest arial9{"Arial", 9};
  testing::run_headless(machine, {"key Esc"}, [] {
    testing::open_title(false);
    generique();
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    const std::string text = credit_block_text(c.block);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
      ASSERT_FALSE(l.empty()) << "a line without its CR";
      EXPECT_EQ(l.back(), '\r');
      lines.push_back(l.substr(0, l.size() - 1));
    }
    size_t at = 0;
    for (size_t r = 0; r < c.roles.size(); ++r) {
      if (r > 0) {
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at++], "");
        EXPECT_EQ(lines[at++], "");
      }
      const auto& [heading, names] = c.roles[r];
      ASSERT_LT(at + 2, lines.size());
      EXPECT_EQ(lines[at++], heading);
      EXPECT_EQ(lines[at++], std::string(heading.size(), '_'));
      EXPECT_EQ(lines[at++], "");
      for (int n = 0; n < names; ++n) {
        ASSERT_LT(at, lines.size());
        EXPECT_FALSE(lines[at++].empty());
      }
    }
    EXPECT_EQ(at, lines.size());
    const plat::TextBox& box = generique_window().Credits(c.block);
    EXPECT_EQ(box.height(), c.height);
    EXPECT_EQ(box.width(), 281);
    EXPECT_LE(static_cast<int>(lines.size()) * plat::font_metrics(arial9).line_height + 4,
              c.height);
  }
  EXPECT_FALSE(std::string(credits_thanks()).empty());
}

// Block 0 until 19 s, blocks 1 to 7 for 19.5 s each, block 8 with the thanks from 155.5 s to
// 160.5 s, then the video alone; the title is hidden from the first page turn. The thanks line
// is centred at the bottom.
TEST_F(Credits, TheBlocksFollowOneAnotherOnTheirTimes) {
  machine.write(kInstall + "video\\demo.avi", video_of_seconds(200));
  std::vector<int64_t> at = {100, 18900, 19100};
  std::vector<Seen> wanted = {{0, false, true}, {0, false, true}, {1, false, false}};
  for (int k = 1; k <= 7; ++k) {
    const int64_t ends = 19000 + 19500 * k;
    at.push_back(ends - 100);
    wanted.push_back({k, false, false});
    at.push_back(ends + 100);
    wanted.push_back({k + 1, k == 7, false});
  }
  at.push_back(160400);
  wanted.push_back({8, true, false});
  at.push_back(160600);
  wanted.push_back({-1, false, false});
  at.push_back(190000);
  wanted.push_back({-1, false, false});
  std::vector<Seen> samples;
  const std::string trace = run(at, samples, {"wait 195", "key Esc"});
  for (size_t i = 0; i < at.size(); ++i) {
    SCOPED_TRACE(at[i]);
    EXPECT_EQ(samples[i].block, wanted[i].block);
    EXPECT_EQ(samples[i].thanks, wanted[i].thanks);
    EXPECT_EQ(samples[i].title, wanted[i].title);
  }
  const Generique& w = generique_window();
  EXPECT_EQ(w.Label1.left(), 179);
  EXPECT_EQ(w.Label1.top(), 520);
  EXPECT_EQ(w.Label1.caption(), credits_thanks());
  EXPECT_TRUE(testing::in_order(
      testing::trace_events(trace),
      {"load Generique", "video MCIWnd1 file " + plat::trace::quote(kInstall + "video\\demo.avi"),
       "video MCIWnd1 Play", "show Generique modal", "unload Generique"}));
}

// Typing into a block, after a press gave it the keys, changes nothing: the window sees Esc
// first and closes.
TEST_F(Credits, KeysTypedIntoABlockChangeNothingAndEscCloses) {
  machine.write(kInstall + "video\\demo.avi", video_of_seconds(60));
  std::vector<Seen> samples;
  std::string before;
  testing::run_headless(machine,
                        {"wait 1", "click 650 360", "type abc", "key Back", "key Enter",
                         "key Delete", "wait 1", "key Esc", "wait 1"},
                        [&] {
                          testing::open_title(false);
                          before = credit_block_text(0);
                          generique();
                        });
  EXPECT_EQ(generique_window().Credits(0).text(), before);
  EXPECT_FALSE(generique_window().loaded());
}

}  // namespace
}  // namespace orv
