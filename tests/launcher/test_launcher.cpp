// The launcher run for real (not headless): it starts the program that the marker file names and
// ends at once; without a usable marker it starts nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/fixtures.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::Machine;
using Events = std::vector<std::string>;

// Runs the launcher on the machine; its trace events without times.
Events run_launcher(const Machine& m) {
  static int runs = 0;
  const std::string trace_path = testing::temp_path("launcher" + std::to_string(++runs) + ".trace");
  std::string output;
  EXPECT_EQ(testing::run_program(
                "/usr/bin/timeout",
                {"20", ORV_LAUNCHER_PROGRAM, "--root", m.root(), "--trace", trace_path}, &output),
            0);
  EXPECT_EQ(output, "") << "the launcher says nothing";
  return testing::trace_events(testing::read_host_file(trace_path));
}

// A program of the machine that notes it started, then takes a while to finish. It lets go of
// the launcher's output at once, so that the test sees the launcher end.
void write_probe(const Machine& m, const std::string& windows_path) {
  const std::string dir = m.host("C:\\");
  m.write(windows_path, "#!/bin/sh\nexec >/dev/null 2>&1\ntouch '" + dir +
                            "/started'\nsleep 2\ntouch '" + dir + "/finished'\n");
  fs::permissions(m.host(windows_path), fs::perms::owner_all, fs::perm_options::add);
}

bool appears_within(const std::string& host_path, std::chrono::seconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (fs::exists(host_path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return fs::exists(host_path);
}

TEST(Launcher, StartsTheProgramNamedOnTheMarkersSecondLineAndEnds) {
  // A path with a blank is one program path, not a command line.
  for (const std::string program : {"C:\\ORVANDESSE\\probe.exe", "C:\\ORVANDESSE\\my probe.exe"}) {
    SCOPED_TRACE(program);
    Machine m;
    write_probe(m, program);
    m.write("C:\\WINDOWS\\norunset.up", "C:\\WINDOWS\\kivet_.exe\r\n" + program + "\r\n");
    std::string escaped;
    for (char c : program) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    EXPECT_EQ(run_launcher(m), (Events{"load Form1", "exec \"" + escaped + "\"", "end"}));
    EXPECT_FALSE(fs::exists(m.host("C:\\finished"))) << "the launcher does not wait";
    EXPECT_TRUE(appears_within(m.host("C:\\started"), std::chrono::seconds(10)));
  }
}

TEST(Launcher, WithoutAProgramOnTheMarkerStartsNothing) {
  for (const char* marker :
       {static_cast<const char*>(nullptr), "C:\\WINDOWS\\kivet_.exe\r\n", ""}) {
    SCOPED_TRACE(marker ? marker : "(no marker)");
    Machine m;
    write_probe(m, "C:\\ORVANDESSE\\probe.exe");
    if (marker) m.write("C:\\WINDOWS\\norunset.up", std::string(marker));
    EXPECT_EQ(run_launcher(m), (Events{"load Form1", "end"}));
  }
}

}  // namespace
}  // namespace orv
