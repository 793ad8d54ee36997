// Saved games on the machine: writing a slot, the laboratory checkpoint copies, the load with its
// steps, a damaged or missing file, and the game menu's temporary save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/save_format.h"
#include "engine/state.h"
#include "flow/introd.h"
#include "flow/save_game.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/text.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv {
namespace {

using testing::in_order;
using testing::kInstall;
using testing::Machine;
using testing::progress_bar_end;
using testing::quoted;
using Events = std::vector<std::string>;

const std::string kSlot1 = kInstall + "SAVE\\savegame1";
const std::string kSlot3 = kInstall + "SAVE\\savegame3";
const std::string kTempSave = kInstall + "SAVE\\TempSave";
const std::string kCheckpoint = kInstall + "SAVE\\TempSaveLabo";
// The slot's own copy is named by the checkpoint's file name followed by the slot's, so every slot
// has a separate one beside the shared TempSaveLabo.
const std::string kSlot3Checkpoint = kInstall + "SAVE\\tempsavelabosavegame3";

// Runs `body` as a headless program on the machine, answering message boxes with OK; returns the
// trace without its times.
Events run_in_program(const Machine& machine, const std::function<void()>& body,
                      int message_boxes = 0) {
  // One "answer 1" is scripted per expected message box; the default of 0 gives an empty script,
  // for bodies that should raise none.
  const std::vector<std::string> answers(message_boxes, "answer 1");
  return testing::trace_events(testing::run_headless(machine, answers, body));
}

// Counts the events that begin with the given text: rfind with position 0 can match only at the
// start, so "midi" counts both "midi Stop" and "midi Close" but not an event that merely contains
// the word.
size_t count_of(const Events& events, const std::string& kind_and_start) {
  return std::count_if(events.begin(), events.end(),
                       [&](const std::string& e) { return e.rfind(kind_and_start, 0) == 0; });
}

// Notes the bar's right end every time events run, while it is on.
struct BarWatch {
  // Equal values in a row are stored once, so the list holds the changes of the bar and not the
  // number of times events ran.
  std::vector<int> ends;
  bool on = true;
  // Each run of the callback notes the bar and then schedules the next run, so the watch goes on
  // whenever the load lets events run. The callback holds `this`: the watch must outlive the
  // program that runs the events. After `on` is cleared, a callback already scheduled may still
  // note one value, but it schedules no other.
  void start() {
    plat::schedule(plat::now_ms(), nullptr, [this] {
      const int end = progress_bar_end();
      if (ends.empty() || ends.back() != end) ends.push_back(end);
      if (on) start();
    });
  }
};

// A running game's record: Paul in the house's MAISON02 with the disc in D.
GameState house_game() {
  // The values set below differ from what other tests put in the running game, so a load that
  // restores them can be seen: QuickSaveAndQuickLoadUseSlotZero changes chapter_stage to 4 and
  // expects the 2 from here.
  GameState s = demo::house_game("PAUL", {80, 60, 55, 40}, "MAISON02");
  s.inventory[0] = 3;
  s.inventory_last = 0;
  s.pentacle_pieces = 2;
  s.chapter_stage = 2;
  return s;
}

// The text of a save with field `number` (no comma in the values before it) set to `value`.
std::string with_value(std::string text, int number, const std::string& value) {
  const SaveField& row = save_fields()[number - 1];
  size_t at = 0;
  for (int line = 1; line < row.line; ++line) at = text.find("\r\n", at) + 2;
  for (const SaveField& before : save_fields().first(number - 1))
    if (before.line == row.line) at = text.find(',', at) + 1;
  // The value ends at the next comma or, for the last field of a line, at the carriage return; the
  // separator itself is kept. `text` is a copy, so the caller's good save can be reused for the
  // next case.
  const size_t end = text.find_first_of(",\r", at);
  return text.replace(at, end - at, value);
}

// Fixture for the tests that call the save functions in this process. It gives each test a machine
// of its own with an install folder, a disc in D and a game window whose pictures are known, so
// that a test can tell from the window and the trace which steps ran.
class Saves : public ::testing::Test {
 protected:
  // The record and the game window are shared by the whole process, so what an earlier test left
  // in them (load_failed, the portrait, the password box, the picture of objcur(18)) is put back
  // here. The SAVE folder has to be made too: save_game shows an error when the folder of its path
  // does not exist.
  void SetUp() override {
    g = GameState{};
    g.disc_dir = "D:\\ozmire\\";
    g.install_dir = kInstall;
    game().load_failed = 0;
    std::filesystem::create_directories(machine.host(kInstall + "SAVE"));
    machine.use();
    machine.write(kInstall + "sound\\vide._", plat::make_wave(50, 0));
    write_disc('D');

    Game& w = game();
    // Each picture comes from its own file, so its source names it in the trace and the window's
    // pictures can be told apart.
    question_mark = picture("image7", 0xFF808080);
    paul_face = picture("paul0", 0xFFE0C0A0);
    w.Image7.set_picture(question_mark);
    w.Paul(0).set_picture(paul_face);
    for (int i = 1; i <= 4; ++i)
      w.Cursor5(i).set_picture(picture("cursor5_" + std::to_string(i), 0xFF000000 + i));
    w.objcur(18).set_picture(nullptr);
    w.Text1.set_text("");
  }

