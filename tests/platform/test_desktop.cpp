// The desktop side in a real window (Xvfb in CI, SDL_AUDIODRIVER=dummy): what the window shows,
// input from the window system, the pointer, the pace of the frames, video, sound and music.
// Built only with the desktop side (its own test program, orv_desktop_tests).
#ifdef ORV_DESKTOP_TESTS

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <thread>

#include "platform/app.h"
#include "platform/backend.h"
#include "platform/desktop.h"
#include "platform/desktop/desktop_side.h"
#include "platform/forms.h"
#include "platform/internal.h"
#include "platform/media.h"
#include "tests/fixtures.h"
#include "tools/writers/media.h"

// The system's window and sound libraries keep allocations past their shutdown (dbus, the X
// drivers they load and unload again): under the sanitizers the leak check stays on for every
// other test program and is off for this one.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace plat;
using orv::testing::Machine;

// ---- Helpers ----

Picture make_picture(int w, int h, uint32_t (*color)(int x, int y)) {
  auto image = std::make_shared<ImageData>();
  image->width = w;
  image->height = h;
  image->pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image->pixels[static_cast<size_t>(y) * w + x] = color(x, y);
  return image;
}

struct Click {
  std::string control;
  int button, shift, x, y;
};

// A window of a few controls, as the headless tests use.
class TestWindow : public Form {
 public:
  TestWindow()
      : Form("DesktopTest"),
        Panel(*this, "Panel"),
        Portrait(*this, "Portrait", -1, &Panel),
        Caption(*this, "Caption"),
        Entry(*this, "Entry"),
        Border(*this, "Border"),
        Movie(*this, "Movie"),
        Music(*this, "Music") {
    Portrait.on_mouse_down = [this](int b, int s, float x, float y) {
      clicks.push_back({"Portrait", b, s, static_cast<int>(x), static_cast<int>(y)});
    };
    Panel.on_mouse_down = [this](int b, int s, float x, float y) {
      clicks.push_back({"Panel", b, s, static_cast<int>(x), static_cast<int>(y)});
    };
    Movie.on_mode_change = [this](int mode) {
      if (mode == VideoWindow::kModeStopped) stopped_at.push_back(now_ms());
    };
  }

  void design() override {
    key_preview = true;
    move(0, 0, 800, 600);
    set_back_color(rgb(40, 60, 90));
    Panel.move(100, 80, 400, 300);
    Panel.set_back_color(rgb(200, 180, 120));
    Portrait.move(20, 30, 64, 48);
    Portrait.set_picture(make_picture(64, 48, [](int x, int y) {
      return 0xFF000000u | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(y * 5) << 8 |
             0x40u;
    }));
    Caption.move(520, 40, 260, 30);
    Caption.set_font("Arial", 12, true);
    Caption.set_caption("Bonjour, l'été arrive");
    Entry.move(520, 100, 200, 24);
    Border.move(540, 200, 120, 80);
    Border.shape = kOval;
    Border.border_color = rgb(255, 255, 0);
    Movie.move(560, 400, 64, 48);
    Movie.set_visible(false);
  }

  void Form_KeyDown(int& key, int shift) override { downs.push_back({key, shift}); }
  void Form_KeyPress(int& key) override { presses.push_back(key); }
  void Form_KeyUp(int& key, int) override { ups.push_back(key); }

  PictureBox Panel;
  PictureBox Portrait;
  Label Caption;
  TextBox Entry;
  Shape Border;
  VideoWindow Movie;
  MidiControl Music;
  std::vector<Click> clicks;
  std::vector<std::pair<int, int>> downs;
  std::vector<int> presses, ups;
  std::vector<int64_t> stopped_at;
};

// Runs `body` on the desktop side in a window; the program ends when it returns.
void run_desktop(const std::string& root, const std::function<void()>& body, bool audio = true) {
  ProgramOptions options;
  options.root = root;
  options.window = true;
  options.audio = audio;
  install_desktop_side();
  run_program(options, [&] {
    body();
    end_program();
  });
}

// Runs the event loop until `done` holds or `ms` passed; returns whether it held.
bool loop_until(const std::function<bool()>& done, int64_t ms) {
  auto timed_out = std::make_shared<bool>(false);
  schedule(now_ms() + ms, nullptr, [timed_out] { *timed_out = true; });
  detail::run_until([&] { return done() || *timed_out; });
  return done();
}

