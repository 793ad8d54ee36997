// The house's study BUREAU18 with its computer, and the notebook: the study's scene (off and
// with the computer on), every picture of the computer's screen drawn with the places its
// controls and buttons take, the keys' and the modem's sounds, the confirm button; the notebook's
// page, arrows, pointers and page sound.
#include <array>
#include <string>

#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kStudy = "D:\\OZMIRE\\maison\\";
const std::string kInstall = "C:\\ORVANDESSE\\";

constexpr int kScreenW = 320, kScreenH = 256;
constexpr uint32_t kScreenBack = 0xFF001408;
constexpr uint32_t kGreen = 0xFF00C040;
constexpr uint32_t kDim = 0xFF006020;
constexpr uint32_t kPaper = 0xFFF0F0E8;

void write_bit(const Machine& m, const std::string& name, const Canvas& c) {
  m.write(kStudy + name + ".bit", plat::encode_bmp(c.image));
}

// A screen of the computer with its title line.
Canvas screen(const std::string& title) {
  Canvas c(kScreenW, kScreenH, kScreenBack);
  c.frame(0, 0, kScreenW, kScreenH, kDim, 2);
  c.fill(2, 2, kScreenW - 4, 18, 0xFF002810);
  c.text(8, 4, title, 8, kGreen);
  return c;
}

// A band where a control of the play screen shows, outlined and named.
void band(Canvas& c, int x, int y, int w, int h, const std::string& label, uint32_t fill) {
  c.fill(x, y, w, h, fill);
  c.frame(x - 1, y - 1, w + 2, h + 2, kGreen, 1);
  if (!label.empty()) c.text(x + 2, y + 2, label, 6, 0xFF606060);
}

// The study: the desk and its computer, with the screen's place at (168, 72) and the zones.
Canvas study(bool on) {
  Canvas c(640, 480);
  c.gradient(0xFF3A3028, 0xFF1C1610);
  c.frame(50, 70, 540, 340, 0xFF808080, 1);
  c.fill(120, 340, 420, 60, 0xFF5A4028);  // the desk
  c.fill(150, 56, 356, 290, 0xFF202020);  // the monitor
  c.frame(150, 56, 356, 290, 0xFF909090, 3);
  c.fill(168, 72, kScreenW, kScreenH, on ? kScreenBack : 0xFF080808);
  c.frame(164, 68, kScreenW + 8, kScreenH + 8, 0xFFFFD040, 3);
  c.text(56, 76, "BUREAU18", 10);
  if (!on) {
    c.text(190, 180, "1 > l'ordinateur : cliquer", 12, 0xFFFFD040);
    c.text(190, 200, "pour l'allumer", 12, 0xFFFFD040);
  }
  c.frame(510, 100, 70, 300, 0xFFFFD040, 3);
  c.text(514, 106, "2 > sortie", 9, 0xFFFFD040);
  c.text(70, 380, on ? "une zone éteint l'ordinateur" : "maison - + - turn > BUREAUCD", 10,
         0xFF80E0FF);
  return c;
}

// The Scanshop: the four buttons in their bands, the status line, the picture being scanned.
Canvas scanshop(const std::string& picture) {
  Canvas c = screen("Scanshop");
  const int bands[4][2] = {{52, 70}, {78, 96}, {102, 122}, {128, 147}};
  for (int b = 0; b < 4; ++b) {
    const int top = bands[b][0], height = bands[b][1] - bands[b][0] + 1;
    c.fill(9, top, 44, height, 0xFF004018);
    c.frame(9, top, 44, height, kGreen, 1);
    c.text(26, top + height / 2 - 6, std::to_string(b + 1), 8, kGreen);
  }
  band(c, 80, 56, 185, 17, "", 0xFF000000);
  c.frame(80, 80, 200, 150, kDim, 1);
  c.text(88, 140, picture, 9, kGreen);
  c.text(9, 160, "boutons", 6, kDim);
  return c;
}

// The notebook's page, seen open on the play screen.
Canvas notebook_page() {
  Canvas c(640, 480, 0xFF000000);
  c.fill(130, 20, 380, 420, 0xFF4A2C18);  // the cover
  c.frame(130, 20, 380, 420, 0xFF6A4428, 4);
  c.fill(160, 34, 320, 390, 0xFFEDE4CC);  // the page
  for (int y = 72; y < 330; y += 20) c.fill(176, y, 288, 1, 0xFFC8C0E0);
  c.fill(200, 34, 1, 390, 0xFFE0A0A0);
  c.text(214, 38, "carnet : pages par les flèches", 7, 0xFF806040);
  c.text(214, 392, "un clic ou Echap le ferme", 7, 0xFF806040);
  return c;
}

Canvas page_arrow(bool right) {
  Canvas c(57, 41, 0xFFEDE4CC);
  for (int r = 0; r < 41; ++r) {
    const int half = 20 - (r < 20 ? 20 - r : r - 20);  // 0 at the ends, 20 in the middle
    const int len = 12 + half;
    c.fill(right ? 8 : 49 - len, r, len, 1, 0xFF6A4428);
  }
  return c;
}

}  // namespace

