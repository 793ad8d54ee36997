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

const std::vector<LinkedScene>& world_scenes() {
  static const std::vector<LinkedScene> all = {
      // folder, scene, kind, turn scene
  };
  return all;
}

const std::vector<Link>& world_links() {
  static const std::vector<Link> all = {
      // folder, scene, zone, rectangle x1, y1, x2, y2, target, sound
  };
  return all;
}
// clang-format on

}  // namespace demo
