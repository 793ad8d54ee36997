// The dialogue box with conversations of the tests' own: how each kind opens, the opening
// conversation's steps with their voices, texts and beats, the single exchanges, the linear
// conversation of the cell, cells outside the tables, the hover colours and the portrait's mouth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/trace.h"
#include "story/dialogue.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/video_fixtures.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using namespace testing;

constexpr uint32_t kInk = plat::rgb(137, 98, 53);
constexpr uint32_t kLitInk = plat::rgb(196, 150, 100);

// The trace lines of `kind` ("sound", "video" ...) with their times.
std::vector<std::pair<int64_t, std::string>> timed(const std::string& trace,
                                                   const std::string& kind) {
  std::vector<std::pair<int64_t, std::string>> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const size_t sp = line.find(' ');
    if (sp == std::string::npos || line.compare(sp + 1, kind.size() + 1, kind + " ") != 0) continue;
    out.emplace_back(std::stoll(line.substr(0, sp)), line.substr(sp + 1));
  }
  return out;
}

int64_t time_of(const std::vector<std::pair<int64_t, std::string>>& lines,
                const std::string& event) {
  for (auto& [t, e] : lines)
    if (e == event) return t;
  return -1;
}

// What the box shows: its line (or "-" while hidden) and the choices shown.
std::string box_shows() {
  Game& w = game();
  if (!w.Boitedial.shown()) return "closed";
  std::string s = w.PNJ.visible() ? "[" + w.PNJ.caption() + "]" : "-";
  for (int i = 1; i <= 2; ++i)
    if (w.Phrases(i).visible()) s += " " + std::to_string(i) + ":" + w.Phrases(i).caption();
  return s;
}

// A table conversation: node 1 offers two choices, then one choice a node: 3 (an answer of
// count 1), 9 (the kidnapping follows its answer), 10 (the last).
void fill_table() {
  Game& w = game();
  struct Row {
    int node, choice;
    const char *text, *voice;
    int next;
    const char *answer, *answer_voice;
    int count;
  };
  const Row rows[] = {
      {1, 1, "Q1", "_q1.wav", 3, "A1", "a1.wav", 3},
      {1, 2, "Q2", "_q2.wav", 3, "A2", "a2.wav", 5},
      {3, 1, "Q3", "_q3.wav", 9, "A3", "a3.wav", 1},
      {9, 1, "Q9", "_q9.wav", 10, "A9", "a9.wav", 7},
      {10, 1, "Q10", "_q10.wav", -1, "A10", "a10.wav", 3},
  };
  for (int node = 0; node <= 10; ++node) w.choice_count.set(node, 0);
  for (const Row& r : rows) {
    w.choice_count.set(r.node,
                       static_cast<int16_t>(std::max<int>(w.choice_count(r.node), r.choice)));
    w.choice_text.set(r.choice, r.node, r.text);
    w.choice_voice.set(r.choice, r.node, r.voice);
    w.choice_next.set(r.choice, r.node, static_cast<int16_t>(r.next));
    w.answer_text.set(r.choice, r.node, r.answer);
    w.answer_voice.set(r.choice, r.node, r.answer_voice);
    w.answer_length.set(r.choice, r.node, static_cast<int16_t>(r.count));
  }
}

class Dialogue : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    for (const char* voice : {"_q1.wav", "_q2.wav", "_q3.wav", "_q9.wav", "_q10.wav"})
      machine.write(kInstall + "sound\\" + voice, plat::make_wave(500, 440));
    for (const char* voice : {"orv.wav", "a1.wav", "a3.wav", "a9.wav", "a10.wav"})
      machine.write(kInstall + "sound\\" + voice, plat::make_wave(3000, 220));
    machine.write(kInstall + "sound\\_ok.wav", plat::make_wave(200, 494));
    machine.write(kInstall + "video\\enleve.avi", video_of(15));  // one second
    write_scene(machine, kLabo, "PRISON07");
  }

  // The play screen driven directly in the laboratory, with no conversation left from before.
  void fresh() {
    in_laboratory();
    Game& w = game();
    clear_table();
    w.npc_lines.clear();
    w.npc_line_lengths.clear();
    w.player_lines.clear();
    w.reply_voice.clear();
    w.dialog_node = w.next_node = w.chosen_phrase = 0;
    w.npc_line_index = w.player_line_count = w.speech_length = 0;
    w.choice_busy = 0;
  }

  // A fresh play screen whose new-game opening (no video here) has ended in the laboratory,
  // then `body` with the screen's changes presented as they happen, then `script`; the trace.
  std::string play(const std::function<void()>& body, const std::vector<std::string>& script) {
    shows.clear();
    present_frames_to([this](const plat::Surface&) {
      const std::string now = box_shows();
      if (shows.empty() || shows.back().second != now) shows.emplace_back(plat::now_ms(), now);
    });
    return run(
        [&] {
          g.place_dir = kLabo;
          body();
        },
        script, false);
  }

  // When the box first showed `what` from `from` on, relative to it; -1 never.
  int64_t when_shown(int64_t from, const std::string& what) const {
    for (auto& [t, s] : shows)
      if (t >= from && s == what) return t - from;
    return -1;
  }

  // What the box showed from `from` on, with the times relative to it.
  std::vector<std::pair<int64_t, std::string>> shown_from(int64_t from) const {
    std::vector<std::pair<int64_t, std::string>> out;
    for (auto& [t, s] : shows)
      if (t >= from) out.emplace_back(t - from, s);
    return out;
  }

  std::vector<std::pair<int64_t, std::string>> shows;  // each change, when it was presented
};

