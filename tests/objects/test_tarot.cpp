// The tarot window: taking a card closes up the row, the hand's card goes back to the row's end
// or changes places with a row card, the solution closes the window, every opening starts
// afresh, and a click that arrives while cards move is not taken.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state.h"
#include "objects/tarot.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Tarot\\";
// Clicks that drive the window: a row position 1 to 5, the hand, the table outside the cards,
// the window outside the table.
constexpr int kHand = 6, kTable = 7, kOutside = 8;

class TarotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 5; ++i)
      machine.write(kForms + "card_" + std::to_string(i) + ".bmp",
                    plat::solid_bmp(110, 160, 0xFF100000u * static_cast<uint32_t>(i)));
    machine.write(kForms + "Picture1.bmp", plat::solid_bmp(633, 473, 0xFF204020));
  }

  // Opens the window in a program on the machine and runs `body` inside its modal loop; the
  // window is closed afterwards if it is still open. Returns the trace.
  std::string with_tarot(const std::function<void(Tarot&)>& body) {
    return testing::run_headless(machine, {}, [&] {
      g = GameState{};
      g.install_dir = "C:\\ORVANDESSE\\";
      plat::schedule(plat::now_ms(), nullptr, [&] {
        body(tarot());
        if (tarot().loaded()) tarot().unload();
      });
      open_tarot();
    });
  }
  static void act(Tarot& t, int click) {
    if (click == kHand)
      t.card6_Click();
    else if (click == kTable)
      t.Picture1_Click();
    else if (click == kOutside)
      t.Form_Click();
    else
      t.card_Click(click);
  }
  // The row's cards by their pictures, position 1 to 5 ("-" for an empty, hidden position),
  // then the hand's.
  static std::string shown(const Tarot& t) {
    auto name = [](const plat::Image& c) {
      if (!c.visible()) return std::string("-");
      const plat::Picture& p = c.picture();
      return p ? p->source.substr(p->source.rfind('_') + 1, 1) : std::string("?");
    };
    std::string out;
    for (int i = 1; i <= 5; ++i) out += name(t.card(i));
    return out + " " + name(t.card6);
  }
  static std::string ids(const Tarot& t) {
    std::string out;
    for (int i = 1; i <= 5; ++i) out += std::to_string(t.card_id[i]);
    return out + " " + (t.holding == -1 ? std::to_string(t.held_id) : "-");
  }

  testing::Machine machine;
};

TEST_F(TarotTest, ATakeClosesUpTheRowAndTheHandsCardGoesToItsEndOrChangesPlaces) {
  struct Case {
    std::vector<int> clicks;
    std::string row;  // card_id (1..5), then the card held ("-" none)
  };
  const Case cases[] = {
      {{5}, "12340 5"},                                  // the last card: nothing moves
      {{1}, "23450 1"},                                  // the first: all four slide left
      {{3}, "12450 3"},        {{2, kHand}, "13452 -"},  // back at the end, whatever its place was
      {{5, kHand}, "12345 -"}, {{1, 3}, "23150 4"},      // a swap keeps a card in the hand
      {{1, 3, 3}, "23450 1"},  {{1, 3, kHand}, "23154 -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    with_tarot([&](Tarot& t) {
      for (int click : c.clicks) act(t, click);
      EXPECT_EQ(ids(t), c.row);
      // The pictures follow the cards: the held one in the hand, position 5 empty meanwhile.
      std::string expected;
      for (int i = 0; i < 5; ++i) expected += c.row[i] == '0' ? '-' : c.row[i];
      expected += std::string(" ") + c.row.back();
      EXPECT_EQ(shown(t), expected);
      EXPECT_TRUE(t.loaded());
      EXPECT_EQ(g.tarot_solved, 0);
    });
  }
}