  // Writes a complete game disc under any drive letter, which lets a test move the disc from D to
  // E. char.lst names two voices for the player and orvan.lst one; the load tests count on these
  // numbers for the bar and for the copies. The folders are in upper case while disc_dir is in
  // lower case, so paths have to match whatever their case.
  void write_disc(char drive) const {
    const std::string disc = std::string(1, drive) + ":\\OZMIRE\\";
    machine.add_drive(drive);
    machine.write(disc + "SOUND\\vide._", plat::make_wave(50, 0));
    machine.write(disc + "SOUND\\char.lst", "_who.wav\r\n84.wav\r\n");
    machine.write(disc + "SOUND\\PAUL\\_who.wav", plat::make_wave(100, 200));
    machine.write(disc + "SOUND\\PAUL\\84.wav", plat::make_wave(100, 220));
    machine.write(disc + "SOUND\\orvan.lst", "orv1.wav\r\n");
    machine.write(disc + "SOUND\\ORVAN\\orv1.wav", plat::make_wave(100, 150));
    scene(disc + "MAISON\\", "MAISON02", "MAISON01");
    scene(disc + "LABO\\", "LABO1", "LABO2");
  }

  // A scene is a descriptor and a picture of the same name. `target` is what the load puts in
  // zone_targets[1], so a test can check that the descriptor was really read.
  void scene(const std::string& folder, const std::string& name, const std::string& target) const {
    machine.write(folder + name + ".txt", "+\r\n" + name + "\r\n0\r\n" + target +
                                              "\r\n0\r\n1\r\n100, 100, 300, 300\r\n" + target +
                                              "\r\n0\r\n");
    plat::ImageData image;
    image.width = 640;
    image.height = 480;
    image.pixels.assign(640 * 480, 0xFF304050);
    machine.write(folder + name + ".bit", plat::encode_bmp(image));
  }

  // The picture is written to the machine and loaded back, not built in memory, because the trace
  // names a picture by the file it came from.
  plat::Picture picture(const std::string& name, uint32_t color) const {
    plat::ImageData image;
    image.width = image.height = 4;
    image.pixels.assign(16, color);
    const std::string path = kInstall + "pics\\" + name + ".bmp";
    machine.write(path, plat::encode_bmp(image));
    return plat::load_picture(path);
  }

  // Takes the password before the description, while write_save_text takes them the other way
  // round. Files hold code page 1252, so the text is converted on the way out.
  void write_save(const std::string& path, const GameState& s, const std::string& password = "",
                  const std::string& description = "") const {
    machine.write(path, plat::utf8_to_cp1252(write_save_text(s, description, password)));
  }

