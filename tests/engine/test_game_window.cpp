// The play screen: its parts in their places, its load, its keys, the icon bar and the loading
// bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/save_format.h"
#include "engine/scene_display.h"
#include "engine/state.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"

namespace orv {
namespace {

// Folder of the window's stored pictures, as the emulated machine names it. Tests load them again
// from here and compare them with what the screen shows.
const std::string kForms = "C:\\ORVANDESSE\\forms\\Game\\";
const std::string kQuickSave = "C:\\ORVANDESSE\\SAVE\\savegame0";

// The player is MARI here, while the saves that the tests write hold PAUL, so g.player_char alone
// tells whether a save was restored. The SAVE folder is made up front because the quick save and
// the game menu both write into it.
class PlayScreen : public testing::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    player = "MARI";
    std::filesystem::create_directories(machine.host("C:\\ORVANDESSE\\SAVE"));
  }
};

// Plain substring search. The trace doubles the backslashes of a path, so a path expected in it is
// written with four in the source, while paths handed to the game are written with two.
bool has(const std::string& trace, const std::string& text) {
  return trace.find(text) != std::string::npos;
}

// The demo's stored pictures and a scene, composed: each visible part shows where it belongs and
// the hidden layers show nothing.
TEST_F(PlayScreen, LoadsWithEveryPartInItsPlace) {
  // The demo program fills the machine's root with the pictures that are loaded and compared
  // below, so a failure here ends the test at once.
  ASSERT_EQ(testing::run_program(ORV_MAKE_DEMO, {machine.root()}), 0);
  // Without its video the new game's opening ends at once and leaves the screen to the test.
  std::filesystem::remove(machine.host("C:\\ORVANDESSE\\video\\start.avi"));
  run([] {
    g.place_dir = "D:\\OZMIRE\\maison\\";
    g.scene_names[1] = "MAISON03";
    g.scene_names[2] = "MAISON_ESCALIER";
    g.scene_kind = "+";
    picload();
    const plat::Surface& screen = plat::composed_screen();
    // The minimap shows the plan of the new game's first scene, placed in its frame by the scene.
    const Game& w = game();
    // An ASSERT inside the lambda returns from the lambda only. It is enough here, because nothing
    // follows the run and the picture is dereferenced further down.
    ASSERT_NE(w.Picture2.picture(), nullptr);
    // Clips the plan to its 208x107 frame, since the scene may place it partly outside. With left
    // at -30 and a width of 300, plan_x is 0, plan_w is min(208, 270) - 0 = 208, and the
    // comparison starts at column 0 - (-30) = 30 of the picture.
    const int plan_x = std::max(w.Picture2.left(), 0), plan_y = std::max(w.Picture2.top(), 0);
    const int plan_w = std::min(208, w.Picture2.left() + w.Picture2.width()) - plan_x;
    const int plan_h = std::min(107, w.Picture2.top() + w.Picture2.height()) - plan_y;
    struct Part {
      std::string picture;
      int x, y;    // where its top-left corner belongs on the screen
      int sx, sy;  // where the visible part starts in the picture
      int w, h;    // the visible part
    };
    // Positions are screen pixels. The scene starts at column 50 and row 70 of its picture because
    // the strip is centred in the viewport. The last row compares the form with itself at the same
    // coordinates, so it holds only while nothing is painted over that area.
    const Part parts[] = {
        {kForms + "Form.bmp", 0, 0, 0, 0, 40, 30},
        {kForms + "Portrait.bmp", 680, 128, 0, 0, 98, 120},
        {kForms + "Ikones_0.bmp", 554, 438, 0, 0, 216, 135},
        {kForms + "ImagDir.bmp", 0, 417, 0, 0, 169, 169},
        {w.Picture2.picture()->source, 248 + plan_x, 455 + plan_y, plan_x - w.Picture2.left(),
         plan_y - w.Picture2.top(), plan_w, plan_h},
        {"D:\\OZMIRE\\maison\\MAISON03.bit", 50, 41, 50, 70, 540, 340},
        {kForms + "Form.bmp", 680, 380, 680, 380, 100, 50},  // the hidden danger meter
    };
    for (const Part& p : parts) {
      SCOPED_TRACE(p.picture);
      plat::Picture pic = plat::load_picture(p.picture);
      ASSERT_NE(pic, nullptr);
      // Nine samples per part: corners, middles of the edges and centre. For the 40x30 corner of
      // the form that is x 0, 20, 39 and y 0, 15, 29, so a shift or a wrong clip shows at an edge.
      // The mask leaves the top byte out of the comparison.
      for (int px : {0, p.w / 2, p.w - 1})
        for (int py : {0, p.h / 2, p.h - 1})
          ASSERT_EQ(screen.row(p.y + py)[p.x + px] & 0xFFFFFF,
                    pic->at(p.sx + px, p.sy + py) & 0xFFFFFF)
              << px << "," << py;
    }
  });
}