void write_computer(const Machine& m, const std::string&, const std::string&) {
  // The study: zone 1 the computer, zone 2 the way back to the CD player's side of the study.
  m.write_text(kStudy + "BUREAU18.txt",
               {"+", "BUREAU18", "0", "BUREAUCD", "0", "2", "168, 72, 488, 328", "BUREAU18", "0",
                "510, 100, 580, 400", "BUREAUCD", "pas.wav"});
  write_bit(m, "BUREAU18", study(false));
  write_bit(m, "bureau18a", study(true));

  // The boot, the password and the menu's place.
  Canvas boot = screen("Vernon - démarrage");
  boot.text(40, 110, "chargement du système...", 10, kGreen);
  write_bit(m, "umx", boot);
  Canvas pass = screen("Vernon - accès");
  pass.text(80, 112, "Mot de passe :", 10, kGreen);
  band(pass, 80, 136, 161, 21, "", 0xFF000000);
  pass.text(180, 222, "Entrée ou", 7, kDim);
  write_bit(m, "pass", pass);
  Canvas menu = screen("Vernon - menu");
  for (auto [x, y, w] : {std::array{120, 72, 121}, {128, 104, 105}, {120, 136, 121}})
    menu.frame(x, y, w, 20, kDim, 1);
  menu.text(40, 190, "un choix par démarrage", 7, kDim);
  write_bit(m, "clear", menu);

  // Scanshop: its splash, the four frames of its loading, the screen and the four results.
  Canvas splash = screen("Scanshop");
  splash.text(90, 110, "SCANSHOP", 16, kGreen);
  write_bit(m, "scanshop0", splash);
  const char* const loading[] = {"scanshopa", "scanshopb", "scanshopc", "scanshopd"};
  for (int i = 0; i < 4; ++i) {
    Canvas c = splash;
    c.frame(60, 160, 200, 14, kGreen, 1);
    c.fill(62, 162, 49 * (i + 1), 10, kGreen);
    write_bit(m, loading[i], c);
  }
  write_bit(m, "scanshop", scanshop("prêt"));
  write_bit(m, "scanshopf1", scanshop("image numérisée"));
  write_bit(m, "scanshopf2", scanshop("erreur de lecture"));
  write_bit(m, "scanshopf3", scanshop("calibrage..."));
  write_bit(m, "scanshopf4", scanshop("numérisation incomplète"));

  // The documents: the list, the text, its title and its path.
  Canvas edit = screen("Documents");
  band(edit, 16, 37, 41, 147, "", kPaper);
  band(edit, 86, 48, 197, 14, "", 0xFFB0C8B0);
  band(edit, 72, 64, 225, 137, "", kPaper);
  band(edit, 64, 208, 241, 17, "", 0xFF002810);
  write_bit(m, "edit", edit);

  // Internet: the connection, the mail icon and the key beside it, the mail coming, the mail.
  Canvas connect = screen("Internet");
  connect.text(60, 110, "connexion...", 12, kGreen);
  write_bit(m, "connex", connect);
  Canvas inbox = screen("Internet - connecté");
  inbox.text(20, 60, "1 message", 10, kGreen);
  inbox.fill(16, 225, 30, 24, kPaper);  // the envelope
  inbox.frame(16, 225, 30, 24, kGreen, 1);
  for (int i = 0; i < 12; ++i) inbox.fill(17 + i, 226 + i, 28 - 2 * i, 1, 0xFFA0A0A0);
  inbox.text(16, 206, "courrier", 6, kGreen);
  inbox.frame(60, 210, 34, 39, kDim, 1);  // the key beside it
  inbox.text(66, 222, "clé", 7, kDim);
  write_bit(m, "connex1", inbox);
  Canvas coming = inbox;
  coming.text(110, 120, "réception...", 10, kGreen);
  write_bit(m, "connex11", coming);
  Canvas mail = screen("Internet - message");
  band(mail, 8, 107, 300, 100, "", kPaper);
  mail.text(20, 60, "message reçu", 10, kGreen);
  write_bit(m, "www", mail);

  m.write("D:\\OZMIRE\\SOUND\\key.wav", plat::make_wave(150, 900));
  m.write(kInstall + "sound\\modem.wav", plat::make_wave(2500, 1200));

  Canvas ok(48, 24, 0xFF004018);
  ok.frame(0, 0, 48, 24, kGreen, 2);
  ok.text(14, 4, "OK", 9, kGreen);
  m.write(kInstall + "forms\\Game\\Confirm.bmp", plat::encode_bmp(ok.image));

  // The notebook.
  const std::string notebook = kInstall + "forms\\Notebook\\";
  m.write(notebook + "Picture1.bmp", plat::encode_bmp(notebook_page().image));
  m.write(notebook + "Pilot_Left.bmp", plat::encode_bmp(page_arrow(false).image));
  m.write(notebook + "Pilot_Right.bmp", plat::encode_bmp(page_arrow(true).image));
  m.write(notebook + "Hand_Cur.cur", letter_cursor("P", 0xFF6A4428, 16, 8));
  m.write(notebook + "Form.MouseIcon.cur", arrow_cursor());
  m.write(kInstall + "sound\\pilot.wav", plat::make_wave(300, 400));
}

}  // namespace demo
