// Sound, music and waits: the portrait's lip-sync, the place music, the place folders of saves
// and the busy waits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

// Runs the sound, music and wait calls on a play screen and checks what they leave behind: trace
// events, the portrait's mouth timer and the state in g. The play-screen tests hand a lambda to
// run_events, which returns the events of that run, and sounds_and_music cuts them down to file
// names and flags. Waits are measured by reading plat::now_ms around the call and compared
// exactly. The fixture stores two portrait frames per character for the mouth test. The folder
// test needs only g and does without the play screen.
class Sound : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // Portrait frames 0 and 1 of every character, each of its own colour.
    uint32_t color = 0xFF000010;
    // The colour is stepped before each store: Marie_0 gets 0xFF000111, Marie_1 0xFF000212, and so
    // on. Eight steps stay within the two low bytes, so no two frames share a colour.
    for (const char* who : {"Marie", "Alice", "Paul", "Marc"})
      for (int f = 0; f <= 1; ++f)
        store_picture(std::string(who) + "_" + std::to_string(f), color += 0x101);
  }
};

// The sound and music lines of a trace, shortened: "sound NAME FLAGS", "music NAME".
std::vector<std::string> sounds_and_music(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const std::string& e : events) {
    // The trace writes each backslash of a path doubled, so the search is for two characters and
    // both are skipped. The name keeps its closing quote and whatever follows, as in portgla.wav"
    // 17.
    size_t slash = e.rfind("\\\\");
    std::string name = slash == std::string::npos ? "" : e.substr(slash + 2);
    if (e.rfind("sound ", 0) == 0) {
      size_t quote = name.find('"');
      // Dropping only the quote joins name and flags: portgla.wav" 17 becomes "sound portgla.wav
      // 17". Events that are neither a sound nor a MIDI Open, such as Close and Play, are left
      // out.
      out.push_back("sound " + name.substr(0, quote) + name.substr(quote + 1));
    } else if (e.rfind("midi Open ", 0) == 0) {
      out.push_back("music " + name.substr(0, name.find('"')));
    }
  }
  return out;
}

TEST_F(Sound, ThePlayersVoiceFilesMoveThePortraitsMouth) {
  struct Case {
    const char* character;
    const char* file;
    int16_t flaps;
    int interval_ms;
    bool open_at_once;
  };
  // In these rows the interval goes with the file alone, while the number of flaps also depends on
  // the character: _guide.wav runs at 40 ms for all four, with 9 flaps for MARC, 6 for PAUL and
  // ALIC and 7 for MARI. The upper-case row shows that the file name is matched in any case.
  const Case cases[] = {
      {"MARC", "sound\\_guide.wav", 9, 40, true},  {"PAUL", "sound\\_guide.wav", 6, 40, true},
      {"ALIC", "sound\\_guide.wav", 6, 40, true},  {"MARI", "sound\\_GUIDE.WAV", 7, 40, true},
      {"MARC", "sound\\mploin.wav", 6, 50, true},  {"MARI", "sound\\mploin.wav", 4, 50, true},
      {"ALIC", "sound\\arfici.wav", 7, 30, true},  {"MARI", "sound\\arfici.wav", 4, 30, true},
      {"PAUL", "sound\\arfici.wav", 5, 30, true},  {"MARC", "sound\\pjnvpas.wav", 4, 30, true},
      {"ALIC", "sound\\pjnvpas.wav", 6, 30, true}, {"PAUL", "sound\\_mort.wav", 2, 25, true},
      {"ALIC", "sound\\_oui.wav", 2, 40, true},    {"MARC", "sound\\_no.wav", 2, 40, true},
      {"PAUL", "sound\\q1.wav", 2, 1, false},      {"MARI", "sound\\_passw.wav", 4, 50, true},
      {"MARI", "sound\\pas.wav", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.character) + " " + c.file);
    run_events([&] {
      Game& w = game();
      g.player_char = c.character;
      // Portrait and flap count are cleared so that what is found afterwards comes from this play
      // call.
      w.Portrait.set_picture(nullptr);
      w.mouth_flaps = 0;
      play(g.install_dir + c.file, 1);
      EXPECT_EQ(w.mouth_flaps, c.flaps);
      EXPECT_EQ(w.Timer2.enabled(), c.flaps != 0);
      if (c.flaps != 0) {
        EXPECT_EQ(w.Timer2.interval(), c.interval_ms);
      }
      ControlArray<Image>& frames = g.player_char == "MARI"   ? w.Marie
                                    : g.player_char == "ALIC" ? w.Alice
                                    : g.player_char == "PAUL" ? w.Paul
                                                              : w.Marc;
      // The portrait was set to null above, so with a missing frame the comparison below would be
      // null against null and pass for an open mouth.
      ASSERT_NE(frames(1).picture(), nullptr);
      EXPECT_EQ(w.Portrait.picture() == frames(1).picture(), c.open_at_once);
    });
  }
}

