// The desktop side: the game's 800x600 screen in a real window (full screen, letterboxed, or a
// window with --window), mouse and keyboard as the original toolkit saw them, the pointer's
// pictures, message boxes, and the sound, music and video devices. The window opens only when
// something is shown, so that the launcher, which shows nothing, opens none.
#include "platform/desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "platform/desktop/desktop_side.h"
#include "platform/forms.h"
#include "platform/internal.h"
#include "platform/realtime.h"
#include "platform/text.h"

namespace plat {
namespace desktop {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The screen changes at most this often, whatever the display does, so that the game's
// step-by-step animations (a turn's slide, a fade) play at the same pace everywhere.
constexpr auto kFrameInterval = std::chrono::microseconds(1000000 / 60);

class DesktopBackend;
DesktopBackend* g_current = nullptr;

class DesktopBackend : public Backend {
 public:
  explicit DesktopBackend(const ProgramOptions& options)
      : options_(options), audio_(std::make_unique<AudioOutput>(options)) {
    // The events alone connect to nothing; the display is opened with the window. SIGINT and
    // SIGTERM are the platform's to handle, in every state of the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
      std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    sound_ = make_sound_device(*audio_, [this](int64_t ms) { wait_events(ms); });
    music_ = make_music_device(*audio_);
    video_ = make_video_device(*audio_);
    g_current = this;
  }

