/*
 * Puts the game into a known state for a test and turns what it traces into lists of events or
 * timings that can be compared. The game state g and the forms behind game() and introd() are
 * shared by the whole process, so the starters here replace g before they load a form, and the
 * fixture clears leftover flags after a test. Play can be driven in process through run_headless,
 * by direct calls after drive_directly, or in a separate process through replay_game. Captured
 * trace text is one shared buffer too, so the helpers clear it just before the part they measure.
 */
#include "tests/game_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/game.h"
#include "engine/program.h"
#include "engine/state.h"
#include "flow/introd.h"
#include "flow/save_game.h"
#include "platform/app.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/trace.h"
#include "tools/writers/images.h"

namespace orv::testing {

size_t count(const std::vector<std::string>& events, const std::string& event) {
  return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}

std::string quoted(const std::string& text) { return plat::trace::quote(text); }

std::string sound(const std::string& file, int flags) {
  return "sound " + quoted(kInstall + "sound\\" + file) + " " + std::to_string(flags);
}

::testing::AssertionResult in_order(const std::vector<std::string>& events,
                                    const std::vector<std::string>& wanted) {
  // The search resumes one past the last match, so other events may lie between the wanted ones,
  // and an event wanted twice must occur twice: {a, a} fails on {a, b}.
  auto at = events.begin();
  for (const std::string& w : wanted) {
    at = std::find(at, events.end(), w);
    if (at == events.end()) {
      std::string all;
      for (const std::string& e : events) all += "\n  " + e;
      return ::testing::AssertionFailure()
             << "missing or out of order: " << w << "\nevents:" << all;
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// Scans all of row 42 and keeps the last matching x, so a bar covering 10 to 19 gives 19. The
// result is -1 with no picture or no pixel of that exact colour. The picture must be at least 43
// rows high.
int progress_bar_end() {
  constexpr uint32_t kBarPixel = 0xFF780000;  // RGB(120, 0, 0)
  const plat::Picture image = progress_bar().Picture1.image();
  if (!image) return -1;
  int end = -1;
  for (int x = 0; x < image->width; ++x)
    if (image->pixels[42 * image->width + x] == kBarPixel) end = x;
  return end;
}

void load_fresh_play_screen(const std::string& player_char) {
  // Replacing g wipes the folders and the character, so they are set after it and before the load.
  g = GameState{};
  g.install_dir = "C:\\ORVANDESSE\\";
  g.disc_dir = "D:\\OZMIRE\\";
  g.player_char = player_char;
  game().load();
  // A new game opens with its video; without one on the machine it ends at once, and play
  // begins in the laboratory.
  plat::do_events();
}

void open_title(bool over_game, const std::string& player_char) {
  if (over_game) {
    load_fresh_play_screen(player_char);
    plat::do_events();  // the new game's opening (no video here) ends at once
    // Set only now, because load_fresh_play_screen replaces g and would discard them.
    g.place_dir = "D:\\OZMIRE\\maison\\";
    g.scene_names[1] = "MAISON02";
    menu_load();
  } else {
    g = GameState{};
    g.install_dir = "C:\\ORVANDESSE\\";
    g.disc_dir = "D:\\OZMIRE\\";
    g.game_status = 4;
    introd().load();
  }
}

GameReplay replay_game(const Machine& machine, const std::vector<std::string>& script,
                       const std::vector<std::string>& options, int limit_s) {
  // Numbers the files, so a later replay in the same process does not overwrite an earlier script
  // or trace.
  static int runs = 0;
  const std::string name = "replay" + std::to_string(++runs);
  const std::string script_path = temp_path(name + ".script");
  const std::string trace_path = temp_path(name + ".trace");
  {
    // The enclosing block closes the stream, which flushes the script to disk before the program
    // starts.
    std::ofstream out(script_path);
    for (const std::string& line : script) out << line << "\n";
  }
  // The first argument is the limit in seconds for timeout, which kills the program when it runs
  // out and then exits with 124 itself.
  std::vector<std::string> args = {std::to_string(limit_s),
                                   ORV_GAME_PROGRAM,
                                   "--root",
                                   machine.root(),
                                   "--headless",
                                   "--script",
                                   script_path,
                                   "--trace",
                                   trace_path};
  args.insert(args.end(), options.begin(), options.end());
  GameReplay replay;
  replay.exit_code = run_program("/usr/bin/timeout", args, &replay.output);
  replay.trace = read_host_file(trace_path);
  return replay;
}

void write_fixture_place(const Machine& machine, const std::string& place,
                         const std::vector<std::string>& frames,
                         const std::vector<std::string>& scenes) {
  plat::ImageData picture;
  picture.width = picture.height = 4;
  picture.pixels.assign(16, 0xFF406080);
  const std::vector<uint8_t> bmp = plat::encode_bmp(picture);
  // The names are appended directly, so place must end with a backslash.
  for (const std::string& f : frames) machine.write(place + f + ".bit", bmp);
  for (const std::string& s : scenes) {
    // Scene MAISON02 gets MAISON02.txt, which names S_MAISON02 twice, and the picture
    // S_MAISON02.bit.
    const std::string shown = "S_" + s;
    machine.write(place + s + ".txt", "+\r\n" + shown + "\r\n0\r\n" + shown + "\r\n0\r\n0\r\n");
    machine.write(place + shown + ".bit", bmp);
  }
}

std::vector<std::string> scene_timeline(const std::function<void()>& routine) {
  plat::trace::clear_captured();
  const int64_t start = plat::now_ms();
  routine();
  // Passes the filter below as a note, so the list also tells how long the routine took.
  trace_note("end");
  // The file's name in a traced path, without folder and extension; "" for none.
  auto base_name = [](const std::string& text) {
    const std::string path = text.substr(text.find('"') + 1);
    const size_t slash = path.rfind('\\');
    const size_t dot = path.rfind('.');
    if (slash == std::string::npos || dot == std::string::npos) return std::string();
    return path.substr(slash + 1, dot - slash - 1);
  };
  std::vector<std::string> out;
  std::istringstream in(plat::trace::captured());
  for (std::string line; std::getline(in, line);) {
    const size_t sp = line.find(' ');
    // atoll stops at the space after the time, so the whole line can be passed.
    const std::string at = std::to_string(std::atoll(line.c_str()) - start) + " ";
    const std::string what = line.substr(sp + 1);
    if (what.rfind("note ", 0) == 0) {
      out.push_back(at + what.substr(5));
    } else if (what.rfind("picture Game.Plan(1) ", 0) == 0) {
      out.push_back(at + "pic " + base_name(what));
    } else if (what.rfind("sound ", 0) == 0) {
      // The flags follow the closing quote with their space, so beep1.wav played with 16 gives
      // "sound beep1 16".
      const size_t quote = what.rfind('"');
      out.push_back(at + "sound " + base_name(what.substr(0, quote)) + what.substr(quote + 1));
    }
  }
  return out;
}

void PlayScreenTest::SetUp() { machine.add_drive('D'); }

void PlayScreenTest::TearDown() {
  plat::trace::capture(false);
  plat::trace::clear_captured();
  // The form outlives the test, and a flag left set would carry over into the next one.
  game().click_busy = game().arrow_busy = false;
  game().dialog_open = 0;
}

std::string PlayScreenTest::run(const std::function<void()>& body,
                                const std::vector<std::string>& script, bool headless) {
  // The script's `print` reads the game's state, as in the game program.
  install_state_printer();
  return run_headless(
      machine, script,
      [&] {
        load_fresh_play_screen(player);
        if (body) body();
      },
      headless);
}

std::vector<std::string> PlayScreenTest::run_events(const std::function<void()>& body) {
  std::string captured;
  run([&] {
    // Drops the events of loading the play screen. The copy is taken inside the run as well, so
    // nothing traced after body gets in. Unlike in run, body must not be empty.
    plat::trace::clear_captured();
    body();
    captured = plat::trace::captured();
  });
  return trace_events(captured);
}

// Prepares the play screen without loading it, so a test can call its methods directly.
void PlayScreenTest::drive_directly() {
  g = GameState{};
  g.install_dir = "C:\\ORVANDESSE\\";
  g.selected_slot = -1;
  Game& w = game();
  // Comes before Savepic is hidden, as a reset afterwards could undo that.
  for (plat::Control* c : w.controls()) c->reset();
  w.Savepic.set_visible(false);  // the video layer is hidden while playing
  w.click_busy = w.arrow_busy = false;
  w.clicked_zone = 0;
  machine.use();
}

void PlayScreenTest::start_trace() {
  plat::trace::capture(true);
  plat::trace::clear_captured();
}

// Reading does not clear the buffer, so a later call returns the earlier events again.
std::vector<std::string> PlayScreenTest::events() { return trace_events(plat::trace::captured()); }

bool PlayScreenTest::traced(const std::string& event) {
  const std::vector<std::string> all = events();
  return std::find(all.begin(), all.end(), event) != all.end();
}

// Writes a 2x2 picture of one colour, so a test can tell stored pictures apart by a single pixel.
void PlayScreenTest::store_picture(const std::string& name, uint32_t color) const {
  plat::ImageData img;
  img.width = img.height = 2;
  img.pixels.assign(4, color);
  machine.write("C:\\ORVANDESSE\\forms\\Game\\" + name + ".bmp", plat::encode_bmp(img));
}

}  // namespace orv::testing
