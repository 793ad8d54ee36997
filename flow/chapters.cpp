#include "flow/chapters.h"

#include <iterator>
#include <string>

#include "engine/game.h"
#include "engine/scene_file.h"
#include "engine/score.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/travel.h"
#include "platform/app.h"
#include "platform/files.h"
#include "story/fades.h"

namespace orv {
namespace {

// The chapters' pictures on the data disc; chapter 6 has none.
constexpr const char* kChapterPictures[] = {
    "labo\\zoomtable.bit", "maison\\maison02.bit", "labo\\salle5.bit",
    "end\\jail.bit",       "chateau\\priskey.bit", "rouille\\darek1.bit",
};

constexpr int kTextStart = 248;  // the text's top in the band as a screen opens
constexpr int kTextEnd = -416;   // the text rises until its top is above this

void let_events_run(int times) {
  for (int i = 0; i < times; ++i) plat::do_events();
}

}  // namespace

void start_game(const std::string& t) {
  Game& w = game();
  plat::randomize(static_cast<uint32_t>(plat::seconds_since_midnight()));
  g.open_maison = -1;
  txtopen(t);
  const plat::Picture turn = plat::load_picture(g.place_dir + g.scene_names[2] + ".bit");
  if (turn) {
    w.Plan(0).set_picture(turn);
    w.Plan(2).set_picture(turn);
  }
  if (plat::Picture scene = plat::load_picture(g.place_dir + g.scene_names[1] + ".bit"))
    w.Plan(1).set_picture(scene);
  attente(1);
  w.Plan(1).set_enabled(true);
  g.input_lock = 0;
  g.short_lock = 0;
  g.hint_shown = -1;
  progres();
  plat::do_events();
}

void historique_new(int chapter) {
  Game& w = game();
  w.Plan(1).set_enabled(false);
  let_events_run(2);
  w.HTimer1.set_enabled(true);

  w.Savepic.set_picture(nullptr);
  w.Savepic.move(0, 0, 800, 600);
  w.Hpicture1.move(0, (w.Savepic.height() - 300) / 2, 800, 300);
  // The video window stays where the last video left it, beside the band; closed, it would draw
  // black over the band, so the band lies in front of it.
  w.MCIWnd1.set_left(-120);
  w.Hpicture1.zorder(0);

  w.chapter_titles.set(0, "Prologue");
  for (int n = 1; n <= 6; ++n) w.chapter_titles.set(n, "Chapitre " + std::to_string(n));

  // The text as its file holds it, shown from its first line.
  const std::string number = std::to_string(chapter);
  w.HText1.set_text(
      plat::read_file_text(g.disc_dir + "txt\\chapter" + number + ".txt").value_or(""));

  w.HImage1.set_picture(nullptr);
  if (chapter >= 0 && chapter < static_cast<int>(std::size(kChapterPictures)))
    w.HImage1.set_picture(plat::load_picture(g.disc_dir + kChapterPictures[chapter]));

  for (int i = 0; i <= 1; ++i) w.HLabel1(i).set_caption(w.chapter_titles(chapter));
  w.HLabel1(0).move(-50, 24);
  w.HLabel1(1).move(-54, 24);
  w.HText1.move(416, kTextStart);

  w.Hpicture1.set_picture(nullptr);
  w.Hpicture1.paint_picture(w.HImage1.picture(), 0, 0, 390, 300);

  w.Hpicture1.set_visible(true);
  w.HLabel1(0).set_visible(true);
  w.HLabel1(1).set_visible(true);
  w.HText1.set_visible(true);

  histonewplay(g.install_dir + "sound\\chapt" + number + ".wav", 1);

  w.Savepic.set_visible(true);
  let_events_run(5);
}

void Game::HTimer1_Timer() {
  HText1.set_top(HText1.top() - 1);
  if (HText1.top() >= kTextEnd) return;

  HTimer1.set_enabled(false);
  HLabel1(0).set_visible(false);
  HLabel1(1).set_visible(false);
  fade_out(Hpicture1);

  Hpicture1.set_picture(nullptr);
  MCIWnd1.command("Stop");
  MCIWnd1.command("Close");
  Hpicture1.set_visible(false);
  HLabel1(0).set_visible(false);
  HLabel1(1).set_visible(false);
  HText1.set_visible(false);
  let_events_run(2);
  Savepic.set_picture(nullptr);
  Savepic.set_visible(false);
  // After the prologue the scene takes clicks again only once the story proper has moved to the
  // house: a click queued meanwhile must not reach the laboratory.
  if (g.chapter_stage == 0) {
    All_Restart();
    return;
  }
  Plan(1).set_enabled(true);
}

void All_Restart() {
  Game& w = game();
  g.prologue_done = -1;
  g.chapter_stage = 1;
  let_events_run(5);
  g.place_dir = g.disc_dir + "maison\\";
  progres();
  if (g.player_char == "MARC")
    marc_way();
  else if (g.player_char == "MARI")
    mari_way();
  else if (g.player_char == "ALIC")
    alic_way();
  else if (g.player_char == "PAUL")
    paul_way();
  w.Ikones(0).set_enabled(true);
  w.Plan(1).set_enabled(true);
}

}  // namespace orv
