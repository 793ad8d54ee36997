// The chapter screens and the dialogue box: a short text, a picture and a sound for each of the
// chapters 0 to 5, the dialogue box's three background pictures, and a save slot at the castle's
// way out (CHAT305) one click before the screen of chapter 4.
#include <string>
#include <vector>

#include "engine/save_format.h"
#include "engine/state.h"
#include "platform/text.h"
#include "tools/demo/demo_data.h"
#include "tools/writers/images.h"
#include "tools/writers/media.h"

namespace demo {
namespace {

const std::string kDisc = "D:\\OZMIRE\\";
const std::string kInstall = "C:\\ORVANDESSE\\";

struct Chapter {
  const char* picture;  // on the disc; nullptr: the chapter uses a scene's picture
  const char* label;
  uint32_t top, bottom;
  std::vector<std::string> text;  // lines of the chapter's text
};

// clang-format off
const Chapter kChapters[] = {
    {"labo\\zoomtable.bit", "la table du laboratoire", 0xFF403020, 0xFF100804,
     {"Une voix vous a conduit jusqu'ici, parmi les fioles et les grimoires.",
      "",
      "Le vieil homme a disparu, mais sa table garde la trace de son travail : des notes, des poudres, un cercle tracé à la craie.",
      "",
      "Il faut comprendre ce qu'il cherchait avant que d'autres ne le trouvent."}},
    {nullptr, "", 0, 0,
     {"La maison est silencieuse.",
      "",
      "Sur le bureau, une carte annotée et des clés oubliées. Quelqu'un est passé avant vous et n'a pas tout emporté.",
      "",
      "Le voyage commence."}},
    {"labo\\salle5.bit", "la cinquième salle", 0xFF302050, 0xFF080418,
     {"La première énigme est résolue.",
      "",
      "Une porte s'est ouverte dans le laboratoire, et derrière elle une salle que personne n'avait vue depuis longtemps."}},
    {"end\\jail.bit", "la cellule", 0xFF303030, 0xFF080808,
     {"On vous a relâché, faute de preuves.",
      "",
      "Mais la police garde un œil sur vous, et le temps presse désormais."}},
    {"chateau\\priskey.bit", "la clé de la prison", 0xFF503820, 0xFF180c04,
     {"La clé a tourné dans la serrure.",
      "",
      "Le château dort encore. Ses couloirs mènent vers la sortie, et vers celui qui vous y a enfermé.",
      "",
      "Darek ne s'attend pas à vous revoir si tôt.",
      "",
      "Le vent souffle sur les remparts ; au loin, les lumières du village vacillent.",
      "",
      "Il reste peu de temps avant l'aube."}},
    {"rouille\\darek1.bit", "Darek", 0xFF502020, 0xFF180404,
     {"Vous vous réveillez dans le froid.",
      "",
      "Tout se jouera ici, entre les pierres de l'église en ruine."}},
};
// clang-format on

struct DialogPicture {
  const char* file;
  const char* who;
  uint32_t top, bottom;
};
const DialogPicture kDialogPictures[] = {
    {"dial\\a.bit", "Orvandesse", 0xFF302048, 0xFF080410},
    {"dial\\d.bit", "Darek", 0xFF402018, 0xFF100404},
    {"dial\\p.bit", "la police", 0xFF203040, 0xFF04080c},
};

std::string cp1252_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return plat::utf8_to_cp1252(text);
}

}  // namespace

void write_chapters(const Machine& m, const std::string&, const std::string&) {
  for (int n = 0; n <= 5; ++n) {
    const Chapter& c = kChapters[n];
    m.write(kDisc + "txt\\chapter" + std::to_string(n) + ".txt", cp1252_lines(c.text));
    if (c.picture) {
      Canvas picture = panel(390, 300, c.top, c.bottom, c.picture, 12);
      picture.text(20, 250, c.label, 14, 0xFFE0C080);
      m.write(kDisc + c.picture, plat::encode_bmp(picture.image));
    }
    m.write(kInstall + "sound\\chapt" + std::to_string(n) + ".wav",
            plat::make_wave(6000, 196 + 22 * n));
  }

  // The dialogue box's pictures: the interlocutor above, the band of the texts below.
  for (const DialogPicture& d : kDialogPictures) {
    Canvas picture = panel(800, 600, d.top, d.bottom, d.file, 14);
    picture.text(300, 160, d.who, 36, 0xFFE0C080);
    picture.frame(30, 390, 740, 180, 0xFF806040, 2);
    m.write(kDisc + d.file, plat::encode_bmp(picture.image));
  }

  // Slot 4: Marc at the castle's way out, the prison key used; the next click shows the screen
  // of chapter 4.
  orv::GameState s = house_game("MARC", {62, 58, 70, 50}, "CHAT305");
  s.place_dir = "D:\\ozmire\\chateau\\";
  s.scene_names[2] = "CHAT305";
  s.scene_kind = "+";
  s.prologue_done = -1;
  s.castle_escape_stage = 1;
  s.chapter_stage = 4;
  m.write(kInstall + "SAVE\\savegame4",
          plat::utf8_to_cp1252(orv::write_save_text(s, "Chapitre 4", "")));
}

}  // namespace demo