  // A member of the fixture, so each test starts with new files and nothing written by one test is
  // found by the next.
  Machine machine;
  plat::Picture question_mark, paul_face;
};

// Double quotes delimit text in the file, so those typed by the player must come out as
// apostrophes, in the description as in the password. The comma in the description shows that text
// within quotes may hold one.
TEST_F(Saves, SaveWritesTheRecordAndThePasswordBoxInTheGamesCodePage) {
  g = house_game();
  g.previous_scene = "SALON12";
  run_in_program(machine, [] {
    game().Text1.set_text("Morland \"1\"");
    save_game(kSlot1, "Près du \"château\", le soir");
  });
  const std::string bytes = machine.read(kSlot1);
  EXPECT_EQ(bytes,
            plat::utf8_to_cp1252(write_save_text(g, "Près du 'château', le soir", "Morland '1'")));
  // In the file è is the single byte E8 and â the byte E2. The letters after the escapes, s and t,
  // are not hexadecimal digits, so each escape ends where it should.
  EXPECT_NE(bytes.find("\"Pr\xE8s du 'ch\xE2teau', le soir\"\r\n"), std::string::npos);

  const SaveReadResult read = parse_save_text(plat::cp1252_to_utf8(bytes));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.save.password_text(), "Morland '1'");
  // Starts as a copy of the record and not empty: what the file does not hold stays equal, so the
  // comparison is about the fields that apply_save writes.
  GameState back = g;
  std::string password;
  apply_save(read.save, back, password);
  EXPECT_EQ(back, g);
}

TEST_F(Saves, AFailedWriteShowsTheMessageAndTheGameGoesOn) {
  g = house_game();
  bool went_on = false;
  const Events trace = run_in_program(
      machine,
      [&] {
        // The folder does not exist, so the write fails. `went_on` is set only if save_game
        // returns normally after its message box.
        save_game(kInstall + "NOFOLDER\\savegame1", "x");
        went_on = true;
      },
      1);
  EXPECT_TRUE(in_order(trace, {"msgbox 16 " + quoted("Erreur !") + " 1"}));
  EXPECT_TRUE(went_on);
}

TEST_F(Saves, LaboratorySlotsKeepTheirOwnCheckpoint) {
  struct Case {
    const char* place;
    std::string path;
    bool checkpoint_exists;
    bool copied;
  };
  // Slot 3 gets its copy only when the place is the laboratory, the path is a slot and a
  // checkpoint exists. Saving to TempSave or to the checkpoint itself makes none.
  const Case cases[] = {
      {"D:\\ozmire\\labo\\", kSlot3, true, true},
      {"D:\\ozmire\\labo\\", kTempSave, true, false},
      {"D:\\ozmire\\labo\\", kCheckpoint, true, false},
      {"D:\\ozmire\\maison\\", kSlot3, true, false},
      {"D:\\ozmire\\labo\\", kSlot3, false, false},  // no trip to the laboratory yet
  };
  for (const Case& c : cases) {
    // The cases share one machine, so the files of the case before are removed first; otherwise
    // the copy made by the first case would be found by the others.
    std::filesystem::remove(machine.host(kSlot3Checkpoint));
    std::filesystem::remove(machine.host(kCheckpoint));
    if (c.checkpoint_exists) machine.write(kCheckpoint, "checkpoint");
    g = house_game();
    g.place_dir = c.place;
    run_in_program(machine, [&] { save_game(c.path, "x"); });
    EXPECT_EQ(machine.exists(kSlot3Checkpoint), c.copied) << c.place << " " << c.path;
    if (c.copied) {
      EXPECT_EQ(machine.read(kSlot3Checkpoint), "checkpoint");
    }
    // The save itself is complete in every case, also when there was no checkpoint to copy.
    EXPECT_TRUE(parse_save_text(plat::cp1252_to_utf8(machine.read(c.path))).ok) << c.path;
  }

  // Loading slot 3 in the laboratory puts its checkpoint back; another place leaves it.
  for (const char* place : {"D:\\ozmire\\maison\\", "D:\\ozmire\\labo\\"}) {
    GameState s = house_game();
    s.place_dir = place;
    s.scene_names[1] = "LABO1";
    write_save(kSlot3, s);
    // The two files differ in their text, so what TempSaveLabo holds after the load tells whether
    // the slot's copy replaced it.
    machine.write(kSlot3Checkpoint, "slot 3's way out");
    machine.write(kCheckpoint, "a later trip");
    g = house_game();
    run_in_program(machine, [] { loadgame(kSlot3); });
    const bool labo = std::string(place).find("labo") != std::string::npos;
    EXPECT_EQ(machine.read(kCheckpoint), labo ? "slot 3's way out" : "a later trip") << place;
  }
}

