/*
 * Runs the title window: start-up checks, main menu, options page, load and save pages, and the
 * full-screen videos. Form_Load branches on g.game_status, and only a fresh start goes through the
 * checks of screen, disc, codec and options. All pages are drawn in Picture1; main_menu_shown,
 * options_menu_shown and slot_list_mode record which one is up. Pointer moves place a highlight
 * image, and a press reads that image's top edge to learn what was chosen, so positions are part
 * of the logic. Videos go through commence and mcwnd and end in MCIWnd1_ModeChange, or in
 * Form_KeyDown on Esc.
 */
#include "flow/introd.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/acts.h"
#include "engine/game.h"
#include "engine/save_format.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/state.h"
#include "flow/generique.h"
#include "flow/save_game.h"
#include "flow/startform.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/text.h"

namespace orv {

namespace {

// The start-up messages. Each but the disc's ends the program.
constexpr const char* kSmallFontsNeeded =
    "<L'Orvandesse> nécessite l'utilisation de la petite Police de caractères.";
constexpr const char* kThousandsOfColoursNeeded =
    "<L'Orvandesse> nécessite le mode milliers de couleurs.";
constexpr const char* kInsertDisc = "Inserez le Cd : L'Orvandesse";
constexpr const char* kCodecMissing = "Pilotes vidéo non installés. Lancement de l'installation.";
constexpr const char* kScreen800x600Needed = "<L'Orvandesse> nécessite le mode 800x600.";

// An icon value plus a button value: 49 is the exclamation mark's 48 plus 1 for OK and Cancel.
constexpr int kStopOk = 16;
constexpr int kExclamationOkCancel = 49;
constexpr int kExclamationOk = 48;

// Standard error says where the disc was looked for, beside the game's own box.
void report_missing_disc() {
  std::string drives;
  // Collects the letters whose root folder exists, so a machine with C and E reports "C:, E:".
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    if (!plat::folder_exists(std::string(1, letter) + ":\\")) continue;
    drives += drives.empty() ? "" : ", ";
    drives += std::string(1, letter) + ":";
  }
  std::fprintf(stderr,
               "no data disc: no drive of the machine folder %s holds OZMIRE\\SOUND\\SOUND.LST "
               "(drives searched: %s)\n",
               plat::machine_root().c_str(), drives.empty() ? "none" : drives.c_str());
}

// Callers rely on this not returning: the checks in Form_Load have no else branch after it.
[[noreturn]] void refuse(const char* message) {
  plat::msgbox(message, kStopOk);
  plat::end_program();
}

// The highlight's top edge tells which entry a press on it runs.
enum EntryTop {
  kNewGameTop = 252,
  kLoadTop = 317,
  kOptionsTop = 376,
  // One pixel above the video entry on purpose of the switch in Image2_MouseDown: both highlights
  // cover nearly the same spot, and only 434 against 435 tells save from video.
  kSaveTop = 434,
  kVideoTop = 435,
  kQuitTop = 502,
};

// The main menu's entries: the pointer's ranges in Picture1, bounds included, tested in this
// order; the highlight picture shown at left 240 and the entry's top.
struct MenuEntry {
  int number;
  // The y ranges do not overlap, so at most one entry matches. A pointer at (300, 340) falls in
  // 316 to 370 and picks load; at y 312 it is between two entries and none is lit.
  int x_from, x_to, y_from, y_to;
  int highlight;  // element of Image3
  int top;
};

// The page buttons OK and back: the pointer's y range (x 500 to 545); the highlight picture and
// where it goes on the options page and on the slot pages. Its top edge tells the page and the
// button.
struct PageButton {
  int number;
  int y_from, y_to;
  int highlight;  // element of Calque
  // The two pages place the same button one pixel apart, 379 against 380 for OK and 444 against
  // 445 for back. The four tops must stay distinct, since Calque_Click has nothing else to go by.
  int options_x, options_y;
  int slots_x, slots_y;
};

// clang-format off
constexpr MenuEntry kMenuEntries[] = {
    // number, x from, to, y from, to, highlight Image3(i), top
    {1, 280, 515, 258, 308, 0, kNewGameTop},  // new game
    {2, 300, 500, 316, 370, 1, kLoadTop},     // load
    {3, 300, 498, 376, 430, 2, kOptionsTop},  // options
    {4, 246, 550, 432, 480, 3, kVideoTop},    // introduction video
    {5, 308, 490, 504, 555, 4, kQuitTop},     // quit
};

constexpr PageButton kPageButtons[] = {
    // number, y from, to, highlight Calque(i), options page x, y, slot pages x, y
    {1, 378, 426, 1, 481, 379, 482, 380},  // OK
    {2, 449, 492, 2, 481, 444, 482, 445},  // back
};
// clang-format on

constexpr int kButtonsFrom = 500, kButtonsTo = 545;
constexpr const PageButton& kOk = kPageButtons[0];
constexpr const PageButton& kBack = kPageButtons[1];
constexpr int kMenuLeft = 240;
constexpr int kSaveEntryLeft = 257;

// Row i starts at 271 + 24 * i, so row 3 is at 343; with a height of 22, two pixels stay free
// between rows.
constexpr int kRowLeft = 236, kRowTop = 271, kRowStep = 24, kRowWidth = 224, kRowHeight = 22;
constexpr uint32_t kPickedRow = plat::rgb(255, 255, 255);
constexpr uint32_t kRow = plat::rgb(224, 224, 224);

// Same order as the settings in option() and as the elements of Check1 and Label3: one index
// serves all four.
const char* const kOptionCaptions[] = {"Défilement rapide", "Lancement automatique",
                                       "Changement de résolution automatique", "Joueur confirmé"};

// Hands out a reference so that the click handlers can write the setting itself. The index must be
// 0 to 3; nothing checks it here.
int16_t& option(int i) {
  int16_t* options[] = {&g.opt_fast_scroll, &g.opt_auto_resume, &g.opt_auto_resolution,
                        &g.opt_expert_player};
  return *options[i];
}

std::string empty_row(int i) { return "Vide " + std::to_string(i); }

// The name under the thumbnail: MARIE, ALICE, PAUL, MARC.
std::string character_name(const std::string& code) {
  std::string name = plat::ucase(code);
  // Two of the four-letter codes lack their last letter: "mari" becomes "MARI" and then "MARIE",
  // while "paul" just becomes "PAUL".
  if (name == "MARI" || name == "ALIC") name += "E";
  return name;
}

}  // namespace