TEST_F(PlayScreen, ControlsAndTimersHaveTheirPlacesAndStates) {
  run([] {
    Game& w = game();
    // Coordinates are relative to the control's container: Picture1 stands at 0,0 although its
    // frame Pictureback is at 248,455 on the screen.
    struct Place {
      const plat::Control& control;
      int x, y, w, h;
      bool visible;
    };
    // A width of 0 means that the size is not checked, as for NgmFire or animate. The state is the
    // one after the opening: Savepic is hidden again and has the same rectangle as Back, over
    // which prepare_video lays it.
    const Place places[] = {
        {w.Back, 50, 41, 540, 340, true},        {w.Pic, -690, -70, 1920, 480, true},
        {w.Portrait, 680, 128, 98, 120, true},   {w.Labelscore, 680, 264, 89, 25, true},
        {w.Labelback, 681, 266, 89, 25, true},   {w.Ikones(0), 554, 438, 216, 135, true},
        {w.ImagDir, 0, 417, 169, 169, true},     {w.Pictureback, 248, 455, 208, 107, true},
        {w.Picture1, 0, 0, 208, 107, true},      {w.Deathplan, 576, 305, 223, 131, true},
        {w.Image6(2), 20, 350, 103, 105, true},  {w.Image6(3), 559, 356, 106, 99, true},
        {w.Image1(6), 16, 96, 33, 217, true},    {w.Image1(7), 264, 0, 209, 41, true},
        {w.Image1(8), 584, 104, 41, 201, true},  {w.Image1(9), 208, 376, 217, 41, true},
        {w.Savepic, 50, 41, 540, 340, false},    {w.Disp_Object, 0, 0, 800, 600, false},
        {w.Image11(0), 0, 0, 0, 0, false},       {w.NgmFire, 114, 141, 0, 0, false},
        {w.PNJ, 40, 401, 553, 35, true},         {w.animate, 249, 199, 0, 0, true},
        {w.Phrases(1), 120, 470, 417, 33, true}, {w.Phrases(2), 120, 520, 409, 33, true},
        {w.Boitedial, 0, 0, 800, 600, false},    {w.Hpicture1, 0, 150, 800, 300, false},
        {w.HText1, 416, 248, 289, 529, false},   {w.HLabel1(0), -50, 24, 321, 73, false},
        {w.HLabel1(1), -54, 24, 321, 73, false}, {w.HImage1, 0, 0, 0, 0, false},
    };
    for (const Place& p : places) {
      SCOPED_TRACE(p.control.trace_name());
      EXPECT_EQ(p.control.left(), p.x);
      EXPECT_EQ(p.control.top(), p.y);
      if (p.w) {
        EXPECT_EQ(p.control.width(), p.w);
        EXPECT_EQ(p.control.height(), p.h);
      }
      EXPECT_EQ(p.control.visible(), p.visible);
    }
    // These four are listed as visible above, so it is the missing picture alone that leaves them
    // blank.
    for (int i : {6, 7, 8, 9}) EXPECT_EQ(w.Image1(i).picture(), nullptr);
    EXPECT_EQ(w.Labelscore.font().face, "Arial");
    EXPECT_EQ(w.Labelscore.font().size_pt, 12);
    EXPECT_EQ(w.Labelscore.fore_color(), plat::rgb(128, 64, 0));
    EXPECT_EQ(w.Labelscore.alignment, plat::kAlignCenter);
    EXPECT_FALSE(w.Labelscore.opaque);
    EXPECT_EQ(w.Labelback.fore_color(), plat::rgb(0, 0, 0));
    EXPECT_EQ(w.PNJ.font().face, "Old English");
    EXPECT_EQ(w.PNJ.fore_color(), plat::rgb(137, 98, 53));
    EXPECT_EQ(w.HLabel1(1).font().size_pt, 38);
    EXPECT_EQ(w.HText1.font.face, "Bradley Hand ITC");
    EXPECT_EQ(w.HText1.fore_color, plat::rgb(192, 192, 192));
    EXPECT_EQ(w.HLabel1(0).fore_color(), plat::rgb(128, 128, 128));
    EXPECT_EQ(w.HLabel1(1).fore_color(), plat::rgb(224, 224, 224));
    EXPECT_EQ(w.ord(0).fore_color(), plat::qb_color(2));
    EXPECT_EQ(w.prfore.x1(), 688);
    EXPECT_EQ(w.prfore.x2(), 689);  // the new game's first scene drew its score, 300
    EXPECT_EQ(w.prfore.y1(), 290);
    EXPECT_EQ(w.prfore.border_width, 2);
    EXPECT_TRUE(w.key_preview);

    // Interval and enabled flag are checked apart, because a timer that is off still keeps the
    // interval it will run with.
    struct TimerState {
      const plat::Timer& timer;
      int interval;
      bool enabled;
    };
    // Gamer is the one timer of these seven that runs while the player is free to act; the others
    // wait to be enabled.
    const TimerState timers[] = {{w.Gamer, 4000, true},  {w.Horus, 500, false},
                                 {w.Timer6, 600, false}, {w.HTimer1, 42, false},
                                 {w.crime, 20, false},   {w.Timer2, 0, false},
                                 {w.Timer4, 0, false}};
    for (const TimerState& t : timers) {
      SCOPED_TRACE(t.timer.name());
      EXPECT_EQ(t.timer.interval(), t.interval);
      EXPECT_EQ(t.timer.enabled(), t.enabled);
    }

    // A new game's state, once its opening has staged the voices and closed the loading bar.
    EXPECT_EQ(g.progress_x, 42);
    EXPECT_EQ(g.knockout_stage, -3);
    EXPECT_EQ(g.second_visit_allowed, -1);
    EXPECT_EQ(g.inventory_last, -1);
    EXPECT_EQ(g.selected_slot, -1);
    // Slots run from 0 to 15, the same range that video_water accepts before it writes to a slot.
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(g.inventory[i], -1);
  });
}

