// What the computer's documents and its mail say: Jean Vernon's notes on the potion, in French,
// by the index of their entry in the documents' list.
#include <array>

#include "objects/computer.h"

namespace orv {
namespace {

// clang-format off
constexpr std::array<std::string_view, 10> kDocumentTexts = {
    // 0 Art.doc
    "Dans l'art chrétien, l'offrande interrompue revient sans cesse : le geste arrêté "
    "au dernier instant. Les mêmes peintres ont aussi montré le mariage de celui qui "
    "l'offrait.\r\n"
    "\r\n"
    "Fragment recopié :\r\n"
    "... quatre poudres, mêlées dans le \"Calice du Spectre\". Le rouge de la vierge "
    "est versé en dernier.",

    // 1 Ozm.doc
    "Le breuvage dont parlent les vieux textes n'a qu'un vrai nom : l'Ozmire de la Vie.\r\n"
    "\r\n"
    "L'ordre se trouve à Saint Hermon de la Rouille.",

    // 2 Utl.doc
    "Chaque plante est séchée à l'ombre, puis broyée au mortier jusqu'à n'être plus "
    "qu'une poudre fine.\r\n"
    "\r\n"
    "Les cinq poudres sont mêlées dans le \"Calice du Spectre\".\r\n"
    "L'essence vitale de la vierge est ajoutée à la fin.",

    // 3 Vt.doc
    "La basilique a traversé les siècles : bâtie, agrandie, relevée, visitée par des "
    "générations de pèlerins.\r\n"
    "\r\n"
    "Pour la suite, voir le texte sur St. Hermon de la Rouille.",

    // 4 vir.doc
    "A l'entrée du sanctuaire, la Salutation Angélique accueille celui qui entre.\r\n"
    "\r\n"
    "Quel lien entre Luc le Sage, le cryptographe, le calice et ce sanctuaire ?",

    // 5 jc.doc
    "Le voile de sainte Véronique garde l'empreinte d'un visage.\r\n"
    "\r\n"
    "Auprès de lui, une plante : HYPERICUM.",

    // 6 z3.doc
    "Saint Martin ramena à la vie un jeune disciple, dans une salle, devant la "
    "basilique.",

    // 7 z4.doc
    "1003 : le monastère est reconstruit.\r\n"
    "1204 : Eric de Vallorge trouve les cinq gobelets.",

    // 8 z5.doc
    "Darek lit \"l'essence vitale de la vierge\" comme son sang.\r\n"
    "Pour moi, la phrase désigne un lieu.\r\n"
    "\r\n"
    "Le livre de Luc le Sage devrait expliquer le chiffre.",

    // 9 darek
    "Darek,\r\n"
    "\r\n"
    "Je ne tuerai personne pour l'Ozmire. Aucune potion ne vaut une vie.\r\n"
    "N'y compte pas.\r\n"
    "\r\n"
    "Jean",
};

// The line breaks are written as \r\n, like those of the documents, for the multi-line box Email
// that shows them. design_computer puts the text there once; open_mail then only makes the box
// visible, so the wording does not depend on the state of the game.
constexpr std::string_view kMail =
    "Salut Jean,\r\n"
    "\r\n"
    "L'essence vitale de la vierge, c'est le sang. Je n'en doute plus.\r\n"
    "Et je tiens la jeune femme qui servira notre cause.\r\n"
    "\r\n"
    "//DAREK S. (CHATEAU de ST.MARC)//";
// clang-format on

}  // namespace

// Gives an empty view for an index outside the table, such as -1 or 10, so design_computer can ask
// for every Text2 box without knowing how many texts there are. Index 6 gives the Saint Martin
// note, which List1_Click shows under the title in row 6 of kDocuments; a text inserted in the
// middle would shift all later ones against their titles.
std::string_view document_text(int index) {
  return index >= 0 && index < static_cast<int>(kDocumentTexts.size()) ? kDocumentTexts[index]
                                                                       : std::string_view();
}

// The view refers to a constant that lasts as long as the program, so callers may keep it without
// copying.
std::string_view mail_text() { return kMail; }

}  // namespace orv