// In the house and in the laboratory, where the place sound plays and Orvandesse's voices are
// staged after the player's.
TEST_F(Saves, LoadRunsItsStepsInOrder) {
  for (const bool labo : {false, true}) {
    GameState s = house_game();
    if (labo) {
      s.place_dir = "D:\\ozmire\\labo\\";
      s.scene_names[1] = "LABO1";
    }
    s.second_visit_allowed = 0;
    for (int i = 1; i <= 5; ++i) s.rouille_clues[i] = 0;
    write_save(kSlot1, s, "MORLAND");
    // The running record is emptied except for the two folders, so the scene, the inventory and
    // the status checked below must come from the load.
    g = GameState{};
    g.disc_dir = "D:\\ozmire\\";
    g.install_dir = kInstall;
    Game& w = game();
    // The first pass leaves a picture here; without this the second pass could succeed on what the
    // first one set.
    w.objcur(18).set_picture(nullptr);
    BarWatch bar;
    const Events trace = run_in_program(machine, [&] {
      // 42 is a mark: the load moves the bar while it runs and must leave progress_x as it found
      // it. The two controls are disabled so that the checks at the end show the load enabling
      // them.
      g.progress_x = 42;
      w.Gamer.set_enabled(false);
      w.Ikones(0).set_enabled(false);
      bar.start();
      loadgame(kSlot1);
      bar.on = false;
    });

    const std::string scene = labo ? "D:\\ozmire\\labo\\LABO1" : "D:\\ozmire\\maison\\MAISON02";
    // The question mark covers the portrait from the first step until the player's face replaces
    // it at the last. The sounds and the music stop before the voices are copied.
    Events steps = {
        "picture Game.Portrait " + quoted(question_mark->source),
        "show Progress_Bar",
        "sound " + quoted("D:\\ozmire\\sound\\vide._") + " 0",
        "midi Stop",
        "midi Close",
    };
    if (labo) steps.push_back("sound " + quoted(kInstall + "sound\\strange.wav") + " 11");
    steps.push_back("copy " + quoted("D:\\ozmire\\sound\\PAUL\\_who.wav") + " " +
                    quoted(kInstall + "sound\\_who.wav"));
    steps.push_back("copy " + quoted("D:\\ozmire\\sound\\PAUL\\84.wav") + " " +
                    quoted(kInstall + "sound\\84.wav"));
    steps.push_back("unload Progress_Bar");
    if (labo) {
      // Orvandesse's voice is copied after the bar has gone, so it does not move the bar: the last
      // end expected is 87 in the house and in the laboratory.
      steps.push_back("copy " + quoted("D:\\ozmire\\sound\\orvan\\orv1.wav") + " " +
                      quoted(kInstall + "sound\\orv1.wav"));
    }
    steps.push_back("picture Game.Plan(1) " + quoted(scene + ".bit"));
    steps.push_back("picture Game.Portrait " + quoted(paul_face->source));
    EXPECT_TRUE(in_order(trace, steps)) << (labo ? "labo" : "house");
    std::string orvandesse = "copy " + quoted("D:\\ozmire\\sound\\orvan\\");
    orvandesse.pop_back();  // a start of the event, without the closing quote
    EXPECT_EQ(count_of(trace, orvandesse), labo ? 1u : 0u);
    // The bar: 45 after the first fields, 85 when they are all in, one pixel per voice.
    const std::vector<int> ends = {45, 85, 86, 87};
    // Each search starts at the last value found, so the four ends must come in this order, though
    // others may lie between them. char.lst names two voices, hence 85 + 1 and 85 + 2. Once a
    // value is missing, the searches after it fail too.
    auto at = bar.ends.begin();
    for (int end : ends) {
      at = std::find(at, bar.ends.end(), end);
      EXPECT_NE(at, bar.ends.end()) << "the bar never ended at " << end;
    }
    EXPECT_EQ(g.progress_x, 42);

    EXPECT_EQ(game().load_failed, 0);
    EXPECT_EQ(w.Text1.text(), "MORLAND");
    // The record saved has pentacle_pieces at 2, and objcur(18) must show the second Cursor5
    // picture.
    EXPECT_EQ(w.objcur(18).picture(), w.Cursor5(2).picture());
    EXPECT_EQ(plat::ucase(g.scene_text_path), plat::ucase(scene + ".txt"));
    EXPECT_EQ(g.scene_names[1], s.scene_names[1]);
    EXPECT_EQ(g.game_status, 1);
    EXPECT_EQ(g.inventory[0], 3);
    EXPECT_TRUE(w.Gamer.enabled());
    EXPECT_TRUE(w.Ikones(0).enabled());
  }
}

