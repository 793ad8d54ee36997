// The content of the credits: the people credited under each heading and the line of thanks.
// They are content supplied with the game, and this port has none to ship: the names are
// placeholders that name no one, and the thanks are our own. A release that has the real credits
// replaces this file and nothing else.
#include <string>
#include <vector>

#include "flow/generique.h"

namespace orv {

const std::vector<CreditedNames>& credited_names() {
  // clang-format off
  static const std::vector<CreditedNames> all = {
      {"IDEE ORIGINALE",                    {"Nom 1"}},
      {"SCENARIO",                          {"Nom 2", "Nom 3"}},
      {"PROGRAMMATION",                     {"Nom 4"}},
      {"IMAGES DE SYNTHESE ET GRAPHISMES",  {"Nom 5"}},
      {"DESSINS",                           {"Nom 6"}},
      {"DECORS ET MAQUETTE",                {"Nom 7"}},
      {"PHOTOS ET SEQUENCES VIDEO",         {"Nom 8", "Nom 9", "Nom 10", "Nom 11"}},
      {"INGENIEUR DU SON",                  {"Nom 12"}},
      {"MUSIQUE ORIGINALE",                 {"Nom 13", "Nom 14"}},
      {"ACTEURS",                           {"Nom 15", "Nom 16", "Nom 17", "Nom 18", "Nom 19", "Nom 20", "Nom 21", "Nom 22", "Nom 23", "Nom 24", "Nom 25", "Nom 26", "Nom 27"}},
      {"RELATION PRESSE",                   {"Nom 28", "Nom 29"}},
      {"ADMINISTRATION",                    {"Nom 30"}},
      {"TESTEURS",                          {"Nom 31", "Nom 32", "Nom 33", "Nom 34", "Nom 35"}},
      {"DIRECTION ARTISTIQUE",              {"Nom 36"}},
  };
  // clang-format on
  return all;
}

const char* credits_thanks() {
  return "Merci d'avoir joué, et à bientôt pour une autre aventure !";
}

}  // namespace orv
