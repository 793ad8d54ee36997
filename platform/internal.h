// Bookkeeping shared by the platform's own files; not for game code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/forms.h"

namespace plat::detail {

// Shown windows, bottom first.
std::vector<Form*>& window_order();
void bring_to_front(Form* form);
void remove_from_order(Form* form);
// Modal windows, innermost last.
std::vector<Form*>& modal_stack();

// Runs the event loop until `done` holds (or the program ends).
void run_until(const std::function<bool()>& done);

// Something visible changed; the next repaint composes the screen again.
void mark_dirty();
bool dirty();
// A visible picture box moved: the original showed that at once.
void repaint_now();

// Timers register themselves.
void add_timer(Timer* t);
void remove_timer(Timer* t);
// A window was unloaded: its notifications and pointer capture go.
void forget_form(Form* form);
// A control is going away.
void forget_control(Control* control);

// Pointer position on the screen.
int pointer_x();
int pointer_y();

// The replay driver's `print`.
std::optional<std::string> print_state(std::string_view name);

// Drops every window, timer, notification and queued input (tests, program start).
void reset_toolkit();

}  // namespace plat::detail
