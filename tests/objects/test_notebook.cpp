// The notebook over a fresh play screen: the clue lines decided at the opening (the password
// line among them), the user page's question and remark, the pages turned by the arrows (also
// with a click arriving during a turn), its sound and its closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "objects/notebook.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

const std::string kForms = "C:\\ORVANDESSE\\forms\\Notebook\\";
const std::string kPilot = "C:\\ORVANDESSE\\sound\\pilot.wav";

// Screen points: the notebook's picture lies at (80, 60).
constexpr int kLeftArrowX = 280, kRightArrowX = 510, kArrowY = 415;

// The clue lines shown: "line top caption".
std::vector<std::string> shown_lines(Notebook& n) {
  // Index, top and caption go into one string, so comparing the whole list checks the stacking and
  // the wording together, and a line wrongly left visible shows up as an extra entry.
  std::vector<std::string> out;
  n.Label1.for_each([&](int i, plat::Label& line) {
    if (line.visible())
      out.push_back(std::to_string(i) + " " + std::to_string(line.top()) + " " + line.caption());
  });
  return out;
}

// Writes the notebook's pictures and page sound into the test machine before each test, then opens
// the notebook from inside a running play screen. The checks run from a scheduled callback while
// the notebook is open.
class NotebookTest : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    auto picture = [&](const std::string& name, int w, int h) {
      plat::ImageData img;
      img.width = w;
      img.height = h;
      // One factor is widened before the multiplication, so the pixel count is computed as size_t
      // and not as int.
      img.pixels.assign(static_cast<size_t>(w) * h, 0xFFE0D0B0);
      machine.write(kForms + name + ".bmp", plat::encode_bmp(img));
    };
    // Placed at (80, 60), this size covers x 80 to 719 and y 60 to 539. The closing tests rely on
    // that: (20, 20) is background, (120, 300) is on the picture.
    picture("Picture1", 640, 480);
    picture("Pilot_Left", 57, 41);
    picture("Pilot_Right", 57, 41);
    machine.write(kPilot, plat::make_wave(300, 500));
  }

  // Opens the notebook over the play screen, the house's MAISON02 unless `state` says otherwise,
  // runs `inside` in its loop, then closes it if it is still open.
  void with_notebook(const std::function<void()>& state,
                     const std::function<void(Notebook&)>& inside) {
    run([&] {
      g.place_dir = "D:\\OZMIRE\\maison\\";
      g.scene_names[1] = "MAISON02";
      g.victim_found = -1;
      // Runs after the defaults, so a case can override any of them, and before the opening,
      // because the clue lines are decided there.
      if (state) state();
      // Must be scheduled before open_notebook, which returns only once the notebook is closed.
      // The callback is due at once and so runs in the notebook's own loop.
      plat::schedule(plat::now_ms(), nullptr, [&] {
        inside(notebook());
        // `inside` may already have closed the notebook. If it has not, this unload is what lets
        // open_notebook return.
        if (notebook().loaded()) notebook().unload();
      });
      open_notebook();
    });
  }
  // Only queues the press and the release. Nothing reacts until events are run, by do_events or by
  // a handler that lets them run midway.
  static void click(int x, int y) {
    plat::push_input({plat::InputEvent::MouseDown, x, y, plat::kLeftButton, 0, 0});
    plat::push_input({plat::InputEvent::MouseUp, x, y, plat::kLeftButton, 0, 0});
  }
};

