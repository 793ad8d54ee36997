/*
 * Turns story progress into a number and a line on the play screen. A table pairs record fields
 * with weights; progres() sums them, stores the capped result and hands over to display_progres(),
 * which draws it if it differs from the score last drawn. Each sum starts from zero, so repeated
 * calls add no points and a field that falls back to 0 takes its points away.
 */
#include "engine/score.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/game.h"

namespace orv {
namespace {

// With every field at its largest the sum is 18320.
// clang-format off
constexpr ScoreWeight kWeights[] = {
    {&GameState::lab_chest_emptied,      100}, {&GameState::chalice_taken,          500},
    {&GameState::bureau08_seen,           10}, {&GameState::ligu_hole_opened,       500},
    {&GameState::victim_photo_seen,       10}, {&GameState::doc_saint_martin_read,  100},
    {&GameState::doc_darek_mail_read,     10}, {&GameState::martin_plan_taken,      100},
    {&GameState::grim04_seen,             50}, {&GameState::house_plan_taken,       100},
    {&GameState::ateli03_seen,           100}, {&GameState::second_visit_allowed,   200},
    {&GameState::journal_stage,          200}, {&GameState::bmw05_voice_played,     200},
    {&GameState::tarot_opened,            10}, {&GameState::key2_taken,             200},
    {&GameState::stones_held,             50}, {&GameState::victim_found,           300},
    {&GameState::morland_object_taken,   100}, {&GameState::vehicle_ready,          100},
    {&GameState::plant_list_found,       100}, {&GameState::stones_found,            10},
    {&GameState::pfo_seen,                50}, {&GameState::morland_note_read,       10},
    {&GameState::net_first_done,         100}, {&GameState::open_stpaul,            100},
    {&GameState::key1_taken,              10}, {&GameState::open_rouille,           500},
    {&GameState::journal_taken,           10}, {&GameState::open_chateau,           500},
    {&GameState::second_password_known,  200}, {&GameState::open_eaux,              150},
    {&GameState::doc_plants_read,         10}, {&GameState::open_cimetiere,         200},
    {&GameState::doc_essence_read,        10}, {&GameState::open_cheval,            150},
    {&GameState::fatal_fall_armed,       100}, {&GameState::open_vierge,            400},
    {&GameState::livre01_seen,            10}, {&GameState::open_maxime,            400},
    {&GameState::mail_seen,               10}, {&GameState::cave_exit_found,        400},
    {&GameState::goblets_held,          1000}, {&GameState::open_veronique,         150},
    {&GameState::flasks_held,            100}, {&GameState::open_martin,            400},
    {&GameState::rouil14a_seen,          100}, {&GameState::pentacle_pieces,       2000},
    {&GameState::pentagram_held,        1000}, {&GameState::doc_vatican_read,       100},
    {&GameState::pentagon_held,          500}, {&GameState::chat117_zone4_taken,    300},
};
// clang-format on

// A score above 22999 is held at 23000; the line is full from 20732 on.
constexpr int32_t kHighestKept = 22999, kHeldAt = 23000;
// The same x positions init_display() gives prfore; the right end is measured from kLineStart, so
// moving the line means changing both places.
constexpr int kLineStart = 688, kLineEnd = 761;
// Whole pixels only: 18320 points give 64 pixels, an end at x 752.
constexpr int32_t kPointsPerPixel = 284;

}  // namespace

std::span<const ScoreWeight> score_weights() { return kWeights; }

void progres() {
  // Summed in 32 bits: the values of an edited save times their weights overflow 16; held at the
  // highest score before it is kept.
  int32_t sum = 0;
  // Widened before the sign is dropped, so -32768 becomes 32768. A stage counts by its value: 2 in
  // journal_stage adds 400. The weights total 12020, which keeps even the most extreme fields
  // within 32 bits.
  for (const ScoreWeight& term : kWeights) sum += std::abs(int32_t{g.*term.field}) * term.weight;
  // The cap must precede the cast: 40000 cast directly would wrap to -25536.
  g.score = static_cast<int16_t>(sum > kHighestKept ? kHeldAt : sum);
  display_progres();
}

void display_progres() {
  // score_shown must differ for a redraw, so code that resets the labels has to change it too.
  if (g.score == 0 || g.score == g.score_shown) return;
  // Covers a score that was not set by progres().
  if (g.score > kHighestKept) g.score = kHeldAt;
  Game& w = game();
  w.prfore.set_visible(true);
  std::string digits = std::to_string(g.score);
  // Pads 950 to "00950"; the size test keeps the unsigned subtraction from wrapping.
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  w.Labelscore.set_caption(digits);
  w.Labelback.set_caption(digits);
  // At 23000 the division gives 80 pixels, past the line's end, so it stops at 761.
  const int end = std::min(kLineStart + g.score / kPointsPerPixel, kLineEnd);
  w.prfore.set_points(w.prfore.x1(), w.prfore.y1(), end, w.prfore.y2());
  g.score_shown = g.score;
}

}  // namespace orv