// Everything else is a child of Picture1, so the controls' coordinates are relative to it and they
// move along when it is centred or resized for a video. Handlers of control arrays capture their
// index, which is how one method serves a whole row of controls.
Introd::Introd()
    : plat::Form("Introd"),
      Picture1(*this, "Picture1"),
      Image1(*this, "Image1", -1, &Picture1),
      Image4(*this, "Image4", -1, &Picture1),
      Image3(*this, "Image3", 0, 6, &Picture1),
      Image2(*this, "Image2", -1, &Picture1),
      Label2(*this, "Label2", 0, kSlots - 1, &Picture1),
      Text1(*this, "Text1", 0, kSlots - 1, &Picture1),
      Image6(*this, "Image6", -1, &Picture1),
      Player(*this, "Player", -1, &Picture1),
      Image5(*this, "Image5", -1, &Picture1),
      Calque(*this, "Calque", 0, 2, &Picture1),
      Check1(*this, "Check1", 0, 3, &Picture1),
      Label3(*this, "Label3", 0, 3, &Picture1),
      BackGame(*this, "BackGame", -1, &Picture1),
      Backgame1(*this, "Backgame1", -1, &Picture1),
      MCIWnd1(*this, "MCIWnd1", -1, &Picture1) {
  Picture1.on_mouse_move = [this](int b, int s, float x, float y) {
    Picture1_MouseMove(b, s, x, y);
  };
  Image2.on_mouse_down = [this](int b, int s, float x, float y) { Image2_MouseDown(b, s, x, y); };
  Image3(5).on_mouse_move = [this](int b, int s, float x, float y) {
    Image3_MouseMove(5, b, s, x, y);
  };
  Calque.for_each([this](int i, plat::Image& c) { c.on_click = [this, i] { Calque_Click(i); }; });
  Label2.for_each([this](int i, plat::Label& row) {
    row.on_mouse_down = [this, i](int b, int s, float x, float y) {
      Label2_MouseDown(i, b, s, x, y);
    };
  });
  Text1.for_each([this](int i, plat::TextBox& row) {
    row.on_mouse_down = [this, i](int b, int s, float x, float y) {
      Text1_MouseDown(i, b, s, x, y);
    };
    row.on_key_press = [this, i](int& key_ascii) { Text1_KeyPress(i, key_ascii); };
  });
  Check1.for_each(
      [this](int i, plat::CheckBox& c) { c.on_click = [this, i] { Check1_Click(i); }; });
  Label3.for_each([this](int i, plat::Label& c) { c.on_click = [this, i] { Label3_Click(i); }; });
  MCIWnd1.on_mode_change = [this](int mode) { MCIWnd1_ModeChange(mode); };
}