TEST_F(NotebookTest, TheAutomaticPageStacksItsCluesAndTheLeftArrowShowsThemAgain) {
  struct Case {
    const char* what;
    std::function<void()> state;
    std::vector<std::string> opening, after_left;
  };
  const Case cases[] = {
      {"no clue: blank, then said empty", nullptr, {}, {"0 60 MEMOIRE AUTOMATIQUE VIDE"}},
      {"lines 2 and 8 stacked without a gap",
       [] { g.victim_photo_seen = g.house_plan_taken = -1; },
       {"2 60 Photo sur le cadavre de la fille", "8 80 Plan (Maison de Vernon)"},
       {"2 60 Photo sur le cadavre de la fille", "8 80 Plan (Maison de Vernon)"}},
      {"line 0 takes a full stop after the left arrow",
       [] {
         g.morland_note_read = 1;
         g.rouil14a_seen = -1;
       },
       {"0 60 Note sur Morland (Maison de Vernon)", "7 80 I, IV, II, V, III  (St.Hermon)"},
       {"0 60 Note sur Morland (Maison de Vernon).", "7 80 I, IV, II, V, III  (St.Hermon)"}},
      {"the plants for an expert only",
       [] {
         g.plant_list_found = -1;
         g.opt_expert_player = 1;
       },
       {"6 60 Mandragora, Rosa Gallica.. etc..  "},
       {"6 60 Mandragora, Rosa Gallica.. etc..  "}},
      {"no plants for a beginner",
       [] { g.plant_list_found = -1; },
       {},
       {"0 60 MEMOIRE AUTOMATIQUE VIDE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    with_notebook(c.state, [&](Notebook& n) {
      EXPECT_TRUE(n.visible());
      EXPECT_TRUE(n.Picture1.visible());
      EXPECT_EQ(n.Picture1.left(), 80);
      EXPECT_EQ(n.Picture1.top(), 60);
      EXPECT_EQ(shown_lines(n), c.opening);
      // Flags here use -1 for true, so an empty opening must leave auto_empty at -1.
      EXPECT_EQ(n.auto_empty, c.opening.empty() ? -1 : 0);
      // Goes to the user page and back by calling the handlers directly, so the left arrow has a
      // page to return from.
      n.Pilot_Right_Click();
      n.Pilot_Left_Click();
      EXPECT_EQ(shown_lines(n), c.after_left);
      // Label2 and Label3 belong to the user page and must not linger over the clues.
      EXPECT_FALSE(n.Label2.visible());
      EXPECT_FALSE(n.Label3.visible());
    });
  }
}

TEST_F(NotebookTest, TheLineOfThePasswordFollowsTheComputersBox) {
  struct Case {
    const char* player;
    int16_t expert;
    const char* box;
    int16_t known_before;
    const char* line;  // null: no line 10
  };
  // The box is compared without regard to case, and a word that is not a password gives the same
  // line as blanks. The player's name matters as well as the level: with the first password typed,
  // an expert PAUL gets nothing while an expert MARC gets the line with the hint. In the last case
  // 5, not just -1, counts as already known.
  const Case cases[] = {
      {"PAUL", 0, "ozmire", 0, "Il y a certainement un 2éme mot de passe"},
      {"PAUL", 1, "OZMIRE", 0, nullptr},
      {"PAUL", 0, "   ", 0, "Il me faudrait un mot de passe"},
      {"PAUL", 0, "", 0, nullptr},
      {"PAUL", 0, "OBLATIONS", 0, "Il me faudrait un mot de passe"},
      {"PAUL", 1, "abc", 0, nullptr},
      {"MARC", 1, "OZMIRE", 0, "Il y a un 2éme mot de passe (Veltra ?)"},
      {"MARC", 0, "VELTRA", -1, nullptr},
      {"MARC", 0, "OZMIRE", 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + std::to_string(c.expert) + " \"" + c.box + "\" " +
                 std::to_string(c.known_before));
    player = c.player;
    with_notebook(
        [&] {
          g.opt_expert_player = c.expert;
          g.second_password_known = c.known_before;
          // The box belongs to the play screen, so it is filled in here, with that screen running,
          // and not before with_notebook.
          game().Text1.set_text(c.box);
        },
        [&](Notebook& n) {
          // The flag and the label must agree. The caption is compared only when a line is
          // expected, as a hidden label's text does not matter.
          EXPECT_EQ(n.clue_on[10], c.line ? -1 : 0);
          if (c.line) {
            EXPECT_EQ(n.Label1(10).caption(), c.line);
          }
          EXPECT_EQ(n.Label1(10).visible(), c.line != nullptr);
        });
  }

  // Marc with the first password, blanks around it: the second is known from this opening on,
  // and the victim's note with the first shows this once more, not at the next opening.
  player = "MARC";
  auto state = [] {
    g.victim_note_read = -1;
    game().Text1.set_text("  OZMIRE");
  };
  std::vector<std::string> next_opening;
  with_notebook(state, [&](Notebook& n) {
    EXPECT_EQ(shown_lines(n),
              (std::vector<std::string>{"3 60 Note sur le cadavre de la jeune fille: OZMIRE",
                                        "10 80 Il y a un 2éme mot de passe (Veltra ?)"}));
    // Opening the notebook is itself what sets this flag; the test never does.
    EXPECT_EQ(g.second_password_known, -1);
    // Closed first so that the next open_notebook decides its lines anew. This nested opening runs
    // inside the first one's callback, and with_notebook then finds the notebook unloaded and
    // leaves it alone.
    n.unload();
    plat::schedule(plat::now_ms(), nullptr, [&] {
      next_opening = shown_lines(notebook());
      notebook().unload();
    });
    open_notebook();
  });
  EXPECT_EQ(next_opening, std::vector<std::string>{});
}

