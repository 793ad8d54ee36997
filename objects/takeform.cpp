#include "objects/takeform.h"

#include "engine/game.h"
#include "engine/scene_questions.h"
#include "engine/state.h"
#include "objects/closeup.h"
#include "objects/inventory.h"
#include "objects/tarot.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/media.h"

namespace orv {
namespace {

constexpr int kWindowWidth = 326;
constexpr int kWindowHeight = 363;
constexpr int kSlotWidth = 64;
constexpr int kSlotHeight = 48;
constexpr int kPentacle = 18;
// The highlight: the slot keeps only the colour bits that are not in this fill, its red.
constexpr uint32_t kHighlightFill = plat::rgb(0, 255, 255);
// The mouth's first tick, and its later ones (Marc speaks faster).
constexpr int kFirstTickMs = 100, kTickMs = 300, kMarcTickMs = 200;
// Sounds that start only when no other sound plays.
constexpr int kAsyncNotOverAnother = plat::kSoundAsync | plat::kSoundNoStop;

// What the character says of each object (files of the installation's sound folder, where the
// character's voices are staged) and for how many ticks the mouth moves.
struct Voice {
  const char* file;
  int16_t mouth;
};
// clang-format off
constexpr Voice kVoices[21] = {
    // object 0 .. 20
    {"vide._", 0},   {"_clf.wav", 2}, {"_cal.wav", 2}, {"_grp.wav", 4},    {"_pla.wav", 2},
    {"_pla.wav", 2}, {"_clf.wav", 2}, {"vide._", 0},   {"_gob.wav", 3},    {"_pot.wav", 3},
    {"_ptp.wav", 4}, {"_ver.wav", 2}, {"_ver.wav", 2}, {"_tmb.wav", 4},    {"_pla.wav", 2},
    {"_3pr.wav", 2}, {"_luc.wav", 2}, {"sphere.wav", 2}, {"_5metal.wav", 4}, {"vide._", 0},
    {"_pla.wav", 2},
};
// clang-format on

}  // namespace

Takeform::Takeform()
    : plat::Form("Takeform"),
      Picture3(*this, "Picture3"),
      Picture1(*this, "Picture1", -1, &Picture3),
      Picture2(*this, "Picture2", 0, 15, &Picture1),
      Shape1(*this, "Shape1", {}),
      Image1(*this, "Image1", 0, 20, &Picture3),
      Image2(*this, "Image2", 1, 4, &Picture3),
      Timer1(*this, "Timer1") {
  // Each highlight covers its slot.
  for (int s = 0; s <= 15; ++s) Shape1.add(*this, "Shape1", s, &Picture2(s));
  Picture2.for_each([this](int s, plat::PictureBox& slot) {
    slot.on_mouse_up = [this, s](int button, int, float, float) { Picture2_MouseUp(s, button); };
    slot.on_mouse_move = [this, s](int, int, float, float) { Picture2_MouseMove(s); };
  });
  Picture1.on_mouse_move = [this](int, int, float, float) { Picture1_MouseMove(); };
  Picture3.on_mouse_move = [this](int, int, float, float) { Picture3_MouseMove(); };
  Picture3.on_click = [this] { Picture3_Click(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
}

void Takeform::design() {
  key_preview = true;
  set_back_color(plat::rgb(0, 0, 0));
  move(0, 0, kWindowWidth, kWindowHeight);
  Picture3.move(0, 0, 329, 369);
  Picture3.set_back_color(plat::rgb(0, 0, 0));
  Picture1.move(32, 144, 257, 193);
  Picture1.set_back_color(plat::rgb(0, 0, 0));
  Picture2.for_each([](int s, plat::PictureBox& slot) {
    slot.move(kSlotWidth * (s % 4), kSlotHeight * (s / 4), kSlotWidth, kSlotHeight);
    slot.set_back_color(plat::rgb(0, 0, 0));
  });
  Shape1.for_each([](int, plat::Shape& highlight) {
    highlight.move(0, 0, kSlotWidth, kSlotHeight);
    highlight.filled = true;
    highlight.fill_color = kHighlightFill;
    highlight.bordered = false;
    highlight.draw_mode = plat::kMaskNotPen;
    highlight.set_visible(false);
  });
  Image1.for_each([](int, plat::Image& picture) { picture.set_visible(false); });
  Image2.for_each([](int, plat::Image& picture) { picture.set_visible(false); });
  Timer1.set_enabled(false);
}

void Takeform::Form_Load() {
  last_slot = -1;
  for (int n = 0; n <= kLastObject; ++n) {
    obj_voice[n] = kVoices[n].file;
    obj_mouth[n] = kVoices[n].mouth;
  }
  g.selected_slot = -1;
  Shape1.for_each([](int, plat::Shape& highlight) { highlight.set_visible(false); });

  for (int slot = 0; slot < kCarriedSlots; ++slot) {
    const int n = object_in_slot(slot);
    if (n == 0) continue;
    // The pentacle's picture shows the pieces held.
    if (n == kPentacle && Image2.has(g.pentacle_pieces))
      Image1(kPentacle).set_picture(Image2(g.pentacle_pieces).picture());
    Picture2(slot).set_picture(Image1(n).picture());
  }

  move((plat::kScreenWidth - width()) / 2, (plat::kScreenHeight - height()) / 2);
  show();
}

void Takeform::Form_Unload(int&) {
  // Closed while the character speaks (a scene click, a turn, the icon opening it again): the
  // mouth does not stay open.
  if (!Timer1.enabled()) return;
  show_player_face(0);
  Timer1.set_enabled(false);
}

namespace {

// The character says nothing of the objects in the Virgin's place, before the prologue's end,
// over the information screen and beside the sleeping Igor.
bool voice_silenced() {
  return in_place("VIRGIN") || g.prologue_done == 0 || g.info_screen_active == -1 ||
         current_scene() == "ZOOMDORT";
}

}  // namespace

void Takeform::Picture2_MouseMove(int index) {
  Shape1.for_each([index](int s, plat::Shape& highlight) {
    if (s != index) highlight.set_visible(false);
  });
  if (g.inventory_last < 0) return;
  const int n = object_in_slot(index);
  if (n == 0) {
    Shape1(index).set_visible(false);
    last_slot = -1;
    return;
  }
  Shape1(index).set_visible(true);
  if (voice_silenced() || index == last_slot) return;

  last_slot = static_cast<int16_t>(index);
  mouth_left = obj_mouth[n];
  if (mouth_left != 0) {
    show_player_face(1);
    Timer1.set_interval(kFirstTickMs);
    Timer1.set_enabled(true);
  } else {
    Timer1.set_enabled(false);
  }
  // The pentacle is named whole only with its four pieces.
  const std::string voice = n == kPentacle && g.pentacle_pieces < 4 ? "_ometal.wav" : obj_voice[n];
  play(g.install_dir + "sound\\" + voice, kAsyncNotOverAnother);
}

void Takeform::Picture1_MouseMove() { last_slot = -1; }
void Takeform::Picture3_MouseMove() { last_slot = -1; }

void Takeform::Timer1_Timer() {
  if (mouth_left <= 0) {
    show_player_face(0);
    Timer1.set_enabled(false);
    return;
  }
  show_player_face(mouth_left % 2 == 0 ? 1 : 0);
  --mouth_left;
  Timer1.set_interval(g.player_char == "MARC" ? kMarcTickMs : kTickMs);
}

void Takeform::play(const std::string& file, int flags) {
  if (plat::file_exists(file)) plat::play_sound(file, flags);
}

void Takeform::Picture2_MouseUp(int index, int button) {
  if (g.inventory_last < 0) {
    g.selected_slot = -1;
    unload();
    return;
  }
  const int n = object_in_slot(index);
  if (n == 0) return;
  // A right click closes the window without choosing.
  if (button == plat::kLeftButton) {
    show_document(n);
    g.selected_slot = static_cast<int16_t>(index);
  }
  close();
}

void Takeform::Form_KeyPress(int& key_ascii) {
  if (key_ascii != plat::kKeyEscape) return;
  g.selected_slot = -1;
  close();
}

void Takeform::Picture3_Click() { unload(); }

void Takeform::close() {
  show_player_face(0);
  Timer1.set_enabled(false);
  unload();
}

Takeform& takeform() {
  static Takeform window;
  return window;
}

void objects_list() {
  Takeform& window = takeform();
  if (window.loaded()) window.unload();
  window.load();
}

void close_side_windows() {
  if (takeform().loaded()) takeform().unload();
  if (tarot().loaded()) tarot().unload();
}

}  // namespace orv
