// The video tests' common ground: the play screen in the laboratory with fixture scenes,
// fixture videos, and the trace lines of the video layer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/not_built.h"
#include "engine/state.h"
#include "platform/backend.h"
#include "platform/image.h"
#include "platform/media.h"
#include "platform/trace.h"
#include "tests/fixtures.h"
#include "tests/game_fixtures.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace orv::testing {

inline const std::string kDisc = "D:\\OZMIRE\\";
inline const std::string kLabo = kDisc + "labo\\";
constexpr int kStopped = plat::VideoWindow::kModeStopped;

inline plat::Picture solid(int w, int h, uint32_t pixel) {
  auto p = std::make_shared<plat::ImageData>();
  p->width = w;
  p->height = h;
  p->pixels.assign(static_cast<size_t>(w) * h, pixel);
  return p;
}

// A descriptor with one zone and its picture, in a place folder of the disc.
inline void write_scene(const Machine& m, const std::string& place, const std::string& name,
                        uint32_t pixel = 0xFF336699) {
  m.write(place + name + ".txt", "+\r\n" + name + "\r\n0\r\n" + name +
                                     "\r\n0\r\n1\r\n10, 10, 100, 100\r\n" + name + "\r\n0\r\n");
  plat::ImageData picture;
  picture.width = 640;
  picture.height = 480;
  picture.pixels.assign(640 * 480, pixel);
  m.write(place + name + ".bit", plat::encode_bmp(picture));
}

// The player's click on the enigmas window's exit strip, queued for when the window is up.
inline void leave_the_enigmas_window() {
  plat::push_input({plat::InputEvent::MouseDown, 400, 580, plat::kLeftButton, 0, 0});
  plat::push_input({plat::InputEvent::MouseUp, 400, 580, plat::kLeftButton, 0, 0});
}

// An uncompressed video of `frames` frames at 15 frames a second.
inline std::vector<uint8_t> video_of(int frames) {
  const std::vector<uint32_t> grey(64, 0xFF808080);
  return plat::make_avi(8, 8, 15, std::vector<std::vector<uint32_t>>(frames, grey), false);
}

// Trace lines as the trace writes them.
inline std::string shown(const std::string& place, const std::string& scene) {
  return "picture Game.Plan(1) " + quoted(place + scene + ".bit");
}
inline const std::string kEmptied = "video MCIWnd1 file \"\"";
inline const std::string kClosed = "video MCIWnd1 Close";

// When the program ended, on its clock.
inline int64_t end_time(const std::string& trace) {
  const size_t at = trace.rfind(" end\n");
  if (at == std::string::npos) return -1;
  const size_t line = trace.rfind('\n', at);
  return std::stoll(trace.substr(line == std::string::npos ? 0 : line + 1));
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// No video playing and no ending begun.
inline void clear_video_flags() {
  Game& w = game();
  for (int16_t* flag :
       {&w.playing_meanwhile,  &w.playing_car,        &w.water_object,     &w.playing_camcorder,
        &w.playing_igor_sleep, &w.playing_appearance, &w.playing_to_end,   &w.playing_enigma,
        &w.playing_tabac,      &w.playing_inter,      &w.playing_arrest,   &w.playing_salle_in,
        &w.playing_salle_out,  &w.playing_in,         &w.playing_out,      &w.playing_tele,
        &w.playing_tele_empty, &w.playing_escape,     &w.door_followup,    &w.playing_pendulum,
        &w.playing_kidnap,     &w.cinematic_busy,     &w.enigma_end,       &w.police_ending,
        &w.wake_kind,          &g.playing_opening,    &g.playing_enter_lab})
    *flag = 0;
}

class VideoTest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    player = "MARI";
    std::filesystem::create_directories(machine.host(kInstall + "SAVE"));
    for (const char* scene : {"LABO1", "LABO_5", "ZOOMDORT", "ENIGMA1", "JOURNAL", "SALLE5",
                              "FINC1", "DAREK2", "MAISIN06", "MAISIN13", "2MAIS07A"})
      write_scene(machine, kLabo, scene);
    write_scene(machine, kDisc + "maison\\", "GREEN_MAISON");
    write_scene(machine, kDisc + "inter\\", "IR01B");
  }
  void TearDown() override {
    present_frames_to(nullptr);
    PlayScreenTest::TearDown();
  }

  // The play screen driven directly, in the laboratory, with pictures in the panels and arrows
  // that the steps clear (so that the trace shows them), and the trace from here on.
  void in_laboratory() {
    drive_directly();
    g.disc_dir = kDisc;
    g.place_dir = kLabo;
    g.player_char = player;
    g.scene_names[1] = "LABO_5";
    Game& w = game();
    w.design();
    clear_video_flags();
    w.Plan(1).set_picture(solid(640, 480, 0xFF102030));
    w.Image6(2).set_picture(solid(4, 4, 0xFFFFFFFF));
    w.Image6(3).set_picture(solid(4, 4, 0xFFFFFFFF));
    clear_reached_unbuilt();
    start_trace();
  }
};

}  // namespace orv::testing