void Introd::design() {
  key_preview = true;
  set_mouse_pointer(plat::kPointerCustom);
  Picture1.move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  Picture1.auto_size = true;
  Picture1.set_back_color(plat::rgb(0, 0, 0));
  // Some of these hidden images are only stores of pictures: Image1 holds the title and Image4 the
  // slot page, both copied into Picture1, as elements of Image3 and Calque are copied into the
  // highlights.
  for (plat::Image* hidden : {&Image1, &Image4, &Image2, &Image5}) hidden->set_visible(false);
  Image3.for_each([](int, plat::Image& entry) { entry.set_visible(false); });
  Calque.for_each([](int, plat::Image& c) { c.set_visible(false); });
  // The load labels and the save text boxes lie on the same spots; fichier shows one set and hides
  // the other.
  for (int i = 0; i < kSlots; ++i) {
    plat::Label& load_row = Label2(i);
    load_row.move(kRowLeft, kRowTop + kRowStep * i, kRowWidth, kRowHeight);
    load_row.set_font("Arial", 10);
    load_row.set_back_color(kRow);
    load_row.set_visible(false);
    plat::TextBox& save_row = Text1(i);
    save_row.move(kRowLeft, kRowTop + kRowStep * i, kRowWidth, kRowHeight);
    save_row.font.face = "Arial";
    save_row.font.size_pt = 10;
    save_row.set_back_color(kRow);
    save_row.border = false;
    save_row.set_visible(false);
  }
  Image6.stretch = true;
  Image6.move(472, 272, 102, 75);
  Image6.set_visible(false);
  Player.move(470, 355, 106, 20);
  Player.alignment = plat::kAlignCenter;
  Player.set_font("Arial", 10, true);
  Player.set_fore_color(plat::rgb(255, 255, 255));
  Player.opaque = false;
  Player.set_visible(false);
  Check1.for_each([](int i, plat::CheckBox& box) {
    box.move(250, 280 + 30 * i, 17, 17);
    box.set_visible(false);
  });
  Label3.for_each([&](int i, plat::Label& caption) {
    caption.set_caption(kOptionCaptions[i]);
    caption.opaque = false;
    caption.set_visible(false);
  });
  BackGame.set_visible(false);
  Backgame1.set_visible(false);
  MCIWnd1.set_visible(false);
}

