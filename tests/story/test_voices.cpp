// Voice staging: the speaker sets copied from the data disc into the installation's sound folder,
// the loading bar, the castle cell's escape clicks, and the clean-up at unload.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "story/voices.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"

namespace orv {
namespace {

using testing::Machine;
using testing::progress_bar_end;
using Events = std::vector<std::string>;

// Upper case on purpose of no test, but harmless: the tests write to this spelling while the
// expected traces say D:\ozmire\sound\, so file names on the machine must match without regard to
// case.
const std::string kDiscSound = "D:\\OZMIRE\\SOUND\\";
const std::string kStaged = "C:\\ORVANDESSE\\sound\\";

// Runs `body` as a headless program on the machine; returns its trace without the times.
Events run_in_program(const Machine& machine, const std::function<void()>& body) {
  return testing::trace_events(testing::run_headless(machine, {}, body));
}

// Keeps the events whose first word is `kind`, in their order. The added space makes the whole
// word match, so "copy" would not pick up a longer word that begins with it.
Events only(const Events& events, const std::string& kind) {
  Events out;
  for (const std::string& e : events)
    if (e.rfind(kind + " ", 0) == 0) out.push_back(e);
  return out;
}

// One path for a "delete" event, two for a "copy"; an empty `b` adds neither a second pair of
// quotes nor a space.
std::string quoted(const std::string& a, const std::string& b = "") {
  return plat::trace::quote(a) + (b.empty() ? "" : " " + plat::trace::quote(b));
}

// Writes a 4 by 4 bitmap of one colour on the machine and loads it back by its path. The 16 pixels
// must agree with width times height.
plat::Picture test_picture(const Machine& machine, const std::string& name, uint32_t color) {
  plat::ImageData image;
  image.width = image.height = 4;
  image.pixels.assign(16, color);
  const std::string path = "C:\\ORVANDESSE\\pics\\" + name + ".bmp";
  machine.write(path, plat::encode_bmp(image));
  return plat::load_picture(path);
}

// Each test fills the disc's lists and voices first, then runs the staging routines as a program,
// and finally reads the trace, the machine's files and the global state `g`.
class VoiceStaging : public ::testing::Test {
 protected:
  void SetUp() override {
    // `g` outlives a test, so it is reset here to keep one test's attributes and bar position out
    // of the next.
    g = GameState{};
    g.disc_dir = "D:\\ozmire\\";
    g.install_dir = "C:\\ORVANDESSE\\";
    machine.add_drive('d');
    machine.use();
    // No list names this file, so the unload test can expect it to survive.
    machine.write(kStaged + "vide._", "silence");
  }

  // Ends each line with CR LF, the last one too; an empty string becomes a blank line.
  void write_list(const std::string& list, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    machine.write(kDiscSound + list, text);
  }
  void write_voice(const std::string& folder, const std::string& name) const {
    machine.write(kDiscSound + folder + "\\" + name, voice(folder, name));
  }
  // The contents name the folder as well as the file, so reading a staged file tells whose set it
  // came from: "voice PAUL 84.wav" against "voice MARI 84.wav".
  static std::string voice(const std::string& folder, const std::string& name) {
    return "voice " + folder + " " + name;
  }

