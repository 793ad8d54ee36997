// The list of the demo data's parts. Each part lives in a file of its own.
#include "tools/demo/demo_data.h"

namespace demo {

// The parts share one signature so that they fit in a single list: the machine to write to, then
// the game and launcher program paths, which a part may leave unnamed when it has no use for them.
// Each definition must sit in namespace demo itself, outside the unnamed namespace, or the link
// fails.
void write_foundation(const Machine&, const std::string&, const std::string&);
void write_voices(const Machine&, const std::string&, const std::string&);
void write_play_screen(const Machine&, const std::string&, const std::string&);
void write_title(const Machine&, const std::string&, const std::string&);
void write_inventory(const Machine&, const std::string&, const std::string&);
void write_videos(const Machine&, const std::string&, const std::string&);
void write_aids(const Machine&, const std::string&, const std::string&);
void write_cursors(const Machine&, const std::string&, const std::string&);
void write_chapters(const Machine&, const std::string&, const std::string&);
void write_endings(const Machine&, const std::string&, const std::string&);
void write_enigmas(const Machine&, const std::string&, const std::string&);
void write_travel(const Machine&, const std::string&, const std::string&);
void write_click_rules(const Machine&, const std::string&, const std::string&);
void write_moments(const Machine&, const std::string&, const std::string&);
void write_tarot(const Machine&, const std::string&, const std::string&);
void write_computer(const Machine&, const std::string&, const std::string&);
void write_conversations(const Machine&, const std::string&, const std::string&);
void write_finale(const Machine&, const std::string&, const std::string&);

// write_machine calls these one after another, in the order listed, which is not the order of the
// declarations above. A new part needs an entry here as well as its declaration; with the
// declaration alone it would never be run from this list.
const std::vector<Part>& parts() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::vector<Part> all = {
      write_foundation, write_voices,        write_play_screen, write_aids,     write_cursors,
      write_title,      write_inventory,     write_videos,      write_chapters, write_endings,
      write_enigmas,    write_travel,        write_click_rules, write_moments,  write_tarot,
      write_computer,   write_conversations, write_finale};
  return all;
}

}  // namespace demo