void loop_for(int64_t ms) {
  loop_until([] { return false; }, ms);
}

void push_mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  Uint32 window = SDL_GetWindowID(desktop::current_window());
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.windowID = window;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void push_key(Uint32 type, SDL_Keycode sym, SDL_Scancode scan, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = SDL_GetWindowID(desktop::current_window());
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scan;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void push_text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = SDL_GetWindowID(desktop::current_window());
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  SDL_PushEvent(&e);
}

uint32_t rgb_of(uint32_t pixel) { return pixel & 0xFFFFFFu; }

bool near_color(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    int d = static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      GTEST_SKIP() << "no display (run under Xvfb)";
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // tests make no noise
  }
  Machine machine;
  TestWindow window;
};

// ---- Pure tables ----

TEST(DesktopKeys, SdlKeysGiveTheToolkitsCodes) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scan;
    int code;
  };
  const Case cases[] = {
      {SDLK_F1, SDL_SCANCODE_F1, 112},
      {SDLK_F12, SDL_SCANCODE_F12, 123},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_TAB, SDL_SCANCODE_TAB, 9},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
      {SDLK_LALT, SDL_SCANCODE_LALT, 18},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
      {SDLK_HOME, SDL_SCANCODE_HOME, 36},
      {SDLK_END, SDL_SCANCODE_END, 35},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
      {SDLK_F7, SDL_SCANCODE_F7, 118},
      // Letters by the layout: the French A key sits where an American keyboard has Q.
      {SDLK_a, SDL_SCANCODE_Q, 'A'},
      {SDLK_z, SDL_SCANCODE_W, 'Z'},
      {SDLK_m, SDL_SCANCODE_SEMICOLON, 'M'},
      // The digit row by position: the French keyboard types & and é there.
      {SDLK_1, SDL_SCANCODE_1, '1'},
      {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
      {0xE9 /* é */, SDL_SCANCODE_2, '2'},
      {SDLK_0, SDL_SCANCODE_0, '0'},
      {SDLK_COMMA, SDL_SCANCODE_M, 0},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(desktop::toolkit_key_code(c.sym, c.scan), c.code) << SDL_GetKeyName(c.sym);
  EXPECT_EQ(desktop::toolkit_shift_mask(KMOD_LSHIFT), kShiftMask);
  EXPECT_EQ(desktop::toolkit_shift_mask(KMOD_RCTRL | KMOD_LALT), kCtrlMask | kAltMask);
  EXPECT_EQ(desktop::toolkit_shift_mask(KMOD_NUM | KMOD_CAPS), 0);
}

TEST(DesktopMessageBox, StylesGiveTheOriginalsButtons) {
  struct Case {
    int style;
    std::vector<int> answers;
    int enter, escape;
    desktop::MessageBoxLayout::Icon icon;
  };
  using L = desktop::MessageBoxLayout;
  const Case cases[] = {
      {0, {kOk}, kOk, kOk, L::kNoIcon},
      {1 + 32, {kOk, kCancel}, kOk, kCancel, L::kWarning},
      {2 + 16, {kAbort, kRetry, kIgnore}, kAbort, 0, L::kError},
      {3 + 48, {kYes, kNo, kCancel}, kYes, kCancel, L::kWarning},
      {4 + 64, {kYes, kNo}, kYes, 0, L::kInformation},
      {5, {kRetry, kCancel}, kRetry, kCancel, L::kNoIcon},
      {4 + 256, {kYes, kNo}, kNo, 0, L::kNoIcon},  // the second button is the default
      {0 + 512, {kOk}, kOk, kOk, L::kNoIcon},      // no third button: the first
  };
  for (const Case& c : cases) {
    L layout = desktop::message_box_layout(c.style);
    std::vector<int> answers;
    for (auto& b : layout.buttons) answers.push_back(b.answer);
    EXPECT_EQ(answers, c.answers) << c.style;
    EXPECT_EQ(layout.enter_answer, c.enter) << c.style;
    EXPECT_EQ(layout.escape_answer, c.escape) << c.style;
    EXPECT_EQ(layout.icon, c.icon) << c.style;
  }
  EXPECT_STREQ(desktop::message_box_layout(3).buttons[2].label, "Annuler");
}