TEST_F(Saves, EveryLoadResetsTheSameFieldsAndABeginnerHasThePlantList) {
  GameState s = house_game();
  // The file holds 0 where the load must set -1, so a load that just kept the saved values would
  // fail here.
  s.second_visit_allowed = 0;
  for (int i = 1; i <= 5; ++i) s.rouille_clues[i] = 0;
  s.plant_list_found = 0;
  write_save(kSlot1, s);
  // For an expert plant_list_found keeps the 0 of the file; for a beginner the load turns it into
  // -1. The option is set before the load because the file does not carry it.
  for (int16_t expert : {0, 1}) {
    g.opt_expert_player = expert;
    g.selected_slot = 0;  // an object chosen in the game before
    run_in_program(machine, [] { loadgame(kSlot1); });
    EXPECT_EQ(g.selected_slot, -1);
    EXPECT_EQ(g.second_visit_allowed, -1);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(g.rouille_clues[i], -1) << i;
    EXPECT_EQ(g.plant_list_found, expert ? 0 : -1) << "expert " << expert;
    EXPECT_EQ(g.opt_expert_player, expert) << "options are not in the file";
  }
}

TEST_F(Saves, AGameSavedWithTheDiscInDLoadsWithItInE) {
  write_save(kSlot1, house_game());
  write_disc('E');
  // The save names places on D. With that drive emptied, a load that followed the saved letter
  // would find no scene; the place must be rebuilt from the current disc_dir.
  std::filesystem::remove_all(machine.host("D:\\"));
  g.disc_dir = "E:\\ozmire\\";
  run_in_program(machine, [] { loadgame(kSlot1); });
  EXPECT_EQ(plat::ucase(g.place_dir), "E:\\OZMIRE\\MAISON\\");
  EXPECT_EQ(plat::ucase(g.scene_text_path), "E:\\OZMIRE\\MAISON\\MAISON02.TXT");
  EXPECT_EQ(g.scene_names[1], "MAISON02");
  EXPECT_EQ(g.zone_targets[1], "MAISON01") << "the descriptor was read from the disc in E";
}

