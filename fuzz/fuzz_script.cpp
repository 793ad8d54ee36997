// Replay scripts: every line reads into a command or none, waits stay within a year, and a whole
// script drives a small window on the headless side to its end without running away.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/app.h"
#include "platform/forms.h"
#include "platform/headless/script.h"

namespace {

// A window with a button that asks a question, so that input and message boxes have something
// to reach. (No timer: a year of waiting would tick it a hundred million times, as it should.)
class Window : public plat::Form {
 public:
  Window() : plat::Form("Fuzz"), button(*this, "Button") {
    button.on_click = [] { plat::msgbox("Encore ?", 4); };
  }
  void Form_Load() override {
    move(0, 0, 800, 600);
    button.move(10, 10, 100, 40);
    show();
  }
  plat::Label button;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orv::fuzz::check;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    const auto command = plat::script::parse_line(line);
    if (!command) continue;
    check(!command->name.empty() && command->name[0] != ' ' && command->name[0] != '\t',
          "a command has a name");
    if (command->name == "wait") {
      const auto ms = plat::script::wait_ms(*command);
      check(!ms || (*ms >= 0 && *ms <= plat::script::kMaxWaitMs), "a wait is at most a year");
    }
    (void)plat::script::pointer_place(*command);
    (void)plat::script::key_events(*command);
    if (command->name == "type") (void)plat::script::typed_events(command->rest);
    if (command->name == "shot") continue;  // no screenshots written anywhere by the fuzzer
    lines.push_back(line);
  }
  if (lines.size() > 200) return 0;  // a long script only repeats what a short one does

  static Window window;
  plat::ProgramOptions options;
  options.root = orv::fuzz::machine();
  options.headless = true;
  options.script_lines = lines;
  const int status = plat::run_program(options, [] { window.load(); });
  check(status == 0 || status == 1, "a script ends with success or a script error");
  return 0;
}
