// The play screen's layout, load, unload, keys and icon bar, and the loading-progress window.
#include <cstdio>
#include <string>

#include "engine/acts.h"
#include "engine/game.h"
#include "engine/new_game.h"
#include "engine/scene_display.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/travel.h"
#include "flow/introd.h"
#include "flow/save_game.h"
#include "objects/computer.h"
#include "objects/notebook.h"
#include "objects/takeform.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/text.h"
#include "story/conversations.h"
#include "story/video.h"
#include "story/voices.h"

namespace orv {
namespace {

constexpr uint32_t kBlack = plat::rgb(0, 0, 0);
constexpr uint32_t kDialogueInk = plat::rgb(137, 98, 53);

void hide_all(ControlArray<Image>& images) {
  images.for_each([](int, Image& c) { c.set_visible(false); });
}

// The icon bar's hot rectangles, in pixels of the bar, bounds included; tested in this order.
enum class Icon { kNone, kObjects, kLaboratory, kNotebook, kGameMenu };
struct IconRect {
  Icon icon;
  int x1, x2, y1, y2;
  int lit_picture;  // the element of Ikones showing this icon lit
};
constexpr IconRect kIcons[] = {
    {Icon::kObjects, 22, 85, 18, 60, 1},
    {Icon::kLaboratory, 121, 185, 15, 60, 2},
    {Icon::kNotebook, 29, 82, 68, 120, 3},
    {Icon::kGameMenu, 135, 180, 70, 120, 4},
};
constexpr int kNothingLit = 5;

const IconRect* icon_at(float x, float y) {
  for (const IconRect& r : kIcons)
    if (x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2) return &r;
  return nullptr;
}

// The laboratory and the notebook icons do not light up in the laboratory nor once the
// information centre has been reached.
bool lab_and_notebook_closed() { return in_place("LABO") || g.inter_reached == -1; }

// Something covers the scene or holds the game: the quick save, quick load and game menu wait.
bool menu_blocked() {
  Game& w = game();
  return w.dialog_open == -1 || g.closeup_shown == -1 || g.input_lock == -1 ||
         g.computer_active == -1;
}

// A scene click or a turn is being handled: its sequence must not be cut into by a save, a load
// or a menu.
bool handler_busy() { return game().click_busy || game().arrow_busy; }

void unload_window(const char* name) {
  for (plat::Form* f : plat::Form::all())
    if (f->name() == name) f->unload();
}

}  // namespace

void Game::design() {
  // The window: borderless, maximised on the 800x600 screen, black, with its own pointer; its
  // key handler sees every key first.
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(kBlack);
  set_mouse_pointer(plat::kPointerCustom);
  key_preview = true;

  // The scene viewport and its strip of three panels.
  Back.move(50, 41, 540, 340);
  Back.set_back_color(kBlack);
  Pic.move(-690, -70, 1920, 480);
  Pic.set_back_color(kBlack);
  Plan.for_each([](int i, PictureBox& p) {
    p.move(640 * i, 0, 640, 480);
    p.set_back_color(kBlack);
  });
  Plan(1).set_mouse_pointer(plat::kPointerCustom);

  // Portrait and score.
  Portrait.move(680, 128, 98, 120);
  for (Label* l : {&Labelback, &Labelscore}) {
    l->alignment = plat::kAlignCenter;
    l->set_font("Arial", 12);
    l->opaque = false;
    l->set_caption("00000");
  }
  Labelback.move(681, 266, 89, 25);
  Labelback.set_fore_color(kBlack);
  Labelscore.move(680, 264, 89, 25);
  Labelscore.set_fore_color(plat::rgb(128, 64, 0));
  prfore.set_points(688, 290, 761, 290);
  prfore.border_color = plat::rgb(128, 0, 0);
  prfore.border_width = 2;
  prfore.set_visible(false);  // until the first score is drawn

  // Icon bar, exits indicator, minimap, danger meter.
  Ikones(0).move(554, 438, 216, 135);
  ImagDir.move(0, 417, 169, 169);
  Pictureback.move(248, 455, 208, 107);
  Pictureback.set_back_color(kBlack);
  Picture1.move(0, 0, 208, 107);
  Picture1.set_back_color(kBlack);
  Picture2.move(0, 0, 208, 107);
  Picture2.set_back_color(kBlack);
  Picture2.auto_size = true;
  Shape2.move(0, 0, 6, 6);
  Shape2.shape = plat::kCircle;
  Shape2.filled = true;
  Shape2.fill_color = plat::rgb(255, 0, 0);
  Shape2.border_color = plat::rgb(255, 255, 0);
  Deathplan.move(576, 305, 223, 131);
  Deathplan.set_visible(false);

  // Turn arrows (pictures only while hovered) and the edge strips for panning.
  Image6(2).move(20, 350, 103, 105);
  Image6(3).move(559, 356, 106, 99);
  for (int i = 4; i <= 7; ++i) Image6(i).set_visible(false);
  Image1(6).move(16, 96, 33, 217);
  Image1(7).move(264, 0, 209, 41);
  Image1(8).move(584, 104, 41, 201);
  Image1(9).move(208, 376, 217, 41);
  for (int i : {0, 1, 2, 3, 4, 5, 10, 11, 12}) Image1(i).set_visible(false);

  // The computer and the scene overlays, inside the middle panel.
  design_computer(*this);
  NgmFire.move(114, 141);
  NgmFire.set_visible(false);
  Image9.set_visible(false);
  // The hover hint: a circle drawn over the scene with the pen's colours combined.
  Shape1.move(0, 0, 240, 240);
  Shape1.shape = plat::kCircle;
  Shape1.border_color = plat::rgb(255, 192, 128);
  Shape1.draw_mode = plat::kXorPen;
  Shape1.set_visible(false);
  Image5.set_visible(false);
  hide_all(Ani);
  Ani(0).move(266, 100);  // the Cheval Blanc sprite, sized to each of its pictures
  hide_all(Bfly);
  hide_all(Mouche);

  // Hidden stores of pictures and cursors.
  for (PictureBox* store : {&Visages, &Picture5, &Boite_dir, &Picture4}) store->set_visible(false);
  hide_all(Plano);
  hide_all(objcur);
  for (Image* i : {&Image12, &Image13, &Image15, &Magnify, &MouthCur, &HidePlayer, &Savepic_cur,
                   &Deplacement, &Brandol, &Image7})
    i->set_visible(false);

  // The layers above the scene, all hidden until used.
  // The dialogue box: the interlocutor's line above the player's two choices, centred on the
  // box's picture, which gives the box its size.
  Boitedial.move(0, 0, 800, 600);
  Boitedial.set_back_color(kBlack);
  Boitedial.auto_size = true;
  Boitedial.set_mouse_pointer(plat::kPointerCustom);
  Boitedial.set_visible(false);
  PNJ.move(40, 401, 553, 35);
  PNJ.alignment = plat::kAlignCenter;
  PNJ.opaque = false;
  Phrases(1).move(120, 470, 417, 33);
  Phrases(2).move(120, 520, 409, 33);
  Phrases.for_each([](int, Label& l) {
    l.alignment = plat::kAlignCenter;
    l.opaque = false;
  });
  animate.move(249, 199);
  hide_all(AnimTmp);
  Disp_Object.move(0, 0, 800, 600);
  Disp_Object.set_back_color(kBlack);
  Disp_Object.set_visible(false);
  hide_all(Image11);
  Savepic.move(0, 0, 800, 600);
  Savepic.set_back_color(kBlack);
  Savepic.set_visible(false);
  for (VideoWindow* v : {&MCIWnd1, &MCIWnd2}) v->move(50, 41, 540, 340);
  MCIWnd2.set_visible(false);  // only the second video of the third enigma shows it
  // The chapter screen: a band across the layer with the chapter's picture on its left, the title
  // over the picture and the text rising on its right; the band clips the text.
  Hpicture1.move(0, 150, 800, 300);
  Hpicture1.set_back_color(kBlack);
  Hpicture1.auto_redraw = true;
  Hpicture1.set_visible(false);
  HText1.move(416, 248, 289, 529);
  HText1.multi_line = true;
  HText1.locked = true;
  HText1.border = false;
  HText1.set_back_color(kBlack);
  HText1.fore_color = plat::rgb(192, 192, 192);
  HText1.set_visible(false);
  HLabel1(0).move(-50, 24, 321, 73);
  HLabel1(1).move(-54, 24, 321, 73);
  HLabel1(0).set_fore_color(plat::rgb(128, 128, 128));
  HLabel1(1).set_fore_color(plat::rgb(224, 224, 224));
  HLabel1.for_each([](int, Label& l) {
    l.alignment = plat::kAlignCenter;
    l.opaque = false;
    l.set_visible(false);
  });
  HImage1.set_visible(false);
  Game_Over.move(0, 540, 800, 40);
  Game_Over.alignment = plat::kAlignCenter;
  Game_Over.opaque = false;
  Game_Over.set_visible(false);

  // Timers: the idle portrait runs from the load; the others wait for whoever starts them.
  Gamer.set_interval(4000);
  Gamer.set_enabled(true);
  Timer2.set_enabled(false);
  MortTimer.set_interval(0);  // its interval starts and stops it
  Horus.set_interval(500);
  Horus.set_enabled(false);
  Timer4.set_enabled(false);
  Timer6.set_interval(600);
  Timer6.set_enabled(false);
  crime.set_interval(20);
  crime.set_enabled(false);
  HTimer1.set_interval(42);
  HTimer1.set_enabled(false);
}

void Game::Form_Load() {
  g.progress_x = 42;
  nouveau_jeu();
  g.second_visit_allowed = -1;

  Portrait.move(680, 128);
  Disp_Object.set_mouse_icon(Image1(5).picture());
  Disp_Object.set_mouse_pointer(plat::kPointerCustom);
  Boitedial.set_mouse_icon(Image1(2).picture());
  // The window's own custom pointer is the neutral one.
  set_mouse_icon(Image1(2).picture());
  MCIWnd2.zorder(1);
  NgmFire.move(114, 141);

  playing_in = playing_out = playing_arrest = police_ending = 0;
  end_screen_waiting = 0;
  meter_target = meter_frame = meter_reached = 0;
  // The labels show "00000" again: the first score of this game is drawn even when it equals
  // the last one of a game before.
  g.score_shown = 0;

  Back.set_left(840);  // out of sight until the display is set up
  Ikones(0).move(554, 438);

  HText1.font.face = "Bradley Hand ITC";
  HText1.font.size_pt = 13;
  HLabel1(0).set_font("Old English", 38);
  HLabel1(1).set_font("Old English", 38);
  ImagDir.move(0, 417);

  PNJ.set_caption("");
  PNJ.move(40, 401);
  PNJ.set_font("Old English", 14);
  PNJ.set_fore_color(kDialogueInk);
  for (int i = 1; i <= 2; ++i) {
    Phrases(i).set_font("Old English", 14);
    Phrases(i).set_fore_color(kDialogueInk);
    Phrases(i).set_left(120);
  }
  Phrases(1).set_top(470);
  Phrases(2).set_top(520);
  data_dialog();
  animate.move(249, 199);

  playing_tele = 0;
  g.lab_visited = 0;
  g.dialog_kind = 0;
  g.sphere_metal = g.sphere_offered = g.sphere_placed = 0;
  playing_kidnap = cinematic_busy = 0;
  g.lab_exit_open = 0;
  load_failed = 0;
  dialog_node = 0;
  click_busy = arrow_busy = false;

  nouveau_jeu();
  set_mouse_pointer(plat::kPointerDefault);

  Labelscore.move(680, 264);
  Labelback.move(Labelscore.left() + 1, Labelscore.top() + 2);

  g.knockout_stage = -3;
  Image6(2).move(20, 350);
  Image6(3).move(559, 356);

  ord.for_each([](int, Label& l) { l.set_fore_color(plat::qb_color(2)); });

  for (int i = 0; i <= 15; ++i) g.inventory[i] = -1;
  g.selected_slot = -1;
  g.inventory_last = -1;

  show();
  let_events_run(3);

  unload_window("Startform");
  introd().unload();

  init_display();

  if (!g.load_path.empty()) {
    loadgame(g.load_path);
    if (load_failed == 0) {
      plat::do_events();
      Plan(1).set_enabled(true);
      plat::set_screen_mouse_pointer(plat::kPointerDefault);
      set_mouse_pointer(plat::kPointerCustom);
      return;
    }
  }
  // A save that could not be read starts a new game with the character already chosen; with no
  // character there is no game to start, so the title comes back as after an end screen (which
  // also keeps the automatic resume from taking the same file again).
  if (load_failed != 0 && !character_chosen()) {
    g.game_status = 4;
    introd().load();
    unload();
    return;
  }
  g.progress_x = 85;
  video_labo();
}

void Game::Form_Activate() {
  Image6(2).set_visible(true);
  Image6(3).set_visible(true);
  for (int i = 6; i <= 9; ++i) Image1(i).set_visible(true);
}

void Game::Form_Unload(int&) {
  delete_dialog();
  g.input_lock = 0;
  g.closeup_shown = 0;
}

void Game::Form_KeyDown(int& key_code, int shift) {
  if (Savepic.visible()) return;  // a video, a chapter screen or the end screen
  const bool save_load_or_menu =
      key_code == plat::kKeyF1 || key_code == plat::kKeyF2 || key_code == plat::kKeyEscape;
  if (save_load_or_menu) {
    if (g.info_screen_active == -1 || menu_blocked() || !Plan(1).enabled() || handler_busy())
      return;
  }
  switch (key_code) {
    case plat::kKeyF2:  // quick save
      g.load_path = g.install_dir + "SAVE\\savegame0";
      Plan(1).set_enabled(false);
      let_events_run(2);
      save_game(g.load_path, "QuickSave");
      Plan(1).set_enabled(true);
      let_events_run(2);
      return;
    case plat::kKeyF1:  // quick load
      if (!plat::file_exists(g.install_dir + "save\\savegame0")) return;
      Plan(1).set_enabled(false);
      let_events_run(2);
      loadgame(g.install_dir + "SAVE\\savegame0");
      Plan(1).set_enabled(true);
      let_events_run(2);
      return;
    case plat::kKeyEscape:
      menu_load();
      return;
    // The arrow keys jump the view to an edge of the picture.
    case plat::kKeyLeft:
      Pic.set_left(g.strip_left + 50);
      return;
    case plat::kKeyRight:
      Pic.set_left(g.strip_left - 50);
      return;
    case plat::kKeyUp:
      Pic.set_top(g.strip_top + 70);
      return;
    case plat::kKeyDown:
      Pic.set_top(g.strip_top - 70);
      return;
    default:
      cheat(key_code, shift);
  }
}

void Game::cheat(int key_code, int shift) {
  constexpr int kAllModifiers = plat::kShiftMask | plat::kCtrlMask | plat::kAltMask;
  if (key_code != plat::kKeyF5 || (shift & kAllModifiers) != kAllModifiers) return;
  const plat::AppInfo& app = plat::app_info();
  char handle[16];
  std::snprintf(handle, sizeof handle, "%X", app.instance_handle);
  const std::string crlf = "\r\n";
  std::string text = app.company + "  " + app.product + " " + plat::str_number(app.major) + "." +
                     plat::str_number(app.minor) + "." + plat::str_number(app.revision) + crlf;
  text += "App.hInstance : " + std::string(handle) + "H" + crlf;
  text += crlf;
  text += "CD : " + g.disc_dir + crlf;
  text += "HD : " + g.install_dir + crlf;
  text += crlf;
  plat::msgbox(text, 0);
}

void Game::Ikones_MouseMove(int, int, int, float x, float y) {
  if (g.computer_active == -1) return;
  Image6(2).set_picture(nullptr);
  Image6(3).set_picture(nullptr);
  const IconRect* over = icon_at(x, y);
  if (!over) {
    Ikones(0).set_picture(Ikones(kNothingLit).picture());
    return;
  }
  if ((over->icon == Icon::kLaboratory || over->icon == Icon::kNotebook) &&
      lab_and_notebook_closed())
    return;
  Ikones(0).set_picture(Ikones(over->lit_picture).picture());
  plat::do_events();
}

void Game::Ikones_MouseUp(int, int, int, float x, float y) {
  if (g.computer_active == -1 || handler_busy()) return;
  const IconRect* over = icon_at(x, y);
  if (!over) {
    Ikones(0).set_picture(Ikones(kNothingLit).picture());
    return;
  }
  // Entries that do nothing do not even light up. The laboratory is refused from the laboratory
  // only: after the information centre a click still takes the trip (or gets the refusal).
  switch (over->icon) {
    case Icon::kLaboratory:
      if (in_place("LABO")) return;
      break;
    case Icon::kNotebook:
      if (lab_and_notebook_closed()) return;
      break;
    case Icon::kGameMenu:
      if (menu_blocked()) return;
      break;
    default:
      break;
  }
  Ikones(0).set_picture(Ikones(over->lit_picture).picture());
  plat::do_events();
  switch (over->icon) {
    case Icon::kObjects:
      objects_list();
      break;
    case Icon::kLaboratory:
      if (g.enigma_stage < 3)
        aller_labo();
      else
        ouxi();
      break;
    case Icon::kNotebook:
      open_notebook();
      break;
    case Icon::kGameMenu:
      menu_load();
      break;
    case Icon::kNone:
      break;
  }
}

void ProgressBar::design() {
  move(0, 0, 213, 86);
  set_back_color(kBlack);
  Picture1.move(0, 0, 213, 86);
  Picture1.set_back_color(kBlack);
  Picture1.auto_redraw = true;
}

void ProgressBar::Form_Load() {
  Picture1.fill_box(38, 40, g.progress_x, 52, plat::rgb(120, 0, 0));
  move((plat::kScreenWidth - width()) / 2, (plat::kScreenHeight - height()) / 2);
  show();
}

}  // namespace orv