// A damaged file changes nothing: the message shows and the game that runs goes on as it was.
TEST_F(Saves, ADamagedFileIsRefusedBeforeAnythingChanges) {
  const std::string good = write_save_text(house_game(), "x", "");
  // The first two cases break the shape of the file: half of it, then only the final line end (2
  // characters) gone. The others put one bad value in an otherwise good save, by field number.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"no last line end", good.substr(0, good.size() - 2)},
      {"a word for a number", with_value(good, 5, "soixante")},
      {"inventory slot out of range", with_value(good, 63, "21")},
      {"inventory_last out of range", with_value(good, 78, "16")},
      {"pentacle pieces out of range", with_value(good, 170, "5")},
  };
  // 4 in field 170 is accepted and 5 is not, so the refusals below come from the value and not
  // from the way with_value edits the text.
  ASSERT_TRUE(parse_save_text(with_value(good, 170, "4")).ok) << "the cases change one value";

  // The running game differs from the saved one in place, scene and score, so a load that applied
  // even some fields before refusing would show in the comparison of the whole record.
  GameState running = house_game();
  running.place_dir = "D:\\ozmire\\labo\\";
  running.scene_names[1] = "LABO1";
  running.score_shown = 120;
  Game& w = game();
  for (const auto& [name, text] : cases) {
    // Checks that the parser refuses the text, then that loadgame acts on the refusal.
    ASSERT_FALSE(parse_save_text(text).ok) << name;
    machine.write(kSlot1, plat::utf8_to_cp1252(text));
    g = running;
    bool went_on = false;
    const Events trace = run_in_program(
        machine,
        [&] {
          w.Gamer.set_enabled(true);
          // A load that goes ahead starts by showing the question mark; the face still in place
          // afterwards shows that the file was checked before that step.
          w.Portrait.set_picture(paul_face);
          loadgame(kSlot1);
          went_on = true;
        },
        1);
    EXPECT_TRUE(in_order(trace, {"msgbox 16 " + quoted("Erreur de chargement!") + " 1"})) << name;
    EXPECT_TRUE(went_on) << name;
    EXPECT_EQ(g, running) << name;
    EXPECT_EQ(w.load_failed, -1) << name;
    EXPECT_TRUE(w.Gamer.enabled()) << name;
    EXPECT_EQ(w.Portrait.picture(), paul_face) << name;
    EXPECT_EQ(count_of(trace, "midi"), 0u) << name << ": the music plays on";
  }
}

// Unlike a damaged file, a missing one raises no message, but the load has already begun: the
// question mark stays, Gamer stays disabled and score_shown is 0. The rest of the record must be
// untouched.
TEST_F(Saves, AMissingFileOnlyShowsTheQuestionMark) {
  GameState running = house_game();
  g = running;
  Game& w = game();
  const Events trace = run_in_program(machine, [&] {
    w.Gamer.set_enabled(true);
    loadgame(kInstall + "SAVE\\savegame7");
  });
  EXPECT_EQ(w.load_failed, -1);
  EXPECT_EQ(count_of(trace, "msgbox"), 0u);
  EXPECT_EQ(w.Portrait.picture(), question_mark);
  EXPECT_FALSE(w.Gamer.enabled());
  running.score_shown = 0;
  EXPECT_EQ(g, running);
}

TEST_F(Saves, TheGameMenuTakesTheTemporarySaveAndOpensTheTitle) {
  Game& w = game();
  const plat::Picture arrow = picture("arrow", 0xFFFFFFFF);
  const plat::Picture no_icon_lit = picture("ikones5", 0xFF102030);
  // The pass without the folder must come second, since it deletes SAVE for the rest of the test.
  for (bool save_folder : {true, false}) {
    if (!save_folder) std::filesystem::remove_all(machine.host(kInstall + "SAVE"));
    g = house_game();
    g.house_music_on = 1;
    g.game_status = 0;
    g.save_target_path = kSlot3;
    const Events trace = run_in_program(
        machine,
        [&] {
          w.Image6(2).set_picture(arrow);
          w.Image6(3).set_picture(arrow);
          w.Ikones(5).set_picture(no_icon_lit);
          menu_load();
        },
        save_folder ? 0 : 1);
    EXPECT_EQ(g.load_path, kTempSave);
    // menu_save_written tells whether the temporary save reached the file. All the other results
    // are the same in both passes: the title opens even when the save fails.
    EXPECT_EQ(w.menu_save_written, save_folder);
    EXPECT_EQ(g.game_status, 1);
    EXPECT_EQ(g.house_music_on, 0);
    EXPECT_EQ(g.save_target_path, "");
    EXPECT_EQ(w.Image6(2).picture(), nullptr);
    EXPECT_EQ(w.Image6(3).picture(), nullptr);
    // Ikones(0) takes over the picture held by Ikones(5).
    EXPECT_EQ(w.Ikones(0).picture(), no_icon_lit);
    const std::string stop = "sound " + quoted(kInstall + "sound\\vide._") + " 0";
    if (save_folder) {
      EXPECT_TRUE(in_order(
          trace, {"write " + quoted(kTempSave), stop, "midi Stop", "midi Close", "load Introd"}));
      EXPECT_EQ(read_save_description(plat::cp1252_to_utf8(machine.read(kTempSave))), "temp");
    } else {
      EXPECT_TRUE(in_order(trace, {"msgbox 16 " + quoted("Erreur !") + " 1", stop, "load Introd"}));
    }
  }
}