TEST(DesktopSampleQueue, MixesWhatItHoldsAndSaturates) {
  desktop::SampleQueue queue(4);
  const int16_t in[] = {1000, -1000, 30000, -30000, 7};  // the fifth does not fit
  queue.push(in, 5);
  EXPECT_EQ(queue.size(), 4u);
  int16_t out[6] = {1, 1, 10000, -10000, 5, 5};
  EXPECT_EQ(queue.mix_into(out, 6), 4u);
  EXPECT_EQ(out[0], 1001);
  EXPECT_EQ(out[1], -999);
  EXPECT_EQ(out[2], 32767);
  EXPECT_EQ(out[3], -32768);
  EXPECT_EQ(out[4], 5);  // nothing left for these
  const int16_t more[] = {3, 4, 5};
  queue.push(more, 3);  // wraps around the ring
  int16_t again[3] = {};
  EXPECT_EQ(queue.mix_into(again, 3), 3u);
  EXPECT_EQ(again[2], 5);
}

// ---- The window ----

TEST_F(DesktopTest, WindowOpensOnlyWhenShownAndShowsTheHeadlessScreen) {
  // The same window on the headless side first.
  std::vector<uint32_t> headless;
  {
    ProgramOptions options;
    options.root = machine.root();
    options.headless = true;
    run_program(options, [&] {
      window.show();
      const Surface& s = composed_screen();
      for (int y = 0; y < s.height; ++y)
        headless.insert(headless.end(), s.row(y), s.row(y) + s.width);
      end_program();
    });
  }
  ASSERT_EQ(headless.size(), 800u * 600u);

  run_desktop(machine.root(), [&] {
    repaint();  // nothing is shown yet: no window
    EXPECT_EQ(desktop::current_window(), nullptr);
    window.show();
    repaint();
    SDL_Window* w = desktop::current_window();
    ASSERT_NE(w, nullptr);
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    auto shot = desktop::read_window_pixels();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 800);
    ASSERT_EQ(shot->height, 600);
    int differ = 0;
    for (size_t i = 0; i < headless.size(); ++i)
      if (rgb_of(shot->pixels[i]) != rgb_of(headless[i])) ++differ;
    EXPECT_EQ(differ, 0);
    // The picture's corner and the label's background, to be sure something was drawn at all.
    EXPECT_EQ(rgb_of(shot->at(100 + 20 + 63, 80 + 30 + 47)),
              rgb_of(0xFF000000u | 252u << 16 | 235u << 8 | 0x40));
    EXPECT_EQ(rgb_of(shot->at(5, 5)), 0x283C5Au);
  });
}

TEST_F(DesktopTest, MouseAndKeysReachTheControlsWithTheToolkitsCodes) {
  run_desktop(machine.root(), [&] {
    window.show();
    window.Entry.set_focus();
    repaint();
    ASSERT_NE(desktop::current_window(), nullptr);
    // A right click on the picture inside the panel, a left one on the panel itself.
    push_mouse(SDL_MOUSEBUTTONDOWN, 100 + 20 + 10, 80 + 30 + 5, SDL_BUTTON_RIGHT);
    push_mouse(SDL_MOUSEBUTTONUP, 100 + 20 + 10, 80 + 30 + 5, SDL_BUTTON_RIGHT);
    push_mouse(SDL_MOUSEBUTTONDOWN, 100 + 300, 80 + 250);
    push_mouse(SDL_MOUSEBUTTONUP, 100 + 300, 80 + 250);
    ASSERT_TRUE(loop_until([&] { return window.clicks.size() >= 2; }, 2000));
    EXPECT_EQ(window.clicks[0].control, "Portrait");
    EXPECT_EQ(window.clicks[0].button, kRightButton);
    EXPECT_EQ(window.clicks[0].x, 10);
    EXPECT_EQ(window.clicks[0].y, 5);
    EXPECT_EQ(window.clicks[1].control, "Panel");
    EXPECT_EQ(window.clicks[1].button, kLeftButton);
    EXPECT_EQ(window.clicks[1].x, 300);
    EXPECT_EQ(window.clicks[1].y, 250);

    push_key(SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1);
    push_key(SDL_KEYUP, SDLK_F1, SDL_SCANCODE_F1);
    push_key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_Q, KMOD_LSHIFT);
    push_text("A");
    push_key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_Q, KMOD_LSHIFT);
    push_key(SDL_KEYDOWN, 0xE9, SDL_SCANCODE_2);  // é on a French keyboard
    push_text("é");
    push_key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
    push_text("€");  // typed with AltGr: the code page has it
    push_text("ж");  // the code page has not
    ASSERT_TRUE(loop_until([&] { return window.presses.size() >= 4; }, 2000));
    loop_for(50);
    std::vector<std::pair<int, int>> downs{{112, 0}, {'A', kShiftMask}, {'2', 0}, {13, 0}};
    EXPECT_EQ(window.downs, downs);
    EXPECT_EQ(window.ups, (std::vector<int>{112, 'A'}));
    EXPECT_EQ(window.presses, (std::vector<int>{'A', 0xE9, 13, 0x80}));
    EXPECT_EQ(window.Entry.text(), "Aé€");
  });
}