TEST_F(NotebookTest, TheUserPageAsksTheQuestionOfThePlaceAndItsRemark) {
  // One place, scene and set of flags, with the question and remark the user page must then show.
  // Without a question no remark is expected either.
  struct Case {
    const char* what;
    const char* place;
    const char* scene;
    std::function<void()> state;
    const char* question;  // null: the page is empty
    const char* remark;    // null: none
  };
  const Case cases[] = {
      {"the castle's cell", "chateau", "CHATPRIS2", nullptr, "Comment sortir d'ici ?",
       "Je suis prisonnier. Les gobelets, les pentacles et les pots de Vernon m'ont été volés."},
      {"the house before the victim", "maison", "MAISON02", [] { g.victim_found = 0; },
       "Que dois-je faire ?", "Suis-je prisonnier d'un songe ou d'un cauchemar?"},
      {"the house once the second password is known", "maison", "MAISON02",
       [] {
         // The last test pairs murder_done with victim_photo_seen instead and gets the same
         // question but another remark, so the two texts are chosen separately.
         g.murder_done = -1;
         g.second_password_known = -1;
       },
       "Qui a essayé de me tuer? Darek?", "Jean Vernon semble aimer Veltra."},
      {"a scene compared whole for the question", "vero", "VEROZOI ", nullptr, nullptr, nullptr},
      {"and trimmed for the remark", "rouille", "ROUIL14 ", [] { g.rouil14a_seen = -1; },
       "St Hermon doit avoir une importance primordiale dans cette histoire.",
       "Un épitaphe en chiffres romains. Trés curieux..."},
      {"no question, so no remark either", "route", "ROUTE1", [] { g.second_visit_allowed = -1; },
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    with_notebook(
        [&] {
          // Replaces the house set by with_notebook, but victim_found stays -1 unless the case
          // changes it.
          g.place_dir = std::string("D:\\OZMIRE\\") + c.place + "\\";
          g.scene_names[1] = c.scene;
          if (c.state) c.state();
        },
        [&](Notebook& n) {
          n.Pilot_Right_Click();
          if (!c.question) {
            EXPECT_EQ(shown_lines(n), std::vector<std::string>{"0 60 MEMOIRE UTILISATEUR VIDE"});
            EXPECT_FALSE(n.Label3.visible());
            EXPECT_FALSE(n.Label2.visible());
            EXPECT_FALSE(n.Label4.visible());
            return;
          }
          EXPECT_EQ(shown_lines(n), std::vector<std::string>{});
          EXPECT_TRUE(n.Label3.visible());
          EXPECT_EQ(n.Label3.caption(), "Mémoire utilisateur");
          EXPECT_TRUE(n.Label2.visible());
          EXPECT_EQ(n.Label2.caption(), c.question);
          EXPECT_EQ(n.Label4.visible(), c.remark != nullptr);
          if (c.remark) {
            EXPECT_EQ(n.Label4.caption(), c.remark);
          }
        });
  }
}

TEST_F(NotebookTest, ThePagesSoundIsSilentInTheLaboratoryTheVirginsWoodZoomdortAndTheNews) {
  struct Case {
    const char* place;
    const char* scene;
    int16_t news;
    bool heard;
  };
  // ZOOMDORT is silent because of its scene, while the last case repeats the audible first one
  // with only the news flag changed.
  const Case cases[] = {{"maison", "MAISON02", 0, true},
                        {"virgin", "VIRGIN03", 0, false},
                        {"labo", "LABO1", 0, false},
                        {"chateau", "ZOOMDORT", 0, false},
                        {"maison", "MAISON02", -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + c.scene);
    with_notebook(
        [&] {
          g.place_dir = std::string("D:\\OZMIRE\\") + c.place + "\\";
          g.scene_names[1] = c.scene;
          g.info_screen_active = c.news;
        },
        [&](Notebook& n) {
          // Tracing starts after the opening, so only the two page turns are counted: two sounds
          // when heard, none otherwise.
          start_trace();
          n.Pilot_Right_Click();
          n.Pilot_Left_Click();
          // The trace writes each backslash of the path doubled, hence four in the source for
          // every one in the path.
          const std::string sound =
              "sound \"" + std::string("C:\\\\ORVANDESSE\\\\sound\\\\pilot.wav") + "\" 3";
          const std::vector<std::string> all = events();
          EXPECT_EQ(std::count(all.begin(), all.end(), sound), c.heard ? 2 : 0);
        });
  }
}

TEST_F(NotebookTest, AClickOrEscClosesItTheArrowsAndOtherKeysDoNot) {
  struct Case {
    const char* what;
    std::function<void()> input;
    bool closes;
  };
  auto key = [](int code) {
    plat::push_input({plat::InputEvent::KeyDown, 0, 0, 0, 0, code});
    plat::push_input({plat::InputEvent::KeyUp, 0, 0, 0, 0, code});
  };
  const Case cases[] = {
      {"Esc", [&] { key(plat::kKeyEscape); }, true},
      {"Enter", [&] { key(plat::kKeyReturn); }, false},
      {"the background", [] { click(20, 20); }, true},
      {"the notebook", [] { click(120, 300); }, true},
      {"a clue line", [] { click(300, 125); }, true},
      {"the question", [] { click(400, 150); }, false},
      {"the left arrow", [] { click(kLeftArrowX, kArrowY); }, false},
      {"the right arrow", [] { click(kRightArrowX, kArrowY); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    with_notebook([] { g.morland_note_read = 1; },
                  [&](Notebook& n) {
                    // The question is normally hidden on this page, so it is given a text and
                    // shown by hand to receive its click.
                    n.Label2.set_caption("?");
                    n.Label2.set_visible(true);
                    c.input();
                    // Delivers the queued input. The state is read right after, before
                    // with_notebook closes the notebook itself.
                    plat::do_events();
                    EXPECT_EQ(n.loaded(), !c.closes);
                  });
  }
}

// Each clue line is hidden with events let run after it: a click arriving then is handled
// inside the turn.
TEST_F(NotebookTest, AnArrowClickedDuringATurnDoesNothingAndAClosingClickWaitsForTheTurn) {
  // The left arrow clicked while the right one turns the page: the user page alone.
  auto state = [] { g.victim_photo_seen = g.murder_done = -1; };
  with_notebook(state, [](Notebook& n) {
    // Queued before the handler is called, so the click is delivered in the middle of the turn.
    // Were it obeyed, the clue lines would come back over the user page.
    click(kLeftArrowX, kArrowY);
    n.Pilot_Right_Click();
    EXPECT_EQ(shown_lines(n), std::vector<std::string>{});
    EXPECT_TRUE(n.Label2.visible());
    EXPECT_EQ(n.Label4.caption(), "C'est un carnage !");
    // And the right one while the left one turns back: the clues alone.
    click(kRightArrowX, kArrowY);
    n.Pilot_Left_Click();
    EXPECT_EQ(shown_lines(n),
              (std::vector<std::string>{"2 60 Photo sur le cadavre de la fille",
                                        "4 80 Il me faudrait un moyen de transport"}));
    EXPECT_FALSE(n.Label4.visible());
    EXPECT_FALSE(n.Label2.visible());
    EXPECT_FALSE(n.Label3.visible());
  });
  // A click on the background or Esc during a turn: the turn ends, then the notebook is gone.
  for (bool with_escape : {false, true}) {
    SCOPED_TRACE(with_escape ? "Esc" : "the background");
    with_notebook(state, [&](Notebook& n) {
      if (with_escape) {
        // The key press alone must close the notebook; no release is queued.
        plat::push_input({plat::InputEvent::KeyDown, 0, 0, 0, 0, plat::kKeyEscape});
      } else {
        click(20, 20);
      }
      plat::Form::HandlerScope scope(n);  // as the arrow's own click would hold it
      n.Pilot_Right_Click();
      // The question is written by the turn itself, so finding it proves that the closing input
      // did not cut the turn short.
      EXPECT_EQ(n.Label2.caption(), "Qui a essayé de me tuer? Darek?") << "the turn ran through";
      // The notebook is already hidden here, while the scope still holds it.
      EXPECT_FALSE(n.visible());
    });
    EXPECT_FALSE(notebook().loaded());
  }
}

}  // namespace
}  // namespace orv