TEST_F(PlayScreen, ASaveThatCannotBeReadFallsBackToANewGame) {
  GameState saved;
  saved.player_char = "PAUL";
  saved.place_dir = "D:\\OZMIRE\\maison\\";
  saved.scene_names[1] = "MAISON01";
  // The save is written by the game's own writer, so this also checks that the text it produces
  // can be read back.
  machine.write("C:\\ORVANDESSE\\SAVE\\savegame3", write_save_text(saved, "slot", ""));
  struct Case {
    const char* load_path;
    bool restored;
  };
  for (const Case& c : {Case{"C:\\ORVANDESSE\\SAVE\\savegame3", true},
                        Case{"C:\\ORVANDESSE\\SAVE\\missing", false}}) {
    SCOPED_TRACE(c.load_path);
    plat::ProgramOptions o;
    o.root = machine.root();
    o.headless = true;
    // Goes round the fixture's run because g.load_path has to be set before load() reads it.
    plat::run_program(o, [&] {
      // g is global and survives from one case to the next. Without the reset the second case
      // would start with the PAUL restored by the first.
      g = GameState{};
      g.install_dir = "C:\\ORVANDESSE\\";
      g.disc_dir = "D:\\OZMIRE\\";
      g.player_char = "MARI";
      g.load_path = c.load_path;
      game().load();
      EXPECT_EQ(g.player_char, c.restored ? "PAUL" : "MARI");
      // The game's own pointer either way; a new game's scene waits for the end of its video.
      EXPECT_EQ(game().mouse_pointer(), plat::kPointerCustom);
      // The new game's opening, video_labo, disables the scene panel until its video ends; a
      // restored game does not go through it.
      EXPECT_EQ(game().Plan(1).enabled(), c.restored);
      // There is no opening video to play here, so letting events run once is enough for its end
      // to be handled and the panel enabled again.
      plat::do_events();
      EXPECT_TRUE(game().Plan(1).enabled());
    });
  }
}

