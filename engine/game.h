// The play screen: the `Game` window, where play happens. It holds the scene viewport, the
// portrait, the score, the exits indicator, the minimap, the icon bar, the danger meter and the
// hidden layers and stores (videos, chapter screens, dialogue box, close-ups, the computer,
// portrait frames, cursors). Nearly all game code works on this window's controls; the routines
// live in the folders of their subsystems and reach the window through game().
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/cells.h"
#include "platform/forms.h"
#include "platform/media.h"

namespace orv {

using plat::ControlArray;
using plat::Image;
using plat::Label;
using plat::LineControl;
using plat::ListBox;
using plat::PictureBox;
using plat::Shape;
using plat::TextBox;
using plat::Timer;
using plat::VideoWindow;

class Game : public plat::Form {
 public:
  Game();

  void design() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& key_code, int shift) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;

  // ---- Visible controls ----
  PictureBox Back;                // the 540x340 scene viewport
  PictureBox Pic;                 // the 1920x480 scene strip inside Back
  ControlArray<PictureBox> Plan;  // (0..2) the three 640x480 panels of the strip
  Image Portrait;
  Label Labelback;  // the score's shadow, below the score
  Label Labelscore;
  LineControl prfore;
  ControlArray<Image> Ikones;  // (0) the icon bar; (1..5) its pictures, in Picture4
  Image ImagDir;               // exits indicator
  PictureBox Pictureback;      // minimap frame
  PictureBox Picture1;         // inside Pictureback
  PictureBox Picture2;         // the draggable floor plan, inside Picture1
  Shape Shape2;                // the marker on the plan
  Image Deathplan;             // danger meter
  ControlArray<Image> Image6;  // (2), (3) turn arrows; (4..7) their hidden pictures
  ControlArray<Image> Image1;  // (6..9) edge strips; (0..5, 10..12) hidden cursor pictures

  // ---- Scene overlays and the computer, inside Plan(1) ----
  PictureBox scan;              // the in-game computer's screen; the controls below are in it
  TextBox Text1;                // the password box (saved with the game)
  Image Confirm;                // the password's confirm button
  Label invalid;                // the password's error message
  ControlArray<Label> ord;      // (0..2) the menu: Scanshop, Documents, Internet
  ListBox List1;                // the documents' list
  ControlArray<TextBox> Text2;  // (0..9) the documents, one shown at a time
  Label Label2;                 // the open document's title
  Label Label3;                 // the open document's path
  TextBox Email;                // the mail
  Label Label1;                 // the Scanshop status line
  Image NgmFire;
  Image Image9;                // the information centre's presenter
  Shape Shape1;                // the hover hint circle
  Image Image5;                // the police scene's blinking picture
  ControlArray<Image> Ani;     // (0) the Cheval Blanc sprite shown, (1..4) its pictures
  ControlArray<Image> Bfly;    // (0..9)
  ControlArray<Image> Mouche;  // (0..7)

  // ---- Hidden stores ----
  PictureBox Visages;                            // portrait frames
  ControlArray<Image> Marie, Alice, Paul, Marc;  // (0..7): 0 neutral, 1 mouth open
  ControlArray<Image> Marcfume;                  // (0..4)
  Image Thanatos;
  PictureBox Picture5;
  ControlArray<Image> Image2;   // (0..18) danger-meter frames
  ControlArray<Image> Cursor5;  // (1..4) pentacle cursors
  ControlArray<Image> Image14;  // (0..1) fire frames
  PictureBox Boite_dir;
  ControlArray<Image> Tessera;  // (0..7) exits-indicator pictures
  PictureBox Picture4;          // holds Ikones (1..5)
  ControlArray<Image> Plano;    // (0..20) floor plans of the minimap
  ControlArray<Image> objcur;   // (0..20) object cursors
  Image Image12, Image13, Image15, Magnify, MouthCur, HidePlayer, Savepic_cur, Deplacement, Brandol;
  Image Image7;  // empty portrait frame with a question mark

  // ---- Layers above the scene ----
  PictureBox Boitedial;  // the dialogue box
  Label PNJ;
  ControlArray<Label> Phrases;  // (1..2)
  Image animate;
  ControlArray<Image> AnimTmp;  // (0..1)
  Image Image10;
  PictureBox Disp_Object;       // the 800x600 close-up panel, keeping what is painted on it
  ControlArray<Image> Image11;  // (0..11) hidden: the magic parchment's overlays
  PictureBox Savepic;           // the video and chapter layer, in front of everything
  VideoWindow MCIWnd1;
  VideoWindow MCIWnd2;
  PictureBox Hpicture1;         // the chapter screen's band, keeping what is drawn on it
  TextBox HText1;               // the chapter's text, inside the band
  ControlArray<Label> HLabel1;  // (0..1) the chapter's title, twice, inside the band
  Image HImage1;                // hidden holder of the chapter's picture
  Label Game_Over;

