// The program, its event loop and the system services the game calls: clock, waits, random
// numbers, message boxes, the display, starting programs. One user-interface thread runs it all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// ---- The program ----------------------------------------------------------------------------

struct ProgramOptions {
  bool help = false;  // --help or -h: the program prints its usage and does nothing else
  std::string root;   // machine folder; empty: $XDG_DATA_HOME/orvandesse or ~/.local/share/...
  bool root_is_default = false;       // no --root was given
  bool headless = false;              // no display and no sound device; virtual clock
  std::string script;                 // headless input script (host path)
  std::string trace;                  // trace file (host path)
  bool report_missing_files = false;  // every file opened but missing is named on standard error
  std::string coverage;  // the program writes there which rows of its tables the run reached
  int screen_width =
      800;  // the display as the game sees it (headless; the desktop reports 800x600)
  int screen_height = 600;
  int bits_per_pixel = 24;  // --colors N gives log2(N)
  int twips_per_pixel = 15;
  // Desktop side settings (the game knows nothing of them).
  bool window = false;                    // a window instead of full screen
  bool audio = true;                      // --no-audio turns sound and music off
  std::string soundfont;                  // General MIDI soundfont for the music
  std::vector<std::string> script_lines;  // tests: the script given directly
};

// Reads the platform's options (--root, --headless, --script, --trace, --missing-files,
// --coverage FILE, --screen WxH, --colors N, --twips N, --window, --no-audio, --soundfont F,
// --help) and the optional settings file ROOT/settings.ini of the desktop side. Returns nothing
// with `error` set for a bad option.
std::optional<ProgramOptions> parse_program_options(int argc, const char* const* argv,
                                                    std::string& error);
// The machine folder when --root is not given: $XDG_DATA_HOME/orvandesse, or
// ~/.local/share/orvandesse.
std::string default_machine_root();

// Runs a program: sets up the machine, the trace and the chosen side, calls `start` (which loads
// the first window), then runs the event loop until no window is loaded or the program ends.
// Returns the process exit code. Writes "end" to the trace.
int run_program(const ProgramOptions& options, const std::function<void()>& start);

// Ends the program at once ("the program ends"): a controlled unwind to run_program, without
// unload handlers.
[[noreturn]] void end_program();
// The unwind itself; run_program catches it. Game code never catches it.
struct ProgramEnd {};

// True from the start of run_program until it returns.
bool program_running();

// ---- Events ---------------------------------------------------------------------------------

// Lets pending events run once (DoEvents): every pending input event, every due timer tick and
// media notification, and a repaint. Handlers may run inside it, and may call it again.
void do_events();

// Busy wait: the screen is repainted, then `ms` milliseconds pass on the clock without any event
// being handled. Input that arrives meanwhile is kept and handled later.
void busy_wait_ms(int64_t ms);

// Repaints the screen if anything visible changed since the last repaint.
void repaint();

// ---- Clock and random numbers ---------------------------------------------------------------

// Monotonic milliseconds since the program started (virtual on the headless side).
int64_t now_ms();
// Seconds since midnight, as the original's Timer function.
double seconds_since_midnight();

// A number in [0, 1). The generator is seeded from the clock when the program starts.
double rnd();
// Seeds the generator (its low 24 bits), as the original's Randomize.
void randomize(uint32_t seed);
// Tests: the next draws return these values, in order, before the generator is used again.
void queue_random_values(std::vector<double> values);

// ---- Message boxes --------------------------------------------------------------------------

enum MsgBoxAnswer { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };
// A standard message box with the original's style codes (0 OK, 1 OK and Cancel, 4 Yes and No,
// + 16 stop icon, 32 question, 48 exclamation, 64 information); returns the button pressed.
// The caption is the program's title unless given.
int msgbox(std::string_view text, int style = 0, std::string_view caption = {});

// ---- Display --------------------------------------------------------------------------------

struct DisplayInfo {
  int width = 800;  // pixels, as the game sees them (changed by change_display_mode)
  int height = 600;
  int planes = 1;
  int bits_per_pixel = 24;
  int twips_per_pixel_x = 15;
  int twips_per_pixel_y = 15;
};
// The display as the game reads it (options, then display-mode switches).
const DisplayInfo& display();
// The game's display-mode switch. It is recorded (trace "display W H") and what the game reads
// back changes; the logical 800x600 screen itself never changes.
void change_display_mode(int width, int height);
// The logical screen the game draws on.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// ---- The program's identity and other programs ----------------------------------------------

struct AppInfo {
  std::string title = "Orvandesse";
  std::string company;
  std::string product;
  int major = 1, minor = 0, revision = 0;
  uint32_t instance_handle = 0x400000;
};
// The program's identity (the message boxes' caption, the version), for the program to set.
AppInfo& app_info();

// Starts the program at a Windows path with a normal window, without a shell and without
// parsing blanks; does not wait. The headless side only records it (trace "exec"). Returns false
// when the program could not be started.
bool start_program(std::string_view windows_path);

// ---- The game-state printer of the replay driver --------------------------------------------

// `print NAME` of a script asks this for the value of a field ("-1", "\"text\""); nothing for an
// unknown name.
using StatePrinter = std::function<std::optional<std::string>(std::string_view name)>;
// The game installs its printer; without one every name prints as unknown.
void set_state_printer(StatePrinter printer);

}  // namespace plat
