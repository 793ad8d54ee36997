/*
 * Chooses the pointer's picture and lights the turn arrows as the mouse moves over the play
 * screen. Plan_MouseMove stores the position in g, then takes the first case that fits: locked
 * input, a selected object, a zone, a ready vehicle, the plain pointer. The remaining handlers
 * turn the scene, drag Picture2 inside its frame and let the portrait answer a click.
 */
#include "engine/pointer.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/rules.h"
#include "engine/scene_display.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "objects/animations.h"
#include "objects/inventory.h"
#include "platform/app.h"
#include "platform/text.h"
#include "scenes/cursors.h"

namespace orv {
namespace {

using namespace rules;

// The scenes where the arrows neither show nor turn.
// clang-format off
const std::vector<Rule> kNoTurnScenes = {
    // number, key, zone, when, then do, and ...
    {1, Scene("STARTAL").in("MAISON"), AnyZone, nullptr, nullptr, Ends},
    {2, Scene("CHAT203", "CHAT205", "CHAT207", "CHAT209", "CHAT215", "CHAT217").in("CHATEAU"), AnyZone, nullptr, nullptr, Ends},
    {3, SceneContains("SALLE").in("LABO"), AnyZone, [] { return current_scene() != "SALLE5Z"; }, nullptr, Ends},
    {4, Scene("JOURNAL").in("ROUILLE"), AnyZone, nullptr, nullptr, Ends},
};
// clang-format on

// Picture2 keeps at least this many pixels inside its frame while it is dragged.
constexpr int kMinimapKeptInside = 16;

// In zone_rects the first index is 1 left, 2 top, 3 right, 4 bottom, and the edges count as
// inside. With left 100, right 150 and margin 5, x from 95 to 155 is accepted.
bool within(float x, float y, int zone, int margin) {
  const auto& r = g.zone_rects;
  return r[1][zone] - margin <= x && x <= r[3][zone] + margin && r[2][zone] - margin <= y &&
         y <= r[4][zone] + margin;
}

// The turn arrows show nothing until hovered.
void clear_arrows() {
  Game& w = game();
  w.Image6(2).set_picture(nullptr);
  w.Image6(3).set_picture(nullptr);
}

// The icon bar with no icon lit.
void icon_bar_unlit() {
  Game& w = game();
  w.Ikones(0).set_picture(w.Ikones(5).picture());
}

// Only -1 counts as locked; any other value, even a nonzero one, does not.
bool locked(int16_t flag) { return flag == -1; }

}  // namespace

// Zones are numbered from 1, which leaves 0 to mean none. Where zones overlap, the lowest number
// wins.
int zone_at(float x, float y, int margin) {
  // A damaged descriptor may claim more zones than the scene state holds.
  const int count = std::clamp<int>(g.zone_count, 0, static_cast<int>(g.zone_targets.size()) - 1);
  for (int zone = 1; zone <= count; ++zone)
    if (within(x, y, zone, margin)) return zone;
  return 0;
}

void set_scene_pointer(const plat::Picture& picture) {
  auto& panel = game().Plan(1);
  panel.set_mouse_pointer(plat::kPointerCustom);
  panel.set_mouse_icon(picture);
}

bool turning_impossible() { return first_match(kNoTurnScenes) != nullptr; }

// Uses the bare rectangles, without the margin Plan_MouseMove adds. With no zones the pointer is
// left as it is.
void retest(float x, float y) {
  if (g.zone_count == 0) return;
  if (int zone = zone_at(x, y, 0))
    select_cursor(zone);
  else
    set_scene_pointer(game().Image1(2).picture());
  plat::do_events();
}

void Game::Plan_MouseMove(int, int, int, float x, float y) {
  clear_arrows();
  icon_bar_unlit();
  // Stored before the lock test, so the last position stays current even while input is locked.
  g.last_x = x;
  g.last_y = y;
  if (locked(g.input_lock) || locked(g.short_lock)) return;

  // A selected object takes precedence: its cursor stays even over a zone, and no zone cursor is
  // chosen.
  if (g.selected_slot >= 0) {
    const int object = selected_object();
    set_scene_pointer(object != 0 ? objcur(object).picture() : nullptr);
    return;
  }

  if (g.zone_count != 0) {
    if (int zone = zone_at(x, y, kZoneMargin)) {
      select_cursor(zone);
      if (g.attr_perception > 82) quilian(x, y);
      return;
    }
  }

  // Reset before velo_cursor has its turn; if that returns false, the plain pointer follows.
  g.travel_cursor_shown = 0;
  if (g.vehicle_ready == -1 && velo_cursor(y)) return;
  set_scene_pointer(Image1(2).picture());
}

void Game::Image6_MouseMove(int arrow, int, int, float, float) {
  if (Savepic.visible() || arrow == 0) return;
  if (turning_impossible()) {
    clear_arrows();
    return;
  }
  // Pan scenes have arrows of their own.
  const bool pan_scene = g.scene_kind == "-";
  if (arrow == 2) Image6(2).set_picture(Image6(pan_scene ? 5 : 4).picture());
  if (arrow == 3) Image6(3).set_picture(Image6(pan_scene ? 7 : 6).picture());
}

void Game::Image6_Click(int arrow) {
  // Drops a click that arrives while an earlier one is still inside Click_Ima6, for instance
  // through events handled there.
  if (arrow_busy) return;
  const BusyFlag busy(arrow_busy);
  Click_Ima6(arrow);
}

void Game::Image6_MouseUp(int arrow, int, int, float, float) {
  if (arrow != 0) clear_arrows();
}

void Game::Form_MouseMove(int, int, float, float) {
  clear_arrows();
  icon_bar_unlit();
}

void Game::Picture2_MouseDown(int, int, float x, float y) {
  g.drag_x = plat::to_int16_clamped(x);
  g.drag_y = plat::to_int16_clamped(y);
}

void Game::Picture2_MouseMove(int button, int, float x, float y) {
  if (button != plat::kLeftButton) return;
  const int left = Picture2.left(), top = Picture2.top();
  // The pointer's distance from the grab point is added to the old left: grabbed at 10, now at 15,
  // with left 20, gives 25.
  const int new_left = static_cast<int>(plat::round_half_even(x - g.drag_x + left));
  const int new_top = static_cast<int>(plat::round_half_even(y - g.drag_y + top));
  const int keep = kMinimapKeptInside;
  // Each test also looks at the direction, so a picture at its limit can still be dragged back. A
  // refusal on one axis drops the whole move.
  if (new_top > top && top >= Picture1.height() - keep) return;
  if (new_left > left && left >= Picture1.width() - keep) return;
  if (new_top < top && top < 0 && top + Picture2.height() < keep) return;
  if (new_left < left && left < 0 && left + Picture2.width() < keep) return;
  Picture2.move(new_left, new_top);
}

void Game::Portrait_Click() {
  // No answer in these three places, on an info screen or in ZOOMDORT; elsewhere a random draw
  // picks one of two sounds.
  for (const char* word : {"LABO", "INTER", "VIRGIN"})
    if (in_place(word)) return;
  if (g.info_screen_active == -1 || current_scene() == "ZOOMDORT") return;
  const char* answer = plat::rnd() <= 0.5 ? "_oui.wav" : "_ok.wav";
  play(g.install_dir + "sound\\" + answer, 1);
}

}  // namespace orv