// Points of the screen over the choices.
const std::string kFirstChoice = "click 328 486";

TEST(DialogueBeats, HalfTheCountRoundedToTheEvenNeighbour) {
  const std::pair<int, int> cases[] = {{1, 0}, {2, 1},  {3, 2},  {5, 2},  {6, 3}, {7, 4},
                                       {8, 4}, {13, 6}, {15, 8}, {16, 8}, {0, 0}, {-3, 0}};
  for (auto [count, beats] : cases) EXPECT_EQ(beats_of(count), beats) << count;
}

TEST_F(Dialogue, EachKindOpensOnItsPictureAndOrvandesseAppearsFirstWhereHeMust) {
  for (const char* name : {"a", "d", "p"})
    machine.write(kDisc + "dial\\" + name + ".bit", plat::encode_bmp(*solid(800, 600, 0xFF102030)));
  machine.write(kDisc + "sound\\dar.lst", std::string("_d5.wav\r\n"));
  machine.write(kDisc + "sound\\dar\\_d5.wav", plat::make_wave(100, 300));
  machine.write(kDisc + "sound\\pol.lst", std::string("p7.wav\r\n"));
  machine.write(kDisc + "sound\\pol\\p7.wav", plat::make_wave(100, 300));
  struct Case {
    int kind;
    const char* picture;
    bool appears;        // the appearance video comes first
    const char* staged;  // a voice copied for the kind
    const char* first;   // the interlocutor's first line (Marie playing, no laboratory stage)
  };
  const Case cases[] = {
      {0, "a", true, nullptr, "Je vous attendais"},
      {1, "a", false, nullptr, "Vous n'êtes pas prête"},
      {2, "a", false, nullptr, "Cherchez d'abord le livre de Luc"},
      {3, "a", false, nullptr, "Donnez-moi le livre de Luc"},
      {5, "a", true, nullptr, "Vous devez créer l'ozmire"},
      {12, "a", true, nullptr, ""},
      {13, "a", true, nullptr, "Vous devrez affronter la mort"},
      {6, "d", false, "_d5.wav", "Tiens-toi tranquille!"},
      {8, "p", false, "p7.wav", "Bon maintenant avouez!"},
  };
  Game& w = game();
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    fresh();
    g.dialog_kind = static_cast<int16_t>(c.kind);
    display_dialog();
    const std::string picture =
        "picture Game.Boitedial " + quoted(kDisc + "dial\\" + c.picture + ".bit");
    EXPECT_TRUE(traced(picture)) << joined(events());
    EXPECT_EQ(w.dialog_open, -1);
    EXPECT_EQ(w.Boitedial.width(), 800);  // the box takes its picture's size
    if (c.staged) {
      const std::string folder = c.kind == 6 ? "dar\\" : "pol\\";
      EXPECT_TRUE(traced("copy " + quoted(kDisc + "sound\\" + folder + c.staged) + " " +
                         quoted(kInstall + "sound\\" + c.staged)))
          << joined(events());
    }
    const std::string video = "video MCIWnd1 file " + quoted(kInstall + "video\\apporvan.avi");
    EXPECT_EQ(traced(video), c.appears);
    EXPECT_EQ(w.Boitedial.visible(), !c.appears);
    if (c.appears) {
      // The conversation starts at the video's end.
      EXPECT_EQ(w.playing_appearance, -1);
      w.MCIWnd1_ModeChange(kStopped);
      EXPECT_TRUE(w.Boitedial.visible());
      EXPECT_EQ(w.Boitedial.top(), 0);
    }
    EXPECT_TRUE(w.Phrases(1).enabled());
    EXPECT_EQ(traced(sound("orv.wav", 1)), c.kind == 0);
    EXPECT_EQ(w.PNJ.caption(), c.first);
    EXPECT_TRUE(reached_unbuilt().empty()) << joined(reached_unbuilt());

    // Meanwhile the quick save, the quick load, the menu key and the menu icon do nothing.
    for (int key : {plat::kKeyF2, plat::kKeyF1, plat::kKeyEscape}) w.Form_KeyDown(key, 0);
    w.Ikones_MouseUp(0, 1, 0, 150, 90);
    const std::vector<std::string> all = events();
    EXPECT_FALSE(traced("load Introd"));
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const std::string& e) { return e.rfind("write ", 0) == 0; }),
              0);
  }
}

