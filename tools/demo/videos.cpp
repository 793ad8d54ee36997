// The story's videos: the new game's opening with its sound and the laboratory's ambience, and a
// short placeholder for every other video, each with its file name on it and a bar that runs
// along its length, so that a player sees which video plays and for how long.
#include <string>
#include <vector>

#include "tools/demo/demo_data.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kVideo = "C:\\ORVANDESSE\\video\\";

struct Placeholder {
  const char* file;
  uint32_t top, bottom;  // its colours
  bool wide;             // full screen (800x450) rather than the viewport's shape
};

// Every video the starters play, but the opening.
const Placeholder kPlaceholders[] = {
    {"true.avi", 0xFF304060, 0xFF101820, false},
    {"exit.avi", 0xFF304060, 0xFF101820, false},
    {"5labo.avi", 0xFF403060, 0xFF181020, false},
    {"labo5.avi", 0xFF403060, 0xFF181020, false},
    {"ihit.avi", 0xFF602020, 0xFF200808, false},
    {"isleep.avi", 0xFF304030, 0xFF101810, false},
    {"pendule.avi", 0xFF505050, 0xFF101010, false},
    {"paulwait.avi", 0xFF505050, 0xFF101010, false},
    {"meanwhile1.avi", 0xFF605030, 0xFF201808, true},
    {"meanwhile2.avi", 0xFF605030, 0xFF201808, true},
    {"meanwhile3.avi", 0xFF605030, 0xFF201808, true},
    {"meanwhile4.avi", 0xFF605030, 0xFF201808, true},
    {"meanwhile5.avi", 0xFF605030, 0xFF201808, true},
    {"policeH.avi", 0xFF203060, 0xFF080C20, false},
    {"policeF.avi", 0xFF203060, 0xFF080C20, false},
    {"buralmarie.avi", 0xFF604020, 0xFF201008, false},
    {"buralmarc.avi", 0xFF604020, 0xFF201008, false},
    {"buralice.avi", 0xFF604020, 0xFF201008, false},
    {"buralpaul.avi", 0xFF604020, 0xFF201008, false},
    {"inter.avi", 0xFF206060, 0xFF082020, false},
    {"apporvan.avi", 0xFF502060, 0xFF180820, false},
    {"enigma.avi", 0xFF602040, 0xFF200810, false},
    {"NGM1.avi", 0xFF403020, 0xFF181008, false},
    {"NGM2.avi", 0xFF403020, 0xFF181008, false},
    {"NGM3.avi", 0xFF403020, 0xFF181008, false},
    {"NGM4.avi", 0xFF403020, 0xFF181008, false},
    {"3NGM.avi", 0xFF504020, 0xFF201808, false},
    {"N5enter.avi", 0xFF305030, 0xFF102010, false},
    {"water.avi", 0xFF204060, 0xFF081828, false},
    {"badwater.avi", 0xFF402040, 0xFF100810, false},
    {"porte.avi", 0xFF503020, 0xFF201008, false},
    {"tolabo.avi", 0xFF203050, 0xFF081018, false},
    {"tolabobis.avi", 0xFF203050, 0xFF081018, false},
    {"fuite.avi", 0xFF602010, 0xFF200804, false},
    {"camescope.avi", 0xFF306030, 0xFF102010, false},
    {"tele.avi", 0xFF305060, 0xFF101820, false},
    {"tele0.avi", 0xFF404040, 0xFF101010, false},
    {"enleve.avi", 0xFF601030, 0xFF200410, false},
    {"carH.avi", 0xFF505020, 0xFF181808, false},
    {"carF.avi", 0xFF505020, 0xFF181808, false},
    // The title window's ending videos.
    {"end.avi", 0xFF506080, 0xFF182030, true},
    {"bad_end.avi", 0xFF602020, 0xFF200808, true},
};

}  // namespace

// Frames of a labelled video: its name, a second line, and a bar that fills as it plays.
std::vector<std::vector<uint32_t>> labelled_frames(int w, int h, int count, uint32_t top,
                                                   uint32_t bottom, const std::string& name,
                                                   const std::string& line) {
  std::vector<std::vector<uint32_t>> frames;
  for (int f = 0; f < count; ++f) {
    Canvas c(w, h);
    c.gradient(top, bottom);
    c.frame(0, 0, w, h, 0xFFA08050, 1);
    c.text(4, 4, name, h >= 100 ? 12 : 8);
    if (!line.empty()) c.text(4, h / 3, line, 8, 0xFFC0C0C0);
    c.fill(4, h - 8, (w - 8) * (f + 1) / count, 4, 0xFFFFD040);
    frames.push_back(c.image.pixels);
  }
  return frames;
}

void write_videos(const Machine& m, const std::string&, const std::string&) {
  // The opening: five seconds in the laboratory, with its sound; the ambience loops under it.
  constexpr int kOpeningFps = 8;
  m.write(kVideo + "start.avi",
          plat::make_avi(160, 100, kOpeningFps,
                         labelled_frames(160, 100, 5 * kOpeningFps, 0xFF203050, 0xFF081018,
                                         "start.avi", "Le laboratoire"),
                         true));
  m.write("C:\\ORVANDESSE\\sound\\strange.wav", plat::make_wave(3000, 110));

  // Two seconds each, small: they are scaled to their window.
  constexpr int kFps = 2;
  for (const Placeholder& p : kPlaceholders) {
    const int w = 96, h = p.wide ? 54 : 60;
    m.write(kVideo + p.file,
            plat::make_avi(w, h, kFps, labelled_frames(w, h, 2 * kFps, p.top, p.bottom, p.file, ""),
                           false));
  }
}

}  // namespace demo
