// The chapter screens (the title, the picture, the text rising a pixel a tick, the fade of the
// band), the start of play on the new game's first scene and the story proper after the
// prologue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/new_game.h"
#include "engine/not_built.h"
#include "engine/save_format.h"
#include "engine/scene_file.h"
#include "engine/score.h"
#include "engine/state.h"
#include "flow/chapters.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/text.h"
#include "scenes/scene_click.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tests/video_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using namespace testing;

const std::string kCastle = kDisc + "chateau\\";
// A text of the data disc as it is written there: Windows-1252, CR LF line ends.
const std::string kChapterText = "Le ch\xE2teau s'\xE9veille.\r\nDarek attend.\r\n";

uint32_t rgb_of(uint32_t pixel) { return pixel & 0xFFFFFF; }

class Chapters : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    write_scene(machine, kCastle, "CHAT305");
    machine.write(kDisc + "chateau\\priskey.bit",
                  plat::encode_bmp(*solid(100, 80, 0xFFC89664)));  // (200, 150, 100)
    machine.write(kDisc + "txt\\chapter4.txt", kChapterText);
    machine.write(kInstall + "sound\\chapt4.wav", plat::make_wave(1000, 300));
  }

  // Lets the chapter timer tick until it stops; the ticks it took.
  static int ticks_until_the_screen_ends() {
    Game& w = game();
    int ticks = 0;
    while (w.HTimer1.enabled() && ticks < 2000) {
      const int top = w.HText1.top();
      plat::busy_wait_ms(w.HTimer1.interval());
      plat::do_events();
      if (w.HText1.top() != top) ++ticks;
    }
    return ticks;
  }
};

TEST_F(Chapters, AClickAtTheCastlesWayOutShowsChapterFourWhichScrollsAndFades) {
  std::vector<uint32_t> fade;  // a band pixel at each presented step of the fade
  present_frames_to([&](const plat::Surface& screen) {
    Game& w = game();
    if (!w.HTimer1.enabled() && w.Savepic.visible() && w.Hpicture1.visible())
      fade.push_back(rgb_of(screen.row(150 + 150)[200]));
  });
  const std::string trace = run(
      [&] {
        Game& w = game();
        g.place_dir = kCastle;
        txtopen(kCastle + "CHAT305.txt");
        g.castle_escape_stage = 1;
        g.chapter_stage = 4;
        w.Plan(1).set_enabled(true);
        // The video window in front, as the third enigma's second video leaves it: closed, it
        // stays beside the band, not over it.
        w.MCIWnd1.set_visible(true);
        w.MCIWnd1.zorder(0);
        start_trace();
        scene_click(1, 1, 0, 300, 200);

        EXPECT_EQ(g.chapter_stage, 5);  // at once
        ASSERT_GE(events().size(), 2u);
        EXPECT_EQ(events()[0], "midi Stop");
        EXPECT_EQ(events()[1], "midi Close");
        EXPECT_TRUE(traced(sound("chapt4.wav", 1))) << joined(events());
        for (int i = 0; i <= 1; ++i) EXPECT_EQ(w.HLabel1(i).caption(), "Chapitre 4");
        EXPECT_EQ(w.HLabel1(0).left(), -50);
        EXPECT_EQ(w.HLabel1(1).left(), -54);
        EXPECT_EQ(w.HLabel1(1).top(), 24);
        EXPECT_EQ(w.HText1.text(), plat::cp1252_to_utf8(kChapterText));
        EXPECT_EQ(w.HText1.left(), 416);
        EXPECT_EQ(w.HText1.top(), 248);
        EXPECT_EQ(w.Hpicture1.top(), 150);
        // The picture stretched over the band's left 390x300.
        const plat::Picture band = w.Hpicture1.image();
        ASSERT_NE(band, nullptr);
        for (auto [x, y] : {std::pair{0, 0}, {389, 299}, {200, 150}})
          EXPECT_EQ(rgb_of(band->at(x, y)), 0xC89664u) << x << "," << y;
        EXPECT_EQ(rgb_of(band->at(390, 150)), 0u);
        EXPECT_TRUE(w.Savepic.visible());
        EXPECT_FALSE(w.Plan(1).enabled());

        EXPECT_EQ(ticks_until_the_screen_ends(), 665);
        EXPECT_EQ(w.HText1.top(), -417);
        EXPECT_FALSE(w.Savepic.visible());
        EXPECT_FALSE(w.Hpicture1.visible());
        EXPECT_TRUE(w.Plan(1).enabled());
        EXPECT_EQ(g.scene_names[1], "CHAT305");  // play goes on where it was
        EXPECT_TRUE(traced("video MCIWnd1 Close"));
        EXPECT_FALSE(traced("midi Play")) << "the music stays stopped";
      },
      {}, false);
  ASSERT_GE(fade.size(), 128u) << trace;
  EXPECT_EQ(fade.front(), 0xC89464u);  // green loses its bit 1 first: (200, 148, 100)
  EXPECT_EQ(fade[127], 0u);
}

