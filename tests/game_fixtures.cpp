#include "tests/game_fixtures.h"

#include <cstdint>

#include "engine/game.h"
#include "engine/state.h"
#include "platform/image.h"

namespace orv::testing {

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
  g = GameState{};
  g.install_dir = "C:\\ORVANDESSE\\";
  g.disc_dir = "D:\\OZMIRE\\";
  g.player_char = player_char;
  game().load();
}

}  // namespace orv::testing