TEST_F(DesktopTest, LetterboxedScreenMapsThePointerBack) {
  run_desktop(machine.root(), [&] {
    window.show();
    repaint();
    SDL_Window* w = desktop::current_window();
    ASSERT_NE(w, nullptr);
    // 1000 x 900: the screen is scaled by 1.25 to 1000 x 750, with bars of 75 above and below.
    SDL_SetWindowSize(w, 1000, 900);
    std::optional<ImageData> shot;
    loop_until(
        [&] {
          shot = desktop::read_window_pixels();
          return shot && shot->width == 1000 && shot->height == 900;
        },
        3000);
    ASSERT_TRUE(shot && shot->width == 1000 && shot->height == 900);
    loop_for(100);  // the renderer takes the new size from the window's event
    shot = desktop::read_window_pixels();
    EXPECT_EQ(rgb_of(shot->at(500, 30)), 0u);                           // the bar
    EXPECT_EQ(rgb_of(shot->at(500, 870)), 0u);                          // the other bar
    EXPECT_EQ(rgb_of(shot->at(10, 90)), 0x283C5Au);                     // the window's background
    EXPECT_EQ(rgb_of(shot->at(125 + 300, 75 + 125 + 200)), 0xC8B478u);  // the panel
    push_mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>((100 + 300) * 1.25),
               75 + static_cast<int>((80 + 200) * 1.25));
    push_mouse(SDL_MOUSEBUTTONUP, static_cast<int>((100 + 300) * 1.25),
               75 + static_cast<int>((80 + 200) * 1.25));
    ASSERT_TRUE(loop_until([&] { return !window.clicks.empty(); }, 2000));
    EXPECT_EQ(window.clicks[0].control, "Panel");
    EXPECT_EQ(window.clicks[0].x, 300);
    EXPECT_EQ(window.clicks[0].y, 200);
  });
}

// The window system's pointer moves that arrive together are handled as one move, at the last
// place; a press between them keeps them apart.
TEST_F(DesktopTest, PointerMovesThatArriveTogetherAreHandledAsOne) {
  std::vector<std::pair<int, int>> moves;
  window.Panel.on_mouse_move = [&](int b, int, float x, float) {
    moves.push_back({b, static_cast<int>(x)});
  };
  run_desktop(machine.root(), [&] {
    window.show();
    repaint();
    ASSERT_NE(desktop::current_window(), nullptr);
    // The release ends the run of moves: a move the window system itself sends later (the real
    // pointer's) is a move of its own.
    for (int x : {200, 210, 220}) push_mouse(SDL_MOUSEMOTION, x, 200);
    push_mouse(SDL_MOUSEBUTTONDOWN, 220, 200);
    for (int x : {230, 240}) push_mouse(SDL_MOUSEMOTION, x, 200);
    push_mouse(SDL_MOUSEBUTTONUP, 240, 200);
    ASSERT_TRUE(loop_until([&] { return moves.size() >= 2; }, 2000));
    loop_for(100);
  });
  window.Panel.on_mouse_move = nullptr;
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves[0], std::make_pair(0, 120));
  EXPECT_EQ(moves[1], std::make_pair(static_cast<int>(kLeftButton), 140));
  ASSERT_EQ(window.clicks.size(), 1u);
  EXPECT_EQ(window.clicks[0].x, 120);
}