// Sets the shared state back, then takes one of four ways: title menu, ending video, first run, or
// normal start with an optional resume. The window object survives unloading, so what an earlier
// showing left in these members must be overwritten here.
void Introd::Form_Load() {
  Label3.for_each([](int, plat::Label& caption) { caption.set_auto_size(true); });
  // Stays hidden until Form_Activate has centred it.
  Picture1.set_visible(false);
  plat::do_events();
  slot_list_mode = 0;

  g.windows_dir = with_backslash(WindowsDirectory());
  g.install_dir = with_backslash(std::string(plat::kInstallDirectory));

  // The launcher and its marker are renewed at every load, whatever follows.
  renew_launcher_files();

  video_dir = g.install_dir;
  // No slot picked yet; slot_ok does nothing while this is negative.
  picked_slot = -1;
  main_menu_shown = -1;
  Image3(5).move(196, 433);
  Image6.move(472, 272);
  // The save entry appears only over a running game, and only its pointer handler can place the
  // highlight at the save position.
  if (g.game_status == 1) Image3(5).set_visible(true);

  switch (g.game_status) {
    case 1:  // the title menu over a running game
    case 4:  // after the end screen of a lost game
      // Needed even before a page is opened: the save entry shows the rows without reading the
      // slot files again.
      init_text();
      show_title();
      return;
    case 2:  // an ending video is due
    case 3:
      // Takes the title picture away first, so that it does not show before the ending video.
      Picture1.set_picture(nullptr);
      show();
      plat::do_events();
      commence(g.game_status == 2 ? "end.avi" : "bad_end.avi");
      return;
    default:
      break;
  }

  // A fresh start: the machine first.
  if (plat::display().twips_per_pixel_y < 15) refuse(kSmallFontsNeeded);
  // A count of 0 passes, as does anything above 256; exactly 256 is still refused.
  int32_t colors = DeviceColors(plat::display());
  if (colors != 0 && colors <= 256) refuse(kThousandsOfColoursNeeded);
  // Stays -1 unless a mode change below records the width the screen had before.
  g.saved_screen_width = -1;

  char disc = find_data_disc();
  if (disc == 0) report_missing_disc();
  // OK searches the drives again, so a disc inserted meanwhile is found; the other answer ends the
  // program. The report on standard error is written just once, before the first question.
  while (disc == 0) {
    if (plat::msgbox(kInsertDisc, kExclamationOkCancel) != plat::kOk) plat::end_program();
    disc = find_data_disc();
  }
  // A disc found in drive D gives "D:\ozmire\".
  g.disc_dir = std::string(1, disc) + ":\\ozmire\\";

  // The video codec's installer runs at most once per Windows installation; the player starts
  // the game again afterwards.
  if (!plat::file_exists(g.windows_dir + "_ir4.set")) {
    plat::msgbox(kCodecMissing, kExclamationOk);
    // The marker is written before the installer starts, so the next start goes past this block
    // however the installation ended.
    plat::write_file_text(g.windows_dir + "_ir4.set", "[IR4]\r\n");
    // The installer is named without a path, so its folder is made the current one first.
    plat::change_folder(g.install_dir + "indeo");
    plat::start_program("ivi_95nt.exe");
    plat::do_events();
    plat::end_program();
  }

  plat::make_folder(g.install_dir + "save");
  install_fonts();

  if (!plat::file_exists(options_file_path())) {
    // The very first run: default options, the 800x600 screen without a question, the
    // introduction. No title music and no automatic resume this time.
    Picture1.set_enabled(false);
    show();
    g.opt_fast_scroll = 1;
    g.opt_auto_resume = 0;
    g.opt_auto_resolution = 1;
    g.opt_expert_player = 0;
    // The options file is also the mark of a first run: once it exists, later starts skip this
    // branch.
    write_options_file();
    if (plat::display().width != 800) {
      g.saved_screen_width = plat::display().width;
      set_display_mode(800, 600);
      plat::do_events();
    }
    commence("intro.avi");
    Picture1.set_enabled(true);
    return;
  }

  read_options_file();
  if (plat::display().width != 800) {
    // Without leave to change the resolution, the program ends here instead of going on at another
    // width.
    if (g.opt_auto_resolution == 0) refuse(kScreen800x600Needed);
    g.saved_screen_width = plat::display().width;
    set_display_mode(800, 600);
    plat::do_events();
  }

  std::string temp_save = g.install_dir + "save\\tempsave";
  if (g.opt_auto_resume != 0 && plat::file_exists(temp_save)) {
    // The path must be set before the load, which takes the save to restore from it.
    g.load_path = temp_save;
    game().load();
    // A save that could not be restored may have brought the title back instead.
    if (game().loaded()) unload();
    return;
  }

  pl(g.install_dir + "sound\\music.wav", 9);
  show_title();
}

void Introd::show_title() {
  Picture1.set_picture(Image1.picture());
  if (g.game_status == 1) Image3(5).set_visible(true);
  let_events_run(3);
  set_mouse_pointer(plat::kPointerArrow);
  show();
}

void Introd::Form_Activate() {
  // Centres the picture: at 800 by 600 in a window of 1024 by 768 it goes to (112, 84).
  Picture1.move((width() - Picture1.width()) / 2, (height() - Picture1.height()) / 2);
  Picture1.set_visible(true);
}

void Introd::Form_Unload(int&) { att(0.5); }

// Starts a video and returns while it plays. The sound is replaced first, and the end is handled
// later by MCIWnd1_ModeChange, so callers must not expect the video to be over.
void Introd::commence(const std::string& video_file) {
  plat::set_screen_mouse_pointer(plat::kPointerDefault);
  set_mouse_pointer(plat::kPointerCustom);
  Picture1.set_mouse_pointer(plat::kPointerDefault);
  Picture1.set_visible(false);
  MCIWnd1.set_visible(true);
  pl(g.install_dir + "sound\\vide._", 0);  // silences whatever plays
  mcwnd(video_file);
}

