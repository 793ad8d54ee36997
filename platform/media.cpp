/*
 * Plays sounds, MIDI files and video windows through the backend's sound, music and video devices.
 * A video window tries the video device first and falls back to the music device, and works out
 * its position from the program clock instead of asking the device. Its notifications are
 * scheduled ahead and carry the generation_ of their time; playing, stopping or releasing raises
 * that number, so notifications of an earlier run do nothing when they come due. A file has to be
 * opened before Play can start it.
 */
#include "platform/media.h"

#include <algorithm>
#include <limits>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/media_files.h"
#include "platform/text.h"
#include "platform/trace.h"

namespace plat {

namespace {

// Overflow is taken as too large, so b is meant to be a length of time, not a negative number.
int64_t add_saturated(int64_t a, int64_t b) {
  int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<int64_t>::max() : sum;
}

}  // namespace

// The result tells whether the requested file itself started: it is false when the default sound
// plays in its place.
bool play_sound(std::string_view windows_path, int flags) {
  trace::line("sound", trace::quote(windows_path) + " " + std::to_string(flags));
  SoundDevice& dev = backend().sound();
  // This test comes before the stop below, so a sound that is already playing goes on undisturbed.
  if ((flags & kSoundNoStop) && dev.playing()) return false;
  bool sync = (flags & kSoundAsync) == 0;
  // A synchronous call waits for the end of the sound, which a loop would not reach, so the loop
  // flag counts only with kSoundAsync.
  bool loop = (flags & kSoundLoop) != 0 && !sync;
  auto host = host_path(windows_path);
  std::string file = host && is_host_file(*host) ? *host : std::string();
  if (file.empty()) report_missing_file(windows_path);
  // The current sound stops even when the new file is missing.
  dev.stop();
  bool started = !file.empty() && dev.start(file, loop);
  if (!started) {
    // A missing or unplayable file plays the system's default sound, unless told not to.
    if (flags & kSoundNoDefault) return false;
    if (!dev.start(std::string(), false)) return false;
  }
  if (sync) {
    // The wait blocks, so pending changes are put on the screen before it.
    repaint();
    dev.wait_end();
  }
  return started;
}

bool sound_playing() { return backend().sound().playing(); }

// ---- MIDI ----

MidiControl::MidiControl(Form& form, std::string name, int index)
    : Control(form, Kind::Midi, std::move(name), index, nullptr) {
  set_visible(false);
}

MidiControl::~MidiControl() = default;

// Commands match without regard to case or outer blanks. An unknown one is traced and gives false.
bool MidiControl::command(std::string_view cmd) {
  std::string c = ucase(trim(cmd));
  if (c == "OPEN")
    trace::line("midi", "Open " + trace::quote(file_name));
  else
    trace::line("midi", std::string(trim(cmd)));
  MusicDevice& dev = backend().music();
  if (c == "OPEN") {
    // A second Open gives up the earlier file first, so a missing new file leaves the control
    // closed.
    if (open_) dev.close(), open_ = false;
    auto host = host_path(file_name);
    if (!host || !is_host_file(*host)) {
      report_missing_file(file_name);
      return false;
    }
    open_ = dev.open(*host);
    return open_;
  }
  if (c == "PLAY") return open_ && dev.play();
  if (c == "STOP") {
    if (open_) dev.stop();
    return open_;
  }
  if (c == "CLOSE") {
    if (open_) dev.close();
    bool was = open_;
    open_ = false;
    return was;
  }
  return false;
}

// A control with nothing open answers false even while the shared music device plays for another
// one.
bool MidiControl::playing() const { return open_ && backend().music().playing(); }

void MidiControl::reset() {
  if (open_) backend().music().close();
  open_ = false;
  Control::reset();
  set_visible(false);
  file_name.clear();
}

// ---- Video window ----

VideoWindow::VideoWindow(Form& form, std::string name, int index, Control* container)
    : Control(form, Kind::Video, std::move(name), index, container) {}

// Outside a program there may be no backend to ask, so the devices are called only while one runs.
VideoWindow::~VideoWindow() {
  if (video_handle_ >= 0 && program_running()) backend().video().close(video_handle_);
  if (music_ && program_running()) backend().music().close();
}

// Raising generation_ cancels the notifications already scheduled. file_name_ is kept, so Play
// after Close still reports a stop through fail_later.
void VideoWindow::release() {
  ++generation_;
  if (video_handle_ >= 0) backend().video().close(video_handle_);
  if (music_) backend().music().close();
  music_ = false;
  video_handle_ = -1;
  open_ = playing_ = false;
  length_frames_ = 0;
  duration_ms_ = 0;
  paused_frame_ = 0;
  host_path_.clear();
  changed();
}

void VideoWindow::set_file_name(std::string_view windows_path) {
  trace::line("video", trace_name() + " file " + trace::quote(windows_path));
  release();
  // The name is stored before the file is looked up: Play needs it to report the end of a file
  // that could not be opened.
  file_name_ = windows_path;
  if (windows_path.empty()) return;
  auto host = host_path(windows_path);
  if (!host || !is_host_file(*host)) {
    report_missing_file(windows_path);
    return;
  }
  host_path_ = *host;
  if (auto v = backend().video().open(*host)) {
    video_handle_ = v->first;
    // Whatever the side read from the file, a video lasts at most the longest media length.
    us_per_frame_ = std::clamp<int64_t>(v->second.us_per_frame > 0 ? v->second.us_per_frame : 66666,
                                        1, kMaxMediaMs * 1000);
    // us_per_frame_ is at least 1 by now, so the division holds, and the cap keeps frames times
    // frame time within the longest media length.
    length_frames_ =
        std::clamp<int64_t>(v->second.frame_count, 0, kMaxMediaMs * 1000 / us_per_frame_);
    duration_ms_ = std::clamp<int64_t>(v->second.duration_ms, 0, kMaxMediaMs);
    open_ = true;
    return;
  }
  // A MIDI file is music: the music device plays it and knows its length.
  MusicDevice& music = backend().music();
  if (!music.open(*host)) return;
  if (music.duration_ms() < 0) {  // something the device plays, but no MIDI file
    music.close();
    return;
  }
  music_ = true;
  // One frame of music is one millisecond, so frames and milliseconds are the same number.
  us_per_frame_ = 1000;
  length_frames_ = duration_ms_ = std::min(music.duration_ms(), kMaxMediaMs);
  open_ = true;
}

int64_t VideoWindow::position() const {
  if (!playing_) return paused_frame_;
  // With start_frame_ 30, 40000 microseconds a frame and 1000 ms gone, this gives 30 + 25 = 55.
  // The cap below matters when the end notification runs late.
  int64_t f = start_frame_ + (now_ms() - start_ms_) * 1000 / us_per_frame_;
  return std::min(f, length_frames_);
}

void VideoWindow::set_position(int64_t frame) {
  frame = std::clamp<int64_t>(frame, 0, length_frames_);
  if (playing_) {
    command("Stop");
    // Stop overwrites paused_frame_ with the current position and Play starts from it, so the new
    // frame has to be set between the two.
    paused_frame_ = frame;
    command("Play");
  } else {
    paused_frame_ = frame;
  }
}

// The stop is reported from scheduled work, not from inside command. Opening another file
// meanwhile changes generation_ and drops the report.
void VideoWindow::fail_later() {
  uint64_t gen = generation_;
  schedule(now_ms(), &form(), [this, gen] {
    if (gen != generation_) return;
    trace::line("video", trace_name() + " stopped");
    if (on_mode_change) on_mode_change(kModeStopped);
  });
}

// One position notification at a time: each one due schedules the next.
void VideoWindow::schedule_position(int64_t at, int64_t end_at, uint64_t gen) {
  // No position is reported at the end time or later; the stop notification covers the end.
  if (at >= end_at) return;
  schedule(at, &form(), [this, at, end_at, gen] {
    if (gen != generation_ || !playing_) return;
    if (on_position_change) on_position_change(position());
    // The next time counts from the planned one, so delays do not add up. If the handler stopped
    // or restarted the video, the old gen ends this chain.
    schedule_position(add_saturated(at, kPositionIntervalMs), end_at, gen);
  });
}

void VideoWindow::schedule_notifications() {
  uint64_t gen = ++generation_;
  // Lengths are capped when the file is opened, so the product fits; the sum saturates.
  int64_t remaining_frames = std::max<int64_t>(length_frames_ - start_frame_, 0);
  // With 100 frames, a start at 25 and 40000 microseconds a frame, the end comes 75 * 40000 / 1000
  // = 3000 ms after the start.
  int64_t end_at = add_saturated(start_ms_, remaining_frames * us_per_frame_ / 1000);
  schedule_position(add_saturated(start_ms_, kPositionIntervalMs), end_at, gen);
  schedule(end_at, &form(), [this, gen] {
    if (gen != generation_ || !playing_) return;
    // The state is settled before on_mode_change runs, so a handler may call Play again; with
    // paused_frame_ at the end, that starts from 0.
    playing_ = false;
    paused_frame_ = length_frames_;
    if (video_handle_ >= 0) backend().video().stop(video_handle_);
    if (music_) backend().music().stop();
    trace::line("video", trace_name() + " stopped");
    if (on_mode_change) on_mode_change(kModeStopped);
  });
}

bool VideoWindow::command(std::string_view cmd) {
  std::string c = ucase(trim(cmd));
  trace::line("video", trace_name() + " " + std::string(trim(cmd)));
  if (c == "PLAY") {
    if (!open_) {
      // A file that cannot be played ends at once, so that nobody waits for it forever.
      if (!file_name_.empty()) fail_later();
      return false;
    }
    if (playing_) return true;
    if (paused_frame_ >= length_frames_) paused_frame_ = 0;
    playing_ = true;
    start_ms_ = now_ms();
    if (music_) {
      // The music device plays from the start only.
      start_frame_ = 0;
      backend().music().stop();
      backend().music().play();
    } else {
      start_frame_ = paused_frame_;
      backend().video().play(video_handle_, start_frame_);
    }
    // This reads start_ms_ and start_frame_, so it has to follow both branches above.
    schedule_notifications();
    changed();
    return true;
  }
  if (c == "STOP") {
    if (!playing_) return open_;
    // position() follows the clock only while playing_ is set, so it is read before the flag is
    // cleared. Raising generation_ then drops the pending end, and on_mode_change is not called
    // for a Stop.
    paused_frame_ = position();
    playing_ = false;
    ++generation_;
    if (music_)
      backend().music().stop();
    else
      backend().video().stop(video_handle_);
    return true;
  }
  if (c == "CLOSE") {
    bool was = open_;
    release();
    return was;
  }
  return false;
}

void VideoWindow::pressed(int button, int shift, float x, float y) {
  Control::pressed(button, shift, x, y);
  if (on_mouse_action) on_mouse_action(button, shift, static_cast<int>(x), static_cast<int>(y));
}

void VideoWindow::reset() {
  // With nothing open, release is skipped, and with it the generation change and the call to
  // changed.
  if (open_ || video_handle_ >= 0 || music_) release();
  Control::reset();
  file_name_.clear();
  show_controls = show_title = false;
}

void VideoWindow::form_unloaded() { release(); }

void VideoWindow::draw(Surface& target, const Rect& clip, int x, int y) const {
  Rect r{x, y, width(), height()};
  // r is the whole window and c its visible part. Without a frame from the video device, as for
  // music or a closed file, c is filled with opaque black; children are drawn last and lie on top.
  Rect c = r.intersect(clip).intersect(target.bounds());
  bool drawn = false;
  if (video_handle_ >= 0 && open_ && !music_)
    drawn = backend().video().draw(video_handle_, position(), target, r, c);
  if (!drawn)
    for (int row = c.y; row < c.y + c.h; ++row) std::fill_n(target.row(row) + c.x, c.w, 0xFF000000);
  draw_children(target, clip, x, y);
}

}  // namespace plat