TEST_F(Dialogue, TheOpeningConversationStepByStep) {
  int64_t opened = -1;
  const std::string trace = play(
      [&] {
        fill_table();
        g.dialog_kind = 0;
        g.lab_exit_locked = 0;
        opened = plat::now_ms();
        display_dialog();  // the appearance video (not on this machine) ends at once
      },
      {"wait 2", kFirstChoice, "wait 4", kFirstChoice, "wait 3", kFirstChoice, "wait 6",
       kFirstChoice, "wait 6"});
  const auto sounds = timed(trace, "sound");
  Game& w = game();

  // The greeting: his voice straight after the appearance, the words 0.3 s later, node 1's
  // choices.
  const int64_t greeting = time_of(sounds, sound("orv.wav", 1));
  ASSERT_GE(greeting, opened) << trace;
  EXPECT_EQ(when_shown(greeting, "[Je vous attendais] 1:Q1 2:Q2"), 300);

  // A step: the player's line (half a second), a quarter second, the answer's voice, its text
  // 0.2 s later, two beats of 0.725 s, the next node's choices.
  const int64_t asked = time_of(sounds, sound("_q1.wav", 2));
  ASSERT_GT(asked, greeting) << trace;
  EXPECT_EQ(time_of(sounds, sound("a1.wav", 1)) - asked, 750);
  auto step = shown_from(asked);
  step.resize(std::min<size_t>(step.size(), 4));
  EXPECT_EQ(step, (std::vector<std::pair<int64_t, std::string>>{
                      {0, "[]"}, {750, "-"}, {950, "[A1]"}, {2200, "[A1] 1:Q3"}}));

  // A count of 1: no beat, and his words never show.
  const int64_t no_beat = time_of(sounds, sound("_q3.wav", 2));
  ASSERT_GT(no_beat, asked);
  step = shown_from(no_beat);
  step.resize(std::min<size_t>(step.size(), 2));
  EXPECT_EQ(step, (std::vector<std::pair<int64_t, std::string>>{{0, "[]"}, {750, "- 1:Q9"}}));

  // Node 9: the kidnapping plays after the answer's beats, then node 10's choice.
  const int64_t kidnap = time_of(timed(trace, "video"),
                                 "video MCIWnd1 file " + quoted(kInstall + "video\\enleve.avi"));
  const int64_t node9 = time_of(sounds, sound("_q9.wav", 2));
  ASSERT_GT(node9, no_beat);
  EXPECT_GE(kidnap - node9, 750 + 4 * 725) << trace;
  const int64_t last = time_of(sounds, sound("_q10.wav", 2));
  ASSERT_GT(last, kidnap) << trace;

  // The end: the box closes 2 s after the last answer's beats and the way out is open.
  step = shown_from(last);
  ASSERT_FALSE(step.empty());
  EXPECT_EQ(step.back(), std::make_pair(int64_t{750 + 2 * 725 + 2000}, std::string("closed")));
  EXPECT_EQ(w.dialog_open, 0);
  EXPECT_EQ(g.lab_exit_open, -1);
  EXPECT_EQ(g.zone_targets[4], "labo_out");
}

TEST_F(Dialogue, TheLastNodeOpensTheWayOutOrTheLockedDoor) {
  const std::pair<int16_t, const char*> cases[] = {{0, "labo_out"}, {-1, "laboxi"}, {1, "laboxi"}};
  Game& w = game();
  for (auto [locked, target] : cases) {
    fresh();
    fill_table();
    g.dialog_kind = 0;
    g.lab_exit_locked = locked;
    w.dialog_open = -1;
    w.Boitedial.set_visible(true);
    w.dialog_node = 10;
    const int64_t start = plat::now_ms();
    w.Phrases_Click(1);
    EXPECT_EQ(plat::now_ms() - start, 500 + 250 + 2 * 725 + 2000);  // his voice, the answer, 2 s
    EXPECT_EQ(g.zone_targets[4], target);
    EXPECT_FALSE(w.Boitedial.visible());
    EXPECT_EQ(w.dialog_node, -1);
    EXPECT_EQ(w.next_node, -1);
  }
}

