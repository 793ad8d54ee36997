// The event loop: queued input first, then due timer ticks and deferred work (media
// notifications), then a repaint and idling until the next deadline. do_events runs what is
// pending once; a busy wait runs nothing.
#include <algorithm>
#include <deque>
#include <functional>

#include "platform/app.h"
#include "platform/backend.h"
#include "platform/internal.h"

namespace plat {
namespace {

struct Scheduled {
  int64_t at;
  uint64_t seq;
  Form* owner;
  std::function<void()> fn;
};

// What the loop has still to do; the toolkit's reset drops all of it.
struct Pending {
  std::deque<InputEvent> input;
  std::vector<Scheduled> scheduled;
  bool dirty = true;   // something visible changed since the last repaint
  bool drawn = false;  // and a shown picture box was drawn on
};
Pending g_pending;

// These outlast a reset: timers register once, when their window object is built, and the
// tokens keep rising so that one handed out before a reset never matches later work.
std::vector<Timer*> g_timers;
uint64_t g_seq = 0;
OwnedSurface g_screen;

// Deferred work runs inside its owner's handler scope (an unload it asks for waits for it to
// return); the work of a window unloaded meanwhile is dropped.
void run_scheduled(const Scheduled& s) {
  if (!s.owner) {
    s.fn();
    return;
  }
  if (!s.owner->loaded()) return;
  Form::HandlerScope scope(*s.owner);
  s.fn();
}

int64_t next_deadline() {
  int64_t best = -1;
  for (Timer* t : g_timers) {
    int64_t d = t->due();
    if (d >= 0 && (best < 0 || d < best)) best = d;
  }
  for (auto& s : g_pending.scheduled)
    if (best < 0 || s.at < best) best = s.at;
  return best;
}

// Runs the earliest due timer tick or notification; false when nothing is due.
bool fire_one_due() {
  auto& scheduled = g_pending.scheduled;
  int64_t now = backend().now_ms();
  Timer* timer = nullptr;
  int64_t timer_due = -1;
  for (Timer* t : g_timers) {
    int64_t d = t->due();
    if (d >= 0 && d <= now && (timer_due < 0 || d < timer_due)) timer = t, timer_due = d;
  }
  int sched = -1;
  for (size_t i = 0; i < scheduled.size(); ++i) {
    auto& s = scheduled[i];
    if (s.at <= now && (sched < 0 || s.at < scheduled[sched].at ||
                        (s.at == scheduled[sched].at && s.seq < scheduled[sched].seq)))
      sched = static_cast<int>(i);
  }
  if (sched >= 0 && (!timer || scheduled[sched].at <= timer_due)) {
    Scheduled s = std::move(scheduled[sched]);
    scheduled.erase(scheduled.begin() + sched);
    run_scheduled(s);
    return true;
  }
  if (timer) {
    timer->fire();
    return true;
  }
  return false;
}

void fire_all_due_once() {
  auto& scheduled = g_pending.scheduled;
  int64_t now = backend().now_ms();
  // Each timer at most once; notifications due now in their order.
  std::vector<Timer*> due;
  for (Timer* t : g_timers)
    if (t->due() >= 0 && t->due() <= now) due.push_back(t);
  std::sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due() < b->due(); });
  std::vector<uint64_t> seqs;
  for (auto& s : scheduled)
    if (s.at <= now) seqs.push_back(s.seq);
  for (uint64_t seq : seqs) {
    auto it = std::find_if(scheduled.begin(), scheduled.end(),
                           [&](const Scheduled& s) { return s.seq == seq; });
    if (it == scheduled.end()) continue;
    Scheduled s = std::move(*it);
    scheduled.erase(it);
    run_scheduled(s);
  }
  for (Timer* t : due) {
    if (std::find(g_timers.begin(), g_timers.end(), t) == g_timers.end()) continue;
    int64_t d = t->due();
    if (d >= 0 && d <= now) t->fire();
  }
}

// Takes the oldest queued input event, if any.
bool pop_input(InputEvent& event) {
  if (g_pending.input.empty()) return false;
  event = g_pending.input.front();
  g_pending.input.pop_front();
  return true;
}

}  // namespace

namespace detail {

void mark_dirty() { g_pending.dirty = true; }
void mark_drawn() { g_pending.dirty = g_pending.drawn = true; }
bool dirty() { return g_pending.dirty; }
void repaint_now() { plat::repaint(); }

void add_timer(Timer* t) {
  if (std::find(g_timers.begin(), g_timers.end(), t) == g_timers.end()) g_timers.push_back(t);
}
void remove_timer(Timer* t) {
  auto it = std::find(g_timers.begin(), g_timers.end(), t);
  if (it != g_timers.end()) g_timers.erase(it);
}

void drop_scheduled(Form* owner) {
  auto& scheduled = g_pending.scheduled;
  scheduled.erase(std::remove_if(scheduled.begin(), scheduled.end(),
                                 [&](const Scheduled& s) { return s.owner == owner; }),
                  scheduled.end());
}

void run_until(const std::function<bool()>& done) {
  while (!done()) {
    end_if_stopped();
    backend().poll();
    if (InputEvent e; pop_input(e)) {
      dispatch_input(e);
      continue;
    }
    if (fire_one_due()) continue;
    if (done()) break;
    repaint();
    backend().idle(next_deadline());
  }
}

void reset_event_loop() { g_pending = {}; }

}  // namespace detail

void push_input(const InputEvent& event) { g_pending.input.push_back(event); }
void push_pointer_move(const InputEvent& event) {
  auto& input = g_pending.input;
  if (!input.empty() && input.back().type == InputEvent::MouseMove)
    input.back() = event;
  else
    input.push_back(event);
}
bool input_pending() { return !g_pending.input.empty(); }

void schedule(int64_t at_ms, Form* owner, std::function<void()> fn, uint64_t* token) {
  uint64_t seq = ++g_seq;
  if (token) *token = seq;
  g_pending.scheduled.push_back({at_ms, seq, owner, std::move(fn)});
}

const Surface& composed_screen() {
  if (g_screen.view.width != kScreenWidth) g_screen.resize(kScreenWidth, kScreenHeight);
  compose_screen(g_screen.view);
  return g_screen.view;
}

void do_events() {
  detail::end_if_stopped();
  backend().poll();
  size_t n = g_pending.input.size();
  InputEvent e;
  for (size_t i = 0; i < n && pop_input(e); ++i) dispatch_input(e);
  fire_all_due_once();
  repaint();
}

void busy_wait_ms(int64_t ms) {
  repaint();
  if (ms > 0) backend().busy_wait_until(backend().now_ms() + ms);
  detail::end_if_stopped();
}

void repaint() {
  if (!g_pending.dirty) return;
  const bool drawn = g_pending.drawn;
  g_pending.dirty = g_pending.drawn = false;
  Backend* side = detail::current_backend();
  if (!side || !side->wants_frames()) return;
  if (drawn)
    side->present_drawing(composed_screen());
  else
    side->present(composed_screen());
}

}  // namespace plat