  // ---- Music and timers ----
  plat::MidiControl Midi;
  Timer Gamer, Timer2, MortTimer, Horus, Timer4, Timer6, crime, HTimer1;

  // ---- The window's own state ----
  // Input and display
  bool click_busy = false;   // a scene click is being handled
  bool arrow_busy = false;   // a turn-arrow click is being handled
  int16_t clicked_zone = 0;  // zone taken by the last scene click
  int16_t pan_step = 0;      // pixels per step of a slide or an edge pan
  int16_t mouth_flaps = 0;   // mouth movements left for the portrait
  // Portrait and meters
  bool face_changed = false;
  int16_t smoke_frame = 0;
  int16_t meter_frame = 0, meter_target = 0, meter_step = 0, meter_reached = 0;
  bool fire_frame = false;
  // Loading
  int16_t load_failed = 0;         // flag: the save could not be opened
  bool menu_save_written = false;  // the game menu's temporary save was written
  int16_t escape_clicks = 0;
  // Video flags: each names the video playing (-1 set, 0 clear); the video's end runs the
  // follow-up of the first one set, and an ending video sets none.
  int16_t playing_meanwhile = 0;   // a "meanwhile" interlude; the place music starts again
  int16_t playing_car = 0;         // the roadside car event; the player is thrown back home
  int16_t water_object = 0;        // not a flag: the object poured into the water (11, 2 or 8)
  int16_t playing_camcorder = 0;   // the camcorder's screen
  int16_t playing_igor_sleep = 0;  // Igor asleep; the scene ZOOMDORT follows
  int16_t playing_appearance = 0;  // the appearance before a conversation, which follows
  int16_t playing_to_end = 0;      // N5enter.avi; the final puzzle follows
  int16_t playing_enigma = 0;      // a laboratory enigma; its puzzle follows (enigma 3 loops)
  int16_t playing_tabac = 0;       // the tobacco shop; the newspaper is taken
  int16_t playing_inter = 0;       // into the information centre
  int16_t playing_arrest = 0;      // the arrest; the police interrogation follows
  int16_t playing_salle_in = 0;    // labo5.avi; the scene SALLE5 follows
  int16_t playing_salle_out = 0;   // 5labo.avi; the scene LABO1 follows
  int16_t playing_in = 0;          // true.avi; the scene FINC1 follows
  int16_t playing_out = 0;         // exit.avi; the scene DAREK2 follows
  int16_t playing_tele = 0;        // the house television with the cassette
  int16_t playing_tele_empty = 0;  // the house television without it
  int16_t playing_escape = 0;      // the escape after the murder
  int16_t door_followup = 0;       // not a flag: after the door video, 1 the prologue's chapter
                                   // screen, 2 back to the laboratory checkpoint
  int16_t playing_pendulum = 0;    // a knock-out interlude; the wake-up follows
  int16_t playing_kidnap = 0;      // the kidnapping; the opening conversation goes on
  int16_t cinematic_busy = 0;
  int32_t tabac_face_pos = 0;
  std::array<int16_t, 16> inventory_backup{};
  int16_t entering_lab = 0;    // flag: the player is being taken into the laboratory
  int16_t car_event_busy = 0;  // flag: the roadside car event has just started
  // End flags
  int16_t jail_end = 0, enigma_end = 0, bad_way_end = 0, bad_pentacle_end = 0, police_ending = 0;
  int16_t lab_marks_complete = 0;
  int16_t wake_kind = 0;  // the knock-out to wake up from; 0 none
  // flag: the end screen of a video ending is complete and waits for the click that leaves it
  int16_t end_screen_waiting = 0;
  // Chapter screens: (0) "Prologue", (n) "Chapitre n"; filled as a screen opens.
  Cells<std::string, 0, 6> chapter_titles;
  // Dialogue. A table conversation: nodes 0..10, each with one or two choices (1..2), what the
  // player says and the voice saying it, the node it leads to (-1 ends; the police also use
  // -99), and the interlocutor's answer with its voice and pacing count.
  Cells<int16_t, 0, 10> choice_count;
  Grid<std::string, 1, 2, 0, 10> choice_text, choice_voice, answer_text, answer_voice;
  Grid<int16_t, 1, 2, 0, 10> choice_next, answer_length;
  int16_t next_node = 0, dialog_node = 0;
  int16_t chosen_phrase = 0;  // the choice last clicked, 1 or 2
  // The linear conversation: the interlocutor's lines 0..5 and their pacing counts, spoken from
  // 5 down; the player's lines 0..4, answered from 4 down.
  Cells<std::string, 0, 5> npc_lines;
  Cells<int16_t, 0, 5> npc_line_lengths;
  int16_t npc_line_index = 0;
  Cells<std::string, 0, 4> player_lines;
  int16_t player_line_count = 0;
  int16_t speech_length = 0;  // pacing count of the line being spoken
  std::string reply_voice;    // a single exchange's reply (full path), played as the box closes
  int16_t dialog_open = 0;    // flag: the dialogue box covers the screen
  int16_t choice_busy = 0;    // flag: a choice click is being handled
  int16_t police_outcome = 0;
  // Close-up
  int16_t closeup_keep = 0;  // flag: the pointer is above y 500 on the close-up, whose click
                             // then keeps the object chosen
  // The computer
  int16_t password_typed = 0;  // 0 after the boot, 1 once a key was typed in the password box

