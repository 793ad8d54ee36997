// The title window's picture. The options file "_1st._" is left out on purpose: the demo's
// first run is a first run (default options written, the introduction video played); the runs
// after it read the options and start the title music.
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"

namespace demo {

void write_startup(const Machine& m, const std::string&, const std::string&) {
  Canvas title(800, 600);
  title.gradient(0xFF102040, 0xFF000000);
  title.frame(20, 20, 760, 560, 0xFFC0A060, 3);
  title.text(200, 90, "L'Orvandesse", 48, 0xFFE0C080);
  m.write("C:\\ORVANDESSE\\forms\\Introd\\Image1.bmp", plat::encode_bmp(title.image));
}

}  // namespace demo