TEST_F(DesktopTest, PointerPicturesBecomeCursors) {
  run_desktop(machine.root(), [&] {
    window.show();
    repaint();
    ASSERT_NE(desktop::current_window(), nullptr);
    auto cursor_picture = std::make_shared<ImageData>(
        *make_picture(16, 16, [](int x, int y) { return x == y ? 0xFFFFFFFFu : 0x00000000u; }));
    cursor_picture->hot_x = 3;
    cursor_picture->hot_y = 4;
    window.Portrait.set_mouse_icon(cursor_picture);
    window.Portrait.set_mouse_pointer(kPointerCustom);
    push_mouse(SDL_MOUSEMOTION, 700, 500);
    loop_for(50);
    SDL_Cursor* arrow = SDL_GetCursor();
    push_mouse(SDL_MOUSEMOTION, 100 + 20 + 5, 80 + 30 + 5);
    loop_for(50);
    SDL_Cursor* own = SDL_GetCursor();
    EXPECT_NE(own, arrow);
    push_mouse(SDL_MOUSEMOTION, 700, 500);
    loop_for(50);
    EXPECT_EQ(SDL_GetCursor(), arrow);
    set_screen_mouse_pointer(kPointerHourglass);  // at once, without a move
    SDL_Cursor* wait = SDL_GetCursor();
    EXPECT_NE(wait, arrow);
    EXPECT_NE(wait, own);
    set_screen_mouse_pointer(kPointerDefault);
    push_mouse(SDL_MOUSEMOTION, 100 + 20 + 6, 80 + 30 + 5);
    loop_for(50);
    EXPECT_EQ(SDL_GetCursor(), own);  // the same picture's cursor again, from the cache
  });
}

TEST_F(DesktopTest, ClosingTheWindowEndsTheProgram) {
  bool after_loop = false;
  auto started = std::chrono::steady_clock::now();
  run_desktop(machine.root(), [&] {
    window.show();
    repaint();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(desktop::current_window());
    SDL_PushEvent(&e);
    loop_for(5000);
    after_loop = true;
  });
  EXPECT_FALSE(after_loop);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
}

// ---- Waiting ----

TEST_F(DesktopTest, PresentsKeepOneChangePerFrameAndUnchangedOnesDoNotWaitUnlessDrawn) {
  run_desktop(machine.root(), [&] {
    window.show();
    repaint();
    ASSERT_NE(desktop::current_window(), nullptr);
    OwnedSurface a(800, 600, 0xFF102030), b(800, 600, 0xFF302010);
    backend().present(a.view);
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) backend().present(i % 2 ? a.view : b.view);
    auto changing = std::chrono::steady_clock::now() - t0;
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) backend().present(a.view);
    auto unchanged = std::chrono::steady_clock::now() - t0;
    // Drawing that changed no pixel (a late step of a fade) still takes its frame.
    const int64_t frames = desktop::presented_frames();
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) backend().present_drawing(a.view);
    auto drawn = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(changing, std::chrono::milliseconds(19 * 16));
    EXPECT_LT(changing, std::chrono::milliseconds(20 * 17 + 150));
    EXPECT_LT(unchanged, std::chrono::milliseconds(30));
    EXPECT_GE(drawn, std::chrono::milliseconds(9 * 16));
    EXPECT_EQ(desktop::presented_frames() - frames, 10);
  });
}

TEST_F(DesktopTest, IdleWakesForInputAndBusyWaitsKeepItForLater) {
  run_desktop(machine.root(), [&] {
    window.show();
    repaint();
    ASSERT_NE(desktop::current_window(), nullptr);
    // Nothing to do: idle sleeps until its deadline.
    loop_for(100);
    int64_t t0 = now_ms();
    backend().idle(t0 + 150);
    EXPECT_GE(now_ms() - t0, 150);
    EXPECT_LT(now_ms() - t0, 1000);  // real time: generous on a loaded machine
    // Input from another thread wakes it at once.
    std::thread typist([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      push_key(SDL_KEYDOWN, SDLK_F2, SDL_SCANCODE_F2);
    });
    t0 = now_ms();
    backend().idle(-1);
    typist.join();
    EXPECT_TRUE(input_pending());
    EXPECT_LT(now_ms() - t0, 1500);
    loop_for(20);
    EXPECT_EQ(window.downs.size(), 1u);
    // A busy wait takes the key in, but the window hears of it only afterwards.
    push_key(SDL_KEYDOWN, SDLK_F3, SDL_SCANCODE_F3);
    t0 = now_ms();
    busy_wait_ms(120);
    EXPECT_GE(now_ms() - t0, 120);
    EXPECT_EQ(window.downs.size(), 1u);
    EXPECT_TRUE(input_pending());
    loop_for(20);
    ASSERT_EQ(window.downs.size(), 2u);
    EXPECT_EQ(window.downs[1].first, 114);
  });
}

