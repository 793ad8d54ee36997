// The world's link table: where the zones of the story's path lead. The game's tables say which
// scene a rule looks at, not always where its zones go; these rows choose it, one zone a line.
#include "tools/demo/world.h"

namespace demo {

// clang-format off
const std::vector<PrefixPlace>& prefix_places() {
  static const std::vector<PrefixPlace> all = {
      // prefix of the scene's name, its place folder (the first that fits decides)
      {"2MAIS", "maison"},    {"MAIS", "maison"},      {"MOTOMAISON", "maison"}, {"GREEN_MAISON", "maison"},
      {"SALON", "maison"},    {"GIRL", "maison"},      {"CHAMBRE", "maison"},    {"BUREAU", "maison"},
      {"ATELI", "maison"},    {"GRIM", "maison"},      {"TIROIR", "maison"},     {"SAC", "maison"},
      {"POT", "maison"},      {"ARMOIRE", "maison"},   {"CAMESCOPE", "maison"},  {"TELEZOOM", "maison"},
      {"JARD", "maison"},     {"START", "maison"},     {"PAUL", "maison"},       {"FLIC", "maison"},
      {"STAIRS", "maison"},   {"PF", "maison"},        {"PP", "maison"},
      {"CHAT", "chateau"},    {"ECU", "chateau"},      {"SCALA", "chateau"},     {"COFFRELABO", "labo"},
      {"COFFRE", "chateau"},
      {"LABO", "labo"},       {"ZOOMDORT", "archer"},  {"ZOOM", "labo"},         {"SALLE", "labo"},
      {"PORTE", "labo"},      {"FIND", "labo"},        {"FINC", "labo"},         {"DROMOS", "labo"},
      {"ENIGMA", "labo"},     {"OZMIRE", "labo"},
      {"RIVI", "eaux"},       {"BMW", "eaux"},
      {"VIRG", "virgin"},
      {"LIGU", "martin"},     {"MARTIN", "martin"},
      {"POIT", "stpaul"},
      {"COUHE", "marche"},
      {"MOTHE", "maxime"},    {"MAX", "maxime"},
      {"ROGER", "cheval"},
      {"CIMET", "morland"},   {"TOMB", "morland"},     {"MOREAU", "morland"},    {"TIRMARC", "morland"},
      {"ROUIL", "rouille"},   {"2ROUI", "rouille"},    {"IMAROU", "rouille"},    {"DAREK", "rouille"},
      {"RFAD", "rouille"},
      {"ARCHER", "archer"},   {"EXGROT", "archer"},    {"EXITGROT", "archer"},   {"INGROT", "archer"},
      {"GRO", "archer"},      {"IMAGE", "archer"},     {"EX_IGOR", "archer"},    {"NOIR", "archer"},
      {"HIDE", "archer"},     {"DORT", "archer"},      {"IMPASSE", "archer"},
      {"VERO", "vero"},
      {"IR", "inter"},
  };
  return all;
}

const std::vector<const char*>& world_files() {
  static const std::vector<const char*> all = {
      // The laboratory of the prologue.
      "C:\\ORVANDESSE\\sound\\orv.wav",      "C:\\ORVANDESSE\\sound\\dromos.wav",
      "C:\\ORVANDESSE\\sound\\dromosmx.wav", "C:\\ORVANDESSE\\sound\\no5.wav",
      "C:\\ORVANDESSE\\sound\\xeno.wav",     "D:\\OZMIRE\\labo\\pentacoffre.bit",
  };
  return all;
}

const std::vector<LinkedScene>& world_scenes() {
  static const std::vector<LinkedScene> all = {
      // folder, scene, kind, turn scene
      // The laboratory of the prologue.
      {"labo", "LABO1",       "+", "LABO2"},
      {"labo", "COFFRELABO",  "+", "LABO1"},
      {"labo", "COFFRELABOO", "+", "LABO1"},
      {"labo", "COFFRELABOV", "+", "LABO1"},
      {"labo", "LABOXI",      "+", "LABO1"},
      {"labo", "LABOXIZ",     "+", "LABOXI"},
      {"labo", "LABO_5",      "+", "LABOXI"},
      {"labo", "LABO_5N",     "+", "LABOXI"},
      {"labo", "LABO_OUT",    "+", "LABO1"},
  };
  return all;
}

const std::vector<Link>& world_links() {
  static const std::vector<Link> all = {
      // folder, scene, zone, rectangle x1, y1, x2, y2, target, sound
      // The laboratory of the prologue: the room where Orvandesse waits, his chest, the way out
      // with its lock for the pentacle box, and the door that ends the prologue. The rules lead
      // LABO1's zone 4 to the way out as the story opens it.
      {"labo", "LABO1",       1, 200, 120, 440, 400, "LABO3",       "pas.wav"},
      {"labo", "LABO1",       2,  20, 300, 150, 470, "LABO2",       "0"},
      {"labo", "LABO1",       3, 460, 100, 580, 200, "ZOOMBIBLIO",  "0"},
      {"labo", "LABO1",       4, 460, 230, 580, 400, "porte00",     "pas.wav"},
      {"labo", "LABO1",       5,  60, 100, 180, 280, "COFFRELABO",  "pas.wav"},
      {"labo", "COFFRELABO",  1, 200, 150, 440, 400, "COFFRELABOO", "0"},
      {"labo", "COFFRELABO",  2,  60, 150, 180, 400, "LABO1",       "pas.wav"},
      {"labo", "COFFRELABOO", 1, 200, 150, 440, 400, "COFFRELABO",  "0"},
      {"labo", "COFFRELABOV", 1,  60, 150, 180, 400, "LABO1",       "pas.wav"},
      {"labo", "LABOXI",      1,  60, 150, 180, 400, "LABO1",       "pas.wav"},
      {"labo", "LABOXI",      2, 460, 150, 580, 400, "LABO2",       "pas.wav"},
      {"labo", "LABOXI",      3, 220, 150, 420, 400, "LABOXIZ",     "0"},
      {"labo", "LABOXIZ",     1,  60, 410, 580, 470, "LABOXI",      "0"},
      {"labo", "LABO_5",      1, 220, 150, 420, 400, "LABO1",       "0"},
      {"labo", "LABO_5N",     1, 220, 150, 420, 400, "LABO1",       "0"},
      {"labo", "LABO_OUT",    1,  60, 150, 180, 400, "LABO1",       "pas.wav"},
  };
  return all;
}
// clang-format on

}  // namespace demo
