// The laboratory enigmas window's tests' common ground: a machine with the data disc's drive,
// the window answering with the test's own answers for the test's length, and the window opened
// on a fresh record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/state.h"
#include "objects/ngma.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"

namespace orv::testing {

class EnigmasTest : public ::testing::Test {
 protected:
  explicit EnigmasTest(const PuzzleAnswers& answers) : answers_(&answers) {}

  void SetUp() override {
    machine.add_drive('D');
    ngma().answers = answers_;
  }
  void TearDown() override { ngma().answers = &puzzle_answers(); }

  // Inside a running program: a fresh record with the usual folders, then the window opened for
  // `enigma` with the record's `enigma_solved` and fast scroll option.
  static void open_window(int enigma, int16_t solved = 0, int16_t fast_scroll = 0) {
    g = GameState{};
    g.install_dir = kInstall;
    g.disc_dir = "D:\\OZMIRE\\";
    g.current_enigma = static_cast<int16_t>(enigma);
    g.opt_fast_scroll = fast_scroll;
    g.enigma_solved = solved;
    open_ngma();
  }
  // The window opened so, headless with the script; the whole trace.
  std::string play_window(int enigma, const std::vector<std::string>& script, int16_t solved = 0,
                          int16_t fast_scroll = 0) {
    return run_headless(machine, script, [&] { open_window(enigma, solved, fast_scroll); });
  }

  Machine machine;

 private:
  const PuzzleAnswers* answers_;
};

}  // namespace orv::testing
