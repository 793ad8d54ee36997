#include "story/conversation_tables.h"

namespace orv::conversations {
namespace {

// clang-format off

// The opening conversation in the laboratory, after his "Je vous attendais". No path from node 1
// reaches nodes 0, 2 or 7. After node 9's answer the kidnapping is seen; after node 10 the box
// closes and the laboratory's way out opens.
// node, choice, the player's line, voice, next, his answer, voice, count
constexpr NodeLine kOpening[] = {
    {1,  1, "Qui etes vous?",            "_who.wav",    3,  "Je suis l'Orvandesse et vous êtes dans mon laboratoire",                 "orv0.wav",     3},
    {1,  2, "Où suis-je?",               "_where.wav",  3,  "Je suis l'Orvandesse et vous êtes dans mon laboratoire",                 "orv1.wav",     5},
    {3,  1, "Pourquoi suis-je ici?",     "_why.wav",    4,  "Des vivants malveillants sont à la recherche de l'ozmire.Arrêtez-les",   "orv3.wav",     15},
    {4,  1, "Des vivants malveillants?", "_malv.wav",   5,  "Oui, Darek et Jean Vernon",                                              "orv4.wav",     7},
    {5,  1, "Que dois je faire?",        "_whatdo.wav", 6,  "Vous n'avez pas le choix. Vous devez partir à la recherche de l'ozmire", "orv5.wav",     16},
    {6,  1, "Aller sur place? moi?",     "_moi.wav",    8,  "Mon esprit vous accompagne dans cette quête",                            "_orvdrom.wav", 6},
    {8,  1, "Pourquoi moi?",             "_pmoi.wav",   9,  "Vous devrez repondre vous même à cette question",                        "orv9.wav",     3},
    {9,  1, "Je ne veux pas y aller",    "_nogo.wav",   10, "C'est à vous de proteger le secret.D'autres sont en danger.Regardez..",  "orv8.wav",     13},
    {10, 1, "Que dois je faire?",        "_whatdo.wav", -1, "Vous devez partir maintenant",                                           "orv10.wav",    3},
};

// The police interrogation: -1 arrests the player, -99 lets them go. The police voices play to
// their end, so the rows need no pacing count.
// node, choice, the player's line, voice, next, the police's answer, voice, count
constexpr NodeLine kPolice[] = {
    {0, 1, "Je suis innocent",                                "84.wav",  1,   "Pourquoi avez vous tué Veldrine Marsaune?",               "p6.wav", 0},
    {1, 1, "Je ne l'ai pas tué",                              "831.wav", 2,   "Donc vous la connaissiez",                                "p5.wav", 0},
    {1, 2, "Je ne connais pas cette personne",                "832.wav", 3,   "Pourtant des témoins vous ont vu rôder dans les parages", "p2.wav", 0},
    {2, 1, "Non",                                             "82.wav",  4,   "Des témoins vous ont vu avec elle",                       "p4.wav", 0},
    {3, 1, "Il est impossible qu'on m'ait vu auparavant...", "801.wav", -1,  "Vos dires seront facilement vérifiables...",              "p1.wav", 0},
    {3, 2, "Je peux les rencontrer?",                         "802.wav", -99, "Vous les renconterez bientôt. En attendant soyez...",     "p0.wav", 0},
    {4, 1, "Il est impossible qu'on m'ait vu auparavant...", "801.wav", -1,  "Vos dires seront facilement vérifiables...",              "p1.wav", 0},
};

// node, choice, who, the line they say instead
constexpr OtherWords kPoliceOtherWords[] = {
    {0, 1, Women, "Je suis innocente"},
};

// Orvandesse's single exchanges, the first row that holds: 1 and 2 at the guardian door, 3 the
// guardian with the book, 5 the mission, 12 the sphere hint by the laboratory's stage, 13 the
// death warning.
// kind, who, stage, his line, his voice, count, the reply, its voice
constexpr Exchange kExchanges[] = {
    {1,  Women,       kAnyStage, "Vous n'êtes pas prête",                                "sound\\ouxi.wav",     6, "Au révoir",                   "sound\\_aurev.wav"},
    {1,  Anyone,      kAnyStage, "Vous n'êtes pas prêt",                                 "sound\\ouxi.wav",     6, "Au révoir",                   "sound\\_aurev.wav"},
    {2,  Paul,        kAnyStage, "Cherchez d'abord le livre de Luc",                     "sound\\_lucorv.wav",  5, "Ok",                          "sound\\_ok.wav"},
    {2,  Anyone,      kAnyStage, "Cherchez d'abord le livre de Luc",                     "sound\\_lucorv.wav",  5, "Oui",                         "sound\\_oui.wav"},
    {3,  Paul,        kAnyStage, "Donnez-moi le livre de Luc",                           "sound\\_vivlion.wav", 2, "Ok",                          "sound\\_ok.wav"},
    {3,  Anyone,      kAnyStage, "Donnez-moi le livre de Luc",                           "sound\\_vivlion.wav", 2, "Oui",                         "sound\\_oui.wav"},
    {5,  Anyone,      kAnyStage, "Vous devez créer l'ozmire",                            "sound\\mission.wav",  8, "Ok",                          "sound\\_ok.wav"},
    {12, Anyone,      1,         "La Sphère n'est pas loin. Utilisez là judicieusement", "sound\\x.wav",        6, "Une sphère? Pourquoi faire?", "sound\\sphere1.wav"},
    {12, Anyone,      2,         "Vous êtes sur la voie de l'ozmire",                    "sound\\mission.wav",  8, "Ok",                          "sound\\_ok.wav"},
    {12, Anyone,      3,         "La vie, la mort... Vous devrez choisir",               "sound\\thanatos.wav", 7, "Ok",                          "sound\\_ok.wav"},
    {12, Anyone,      4,         "De l'ozmire votre vie dépend à présent",               "sound\\mission.wav",  8, "Ok",                          "sound\\_ok.wav"},
    {12, Anyone,      kAnyStage, "",                                                     "",                    0, "Ok",                          "sound\\_ok.wav"},
    {13, Paul | Marc, kAnyStage, "Vous devrez affronter la mort",                        "sound\\thanatos.wav", 7, "Oui",                         "sound\\_oui.wav"},
    {13, Anyone,      kAnyStage, "Vous devrez affronter la mort",                        "sound\\thanatos.wav", 7, "La mort?",                    "sound\\_lamort.wav"},
};

// Darek in the castle cell. His line 0 has no pacing: the box closes while he laughs.
// j, his line, count
constexpr DarekLine kDarekLines[] = {
    {5, "Tiens-toi tranquille!",                                         3},
    {4, "Tiens-toi tranquille! Si tu veux rester en vie",                8},
    {3, "Tu sortiras quand tu m'auras donné la suite de 5 chiffres",     12},
    {2, "Je serais bientôt éternel. Et plus personne ne m'en empêchera", 14},
    {1, "Crève dans ton trou!",                                          4},
    {0, "Ha.. Ha.. Ha..",                                                0},
};

// k, PAUL, MARC, MARI, ALIC
constexpr CellLine kCellLines[] = {
    {4, "Libère-moi tout de suite",  "Libèrez-moi immédiatement",            "Laissez-moi sortir", "Laissez-moi sortir"},
    {3, "Tu va faire ça tout seul?", "Assassin",                             "Je veux sortir",     "Rendez-moi mes affaires"},
    {2, "Tu peux rêver",             "Les 5 chiffres pourquoi faire?",       "Plutôt mourir",      "Allez vous faire soigner,psychopathe.."},
    {1, "Espèce de salaud",          "On verra bien",                        "Tu as déjà perdu",   "La police vous retrouvera"},
    {0, "On se reverra ordure",      "Vous allez sûrement mourir avant moi", "On verra bien",      "Vous êtes le mal en personne"},
};

// clang-format on

}  // namespace

bool says(Who who, std::string_view player_char) {
  if (who == Anyone) return true;
  const Who one = player_char == "MARI"   ? Marie
                  : player_char == "ALIC" ? Alice
                  : player_char == "PAUL" ? Paul
                  : player_char == "MARC" ? Marc
                                          : Who{0};
  return (who & one) != 0;
}

std::span<const NodeLine> opening() { return kOpening; }
std::span<const NodeLine> police() { return kPolice; }
std::span<const OtherWords> police_other_words() { return kPoliceOtherWords; }
std::span<const Exchange> exchanges() { return kExchanges; }
std::span<const DarekLine> darek_lines() { return kDarekLines; }
std::span<const CellLine> cell_lines() { return kCellLines; }

const Exchange* exchange_for(int kind, std::string_view player_char, int stage) {
  for (const Exchange& e : kExchanges) {
    if (e.kind == kind && says(e.who, player_char) && (e.stage == kAnyStage || e.stage == stage))
      return &e;
  }
  return nullptr;
}

const char* cell_line_for(const CellLine& line, std::string_view player_char) {
  if (player_char == "PAUL") return line.paul;
  if (player_char == "MARC") return line.marc;
  if (player_char == "MARI") return line.mari;
  if (player_char == "ALIC") return line.alic;
  return "";
}

}  // namespace orv::conversations
