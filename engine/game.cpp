/*
 * Builds the play window and connects its controls to the code that answers them. The constructor
 * creates the tree of controls, then gives each event a small lambda that calls the matching
 * member function. Other code reaches the single window through game(), and progress_bar() does
 * the same for the loading window. The rest reads the window's state by name through a table of
 * typed readers and puts frames of the player's face in the portrait.
 */
#include "engine/game.h"

#include <type_traits>

#include "engine/scene_questions.h"
#include "engine/state.h"

namespace orv {

// Members are constructed in the order the class declares them, whatever the order here, so a
// parent has to be declared before the controls inside it: Plan(1) must exist before scan can name
// it as its parent. Single controls with a parent pass -1 as index, while arrays pass their first
// and last index, so Plan with 0, 2 has elements 0, 1 and 2. Image1 lists its indexes instead.
Game::Game()
    : plat::Form("Game"),
      Back(*this, "Back"),
      Pic(*this, "Pic", -1, &Back),
      Plan(*this, "Plan", 0, 2, &Pic),
      Portrait(*this, "Portrait"),
      Labelback(*this, "Labelback"),
      Labelscore(*this, "Labelscore"),
      prfore(*this, "prfore"),
      Ikones(*this, "Ikones", {0}),
      ImagDir(*this, "ImagDir"),
      Pictureback(*this, "Pictureback"),
      Picture1(*this, "Picture1", -1, &Pictureback),
      Picture2(*this, "Picture2", -1, &Picture1),
      Shape2(*this, "Shape2", -1, &Picture2),
      Deathplan(*this, "Deathplan"),
      Image6(*this, "Image6", 2, 7),
      Image1(*this, "Image1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
      scan(*this, "scan", -1, &Plan(1)),
      Text1(*this, "Text1", -1, &scan),
      Confirm(*this, "Confirm", -1, &scan),
      invalid(*this, "invalid", -1, &scan),
      ord(*this, "ord", 0, 2, &scan),
      List1(*this, "List1", -1, &scan),
      Text2(*this, "Text2", 0, 9, &scan),
      Label2(*this, "Label2", -1, &scan),
      Label3(*this, "Label3", -1, &scan),
      Email(*this, "Email", -1, &scan),
      Label1(*this, "Label1", -1, &scan),
      NgmFire(*this, "NgmFire", -1, &Plan(1)),
      Image9(*this, "Image9", -1, &Plan(1)),
      Shape1(*this, "Shape1", -1, &Plan(1)),
      Image5(*this, "Image5", -1, &Plan(1)),
      Ani(*this, "Ani", 0, 4, &Plan(1)),
      Bfly(*this, "Bfly", 0, 9, &Plan(1)),
      Mouche(*this, "Mouche", 0, 7, &Plan(1)),
      Visages(*this, "Visages"),
      Marie(*this, "Marie", 0, 7, &Visages),
      Alice(*this, "Alice", 0, 7, &Visages),
      Paul(*this, "Paul", 0, 7, &Visages),
      Marc(*this, "Marc", 0, 7, &Visages),
      Marcfume(*this, "Marcfume", 0, 4, &Visages),
      Thanatos(*this, "Thanatos", -1, &Visages),
      Picture5(*this, "Picture5"),
      Image2(*this, "Image2", 0, 18, &Picture5),
      Cursor5(*this, "Cursor5", 1, 4, &Picture5),
      Image14(*this, "Image14", 0, 1, &Picture5),
      Boite_dir(*this, "Boite_dir"),
      Tessera(*this, "Tessera", 0, 7, &Boite_dir),
      Picture4(*this, "Picture4"),
      Plano(*this, "Plano", 0, 20),
      objcur(*this, "objcur", 0, 20),
      Image12(*this, "Image12"),
      Image13(*this, "Image13"),
      Image15(*this, "Image15"),
      Magnify(*this, "Magnify"),
      MouthCur(*this, "MouthCur"),
      HidePlayer(*this, "HidePlayer"),
      Savepic_cur(*this, "Savepic_cur"),
      Deplacement(*this, "Deplacement"),
      Brandol(*this, "Brandol"),
      Image7(*this, "Image7"),
      Boitedial(*this, "Boitedial"),
      PNJ(*this, "PNJ", -1, &Boitedial),
      Phrases(*this, "Phrases", 1, 2, &Boitedial),
      animate(*this, "animate", -1, &Boitedial),
      AnimTmp(*this, "AnimTmp", 0, 1, &Boitedial),
      Image10(*this, "Image10", -1, &Boitedial),
      Disp_Object(*this, "Disp_Object"),
      Image11(*this, "Image11", 0, 11),
      Savepic(*this, "Savepic"),
      MCIWnd1(*this, "MCIWnd1", -1, &Savepic),
      MCIWnd2(*this, "MCIWnd2", -1, &Savepic),
      Hpicture1(*this, "Hpicture1", -1, &Savepic),
      HText1(*this, "HText1", -1, &Hpicture1),
      HLabel1(*this, "HLabel1", 0, 1, &Hpicture1),
      HImage1(*this, "HImage1", -1, &Savepic),
      Game_Over(*this, "Game_Over", -1, &Savepic),
      Midi(*this, "Midi"),
      Gamer(*this, "Gamer"),
      Timer2(*this, "Timer2"),
      MortTimer(*this, "MortTimer"),
      Horus(*this, "Horus"),
      Timer4(*this, "Timer4"),
      Timer6(*this, "Timer6"),
      crime(*this, "crime"),
      HTimer1(*this, "HTimer1") {
  // Elements 1 to 5 sit in Picture4, which is declared after Ikones and so is not constructed yet
  // when Ikones is. They are added here, once it exists. Element 0, the bar itself, lies directly
  // on the window.
  for (int i = 1; i <= 5; ++i) Ikones.add(*this, "Ikones", i, &Picture4);

  // Handlers, named as the original's.
  Plan.for_each([this](int i, PictureBox& p) {
    // The index is captured by value because the lambda outlives this loop. It also holds the
    // window's address, so a Game must stay where it was built.
    p.on_mouse_up = [this, i](int b, int s, float x, float y) { Plan_MouseUp(i, b, s, x, y); };
    p.on_mouse_move = [this, i](int b, int s, float x, float y) { Plan_MouseMove(i, b, s, x, y); };
  });
  // This covers indexes 2 to 7. Elements 4 to 7 get handlers as well, though design() hides them
  // and uses only 2 and 3 as arrows.
  Image6.for_each([this](int i, Image& c) {
    c.on_mouse_move = [this, i](int b, int s, float x, float y) {
      Image6_MouseMove(i, b, s, x, y);
    };
    c.on_mouse_up = [this, i](int b, int s, float x, float y) { Image6_MouseUp(i, b, s, x, y); };
    c.on_click = [this, i] { Image6_Click(i); };
  });
  // Only these four are edge strips. The other elements of Image1 hold cursor pictures and need no
  // handler.
  for (int i = 6; i <= 9; ++i)
    Image1(i).on_mouse_move = [this, i](int b, int s, float x, float y) {
      Image1_MouseMove(i, b, s, x, y);
    };
  Picture2.on_mouse_down = [this](int b, int s, float x, float y) {
    Picture2_MouseDown(b, s, x, y);
  };
  Picture2.on_mouse_move = [this](int b, int s, float x, float y) {
    Picture2_MouseMove(b, s, x, y);
  };
  Portrait.on_click = [this] { Portrait_Click(); };
  Disp_Object.on_mouse_move = [this](int, int, float x, float y) { Disp_Object_MouseMove(x, y); };
  Disp_Object.on_click = [this] { Disp_Object_Click(); };
  Confirm.on_click = [this] { Confirm_Click(); };
  // The key is passed by reference through the lambda, so a change made by the handler reaches the
  // control that raised the event. Taking it by value would lose that change.
  Text1.on_key_press = [this](int& key) { Text1_KeyPress(key); };
  ord.for_each([this](int i, Label& entry) {
    entry.on_click = [this, i] { ord_Click(i); };
    entry.on_mouse_move = [this, i](int b, int s, float x, float y) {
      ord_MouseMove(i, b, s, x, y);
    };
  });
  List1.on_click = [this] { List1_Click(); };
  scan.on_mouse_down = [this](int b, int s, float x, float y) { scan_MouseDown(b, s, x, y); };
  Text2.for_each([this](int i, TextBox& document) {
    document.on_key_press = [this, i](int& key) { Text2_KeyPress(i, key); };
  });
  // Only the bar itself reacts to the pointer. Elements 1 to 5 just supply the pictures that
  // Ikones_MouseMove copies into it.
  Ikones(0).on_mouse_move = [this](int b, int s, float x, float y) {
    Ikones_MouseMove(0, b, s, x, y);
  };
  Ikones(0).on_mouse_up = [this](int b, int s, float x, float y) { Ikones_MouseUp(0, b, s, x, y); };
  // Connecting a tick starts nothing. design() enables Gamer with an interval of 4000 and leaves
  // the other timers disabled, or at interval 0 in the case of MortTimer.
  Gamer.on_timer = [this] { Gamer_Timer(); };
  Timer2.on_timer = [this] { Timer2_Timer(); };
  MortTimer.on_timer = [this] { MortTimer_Timer(); };
  Horus.on_timer = [this] { Horus_Timer(); };
  Timer4.on_timer = [this] { Timer4_Timer(); };
  Timer6.on_timer = [this] { Timer6_Timer(); };
  crime.on_timer = [this] { crime_Timer(); };
  HTimer1.on_timer = [this] { HTimer1_Timer(); };
  Phrases.for_each([this](int i, Label& l) {
    l.on_click = [this, i] { Phrases_Click(i); };
    l.on_mouse_move = [this, i](int b, int s, float x, float y) {
      Phrases_MouseMove(i, b, s, x, y);
    };
  });
  Boitedial.on_mouse_move = [this](int b, int s, float x, float y) {
    Boitedial_MouseMove(b, s, x, y);
  };
  // The video flags are read when playback ends, so whoever starts a video has to set its flag
  // before then.
  MCIWnd1.on_mode_change = [this](int mode) { MCIWnd1_ModeChange(mode); };
  MCIWnd2.on_mode_change = [this](int mode) { MCIWnd2_ModeChange(mode); };
  MCIWnd1.on_position_change = [this](int64_t p) { MCIWnd1_PositionChange(p); };
  MCIWnd1.on_mouse_action = [this](int, int, int, int) { MCIWnd1_MouseAction(); };
  // Game_Over lies inside Savepic but has a handler of its own, so the label and the layer behind
  // it can answer a click differently.
  Savepic.on_click = [this] { Savepic_Click(); };
  Game_Over.on_click = [this] { Game_Over_Click(); };
}

Game& game() {
  // The window is created by the first call and lives until the program ends. The constructor must
  // not call game(), not even indirectly, because re-entering the initialisation of a static is
  // undefined; its lambdas use the captured pointer instead.
  static Game window;
  return window;
}

namespace {

// A member of the play screen's own state, read as a number: true and false as -1 and 0.
template <auto Member>
int32_t read_member(const Game& w) {
  // The window is const here, so the expression has type const bool&. Without remove_cvref_t the
  // test would fail for bool members and true would read as 1 instead of -1, the value the integer
  // flags use when set.
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(w.*Member)>, bool>)
    return (w.*Member) ? -1 : 0;
  else
    return w.*Member;
}

// Pairs a member's name with a reader made for that member, so members of different types fit in
// one table. The macro makes both from the same word, which keeps the name and the member in step.
struct ScreenField {
  std::string_view name;
  int32_t (*read)(const Game& w);
};

// clang-format off
#define ORV_SCREEN_FIELD(member) ScreenField{#member, &read_member<&Game::member>}

// The play screen's own state that rules test, in the order of the window's members.
constexpr ScreenField kScreenFields[] = {
    ORV_SCREEN_FIELD(click_busy),
    ORV_SCREEN_FIELD(arrow_busy),
    ORV_SCREEN_FIELD(clicked_zone),
    ORV_SCREEN_FIELD(pan_step),
    ORV_SCREEN_FIELD(mouth_flaps),
    ORV_SCREEN_FIELD(face_changed),
    ORV_SCREEN_FIELD(smoke_frame),
    ORV_SCREEN_FIELD(meter_frame),
    ORV_SCREEN_FIELD(meter_target),
    ORV_SCREEN_FIELD(meter_step),
    ORV_SCREEN_FIELD(meter_reached),
    ORV_SCREEN_FIELD(fire_frame),
    ORV_SCREEN_FIELD(load_failed),
    ORV_SCREEN_FIELD(menu_save_written),
    ORV_SCREEN_FIELD(escape_clicks),
    ORV_SCREEN_FIELD(playing_meanwhile),
    ORV_SCREEN_FIELD(playing_car),
    ORV_SCREEN_FIELD(water_object),
    ORV_SCREEN_FIELD(playing_camcorder),
    ORV_SCREEN_FIELD(playing_igor_sleep),
    ORV_SCREEN_FIELD(playing_appearance),
    ORV_SCREEN_FIELD(playing_to_end),
    ORV_SCREEN_FIELD(playing_enigma),
    ORV_SCREEN_FIELD(playing_tabac),
    ORV_SCREEN_FIELD(playing_inter),
    ORV_SCREEN_FIELD(playing_arrest),
    ORV_SCREEN_FIELD(playing_salle_in),
    ORV_SCREEN_FIELD(playing_salle_out),
    ORV_SCREEN_FIELD(playing_in),
    ORV_SCREEN_FIELD(playing_out),
    ORV_SCREEN_FIELD(playing_tele),
    ORV_SCREEN_FIELD(playing_tele_empty),
    ORV_SCREEN_FIELD(playing_escape),
    ORV_SCREEN_FIELD(door_followup),
    ORV_SCREEN_FIELD(playing_pendulum),
    ORV_SCREEN_FIELD(playing_kidnap),
    ORV_SCREEN_FIELD(cinematic_busy),
    ORV_SCREEN_FIELD(tabac_face_pos),
    ORV_SCREEN_FIELD(entering_lab),
    ORV_SCREEN_FIELD(car_event_busy),
    ORV_SCREEN_FIELD(jail_end),
    ORV_SCREEN_FIELD(enigma_end),
    ORV_SCREEN_FIELD(bad_way_end),
    ORV_SCREEN_FIELD(bad_pentacle_end),
    ORV_SCREEN_FIELD(police_ending),
    ORV_SCREEN_FIELD(lab_marks_complete),
    ORV_SCREEN_FIELD(wake_kind),
    ORV_SCREEN_FIELD(next_node),
    ORV_SCREEN_FIELD(dialog_node),
    ORV_SCREEN_FIELD(chosen_phrase),
    ORV_SCREEN_FIELD(npc_line_index),
    ORV_SCREEN_FIELD(player_line_count),
    ORV_SCREEN_FIELD(speech_length),
    ORV_SCREEN_FIELD(dialog_open),
    ORV_SCREEN_FIELD(choice_busy),
    ORV_SCREEN_FIELD(police_outcome),
    ORV_SCREEN_FIELD(closeup_keep),
    ORV_SCREEN_FIELD(password_typed),
};
// clang-format on

#undef ORV_SCREEN_FIELD

}  // namespace

std::optional<std::string> format_play_screen_field(std::string_view name) {
  // Names must match exactly, case included. The value is read at the time of the call:
  // clicked_zone at 7 gives "7" and click_busy when true gives "-1". A new member is not found
  // until it is added to kScreenFields.
  for (const ScreenField& field : kScreenFields)
    if (field.name == name) return std::to_string(field.read(game()));
  // An unknown name ends here without calling game(), so it does not create the window.
  return std::nullopt;
}

void show_player_face(int frame) {
  // A null pointer leaves the portrait as it is. The frame number has to be an index of the array
  // returned.
  if (ControlArray<Image>* frames = portrait_frames())
    game().Portrait.set_picture((*frames)(frame).picture());
}

// Marie's array has its own frame for this, so the character code picks the number. The null test
// in show_player_face() covers this call too.
void show_hurt_face() { show_player_face(g.player_char == "MARI" ? 3 : 4); }

// The form's name has an underscore that the class name lacks. A search by name, as in
// unload_window(), compares with the form's name.
ProgressBar::ProgressBar() : plat::Form("Progress_Bar"), Picture1(*this, "Picture1") {}

// Form_Load() paints the bar from x 38 to g.progress_x, so that value must be set before the
// window loads: 42 gives a sliver, 85 a longer bar.
ProgressBar& progress_bar() {
  static ProgressBar window;
  return window;
}

}  // namespace orv