TEST_F(Sound, PlayHandsTheFlagsToTheWavePlayerAndTheDoorsMoveTheMouthAfterwards) {
  auto events = run_events([] {
    g.player_char = "MARC";
    int64_t start = plat::now_ms();
    play(g.install_dir + "sound\\portgla.wav", 17);
    // The clock is read straight after play returns, so these 50 ms pass inside the call.
    EXPECT_EQ(plat::now_ms() - start, 50);
    EXPECT_EQ(game().mouth_flaps, 2);
    EXPECT_EQ(game().Timer2.interval(), 5);
    EXPECT_TRUE(game().Timer2.enabled());
  });
  EXPECT_EQ(sounds_and_music(events), std::vector<std::string>{"sound portgla.wav 17"});
}

TEST_F(Sound, ThePlaceMusicFollowsThePlaceAndTheStory) {
  struct Case {
    const char* place;
    const char* scene;
    std::function<void()> setup;
    std::vector<std::string> expected;
  };
  // Rows sharing a place differ by scene or by one story flag, which shows what silences the
  // music. In archer, igor_in_cave removes the harp but not igoronfl.wav. Where two events are
  // expected, they must come in that order.
  const Case cases[] = {
      {"inter", "INTER01", {}, {"music odeharp.mid"}},
      {"labo", "LABO1", {}, {"sound strange.wav 11"}},
      {"labo", "LABO1", [] { g.place_locked = -1; }, {}},
      {"labo", "LABO1", [] { g.prologue_done = -1; }, {}},
      {"morland", "M1", {}, {"music morland.mid"}},
      {"rouille", "R1", {}, {"music relig.mid"}},
      {"rouille", "R1", [] { g.rouil14a_seen = -1; }, {}},
      {"chateau", "CHAT101", {}, {"music castle.mid"}},
      {"virgin", "V1", {}, {"sound vierge.wav 9"}},
      {"virgin", "V1", [] { g.place_locked = -1; }, {}},
      {"maxime", "X1", {}, {"music slow.mid"}},
      {"martin", "X1", {}, {"music odepizzi.mid"}},
      {"stpaul", "X1", {}, {"music odeorgan.mid"}},
      {"archer", "ARCHER3", {}, {"music odeharp.mid"}},
      {"archer", "zoomdort", {}, {"music odeharp.mid", "sound igoronfl.wav 9"}},
      {"archer", "DORT_PIERRES", [] { g.igor_in_cave = -1; }, {"sound igoronfl.wav 9"}},
      {"vero", "V1", {}, {"sound vero.wav 1"}},
      {"vero", "V1", [] { g.rouille_knockout_done = -1; }, {}},
      {"vero", "V1", [] { g.place_locked = -1; }, {}},
      {"maison", "MAISIN04", {}, {"music marie.mid"}},
      {"maison", "BUREAU02", {}, {"music marie.mid"}},
      {"maison", "BUREAU02", [] { g.visit_mode = 1; }, {}},
      {"maison", "MAISON01", {}, {}},
      {"cheval", "C1", {}, {}},
      {"eaux", "E1", {}, {}},
      {"marche", "M1", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + c.scene);
    auto events = run_events([&] {
      g.place_dir = g.disc_dir + c.place + "\\";
      g.scene_names[1] = c.scene;
      // An empty setup is a std::function without a target; calling it would throw, hence the
      // test.
      if (c.setup) c.setup();
      play_place_music();
    });
    EXPECT_EQ(sounds_and_music(events), c.expected);
  }
  // The side effects of the information centre and the house.
  run_events([] {
    g.place_dir = "D:\\OZMIRE\\INTER\\";
    // Set beforehand so that the reset to 0 can be seen.
    g.lab_exit_open = -1;
    play_place_music();
    EXPECT_EQ(g.lab_exit_open, 0);
    EXPECT_EQ(g.inter_reached, -1);
    EXPECT_EQ(g.music_path, "C:\\ORVANDESSE\\sound\\odeharp.mid");
    g.place_dir = "D:\\OZMIRE\\MAISON\\";
    // Same run, second place: both the folder and the scene must change, since in the house the
    // music depends on the scene (MAISON01 has none in the table above).
    g.scene_names[1] = "MAISIN02";
    play_place_music();
    EXPECT_EQ(g.house_music_on, 1);
  });
}

TEST_F(Sound, PlayMidiClosesOpensAndPlays) {
  auto events = run_events([] { play_midi("C:\\ORVANDESSE\\sound\\castle.mid"); });
  // The unfiltered events are compared, so the old file must be closed before the new one is
  // opened. Four backslashes here are two in the trace and one in the path.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "midi Close", "midi Open \"C:\\\\ORVANDESSE\\\\sound\\\\castle.mid\"",
                        "midi Play"}));
}