void Introd::mcwnd(const std::string& video_file) {
  video_dir = g.install_dir + "video\\";
  // Lets Form_KeyDown know that Esc has a video to stop; both ways out of the video clear it.
  playing_title_video = -1;
  constexpr int kVideoHeight = 450;
  // Shrinks the picture box to a band 450 high, which in a window 600 high starts at 75.
  // title_picture_back restores the full size afterwards.
  Picture1.move((width() - plat::kScreenWidth) / 2, (height() - kVideoHeight) / 2,
                plat::kScreenWidth, kVideoHeight);
  MCIWnd1.show_controls = true;
  MCIWnd1.show_title = true;
  MCIWnd1.set_file_name(video_dir + video_file);
  MCIWnd1.move(0, 0, Picture1.width(), Picture1.height());
  Picture1.set_visible(true);
  plat::do_events();
  plat::do_events();
  MCIWnd1.command("Play");
}

void Introd::pl(const std::string& sound_file, int flags) { plat::play_sound(sound_file, flags); }

// The unit is a quarter of a second: 0.5, as passed by Form_Unload, waits 125 ms.
void Introd::att(double quarters) {
  // On the monotonic clock: a wait that spans midnight does not end early.
  plat::busy_wait_ms(static_cast<int64_t>(plat::round_half_even(quarters * 250.0)));
}

// ---- The title menu ----

void Introd::Picture1_MouseMove(int, int, float x, float y) {
  // Zero means that a page is open, where the menu ranges must not react and the page buttons do.
  if (main_menu_shown != 0) {
    for (const MenuEntry& e : kMenuEntries) {
      if (x < e.x_from || x > e.x_to || y < e.y_from || y > e.y_to) continue;
      Image2.set_picture(Image3(e.highlight).picture());
      Image2.move(kMenuLeft, e.top);
      Image2.set_visible(true);
      return;
    }
    // Off the entries the highlight goes, and with it the target that a press would need.
    Image2.set_picture(nullptr);
    Image2.set_visible(false);
    return;
  }
  // A page: the highlight of the button under the pointer.
  if (x < kButtonsFrom || x > kButtonsTo) {
    // Left or right of the button column nothing may stay lit, or the highlight could still be
    // clicked.
    Calque(0).set_picture(nullptr);
    Calque(0).set_visible(false);
    return;
  }
  for (const PageButton& b : kPageButtons) {
    // Between the buttons, at y 440 for example, no range matches and the highlight stays as it
    // was.
    if (y < b.y_from || y > b.y_to) continue;
    // Hidden while it moves, so the old picture does not flash at the new place.
    Calque(0).set_visible(false);
    plat::do_events();
    // The page decides the coordinates, and through them what Calque_Click will do: OK lands at
    // 379 on the options page and at 380 on a slot page.
    if (options_menu_shown != 0)
      Calque(0).move(b.options_x, b.options_y);
    else
      Calque(0).move(b.slots_x, b.slots_y);
    Calque(0).set_picture(Calque(b.highlight).picture());
    Calque(0).set_visible(true);
    plat::do_events();
    return;
  }
}

void Introd::Image3_MouseMove(int index, int, int, float, float) {
  if (index != 5) return;
  // The save entry, over a running game, in place of the introduction video.
  Image2.zorder(0);
  // The highlight picture comes from element 6, while element 5 is the entry itself. The top set
  // below, 434, is what makes a press save.
  Image2.set_picture(Image3(6).picture());
  Image2.move(kSaveEntryLeft, kSaveTop);
  Image2.set_visible(true);
}

void Introd::Image2_MouseDown(int, int, float, float) {
  // The end screen sets this lock while it is being put up; a press on the menu is ignored as long
  // as it holds.
  if (g.input_lock == -1) return;
  // Cleared for every entry; open_options sets it again for its own page.
  options_menu_shown = 0;
  const std::string beep = g.install_dir + "sound\\beep1.wav";
  switch (Image2.top()) {
    case kNewGameTop:
      pl(beep, 17);
      plat::set_screen_mouse_pointer(plat::kPointerHourglass);
      startform().show();
      return;
    case kLoadTop:
      pl(beep, 17);
      // Mode 1 loads and mode 2 saves: fichier picks the kind of row by it, and slot_ok the
      // action. The rows are read again here so that they show the files as they are now.
      slot_list_mode = 1;
      init_text();
      fichier();
      Picture1.set_picture(Image4.picture());
      return;
    case kOptionsTop:
      open_options();
      return;
    case kSaveTop:
      pl(beep, 17);
      slot_list_mode = 2;
      fichier();  // the rows keep the texts of the last init_text
      // This image belongs to the save page alone; return_to_main_menu hides it.
      Image5.move(155, 31);
      Image5.set_visible(true);
      Picture1.set_picture(Image4.picture());
      return;
    case kVideoTop:
      pl(beep, 17);
      set_mouse_pointer(plat::kPointerCustom);
      Picture1.set_picture(nullptr);
      commence("intro.avi");
      return;
    case kQuitTop:
      quit();
      return;
    default:
      return;
  }
}