TEST_F(Chapters, EachChapterHasItsTitlePictureTextAndSound) {
  struct Case {
    int chapter;
    const char* title;
    const char* picture;  // nullptr: none
  };
  const Case cases[] = {
      {0, "Prologue", "labo\\zoomtable.bit"},
      {1, "Chapitre 1", "maison\\maison02.bit"},
      {2, "Chapitre 2", "labo\\salle5.bit"},
      {3, "Chapitre 3", "end\\jail.bit"},
      {4, "Chapitre 4", "chateau\\priskey.bit"},
      {5, "Chapitre 5", "rouille\\darek1.bit"},
      {6, "Chapitre 6", nullptr},
  };
  // Chapter 3 has all its files but the picture and the text; chapter 5 only its picture.
  for (const Case& c : cases) {
    if (c.picture && c.chapter != 3)
      machine.write(kDisc + c.picture, plat::encode_bmp(*solid(40, 30, 0xFF808080)));
    if (c.chapter != 3 && c.chapter != 5)
      machine.write(kDisc + "txt\\chapter" + std::to_string(c.chapter) + ".txt",
                    "texte " + std::to_string(c.chapter));
  }
  Game& w = game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    in_laboratory();
    historique_new(c.chapter);
    EXPECT_EQ(w.HLabel1(0).caption(), c.title);
    EXPECT_EQ(w.HLabel1(1).caption(), c.title);
    EXPECT_TRUE(traced(sound("chapt" + std::to_string(c.chapter) + ".wav", 1)));
    const bool has_picture = c.picture && c.chapter != 3;
    EXPECT_EQ(w.HImage1.picture() ? w.HImage1.picture()->source : "",
              has_picture ? kDisc + c.picture : "");
    const plat::Picture band = w.Hpicture1.image();
    EXPECT_EQ(band ? rgb_of(band->at(100, 100)) : 0u, has_picture ? 0x808080u : 0u);
    const bool has_text = c.chapter != 3 && c.chapter != 5;
    EXPECT_EQ(w.HText1.text(), has_text ? "texte " + std::to_string(c.chapter) : "");
    for (int n = 0; n <= 6; ++n)
      EXPECT_EQ(w.chapter_titles(n), n == 0 ? "Prologue" : "Chapitre " + std::to_string(n));
    w.HTimer1.set_enabled(false);
  }
}

// A text taller than its box shows from its first line at the box's top; below the band nothing
// of it shows.
TEST_F(Chapters, ALongTextShowsFromItsFirstLine) {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "Ligne " + std::to_string(i) + " du chapitre.\r\n";
  machine.write(kDisc + "txt\\chapter4.txt", text);
  run([] {
    historique_new(4);
    plat::repaint();
    const plat::Surface& screen = plat::composed_screen();
    auto lit_in = [&](int y1, int y2) {
      int lit = 0;
      for (int y = y1; y < y2; ++y)
        for (int x = 416; x < 705; ++x) lit += rgb_of(screen.row(y)[x]) != 0;
      return lit;
    };
    // The box's top is at 150 + 248 on the screen: its first line is there.
    EXPECT_GT(lit_in(400, 420), 0);
    EXPECT_EQ(lit_in(450, 600), 0) << "the band clips the text";
    EXPECT_EQ(game().HText1.text().substr(0, 8), "Ligne 1 ");
  });
}

