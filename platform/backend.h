// The two sides of the platform. The toolkit, the files and the trace are shared; a side gives
// the clock, input, the screen's presentation, message boxes and the sound, music and video
// devices. The headless side runs on a virtual clock and a script; the desktop side on SDL2.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app.h"
#include "platform/image.h"
#include "platform/surface.h"

namespace plat {

class Form;

struct InputEvent {
  enum Type { MouseMove, MouseDown, MouseUp, KeyDown, KeyPress, KeyUp } type = MouseMove;
  int x = 0, y = 0;  // screen pixels (mouse)
  int button = 0;    // the button of a down or up
  int shift = 0;     // shift mask
  int code = 0;      // key code (down, up) or character code (press, Windows-1252)
};

// What a side plays sounds with. Paths are host paths.
struct SoundDevice {
  virtual ~SoundDevice() = default;
  // Starts a wave file (or the default sound when `host_path` is empty); false if unplayable.
  virtual bool start(const std::string& host_path, bool loop) = 0;
  virtual void stop() = 0;     // stops the sound playing, if any
  virtual bool playing() = 0;  // a sound is playing now
  // Returns when the sound has ended (the synchronous sound), handling no game event.
  virtual void wait_end() = 0;
};

struct MusicDevice {
  virtual ~MusicDevice() = default;
  virtual bool open(const std::string& host_path) = 0;  // loads a MIDI file; false if unplayable
  virtual bool play() = 0;                              // plays the open file once from its start
  virtual void stop() = 0;                              // stops playing; the file stays open
  virtual void close() = 0;                             // stops and releases the file
  virtual bool playing() = 0;                           // the music is playing now
  // The length of the open file as its events say, -1 when unknown or nothing is open.
  virtual int64_t duration_ms() = 0;
};

struct VideoStreamInfo {
  int width = 0, height = 0;
  int64_t frame_count = 0;
  int64_t us_per_frame = 0;
  int64_t duration_ms = 0;
};

struct VideoDevice {
  virtual ~VideoDevice() = default;
  // Opens a file; nothing when it cannot be played. Returns a handle with the stream's facts.
  virtual std::optional<std::pair<int, VideoStreamInfo>> open(const std::string& host_path) = 0;
  virtual void close(int handle) = 0;  // releases the file
  // Playback starts or stops at a frame (the side plays the video's sound).
  virtual void play(int handle, int64_t frame) = 0;
  virtual void stop(int handle) = 0;
  // Draws the frame into dst (scaled to it), clipped. False: nothing drawn (black is shown).
  virtual bool draw(int handle, int64_t frame, Surface& target, const Rect& dst,
                    const Rect& clip) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // The side's clock (see now_ms and seconds_since_midnight of app.h).
  virtual int64_t now_ms() = 0;
  virtual double seconds_since_midnight() = 0;
  // Idle: blocks until input arrives (push_input) or the clock reaches `deadline` (-1: none).
  virtual void idle(int64_t deadline) = 0;
  // Reads the system's pending input without blocking.
  virtual void poll() {}
  // Lets the clock reach `t` without handling game events.
  virtual void busy_wait_until(int64_t t) = 0;
  // Shows the composed screen (the desktop); the headless side composes only for screenshots.
  virtual bool wants_frames() const { return false; }
  virtual void present(const Surface& screen) { (void)screen; }
  // Shows a screen that drawing made: a frame of its own even where no pixel changed.
  virtual void present_drawing(const Surface& screen) { present(screen); }
  // A pointer shape may have changed (the desktop side updates its cursor).
  virtual void pointer_changed() {}
  // Shows a message box and returns the answer (see msgbox of app.h).
  virtual int message_box(std::string_view text, int style, std::string_view caption) = 0;
  // Starts a program by host path (the headless side only records it).
  virtual bool start_program(const std::string& host_path) = 0;
  // The side's devices.
  virtual SoundDevice& sound() = 0;
  virtual MusicDevice& music() = 0;
  virtual VideoDevice& video() = 0;
  // The program's exit status when the run ends (the headless side: 1 after a script error).
  virtual int exit_status() const { return 0; }
};

// The side in use.
Backend& backend();

// Queues input for the toolkit (the sides call it).
void push_input(const InputEvent& event);
// Queues a pointer move as the window system did: a move that follows another one still queued
// replaces it, so that at most one move waits for each pass of the event loop.
void push_pointer_move(const InputEvent& event);
// Input is queued and not handled yet.
bool input_pending();

// The desktop side registers itself here (platform/desktop); without it run_program falls back
// to the plain real-time side without a window.
using BackendFactory = std::unique_ptr<Backend> (*)(const ProgramOptions&);
void set_desktop_factory(BackendFactory factory);

// The headless side (virtual clock, script) and the plain real-time side (no window, no sound).
std::unique_ptr<Backend> make_headless_backend(const ProgramOptions& options);
std::unique_ptr<Backend> make_realtime_backend(const ProgramOptions& options);

// Media notifications and other deferred work, delivered by the event loop at their time
// (`owner` unloaded: dropped).
void schedule(int64_t at_ms, Form* owner, std::function<void()> fn, uint64_t* token = nullptr);

// The screen composed now, for screenshots.
const Surface& composed_screen();

// Handles one input event now (tests and the event loop).
void dispatch_input(const InputEvent& event);

}  // namespace plat