TEST_F(Saves, QuickSaveAndQuickLoadUseSlotZero) {
  // What the keys do, called as the keys call them.
  g = house_game();
  run_in_program(machine, [] {
    g.load_path = kInstall + "SAVE\\savegame0";
    save_game(g.load_path, "QuickSave");
  });
  EXPECT_EQ(read_save_description(plat::cp1252_to_utf8(machine.read(kInstall + "SAVE\\savegame0"))),
            "QuickSave");
  // The record is changed after the save, so the values found at the end can only come from the
  // file.
  g.scene_names[1] = "MAISON01";
  g.chapter_stage = 4;
  run_in_program(machine, [] { loadgame(kInstall + "SAVE\\savegame0"); });
  EXPECT_EQ(g.scene_names[1], "MAISON02");
  EXPECT_EQ(g.chapter_stage, 2);
}

// The demo machine with the automatic resume option on and `temp_save` as the temporary save,
// replayed by the game program; returns the trace without its times.
Events replay_resume(const std::string& temp_save, const std::vector<std::string>& script,
                     Machine& machine) {
  // The demo data goes in first, then the options and the temporary save, so these are the files
  // the game finds. They have to be files: the game runs as a program of its own and sees nothing
  // of this process's record.
  std::string output;
  EXPECT_EQ(testing::run_program(ORV_MAKE_DEMO, {machine.root()}, &output), 0) << output;
  machine.write("C:\\WINDOWS\\_1st._", "1\r\n1\r\n1\r\n0\r\n");
  machine.write(kTempSave, temp_save);
  const testing::GameReplay replay = testing::replay_game(machine, script);
  EXPECT_EQ(replay.exit_code, 0) << replay.output;
  return testing::trace_events(replay.trace);
}

// Gives the bytes of a save file, already in code page 1252, because replay_resume writes its
// argument to the machine as it is.
std::string saved_text(const GameState& s, const std::string& description) {
  return plat::utf8_to_cp1252(write_save_text(s, description, ""));
}

// The game program goes from its title straight to the play screen at the saved scene.
TEST(SaveReplay, AutomaticResumeOpensThePlayScreenAtTheSavedScene) {
  Machine machine;
  const Events events =
      replay_resume(saved_text(house_game(), "temp"),
                    {"wait 3", "print scene_names(1) place_dir game_status", "quit"}, machine);
  EXPECT_TRUE(in_order(
      events, {"load Introd", "load Game", "show Progress_Bar", "unload Progress_Bar",
               "state scene_names(1) \"MAISON02\"",
               "state place_dir " + quoted("D:\\ozmire\\maison\\"), "state game_status 1"}));
  EXPECT_EQ(count_of(events, "msgbox"), 0u);
}

