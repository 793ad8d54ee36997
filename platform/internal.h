// Bookkeeping shared by the platform's own files; not for game code.
#pragma once

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/forms.h"

namespace plat::detail {

// Shown windows, bottom first.
std::vector<Form*>& window_order();
void bring_to_front(Form* form);     // shown on top of the others
void remove_from_order(Form* form);  // no longer shown (and no longer modal)
// Modal windows, innermost last.
std::vector<Form*>& modal_stack();

// Runs the event loop until `done` holds (or the program ends).
void run_until(const std::function<bool()>& done);
// The side in use, null before the first program or outside one.
Backend* current_backend();

// Something visible changed; the next repaint composes the screen again.
void mark_dirty();
// A shown picture box was drawn on: the next repaint is a frame of its own on the desktop, even
// where the drawing left every pixel as it was (each step of a fade takes its frame).
void mark_drawn();
bool dirty();
// A visible picture box moved: the original showed that at once.
void repaint_now();

// Timers register themselves.
void add_timer(Timer* t);
void remove_timer(Timer* t);
// A window was unloaded: its notifications and pointer capture go.
void forget_form(Form* form);
// Its parts, each kept by its own concern: the deferred work of a window, the pointer capture
// it holds.
void drop_scheduled(Form* owner);
void release_capture(Form* form);
// A control is going away.
void forget_control(Control* control);

// Pointer position on the screen.
int pointer_x();
int pointer_y();

// The replay driver's `print`.
std::optional<std::string> print_state(std::string_view name);

// SIGINT and SIGTERM during a run (run_program keeps a StopSignals for it): the signal that asked
// the program to end, 0 for none; end_if_stopped ends the program then. Waits that block look at
// least every kStopCheckMs; a program still running a second after the signal is ended by force.
inline constexpr int64_t kStopCheckMs = 100;
int stop_signal();
void end_if_stopped();
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct sigaction old_int_ {};
  struct sigaction old_term_ {};
  std::thread watchdog_;
};

// The answer of a message box of `style` that could not be shown: its Cancel (or Escape) button,
// else No, else Abort, else OK; never a button that asks for the same again.
int unshown_box_answer(int style);

// Drops every window, notification, queued input and pointer capture (tests, program start);
// timers stay registered with their windows. It resets each concern's state in one go:
void reset_toolkit();
void reset_event_loop();    // queued input, deferred work; the screen counts as changed
void reset_input();         // pointer capture, the window of the key down
void reset_window_stack();  // shown and modal windows

}  // namespace plat::detail
