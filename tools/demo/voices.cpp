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
// refusals at a locked place's border, what the character says of the objects of the ready
// game as the inventory window's slots are hovered, and the player's lines of the opening
// conversation.
const VoiceSet kPlayer = {
    "char.lst",
    {"_who.wav",   "84.wav",    "85.wav",      "86.wav",      "_no.wav",     "_nmpas.wav",
     "_guide.wav", "ploin.wav", "rfici.wav",   "_close.wav",  "jnvpas.wav",  "_clf.wav",
     "_pot.wav",   "_cal.wav",  "_pla.wav",    "_ometal.wav", "_5metal.wav", "_where.wav",
     "_why.wav",   "_malv.wav", "_whatdo.wav", "_moi.wav",    "_pmoi.wav",   "_nogo.wav"}};

// Orvandesse's greeting and answers in the opening conversation, each about as long as its pacing
// count says (0.36 s a count), so that his words show while he speaks.
const struct {
  const char* name;
  int count;
} kOrvandesse[] = {{"orv.wav", 4},   {"orv0.wav", 3},  {"orv1.wav", 5},     {"orv3.wav", 15},
                   {"orv4.wav", 7},  {"orv5.wav", 16}, {"_orvdrom.wav", 6}, {"orv9.wav", 3},
                   {"orv8.wav", 13}, {"orv10.wav", 3}};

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
  std::vector<std::string> orvandesse;
  for (const auto& v : kOrvandesse) {
    orvandesse.push_back(v.name);
    m.write(sound + "ORVAN\\" + v.name, plat::make_wave(v.count * 360, 150));
  }
  m.write_text(sound + "orvan.lst", orvandesse);
  const Interlocutor interlocutors[] = {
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