// The prologue's screen ends in the story proper: in the house, the character's own first scene;
// a click queued as the screen goes is not taken in the laboratory.
TEST_F(Chapters, TheProloguesScreenEndsInTheStoryProperWithoutTakingAQueuedClick) {
  bool clicked = false;
  present_frames_to([&](const plat::Surface&) {
    Game& w = game();
    if (clicked || w.Savepic.visible() || g.prologue_done != -1) return;
    clicked = true;
    for (auto type : {plat::InputEvent::MouseDown, plat::InputEvent::MouseUp})
      plat::push_input({type, 300, 200, 1, 0, 0});
  });
  run(
      [&] {
        Game& w = game();
        g.previous_scene.clear();
        g.chapter_stage = 0;
        g.prologue_done = 0;
        w.Ikones(0).set_enabled(false);  // as the door video left them
        w.Plan(1).set_enabled(false);
        clear_reached_unbuilt();
        historique_new(0);
        w.HText1.set_top(-416);  // the last tick is due
        plat::busy_wait_ms(42);
        plat::do_events();
        EXPECT_TRUE(clicked);
        EXPECT_EQ(g.previous_scene, "") << "the click reached the scene";
        EXPECT_EQ(g.scene_names[1], "LABO1");
        EXPECT_EQ(g.prologue_done, -1);
        EXPECT_EQ(g.chapter_stage, 1);
        EXPECT_EQ(g.place_dir, kDisc + "maison\\");
        EXPECT_EQ(g.scene_text_path, kDisc + "maison\\startma.txt");
        EXPECT_TRUE(w.Ikones(0).enabled());
        EXPECT_TRUE(w.Plan(1).enabled());
        EXPECT_FALSE(w.Savepic.visible());
      },
      {}, false);
}

TEST_F(Chapters, EachCharacterStartsTheStoryProperInTheirOwnScene) {
  const std::pair<const char*, const char*> cases[] = {{"MARC", "motomaison.txt"},
                                                       {"MARI", "startma.txt"},
                                                       {"ALIC", "startal.txt"},
                                                       {"PAUL", "paul1.txt"}};
  for (auto [character, start] : cases) {
    in_laboratory();
    g.player_char = character;
    All_Restart();
    EXPECT_EQ(g.scene_text_path, kDisc + "maison\\" + start);
  }
}

TEST_F(Chapters, AGameSavedInThePrologueLoadsInThePrologue) {
  GameState saved;
  nouveau_jeu_record(saved);
  GameState loaded;
  loaded.chapter_stage = 3;
  loaded.prologue_done = -1;
  const SaveReadResult read = parse_save_text(write_save_text(saved, "prologue", ""));
  ASSERT_TRUE(read.ok) << read.error;
  std::string password;
  apply_save(read.save, loaded, password);
  EXPECT_EQ(loaded.chapter_stage, 0);
  EXPECT_EQ(loaded.prologue_done, 0);
}

// The new game's first scene: the turn scene on both side panels, the scene in the middle, a
// quarter second, then the scene takes clicks.
TEST_F(Chapters, PlayStartsOnTheFirstSceneWithInputUnlocked) {
  write_scene(machine, kLabo, "LABO2", 0xFF445566);
  machine.write(kLabo + "LABO1.txt", std::string("+\r\nLABO1\r\n0\r\nLABO2\r\n0\r\n0\r\n"));
  Game& w = game();
  in_laboratory();
  g.input_lock = g.short_lock = -1;
  g.open_maison = g.hint_shown = 0;
  g.score = 1234;
  w.Plan(1).set_enabled(false);
  const int64_t start = plat::now_ms();
  start_game(kLabo + "labo1.txt");
  EXPECT_EQ(plat::now_ms() - start, 5 + 250);  // the read settles, then a quarter second
  const std::vector<std::string> all = events();
  EXPECT_TRUE(
      in_order(all, {"picture Game.Plan(0) " + quoted(kLabo + "LABO2.bit"),
                     "picture Game.Plan(2) " + quoted(kLabo + "LABO2.bit"), shown(kLabo, "LABO1")}))
      << joined(all);
  EXPECT_EQ(g.scene_names[1], "LABO1");
  EXPECT_EQ(g.open_maison, -1);
  EXPECT_EQ(g.input_lock, 0);
  EXPECT_EQ(g.short_lock, 0);
  EXPECT_EQ(g.hint_shown, -1);
  EXPECT_TRUE(w.Plan(1).enabled());
  // The score recomputed for the new scene.
  const int16_t score = g.score;
  EXPECT_NE(score, 1234);
  progres();
  EXPECT_EQ(g.score, score);
}

}  // namespace
}  // namespace orv