// Quick save, quick load and the game menu wait while anything covers the scene or while a scene
// click or a turn is being handled.
TEST_F(PlayScreen, TheQuickSaveWaitsWhileSomethingHoldsTheScene) {
  // The setup runs on the loaded play screen, before the key arrives. The "nothing" case proves
  // that F2 does save when free, without which the refusals would prove little.
  struct Case {
    const char* what;
    std::function<void()> setup;
    bool saves;
  };
  const Case cases[] = {
      {"nothing", {}, true},
      {"dialogue box", [] { game().dialog_open = -1; }, false},
      {"close-up", [] { g.closeup_shown = -1; }, false},
      {"input lock", [] { g.input_lock = -1; }, false},
      {"computer", [] { g.computer_active = -1; }, false},
      {"information screen", [] { g.info_screen_active = -1; }, false},
      {"scene panel disabled", [] { game().Plan(1).set_enabled(false); }, false},
      {"video layer", [] { game().Savepic.set_visible(true); }, false},
      {"scene click", [] { game().click_busy = true; }, false},
      {"turn", [] { game().arrow_busy = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string trace = run(c.setup, {"key F2"});
    EXPECT_EQ(has(trace, "write \"C:\\\\ORVANDESSE\\\\SAVE\\\\savegame0\""), c.saves);
    // A quick save also makes slot zero the current load path, and a refused one must leave that
    // path alone.
    EXPECT_EQ(g.load_path == kQuickSave, c.saves);
    // Ends the case's run before the next one. The test framework calls TearDown once more after
    // the test, so it has to bear being repeated.
    TearDown();
  }
}

TEST_F(PlayScreen, TheQuickLoadRestoresSlotZeroWhenThereIsOne) {
  // With no file in slot zero F1 must do nothing, seen here by the loading bar staying out of the
  // trace.
  std::string trace = run({}, {"key F1"});
  EXPECT_FALSE(has(trace, "Progress_Bar"));

  GameState saved;
  saved.player_char = "PAUL";
  saved.place_dir = "D:\\OZMIRE\\maison\\";
  saved.scene_names[1] = "MAISON01";
  machine.write(kQuickSave, write_save_text(saved, "QuickSave", ""));
  // The save exists now, but a turn in progress holds the key back: the player is still MARI. The
  // same key without the turn then restores PAUL.
  run([] { game().arrow_busy = true; }, {"key F1"});
  EXPECT_EQ(g.player_char, "MARI");
  TearDown();
  run({}, {"key F1"});
  EXPECT_EQ(g.player_char, "PAUL");
  EXPECT_TRUE(game().Plan(1).enabled());
}

TEST_F(PlayScreen, EscapeOpensTheGameMenuUnlessTheSceneIsHeld) {
  // The menu is recognised by the TempSave file, which is written when it opens.
  std::string trace = run({}, {"key Esc"});
  EXPECT_TRUE(has(trace, "write \"C:\\\\ORVANDESSE\\\\SAVE\\\\TempSave\""));
  trace = run([] { game().click_busy = true; }, {"key Esc"});
  EXPECT_FALSE(has(trace, "TempSave"));
}

TEST_F(PlayScreen, TheArrowKeysJumpToTheEdgesEvenUnderTheInputLock) {
  struct Case {
    const char* key;
    int left, top;
  };
  // The strip rests at -690,-70, midway between the edges: 50 pixels of play to the left and
  // right, 70 up and down. Each key moves one axis to its end and leaves the other centred, so
  // Left gives -640,-70.
  const Case cases[] = {
      {"Left", -640, -70}, {"Right", -740, -70}, {"Up", -690, 0}, {"Down", -690, -140}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    run([] { g.input_lock = -1; }, {std::string("key ") + c.key});
    EXPECT_EQ(game().Pic.left(), c.left);
    EXPECT_EQ(game().Pic.top(), c.top);
  }
  // Not while a video or a chapter screen covers the window.
  run([] { game().Savepic.set_visible(true); }, {"key Left"});
  // Still the centred position; a key that got through would have given -640.
  EXPECT_EQ(game().Pic.left(), -690);
}

TEST_F(PlayScreen, ShiftCtrlAltF5ShowsTheInformationBox) {
  // app_info() hands out the program's own record, so the test keeps a copy and puts it back
  // before the first expectation is evaluated.
  plat::AppInfo saved_info = plat::app_info();
  plat::app_info().company = "Atelier";
  plat::app_info().product = "Orvandesse";
  plat::app_info().major = 1;
  plat::app_info().minor = 2;
  plat::app_info().revision = 30;
  plat::app_info().instance_handle = 0x400A00;
  // "answer 1" closes the message box that the first key opens. The two later keys, one without
  // Alt and one a plain letter, must not open another.
  std::string trace = run({}, {"key F5 shift ctrl alt", "answer 1", "key F5 shift ctrl", "key a"});
  plat::app_info() = saved_info;
  // The handle is printed in hexadecimal with an H behind it: 0x400A00 gives 400A00H. In the
  // traced text backslashes are doubled but line breaks stand as they are.
  const std::string box =
      "msgbox 0 \"Atelier  Orvandesse  1. 2. 30\r\nApp.hInstance : 400A00H\r\n\r\n"
      "CD : D:\\\\OZMIRE\\\\\r\nHD : C:\\\\ORVANDESSE\\\\\r\n\r\n\" 1\n";
  EXPECT_TRUE(has(trace, box)) << trace;
  size_t first = trace.find("msgbox");
  EXPECT_EQ(trace.find("msgbox", first + 1), std::string::npos);
}

// The icon bar: which picture lights under the pointer (bar pixels, bounds included).
TEST_F(PlayScreen, TheIconBarLightsTheIconUnderThePointer) {
  struct Case {
    float x, y;
    const char* place;
    int16_t inter_reached, computer_active;
    int lit;  // the Ikones element shown, or -1 for no change
  };
  // Element 5 is the bar with no icon lit: x 85 still belongs to the first icon, x 86 falls in the
  // gap and gives 5. A -1 differs from that, for the bar then keeps whatever it showed, as with
  // the laboratory icon inside the laboratory or any icon while the computer is active.
  const Case cases[] = {
      {22, 18, "maison", 0, 0, 1},    {85, 60, "maison", 0, 0, 1},   {86, 60, "maison", 0, 0, 5},
      {121, 15, "maison", 0, 0, 2},   {185, 60, "maison", 0, 0, 2},  {121, 15, "labo", 0, 0, -1},
      {121, 15, "maison", -1, 0, -1}, {29, 68, "maison", 0, 0, 3},   {82, 120, "labo", 0, 0, -1},
      {135, 70, "labo", -1, 0, 4},    {180, 120, "maison", 0, 0, 4}, {100, 100, "maison", 0, 0, 5},
      {22, 18, "maison", 0, -1, -1},
  };
  // The elements need pictures of their own before the window loads; if they were all null, a lit
  // icon could not be told from an untouched bar.
  for (int i = 1; i <= 5; ++i) store_picture("Ikones_" + std::to_string(i), 0xFF000000u + i);
  run([&] {
    Game& w = game();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + c.place);
      g.place_dir = std::string("D:\\OZMIRE\\") + c.place + "\\";
      g.inter_reached = c.inter_reached;
      g.computer_active = c.computer_active;
      // Emptied before each case, so that "no change" can be recognised as a null picture.
      w.Ikones(0).set_picture(nullptr);
      w.Ikones_MouseMove(0, 0, 0, c.x, c.y);
      EXPECT_EQ(w.Ikones(0).picture(), c.lit < 0 ? nullptr : w.Ikones(c.lit).picture());
    }
  });
  // The pointer reaches the bar through the screen: the objects icon at (576, 456).
  run({}, {"move 576 456"});
  EXPECT_EQ(game().Ikones(0).picture(), game().Ikones(1).picture());
}