  ~DesktopBackend() override {
    if (g_current == this) g_current = nullptr;
    // The devices go before the sound output they play on, and that before SDL.
    video_.reset();
    music_.reset();
    sound_.reset();
    audio_.reset();
    for (auto& [key, cached] : cursors_) SDL_FreeCursor(cached.cursor);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (wait_) SDL_FreeCursor(wait_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  int64_t now_ms() override { return clock_.now_ms(); }
  double seconds_since_midnight() override { return clock_.seconds_since_midnight(); }

  void idle(int64_t deadline) override {
    for (;;) {
      drain();
      if (quit_requested_) end_program();
      detail::end_if_stopped();
      if (input_pending()) return;
      int64_t now = clock_.now_ms();
      if (video_->frame_due(now)) {
        detail::mark_dirty();
        return;
      }
      if (deadline >= 0 && now >= deadline) return;
      int64_t wake = deadline;
      int64_t frame = video_->next_frame_due();
      if (frame >= 0 && (wake < 0 || frame < wake)) wake = frame;
      if (wake < 0 && !window_) {
        // Nothing shown and nothing due: nothing can ever happen again.
        std::fprintf(stderr, "no window: the program has nothing more to do\n");
        end_program();
      }
      wait_events(wake < 0 ? -1 : wake - now);
    }
  }

  void poll() override {
    drain();
    if (quit_requested_) end_program();
    if (video_->frame_due(clock_.now_ms())) detail::mark_dirty();
  }

  void busy_wait_until(int64_t t) override {
    for (int64_t now = clock_.now_ms(); now < t && detail::stop_signal() == 0;
         now = clock_.now_ms())
      wait_events(t - now);
  }

  int exit_status() const override { return no_display_ ? 1 : 0; }

  bool wants_frames() const override { return true; }

  void present(const Surface& screen) override { show(screen, false); }
  void present_drawing(const Surface& screen) override { show(screen, true); }

  void pointer_changed() override { update_pointer(); }

  // Shows a composed screen, one change per display frame. A screen like the one shown takes no
  // frame, unless drawing made it: a step of a fade that left every pixel as it was still takes
  // its frame, so that the fade lasts its steps.
  void show(const Surface& screen, bool drawn) {
    if (!window_) {
      if (!something_shown()) return;
      if (!open_window()) no_display();
    }
    const bool same = has_frame_ && same_as_shown(screen);
    if (same && !drawn) return;  // nothing visible changed: no wait
    if (!same) {
      for (int y = 0; y < kScreenHeight; ++y)
        std::memcpy(frame_.data() + static_cast<size_t>(y) * kScreenWidth, screen.row(y),
                    kScreenWidth * sizeof(uint32_t));
      has_frame_ = true;
      SDL_UpdateTexture(texture_, nullptr, frame_.data(), kScreenWidth * sizeof(uint32_t));
    }
    // A change that comes sooner than the next display frame waits for it.
    auto now = SteadyClock::now();
    if (now < next_frame_at_) std::this_thread::sleep_until(next_frame_at_);
    auto shown_at = std::max(now, next_frame_at_);
    if (!same) {
      draw_frame();
      SDL_RenderPresent(renderer_);
    }
    ++presented_;
    next_frame_at_ = shown_at + kFrameInterval;
    update_pointer();
  }

  int message_box(std::string_view text, int style, std::string_view caption) override {
    if (!window_ && !open_window()) no_display();  // the box belongs to the game's window
    MessageBoxLayout layout = message_box_layout(style);
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (auto& b : layout.buttons) {
      Uint32 flags = 0;
      if (b.answer == layout.enter_answer) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
      if (b.answer == layout.escape_answer) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
      buttons.push_back({flags, b.answer, b.label});
    }
    std::string message(text), title(caption);
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    if (layout.icon == MessageBoxLayout::kError) data.flags |= SDL_MESSAGEBOX_ERROR;
    if (layout.icon == MessageBoxLayout::kWarning) data.flags |= SDL_MESSAGEBOX_WARNING;
    if (layout.icon == MessageBoxLayout::kInformation) data.flags |= SDL_MESSAGEBOX_INFORMATION;
    data.window = window_;
    data.title = title.c_str();
    data.message = message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int answer = 0;
    while (answer <= 0) {
      int pressed = -1;
      if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        // Never taken as OK: a box that asks again would ask for ever.
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
        return detail::unshown_box_answer(style);
      }
      // Closing the box is its Escape button; a box without one shows again.
      answer = pressed > 0 ? pressed : layout.escape_answer;
    }
    // Whatever was typed or clicked on the game's window meanwhile was meant for the box.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    redraw();
    return answer;
  }

  bool start_program(const std::string& host_path) override { return spawn_program(host_path); }
  SoundDevice& sound() override { return *sound_; }
  MusicDevice& music() override { return *music_; }
  VideoDevice& video() override { return *video_; }

  SDL_Window* window() const { return window_; }
  int64_t presented() const { return presented_; }

  std::optional<ImageData> read_back() {
    if (!window_ || !has_frame_) return std::nullopt;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    draw_frame();
    ImageData image;
    image.width = w;
    image.height = h;
    image.pixels.assign(static_cast<size_t>(w) * h, 0);
    SDL_Rect all{0, 0, w, h};
    int rc =
        SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), w * 4);
    SDL_RenderPresent(renderer_);
    if (rc != 0) return std::nullopt;
    for (auto& p : image.pixels) p |= 0xFF000000u;
    return image;
  }

 private:
  static bool something_shown() {
    for (Form* f : detail::window_order())
      if (f->visible()) return true;
    return false;
  }

  // No window can be opened: one line says which display was tried, and the program ends.
  [[noreturn]] void no_display() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string tried = x11 && *x11 ? std::string(" on the display \"") + x11 + "\""
                              : wayland && *wayland
                                  ? std::string(" on the Wayland display \"") + wayland + "\""
                                  : std::string(": DISPLAY is not set");
    std::fprintf(stderr,
                 "cannot open the game's window%s (%s); --headless runs without a display\n",
                 tried.c_str(), SDL_GetError());
    no_display_ = true;
    end_program();
  }

