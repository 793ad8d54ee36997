#include "flow/introd.h"

#include "engine/game.h"
#include "engine/startup.h"
#include "engine/state.h"
#include "flow/later.h"
#include "platform/app.h"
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

constexpr int kStopOk = 16;
constexpr int kExclamationOkCancel = 49;
constexpr int kExclamationOk = 48;

[[noreturn]] void refuse(const char* message) {
  plat::msgbox(message, kStopOk);
  plat::end_program();
}

}  // namespace

Introd::Introd()
    : plat::Form("Introd"),
      Picture1(*this, "Picture1"),
      Image1(*this, "Image1", -1, &Picture1),
      Image3(*this, "Image3", 0, 6, &Picture1),
      Image6(*this, "Image6", -1, &Picture1),
      Label3(*this, "Label3", 0, 3, &Picture1),
      MCIWnd1(*this, "MCIWnd1", -1, &Picture1) {}

void Introd::design() {
  key_preview = true;
  set_mouse_pointer(plat::kPointerCustom);
  Picture1.move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  Picture1.auto_size = true;
  Picture1.set_back_color(plat::rgb(0, 0, 0));
  Image1.set_visible(false);
  Image3.for_each([](int, plat::Image& entry) { entry.set_visible(false); });
  Image6.stretch = true;
  Image6.move(472, 272, 102, 75);
  Image6.set_visible(false);
  const char* captions[] = {"Défilement rapide", "Lancement automatique",
                            "Changement de résolution automatique", "Joueur confirmé"};
  Label3.for_each([&](int i, plat::Label& caption) {
    caption.set_caption(captions[i]);
    caption.opaque = false;
    caption.set_visible(false);
  });
  MCIWnd1.set_visible(false);
}

void Introd::Form_Load() {
  Label3.for_each([](int, plat::Label& caption) { caption.set_auto_size(true); });
  Picture1.set_visible(false);
  plat::do_events();
  slot_list_mode = 0;

  g.windows_dir = with_backslash(WindowsDirectory());
  g.install_dir = with_backslash(std::string(plat::kInstallDirectory));

  // The launcher and its marker are renewed at every load, whatever follows.
  renew_launcher_files();

  video_dir = g.install_dir;
  picked_slot = -1;
  main_menu_shown = -1;
  Image3(5).move(196, 433);
  Image6.move(472, 272);
  if (g.game_status == 1) Image3(5).set_visible(true);

  switch (g.game_status) {
    case 1:  // the title menu over a running game
    case 4:  // after the end screen of a lost game
      init_text();
      show_title();
      return;
    case 2:  // an ending video is due
    case 3:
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
  int32_t colors = DeviceColors(plat::display());
  if (colors != 0 && colors <= 256) refuse(kThousandsOfColoursNeeded);
  g.saved_screen_width = -1;

  char disc = find_data_disc();
  while (disc == 0) {
    if (plat::msgbox(kInsertDisc, kExclamationOkCancel) != plat::kOk) plat::end_program();
    disc = find_data_disc();
  }
  g.disc_dir = std::string(1, disc) + ":\\ozmire\\";

  // The video codec's installer runs at most once per Windows installation; the player starts
  // the game again afterwards.
  if (!plat::file_exists(g.windows_dir + "_ir4.set")) {
    plat::msgbox(kCodecMissing, kExclamationOk);
    plat::write_file_text(g.windows_dir + "_ir4.set", "[IR4]\r\n");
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
    if (g.opt_auto_resolution == 0) refuse(kScreen800x600Needed);
    g.saved_screen_width = plat::display().width;
    set_display_mode(800, 600);
    plat::do_events();
  }

  std::string temp_save = g.install_dir + "save\\tempsave";
  if (g.opt_auto_resume != 0 && plat::file_exists(temp_save)) {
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
  for (int i = 0; i < 3; ++i) plat::do_events();
  set_mouse_pointer(plat::kPointerArrow);
  show();
  show_title_menu();
}

void Introd::Form_Activate() {
  Picture1.move((width() - Picture1.width()) / 2, (height() - Picture1.height()) / 2);
  Picture1.set_visible(true);
}

void Introd::Form_Unload(int&) { att(0.5); }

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
  playing_title_video = -1;
  constexpr int kVideoHeight = 450;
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

void Introd::att(double quarters) {
  // On the monotonic clock: a wait that spans midnight does not end early.
  plat::busy_wait_ms(static_cast<int64_t>(plat::round_half_even(quarters * 250.0)));
}

Introd& introd() {
  static Introd window;
  return window;
}

void commence(const std::string& video_file) { introd().commence(video_file); }

}  // namespace orv