void Introd::open_options() {
  main_menu_shown = 0;
  Calque(0).set_top(380);
  // Must be set before the pointer reaches a button, as it selects the options coordinates for the
  // highlight.
  options_menu_shown = -1;
  pl(g.install_dir + "sound\\beep1.wav", 17);
  plat::set_screen_mouse_pointer(plat::kPointerHourglass);
  for (plat::Control* c :
       std::initializer_list<plat::Control*>{&Image2, &Image3(5), &Image6, &Player})
    c->set_visible(false);
  plat::do_events();
  // Tick boxes change the settings at once, but only OK writes the file. Reading it again drops a
  // change that was left with back, which until then stays in force in memory.
  read_options_file();
  Picture1.set_picture(plat::load_picture(g.install_dir + "option.bit"));
  for (int i = 0; i < 4; ++i) {
    Check1(i).move(250, 280 + 30 * i);
    Label3(i).move(270, 280 + 30 * i);
    Check1(i).set_value(option(i) != 0 ? 1 : 0);
    Check1(i).set_visible(true);
    Label3(i).set_visible(true);
  }
  plat::set_screen_mouse_pointer(plat::kPointerDefault);
  plat::do_events();
}

void Introd::quit() {
  pl(g.install_dir + "sound\\beep.wav", 0);
  let_events_run(2);
  // The game window goes before the credits, and the screen mode is restored only after
  // generique() has returned, so the credits still run in the game's resolution.
  if (game().loaded()) game().unload();
  generique();  // the credits, shown modally
  plat::do_events();
  restore_display_mode();
  plat::do_events();
  unload();
  // The program ends once this press has been handled and the window is gone.
  plat::schedule(plat::now_ms(), nullptr, [] { plat::end_program(); });
}

// ---- The slot pages ----

void Introd::init_text() {
  // All rows are first marked empty, so a slot without a readable file keeps its "Vide" text and
  // number.
  for (int i = 0; i < kSlots; ++i) {
    Text1(i).set_text(empty_row(i));
    Label2(i).set_caption(empty_row(i));
    Text1(i).move(kRowLeft, kRowTop + kRowStep * i);
    Label2(i).move(kRowLeft, kRowTop + kRowStep * i);
  }
  for (const std::string& name : plat::list_folder(g.install_dir + "SAVE\\savega*")) {
    // A file whose description cannot be read leaves its row empty.
    if (!one_read(name)) continue;
    // The last character of the name tells the slot; a letter counts as slot 0.
    const int slot = static_cast<int>(plat::leading_number(name.substr(name.size() - 1)));
    // "savegame3" ends in 3 and names row 3. If two files end in the same digit, the one listed
    // later gives the row its name.
    if (slot < 0 || slot >= kSlots) continue;
    Text1(slot).set_text(slot_save_name);
    Label2(slot).set_caption(slot_save_name);
  }
}

// Reads the first values of a save file into the slot_ members, which init_text and pick_slot
// share: each call replaces what the one before left there. The argument is a bare file name
// within the save folder.
bool Introd::one_read(const std::string& a) {
  // Nothing of an earlier file stays: a file that cannot be read shows and picks as empty.
  slot_save_name.clear();
  slot_scene.clear();
  slot_place_dir.clear();
  slot_character.clear();
  const std::optional<std::string> text = plat::read_file_text(g.install_dir + "SAVE\\" + a);
  if (!text) return false;
  // The count of 4 matches the four members below, in file order; the loop indexes that array by
  // the number of values returned.
  const std::vector<std::string> fields = read_leading_save_values(*text, 4);
  std::string* members[] = {&slot_save_name, &slot_scene, &slot_place_dir, &slot_character};
  for (size_t i = 0; i < fields.size(); ++i) *members[i] = fields[i];
  slot_place_dir = folder_of_place(slot_place_dir);
  // A file with only some of the values still counts as read. Its row gets a name, but without a
  // scene pick_slot shows no thumbnail.
  return !fields.empty();
}