TEST_F(Sound, TheRefusalSoundPlaysWithoutDefaultBeep) {
  auto events = run_events([] { ouxi(); });
  EXPECT_EQ(sounds_and_music(events), std::vector<std::string>{"sound ouxi.wav 3"});
}

TEST(FolderOfPlace, ReRootsEveryPlaceWordOntoTheCurrentDisc) {
  struct Case {
    const char* saved;
    const char* expected;  // below the disc's root
  };
  const Case cases[] = {
      {"E:\\OZMIRE\\EAUX\\", "eaux\\"},
      {"E:\\OZMIRE\\ARCHER\\", "archer\\"},
      {"E:\\OZMIRE\\CHATEAU\\", "chateau\\"},
      {"E:\\OZMIRE\\ROUILLE\\", "rouille\\"},
      {"E:\\OZMIRE\\CHEVAL\\", "cheval\\"},
      {"e:\\ozmire\\maison\\", "maison\\"},
      {"E:\\OZMIRE\\INTER\\", "inter\\"},
      {"E:\\OZMIRE\\LABO\\", "labo\\"},
      {"E:\\OZMIRE\\MARCHE\\", "marche\\"},
      {"E:\\OZMIRE\\MARTIN\\", "martin\\"},
      {"E:\\OZMIRE\\MAXIME\\", "maxime\\"},
      {"E:\\OZMIRE\\MORLAND\\", "morland\\"},
      {"E:\\OZMIRE\\STPAUL\\", "stpaul\\"},
      {"E:\\OZMIRE\\VERO\\", "vero\\"},
      {"E:\\OZMIRE\\VIRGIN\\", "virgin\\"},
      // The first word of the list wins.
      {"E:\\LABO\\EAUX\\", "eaux\\"},
      {"E:\\INTER\\MAISON\\", "maison\\"},
  };
  g = GameState{};
  g.disc_dir = "D:\\OZMIRE\\";
  for (const Case& c : cases)
    EXPECT_EQ(folder_of_place(c.saved), std::string("D:\\OZMIRE\\") + c.expected) << c.saved;
  // An unknown or empty path gives an empty string, not the disc's root, so a caller can tell that
  // no place was found.
  EXPECT_EQ(folder_of_place("E:\\OZMIRE\\NULLEPART\\"), "");
  EXPECT_EQ(folder_of_place(""), "");
}

TEST_F(Sound, WaitsLastTheirQuartersOfASecondEvenAcrossMidnight) {
  run_events([] {
    struct Case {
      double quarters;
      int64_t ms;
    };
    // One unit is 250 ms, and fractions count: 1.5 gives 375 and 0.2 gives 50. Zero and negative
    // waits return without any time passing.
    for (const Case& c :
         {Case{4, 1000}, Case{1, 250}, Case{1.5, 375}, Case{0.2, 50}, Case{0, 0}, Case{-2, 0}}) {
      int64_t start = plat::now_ms();
      attente(c.quarters);
      EXPECT_EQ(plat::now_ms() - start, c.ms) << c.quarters;
    }
    // Half a second before midnight, a wait of one second still lasts one second.
    double to_midnight = 86400.0 - plat::seconds_since_midnight();
    // Seconds times 4 are quarters: with 60 seconds left, this waits 238 quarters, or 59.5
    // seconds.
    attente((to_midnight - 0.5) * 4);
    int64_t start = plat::now_ms();
    attente(4);
    EXPECT_EQ(plat::now_ms() - start, 1000);
    // Proves that midnight was really crossed: the seconds of the day started again from 0 during
    // the wait. An end time reckoned as 86400.5 would never be reached by that count.
    EXPECT_LT(plat::seconds_since_midnight(), 1.0);
  });
}

TEST_F(Sound, ThePauseAfterATakeLocksForAQuarterSecondWithTheGrabbingHand) {
  plat::ImageData hand;
  hand.width = hand.height = 2;
  hand.pixels.assign(4, 0xFFFF0000);
  // The picture is put in place before the run, so that Image1(11) has something to show as the
  // hand.
  machine.write("C:\\ORVANDESSE\\forms\\Game\\Image1_11.bmp", plat::encode_bmp(hand));
  run_events([] {
    int64_t start = plat::now_ms();
    attente_prise();
    EXPECT_EQ(plat::now_ms() - start, 250);
    // The lock is released by the time the call returns, whereas the hand stays on as the mouse
    // icon of Plan(1).
    EXPECT_EQ(g.short_lock, 0);
    // Without this, two null pictures would compare equal below.
    ASSERT_NE(game().Image1(11).picture(), nullptr);
    EXPECT_EQ(game().Plan(1).mouse_icon(), game().Image1(11).picture());
  });
}

}  // namespace
}  // namespace orv
