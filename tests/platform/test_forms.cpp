// The toolkit's windows, input routing and timers, driven through the headless side by scripts.
// Handlers write notes into the trace, so that a test reads what happened in order, with times.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/backend.h"
#include "platform/forms.h"
#include "platform/internal.h"
#include "platform/media.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace plat {
namespace {

using orv::testing::Machine;
using orv::testing::run_headless;
using orv::testing::trace_note;
using orv::testing::trace_notes;
using Notes = std::vector<std::string>;

// Coordinates are cut toward zero, not rounded. A left press at 5.0, 5.9 on Ok reads "Ok.Down 1
// 5,5".
std::string pointer_text(const std::string& what, int button, float x, float y) {
  return what + " " + std::to_string(button) + " " + std::to_string(static_cast<int>(x)) + "," +
         std::to_string(static_cast<int>(y));
}

// Notes every pointer event a control gets.
void watch(Control& c) {
  // Captured by copy, so the handlers don't refer back to the control. The assignments replace
  // handlers already set: a test with a handler of its own must set it after calling watch().
  const std::string n = c.trace_name();
  c.on_mouse_down = [n](int b, int, float x, float y) {
    trace_note(pointer_text(n + ".Down", b, x, y));
  };
  c.on_mouse_up = [n](int b, int, float x, float y) {
    trace_note(pointer_text(n + ".Up", b, x, y));
  };
  c.on_mouse_move = [n](int b, int, float x, float y) {
    trace_note(pointer_text(n + ".Move", b, x, y));
  };
  c.on_click = [n] { trace_note(n + ".Click"); };
}

// A window whose load is given by the test; with `note_input` its own handlers note the pointer
// and key events they get.
class TestWindow : public Form {
 public:
  explicit TestWindow(std::string name) : Form(std::move(name)) {}

  // The hooks are optional and tested before use, because calling an empty std::function throws.
  std::function<void()> on_load;
  std::function<void(int& key, int shift)> on_key_down;
  std::function<void(int& key)> on_key_press;
  bool note_input = false;