TEST_F(PlayScreen, TheIconBarActsOnRelease) {
  struct Case {
    const char* what;
    float x, y;
    std::function<void()> setup;
    const char* in_trace;  // what the click does, "" for nothing
    int lit;               // the Ikones element shown after, -1 for none
  };
  const Case cases[] = {
      {"laboratory refused", 150, 40, [] { g.enigma_stage = 3; }, "ouxi.wav\" 3", 2},
      {"laboratory from the laboratory", 150, 40,
       [] {
         // The folder is in capitals here and has to be recognised as the laboratory all the same.
         g.enigma_stage = 3;
         g.place_dir = "D:\\OZMIRE\\LABO\\";
       },
       "", -1},
      // After the information centre the laboratory icon stays dark under the pointer but
      // still answers a click; the notebook does not.
      {"laboratory after the information centre", 150, 40,
       [] {
         g.enigma_stage = 3;
         g.inter_reached = -1;
       },
       "ouxi.wav\" 3", 2},
      {"notebook after the information centre", 50, 90, [] { g.inter_reached = -1; }, "", -1},
      {"game menu", 150, 100, {}, "SAVE\\\\TempSave", 5},  // the menu leaves nothing lit
      {"game menu over the dialogue box", 150, 100, [] { game().dialog_open = -1; }, "", -1},
      {"game menu during a scene click", 150, 100, [] { game().click_busy = true; }, "", -1},
      {"laboratory during a turn", 150, 40,
       [] {
         g.enigma_stage = 3;
         game().arrow_busy = true;
       },
       "", -1},
      {"outside the icons", 100, 5, {}, "", 5},
  };
  for (int i = 1; i <= 5; ++i) store_picture("Ikones_" + std::to_string(i), 0xFF000000u + i);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string trace = run([&] {
      // Set before the case's own setup, which may replace it.
      g.place_dir = "D:\\OZMIRE\\maison\\";
      if (c.setup) c.setup();
      game().Ikones(0).set_picture(nullptr);
      // Forgets what was traced up to here, so that the checks for "sound " and "write " concern
      // the release alone.
      plat::trace::clear_captured();
      game().Ikones_MouseUp(0, plat::kLeftButton, 0, c.x, c.y);
    });
    if (*c.in_trace) {
      EXPECT_TRUE(has(trace, c.in_trace)) << trace;
    } else {
      EXPECT_FALSE(has(trace, "sound ")) << trace;
      EXPECT_FALSE(has(trace, "write ")) << trace;
    }
    EXPECT_EQ(game().Ikones(0).picture(), c.lit < 0 ? nullptr : game().Ikones(c.lit).picture());
    TearDown();
  }
}