// F1 without a quick save does nothing; F2 writes it, F1 then loads it; Esc takes the temporary
// save and opens the title over the play screen.
TEST(SaveReplay, QuickSaveQuickLoadAndTheGameMenuKeys) {
  Machine machine;
  const std::string loading =
      "picture Game.Portrait " + quoted(kInstall + "forms\\Game\\Image7.bmp");
  const Events events =
      replay_resume(saved_text(house_game(), "temp"),
                    {"wait 3", "print game_status", "key F1", "wait 1", "print load_path", "key F2",
                     "wait 1", "print load_path", "key F1", "wait 1", "key Esc", "wait 1", "quit"},
                    machine);
  // The automatic resume shows the loading picture as well, before the first print. The search for
  // it therefore runs only from that print to the write of the quick save, the stretch in which
  // the first F1 is pressed; a find that reaches the end of its range has found nothing.
  const auto first_print = std::find(events.begin(), events.end(), "state game_status 1");
  // Both positions bound that search, so the test stops here if either event is absent.
  ASSERT_NE(first_print, events.end());
  const auto quick_save =
      std::find(events.begin(), events.end(), "write " + quoted(kInstall + "SAVE\\savegame0"));
  ASSERT_NE(quick_save, events.end());
  EXPECT_EQ(std::find(first_print, quick_save, loading), quick_save) << "F1 loaded nothing";
  // The automatic resume names the temporary save in its own spelling.
  EXPECT_TRUE(
      in_order(events, {"state load_path " + quoted(kInstall + "save\\tempsave"),
                        "write " + quoted(kInstall + "SAVE\\savegame0"),
                        "state load_path " + quoted(kInstall + "SAVE\\savegame0"), loading,
                        "midi Close", "write " + quoted(kTempSave), "load Introd", "show Introd"}));
  EXPECT_EQ(count_of(events, "unload Game"), 0u) << "the play screen stays under the title";
  EXPECT_EQ(read_save_description(plat::cp1252_to_utf8(machine.read(kInstall + "SAVE\\savegame0"))),
            "QuickSave");
  EXPECT_EQ(read_save_description(plat::cp1252_to_utf8(machine.read(kTempSave))), "temp");
}

// A temporary save that cannot be restored at start: no character has been chosen, so no game
// may start; the title menu comes back (as after an end screen, so that the automatic resume
// does not take the same file again).
TEST(SaveReplay, ADamagedResumeWithoutACharacterReturnsToTheTitle) {
  Machine machine;
  const std::string good = saved_text(house_game(), "temp");
  const Events events =
      replay_resume(good.substr(0, good.size() / 2),
                    {"answer 1", "wait 3", "print player_char game_status", "quit"}, machine);
  EXPECT_TRUE(in_order(
      events, {"load Game", "msgbox 16 " + quoted("Erreur de chargement!") + " 1", "show Introd",
               "unload Game", "state player_char \"\"", "state game_status 4"}));
  // A second box would mean that the title had resumed from the same file again.
  EXPECT_EQ(count_of(events, "msgbox"), 1u);
  // Searching backwards finds the last "show Introd"; the second search covers only the events
  // after it, and returning `title` means that no unload followed.
  const auto title = std::find(events.rbegin(), events.rend(), "show Introd");
  EXPECT_EQ(std::find(events.rbegin(), title, "unload Introd"), title) << "the title stays";
}

// With a character chosen earlier in the run, a save that cannot be restored falls back to the
// new game's opening on the play screen.
TEST_F(Saves, ADamagedSlotWithACharacterStartsANewGame) {
  const std::string good = write_save_text(house_game(), "x", "");
  machine.write(kSlot1, plat::utf8_to_cp1252(good.substr(0, good.size() / 2)));
  // The chosen character is what separates this case from the damaged resume above, where
  // player_char is empty and the play screen is unloaded.
  g.player_char = "PAUL";
  g.load_path = kSlot1;
  bool stayed = false;
  const Events trace = run_in_program(
      machine,
      [&] {
        game().load();
        // Read while the program still runs, straight after the load, so that whatever the end of
        // the program does to the window cannot change the answer.
        stayed = game().loaded();
      },
      1);
  EXPECT_TRUE(
      in_order(trace, {"load Game", "msgbox 16 " + quoted("Erreur de chargement!") + " 1"}));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(g.player_char, "PAUL");
}

}  // namespace
}  // namespace orv