// ---- Video ----

constexpr uint32_t kFrameColors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                     0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF, 0xFF808080};

std::vector<uint8_t> colour_video(int fps) {
  std::vector<std::vector<uint32_t>> frames;
  for (uint32_t c : kFrameColors) frames.emplace_back(32 * 24, c);
  return make_avi(32, 24, fps, frames, true);
}

int frame_of_color(uint32_t pixel) {
  for (int i = 0; i < 8; ++i)
    if (near_color(pixel, kFrameColors[i], 40)) return i;
  return -1;
}

TEST_F(DesktopTest, VideoDeviceDecodesTheFrameAskedForScaledAndClipped) {
  machine.write("C:\\ORVANDESSE\\video\\colours.avi", colour_video(8));
  run_desktop(machine.root(), [&] {
    VideoDevice& video = backend().video();
    auto opened = video.open(machine.host("C:\\ORVANDESSE\\video\\colours.avi"));
    ASSERT_TRUE(opened);
    auto [handle, facts] = *opened;
    EXPECT_EQ(facts.frame_count, 8);
    EXPECT_EQ(facts.us_per_frame, 125000);
    EXPECT_EQ(facts.duration_ms, 1000);
    OwnedSurface target(100, 100, 0xFF123456);
    // Frames out of order (a seek back), twice the size, and past the end (the last frame).
    for (int frame : {5, 2, 3, 0, 7, 12}) {
      ASSERT_TRUE(video.draw(handle, frame, target.view, {10, 10, 64, 48}, target.view.bounds()));
      int expected = std::min(frame, 7);
      EXPECT_EQ(frame_of_color(target.view.row(40)[40]), expected) << frame;
      EXPECT_EQ(frame_of_color(target.view.row(10)[10]), expected) << frame;
      EXPECT_EQ(frame_of_color(target.view.row(57)[73]), expected) << frame;
    }
    EXPECT_EQ(target.view.row(9)[40], 0xFF123456u);  // outside dst: untouched
    // Clipped to the left half of the picture.
    OwnedSurface clipped(100, 100, 0xFF123456);
    ASSERT_TRUE(video.draw(handle, 1, clipped.view, {10, 10, 64, 48}, {0, 0, 42, 100}));
    EXPECT_EQ(frame_of_color(clipped.view.row(30)[41]), 1);
    EXPECT_EQ(clipped.view.row(30)[42], 0xFF123456u);
    video.close(handle);
    EXPECT_FALSE(video.draw(handle, 1, clipped.view, {10, 10, 64, 48}, clipped.view.bounds()));
    // Not a video.
    machine.write("C:\\ORVANDESSE\\video\\bad.avi", std::string("RIFF....AVI junk"));
    EXPECT_FALSE(video.open(machine.host("C:\\ORVANDESSE\\video\\bad.avi")));
  });
}

TEST_F(DesktopTest, VideoPlaysItsFramesOnTheScreenAndStopsOnceAtTheEnd) {
  machine.write("C:\\ORVANDESSE\\video\\colours.avi", colour_video(8));
  run_desktop(machine.root(), [&] {
    window.show();
    window.Movie.set_visible(true);
    window.Movie.set_file_name("C:\\ORVANDESSE\\video\\colours.avi");
    ASSERT_TRUE(window.Movie.is_open());
    repaint();
    ASSERT_TRUE(window.Movie.command("Play"));
    int64_t started = now_ms();
    // What the window shows, against the frame the clock says, every 40 ms.
    struct Sample {
      int64_t position;
      int shown;
    };
    std::vector<Sample> samples;
    int64_t next_sample = started;
    loop_until(
        [&] {
          if (now_ms() >= next_sample && window.Movie.playing()) {
            next_sample += 40;
            auto shot = desktop::read_window_pixels();
            if (shot)
              samples.push_back({window.Movie.position(), frame_of_color(shot->at(592, 424))});
          }
          return !window.stopped_at.empty();
        },
        3000);
    loop_for(300);  // and nothing more comes
    ASSERT_EQ(window.stopped_at.size(), 1u);
    // At its natural end: never early; late only by what a loaded machine adds.
    EXPECT_GE(window.stopped_at[0] - started, 850);
    EXPECT_LE(window.stopped_at[0] - started, 2500);
    EXPECT_FALSE(window.Movie.playing());
    ASSERT_GE(samples.size(), 10u);
    int on_time = 0;
    std::set<int> seen;
    for (auto& s : samples) {
      seen.insert(s.shown);
      if (s.shown >= 0 && s.shown >= s.position - 1 && s.shown <= s.position) ++on_time;
    }
    // Most samples on time: the playthroughs run beside this test and load the machine, so a
    // share of late samples is the machine's, not the video's.
    EXPECT_GE(on_time * 10, static_cast<int>(samples.size()) * 6);
    EXPECT_GE(seen.size(), 6u);
    // After the end the last frame stays.
    auto shot = desktop::read_window_pixels();
    ASSERT_TRUE(shot);
    EXPECT_EQ(frame_of_color(shot->at(592, 424)), 7);
  });
}