  bool open_window() {
    if (window_) return true;
    if (window_failed_) return false;
    window_failed_ = true;
    {
      QuietStderr quiet;
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    }
    // Without a display SDL falls back on drivers that show nothing; only an explicit
    // SDL_VIDEODRIVER may choose them.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
      SDL_SetError("no display to show a window on");
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (options_.window) {
      window_ =
          SDL_CreateWindow(app_info().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           kScreenWidth, kScreenHeight, SDL_WINDOW_RESIZABLE);
    } else {
      // Full screen: a borderless window as large as the display first, then the window
      // manager's full screen. Without a window manager nobody answers the request, and the
      // window must already cover the display by itself.
      SDL_Rect bounds{0, 0, kScreenWidth, kScreenHeight};
      SDL_GetDisplayBounds(0, &bounds);
      window_ = SDL_CreateWindow(app_info().title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                                 SDL_WINDOW_BORDERLESS);
      if (window_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (!window_) return false;
    // No vsync: present() keeps the pace itself.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    frame_.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0xFF000000u);
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    wait_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    SDL_StartTextInput();
    window_failed_ = false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
  }

  bool same_as_shown(const Surface& screen) const {
    for (int y = 0; y < kScreenHeight; ++y)
      if (std::memcmp(frame_.data() + static_cast<size_t>(y) * kScreenWidth, screen.row(y),
                      kScreenWidth * sizeof(uint32_t)) != 0)
        return false;
    return true;
  }

  void draw_frame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the bars around the letterboxed screen
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  }

  // The last frame again (the window was uncovered or resized).
  void redraw() {
    if (!window_ || !has_frame_) return;
    draw_frame();
    SDL_RenderPresent(renderer_);
  }

  // Waits up to `ms` (-1: for ever) for the window system, and takes in what it sends.
  void wait_events(int64_t ms) {
    if (!window_) {
      if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, detail::kStopCheckMs)));
      drain();
      return;
    }
    SDL_Event event;
    // At most a slice at a time, so that a signal asking the program to end is seen soon.
    int timeout =
        static_cast<int>(ms < 0 ? detail::kStopCheckMs : std::min(ms, detail::kStopCheckMs));
    if (SDL_WaitEventTimeout(&event, timeout)) {
      handle(event);
      drain();
    }
  }

  void drain() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
  }

  // Window-system events become the toolkit's input, queued for the event loop.
  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        quit_requested_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_requested_ = true;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          redraw();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_pointer();
        break;
      case SDL_MOUSEMOTION:
        pointer_to(event.motion.x, event.motion.y, toolkit_shift_mask(SDL_GetModState()));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int button = event.button.button == SDL_BUTTON_LEFT    ? kLeftButton
                     : event.button.button == SDL_BUTTON_RIGHT ? kRightButton
                                                               : 0;
        if (!button) break;
        int shift = toolkit_shift_mask(SDL_GetModState());
        pointer_to(event.button.x, event.button.y, shift);
        push_input({event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown : InputEvent::MouseUp,
                    pointer_x_, pointer_y_, button, shift, 0});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        int code = toolkit_key_code(event.key.keysym.sym, event.key.keysym.scancode);
        if (!code) break;
        int shift = toolkit_shift_mask(event.key.keysym.mod);
        bool down = event.type == SDL_KEYDOWN;
        push_input({down ? InputEvent::KeyDown : InputEvent::KeyUp, 0, 0, 0, shift, code});
        // These four type a character of their own; the others come as text.
        bool types =
            code == kKeyReturn || code == kKeyBack || code == kKeyEscape || code == kKeyTab;
        if (down && types && !(shift & (kCtrlMask | kAltMask)))
          push_input({InputEvent::KeyPress, 0, 0, 0, shift, code});
        break;
      }
      case SDL_TEXTINPUT: {
        // Text as the keyboard's layout typed it (accents and dead keys included).
        std::string_view text = event.text.text;
        int shift = toolkit_shift_mask(SDL_GetModState());
        for (size_t pos = 0; pos < text.size();) {
          size_t start = pos;
          char32_t c = next_code_point(text, pos);
          std::string byte = utf8_to_cp1252(text.substr(start, pos - start));
          if (byte.size() != 1 || (byte[0] == '?' && c != U'?')) continue;  // not in the code page
          push_input({InputEvent::KeyPress, 0, 0, 0, shift, static_cast<unsigned char>(byte[0])});
        }
        break;
      }
      default:
        break;
    }
  }

  // The pointer on the logical screen (SDL maps the window's pixels back to it); the bars
  // around the screen count as its edge.
  void pointer_to(int x, int y, int shift) {
    x = std::clamp(x, 0, kScreenWidth - 1);
    y = std::clamp(y, 0, kScreenHeight - 1);
    if (pointer_known_ && x == pointer_x_ && y == pointer_y_) return;
    pointer_known_ = true;
    pointer_x_ = x;
    pointer_y_ = y;
    push_pointer_move({InputEvent::MouseMove, x, y, 0, shift, 0});
  }

  void update_pointer() {
    if (!window_) return;
    PointerShape shape = current_pointer();
    SDL_Cursor* cursor = arrow_;
    if (shape.kind == kPointerCustom && shape.picture) {
      if (SDL_Cursor* own = picture_cursor(shape.picture)) cursor = own;
    } else if (shape.kind == kPointerHourglass) {
      cursor = wait_;
    }
    if (cursor && cursor != shown_cursor_) {
      SDL_SetCursor(cursor);
      shown_cursor_ = cursor;
    }
  }

  // A pointer picture as a cursor, at the screen's scale (cached while the picture lives).
  SDL_Cursor* picture_cursor(const Picture& picture) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int scale = std::max(
        1, static_cast<int>(std::min(w * 1.0 / kScreenWidth, h * 1.0 / kScreenHeight) + 0.5));
    CursorKey key{picture.get(), scale};
    auto it = cursors_.find(key);
    if (it != cursors_.end() && !it->second.picture.expired()) return it->second.cursor;
    // Cursors of pictures that are gone go too.
    for (auto c = cursors_.begin(); c != cursors_.end();) {
      if (!c->second.picture.expired()) {
        ++c;
        continue;
      }
      if (c->second.cursor == shown_cursor_) shown_cursor_ = nullptr;
      SDL_FreeCursor(c->second.cursor);
      c = cursors_.erase(c);
    }
    const ImageData& image = *picture;
    if (image.width <= 0 || image.height <= 0) return nullptr;
    const int sw = image.width * scale, sh = image.height * scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(sw) * sh);
    for (int y = 0; y < sh; ++y)
      for (int x = 0; x < sw; ++x)
        pixels[static_cast<size_t>(y) * sw + x] = image.at(x / scale, y / scale);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), sw, sh, 32, sw * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(image.hot_x * scale, 0, sw - 1),
                                               std::clamp(image.hot_y * scale, 0, sh - 1));
    SDL_FreeSurface(surface);
    if (!cursor) return nullptr;
    cursors_[key] = {picture, cursor};
    return cursor;
  }

  ProgramOptions options_;
  RealtimeClock clock_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<SoundDevice> sound_;
  std::unique_ptr<MusicDevice> music_;
  std::unique_ptr<DesktopVideo> video_;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool window_failed_ = false;
  bool no_display_ = false;      // the window could not be opened: the program ended
  std::vector<uint32_t> frame_;  // what the window shows
  int64_t presented_ = 0;        // frames shown
  bool has_frame_ = false;
  SteadyClock::time_point next_frame_at_{};
  bool quit_requested_ = false;
  bool pointer_known_ = false;
  int pointer_x_ = 0, pointer_y_ = 0;

  using CursorKey = std::pair<const ImageData*, int>;
  struct CachedCursor {
    std::weak_ptr<const ImageData> picture;
    SDL_Cursor* cursor = nullptr;
  };
  std::map<CursorKey, CachedCursor> cursors_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* wait_ = nullptr;
  SDL_Cursor* shown_cursor_ = nullptr;
};

std::unique_ptr<Backend> make_desktop_backend(const ProgramOptions& options) {
  return std::make_unique<DesktopBackend>(options);
}

}  // namespace

QuietStderr::QuietStderr() {
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

SDL_Window* current_window() { return g_current ? g_current->window() : nullptr; }

std::optional<ImageData> read_window_pixels() {
  return g_current ? g_current->read_back() : std::nullopt;
}

int64_t presented_frames() { return g_current ? g_current->presented() : 0; }

}  // namespace desktop

void install_desktop_side() { set_desktop_factory(&desktop::make_desktop_backend); }

}  // namespace plat