// While a sequence holds the scene panel and the icon bar disabled, a press on them reaches only
// their containers, which do nothing with it.
TEST_F(PlayScreen, TheDisabledScenePanelAndIconBarDoNothing) {
  // The enabled pass shows that both clicks hit their targets, so the silence of the disabled pass
  // comes from the disabling.
  for (const bool disabled : {false, true}) {
    SCOPED_TRACE(disabled ? "disabled" : "enabled");
    std::string trace = run(
        [&] {
          // A handled scene click leaves this name in g.previous_scene. The second click is at 704
          // - 554 = 150 and 538 - 438 = 100 in the bar, the game menu's point in the test above.
          g.scene_names[1] = "MAISON01";
          g.chapter_stage = -1;  // no chapter screen due
          game().Plan(1).set_enabled(!disabled);
          game().Ikones(0).set_enabled(!disabled);
        },
        {"click 320 221", "click 704 538"});
    EXPECT_EQ(g.previous_scene == "MAISON01", !disabled) << "the scene click";
    EXPECT_EQ(has(trace, "TempSave"), !disabled) << "the game menu";
    TearDown();
  }
}

TEST_F(PlayScreen, TheUnloadClearsTheLocks) {
  run([] {
    // g outlives the window, so a lock left at -1 would go on refusing the quick save after the
    // play screen is gone.
    g.input_lock = g.closeup_shown = -1;
    game().unload();
    EXPECT_EQ(g.input_lock, 0);
    EXPECT_EQ(g.closeup_shown, 0);
  });
}

TEST_F(PlayScreen, TheProgressBarIsFilledToProgressXAndCentred) {
  run([] {
    // Must be set before load(), which draws the bar up to this value.
    g.progress_x = 100;
    ProgressBar& bar = progress_bar();
    bar.load();
    EXPECT_TRUE(bar.visible());
    // Centred on the 800x600 screen with integer division: 587 / 2 gives 293 and 514 / 2 gives
    // 257.
    EXPECT_EQ(bar.left(), (800 - 213) / 2);
    EXPECT_EQ(bar.top(), (600 - 86) / 2);
    plat::Picture drawn = bar.Picture1.image();
    ASSERT_NE(drawn, nullptr);
    const uint32_t filled = plat::color_to_pixel(plat::rgb(120, 0, 0));
    struct Point {
      int x, y;
      bool in;
    };
    // The filled box spans x 38 to 100 and y 40 to 52, bounds included. Three points lie in it,
    // two of them on its edges, and four lie one pixel beyond each side.
    for (const Point& p :
         {Point{38, 40, true}, Point{100, 52, true}, Point{70, 46, true}, Point{37, 46, false},
          Point{101, 46, false}, Point{70, 39, false}, Point{70, 53, false}})
      EXPECT_EQ(drawn->at(p.x, p.y) == filled, p.in) << p.x << "," << p.y;
    bar.unload();
  });
}

}  // namespace
}  // namespace orv
