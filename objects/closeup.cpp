#include "objects/closeup.h"

#include "engine/game.h"
#include "engine/pointer.h"
#include "engine/scene_display.h"
#include "engine/state.h"
#include "platform/app.h"

namespace orv {
namespace {

constexpr int kMetalSphere = 17;
constexpr int kPentacle = 18;
constexpr int kMagicParchment = 20;
// The close-up panel and its picture's place on it.
constexpr int kPanelWidth = 800, kPanelHeight = 600;
constexpr int kPictureLeft = 80, kPictureTop = 60, kPictureWidth = 640, kPictureHeight = 480;
// Below this height of the close-up a click puts it away and keeps the object chosen.
constexpr float kKeepAbove = 500;

// Objects without a close-up: the two keys and the stones.
bool has_no_closeup(int n) { return n == 1 || n == 6 || n == 15; }

// The pentacle's marks show until the knock-out at the rust works is over, the stolen objects are
// recovered and the pentagram piece has been given up.
bool pentacle_marks_due() {
  return g.rouille_knockout_done != -1 || g.objects_recovered != -1 || g.pentagram_held != 0;
}

struct Closeup {
  int object;
  const char* picture;  // below the disc's folder
};
struct Overlay {
  int image;  // element of Image11
  int x, y;   // its top-left corner on the panel
  bool (*due)();
};

// clang-format off
// The close-up of each object; the metal sphere's and the pentacle's follow below.
const Closeup kCloseups[] = {
    {2,  "chateau\\calice.bit"},
    {3,  "archer\\pentagon.bit"},
    {4,  "marche\\parchemin.bit"},
    {5,  "chateau\\plan.bit"},
    {7,  "rouille\\journalzoom.bit"},
    {8,  "martin\\pots.bit"},
    {9,  "maison\\flacons.bit"},
    {10, "archer\\pentag.bit"},
    {11, "rouille\\verre.bit"},
    {12, "rouille\\verre1.bit"},
    {13, "morland\\mbig.bit"},
    {14, "maison\\omax.bit"},
    {16, "maxime\\book.bit"},
    {19, "labo\\pentacoffre.bit"},
    {20, "labo\\parchmag.bit"},
};

// The metal sphere by its metal (sphere_metal 1 to 4).
const char* const kSpheres[] = {"labo\\plomb.bit", "labo\\bronze.bit", "labo\\argent.bit", "labo\\or.bit"};

// The magic parchment's marks of what is still to be found, in the order they are painted.
const Overlay kOverlays[] = {
    // image, x, y, due while ...
    {11, 320, 146, [] { return g.inter_reached == 0; }},
    {0,  349, 201, [] { return pentacle_marks_due() && g.pentacle_pieces != 4; }},
    {1,  371, 314, [] { return pentacle_marks_due() && g.pentagram_held == 0; }},
    {2,  259, 195, [] { return g.flasks_held == 0; }},
    {3,  473, 212, [] { return g.flasks_held == 0; }},
    {4,  312, 427, [] { return g.flasks_held == 0; }},
    {5,  263, 104, [] { return g.goblets_held == 0; }},
    {6,  368,  85, [] { return g.goblets_held == 0; }},
    {7,  497, 104, [] { return g.goblets_held == 0; }},
    {8,  258, 387, [] { return g.goblets_held == 0; }},
    {9,  487, 386, [] { return g.goblets_held == 0; }},
    {10, 313, 456, [] { return g.glass_state != 2; }},
};
// clang-format on

}  // namespace

std::string closeup_picture(int n) {
  if (n == kMetalSphere) {
    const int metal = g.sphere_metal;
    return metal >= 1 && metal <= 4 ? kSpheres[metal - 1] : "";
  }
  if (n == kPentacle) return "labo\\pentakle" + std::to_string(g.pentacle_pieces) + ".bit";
  for (const Closeup& c : kCloseups)
    if (c.object == n) return c.picture;
  return "";
}

std::vector<int> parchment_overlays() {
  std::vector<int> due;
  for (const Overlay& o : kOverlays)
    if (o.due()) due.push_back(o.image);
  return due;
}

void show_document(int n) {
  if (has_no_closeup(n) || g.closeup_shown == -1) return;
  Game& w = game();

  // The picture comes through the video layer, which stays hidden.
  const std::string picture = closeup_picture(n);
  w.Savepic.auto_size = true;
  w.Savepic.set_picture(picture.empty() ? nullptr : plat::load_picture(g.disc_dir + picture));
  if (n == 5) g.martin_plan_taken = -1;

  w.Disp_Object.move(0, 0, kPanelWidth, kPanelHeight);
  w.Disp_Object.paint_picture(w.Savepic.picture(), kPictureLeft, kPictureTop, kPictureWidth,
                              kPictureHeight);
  w.Disp_Object.set_mouse_icon(w.Image1(0).picture());
  w.Savepic.set_picture(nullptr);
  w.Savepic.auto_size = false;

  if (n == kMagicParchment) {
    for (const Overlay& o : kOverlays)
      if (o.due()) w.Disp_Object.paint_picture(w.Image11(o.image).picture(), o.x, o.y);
  }

  w.Disp_Object.set_visible(true);
  plat::do_events();
  g.closeup_shown = -1;
  // Whether its click keeps the object follows where the pointer is now, as a move there would
  // set it, not where it was over an earlier close-up.
  const float y = static_cast<float>(plat::pointer_position().y - w.Disp_Object.screen_y());
  w.closeup_keep = y < kKeepAbove ? -1 : 0;
}

void Game::Disp_Object_MouseMove(float, float y) {
  const bool keep = y < kKeepAbove;
  Disp_Object.set_mouse_icon(Image1(keep ? 5 : 0).picture());  // pointing hand, down arrow
  closeup_keep = keep ? -1 : 0;
}

void Game::Disp_Object_Click() {
  if (g.closeup_shown != -1) return;
  g.closeup_shown = 0;
  show_scene(g.scene_names[1] + ".txt");
  Disp_Object.set_picture(nullptr);
  Disp_Object.set_visible(false);
  plat::do_events();
  if (closeup_keep == -1) return;  // the next scene click uses the object
  g.selected_slot = -1;
  set_scene_pointer(Image1(2).picture());
}

}  // namespace orv