  // ---- Handlers ----
  // The scene panels: a click hands over to the scene click; the hover chooses the cursor.
  void Plan_MouseUp(int panel, int button, int shift, float x, float y);
  void Plan_MouseMove(int panel, int button, int shift, float x, float y);
  // The turn arrows Image6(2) left and (3) right (Image6(0) does nothing): the arrow's picture
  // on hover, the turn on a click, the pictures cleared on release.
  void Image6_MouseMove(int arrow, int button, int shift, float x, float y);
  void Image6_Click(int arrow);
  void Image6_MouseUp(int arrow, int button, int shift, float x, float y);
  // The edge areas Image1(6..9) of the viewport: each move over one pans the strip a step
  // towards it, within its reach.
  void Image1_MouseMove(int edge, int button, int shift, float x, float y);
  // The minimap: a press takes hold of the floor plan, a move drags it within its frame.
  void Picture2_MouseDown(int button, int shift, float x, float y);
  void Picture2_MouseMove(int button, int shift, float x, float y);
  // The close-up: the pointer's height on it says whether its click keeps the object chosen;
  // the click puts it away and shows the scene again.
  void Disp_Object_MouseMove(float x, float y);
  void Disp_Object_Click();
  // The portrait answers a click with a random "yes" or "ok".
  void Portrait_Click();
  // The icon bar: the icon under the pointer lights up; a release acts on it.
  void Ikones_MouseMove(int index, int button, int shift, float x, float y);
  void Ikones_MouseUp(int index, int button, int shift, float x, float y);
  // The timers' ticks: the portrait's idle faces (Gamer) and lip-sync (Timer2), the danger meter
  // (MortTimer), the laboratory fire (Horus), the gunshot cue in the house (Timer4), the police
  // scene's blink (Timer6), the murder frames (crime) and the chapter screens (HTimer1).
  void Gamer_Timer();
  void Timer2_Timer();
  void MortTimer_Timer();
  void Horus_Timer();
  void Timer4_Timer();
  void Timer6_Timer();
  void crime_Timer();
  void HTimer1_Timer();
  // The dialogue box: a click on a choice takes one step of the conversation (not while one
  // runs); the hovered choice lights up and the other dims, the box's background dims both.
  void Phrases_Click(int index);
  void Phrases_MouseMove(int index, int button, int shift, float x, float y);
  void Boitedial_MouseMove(int button, int shift, float x, float y);
  // The video windows: the end of a video runs the follow-up its video flag names (mode 525 is
  // "stopped"); the second window ends the enigma-3 video; positions drive the tobacco shop's
  // face; a mouse action ends the enigma-3 loop.
  void MCIWnd1_ModeChange(int mode);
  void MCIWnd2_ModeChange(int mode);
  void MCIWnd1_PositionChange(int64_t position);
  void MCIWnd1_MouseAction();
  void Savepic_Click();
  void Game_Over_Click();
  // The computer: the password typed and confirmed, the menu (an entry lights up under the
  // pointer), the documents' list, a press on the screen (the Scanshop buttons, the mail icon),
  // and keys typed into a document, which are dropped.
  void Confirm_Click();
  void Text1_KeyPress(int& key_ascii);
  void ord_Click(int index);
  void ord_MouseMove(int index, int button, int shift, float x, float y);
  void List1_Click();
  void scan_MouseDown(int button, int shift, float x, float y);
  void Text2_KeyPress(int index, int& key_ascii);
  // The information box of Shift+Ctrl+Alt+F5; every other unhandled key goes here too.
  void cheat(int key_code, int shift);
};

// The play screen (one instance for the whole run).
Game& game();

// The play screen's own state by name, for the replay driver's `print` ("clicked_zone",
// "escape_clicks", "click_busy", the video and end flags ...): integers in decimal, the true or
// false members as -1 or 0. Nothing for a name it does not have.
std::optional<std::string> format_play_screen_field(std::string_view name);

// `Portrait` shows a frame of the player character's portrait frames (0 neutral, 1 mouth open);
// nothing without a character.
void show_player_face(int frame);
// The hurt face: frame 3 of Marie's, frame 4 of the others'.
void show_hurt_face();

// The loading-progress window.
class ProgressBar : public plat::Form {
 public:
  ProgressBar();
  void design() override;
  void Form_Load() override;
  PictureBox Picture1;
};
ProgressBar& progress_bar();

}  // namespace orv
