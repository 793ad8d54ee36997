/*
 * Runs the laboratory window from load to exit and plays enigmas 1 and 2 in full. Form_Load resets
 * the state, lays out the controls for g.current_enigma through init_eni and shows the window;
 * Form_Activate then draws the bowls or plays the apparition. Clicks on Tourne record the player's
 * choices in spot_state and light_order, and a click on Poignet compares them with answers and
 * sets g.enigma_solved on success. The music restarts from the player's own stop notification
 * until Outima_Click raises leaving.
 */
#include "objects/ngma.h"

#include <algorithm>
#include <string>

#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"

namespace orv {
namespace {

constexpr uint32_t kBlack = plat::rgb(0, 0, 0);
constexpr uint32_t kWhite = plat::rgb(255, 255, 255);
constexpr int kUnlitBowl = 7;  // the picture every bowl shows at the start

struct Size {
  int w, h;
};
// The sizes of the stored pictures, for hotspots that take them when a picture is missing.
constexpr Size kLitSizes[] = {{98, 110}, {117, 121}, {69, 73}, {75, 81}, {43, 47}};
constexpr Size kLampSize = {193, 182};
constexpr Size kSunSize = {123, 127};

// clang-format off
struct Place {
  int x, y;
};
constexpr Place kBowls[] = {{193, 167}, {193, 269}, {193, 371}, {299, 167}, {299, 269}, {299, 371}};
constexpr Place kLights[] = {{83, 188}, {194, 235}, {321, 297}, {408, 334}, {492, 372}};
// clang-format on

bool enigma_is(int n) { return g.current_enigma == n; }
// Checked before the number becomes part of a picture's name or chooses the music, since a damaged
// save can hold another value.
bool enigma_known() { return g.current_enigma >= 1 && g.current_enigma <= 4; }

std::string sound(const char* file) { return g.install_dir + "sound\\" + file; }
std::string installed(const char* file) { return g.install_dir + file; }

// The window's animation steps show what they drew before the next wait; no input runs there.
void show_now() { plat::repaint(); }

// A hotspot takes the size of a stored picture, or the picture's known size when it is missing.
void size_like(plat::Image& hotspot, const plat::Image& stored, Size known) {
  // A missing picture tests false here, so the hotspot still gets an area that can be clicked.
  const plat::Picture& p = stored.picture();
  hotspot.set_width(p ? p->width : known.w);
  hotspot.set_height(p ? p->height : known.h);
}

void hide_image(plat::Image& c) { c.set_visible(false); }
template <typename Array>
void hide_all(Array& images) {
  images.for_each([](int, plat::Image& c) { c.set_visible(false); });
}

}  // namespace

// Members are initialised in the order the class declares them, so Picture1 and Frame1 exist
// before the controls that receive their addresses. The body then ties the controls' events to the
// handlers.
Ngma::Ngma()
    : plat::Form("Ngma"),
      Picture1(*this, "Picture1"),
      Outima(*this, "Outima", -1, &Picture1),
      Frame1(*this, "Frame1", -1, &Picture1),
      MCIMIDI(*this, "MCIMIDI", -1, &Frame1),
      Timer1(*this, "Timer1"),
      Tourne(*this, "Tourne", 0, 5, &Picture1),
      Poignet(*this, "Poignet", -1, &Picture1),
      Lockima(*this, "Lockima", -1, &Picture1),
      Drawima(*this, "Drawima", -1, &Picture1),
      Image1(*this, "Image1", 0, 7, &Picture1),
      Image2(*this, "Image2", 0, 4, &Picture1),
      Light(*this, "Light", 0, 1, &Picture1),
      Opn(*this, "Opn", 0, 3, &Picture1),
      Colonne(*this, "Colonne", 0, 4, &Picture1),
      Col_ima(*this, "Col_ima", 0, 4, &Picture1),
      N30(*this, "N30", 0, 3, &Picture1),
      N31(*this, "N31", 0, 3, &Picture1),
      N32(*this, "N32", 0, 3, &Picture1),
      N33(*this, "N33", 0, 3, &Picture1),
      N34(*this, "N34", 0, 3, &Picture1),
      Triangle(*this, "Triangle", -1, &Picture1),
      Valid_ima(*this, "Valid_ima", -1, &Picture1),
      N3val(*this, "N3val", 0, 5, &Picture1),
      App3_Ima(*this, "App3_Ima", -1, &Picture1),
      S1_Zone(*this, "S1_Zone", -1, &Picture1),
      S2_Zone(*this, "S2_Zone", -1, &Picture1),
      S3_Zone(*this, "S3_Zone", -1, &Picture1),
      Sym1_ima(*this, "Sym1_ima", -1, &Picture1),
      Sym2_ima(*this, "Sym2_ima", -1, &Picture1),
      Sym3_ima(*this, "Sym3_ima", -1, &Picture1),
      Sym1(*this, "Sym1", 0, 2, &Picture1),
      Sym2(*this, "Sym2", 0, 2, &Picture1),
      Sym3(*this, "Sym3", 0, 2, &Picture1),
      P_Zone(*this, "P_Zone", -1, &Picture1),
      Pyxis_ima(*this, "Pyxis_ima", -1, &Picture1),
      Boussole(*this, "Boussole", 0, 2, &Picture1),
      B_Zone(*this, "B_Zone", -1, &Picture1),
      Boule_ima(*this, "Boule_ima", -1, &Picture1),
      Boule(*this, "Boule", 0, 2, &Picture1),
      C_Zone(*this, "C_Zone", -1, &Picture1),
      Chaine_ima(*this, "Chaine_ima", -1, &Picture1),
      Chaine(*this, "Chaine", -1, &Picture1),
      Jauge_ima(*this, "Jauge_ima", -1, &Picture1),
      Jauge(*this, "Jauge", 0, 2, &Picture1),
      Opnb(*this, "Opnb", 0, 2, &Picture1),
      Roubcur(*this, "Roubcur", -1, &Picture1),
      Image3(*this, "Image3", -1, &Picture1),
      Image4(*this, "Image4", -1, &Picture1) {
  Timer1.on_timer = [this] { Timer1_Timer(); };
  MCIMIDI.on_mode_change = [this](int mode) { MCIMIDI_ModeChange(mode); };
  Outima.on_click = [this] { Outima_Click(); };
  Picture1.on_mouse_down = [this](int b, int s, float x, float y) {
    Picture1_MouseDown(b, s, x, y);
  };
  Picture1.on_mouse_move = [this](int b, int s, float x, float y) {
    Picture1_MouseMove(b, s, x, y);
  };
  // Each lambda keeps its own copy of i, which is how the shared handler learns which bowl or
  // light was pressed.
  Tourne.for_each([this](int i, plat::Image& c) {
    c.on_mouse_down = [this, i](int b, int s, float x, float y) {
      Tourne_MouseDown(i, b, s, x, y);
    };
  });
  Poignet.on_click = [this] { Poignet_Click(); };
  Drawima.on_click = [this] { Drawima_Click(); };
  Colonne.for_each([this](int i, plat::Image& c) { c.on_click = [this, i] { Colonne_Click(i); }; });
  Triangle.on_click = [this] { Triangle_Click(); };
  S1_Zone.on_mouse_down = [this](int b, int s, float x, float y) { S1_Zone_MouseDown(b, s, x, y); };
  S2_Zone.on_mouse_down = [this](int b, int s, float x, float y) { S2_Zone_MouseDown(b, s, x, y); };
  S3_Zone.on_mouse_down = [this](int b, int s, float x, float y) { S3_Zone_MouseDown(b, s, x, y); };
  P_Zone.on_click = [this] { P_Zone_Click(); };
  B_Zone.on_click = [this] { B_Zone_Click(); };
  C_Zone.on_click = [this] { C_Zone_Click(); };
}

void Ngma::design() {
  // Borderless, maximised on the 800x600 screen, black.
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(kBlack);

  Picture1.move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  Picture1.set_back_color(kWhite);
  Picture1.fill_style = plat::kFillSolid;
  Picture1.fill_color = kBlack;
  Picture1.set_mouse_pointer(plat::kPointerCustom);
  Picture1.set_visible(false);  // until the window is activated

  Outima.move(0, 560, 800, 40);
  Outima.set_mouse_pointer(plat::kPointerCustom);
  Frame1.set_visible(false);
  Timer1.set_interval(5);
  Timer1.set_enabled(false);

  // Every enigma's controls start hidden: each layout shows its own.
  hide_all(Tourne);
  for (plat::Image* c : {&Poignet, &Lockima, &Drawima}) hide_image(*c);
  erase_34();
  // The stores of pictures are never shown.
  for (auto* store : {&Image1, &Image2, &Light, &Opn, &N30, &N31, &N32, &N33, &N34, &N3val, &Sym1,
                      &Sym2, &Sym3, &Boussole, &Boule, &Jauge, &Opnb})
    hide_all(*store);
  for (plat::Image* c : {&App3_Ima, &Chaine, &Image3, &Image4}) hide_image(*c);
  // The stored apparition and the knob keep these sizes when their pictures are missing; the
  // knob takes no pointer event, so that presses and drags over it reach the surface.
  App3_Ima.move(0, 0, 280, 220);
  Roubcur.move(390, 511, 32, 32);
  Roubcur.set_enabled(false);
}

void Ngma::Form_Load() {
  // ngma() hands out the same window object every time, so the member initialisers run once only
  // and a second visit would otherwise start with the first one's state.
  leaving = 0;
  column_state.fill(0);
  spot_state.fill(0);
  light_order.fill(0);
  light_count = 0;
  compass_state = ball_state = slider_x = 0;
  music_played = false;
  for (int k = 1; k <= 3; ++k) lever_top[k] = 240;
  // init_eni4 shows these three zones without placing them. Their top must be 240 at the start,
  // because press_lever works out a lever's next stop from the current top of its zone.
  S1_Zone.move(210, 240, 70, 150);
  S2_Zone.move(340, 240, 70, 150);
  S3_Zone.move(470, 240, 70, 150);

  if (enigma_is(3)) play(sound("voix.wav"), 1);

  enigma_music_paths[1] = sound("odepizzi.mid");
  enigma_music_paths[2] = sound("castle.mid");
  enigma_music_paths[3] = sound("odeharp.mid");
  enigma_music_paths[4] = sound("odeorgan.mid");

  // The layout comes after the resets because it replaces some of them: init_eni1 fills spot_state
  // with 7, and init_eni4 sets the levers, the compass, the ball and the slider to -1.
  init_eni();

  // Enigma 3's music comes later from its timer, whatever the option; the others play at once
  // when the option asks for it.
  if (enigma_is(3))
    Timer1.set_interval(5);
  else if (g.opt_fast_scroll == 1 && enigma_known())
    start_music(g.current_enigma);

  if (enigma_known()) {
    // Enigma 3 opens on 3ngm and changes to ngm3 in Form_Activate; the others load their
    // background once, for example ngm1 for enigma 1.
    const std::string n = std::to_string(g.current_enigma);
    Picture1.set_picture(
        plat::load_picture(g.disc_dir + (enigma_is(3) ? "labo\\3ngm" : "labo\\ngm" + n)));
  }
  Picture1.move(0, 0);

  // Shown last, so that the layout and the background are in place before Form_Activate draws on
  // the surface.
  show(true);
}

void Ngma::Form_Activate() {
  if (enigma_is(1)) {
    for (int i = 0; i <= 5; ++i) {
      // Tourne_MouseDown redraws a bowl from these recorded positions, so they must match the
      // place of the hotspot and of the first picture drawn here.
      bowl_pos[1][i] = static_cast<int16_t>(kBowls[i].x);
      bowl_pos[2][i] = static_cast<int16_t>(kBowls[i].y);
      Tourne(i).move(kBowls[i].x, kBowls[i].y);
      put_bowl(kBowls[i].x, kBowls[i].y, kUnlitBowl);
    }
  }
  Picture1.set_visible(true);
  if (enigma_is(3)) {
    // The apparition, then the enigma's own background, and its music 18 s later.
    attente(2);
    App3_Ima.move(0, 0);
    App3_Ima.set_visible(true);
    show_now();
    attente(0.3);
    // The background is exchanged while the apparition is still up, and one repaint follows both
    // changes.
    Picture1.set_picture(plat::load_picture(g.disc_dir + "labo\\ngm3"));
    App3_Ima.set_visible(false);
    show_now();
    // The interval is still the 5 set at load, so the first tick comes almost at once and merely
    // begins the long wait in Timer1_Timer.
    Timer1.set_enabled(true);
  }
}

void Ngma::init_eni() {
  Outima.move(0, 560, 800, 40);
  switch (g.current_enigma) {
    case 1:
      init_eni1();
      break;
    case 2:
      init_eni2();
      break;
    case 3:
      init_eni3();
      break;
    case 4:
      init_eni4();
      break;
    default:
      // An enigma the laboratory does not have (a damaged save): only the way out.
      break;
  }
}

void Ngma::init_eni1() {
  erase_34();
  Drawima.stretch = false;
  // The drawer and the lock are only placed here; try_handle shows them while it runs.
  Drawima.move(367, 122);
  Lockima.move(317, 459);
  Poignet.stretch = true;
  Poignet.move(418, 500, 62, 60);
  Poignet.set_visible(true);
  Poignet.zorder(0);
  Tourne.for_each([](int, plat::Image& bowl) {
    bowl.stretch = true;
    bowl.set_width(70);
    bowl.set_height(70);
    bowl.set_visible(true);
    bowl.zorder(0);
  });
  // Must agree with the picture Form_Activate draws for each bowl, since a click counts on from
  // this number and try_handle compares it with the answer.
  spot_state.fill(kUnlitBowl);
}

void Ngma::init_eni2() {
  erase_34();
  light_count = 0;
  for (int i = 0; i <= 4; ++i) {
    spot_state[i] = 0;
    light_order[i] = 0;
    plat::Image& light = Tourne(i);
    light.stretch = false;
    light.set_picture(nullptr);
    size_like(light, Image2(i), kLitSizes[i]);
    light.move(kLights[i].x, kLights[i].y);
    light.set_visible(true);
    light.zorder(0);
  }
  // Tourne has six elements for the bowls but there are five lights, so the last is hidden;
  // Tourne_MouseDown also ignores its index in this enigma.
  Tourne(5).set_visible(false);
  Poignet.stretch = false;
  Poignet.set_picture(nullptr);
  size_like(Poignet, Light(0), kLampSize);
  Poignet.move(304, 1);
  Poignet.set_visible(true);
  Drawima.stretch = false;
  Drawima.set_picture(nullptr);
  size_like(Drawima, Opn(0), kSunSize);
  Drawima.move(564, 383);
  Drawima.set_visible(true);
}

// Changes visibility only and leaves pictures and states alone, so a layout can call it first and
// then show its own controls.
void Ngma::erase_34() {
  for (auto* columns : {&Colonne, &Col_ima}) hide_all(*columns);
  for (plat::Image* c : {&Triangle, &Valid_ima, &App3_Ima, &S1_Zone, &S2_Zone, &S3_Zone, &Sym1_ima,
                         &Sym2_ima, &Sym3_ima, &P_Zone, &Pyxis_ima, &B_Zone, &Boule_ima, &C_Zone,
                         &Chaine_ima, &Jauge_ima, &Roubcur})
    hide_image(*c);
}

void Ngma::put_bowl(int x, int y, int n) {
  // Image1 stores pictures 0 to 7; any other number draws nothing and leaves the bowl as it was.
  if (n < 0 || n > 7) return;
  Picture1.auto_redraw = true;
  // kSrcPaint combines the picture with what is already there by a bitwise OR, so the old bowl
  // would show through the new one without this black disc. For the bowl at (193, 167) the disc is
  // centred on (217, 189) with a radius of 23.
  Picture1.circle(x + 24, y + 22, 23, kBlack);
  Picture1.paint_picture(Image1(n).picture(), x, y, -1, -1, 0, 0, -1, -1, plat::kSrcPaint);
  Picture1.auto_redraw = false;
  show_now();
}

void Ngma::play(const std::string& son, int w) { plat::play_sound(son, w); }

void Ngma::attente(double tim) { orv::attente(tim); }

// ---- Music ----

void Ngma::start_music(int enigma) {
  // The path array has elements 0 to 4 and Form_Load fills 1 to 4, so another number starts
  // nothing.
  if (enigma < 1 || enigma > 4) return;
  MCIMIDI.set_file_name(enigma_music_paths[enigma]);
  // A file that cannot be played stops at once: only music that really plays comes round again.
  music_played = MCIMIDI.command("Play") && MCIMIDI.length_frames() > 0;
}

void Ngma::MCIMIDI_ModeChange(int mode) {
  // Music comes round again only when it has stopped, the player is not leaving and the last start
  // really played. Without the last test a file that fails would stop, restart and stop again
  // without end.
  if (mode != plat::VideoWindow::kModeStopped || leaving == -1 || !music_played) return;
  MCIMIDI.command("Close");
  start_music(g.current_enigma);
  plat::do_events();
}

void Ngma::Timer1_Timer() {
  // The interval doubles as the step counter. The first tick finds 5 and stretches it to 18000 ms;
  // the second finds 18000, starts the music and turns the timer off. Form_Load puts 5 back for
  // the next visit to enigma 3.
  if (Timer1.interval() == 5) {
    Timer1.set_interval(18000);
    return;
  }
  start_music(g.current_enigma);
  Timer1.set_enabled(false);
  Timer1.set_interval(0);
}

// ---- The way out and the background ----

void Ngma::Outima_Click() {
  leaving = -1;  // before the stop, so that its notification does not start the music again
  MCIMIDI.command("Stop");
  MCIMIDI.command("Close");
  attente(0.5);
  unload();
}

void Ngma::Picture1_MouseDown(int, int, float x, float) {
  // Both bounds count as inside, so a press at x = 25 or x = 777 still sounds.
  if ((enigma_is(1) || enigma_is(2)) && x >= 25 && x <= 777) play(sound("touch.wav"), 1);
  if (enigma_is(4)) play(sound("knock1.wav"), 1);
}

// ---- Enigmas 1 and 2 ----

void Ngma::Tourne_MouseDown(int index, int, int, float, float) {
  if (enigma_is(1)) {
    play(sound("ngm1.wav"), 1);
    // A reference, so the step below is stored in spot_state, where try_handle reads it.
    int16_t& shown = spot_state[index];
    // The pictures run 0 to 7 and then start over. As the bowls begin at 7, the first click on one
    // shows picture 0 and the second picture 1.
    shown = shown == 7 ? 0 : static_cast<int16_t>(shown + 1);
    put_bowl(bowl_pos[1][index], bowl_pos[2][index], shown);
    return;
  }
  if (enigma_is(2) && index <= 4) {
    play(sound("ngm2.wav"), 1);
    plat::Image& light = Tourne(index);
    if (spot_state[index] == 1) {
      // Switched off: the next lights are numbered afresh, the others keep their numbers.
      light.set_picture(nullptr);
      spot_state[index] = 0;
      light_order[index] = 0;
      // With lights 0, 1 and 2 lit in turn the numbers are 1, 2, 3. Switching light 1 off leaves
      // 1, 0, 3 and a count of 0, so the next light lit gets number 1 again, beside light 0's own
      // 1.
      light_count = 0;
    } else {
      ++light_count;
      spot_state[index] = 1;
      light.set_picture(Image2(index).picture());
      light_order[index] = light_count;
    }
  }
}

void Ngma::Poignet_Click() {
  if (enigma_is(1)) try_handle();
  if (enigma_is(2)) try_lamp();
}

void Ngma::Drawima_Click() {
  if (enigma_is(2)) play(sound("suntouch.wav"), 1);
}

void Ngma::try_handle() {
  play(sound("coffre.wav"), 1);
  Lockima.set_picture(plat::load_picture(installed("lock1.bit")));
  Lockima.set_visible(true);
  show_now();
  attente(0.2);
  Lockima.set_picture(plat::load_picture(installed("lock2.bit")));
  attente(0.4);

  // Once the enigma is solved this starts false, so the handle still works the lock but the drawer
  // does not open a second time. Otherwise all six bowls must show the answer's pictures; one
  // mismatch is enough to keep it shut.
  bool opens = g.enigma_solved == 0;
  for (int i = 0; i <= 5; ++i) opens = opens && spot_state[i] == answers->bowls[i];
  if (opens) {
    attente(1);
    play(sound("ecuclose.wav"), 1);
    struct DrawerStep {
      const char* frame;
      double wait;
    };
    // The closing step shows draw1.bit again, the frame the drawer opened with, before the drawer
    // is hidden.
    constexpr DrawerStep kDrawer[] = {{"draw1.bit", 0.8},
                                      {"draw2.bit", 0.5},
                                      {"draw3.bit", 1.2},
                                      {"draw4.bit", 1.5},
                                      {"draw1.bit", 0.5}};
    Drawima.set_visible(true);
    for (const DrawerStep& s : kDrawer) {
      Drawima.set_picture(plat::load_picture(installed(s.frame)));
      attente(s.wait);
    }
    Drawima.set_visible(false);
    play(sound("coffre.wav"), 1);
    g.enigma_solved = -1;
  }
  // Reached whether or not the drawer opened, so the lock never stays on screen after a try.
  Lockima.set_visible(false);
}

void Ngma::try_lamp() {
  play(sound("light.wav"), 1);
  const struct {
    int picture;  // -1: none
    double wait;
  } flicker[] = {{0, 0.25}, {1, 0.3}, {0, 0.25}};
  for (const auto& f : flicker) {
    Poignet.set_picture(Light(f.picture).picture());
    show_now();
    attente(f.wait);
  }
  Poignet.set_picture(nullptr);
  show_now();

  // Numbers are compared, not just which lights are lit: the same five lights in another order
  // fail. An unlit light holds 0, so it matches only an answer of 0. After success this starts
  // false, and a further try puts the lights out while enigma_solved stays -1.
  bool right = g.enigma_solved == 0;
  for (int i = 0; i <= 4; ++i) right = right && light_order[i] == answers->lights[i];
  if (!right) {
    // The lights go out one by one, the last first.
    for (int i = 4; i >= 0; --i) {
      // Picture, state and number are cleared together for each light, and the count after the
      // loop, so the next attempt numbers its lights from 1.
      Tourne(i).set_picture(nullptr);
      show_now();
      attente(0.3);
      spot_state[i] = 0;
      light_order[i] = 0;
    }
    light_count = 0;
    return;
  }
  play(sound("sun.wav"), 1);
  // The sun opens through frames 0, 1 and 2, holds on 3, and closes through 1 to no picture. The
  // waits add up to 0.3 + 2 + 2 + 0.1 = 4.4 quarter seconds, about 1.1 s.
  for (int frame = 0; frame <= 2; ++frame) {
    Drawima.set_picture(Opn(frame).picture());
    show_now();
    attente(0.1);
  }
  attente(2);
  Drawima.set_picture(Opn(3).picture());
  show_now();
  attente(2);
  play(sound("sunclose.wav"), 1);
  Drawima.set_picture(Opn(1).picture());
  show_now();
  attente(0.1);
  Drawima.set_picture(nullptr);
  show_now();
  g.enigma_solved = -1;  // the lights stay lit
}

Ngma& ngma() {
  // Built on the first call and kept until the program ends, so pointers the handlers hold to the
  // window stay valid between visits.
  static Ngma window;
  return window;
}

void open_ngma() { ngma().load(); }

}  // namespace orv