void Introd::fichier() {
  // From here on pointer moves look for page buttons instead of menu entries.
  main_menu_shown = 0;
  const bool saving = slot_list_mode == 2;
  for (int i = 0; i < kSlots; ++i) {
    Label2(i).set_visible(!saving);
    Text1(i).set_visible(saving);
  }
  Image2.set_visible(false);
  Image3(5).set_visible(false);
  Image6.set_visible(true);
  // Places the name 8 pixels below the thumbnail: 272 + 75 + 8 = 355, with a width of 102 + 4 =
  // 106.
  Player.move(470, Image6.top() + Image6.height() + 8, Image6.width() + 4, Player.height());
  Player.set_visible(true);
  let_events_run(2);
}

void Introd::Label2_MouseDown(int index, int, int, float, float) { pick_slot(index, true); }

void Introd::Text1_MouseDown(int index, int, int, float, float) { pick_slot(index, false); }

// Shows the thumbnail and character of a slot, remembers it as the pick and colours its row. The
// file is read only when the pick changes.
void Introd::pick_slot(int index, bool load_page) {
  if (index != picked_slot) {
    one_read("savegame" + std::to_string(index));
    // An empty scene stands for a missing, unreadable or incomplete file; thumbnail and name are
    // then cleared so that nothing of the previous pick remains.
    if (!slot_scene.empty()) {
      if (load_page) plat::set_screen_mouse_pointer(plat::kPointerHourglass);
      Image6.set_picture(plat::load_picture(slot_place_dir + slot_scene + ".bit"));
      Player.set_caption(character_name(slot_character));
      plat::do_events();
      if (load_page) plat::set_screen_mouse_pointer(plat::kPointerDefault);
    } else {
      Image6.set_picture(nullptr);
      Player.set_caption("");
    }
    // An empty slot can be picked as well, since a save may go there; for loading, slot_ok checks
    // that the file exists.
    picked_slot = static_cast<int16_t>(index);
  } else if (load_page) {
    // The save page goes on to the colouring even for the same slot, because typing into a row
    // makes it the pick without colouring it.
    return;
  }
  for (int i = 0; i < kSlots; ++i) {
    const uint32_t colour = i == index ? kPickedRow : kRow;
    if (load_page)
      Label2(i).set_back_color(colour);
    else
      Text1(i).set_back_color(colour);
  }
}

void Introd::Text1_KeyPress(int index, int& key_ascii) {
  // Typing alone selects the row, so OK saves to the slot whose text was edited last, even if
  // another one was clicked before.
  picked_slot = static_cast<int16_t>(index);
  if (key_ascii == plat::kKeyEscape) key_ascii = 0;  // Esc is the window's, never the row's
}

// ---- The options page ----

void Introd::Check1_Click(int index) {
  option(index) = static_cast<int16_t>(Check1(index).value());
}

// Makes the caption act like its box. The setting is copied here as well, so it is right whether
// or not changing the value raises a click of the box.
void Introd::Label3_Click(int index) {
  Check1(index).set_value(Check1(index).value() == 0 ? 1 : 0);
  option(index) = static_cast<int16_t>(Check1(index).value());
}

// ---- The page buttons ----

void Introd::Calque_Click(int index) {
  // Only element 0 is the highlight that gets shown; 1 and 2 just lend it their pictures.
  if (index != 0) return;
  const std::string beep = g.install_dir + "sound\\beep1.wav";
  const int top = Calque(0).top();
  // Tops of 379 and 444 mean the options page, 380 and 445 a slot page. Only OK at 379 writes the
  // file, and both buttons then leave the page.
  if (top == kBack.options_y || top == kOk.options_y) {
    pl(beep, 16);
    if (top == kOk.options_y) write_options_file();
    if (g.game_status == 1)
      return_to_game();
    else
      return_to_main_menu();
  } else if (top == kBack.slots_y) {
    pl(beep, 16);
    if (g.game_status == 1)
      return_to_game();
    else
      return_to_main_menu();
  } else if (top == kOk.slots_y) {
    pl(beep, 16);
    slot_ok();
  }
}

