// Wave sounds, the MIDI multimedia control and the video window control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms.h"

namespace plat {

// Wave sound flags, handed unchanged from the game.
enum SoundFlags {
  kSoundSync = 0,       // returns when the sound has ended
  kSoundAsync = 1,      // returns at once
  kSoundNoDefault = 2,  // a missing file plays nothing (else the default sound)
  kSoundLoop = 8,       // with kSoundAsync: loops until replaced
  kSoundNoStop = 16,    // plays nothing while another sound plays
};

// Plays a wave file by Windows path. One wave plays at a time: a start without kSoundNoStop
// stops the one playing. A synchronous sound repaints the screen first and returns when it has
// ended, handling no event meanwhile. Returns false when nothing was started.
bool play_sound(std::string_view windows_path, int flags);
// A wave sound is playing now.
bool sound_playing();

// The MIDI player (the play screen's `Midi`): a file name and the commands "Open", "Play",
// "Stop", "Close". The music plays once.
class MidiControl : public Control {
 public:
  MidiControl(Form& form, std::string name, int index = -1);
  ~MidiControl() override;
  std::string file_name;
  // Sends a command; false when it failed (no file, nothing open).
  bool command(std::string_view cmd);
  bool is_open() const { return open_; }  // "Open" succeeded and no "Close" came since
  bool playing() const;                   // the music is playing now
  void reset() override;
  void form_unloaded() override { reset(); }

 private:
  bool open_ = false;
};

// The video window control: plays AVI files into its rectangle.
class VideoWindow : public Control {
 public:
  static constexpr int kModeStopped = 525;
  static constexpr int kModePlaying = 526;

  VideoWindow(Form& form, std::string name, int index = -1, Control* container = nullptr);
  ~VideoWindow() override;

  // Setting a path opens it (an AVI video, or a MIDI file played as music, its position in
  // milliseconds); the empty string releases the file.
  const std::string& file_name() const { return file_name_; }
  void set_file_name(std::string_view windows_path);
  // "Play", "Stop", "Close". False when it failed.
  bool command(std::string_view cmd);
  // The two display options that the game sets before each start (kept, no effect here).
  bool show_controls = false;
  bool show_title = false;
  // Playback position in frames; setting it (0 before a replay) moves there.
  int64_t position() const;
  void set_position(int64_t frame);
  bool playing() const { return playing_; }                 // between "Play" and its end or "Stop"
  bool is_open() const { return open_; }                    // a file is open
  int64_t length_frames() const { return length_frames_; }  // the open file's length

  // Notifications, delivered through the event loop. "stopped" (525) comes once at the natural
  // end of playback, and also once when a file cannot be opened or played; never when the
  // program empties the file name or sends "Close". A mouse action comes with every press of a
  // button on the shown window, playing or not (button, shift mask, x, y).
  std::function<void(int mode)> on_mode_change;
  std::function<void(int64_t position)> on_position_change;
  std::function<void(int a, int b, int c, int d)> on_mouse_action;
  void pressed(int button, int shift, float x, float y) override;

  void reset() override;
  void form_unloaded() override;
  void draw(Surface& target, const Rect& clip, int x, int y) const override;

  // Position notifications come this often during playback.
  static constexpr int kPositionIntervalMs = 500;

 private:
  void release();
  void schedule_notifications();
  void schedule_position(int64_t at, int64_t end_at, uint64_t generation);
  void fail_later();
  std::string file_name_;
  std::string host_path_;
  bool open_ = false;
  bool playing_ = false;
  int64_t length_frames_ = 0;
  int64_t us_per_frame_ = 66666;
  int64_t duration_ms_ = 0;
  int64_t start_ms_ = 0;     // clock when playback (re)started
  int64_t start_frame_ = 0;  // frame at start_ms_
  int64_t paused_frame_ = 0;
  uint64_t generation_ = 0;  // cancels notifications of an earlier playback
  int video_handle_ = -1;    // the side's decoder, if any
  bool music_ = false;       // a MIDI file, played by the music device (frames are ms)
};

}  // namespace plat