// ---- Sound and music ----

int64_t timed_ms(const std::function<void()>& f) {
  int64_t t0 = now_ms();
  f();
  return now_ms() - t0;
}

TEST_F(DesktopTest, SynchronousSoundsLastTheirLengthWithOrWithoutADevice) {
  machine.write("C:\\S\\tone.wav", make_wave(400, 440));
  for (bool audio : {true, false}) {
    SCOPED_TRACE(audio ? "with sound" : "without sound");
    run_desktop(
        machine.root(),
        [&] {
          window.show();
          int64_t took = timed_ms([] { EXPECT_TRUE(play_sound("C:\\S\\tone.wav", kSoundSync)); });
          // Lower bounds are the contract; the upper ones only catch a wait that never ends, as a
          // loaded machine (the sanitizer build beside other builds) stretches real time.
          EXPECT_GE(took, 360);
          EXPECT_LE(took, 2000);
          // A missing file plays the default sound instead.
          took = timed_ms([] { EXPECT_FALSE(play_sound("C:\\S\\missing.wav", kSoundSync)); });
          EXPECT_GE(took, 150);
          EXPECT_LE(took, 1500);
          took = timed_ms(
              [] { EXPECT_FALSE(play_sound("C:\\S\\missing.wav", kSoundSync | kSoundNoDefault)); });
          EXPECT_LT(took, 150);
        },
        audio);
  }
}

TEST_F(DesktopTest, NoStopLeavesThePlayingSoundAlone) {
  machine.write("C:\\S\\long.wav", make_wave(600, 330));
  machine.write("C:\\S\\tone.wav", make_wave(200, 440));
  run_desktop(machine.root(), [&] {
    window.show();
    ASSERT_TRUE(play_sound("C:\\S\\long.wav", kSoundAsync | kSoundLoop));
    EXPECT_TRUE(sound_playing());
    int64_t took =
        timed_ms([] { EXPECT_FALSE(play_sound("C:\\S\\tone.wav", kSoundSync | kSoundNoStop)); });
    EXPECT_LT(took, 150);
    loop_for(900);  // past the loop's first end
    EXPECT_TRUE(sound_playing());
    // Without the flag the new sound replaces it.
    ASSERT_TRUE(play_sound("C:\\S\\tone.wav", kSoundAsync));
    loop_for(350);
    EXPECT_FALSE(sound_playing());
  });
}

TEST_F(DesktopTest, MidiPlaysThroughTheSynthesizer) {
  machine.write("C:\\M\\air.mid", make_midi({60, 62, 64, 65, 67}, 200));
  run_desktop(machine.root(), [&] {
    window.show();
    window.Music.file_name = "C:\\M\\air.mid";
    ASSERT_TRUE(window.Music.command("Open"));
    ASSERT_TRUE(window.Music.command("Play"));
    EXPECT_TRUE(window.Music.playing());
    struct stat st;
    if (::stat("/usr/share/sounds/sf2/FluidR3_GM.sf2", &st) == 0) {
      EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MID);  // heard, not only timed
    }
    EXPECT_TRUE(window.Music.command("Stop"));
    EXPECT_FALSE(window.Music.playing());
    ASSERT_TRUE(window.Music.command("Play"));
    // Once, to the file's end (its last notes may still ring out).
    int64_t started = now_ms();
    while (window.Music.playing() && now_ms() - started < 3000) busy_wait_ms(10);
    EXPECT_GE(now_ms() - started, 900);
    EXPECT_LE(now_ms() - started, 2500);
    EXPECT_TRUE(window.Music.command("Close"));
    EXPECT_FALSE(window.Music.command("Play"));
  });
}

}  // namespace

#endif  // ORV_DESKTOP_TESTS