void Introd::slot_ok() {
  if (picked_slot < 0) return;
  const std::string slot_file = g.install_dir + "SAVE\\savegame" + std::to_string(picked_slot);
  if (slot_list_mode == 1) {
    // A slot without a file has nothing to load.
    if (!plat::file_exists(slot_file)) return;
    g.load_path = slot_file;
    plat::set_screen_mouse_pointer(plat::kPointerHourglass);
    // A running game is unloaded first, so that the load below starts anew and takes the chosen
    // slot from load_path.
    if (game().loaded()) game().unload();
    plat::do_events();
    game().load();
    plat::set_screen_mouse_pointer(plat::kPointerDefault);
    return;
  }
  g.save_target_path = slot_file;
  // The text in the row, as the player left it, goes into the save call with the file's path.
  g.scene_text_path = Text1(picked_slot).text();
  save_game(g.save_target_path, g.scene_text_path);
  // Without the temporary save of the game menu, reloading would lose the game: it goes on
  // as it stands.
  if (!game().menu_save_written) {
    return_to_game();
    return;
  }
  plat::set_screen_mouse_pointer(plat::kPointerHourglass);
  // After the save the game window is closed and loaded again, which brings back the state kept
  // when the menu was opened.
  game().unload();
  plat::do_events();
  game().load();  // the temporary save, from load_path
  plat::set_screen_mouse_pointer(plat::kPointerDefault);
  plat::do_events();
}

void Introd::return_to_game() {
  // The title goes first, with the short wait of Form_Unload, and only then does the music of the
  // place start again.
  unload();
  play_place_music();
  let_events_run(3);
}

void Introd::return_to_main_menu() {
  options_menu_shown = 0;
  Image5.set_visible(false);
  // Leaving a page drops both paths, so a later step cannot pick up a file from a choice that was
  // given up.
  g.save_target_path = "";
  g.load_path = "";
  main_menu_shown = -1;
  for (int i = 0; i < kSlots; ++i) {
    Label2(i).set_visible(false);
    Text1(i).set_visible(false);
  }
  Image3(5).set_visible(false);
  Image6.set_visible(false);
  Player.set_visible(false);
  for (int i = 0; i < 4; ++i) {
    Check1(i).set_visible(false);
    Label3(i).set_visible(false);
  }
  Image2.set_visible(true);
  // Off the screen, its top matches none of the four button positions, so it cannot act as a
  // button until the pointer places it again.
  Calque(0).move(-100, -100);
  plat::do_events();
  Picture1.set_picture(Image1.picture());
}

// ---- Keys ----

void Introd::Form_KeyDown(int& key_code, int) {
  if (key_code != plat::kKeyEscape) return;
  if (g.game_status == 2 || g.game_status == 3) return;  // an ending video cannot be skipped
  // The order of the tests matters: over a running game Esc goes back to the game from the menu or
  // a page alike; otherwise it closes a page first, and only then stops a title video.
  if (g.game_status == 1) {
    return_to_game();
  } else if (main_menu_shown == 0) {
    return_to_main_menu();
  } else if (playing_title_video != 0) {
    // Stops the video by hand with much the same clean-up as MCIWnd1_ModeChange, though without
    // starting any music here.
    playing_title_video = 0;
    title_picture_back();
    MCIWnd1.set_visible(false);
    plat::do_events();
    MCIWnd1.set_file_name("");
    MCIWnd1.command("Close");
    Picture1.set_mouse_pointer(plat::kPointerCustom);
  }
}

// ---- The title videos ----

void Introd::title_picture_back() {
  // Undoes the low band that mcwnd made of the picture box, then puts the title picture back into
  // it.
  Picture1.move((width() - plat::kScreenWidth) / 2, (height() - plat::kScreenHeight) / 2,
                plat::kScreenWidth, plat::kScreenHeight);
  Picture1.set_picture(Image1.picture());
}

void Introd::MCIWnd1_ModeChange(int mode) {
  if (mode != plat::VideoWindow::kModeStopped) return;
  // The window is looked up by its form name among the existing ones; if there is none, nothing
  // happens.
  for (plat::Form* f : plat::Form::all())
    if (f->name() == "Lastform") f->unload();
  title_picture_back();
  MCIWnd1.set_visible(false);
  MCIWnd1.set_file_name("");
  MCIWnd1.command("Close");
  Picture1.set_mouse_pointer(plat::kPointerCustom);
  playing_title_video = 0;
  if (g.game_status == 3) {
    // The bad ending is used up: with status 0, the next load of this window counts as a fresh
    // start. Status 2 is kept, so another load would play the good ending again.
    g.game_status = 0;
    pl(g.install_dir + "sound\\morland.wav", 9);
  } else if (g.game_status == 2) {
    pl(g.install_dir + "sound\\vierge.wav", 9);  // and the good ending stays due
  }
  plat::do_events();
}

// One window for the whole run, built on first use; unloading it does not destroy the object or
// its members.
Introd& introd() {
  static Introd window;
  return window;
}

void commence(const std::string& video_file) { introd().commence(video_file); }

}  // namespace orv