TEST_F(Dialogue, AClickDuringAStepIsIgnored) {
  int second_steps = 0;
  const std::string trace = play(
      [&] {
        Game& w = game();
        fill_table();
        g.dialog_kind = 0;
        w.dialog_node = 1;
        w.Boitedial.set_visible(true);
        p_copy();
        present_frames_to([&](const plat::Surface&) {
          // A click that arrives while the step runs: the guard turns it away.
          if (w.choice_busy == 0 || second_steps > 0) return;
          ++second_steps;
          w.Phrases_Click(2);
        });
        w.Phrases_Click(1);
        EXPECT_EQ(w.dialog_node, 3);
        EXPECT_EQ(w.chosen_phrase, 1);
        EXPECT_EQ(w.choice_busy, 0);
      },
      {});
  EXPECT_EQ(second_steps, 1);
  EXPECT_EQ(trace.find(sound("_q2.wav", 2)), std::string::npos);
  EXPECT_NE(trace.find(sound("_q1.wav", 2)), std::string::npos);
}

TEST_F(Dialogue, SingleExchangesCloseOnTheReply) {
  struct Case {
    int kind;
    bool inter;  // the kind-3 exchange goes on to the information centre
    int16_t warned;
  };
  const Case cases[] = {{1, false, 0}, {2, false, 0},  {3, true, 0},
                        {5, false, 0}, {12, false, 0}, {13, false, -1}};
  Game& w = game();
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    fresh();
    g.dialog_kind = static_cast<int16_t>(c.kind);
    w.dialog_open = -1;
    w.Boitedial.set_visible(true);
    w.reply_voice = kInstall + "sound\\_ok.wav";
    w.Phrases(1).set_caption("Ok");
    w.Phrases_Click(1);
    EXPECT_TRUE(traced(sound("_ok.wav", 2))) << joined(events());
    EXPECT_EQ(w.Phrases(1).caption(), "");
    EXPECT_FALSE(w.Boitedial.visible());
    EXPECT_EQ(w.dialog_open, 0);
    EXPECT_EQ(w.playing_inter, c.inter ? -1 : 0);
    EXPECT_EQ(g.death_warning_given, c.warned);
  }
}

TEST_F(Dialogue, TheCellConversationRunsItsLinesDownAndClosesOnTheCell) {
  Game& w = game();
  fresh();
  g.dialog_kind = 6;
  w.Boitedial.set_visible(true);
  w.dialog_open = -1;
  const char* darek[] = {"d0", "d1", "d2", "d3", "d4", "d5"};
  const int16_t counts[] = {0, 4, 14, 12, 8, 3};
  const char* player[] = {"p0", "p1", "p2", "p3", "p4"};
  for (int i = 0; i <= 5; ++i) {
    w.npc_lines.set(i, darek[i]);
    w.npc_line_lengths.set(i, counts[i]);
  }
  for (int i = 0; i <= 4; ++i) w.player_lines.set(i, player[i]);
  w.npc_line_index = 5;
  w.player_line_count = 5;
  w.Phrases(1).set_caption("p4");

  for (int click = 1; click <= 5; ++click) {
    SCOPED_TRACE("click " + std::to_string(click));
    const int k = 5 - click;  // the player's line spoken, and Darek's answer
    start_trace();
    const int64_t start = plat::now_ms();
    w.Phrases_Click(1);
    EXPECT_EQ(events().front(), sound("6" + std::to_string(k) + ".wav", 2));
    EXPECT_TRUE(traced(sound("_d" + std::to_string(k) + ".wav", 1)));
    // Darek's beats of 0.525 s and a last quarter second; his last line has no beat, and the
    // cell's scene read settles.
    EXPECT_EQ(plat::now_ms() - start, beats_of(counts[k]) * 525 + 250 + (click == 5 ? 5 : 0));
    EXPECT_EQ(w.PNJ.caption(), darek[k]);
    if (click < 5) {
      EXPECT_EQ(w.Phrases(1).caption(), player[k - 1]);
      EXPECT_TRUE(w.Phrases(1).visible());
      EXPECT_TRUE(w.Boitedial.visible());
    }
  }
  EXPECT_FALSE(w.Phrases(1).visible());
  EXPECT_FALSE(w.Boitedial.visible());
  EXPECT_EQ(w.dialog_open, 0);
  EXPECT_TRUE(traced(shown(kLabo, "PRISON07"))) << joined(events());
}

