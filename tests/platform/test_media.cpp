// Wave sounds, the MIDI control and the video window on the headless side, whose devices keep
// the time of each file from its header on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/regressions/reproducers.h"
#include "platform/app.h"
#include "platform/backend.h"
#include "platform/forms.h"
#include "platform/media.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tools/writers/media.h"

namespace plat {
namespace {

using orv::testing::Machine;
using orv::testing::run_headless;
using orv::testing::trace_note;
using orv::testing::trace_notes;
using Notes = std::vector<std::string>;

// Plays sounds, MIDI music and films in scripted headless sessions and checks what the calls
// return, when, and what they leave in the trace. Media files go into a Machine first;
// run_headless then takes a callback that loads the window or makes the calls, and gives back the
// trace as text. Checks of the moment sit inside the callbacks, while event counts, which match
// whole events exactly, and timed notes are compared afterwards. The video tests share FilmSet,
// whose handlers write the notes and whose timer carries out the planned actions, so the actions
// have to be filled in before the window loads.
int count_lines(const std::string& trace_text, const std::string& event) {
  int n = 0;
  for (auto& e : orv::testing::trace_events(trace_text)) n += e == event;
  return n;
}

class Window : public Form {
 public:
  explicit Window(std::string name) : Form(std::move(name)) {}
  std::function<void()> on_load;
  void Form_Load() override {
    // The MIDI test sets no on_load, and calling an empty std::function would throw.
    if (on_load) on_load();
  }
};

// ---- Wave sounds ------------------------------------------------------------------------------

TEST(PlatformSound, FlagsDecideWaitingStoppingAndTheDefaultSound) {
  struct Case {
    const char* what;
    bool long_sound_before;  // a 1000 ms sound started asynchronously just before
    const char* path;
    int flags;
    bool started;
    // How far the clock moves during the call itself: by the length of the sound that plays when
    // synchronous, by 0 when asynchronous.
    int64_t returns_after_ms;
    // Offsets count from the return of the call and have to rise, since the loop below can only
    // wait forward. An end is exclusive: the 300 ms sound plays at 299 and no longer at 300.
    std::vector<std::pair<int64_t, bool>> playing_at;  // ms after the call: a sound plays
  };
  const char* kShort = "C:\\Sons\\court.wav";  // 300 ms
  const char* kMissing = "C:\\Sons\\absent.wav";
  const char* kNotAWave = "C:\\Sons\\lisez-moi.wav";
  const int64_t kDefault = 200;  // the default sound of the headless side
  // clang-format off
  const Case cases[] = {
      {"synchronous", false, kShort, kSoundSync, true, 300, {{0, false}}},
      {"asynchronous", false, kShort, kSoundAsync, true, 0, {{0, true}, {299, true}, {300, false}}},
      {"looping", false, kShort, kSoundAsync | kSoundLoop, true, 0, {{5000, true}}},
      {"no stop, nothing playing", false, kShort, kSoundAsync | kSoundNoStop, true, 0,
       {{0, true}, {300, false}}},
      {"no stop, a sound playing", true, kShort, kSoundAsync | kSoundNoStop, false, 0,
       {{500, true}, {999, true}, {1000, false}}},
      {"a start stops the playing sound", true, kShort, kSoundAsync, true, 0,
       {{0, true}, {300, false}}},
      {"missing, synchronous: the default sound", false, kMissing, kSoundSync, false, kDefault,
       {{0, false}}},
      {"missing, asynchronous: the default sound", true, kMissing, kSoundAsync, false, 0,
       {{0, true}, {kDefault, false}}},
      {"not a wave: the default sound", false, kNotAWave, kSoundSync, false, kDefault, {{0, false}}},
      {"missing without default", false, kMissing, kSoundSync | kSoundNoDefault, false, 0,
       {{0, false}}},
      {"missing without default stops the playing sound", true, kMissing,
       kSoundAsync | kSoundNoDefault, false, 0, {{0, false}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    machine.write("C:\\Sons\\court.wav", make_wave(300, 440));
    machine.write("C:\\Sons\\long.wav", make_wave(1000, 220));
    machine.write(kNotAWave, std::string("du texte"));
    std::string trace = run_headless(machine, {}, [&] {
      if (c.long_sound_before) {
        // The long sound would last until 1000 ms, so a case that finds silence at 200 or 300
        // proves it was cut off. A failed ASSERT here leaves only the lambda, not the test.
        ASSERT_TRUE(play_sound("C:\\Sons\\long.wav", kSoundAsync));
      }
      const int64_t called = now_ms();
      EXPECT_EQ(play_sound(c.path, c.flags), c.started);
      EXPECT_EQ(now_ms() - called, c.returns_after_ms);
      const int64_t returned = now_ms();
      for (auto [after, playing] : c.playing_at) {
        // The wait is what is left up to an absolute moment, so offsets do not add up: 0, 299 and
        // 300 give waits of 0, 299 and 1 ms.
        busy_wait_ms(returned + after - now_ms());
        EXPECT_EQ(sound_playing(), playing) << after << " ms after";
      }
    });
    // One event is expected whatever came of the call, so a refused or missing sound is traced
    // too.
    EXPECT_EQ(count_lines(trace, "sound " + trace::quote(c.path) + " " + std::to_string(c.flags)),
              1);
  }
}

// ---- MIDI -------------------------------------------------------------------------------------

TEST(PlatformMidi, CommandsOpenPlayStopAndClose) {
  Machine machine;
  machine.write("C:\\Musique\\theme.mid", make_midi({60, 62, 64, 65}, 250));  // 1 s
  Window w("W");
  MidiControl midi(w, "Midi");
  std::string trace = run_headless(machine, {}, [&] {
    w.load();
    struct Step {
      std::string file;  // the file name set before the command, if any
      const char* command;
      bool result;
      bool open;
      bool playing;
      // Applied after the three checks of the row. The 999 ms show that a Play after Stop starts
      // from the beginning: had it gone on from 500 ms, the music would be over before Pause finds
      // it still playing.
      int64_t wait_after = 0;
    };
    const Step steps[] = {
        {"", "Play", false, false, false},  // nothing open
        {"C:\\musique\\ABSENT.mid", "Open", false, false, false},
        {"C:\\musique\\THEME.MID", "Open", true, true, false},
        {"", "play", true, true, true, 500},
        {"", "Stop", true, true, false},
        {"", "Play", true, true, true, 999},
        {"", "Pause", false, true, true, 1},  // no such command; the music ends
        {"", "Stop", true, true, false},
        {"", "Close", true, false, false},
        {"", "Close", false, false, false},
        {"", "Play", false, false, false},
        {"", "Open", true, true, false},  // the file name is kept
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(s.command) + " at " + std::to_string(now_ms()));
      // An empty name leaves the earlier one in place, which is how the last Open finds its file
      // again after a Close.
      if (!s.file.empty()) midi.file_name = s.file;
      EXPECT_EQ(midi.command(s.command), s.result);
      EXPECT_EQ(midi.is_open(), s.open);
      EXPECT_EQ(midi.playing(), s.playing);
      busy_wait_ms(s.wait_after);
    }
    w.unload();  // an unloaded window's player lets its file go
    EXPECT_FALSE(midi.is_open());
  });
  auto events = orv::testing::trace_events(trace);
  EXPECT_EQ(std::count(events.begin(), events.end(),
                       "midi Open " + trace::quote("C:\\musique\\THEME.MID")),
            2);
  // The comparison is exact in case: of the four play commands sent, one was written in lower
  // case, and the trace keeps that spelling.
  EXPECT_EQ(std::count(events.begin(), events.end(), "midi play"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "midi Close"), 2);
}

// ---- Video window -----------------------------------------------------------------------------

// A 2-second film: 20 frames at 10 frames a second.
std::vector<uint8_t> two_second_film() {
  std::vector<std::vector<uint32_t>> frames;
  // Sixteen pixels fill the 4 by 4 picture. The frame number goes into the red byte, where the
  // highest value, 19 * 10 = 190, still fits.
  for (int i = 0; i < 20; ++i) frames.emplace_back(16, 0xFF000000u | (i * 10) << 16);
  return make_avi(4, 4, 10, frames, false);
}

using FilmAction = std::function<void(VideoWindow&)>;

// A window with a video window whose notifications are noted, and a timer that does what the
// program does to the film at given times of the clock.
struct FilmSet {
  // The handlers hold this, so a FilmSet has to stay where it was built. The file name is copied
  // into on_load because the load comes after the constructor has returned.
  explicit FilmSet(const std::string& file) : w("W"), film(w, "Film"), timer(w, "Later") {
    film.on_mode_change = [](int mode) { trace_note("mode " + std::to_string(mode)); };
    film.on_position_change = [](int64_t frame) {
      trace_note("position " + std::to_string(frame));
    };
    timer.on_timer = [this] {
      // Switched off first so that the timer cannot fire again for the same action; after the last
      // action it stays off.
      timer.set_enabled(false);
      actions[next].second(film);
      if (++next < actions.size()) {
        // Action times are moments of the clock, while an interval counts from now: after the
        // action at 700, one at 1000 gets 300 ms. The times therefore have to rise.
        timer.set_interval(static_cast<int>(actions[next].first - now_ms()));
        timer.set_enabled(true);
      }
    };
    w.on_load = [this, file] {
      w.show();
      film.move(0, 0, 100, 100);
      film.set_file_name(file);
      if (play_at_load) film.command("Play");
      // The first time serves as the interval unchanged, which fits only a window loaded at moment
      // 0. Without actions the interval is left alone, as the handler would index an empty list.
      if (!actions.empty()) timer.set_interval(actions[0].first);
    };
  }
  // Stands before film and timer, which take it in their constructors: members are built in this
  // order.
  Window w;
  VideoWindow film;
  Timer timer;
  bool play_at_load = true;
  std::vector<std::pair<int64_t, FilmAction>> actions;
  size_t next = 0;
};

// Positions count frames of 100 ms. In the pause case 700 ms have played before the stop, so 500
// ms after the restart at 1000 the film stands at 1.2 s, frame 12, and the remaining 1300 ms end
// at 2300. The Stop command itself leaves no mode note.
TEST(PlatformVideo, StoppedComesOnceAtTheNaturalEndWithPositionsBefore) {
  const FilmAction stop = [](VideoWindow& v) { EXPECT_TRUE(v.command("Stop")); };
  const FilmAction play = [](VideoWindow& v) { EXPECT_TRUE(v.command("Play")); };
  struct Case {
    const char* what;
    std::vector<std::pair<int64_t, FilmAction>> actions;
    Notes expected;
  };
  const Case cases[] = {
      {"straight through",
       {},
       {"500 position 5", "1000 position 10", "1500 position 15", "2000 mode 525"}},
      {"stopped at 0.7 s for 0.3 s",
       {{700, stop}, {1000, play}},
       {"500 position 5", "1500 position 12", "2000 position 17", "2300 mode 525"}},
      {"played again while playing",
       {{700, play}},
       {"500 position 5", "1000 position 10", "1500 position 15", "2000 mode 525"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    machine.write("C:\\Films\\film.avi", two_second_film());
    FilmSet set("C:\\films\\FILM.avi");
    set.actions = c.actions;
    std::string trace = run_headless(machine, {"wait 3"}, [&] { set.w.load(); });
    EXPECT_EQ(trace_notes(trace, true), c.expected);
    EXPECT_EQ(count_lines(trace, "video Film stopped"), 1);
    EXPECT_EQ(count_lines(trace, "video Film file " + trace::quote("C:\\films\\FILM.avi")), 1);
    EXPECT_FALSE(set.film.playing());
  }
}

// The enigma-3 loop: at each end the position goes back to 0 and "Play" plays it again.
TEST(PlatformVideo, APositionSetTo0AfterTheEndPlaysItAgainFromTheStart) {
  Machine machine;
  machine.write("C:\\film.avi", two_second_film());
  FilmSet set("C:\\film.avi");
  set.actions = {{2500, [](VideoWindow& v) {
                    v.set_position(0);
                    EXPECT_TRUE(v.command("Play"));
                  }}};
  // The restart at 2500 puts the second end at 4500, and the script has to outlast that.
  std::string trace = run_headless(machine, {"wait 5"}, [&] { set.w.load(); });
  EXPECT_EQ(trace_notes(trace, true),
            (Notes{"500 position 5", "1000 position 10", "1500 position 15", "2000 mode 525",
                   "3000 position 5", "3500 position 10", "4000 position 15", "4500 mode 525"}));
}

// A press of a button on the shown video window is a mouse action, playing or not; a hidden
// window, or one covered by another control, hears nothing.
TEST(PlatformVideo, APressOnTheShownWindowIsAMouseAction) {
  Machine machine;
  machine.write("C:\\film.avi", two_second_film());
  FilmSet set("C:\\film.avi");
  PictureBox cover(set.w, "Cover");
  set.film.on_mouse_action = [](int button, int shift, int x, int y) {
    trace_note("mouse " + std::to_string(button) + " " + std::to_string(shift) + " " +
               std::to_string(x) + "," + std::to_string(y));
  };
  set.actions = {{2500, [&](VideoWindow& v) { v.set_visible(false); }}, {3500, [&](VideoWindow& v) {
                                                                           v.set_visible(true);
                                                                           cover.move(0, 0, 50, 50);
                                                                         }}};
  // The clicks fall at about 0, 2200, 3200 and 4200: during the film, after its end, while the
  // window is hidden, and with the cover in place. Of the last two, 20,20 hits the cover and 70,70
  // lies beside it.
  std::string trace = run_headless(machine,
                                   {"click 30 40", "wait 2.2", "click 60 10 right", "wait 1",
                                    "click 60 10", "wait 1", "click 20 20", "click 70 70"},
                                   [&] {
                                     set.w.load();
                                     // Keeps the cover off the film, which fills 0 to 100, until
                                     // the action at 3500 lays it over one corner.
                                     cover.move(200, 200, 1, 1);
                                   });
  Notes mice;
  for (const std::string& n : trace_notes(trace))
    if (n.rfind("mouse", 0) == 0) mice.push_back(n);
  EXPECT_EQ(mice, (Notes{"mouse 1 0 30,40", "mouse 2 0 60,10", "mouse 1 0 70,70"}));
}

// The file is let go at 1200, after the second position, and the script runs on to 3 s, past the
// 2000 where the film would have ended, so an end still scheduled would show up.
TEST(PlatformVideo, NoStoppedWhenTheProgramLetsTheFileGoDuringPlayback) {
  const std::pair<const char*, FilmAction> cases[] = {
      {"file name emptied", [](VideoWindow& v) { v.set_file_name(""); }},
      {"Close", [](VideoWindow& v) { EXPECT_TRUE(v.command("Close")); }},
  };
  for (const auto& [what, let_go] : cases) {
    SCOPED_TRACE(what);
    Machine machine;
    machine.write("C:\\film.avi", two_second_film());
    FilmSet set("C:\\film.avi");
    set.actions = {{1200, let_go}};
    std::string trace = run_headless(machine, {"wait 3"}, [&] { set.w.load(); });
    EXPECT_EQ(trace_notes(trace, true), (Notes{"500 position 5", "1000 position 10"}));
    EXPECT_EQ(count_lines(trace, "video Film stopped"), 0);
    EXPECT_FALSE(set.film.is_open());
  }
}

TEST(PlatformVideo, AFileThatCannotBeOpenedStopsOnceRightAwayWhenPlayed) {
  const std::pair<const char*, const char*> cases[] = {{"missing", "C:\\absent.avi"},
                                                       {"not a film", "C:\\notes.avi"}};
  for (auto [what, file] : cases) {
    SCOPED_TRACE(what);
    Machine machine;
    // The tag and the form of an AVI file stand in their places, so the refusal has to come from
    // what follows them.
    machine.write("C:\\notes.avi", std::string("RIFF....AVI nothing of a film"));
    FilmSet set(file);
    // With a Play at load the notification would come before the action at 500, whose timing is
    // what counts here.
    set.play_at_load = false;
    set.actions = {{500, [](VideoWindow& v) { EXPECT_FALSE(v.command("Play")); }}};
    std::string trace = run_headless(machine, {"wait 2"}, [&] { set.w.load(); });
    EXPECT_EQ(trace_notes(trace, true), Notes{"500 mode 525"});
    EXPECT_EQ(count_lines(trace, "video Film stopped"), 1);
  }
}

// The laboratory's music player is a video window given a MIDI file: the music device plays it,
// positions count milliseconds, and "stopped" comes once at the end of the music.
TEST(PlatformVideo, AMidiFilePlaysAsMusicAndStopsOnce) {
  Machine machine;
  machine.write("C:\\son\\air.mid", make_midi({60, 62, 64, 65}, 300));  // 1.2 seconds
  FilmSet set("C:\\SON\\AIR.MID");
  // Set only inside the action, so the check after the run also proves that the action took place.
  bool music_playing = false;
  set.actions = {{700, [&](VideoWindow& v) {
                    EXPECT_TRUE(v.is_open());
                    music_playing = backend().music().playing();
                  }}};
  std::string trace = run_headless(machine, {"wait 2"}, [&] { set.w.load(); });
  EXPECT_TRUE(music_playing);
  // The notes come every half second as for a film, but carry the time itself. Four notes of 300
  // ms end at 1200.
  EXPECT_EQ(trace_notes(trace, true),
            (Notes{"500 position 500", "1000 position 1000", "1200 mode 525"}));
  EXPECT_EQ(count_lines(trace, "video Film stopped"), 1);
  EXPECT_FALSE(set.film.playing());
}

// A film or music whose header claims an endless length plays on (for at most a day) instead of
// stopping at once or at a random time.
TEST(PlatformVideo, AnEndlessFilePlaysOnInsteadOfStopping) {
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"C:\\endless.avi", orv::regressions::endless_avi()},
      {"C:\\endless.mid", orv::regressions::endless_midi()},
  };
  for (const auto& [file, bytes] : cases) {
    SCOPED_TRACE(file);
    Machine machine;
    machine.write(file, bytes);
    FilmSet set(file);
    set.film.on_position_change = nullptr;
    bool playing_at_3s = false;
    set.actions = {{3000, [&](VideoWindow& v) { playing_at_3s = v.playing(); }}};
    std::string trace = run_headless(machine, {"wait 4"}, [&] { set.w.load(); });
    EXPECT_TRUE(playing_at_3s);
    EXPECT_EQ(count_lines(trace, "video Film stopped"), 0);
  }
}

}  // namespace
}  // namespace plat