  Machine machine;
};

TEST_F(VoiceStaging, CopiesThePlayersSetOnePixelOfTheBarPerLine) {
  // Two voices, one the disc lacks, and lines that try to leave the sound folder.
  write_list("char.lst", {"_who.wav", "..\\evil.wav", "84.wav", "sub\\85.wav", "", "missing.wav",
                          "C:evil.wav"});
  write_voice("PAUL", "_who.wav");
  write_voice("PAUL", "84.wav");
  // This file and the next really exist where the list's odd names lead from the PAUL folder, so
  // their absence from the copies comes from the names and not from a missing source.
  machine.write(kDiscSound + "evil.wav", "outside");
  machine.write(kDiscSound + "PAUL\\sub\\85.wav", "outside");
  Game& w = game();
  const plat::Picture question_mark = test_picture(machine, "image7", 0xFF808080);
  const plat::Picture forward = test_picture(machine, "image15", 0xFF00FF00);

  const Events trace = run_in_program(machine, [&] {
    w.Image7.set_picture(question_mark);
    w.Image15.set_picture(forward);
    progress_bar().Picture1.move(0, 0, 213, 86);
    progress_bar().Picture1.cls();
    g.progress_x = 85;
    sound_copy("PAUL");
  });

  EXPECT_EQ(only(trace, "copy"),
            (Events{"copy " + quoted("D:\\ozmire\\sound\\PAUL\\_who.wav", kStaged + "_who.wav"),
                    "copy " + quoted("D:\\ozmire\\sound\\PAUL\\84.wav", kStaged + "84.wav")}));
  EXPECT_EQ(machine.read(kStaged + "84.wav"), voice("PAUL", "84.wav"));
  // Where "..\evil.wav" would land if it were joined to the staged folder.
  EXPECT_FALSE(machine.exists("C:\\ORVANDESSE\\evil.wav"));
  EXPECT_FALSE(machine.exists(kStaged + "sub"));
  // One pixel per line of the list, from 85, whether its voice was copied or not.
  EXPECT_EQ(progress_bar_end(), 92);
  // The count does not stay at 92: sound_copy leaves 42 here, and also after a shorter list or
  // none, as the later tests check.
  EXPECT_EQ(g.progress_x, 42);
  EXPECT_FALSE(progress_bar().loaded());
  EXPECT_EQ(w.Thanatos.picture(), question_mark);
  EXPECT_EQ(w.Deplacement.picture(), forward);
}

// Both sets use the same file names, so the second copy must overwrite files that already exist.
TEST_F(VoiceStaging, AnotherCharacterReplacesTheSetFileByFile) {
  write_list("char.lst", {"_who.wav", "84.wav"});
  for (const char* who : {"MARI", "PAUL"}) {
    write_voice(who, "_who.wav");
    write_voice(who, "84.wav");
  }
  run_in_program(machine, [] {
    sound_copy("MARI");
    sound_copy("PAUL");
  });
  EXPECT_EQ(machine.read(kStaged + "_who.wav"), voice("PAUL", "_who.wav"));
  EXPECT_EQ(machine.read(kStaged + "84.wav"), voice("PAUL", "84.wav"));
  EXPECT_EQ(g.progress_x, 42);
}

TEST_F(VoiceStaging, EscapeClicksFollowTheAttributesEvenWithoutAList) {
  struct Case {
    int dexterity, hidden, clicks;
  };
  // The cases straddle both limits: dexterity 72 leaves 18 and 73 gives 14, hidden 69 has no
  // effect and 70 gives 12. Hidden takes precedence, as 80 with 75 gives 12, not 14.
  const Case cases[] = {{80, 75, 12}, {80, 0, 14},  {50, 0, 18},
                        {72, 69, 18}, {73, 69, 14}, {50, 70, 12}};
  for (const Case& c : cases) {
    g.attr_dexterity = static_cast<int16_t>(c.dexterity);
    g.attr_hidden = static_cast<int16_t>(c.hidden);
    // The game object persists between cases. Without this reset the third case, which expects 18,
    // would still hold the 14 of the second.
    game().escape_clicks = 18;  // the new game's value
    // The previous case left 42, so the bar starts elsewhere again to make the check below
    // meaningful.
    g.progress_x = 85;
    run_in_program(machine, [] { sound_copy("MARC"); });
    EXPECT_EQ(game().escape_clicks, c.clicks) << c.dexterity << " " << c.hidden;
    EXPECT_EQ(g.progress_x, 42);
  }
}

TEST_F(VoiceStaging, InterlocutorSetsByDialogueKind) {
  write_list("orvan.lst", {"orv1.wav"});
  write_list("dar.lst", {"dar1.wav"});
  write_list("pol.lst", {"pol1.wav"});
  write_voice("orvan", "orv1.wav");
  write_voice("dar", "dar1.wav");
  write_voice("pol", "pol1.wav");
  struct Case {
    int kind;
    const char* folder;  // nullptr: nothing is staged
    const char* voice;
  };
  // Kinds 0 and 5 share a set, and the second of them still expects a copy: a voice already staged
  // is copied again.
  const Case cases[] = {{0, "orvan", "orv1.wav"}, {5, "orvan", "orv1.wav"}, {6, "dar", "dar1.wav"},
                        {7, nullptr, nullptr},    {8, "pol", "pol1.wav"},   {9, nullptr, nullptr},
                        {-1, nullptr, nullptr}};
  for (const Case& c : cases) {
    g.progress_x = 42;
    const Events copies = only(run_in_program(machine, [&] { copy_dialog(c.kind); }), "copy");
    Events expected;
    // With no folder the expected list stays empty, so a single copy would fail the case.
    if (c.folder != nullptr) {
      expected.push_back("copy " +
                         quoted("D:\\ozmire\\sound\\" + std::string(c.folder) + "\\" + c.voice,
                                kStaged + c.voice));
    }
    EXPECT_EQ(copies, expected) << c.kind;
    EXPECT_EQ(g.progress_x, 42) << "no bar for an interlocutor";
  }
}

TEST_F(VoiceStaging, UnloadDeletesTheListedVoicesAndNothingElse) {
  write_list("char.lst", {"_who.wav"});
  write_list("orvan.lst", {"orv1.wav"});
  write_list("dar.lst", {"dar1.wav"});
  write_list("pol.lst", {"pol1.wav"});
  // Only the first line is a plain file name. The others lead to the save folder with either kind
  // of slash, to an absolute path, or to the parent folder itself.
  write_list("jar.lst", {"jar1.wav", "..\\SAVE\\savegame1", "C:\\WINDOWS\\_1st._",
                         "x/../../SAVE/savegame1", ".."});
  // In the order the lists are gone through (char, orvan, dar, pol, jar), because the delete
  // events are compared in sequence below.
  const std::vector<std::string> voices = {"_who.wav", "orv1.wav", "dar1.wav", "pol1.wav",
                                           "jar1.wav"};
  // The files that the odd lines of jar.lst point at, and the one that no list names.
  const std::vector<std::string> kept = {kStaged + "vide._", "C:\\ORVANDESSE\\SAVE\\savegame1",
                                         "C:\\WINDOWS\\_1st._"};
  for (const std::string& v : voices) machine.write(kStaged + v, "staged");
  for (const std::string& k : kept) machine.write(k, "kept");

  // With the disc gone the lists cannot be read: the voices stay.
  g.disc_dir = "F:\\ozmire\\";
  run_in_program(machine, [] { delete_dialog(); });
  for (const std::string& v : voices) EXPECT_TRUE(machine.exists(kStaged + v)) << v;

  g.disc_dir = "D:\\ozmire\\";
  const Events deleted = only(run_in_program(machine, [] { delete_dialog(); }), "delete");
  Events expected;
  for (const std::string& v : voices) expected.push_back("delete " + quoted(kStaged + v));
  // Equality also shows that the refused names caused no delete event, which checking the
  // surviving files alone would not.
  EXPECT_EQ(deleted, expected);
  for (const std::string& k : kept) EXPECT_TRUE(machine.exists(k)) << k;
}

}  // namespace
}  // namespace orv