  void Form_Load() override {
    if (on_load) on_load();
  }
  // Noted whatever note_input says, so each window's unloading shows in the trace.
  void Form_Unload(int&) override { trace_note(name() + ".Form_Unload"); }
  // The note comes before the hook, so it holds the key as it arrived even if the hook then sets
  // it to 0.
  void Form_KeyDown(int& key, int shift) override {
    if (note_input) trace_note(name() + ".KeyDown " + std::to_string(key));
    if (on_key_down) on_key_down(key, shift);
  }
  void Form_KeyPress(int& key) override {
    if (note_input) trace_note(name() + ".KeyPress " + std::to_string(key));
    if (on_key_press) on_key_press(key);
  }
  void Form_KeyUp(int& key, int) override {
    if (note_input) trace_note(name() + ".KeyUp " + std::to_string(key));
  }
  void Form_MouseDown(int b, int, float x, float y) override {
    if (note_input) trace_note(pointer_text(name() + ".Down", b, x, y));
  }
  void Form_MouseUp(int b, int, float x, float y) override {
    if (note_input) trace_note(pointer_text(name() + ".Up", b, x, y));
  }
  void Form_MouseMove(int b, int, float x, float y) override {
    if (note_input) trace_note(pointer_text(name() + ".Move", b, x, y));
  }
  void Form_Click() override {
    if (note_input) trace_note(name() + ".Click");
  }
};

// ---- Windows ----------------------------------------------------------------------------------

TEST(PlatformWindows, ModalShowInsideFormLoadReturnsAfterTheDialogIsUnloaded) {
  using Events = std::vector<std::string>;
  // `expected` is the complete list of events, so anything extra fails too. In the last two cases
  // nothing closes the dialog: the script runs out while show(true) is still waiting, and neither
  // the unloading nor the note after it appears.
  struct Case {
    const char* what;
    std::vector<std::string> script;
    Events expected;
  };
  // clang-format off
  const Case cases[] = {
      {"a click", {"wait 1", "click 115 115", "wait 1"},
       {"load Main", "show Main", "load Dialog", "show Dialog modal", "note Ok.Click",
        "note Dialog.Form_Unload", "unload Dialog", "note 1000 show returned, dialog loaded 0",
        "end"}},
      {"a key", {"wait 1", "key Esc", "wait 1"},  // the key goes up over the window below
       {"load Main", "show Main", "load Dialog", "show Dialog modal",
        "note Dialog.Form_Unload", "unload Dialog", "note 1000 show returned, dialog loaded 0",
        "note Main.KeyUp 27", "end"}},
      {"input elsewhere", {"wait 1", "click 5 5", "key F1", "wait 1"},
       {"load Main", "show Main", "load Dialog", "show Dialog modal", "end"}},
      {"the script ending first", {"wait 1"},
       {"load Main", "show Main", "load Dialog", "show Dialog modal", "end"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    // Both windows outlive the run, so the lambdas may capture them by reference.
    TestWindow main("Main"), dialog("Dialog");
    PictureBox ok(dialog, "Ok");
    main.note_input = true;  // gets nothing while the dialog is up
    // Runs from within dialog.show(true), which loads a window not yet loaded; the trace has "load
    // Dialog" before "show Dialog modal".
    dialog.on_load = [&] {
      // The dialog's corner at 100,100 and the box's at 10,10 inside it put the scripted click at
      // 115,115 on point 5,5 of Ok.
      dialog.move(100, 100, 200, 100);
      ok.move(10, 10, 50, 30);
    };
    ok.on_click = [&] {
      trace_note("Ok.Click");
      dialog.unload();
    };
    dialog.on_key_down = [&](int& key, int) {
      if (key == kKeyEscape) dialog.unload();
    };
    main.on_load = [&] {
      main.show();
      // Runs its own event loop inside Main's Form_Load and returns only when the dialog is gone.
      // The note after it carries the time: 1000 ms, which is the "wait 1" before the closing
      // input.
      dialog.show(true);
      trace_note(std::to_string(now_ms()) + " show returned, dialog loaded " +
                 std::to_string(dialog.loaded()));
    };
    std::string trace = run_headless(machine, c.script, [&] { main.load(); });
    EXPECT_EQ(orv::testing::trace_events(trace), c.expected);
  }
}

TEST(PlatformWindows, AWindowShowingItselfModallyInItsLoadReturnsWhenUnloaded) {
  Machine machine;
  TestWindow main("Main");
  PictureBox quit(main, "Quit");
  main.on_load = [&] {
    quit.move(0, 0, 50, 50);
    main.show(true);
    trace_note("show returned, loaded " + std::to_string(main.loaded()));
  };
  quit.on_click = [&] {
    main.unload();
    trace_note("click handler ends");
  };
  std::string trace = run_headless(machine, {"click 10 10", "wait 1"}, [&] { main.load(); });
  // The unload requested by the click ends the modal show, but Form_Unload has to wait until
  // Form_Load, still running around that show, has returned. Hence loaded() is already 0 in the
  // second note while Main.Form_Unload comes last.
  EXPECT_EQ(trace_notes(trace),
            (Notes{"click handler ends", "show returned, loaded 0", "Main.Form_Unload"}));
  EXPECT_EQ(orv::testing::trace_events(trace).back(), "end");
}

// The window below gets the release, as the system hands it over, but neither a click nor the
// character of the key.
TEST(PlatformWindows, ThePressOrKeyThatClosesAWindowDoesNotClickOrTypeInTheWindowBelow) {
  struct Case {
    const char* what;
    const char* input;
    Notes expected;
  };
  // In the first case the press unloads the dialog, so its release falls to Box in Box's own
  // coordinates, with no Box.Click. In the second Main gets KeyUp 27 but no KeyPress. The third
  // shows the full sequence for comparison: 65 is the key's code, 97 the character "a".
  const Case cases[] = {
      {"closed by a press",
       "click 115 115",
       {"Ok.Move 0 5,5", "Ok.Down 1 5,5", "Dialog.Form_Unload", "Box.Up 1 115,115"}},
      {"closed by a key", "key Esc", {"Dialog.KeyDown 27", "Dialog.Form_Unload", "Main.KeyUp 27"}},
      {"a key that closes nothing",
       "key a",
       {"Dialog.KeyDown 65", "Dialog.KeyPress 97", "Dialog.KeyUp 65"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    TestWindow main("Main"), dialog("Dialog");
    main.note_input = dialog.note_input = true;
    PictureBox box(main, "Box"), ok(dialog, "Ok");
    watch(box);
    watch(ok);
    main.on_load = [&] {
      main.show();
      // Large enough to lie under the point 115,115, so a click wrongly passed down would leave a
      // note.
      box.move(0, 0, 400, 400);
      dialog.show(true);
    };
    dialog.on_load = [&] {
      dialog.move(100, 100, 200, 100);
      ok.move(10, 10, 50, 30);
    };
    // Set after watch(), whose own press handler it replaces. It writes the same note and then
    // closes the dialog in the middle of the click.
    ok.on_mouse_down = [&](int b, int, float x, float y) {
      trace_note(pointer_text("Ok.Down", b, x, y));
      dialog.unload();
    };
    dialog.on_key_down = [&](int& key, int) {
      if (key == kKeyEscape) dialog.unload();
    };
    std::string trace = run_headless(machine, {c.input}, [&] { main.load(); });
    EXPECT_EQ(trace_notes(trace), c.expected);
  }
}

TEST(PlatformWindows, UnloadInsideItsOwnHandlerWaitsForTheHandlerAndHappensOnce) {
  Machine machine;
  TestWindow w("W");
  PictureBox button(w, "Button");
  w.on_load = [&] {
    w.show();
    button.move(0, 0, 50, 50);
  };
  button.on_mouse_down = [&](int, int, float, float) {
    // Takes effect in two steps: loaded() turns 0 at once, while Form_Unload and the "unload"
    // event wait for this handler to end. The second call below therefore finds nothing left to
    // request.
    w.unload();
    trace_note("handler goes on, loaded " + std::to_string(w.loaded()));
    w.unload();
    trace_note("handler ends");
  };
  std::string trace = run_headless(machine, {"click 10 10"}, [&] {
    w.load();
    w.unload();  // outside any handler: at once
    w.unload();  // an unloaded window: nothing
    trace_note("loaded " + std::to_string(w.loaded()));
    // An unloaded window can be loaded again. Its on_load runs anew and shows it, which gives the
    // scripted click something to hit.
    w.load();
  });
  // One Form_Unload belongs to each of the two loads, although unload() was called four times.
  EXPECT_EQ(orv::testing::trace_events(trace),
            (std::vector<std::string>{"load W", "show W", "note W.Form_Unload", "unload W",
                                      "note loaded 0", "load W", "show W",
                                      "note handler goes on, loaded 0", "note handler ends",
                                      "note W.Form_Unload", "unload W", "end"}));
}

TEST(PlatformWindows, AnUnloadedWindowsTimersAndNotificationsAreDropped) {
  Machine machine;
  machine.write(
      "C:\\film.avi",
      make_avi(4, 4, 10, std::vector<std::vector<uint32_t>>(20, std::vector<uint32_t>(16)), false));
  TestWindow keeper("Keeper"), w("W");  // the keeper keeps the program running
  Timer tick(w, "Tick");
  VideoWindow film(w, "Film");
  tick.on_timer = [] { trace_note("tick"); };
  // Neither film handler may leave a note: the expected list has none before the unload, and the
  // film must fall silent with its window.
  film.on_position_change = [](int64_t frame) { trace_note("position " + std::to_string(frame)); };
  film.on_mode_change = [](int mode) { trace_note("mode " + std::to_string(mode)); };
  w.on_load = [&] {
    w.show();
    tick.set_interval(100);
    film.set_file_name("C:\\film.avi");
    film.command("Play");
    // Due at 800 ms on behalf of the window, which is unloaded at 350 ms, so it has to be
    // discarded and not run late.
    schedule(800, &w, [] { trace_note("late notification"); });
  };
  w.on_key_down = [&](int&, int) { w.unload(); };
  // Three ticks fit in the 0.35 seconds before the key. The three seconds after it leave room for
  // a leftover tick or notification to betray itself.
  std::string trace = run_headless(machine, {"wait 0.35", "key Esc", "wait 3"}, [&] {
    keeper.load();
    w.load();
  });
  EXPECT_EQ(trace_notes(trace, true),
            (Notes{"100 tick", "200 tick", "300 tick", "350 W.Form_Unload"}));
  auto events = orv::testing::trace_events(trace);
  // Together the two checks show that the unloading is the last thing to happen before the
  // script's end.
  EXPECT_EQ(events.back(), "end");
  EXPECT_EQ(events[events.size() - 2], "unload W");
}

// As in the original toolkit, the pointer over a disabled control belongs to its container (or
// to the window), and so does a drag begun there.
TEST(PlatformWindows, PointerEventsOverADisabledControlGoToItsContainer) {
  struct Case {
    const char* what;
    std::function<void(Form&, Control& panel, Control& box, Control& label)> disable;
    Notes expected;
  };
  // The panel lies at 0,0 and the box at 10,10 inside it, so screen point 15,15 is 5,5 to the box
  // and 15,15 to the panel or the window. The drag ends at 120,50: that is outside the box, which
  // gets no Click, but still inside the panel and the window, which do. With the window disabled
  // nobody is told.
  const Case cases[] = {
      {"nothing",
       [](Form&, Control&, Control&, Control&) {},
       {"Box.Down 1 5,5", "Box.Up 1 5,5", "Box.Click", "Label.Down 1 5,5", "Label.Up 1 5,5",
        "Label.Click", "Box.Down 1 5,5", "Box.Move 1 110,40", "Box.Up 1 110,40"}},
      {"the controls",
       [](Form&, Control&, Control& b, Control& l) { b.set_enabled(false), l.set_enabled(false); },
       {"Panel.Down 1 15,15", "Panel.Up 1 15,15", "Panel.Click", "Panel.Down 1 105,15",
        "Panel.Up 1 105,15", "Panel.Click", "Panel.Down 1 15,15", "Panel.Move 1 120,50",
        "Panel.Up 1 120,50", "Panel.Click"}},
      {"their container",
       [](Form&, Control& p, Control&, Control&) { p.set_enabled(false); },
       {"W.Down 1 15,15", "W.Up 1 15,15", "W.Click", "W.Down 1 105,15", "W.Up 1 105,15", "W.Click",
        "W.Down 1 15,15", "W.Move 1 120,50", "W.Up 1 120,50", "W.Click"}},
      {"the window", [](Form& f, Control&, Control&, Control&) { f.set_enabled(false); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    TestWindow w("W");
    w.note_input = true;
    PictureBox panel(w, "Panel");
    PictureBox box(w, "Box", -1, &panel);
    Label label(w, "Label", -1, &panel);
    // The element type is spelled out because the pointers have different types, from which a
    // plain braced list can't be deduced.
    for (Control* ctl : std::vector<Control*>{&panel, &box, &label}) watch(*ctl);
    w.on_load = [&] {
      w.show();
      panel.move(0, 0, 200, 100);
      box.move(10, 10, 50, 50);
      label.move(100, 10, 50, 50);
      // Applied after the layout, so the controls are in place when one of them is switched off.
      c.disable(w, panel, box, label);
    };
    std::string trace = run_headless(
        machine, {"click 15 15", "click 105 15", "down 15 15", "move 120 50", "up 120 50"},
        [&] { w.load(); });
    // Moves with no button held are filtered out, as the expected lists leave them out. Moves
    // during the drag carry button 1 and stay.
    Notes got;
    for (auto& n : trace_notes(trace))
      if (n.find(".Move 0 ") == std::string::npos) got.push_back(n);
    EXPECT_EQ(got, c.expected);
  }
}

TEST(PlatformWindows, TheTopmostVisibleControlGetsTheEventInItsOwnCoordinates) {
  // References to the controls of one run, so that a case can arrange them by name. The members
  // stand in the order of creation, which decides what lies above what until zorder() changes it.
  struct Layout {
    PictureBox& box1;
    Image& image;
    Label& label;
    PictureBox& box2;
    Image& inner;  // inside box2
    Shape& shape;
    LineControl& line;
  };
  struct Case {
    const char* what;
    std::function<void(Layout&)> arrange;  // which controls lie at the click
    const char* expected;
  };
  // The window lies at 50,40, so the press at screen point 100,90 is 50,50 in the window. A
  // control at 20,10 sees it as 30,40, the coordinates in the expected notes.
  auto at_click = [](Control& c) { c.move(20, 10, 60, 60); };
  // Two layers are at work. Picture boxes lie above images and labels whatever the order of
  // creation; within a layer the later one wins, unless zorder(0) brings a control to the front or
  // zorder(1) sends it to the back. Shapes and lines let the press through. For the inner picture
  // at 25,30 the box's 30,40 becomes 5,10.
  const Case cases[] = {
      {"a windowed box above a later image",
       [&](Layout& l) { at_click(l.box1), at_click(l.image); }, "Box1.Down 1 30,40"},
      {"a windowed box above a later label",
       [&](Layout& l) { at_click(l.box1), at_click(l.label); }, "Box1.Down 1 30,40"},
      {"the later of two boxes", [&](Layout& l) { at_click(l.box1), at_click(l.box2); },
       "Box2.Down 1 30,40"},
      {"a box brought to the front",
       [&](Layout& l) { at_click(l.box1), at_click(l.box2), l.box1.zorder(0); },
       "Box1.Down 1 30,40"},
      {"the later of two windowless", [&](Layout& l) { at_click(l.image), at_click(l.label); },
       "Label.Down 1 30,40"},
      {"a label sent to the back",
       [&](Layout& l) { at_click(l.image), at_click(l.label), l.label.zorder(1); },
       "Image.Down 1 30,40"},
      {"below a hidden box",
       [&](Layout& l) { at_click(l.box1), at_click(l.box2), l.box2.set_visible(false); },
       "Box1.Down 1 30,40"},
      {"a picture inside a box", [&](Layout& l) { at_click(l.box2), l.inner.move(25, 30, 10, 20); },
       "Inner.Down 1 5,10"},
      {"a box's own place beside its picture",
       [&](Layout& l) { at_click(l.box2), l.inner.move(0, 0, 10, 10); }, "Box2.Down 1 30,40"},
      {"the window where nothing lies", [](Layout&) {}, "W.Down 1 50,50"},
      {"an image below a later shape and line",
       [&](Layout& l) { at_click(l.image), at_click(l.shape), l.line.set_points(0, 0, 100, 100); },
       "Image.Down 1 30,40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    TestWindow w("W");
    w.note_input = true;
    PictureBox box1(w, "Box1");
    Image image(w, "Image");
    Label label(w, "Label");
    PictureBox box2(w, "Box2");
    Image inner(w, "Inner", -1, &box2);
    Shape shape(w, "Shape");
    LineControl line(w, "Line");
    Layout layout{box1, image, label, box2, inner, shape, line};
    for (Control* ctl : w.controls()) watch(*ctl);
    w.on_load = [&] {
      w.move(50, 40, 400, 300);
      // Each control starts off the spot, so only those a case moves back can be hit. The
      // arranging has to come after this loop.
      for (Control* ctl : w.controls()) ctl->move(300, 200, 10, 10);  // away from the click
      c.arrange(layout);
      w.show();
    };
    std::string trace = run_headless(machine, {"down 100 90"}, [&] { w.load(); });
    Notes got = trace_notes(trace);
    // ASSERT, because the next line reads the second note and would run past the end of a shorter
    // list.
    ASSERT_EQ(got.size(), 2u);  // the move there, then the press
    EXPECT_EQ(got[1], c.expected);
  }
}

TEST(PlatformWindows, AHeldButtonIsCapturedAndClickFollowsALeftReleaseInside) {
  Machine machine;
  TestWindow w("W");
  w.note_input = true;
  PictureBox a(w, "A"), b(w, "B");
  watch(a);
  watch(b);
  w.on_load = [&] {
    w.show();
    a.move(0, 0, 50, 50);
    b.move(100, 0, 50, 50);
  };
  // Between press and release all pointer events go to the control pressed, in its own coordinates
  // even outside it: B lies at 100, so screen x 10 is -90 to B. A press or release at a new place
  // brings a move first, while the right click at 20,30 needs none. Click follows only a left
  // release over the control that was pressed.
  std::string trace = run_headless(machine,
                                   {"down 10 10", "move 110 10", "up 120 20",  // released on B
                                    "click 20 30", "click 20 30 right",        // inside A
                                    "down 110 10", "up 10 10",                 // from B onto A
                                    "click 300 300", "click 300 300 right"},   // on the window
                                   [&] { w.load(); });
  // clang-format off
  EXPECT_EQ(trace_notes(trace), (Notes{
      "A.Move 0 10,10", "A.Down 1 10,10", "A.Move 1 110,10", "A.Move 1 120,20", "A.Up 1 120,20",
      "A.Move 0 20,30", "A.Down 1 20,30", "A.Up 1 20,30", "A.Click",
      "A.Down 2 20,30", "A.Up 2 20,30",
      "B.Move 0 10,10", "B.Down 1 10,10", "B.Move 1 -90,10", "B.Up 1 -90,10",
      "W.Move 0 300,300", "W.Down 1 300,300", "W.Up 1 300,300", "W.Click",
      "W.Down 2 300,300", "W.Up 2 300,300"}));
  // clang-format on
}

TEST(PlatformWindows, KeyPreviewGivesTheWindowTheKeyFirst) {
  // `focus` false leaves the box without the keys, so they go to the window. `text` is what the
  // box must hold at the end.
  struct Case {
    const char* what;
    bool preview;
    bool focus;
    bool window_swallows;
    Notes expected;
    const char* text;
  };
  // The box has no key-up handler here, so its key-up leaves no note. Swallowing KeyDown doesn't
  // suppress the window's KeyPress, which is a step of its own and has to be swallowed separately
  // to keep the letter out of the box.
  const Case cases[] = {
      {"to the box", false, true, false, {"Box.KeyDown 65", "Box.KeyPress 97"}, "a"},
      {"window first",
       true,
       true,
       false,
       {"W.KeyDown 65", "Box.KeyDown 65", "W.KeyPress 97", "Box.KeyPress 97", "W.KeyUp 65"},
       "a"},
      {"window swallows", true, true, true, {"W.KeyDown 65", "W.KeyPress 97", "W.KeyUp 65"}, ""},
      {"no box", false, false, false, {"W.KeyDown 65", "W.KeyPress 97", "W.KeyUp 65"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    TestWindow w("W");
    w.note_input = true;
    TextBox box(w, "Box");
    box.on_key_down = [](int& key, int) { trace_note("Box.KeyDown " + std::to_string(key)); };
    box.on_key_press = [](int& key) { trace_note("Box.KeyPress " + std::to_string(key)); };
    // The key is passed by reference. Setting it to 0 stops it here, and the box gets neither the
    // note nor the character.
    w.on_key_down = [&](int& key, int) {
      if (c.window_swallows) key = 0;
    };
    w.on_key_press = [&](int& key) {
      if (c.window_swallows) key = 0;
    };
    w.on_load = [&] {
      w.show();
      box.move(0, 0, 100, 20);
      w.key_preview = c.preview;
      if (c.focus) box.set_focus();
    };
    std::string trace = run_headless(machine, {"key a"}, [&] { w.load(); });
    EXPECT_EQ(trace_notes(trace), c.expected);
    EXPECT_EQ(box.text(), c.text);
  }
}

TEST(PlatformWindows, APressOnATextBoxGivesItTheKeysWithTheCaretWherePressed) {
  Machine machine;
  TestWindow w("W");
  TextBox first(w, "First"), second(w, "Second"), locked_out(w, "Off");
  w.on_load = [&] {
    w.show();
    first.move(0, 0, 100, 20);
    second.move(0, 30, 100, 20);
    locked_out.move(0, 60, 100, 20);
    locked_out.set_enabled(false);
    first.set_focus();
  };
  // The caret goes where the press was: before the first character, or after the last.
  run_headless(machine,
               {"type a", "click 10 40", "type b", "click 10 70", "type c", "click 1 10", "type d",
                "click 90 10", "type e"},
               [&] { w.load(); });
  // Typed in three stages: "a" from the initial focus, then "d" before it after the press at x 1,
  // then "e" behind both after the press at x 90, beyond the last letter.
  EXPECT_EQ(first.text(), "dae");
  EXPECT_EQ(second.text(), "bc") << "a press on a disabled box leaves the focus where it was";
  EXPECT_EQ(locked_out.text(), "");
}

TEST(PlatformControls, APressOnAListRowSelectsItAndRaisesClickOncePerPress) {
  Machine machine;
  TestWindow w("W");
  ListBox list(w, "List");
  // Reads the index inside the handler, so the notes also show that the selection has changed by
  // the time Click is raised.
  list.on_click = [&] { trace_note("List.Click " + std::to_string(list.list_index())); };
  w.on_load = [&] {
    w.show();
    list.move(10, 10, 60, 100);
    for (const char* item : {"zero", "one", "two"}) list.add_item(item);
  };
  // Rows of the font's line height begin one pixel below the list's top edge.
  const int line = font_metrics(FontRequest{}).line_height;
  // Without a line height there are no rows to aim at, and the positions worked out below would
  // mean nothing.
  ASSERT_GT(line, 0);
  // Turns a row and a pixel offset within it into a screen y: the list's top at 10, the one-pixel
  // margin, then whole rows. With a line height of 16, row 1 begins at 27 and its last pixel is at
  // 42. Testing both ends of row 1 catches a border that is off by one.
  auto at_row = [&](int row, int offset) { return std::to_string(10 + 1 + row * line + offset); };
  std::string trace = run_headless(
      machine,
      {"click 20 " + at_row(1, 0), "click 20 " + at_row(1, line - 1), "click 20 " + at_row(2, 2),
       "click 20 " + at_row(0, 0) + " right", "click 20 " + at_row(3, 2), "click 20 10"},
      [&] { w.load(); });
  // The same row pressed again clicks again; a right press, a press below the last row or on
  // the margin above the first picks nothing.
  EXPECT_EQ(trace_notes(trace), (Notes{"List.Click 1", "List.Click 1", "List.Click 2"}));
  // The right press on row 0, the press below the last row and the one on the margin leave the
  // earlier selection alone instead of clearing it.
  EXPECT_EQ(list.list_index(), 2);
}

TEST(PlatformControls, ACheckBoxFlipsOnALeftClickAndRaisesClickWhenItsValueChanges) {
  Machine machine;
  TestWindow w("W");
  CheckBox box(w, "Check");
  box.on_click = [&] { trace_note("Check.Click " + std::to_string(box.value())); };
  w.on_load = [&] {
    w.show();
    box.move(10, 10, 17, 17);
    box.set_value(1);  // by the program: raises Click too
    // A value other than 0 counts as checked, so 7 is no change from 1 and the value still reads
    // as 1 afterwards.
    box.set_value(7);  // checked already: nothing
  };
  std::string trace = run_headless(
      machine, {"click 15 15", "click 15 15 right", "click 15 15", "down 15 15", "up 60 60"},
      [&] { w.load(); });
  // The first note comes from set_value(1) during the load. The two left clicks then give 0 and 1.
  // The right click changes nothing, and neither does the press released at 60,60, outside the
  // box.
  EXPECT_EQ(trace_notes(trace), (Notes{"Check.Click 1", "Check.Click 0", "Check.Click 1"}));
  EXPECT_EQ(box.value(), 1);
}

// ---- Drawing ----------------------------------------------------------------------------------

// Text takes the colour the game gives it, whatever draws it: a label, a text box, a list box and
// the text a picture box prints (the game's colours are red in the low byte, as rgb() makes them).
TEST(PlatformDrawing, TextIsDrawnInItsOwnColour) {
  class Colours : public Form {
   public:
    Colours()
        : Form("Colours"),
          Caption(*this, "Caption"),
          Entry(*this, "Entry"),
          Items(*this, "Items"),
          Board(*this, "Board") {}
    void Form_Load() override {
      // Red is strong and blue is absent, so if the two were exchanged on the way to the screen
      // the text would come out blue.
      const uint32_t ink = rgb(200, 30, 0);
      Caption.move(0, 0, 200, 40);
      Caption.set_font("Arial", 20, true);
      Caption.set_fore_color(ink);
      Caption.set_caption("WWW");
      Entry.move(0, 50, 200, 40);
      Entry.font = {"Arial", 20, true};
      Entry.fore_color = ink;
      Entry.set_text("WWW");
      Items.move(0, 100, 200, 40);
      Items.font = {"Arial", 20, true};
      Items.fore_color = ink;
      Items.add_item("WWW");
      Board.move(0, 150, 200, 40);
      Board.auto_redraw = true;
      Board.font = {"Arial", 20, true};
      Board.fore_color = ink;
      Board.print_text(2, 2, "WWW");
      show();
    }
    Label Caption;
    TextBox Entry;
    ListBox Items;
    PictureBox Board;
  } window;
  Machine machine;
  // One entry for each of the four controls, which stand 50 pixels apart and are 40 high; the loop
  // finds a control's band from its index.
  int reddest[4] = {0, 0, 0, 0}, bluest[4] = {0, 0, 0, 0};
  run_headless(machine, {"wait 0.1"}, [&] {
    window.load();
    // Has the screen composed anew, so that it holds the loaded window before its pixels are read.
    repaint();
    const Surface& screen = composed_screen();
    for (int part = 0; part < 4; ++part) {
      for (int y = part * 50; y < part * 50 + 40; ++y) {
        for (int x = 0; x < 200; ++x) {
          const uint32_t px = screen.row(y)[x];  // 0xAARRGGBB
          const int r = (px >> 16) & 255, b = px & 255;
          // On white, grey or black the difference between red and blue is 0, so it is the ink
          // that moves these extremes. A fully inked pixel gives 200 minus 0, well over the limit
          // of 120 below.
          reddest[part] = std::max(reddest[part], r - b);
          bluest[part] = std::max(bluest[part], b - r);
        }
      }
    }
  });
  for (int part = 0; part < 4; ++part) {
    EXPECT_GT(reddest[part], 120) << "part " << part;
    EXPECT_LT(bluest[part], 40) << "part " << part;
  }
}

// The lines of a multi-line text box stand at its left, in its middle or at its right by its
// alignment; a single-line box keeps its text at the left.
TEST(PlatformDrawing, AMultiLineTextBoxAlignsEachOfItsLines) {
  class Boxes : public Form {
   public:
    Boxes() : Form("Boxes"), Box(*this, "Box") {}
    void Form_Load() override {
      Box.move(0, 0, 300, 60);
      Box.border = false;
      Box.font = {"Arial", 20, true};
      Box.fore_color = rgb(0, 0, 0);
      // The lines differ in width, so a box that placed its text as one block would put the first
      // line elsewhere than one that aligns each line by itself.
      Box.set_text("I\r\nIII");
      show();
    }
    TextBox Box;
  } window;
  // The leftmost and rightmost ink of the text's first line.
  auto ink = [](const Surface& screen) {
    // Starts as an impossible range. If no dark pixel is found, first stays at 300 and last at -1,
    // and the final comparison fails.
    int first = 300, last = -1;
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < 300; ++x)
        if ((screen.row(y)[x] & 0xFFFFFF) < 0x808080) first = std::min(first, x), last = x;
    return std::pair{first, last};
  };
  struct Case {
    bool multi_line;
    int alignment;
    int from, to;  // where the first line's ink must lie
  };
  // The box is 300 wide, so a narrow centred line lies around 150 and one at the right ends near
  // 300. The last case asks for centring on a single line and must still find the ink at the left.
  for (const Case& c : {Case{true, kAlignLeft, 0, 40}, Case{true, kAlignCenter, 130, 170},
                        Case{true, kAlignRight, 260, 300}, Case{false, kAlignCenter, 0, 40}}) {
    SCOPED_TRACE(std::to_string(c.alignment) + (c.multi_line ? " multi-line" : " single line"));
    Machine machine;
    std::pair<int, int> seen;
    run_headless(machine, {"wait 0.1"}, [&] {
      window.load();
      // Set after the load, so the window needs another repaint to show them. The same window
      // serves all four cases, and each one overwrites what the last one set.
      window.Box.multi_line = c.multi_line;
      window.Box.alignment = c.alignment;
      repaint();
      seen = ink(composed_screen());
    });
    EXPECT_GE(seen.first, c.from);
    EXPECT_LE(seen.second, c.to);
    EXPECT_LT(seen.first, seen.second);
  }
}

// A shape drawn with the xor pen combines its colour with what lies below it, once per pixel
// wherever its border lines meet; two such shapes over the same place leave no trace.
TEST(PlatformDrawing, AnXorShapeCombinesItsColourWithThePixelsBelow) {
  class Shapes : public Form {
   public:
    Shapes()
        : Form("Shapes"),
          Board(*this, "Board"),
          Ring(*this, "Ring", -1, &Board),
          Frame(*this, "Frame", -1, &Board),
          Again(*this, "Again", -1, &Board) {}
    void Form_Load() override {
      Board.move(0, 0, 300, 200);
      Board.set_back_color(rgb(40, 80, 120));
      Ring.shape = kCircle;
      Ring.move(10, 10, 100, 100);
      Frame.move(150, 10, 100, 60);
      Frame.border_width = 3;
      Again.move(150, 10, 100, 60);
      Again.border_width = 3;
      for (Shape* s : {&Ring, &Frame, &Again}) {
        s->border_color = rgb(255, 192, 128);
        s->draw_mode = kXorPen;
      }
      show();
    }
    PictureBox Board;
    Shape Ring, Frame, Again;
  } window;
  Machine machine;
  const uint32_t below = color_to_pixel(rgb(40, 80, 120));
  // Worked channel by channel: 40 ^ 255 is 215, 80 ^ 192 is 144 and 120 ^ 128 is 248.
  const uint32_t combined = color_to_pixel(rgb(40 ^ 255, 80 ^ 192, 120 ^ 128));
  std::vector<uint32_t> ring_edge, ring_inside, frame_corner, frame_twice;
  run_headless(machine, {"wait 0.1"}, [&] {
    window.load();
    // Hidden for the first look, so that the frame's corner shows a single application of the pen.
    window.Again.set_visible(false);
    repaint();
    const Surface& screen = composed_screen();
    // Surfaces are indexed by row first. The circle fills the square from 10,10 with side 100, so
    // these are its leftmost and its topmost point.
    ring_edge = {screen.row(60)[10], screen.row(10)[60]};
    ring_inside = {screen.row(60)[60], screen.row(5)[5]};
    // The first two samples lie where the top and left borders overlap. A pen applied once for
    // each side would cancel itself there and give the colour below again. The third, three pixels
    // in, is the first one inside the border.
    frame_corner = {screen.row(10)[150], screen.row(12)[152], screen.row(13)[153]};
    window.Again.set_visible(true);
    repaint();
    const Surface& twice = composed_screen();
    // The second frame undoes the first, since (a ^ b) ^ b is a. The earlier samples were copied
    // into vectors, so this repaint doesn't affect them.
    frame_twice = {twice.row(10)[150], twice.row(12)[152]};
  });
  EXPECT_EQ(ring_edge, (std::vector<uint32_t>{combined, combined}));
  EXPECT_EQ(ring_inside, (std::vector<uint32_t>{below, below}));
  EXPECT_EQ(frame_corner, (std::vector<uint32_t>{combined, combined, below}));
  EXPECT_EQ(frame_twice, (std::vector<uint32_t>{below, below}));
}

// A picture painted with a raster operation combines with what the box shows, stretched or not;
// a circle drawn with a solid fill style is filled with the fill colour.
TEST(PlatformDrawing, PaintedPicturesCombineByTheirOperationAndSolidCirclesAreFilled) {
  // Makes a square picture of one colour, so any source pixel gives the same result however it is
  // stretched.
  auto picture = [](uint32_t px, int size) {
    auto img = std::make_shared<ImageData>();
    img->width = img->height = size;
    img->pixels.assign(static_cast<size_t>(size) * size, px);
    return img;
  };
  struct Case {
    int op;
    int w;  // stretched to w x w when not 2
    uint32_t expected;
  };
  // The box shows 0xFF300003 and the source is 0xFF3F00F0. Paint is a bitwise or: 30 | 3F is 3F
  // and 03 | F0 is F3. And leaves 30 and 00, while invert, an xor, leaves 0F and F3. The alpha
  // stays FF throughout, even where and-ing or xor-ing the colours clears bits.
  const Case cases[] = {{kSrcCopy, 2, 0xFF3F00F0},
                        {kSrcPaint, 2, 0xFF3F00F3},
                        {kSrcPaint, 4, 0xFF3F00F3},
                        {kSrcAnd, 2, 0xFF300000},
                        {kSrcInvert, 2, 0xFF0F00F3}};
  Machine machine;
  class Board : public Form {
   public:
    Board() : Form("Board"), Box(*this, "Box") {}
    PictureBox Box;
  } window;
  run_headless(machine, {}, [&] {
    window.load();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.op) + " " + std::to_string(c.w));
      window.Box.move(0, 0, 10, 10);
      // Done anew for each case, as otherwise an operation would combine with the result of the
      // one before.
      window.Box.set_picture(picture(0xFF300003, 10));  // drawing cleared, the picture below
      window.Box.paint_picture(picture(0xFF3F00F0, 2), 1, 1, c.w, c.w, 0, 0, -1, -1, c.op);
      const Picture shown = window.Box.image();
      EXPECT_EQ(shown->at(0, 0), 0xFF300003u);  // outside the painted square: untouched
      // The painted square covers 1 to w in both directions, so w,w is its last pixel and w + 1
      // the first one beyond it.
      EXPECT_EQ(shown->at(c.w, c.w), c.expected);
      EXPECT_EQ(shown->at(c.w + 1, c.w + 1), 0xFF300003u);
    }
    PictureBox& box = window.Box;
    box.move(0, 0, 40, 40);
    box.set_picture(picture(0xFFFFFFFF, 40));
    // The fill colour alone has no effect: until fill_style is made solid, the middle of the
    // circle keeps the white of the picture.
    box.fill_color = rgb(0, 0, 255);
    box.circle(20, 20, 10, rgb(0, 0, 255));
    EXPECT_EQ(box.image()->at(20, 20), 0xFFFFFFFFu);  // transparent: only the border
    box.fill_style = kFillSolid;
    box.circle(20, 20, 10, rgb(0, 0, 255));
    // rgb() keeps blue in the high byte of the colour and a pixel keeps it in the low one, so the
    // expected value also checks the conversion.
    EXPECT_EQ(box.image()->at(20, 20), 0xFF0000FFu);
    EXPECT_EQ(box.image()->at(2, 2), 0xFFFFFFFFu);
  });
}

// A window's stored pointer pictures are its controls' and its own pointer icons.
TEST(PlatformWindows, StoredPointerPicturesBecomeTheMouseIcons) {
  Machine machine;
  ImageData img;
  img.width = img.height = 4;
  img.pixels.assign(16, 0xFF00FF00);
  // Written before the window is loaded, as loading is what picks the pictures up. The folder
  // bears the form's name and the file's first part the control's, with "Form" standing for the
  // window itself.
  machine.write("C:\\ORVANDESSE\\forms\\Icons\\Strip.MouseIcon.bmp", encode_bmp(img));
  machine.write("C:\\ORVANDESSE\\forms\\Icons\\Form.MouseIcon.bmp", encode_bmp(img));
  class Icons : public Form {
   public:
    Icons() : Form("Icons"), Strip(*this, "Strip"), Other(*this, "Other") {}
    // Other has no stored file and must stay without an icon, which shows that a picture goes to
    // the control it names and not to all of them.
    Image Strip, Other;
  } window;
  run_headless(machine, {}, [&] {
    window.load();
    EXPECT_TRUE(window.Strip.mouse_icon());
    EXPECT_FALSE(window.Strip.picture());  // a pointer, not a picture to show
    EXPECT_FALSE(window.Other.mouse_icon());
    EXPECT_TRUE(window.mouse_icon());
  });
}

// A shape's fill and border combine with the picture below them by the shape's drawing mode: a
// cyan fill in mask-not-pen leaves only the red of what lies below.
TEST(PlatformDrawing, ShapesCombineWithWhatLiesBelowByTheirDrawMode) {
  struct Case {
    const char* what;
    int shape;
    int mode;
    bool bordered;
    uint32_t inside, edge, corner;  // the shape's middle, its top-left edge pixel, its corner
  };
  constexpr uint32_t kBelow = 0xFFA05030;
  // The ground is A05030 and the fill 00FFFF. Mask-not-pen keeps the ground's bits where the fill
  // has none, giving A00000. Xor gives A0AFCF inside. On the border the white pen alone gives
  // 5FAFCF; had the fill been applied there as well, the result would be 5F5030.
  const Case cases[] = {
      {"mask-not-pen fill", kRectangle, kMaskNotPen, false, 0xFFA00000, 0xFFA00000, 0xFFA00000},
      {"copied fill", kRectangle, kCopyPen, false, 0xFF00FFFF, 0xFF00FFFF, 0xFF00FFFF},
      // A white border xor-ed: the picture's colour inverted on the edge only.
      {"xor-ed border and fill", kRectangle, kXorPen, true, 0xFFA0AFCF, 0xFF5FAFCF, 0xFF5FAFCF},
      {"an oval leaves its corners", kOval, kMaskNotPen, false, 0xFFA00000, 0xFFA00000, kBelow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop, so each case starts with a new window and default shape settings.
    class Board : public Form {
     public:
      Board() : Form("Board"), Back(*this, "Back"), Mark(*this, "Mark", -1, &Back) {}
      PictureBox Back;
      Shape Mark;
    } w;
    Machine machine;
    run_headless(machine, {}, [&] {
      w.load();
      w.move(0, 0, 200, 100);
      w.Back.move(0, 0, 200, 100);
      w.Back.set_back_color(rgb(0xA0, 0x50, 0x30));
      w.Mark.move(10, 10, 40, 20);
      w.Mark.shape = c.shape;
      w.Mark.filled = true;
      w.Mark.fill_color = rgb(0, 255, 255);
      w.Mark.bordered = c.bordered;
      w.Mark.border_color = rgb(255, 255, 255);
      w.Mark.draw_mode = c.mode;
      w.show();
      repaint();
      const Surface& screen = composed_screen();
      // The shape covers x 10 to 49 and y 10 to 29. Its middle is therefore column 30 of row 20,
      // and row 30 is the first one below it.
      EXPECT_EQ(screen.row(20)[30], c.inside);
      EXPECT_EQ(screen.row(20)[10], c.edge) << "the middle of the left edge";
      EXPECT_EQ(screen.row(10)[10], c.corner);
      EXPECT_EQ(screen.row(30)[30], kBelow) << "below the shape";
    });
  }
}

// What is painted on a picture box stays on it, scaled where asked and at its own size
// otherwise, until its picture is set again.
TEST(PlatformDrawing, PicturesPaintedOnABoxStayAtTheirPlaceAndSize) {
  class Panel : public Form {
   public:
    Panel() : Form("Panel"), Box(*this, "Box") {}
    PictureBox Box;
  } w;
  Machine machine;
  run_headless(machine, {}, [&] {
    w.load();
    w.Box.move(0, 0, 200, 150);
    w.Box.set_back_color(rgb(0, 0, 0));
    // Wraps the filled image in a Picture. Different widths and heights are allowed, so a mix-up
    // of the two would show in the samples below.
    auto solid = [](int width, int height, uint32_t px) {
      auto p = std::make_shared<ImageData>();
      p->width = width;
      p->height = height;
      p->pixels.assign(static_cast<size_t>(width) * height, px);
      return Picture(p);
    };
    // With a target size the 10 x 10 source is stretched over x 20 to 59 and y 10 to 39. The next
    // call gives no size, so its 3 x 2 source covers x 100 to 102 and y 100 to 101. The samples
    // test the last pixel inside and the first outside each edge chosen.
    w.Box.paint_picture(solid(10, 10, 0xFF112233), 20, 10, 40, 30);
    w.Box.paint_picture(solid(3, 2, 0xFF445566), 100, 100);
    const Picture drawn = w.Box.image();
    // ASSERT, because at() below computes its index with a row length of 200 and would read the
    // wrong pixels at another width.
    ASSERT_EQ(drawn->width, 200);
    auto at = [&](int x, int y) { return drawn->pixels[static_cast<size_t>(y) * 200 + x]; };
    EXPECT_EQ(at(20, 10), 0xFF112233u);
    EXPECT_EQ(at(59, 39), 0xFF112233u);
    EXPECT_EQ(at(60, 39), 0xFF000000u);
    EXPECT_EQ(at(59, 40), 0xFF000000u);
    EXPECT_EQ(at(19, 10), 0xFF000000u);
    EXPECT_EQ(at(102, 101), 0xFF445566u);
    EXPECT_EQ(at(103, 101), 0xFF000000u);
    EXPECT_EQ(at(102, 102), 0xFF000000u);
    // Setting a picture, even none, throws away what was painted, so the box has no image at all
    // afterwards.
    w.Box.set_picture(nullptr);
    EXPECT_EQ(w.Box.image(), nullptr) << "a new picture clears the drawing";
  });
}

// ---- Timers and events ------------------------------------------------------------------------

TEST(PlatformTimers, ABusyWaitLeavesOneTickAndDoEventsRunsIt) {
  for (bool with_do_events : {false, true}) {
    SCOPED_TRACE(with_do_events ? "do_events after the wait" : "the loop after the wait");
    Machine machine;
    TestWindow w("W");
    Timer tick(w, "Tick"), busy(w, "Busy");
    tick.on_timer = [] { trace_note("tick"); };
    busy.on_timer = [&] {
      // Disabling itself first makes the timer fire once; otherwise it would come due again after
      // its own long wait.
      busy.set_enabled(false);
      // Lasts from 50 to 1050 ms, during which the 100 ms timer comes due about ten times. Those
      // ticks collapse into one.
      busy_wait_ms(1000);
      if (with_do_events) do_events();
      trace_note("busy handler ends");
    };
    w.on_load = [&] {
      tick.set_interval(100);
      busy.set_interval(50);
    };
    std::string trace = run_headless(machine, {"wait 1.2"}, [&] { w.load(); });
    // With do_events() the waiting tick runs inside the busy handler and its note comes first;
    // otherwise it has to wait for the handler to end. Either way the next tick comes at 1150, a
    // full interval after the late one.
    EXPECT_EQ(trace_notes(trace, true),
              with_do_events ? (Notes{"1050 tick", "1050 busy handler ends", "1150 tick"})
                             : (Notes{"1050 busy handler ends", "1050 tick", "1150 tick"}));
  }
}

TEST(PlatformTimers, ATickIsNeverReentered) {
  Machine machine;
  TestWindow w("W");
  Timer tick(w, "Tick");
  tick.on_timer = [] {
    trace_note("tick begins");
    // Outlasts the interval twice over, so the timer is due again while its own handler is still
    // running.
    busy_wait_ms(250);
    do_events();  // the timer is due again here
    trace_note("tick ends");
  };
  w.on_load = [&] { tick.set_interval(100); };
  std::string trace = run_headless(machine, {"wait 0.5"}, [&] { w.load(); });
  // do_events() doesn't start a second tick inside the first. The next one begins at 450, an
  // interval after the handler ended at 350, and not immediately.
  EXPECT_EQ(trace_notes(trace, true),
            (Notes{"100 tick begins", "350 tick ends", "450 tick begins", "700 tick ends"}));
}

TEST(PlatformTimers, SettingIntervalOrEnabledRestartsTheCountdown) {
  struct Case {
    const char* what;
    std::function<void(Timer&)> change;  // at 80 ms of a 100 ms timer
    Notes expected;
  };
  // The change happens at 80 ms, and a fresh countdown of 100 ms from there ends at 180 and then
  // at 280.
  const Notes restarted = {"180 tick", "280 tick"};
  // The rows without a restart or with another delay follow the same sum. An interval of 150 gives
  // 80 + 150 = 230, and the next tick at 380 is past the script's end at 300. In the last row the
  // wait lasts until 180, so the new interval ends at 280.
  const Case cases[] = {
      {"nothing", [](Timer&) {}, {"100 tick", "200 tick", "300 tick"}},
      {"the same interval", [](Timer& t) { t.set_interval(100); }, restarted},
      {"enabled again", [](Timer& t) { t.set_enabled(true); }, restarted},
      {"disabled and enabled", [](Timer& t) { t.set_enabled(false), t.set_enabled(true); },
       restarted},
      {"a longer interval", [](Timer& t) { t.set_interval(150); }, {"230 tick"}},
      {"interval 0", [](Timer& t) { t.set_interval(0); }, {}},
      {"disabled", [](Timer& t) { t.set_enabled(false); }, {}},
      {"interval 0, later 100",
       [](Timer& t) {
         t.set_interval(0);
         busy_wait_ms(100);
         t.set_interval(100);
       },
       {"280 tick"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    TestWindow w("W");
    Timer tick(w, "Tick"), when(w, "When");
    tick.on_timer = [] { trace_note("tick"); };
    when.on_timer = [&] {
      // Fires once; a second change at 160 ms would restart the countdown again.
      when.set_enabled(false);
      c.change(tick);
    };
    w.on_load = [&] {
      tick.set_interval(100);
      when.set_interval(80);
    };
    std::string trace = run_headless(machine, {"wait 0.3"}, [&] { w.load(); });
    EXPECT_EQ(trace_notes(trace, true), c.expected);
  }
}

TEST(PlatformTimers, InputDuringABusyWaitIsKeptForLater) {
  for (bool with_do_events : {false, true}) {
    SCOPED_TRACE(with_do_events ? "do_events after the wait" : "the loop after the wait");
    Machine machine;
    TestWindow w("W");
    PictureBox button(w, "Button");
    Timer busy(w, "Busy");
    watch(button);
    busy.on_timer = [&] {
      busy.set_enabled(false);
      // The side receives a click while the game waits.
      push_input({InputEvent::MouseDown, 10, 10, kLeftButton, 0, 0});
      push_input({InputEvent::MouseUp, 10, 10, kLeftButton, 0, 0});
      // Lets the time pass without handling input, so the click stays queued and "wait over" comes
      // before it in both cases.
      busy_wait_ms(1000);
      trace_note("wait over");
      if (with_do_events) do_events();
      trace_note("busy handler ends");
    };
    w.on_load = [&] {
      w.show();
      button.move(0, 0, 50, 50);
      busy.set_interval(50);
    };
    std::string trace = run_headless(machine, {"wait 1.2"}, [&] { w.load(); });
    // The click was queued at 50 ms but carries the time at which it is handled, 1050.
    const Notes click = {"1050 Button.Down 1 10,10", "1050 Button.Up 1 10,10", "1050 Button.Click"};
    Notes expected = {"1050 wait over"};
    // The click's notes go before the end of the handler when do_events() delivers them, and after
    // it when the main loop does.
    if (with_do_events) expected.insert(expected.end(), click.begin(), click.end());
    expected.push_back("1050 busy handler ends");
    if (!with_do_events) expected.insert(expected.end(), click.begin(), click.end());
    EXPECT_EQ(trace_notes(trace, true), expected);
  }
}

// Pointer moves that the side queues one after another wait as one, at the last place; a press
// between them keeps the moves on either side apart.
TEST(PlatformWindows, QueuedPointerMovesWaitAsOneUntilOtherInputComesBetween) {
  Machine machine;
  TestWindow w("W");
  w.note_input = true;
  Timer busy(w, "Busy");
  busy.on_timer = [&] {
    busy.set_enabled(false);
    // Each waiting move is replaced by the next, so of 10, 20 and 30 only the last remains.
    for (int x : {10, 20, 30}) push_pointer_move({InputEvent::MouseMove, x, 5, 0, 0, 0});
    // The press closes the merged move. The moves that follow must not overwrite the one before
    // it, or the press would seem to come from a place the pointer had not reached yet.
    push_input({InputEvent::MouseDown, 30, 5, kRightButton, 0, 0});
    for (int x : {40, 50}) push_pointer_move({InputEvent::MouseMove, x, 5, 0, 0, 0});
    busy_wait_ms(100);
  };
  w.on_load = [&] {
    w.show();
    busy.set_interval(50);
  };
  const std::string trace = run_headless(machine, {"wait 0.5"}, [&] { w.load(); });
  // The second move reads button 2 although it was pushed with 0: the button held since the press
  // is filled in on delivery.
  EXPECT_EQ(trace_notes(trace), (Notes{"W.Move 0 30,5", "W.Down 2 30,5", "W.Move 2 50,5"}));
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

// A box that nothing can show (the plain real-time side, a failed system box) answers as its
// Cancel or Escape button would, so that a loop asking again ("Inserez le Cd") cannot spin.
TEST(MessageBoxes, ABoxThatCannotBeShownAnswersAsItsCancelButton) {
  // The low part of the style selects the buttons, and the added 48 and 32 must not change the
  // answer. Where there is no Cancel the answer is the nearest refusal: the lone OK for 0, Abort
  // for 2 and No for 4.
  const std::pair<int, int> cases[] = {
      {0, kOk}, {1 + 48, kCancel}, {2, kAbort}, {3, kCancel}, {4 + 32, kNo}, {5, kCancel},
  };
  auto side = make_realtime_backend(ProgramOptions{});
  for (auto [style, answer] : cases) {
    // The helper and the side's own message box are checked against the same table, so the two
    // can't drift apart.
    EXPECT_EQ(detail::unshown_box_answer(style), answer) << style;
    EXPECT_EQ(side->message_box("Inserez le Cd", style, "L'Orvandesse"), answer) << style;
  }
}

}  // namespace
}  // namespace plat
