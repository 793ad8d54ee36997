// The replay driver end to end: the demo program run headless by a script, read back through
// its trace and its screenshots.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/image.h"
#include "tests/fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace plat {
namespace {

using orv::testing::Machine;
using orv::testing::temp_path;
using Events = std::vector<std::string>;

constexpr uint32_t kSpotColor = 0xFFC02010;

// A machine with the demo's files: its sound, and its picture under another case than the
// program writes it.
void add_demo_files(const Machine& machine) {
  machine.write("C:\\DEMO\\ding.wav", make_wave(150, 880));
  ImageData spot;
  spot.width = spot.height = 50;
  spot.pixels.assign(50 * 50, kSpotColor);
  machine.write("C:\\DEMO\\Spot.bmp", encode_bmp(spot));
}

struct Replay {
  int exit_code = -1;
  std::string output;  // what the program wrote on its standard streams
  std::string trace;
};

// Runs the demo headless with a script; a hung program is stopped after 60 seconds.
Replay run_demo(const Machine& machine, const std::string& name,
                const std::vector<std::string>& script) {
  const std::string script_path = temp_path(name + ".script");
  const std::string trace_path = temp_path(name + ".trace");
  std::ofstream out(script_path);
  for (auto& line : script) out << line << "\n";
  out.close();
  Replay r;
  r.exit_code =
      orv::testing::run_program("/usr/bin/timeout",
                                {"60", ORV_PLATFORM_DEMO, "--root", machine.root(), "--headless",
                                 "--script", script_path, "--trace", trace_path},
                                &r.output);
  r.trace = orv::testing::read_host_file(trace_path);
  return r;
}

TEST(ReplayDriver, RunsTheDemoAndTracesWhatItDid) {
  Machine machine;
  add_demo_files(machine);
  Replay r = run_demo(machine, "session",
                      {"# the first spot, then the second, which shows the picture",
                       "click 120 120", "click 210 120", "", "wait 2", "print ticks caption",
                       "key F1", "answer 6", "print caption", "key Esc"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(
      orv::testing::trace_events(r.trace),
      (Events{"load Demo", "show Demo", R"(sound "C:\\DEMO\\ding.wav" 1)",
              R"(sound "C:\\DEMO\\ding.wav" 1)", R"(picture Demo.Spot(0) "C:\\demo\\SPOT.bmp")",
              R"(pointer Demo.Spot(0) "C:\\demo\\SPOT.bmp")",
              R"(pointer Demo "C:\\demo\\SPOT.bmp")", "state ticks 3",
              R"(state caption "spot 1 1 10,10")", R"(msgbox 36 "Continuer ?" 6)",
              R"(state caption "oui")", "unload Demo", "end"}));
  // Times: the clicks at once, the prints after the two seconds of waiting.
  EXPECT_NE(r.trace.find("\n0 picture "), std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("\n2000 state ticks 3\n"), std::string::npos) << r.trace;
}

TEST(ReplayDriver, AScriptEndingInAMessageBoxEndsTheProgram) {
  Machine machine;
  add_demo_files(machine);
  Replay r = run_demo(machine, "msgbox", {"wait 1", "key F1"});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(orv::testing::trace_events(r.trace),
            (Events{"load Demo", "show Demo", R"(msgbox 36 "Continuer ?" 0)", "end"}));
}

// A script that cannot be read, or a line that is not understood, is an error: the run ends
// there with status 1 and standard error names the line.
TEST(ReplayDriver, ScriptErrorsEndTheRunWithTheLineNumber) {
  struct Case {
    const char* what;
    std::vector<std::string> script;
    std::string message;
  };
  const Case cases[] = {
      {"unknown command",
       {"wait 1", "klick 120 120", "key F1"},
       "line 2: not understood: klick 120 120"},
      {"endless wait", {"\t \t", "wait 9e15", "wait 9e15"}, "line 2: not understood: wait 9e15"},
      {"wait inf", {"wait inf"}, "line 1: not understood: wait inf"},
      {"bad key", {"# keys", "key NOKEY"}, "line 2: not understood: key NOKEY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Machine machine;
    add_demo_files(machine);
    Replay r = run_demo(machine, "bad", c.script);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_EQ(orv::testing::trace_events(r.trace), (Events{"load Demo", "show Demo", "end"}));
  }

  Machine machine;
  std::string output;
  const int status = orv::testing::run_program(
      ORV_PLATFORM_DEMO,
      {"--root", machine.root(), "--headless", "--script", machine.root() + "/absent.script"},
      &output);
  EXPECT_EQ(status, 1);
  EXPECT_NE(output.find("cannot read the script " + machine.root() + "/absent.script"),
            std::string::npos)
      << output;
}

TEST(ReplayDriver, ShotWritesAPngOfTheScreen) {
  Machine machine;
  add_demo_files(machine);
  const std::string before = temp_path("before.png"), after = temp_path("after.png");
  Replay r = run_demo(machine, "shot", {"shot " + before, "click 210 120", "shot " + after});
  EXPECT_EQ(r.exit_code, 0) << r.output;
  for (const std::string& file : {before, after}) {
    SCOPED_TRACE(file);
    const std::string png = orv::testing::read_host_file(file);
    ASSERT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    auto image = decode_image(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 800);
    EXPECT_EQ(image->height, 600);
    EXPECT_EQ(image->at(700, 50), 0xFF000000u);                   // the window's black
    EXPECT_EQ(image->at(450, 350), 0xFFC0C0C0u);                  // the panel's grey
    EXPECT_EQ(image->at(130, 130) == kSpotColor, file == after);  // the first spot's picture
  }
}

}  // namespace
}  // namespace plat
