// The voice lists of the data disc and a few voices for each speaker set: the player's four
// characters, Orvandesse, Darek and the police. Each set's voices have their own pitch, so that a
// listener can tell which set was staged.
#include <string>
#include <vector>

#include "tools/demo/demo_data.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

struct VoiceSet {
  const char* list;
  std::vector<const char*> names;
};

// Then the refusals of an object used where it does nothing, the voice without the map, the
// refusals at a locked place's border, and what the character says of the objects of the ready
// game as the inventory window's slots are hovered.
const VoiceSet kPlayer = {
    "char.lst",
    {"_who.wav", "84.wav", "85.wav", "86.wav", "_no.wav", "_nmpas.wav", "_guide.wav", "ploin.wav",
     "rfici.wav", "_close.wav", "jnvpas.wav", "_clf.wav", "_pot.wav", "_cal.wav", "_pla.wav",
     "_ometal.wav", "_5metal.wav"}};

struct Speaker {
  const char* folder;
  int pitch;
};

}  // namespace

void write_voices(const Machine& m, const std::string&, const std::string&) {
  const std::string sound = "D:\\OZMIRE\\SOUND\\";

  m.write_text(sound + kPlayer.list, {kPlayer.names.begin(), kPlayer.names.end()});
  for (const Speaker& who :
       {Speaker{"MARI", 520}, Speaker{"ALIC", 480}, Speaker{"PAUL", 220}, Speaker{"MARC", 180}}) {
    int length = 300;
    for (const char* name : kPlayer.names) {
      m.write(sound + who.folder + "\\" + name, plat::make_wave(length, who.pitch));
      length += 100;
    }
  }

  struct Interlocutor {
    VoiceSet set;
    Speaker speaker;
  };
  const Interlocutor interlocutors[] = {
      {{"orvan.lst", {"orv1.wav", "orv2.wav", "orv3.wav"}}, {"ORVAN", 150}},
      {{"dar.lst", {"dar1.wav", "dar2.wav"}}, {"DAR", 200}},
      {{"pol.lst", {"pol1.wav", "pol2.wav"}}, {"POL", 260}},
  };
  for (const Interlocutor& i : interlocutors) {
    m.write_text(sound + i.set.list, {i.set.names.begin(), i.set.names.end()});
    for (const char* name : i.set.names) {
      m.write(sound + i.speaker.folder + "\\" + name, plat::make_wave(500, i.speaker.pitch));
    }
  }
  // Deleted at the play screen's unload like the others; nothing stages it on this disc.
  m.write_text(sound + "jar.lst", {"jar1.wav"});
}

}  // namespace demo