TEST_F(Dialogue, CellsOutsideTheTablesReadAsEmpty) {
  Game& w = game();
  fresh();
  fill_table();
  g.dialog_kind = 0;
  w.Boitedial.set_visible(true);

  // Node 3 has one choice: its second is an empty cell, no voice, no text, no wait but the
  // quarter second, and node 0 has no choices.
  w.dialog_node = 3;
  int64_t start = plat::now_ms();
  w.Phrases_Click(2);
  EXPECT_EQ(plat::now_ms() - start, 250);
  EXPECT_TRUE(events().empty()) << joined(events());
  EXPECT_EQ(w.dialog_node, 0);
  EXPECT_FALSE(w.Phrases(1).visible());
  EXPECT_FALSE(w.Phrases(2).visible());

  // A node past the table's end.
  w.dialog_node = 11;
  p_copy();
  EXPECT_FALSE(w.Phrases(1).visible());
  w.Phrases_Click(1);
  EXPECT_EQ(w.dialog_node, 0);

  // The cell conversation clicked past its last line.
  g.dialog_kind = 6;
  w.npc_line_index = 0;
  w.player_line_count = 0;
  w.npc_lines.set(0, "d0");
  start = plat::now_ms();
  w.Phrases_Click(1);
  EXPECT_EQ(w.PNJ.caption(), "");
  EXPECT_EQ(plat::now_ms() - start, 250 + 5);  // a quarter second, then the cell's scene settles

  // Writes outside the ranges go nowhere.
  w.choice_text.set(3, 1, "x");
  w.choice_text.set(1, 11, "x");
  w.npc_lines.set(6, "x");
  EXPECT_EQ(w.choice_text(3, 1), "");
  EXPECT_EQ(w.choice_text(1, 11), "");
  EXPECT_EQ(w.npc_lines(6), "");
  EXPECT_EQ(w.choice_text(1, 1), "Q1");
}

TEST_F(Dialogue, TheHoveredChoiceLightsUpAndTheBoxDimsBoth) {
  play(
      [] {
        Game& w = game();
        w.Boitedial.move(0, 0);
        w.Boitedial.set_visible(true);
        for (int i = 1; i <= 2; ++i) {
          w.Phrases(i).set_caption("choice");
          w.Phrases(i).set_visible(true);
          w.Phrases(i).set_enabled(true);
        }
        auto move_to = [](int x, int y) {
          plat::dispatch_input({plat::InputEvent::MouseMove, x, y, 0, 0, 0});
        };
        move_to(328, 486);  // over the first choice
        EXPECT_EQ(w.Phrases(1).fore_color(), kLitInk);
        EXPECT_EQ(w.Phrases(2).fore_color(), kInk);
        move_to(328, 536);  // over the second
        EXPECT_EQ(w.Phrases(1).fore_color(), kInk);
        EXPECT_EQ(w.Phrases(2).fore_color(), kLitInk);
        move_to(328, 300);  // over the box's picture
        EXPECT_EQ(w.Phrases(1).fore_color(), kInk);
        EXPECT_EQ(w.Phrases(2).fore_color(), kInk);
      },
      {});
}

TEST_F(Dialogue, TheMouthOpensAndThePortraitTalksWithoutAVoice) {
  std::vector<std::pair<int64_t, int>> faces;  // when, which frame
  play(
      [&] {
        Game& w = game();
        g.player_char = "ALIC";
        w.Alice(0).set_picture(solid(4, 4, 0xFF000010));
        w.Alice(1).set_picture(solid(4, 4, 0xFF000011));
        w.Portrait.set_picture(nullptr);
        mouth();
        EXPECT_EQ(w.Portrait.picture(), w.Alice(1).picture());
        w.Portrait.set_picture(nullptr);
        present_frames_to([&](const plat::Surface&) {
          const int frame = w.Portrait.picture() == w.Alice(1).picture()   ? 1
                            : w.Portrait.picture() == w.Alice(0).picture() ? 0
                                                                           : -1;
          if (faces.empty() || faces.back().second != frame)
            faces.emplace_back(plat::now_ms(), frame);
        });
        const int64_t start = plat::now_ms();
        pj_talk();
        for (auto& f : faces) f.first -= start;
        EXPECT_EQ(w.Portrait.picture(), w.Alice(0).picture());
      },
      {});
  EXPECT_EQ(faces, (std::vector<std::pair<int64_t, int>>{
                       {0, 1}, {125, 0}, {500, 1}, {675, 0}, {800, 1}, {925, 0}}));
}

}  // namespace
}  // namespace orv