TEST_F(TarotTest, TheCardsSlideLeftOneByOne) {
  std::vector<std::string> steps;
  const std::string text = with_tarot([&](Tarot& t) {
    plat::trace::clear_captured();
    const int64_t start = plat::now_ms();
    t.card_Click(1);
    const std::string captured = plat::trace::captured();
    std::istringstream in(captured);
    for (std::string line; std::getline(in, line);) {
      const std::string what = line.substr(line.find(' ') + 1);
      if (what.rfind("picture Tarot.", 0) != 0) continue;
      const size_t slash = what.rfind("\\\\");
      const std::string picture = slash == std::string::npos ? "none" : what.substr(slash + 2, 6);
      steps.push_back(std::to_string(std::atoll(line.c_str()) - start) + " " +
                      what.substr(14, what.find(' ', 14) - 14) + " " + picture);
    }
  });
  // The flash of the first two cards lasts 3 ms without a repaint; then every 25 ms a card.
  EXPECT_EQ(steps,
            (std::vector<std::string>{"100 Image1 card_1", "103 card6 card_1", "103 card(1) card_2",
                                      "128 card(2) card_3", "153 card(3) card_4",
                                      "178 card(4) card_5", "203 card(5) none"}))
      << text;
}

TEST_F(TarotTest, TheSolutionClosesTheWindowAndAnyClickOutsideTheCardsClosesIt) {
  struct Case {
    const char* what;
    std::vector<int> clicks;
    bool put_in_order;  // the row set to 1 4 2 5 3 before the clicks
    int16_t solved;
  };
  const Case cases[] = {
      {"the put-back that completes it", {3, kHand, 2, 3, 4, kHand}, false, -1},
      {"the table, the row in order", {kTable}, true, -1},
      {"the window, the row in order", {kOutside}, true, -1},
      {"the table, the row not in order", {kTable}, false, 0},
      {"outside while holding", {1, kOutside}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    with_tarot([&](Tarot& t) {
      if (c.put_in_order) t.card_id = {0, 1, 4, 2, 5, 3};
      for (size_t i = 0; i < c.clicks.size(); ++i) {
        EXPECT_TRUE(t.loaded()) << "open until the last click";
        act(t, c.clicks[i]);
      }
      EXPECT_FALSE(t.loaded());
      EXPECT_EQ(g.tarot_solved, c.solved);
    });
  }
}

TEST_F(TarotTest, EveryOpeningStartsFromTheFirstOrderWithItsTableCentred) {
  plat::ImageData pointer;
  pointer.width = pointer.height = 8;
  pointer.pixels.assign(64, 0xFFFFFFFF);
  machine.write(kForms + "Form.MouseIcon.cur", plat::encode_cursor(pointer, true, 0, 0));
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    with_tarot([](Tarot& t) {
      EXPECT_EQ(ids(t), "12345 -");
      EXPECT_EQ(shown(t), "12345 -");
      EXPECT_TRUE(t.Picture1.visible());
      // (800 - 633) / 2 and (600 - 473) / 2, rounded down.
      EXPECT_EQ(t.Picture1.left(), 83);
      EXPECT_EQ(t.Picture1.top(), 63);
      EXPECT_EQ(t.width(), 800);
      EXPECT_EQ(t.mouse_pointer(), plat::kPointerCustom);
      EXPECT_NE(t.mouse_icon(), nullptr) << "its own pointer";
      // An unsolved attempt left behind.
      t.card_Click(2);
      t.card6_Click();
      t.card_Click(1);
      t.Picture1_Click();
    });
  }
}

// Clicks that arrive while a card is taken (the take lets events run before the hand holds it
// and between the slides) are not taken: the row comes out whole.
TEST_F(TarotTest, AClickQueuedDuringATakeIsIgnored) {
  struct Queued {
    const char* where;
    int x, y;  // on the screen: the table at (83, 63)
  };
  const Queued clicks[] = {
      {"the table", 120, 100},
      {"the window", 20, 20},
      {"a row card", 83 + 248 + 55, 63 + 112 + 80},
      {"the hand", 83 + 456 + 55, 63 + 320 + 80},
  };
  for (const Queued& q : clicks) {
    SCOPED_TRACE(q.where);
    with_tarot([&](Tarot& t) {
      plat::push_input({plat::InputEvent::MouseMove, q.x, q.y, 0, 0, 0});
      plat::push_input({plat::InputEvent::MouseDown, q.x, q.y, plat::kLeftButton, 0, 0});
      plat::push_input({plat::InputEvent::MouseUp, q.x, q.y, plat::kLeftButton, 0, 0});
      t.card_Click(1);
      EXPECT_FALSE(plat::input_pending());
      EXPECT_TRUE(t.loaded());
      EXPECT_EQ(ids(t), "23450 1");
      EXPECT_EQ(shown(t), "2345- 1");
    });
  }
}

}  // namespace
}  // namespace orv
