/*
 * Runs the travel map from opening to choice. Form_Load clears the destination flags, lays the
 * hotspots out from kMapHotspots and then blocks in the modal show; Form_Activate centres the map
 * and lets carte start the music and reveal it. While it is open, mouse moves scroll Back1 or name
 * the place under the pointer. Label1_Click sets one destination flag in g and unloads the window,
 * after which the caller reads the flag.
 */
#include "engine/lieux.h"

#include "engine/game.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"

namespace orv {
namespace {

constexpr int kMapWidth = 1280, kMapHeight = 450;
constexpr int kTitleTop = 544;
constexpr uint32_t kTitleColour = plat::rgb(189, 165, 132);
// The map scrolls while the pointer is this close to the window's left edge, or this far right.
constexpr int kLeftEdge = 8;
constexpr int kRightEdge = 777;

// The hotspots: their titles, their rectangles in map pixels and the flags they set.
// clang-format off
constexpr MapHotspot kMapHotspots[Lieux::kHotspots] = {
    // index, title, left, top, width, height, flag
    {0,  "La Maison de Jean Vernon", 810,  348, 60,  28, &GameState::dest_maison},
    {1,  "Sainte-Marie les Eaux",    380,  300, 50,  50, &GameState::dest_eaux},
    {2,  "Saint-Paul de Poitou",     490,  380, 100, 40, &GameState::dest_stpaul},
    {3,  "Saint-Hermon",             770,  312, 80,  22, &GameState::dest_rouille},
    {4,  "Cimetière de Morland",     1140, 340, 50,  50, &GameState::dest_cimetiere},
    {5,  "Château de Vallorge",      900,  270, 70,  40, &GameState::dest_chateau},
    {6,  "Le Cheval Blanc",          830,  270, 60,  40, &GameState::dest_cheval},
    {7,  "Le Bois de la Vierge",     1100, 400, 180, 50, &GameState::dest_vierge},
    {8,  "Saint-Maxime",             280,  360, 100, 50, &GameState::dest_maxime},
    {9,  "Le vieux Marché",          620,  400, 80,  40, &GameState::dest_marche},
    {10, "La Grotte de l'Archer",    1015, 335, 85,  40, &GameState::dest_archer},
    {11, "Sainte-Véronique",         210,  350, 60,  40, &GameState::dest_veronique},
    {12, "Saint-Martin",             280,  330, 80,  25, &GameState::dest_martin},
};
// clang-format on

}  // namespace

Lieux::Lieux()
    : plat::Form("Lieux"),
      Back1(*this, "Back1"),
      Label1(*this, "Label1", 0, kHotspots - 1, &Back1),
      Titre(*this, "Titre") {
  // The handlers capture this, so the window must stay at one address while its controls live;
  // lieux() keeps it in a static. Each label's handlers also copy their index, which outlives the
  // loop.
  Back1.on_mouse_move = [this](int b, int s, float x, float y) { Back1_MouseMove(b, s, x, y); };
  Back1.on_click = [this] { Back1_Click(); };
  Label1.for_each([this](int i, plat::Label& l) {
    l.on_mouse_move = [this, i](int b, int s, float x, float y) {
      Label1_MouseMove(i, b, s, x, y);
    };
    l.on_click = [this, i] { Label1_Click(i); };
  });
}

void Lieux::design() {
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(plat::rgb(0, 0, 0));
  set_mouse_pointer(plat::kPointerCustom);
  key_preview = true;
  Back1.move(0, 0, kMapWidth, kMapHeight);
  Back1.set_back_color(plat::rgb(0, 0, 0));
  Back1.set_mouse_pointer(plat::kPointerCustom);
  Back1.set_visible(false);
  Label1.for_each([](int, plat::Label& l) {
    l.opaque = false;
    l.set_font("Arial", 8.25f);
  });
  Titre.opaque = false;
  Titre.set_auto_size(true);
}

void Lieux::Form_Load() {
  Game& w = game();
  w.Boitedial.set_visible(false);
  stop_music();
  w.Gamer.set_enabled(false);
  g.house_music_on = 0;

  for (const MapHotspot& h : kMapHotspots) place_name[h.index] = h.title;
  place_name[kHotspots] = "?????";
  Titre.set_font("Frankenstein", 20, false);
  Titre.set_fore_color(kTitleColour);
  Titre.set_top(kTitleTop);

  // Makes all the labels visible, so hiding the cave has to come after this loop.
  Label1.for_each([](int, plat::Label& l) {
    l.set_font("Arial", l.font().size_pt);
    l.set_auto_size(false);
    l.set_visible(true);
    l.set_caption("       ");
  });

  g.chalice_just_taken = 0;
  // Each row holds a pointer to its GameState flag. Clearing them all here means that the one set
  // by Label1_Click is the only one set afterwards.
  for (const MapHotspot& h : kMapHotspots) g.*h.chosen = 0;
  g.open_marche = -1;
  g.open_maxime = -1;
  place_chosen = false;

  if (g.cave_exit_found == 0) Label1(kCave).set_visible(false);

  for (const MapHotspot& h : kMapHotspots) {
    // The first index is 1 for left and 2 for top, and row 0 stays unused: the hotspot with index
    // 4 gets place_pos[1][4] = 1140 and place_pos[2][4] = 340.
    place_pos[1][h.index] = h.left;
    place_pos[2][h.index] = h.top;
    Label1(h.index).move(place_pos[1][h.index], place_pos[2][h.index], h.width, h.height);
  }

  // The call returns only when the window closes, so all set-up has to stand before it.
  show(true);
}

void Lieux::Form_Activate() {
  // The map may be wider than the window, which makes left negative: a width of 800 gives (800 -
  // 1280) / 2 = -240.
  Back1.move((width() - kMapWidth) / 2, (height() - kMapHeight) / 2);
  Titre.set_top(kTitleTop);
  centre_title();
  carte();
}

void Lieux::carte() {
  play_wave(g.install_dir + "sound\\music.wav", 9);
  attente(1);
  plat::do_events();
  // Positioned while still hidden, so that the map first appears already centred.
  Back1.move((width() - kMapWidth) / 2, (height() - kMapHeight) / 2);
  plat::do_events();
  Back1.set_visible(true);
}

// Titre sizes itself to its caption, so this has to run again after each change of text.
void Lieux::centre_title() { Titre.set_left((width() - Titre.width()) / 2); }

// Every movement near an edge scrolls the map by one pixel, as far as its edge.
void Lieux::Back1_MouseMove(int, int, float x, float) {
  Titre.set_caption("");
  // x is counted from the map's own left edge; adding Back1.left() gives the place in the window.
  // With the map at -240, x = 245 gives 5, which is within kLeftEdge, so the map moves to -239. At
  // left 0 it stops.
  const int pointer_x = static_cast<int>(x) + Back1.left();
  if (pointer_x <= kLeftEdge && Back1.left() < 0)
    Back1.set_left(Back1.left() + 1);
  else if (pointer_x >= kRightEdge && Back1.left() + Back1.width() >= plat::kScreenWidth - 1)
    Back1.set_left(Back1.left() - 1);
}

void Lieux::Back1_Click() {}

void Lieux::Label1_MouseMove(int index, int, int, float, float) {
  Label1(index).zorder(0);
  Titre.set_caption(place_name[index]);
  centre_title();
  plat::do_events();
}

void Lieux::Form_MouseMove(int, int, float, float) { Titre.set_caption(""); }

void Lieux::Form_KeyDown(int&, int) {}

void Lieux::Label1_Click(int index) {
  // One choice per opening: the events let run below may bring a second click.
  if (place_chosen) return;
  // Returning before place_chosen is set leaves the opening free for another choice.
  if (index == kCave && g.cave_exit_found == 0) return;
  place_chosen = true;
  // The row is found by position here but by h.index in Form_Load, so the table must stay in index
  // order.
  g.*kMapHotspots[index].chosen = -1;

  Titre.set_visible(false);
  plat::do_events();
  plat::do_events();
  Back1.set_picture(nullptr);
  attente(2);
  plat::do_events();

  play_wave(g.install_dir + "sound\\vide._", 0);
  unload();
}

std::span<const MapHotspot> map_hotspots() { return kMapHotspots; }

// One window serves every opening and is built on the first call; place_chosen and the flags
// therefore carry over until Form_Load resets them.
Lieux& lieux() {
  static Lieux window;
  return window;
}

}  // namespace orv
