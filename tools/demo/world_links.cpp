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
      {"PORTE", "labo"},      {"FIND5", "archer"},     {"FIND", "labo"},        {"FINC", "labo"},         {"DROMOS", "labo"},
      {"ENIGMA", "labo"},     {"OZMIRE", "labo"},
      {"RIVI", "eaux"},       {"BMW", "eaux"},
      {"VIRG", "virgin"},
      {"LIGU", "martin"},     {"MARTIN", "martin"},
      {"POIT", "stpaul"},
      // Saint-Paul's plan shows the SP scenes, which no row of the story places.
      {"SP", "stpaul"},
      {"COUHE", "marche"},
      {"MOTHE", "maxime"},    {"MAX", "maxime"},       {"LIVRE", "maxime"},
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
      // The house: the bicycle made ready, the siren.
      "C:\\ORVANDESSE\\mais23.bit",           "C:\\ORVANDESSE\\sound\\_velo.wav",
      "C:\\ORVANDESSE\\sound\\crack.wav",    "C:\\ORVANDESSE\\sound\\step1.wav",
      "C:\\ORVANDESSE\\sound\\siren.wav",
      // The castle's and the cliff's deaths.
      "C:\\ORVANDESSE\\chat123.bit",          "C:\\ORVANDESSE\\sound\\dar.wav",
      "C:\\ORVANDESSE\\sound\\blood.wav",    "C:\\ORVANDESSE\\BLOOD.bit",
      "C:\\ORVANDESSE\\CHAT223C.bit",         "C:\\ORVANDESSE\\sound\\darstep.wav",
      "C:\\ORVANDESSE\\sound\\red.wav",      "C:\\ORVANDESSE\\sound\\splash.wav",
      "D:\\OZMIRE\\chateau\\CHAT209b.bit",        "C:\\ORVANDESSE\\sound\\dardoor.wav",
      // The study's keyboard asking for the password.
      "C:\\ORVANDESSE\\sound\\_PASSW.WAV",
      // The house's television.
      "C:\\ORVANDESSE\\sound\\cassette.wav",  "C:\\ORVANDESSE\\sound\\vstop.wav",
      // The second visit's music.
      "C:\\ORVANDESSE\\sound\\moving.mid",
      // The living room's far side: the victim uncovered, the killer's frames and the escape's
      // music.
      "C:\\ORVANDESSE\\sound\\uncover.wav", "C:\\ORVANDESSE\\sound\\tension.mid",
      "C:\\ORVANDESSE\\pist011.bit",        "C:\\ORVANDESSE\\pist012.bit",
      "C:\\ORVANDESSE\\pist013.bit",        "C:\\ORVANDESSE\\pist014.bit",
      "C:\\ORVANDESSE\\pist015.bit",
      // Chapter 4: the Saint-Martin plan taken, the hole of Saint-Martin's stone.
      "D:\\OZMIRE\\chateau\\chat128A.bit",  "D:\\OZMIRE\\martin\\LIGU23B.bit",
      "D:\\OZMIRE\\martin\\LIGU23C.bit",    "D:\\OZMIRE\\martin\\LIGU23D.bit",
      "C:\\ORVANDESSE\\sound\\hole.wav",    "C:\\ORVANDESSE\\sound\\hole1.wav",
      "C:\\ORVANDESSE\\sound\\piege.wav",
      // Chapter 4: the archer's cave, its passage, its door and its lever.
      "C:\\ORVANDESSE\\sound\\poarc.wav",   "C:\\ORVANDESSE\\sound\\poarc1.wav",
      "C:\\ORVANDESSE\\sound\\levier1.wav",
      // Chapter 4: the blow at the castle and its frames; Darek in the cell.
      "C:\\ORVANDESSE\\sound\\hit.wav",     "C:\\ORVANDESSE\\sound\\assomer.wav",
      "C:\\ORVANDESSE\\sound\\tombkey.wav", "C:\\ORVANDESSE\\sound\\door03.wav",
      // Chapter 4: Igor's shadow in the castle.
      "D:\\OZMIRE\\chateau\\igorombre1.bit",
      // Chapter 4: Saint-Hermon's glass.
      "D:\\OZMIRE\\rouille\\verre.bit", "C:\\ORVANDESSE\\chat230.bit",
      "C:\\ORVANDESSE\\a2.bit",  "C:\\ORVANDESSE\\a21.bit", "C:\\ORVANDESSE\\a22.bit",
      "C:\\ORVANDESSE\\a23.bit", "C:\\ORVANDESSE\\a24.bit", "C:\\ORVANDESSE\\a25.bit",
      "C:\\ORVANDESSE\\a26.bit", "C:\\ORVANDESSE\\a27.bit", "C:\\ORVANDESSE\\a2a.bit",
      "C:\\ORVANDESSE\\a3.bit",  "C:\\ORVANDESSE\\a4.bit",  "C:\\ORVANDESSE\\a5.bit",
      // The car on the road.
      "C:\\ORVANDESSE\\sound\\_vernon.wav",   "C:\\ORVANDESSE\\sound\\creve.wav",
      // The scene of Le Cheval Blanc.
      "C:\\ORVANDESSE\\ani001.bit",           "C:\\ORVANDESSE\\sound\\pour.wav",
      "C:\\ORVANDESSE\\sound\\sortez.wav",
      // The video endings of the arrest at the castle and of the bad way.
      "C:\\ORVANDESSE\\video\\vallorgeArrest.avi", "C:\\ORVANDESSE\\video\\false.avi",
      "C:\\ORVANDESSE\\video\\last_arrest.avi",
      // The side trips: Igor's blow at the waters, the Morland object's close-up, Igor's cave,
      // the house plan taken.
      "C:\\ORVANDESSE\\sound\\igorbis.wav",  "D:\\OZMIRE\\morland\\mbig.bit",
      "C:\\ORVANDESSE\\sound\\tirigor.wav",  "D:\\OZMIRE\\archer\\ex_igor_tire.bit",
      "C:\\ORVANDESSE\\sound\\igoronfl.wav",   "C:\\ORVANDESSE\\sound\\scotch.wav",
      // Chapter 5: the blow at Saint-Hermon and the waking in its cell.
      "C:\\ORVANDESSE\\rouil30.bit",  "C:\\ORVANDESSE\\croche1.bit", "C:\\ORVANDESSE\\croche2.bit",
      "C:\\ORVANDESSE\\croche3.bit",  "C:\\ORVANDESSE\\rfad1.bit",   "C:\\ORVANDESSE\\rfad2.bit",
      "C:\\ORVANDESSE\\rfad3.bit",    "C:\\ORVANDESSE\\rfad4.bit",   "C:\\ORVANDESSE\\2R1.bit",
      "C:\\ORVANDESSE\\2R2.bit",      "C:\\ORVANDESSE\\2R3.bit",
      // Chapter 5: the word said at Darek's house (or the wrong one), the pentacle placed, the
      // pentagram's close-up.
      "C:\\ORVANDESSE\\sound\\zoi.wav", "C:\\ORVANDESSE\\sound\\ioz.wav", "C:\\ORVANDESSE\\sound\\g5.wav", "D:\\OZMIRE\\archer\\pentag.bit",
      // Chapter 5: the pentagon laid at FINC3 for the pentacle, and the video of that ending.
      "D:\\OZMIRE\\rouille\\FINC3FP.bit", "C:\\ORVANDESSE\\video\\pics.avi",
      // Chapter 5: the information centre's door to the laboratory and the door back.
      "C:\\ORVANDESSE\\IR031.bit",    "C:\\ORVANDESSE\\IR032.bit",   "C:\\ORVANDESSE\\IR033.bit",
      "C:\\ORVANDESSE\\sound\\ecuopen.wav", "C:\\ORVANDESSE\\zoomporte1.bit", "C:\\ORVANDESSE\\zoomporte2.bit",
      // The first key's blank frame, the stone rolled away, the cliff's view from MOTHE18A, the
      // statue of Sainte-Veronique moving, the cemetery's voice, the stones set in the market's
      // wall.
      "D:\\OZMIRE\\stpaul\\black.bit",        "C:\\ORVANDESSE\\sound\\roll.wav",
      "D:\\OZMIRE\\maxime\\MOTHE18E.bit",     "C:\\ORVANDESSE\\sound\\ecu0.wav",
      "D:\\OZMIRE\\vero\\VERO22BOUGE.BIT",    "C:\\ORVANDESSE\\sound\\ocim.wav",
      "C:\\ORVANDESSE\\sound\\toucher.wav",
      // The levers of ARCHER31, the pentagon's close-up.
      "D:\\OZMIRE\\archer\\ARCHER31B.bit",    "C:\\ORVANDESSE\\sound\\pasouvre.wav",
      "D:\\OZMIRE\\archer\\pentagon.bit",
      // The lead sphere's close-up and its place on the DROMOS.
      "D:\\OZMIRE\\labo\\plomb.bit",         "D:\\OZMIRE\\labo\\DROMOS1.bit",
      // The car beside the house: the voice of death at the seat, the tape recorder's sound and
      // its frame.
      "C:\\ORVANDESSE\\sound\\_mort.wav",       "C:\\ORVANDESSE\\sound\\magneto.wav",
      "D:\\OZMIRE\\maison\\bmw07a.bit",
      // The information centre's broadcasts on the study's television: its frame and voices.
      "D:\\OZMIRE\\maison\\cinfo.bit",        "C:\\ORVANDESSE\\sound\\info1.wav",
      "C:\\ORVANDESSE\\sound\\info2.wav",     "C:\\ORVANDESSE\\sound\\info3.wav",
      // Its question screen's sound, after the third broadcast.
      "C:\\ORVANDESSE\\sound\\document.wav",
      // The second key's drawer.
      "C:\\ORVANDESSE\\sound\\pbook.wav",    "D:\\OZMIRE\\chateau\\chat227c.bit",
      // The castle's rooms off the path: the crows of the ramparts, the book of the library and
      // its plant list; the archer's voice in his passage.
      "C:\\ORVANDESSE\\sound\\corb1.wav",    "C:\\ORVANDESSE\\sound\\corb3.wav",
      "C:\\ORVANDESSE\\sound\\tbook.wav",    "C:\\ORVANDESSE\\sound\\paper.wav",
      "C:\\ORVANDESSE\\sound\\archer.wav",
      // Off the places' ways: the river heard at RIVI13, the voice at the inn's ROGER12.
      "C:\\ORVANDESSE\\sound\\eau.wav",      "C:\\ORVANDESSE\\sound\\q1.wav",
      // Saint-Maxime's cliff: the slide down from the ledge MOTHE18B, its passage's frames and sound.
      "C:\\ORVANDESSE\\sound\\glisse.wav",   "C:\\ORVANDESSE\\sound\\maxopn.wav",
      "D:\\OZMIRE\\maxime\\MOTHE18P.bit",     "D:\\OZMIRE\\maxime\\MOTHE18S.bit",
  };
  return all;
}

const std::vector<WorldVoices>& world_voices() {
  static const std::vector<WorldVoices> all = {
      // list, speakers' folders, voices
      // The player's answers in the police interrogation.
      {"char.lst", {"MARI", "ALIC", "PAUL", "MARC"}, {"801.wav", "802.wav", "82.wav", "831.wav", "832.wav"}},
      // Chapter 4: Darek's lines in the castle cell, and the player's.
      {"dar.lst",  {"DAR"}, {"_d0.wav", "_d1.wav", "_d2.wav", "_d3.wav", "_d4.wav", "_d5.wav"}},
      {"char.lst", {"MARI", "ALIC", "PAUL", "MARC"}, {"60.wav", "61.wav", "62.wav", "63.wav", "64.wav"}},
      // The police's lines.
      {"pol.lst",  {"POL"}, {"p0.wav", "p1.wav", "p2.wav", "p4.wav", "p5.wav", "p6.wav", "p7.wav"}},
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
      {"labo", "SALLEA",      "+", "SALLEA"},
      {"labo", "SALLE5Z",     "+", "SALLEA"},
      // Side trip in the laboratory: the flasks' shelf where Orvandesse's sphere waits, its
      // empty shelf, and the DROMOS where the sphere goes.
      {"labo", "ZOOMTFIOLES1", "+", "LABO2"},
      {"labo", "ZOOMTFIOLES", "+", "LABO2"},
      {"labo", "DROMOS",      "+", "LABO2"},
      {"labo", "DROMOS0",     "+", "DROMOS"},
      {"labo", "SALLEX",      "+", "SALLEA"},
      // Side trip in the laboratory, the disc's own zones stood in for: the bench's close view
      // ZOOMLABO2, opened (ZOOMLABO2O), and the book lying in it.
      {"labo", "ZOOMLABO2",   "+", "LABO1"},
      {"labo", "ZOOMLABO2O",  "+", "ZOOMLABO2"},
      {"labo", "BOOK",        "+", "ZOOMLABO2O"},
      // Saint-Maxime's book: its next page, the disc's own zone stood in for.
      {"maxime", "LIVRE02",   "+", "LIVRE01"},
      // The house: the characters' first scenes and the entrance, with the drawer of the map,
      // the bicycle and the hall of the first interlude around it.
      {"maison", "MAISON02",   "+", "MAISON03"},
      {"maison", "MAISON16",   "+", "MAISON02"},
      {"maison", "MAISIN01",   "+", "MAISON16"},
      {"maison", "SALON01",    "+", "MAISON16"},
      // Side trips in the house: the living room's table of the tarot, off SALON01.
      // Side trips in the house: the living room's table of the tarot and its camcorder, off
      // SALON01; the flasks' shelf above the landing; the bedroom's telephone; the house plan on
      // MAISIN20's shelf.
      {"maison", "SALON18",    "+", "SALON01"},
      {"maison", "CAMESCOPE",  "+", "SALON01"},
      {"maison", "SALON12",    "+", "SALON01"},
      {"maison", "TELEZOOM",   "+", "SALON12"},
      {"maison", "POT14A",     "+", "MAISON16"},
      {"maison", "POT14",      "+", "MAISON16"},
      {"maison", "MAISIN15",   "+", "MAISIN01"},
      {"maison", "CELLULAR",   "+", "MAISIN01"},
      {"maison", "MAX",        "+", "MAISIN20"},
      {"maison", "MAXVIDE",    "+", "MAISIN20"},
      {"maison", "STARTMA",    "+", "MAISON03"},
      {"maison", "STARTAL",    "+", "MAISON03"},
      {"maison", "PAUL1",      "+", "MAISON03"},
      {"maison", "MOTOMAISON", "+", "MAISON03"},
      {"maison", "MAISON03",   "+", "STARTMA"},
      {"maison", "TIROIR",     "+", "MAISON03"},
      {"maison", "MAISON24",   "+", "MAISON03"},
      {"maison", "MAISON05",   "+", "MAISON03"},
      {"maison", "GIRL1",      "+", "MAISON05"},
      {"cheval", "ROGER14",    "+", "ROGER11"},
      {"maison", "BUREAU08",   "+", "MAISON05"},
      {"maison", "MAISIN06",   "+", "BUREAU08"},
      {"maison", "PFO",        "+", "BUREAU08"},
      {"maison", "MAISIN20",   "+", "BUREAU08"},
      {"maison", "BUREAU18",   "+", "BUREAU08"},
      // The study and the rooms beyond it, off the desk BUREAU08: the study BUREAU01, its desk
      // BUREAU05 with the computer's keyboard, the photograph PF, the shelf BUREAU09, the pots
      // POT11, the book GRIM01 and its page GRIM04; the corridor BUREAU02 to the bedrooms
      // CHAMBRE2 and CHAMBRE3, the cupboard BUREAU21 and the neighbour's desk MAISIN04 with its
      // rooms MAISIN05 and MAISIN22; the workshop ATELI02 behind CHAMBRE2, and its rooms.
      {"maison", "BUREAU01",   "+", "BUREAU08"},
      {"maison", "BUREAU05",   "+", "BUREAU01"},
      {"maison", "PF",         "-", "BUREAU05"},
      {"maison", "BUREAU09",   "+", "BUREAU05"},
      {"maison", "POT11",      "+", "BUREAU05"},
      {"maison", "GRIM01",     "+", "BUREAU01"},
      {"maison", "GRIM04",     "+", "GRIM01"},
      {"maison", "BUREAU02",   "+", "BUREAU01"},
      {"maison", "CHAMBRE3",   "+", "BUREAU02"},
      {"maison", "CHAMBRE2",   "+", "BUREAU02"},
      {"maison", "BUREAU21",   "+", "BUREAU02"},
      {"maison", "MAISIN04",   "+", "BUREAU02"},
      {"maison", "MAISIN05",   "+", "MAISIN04"},
      {"maison", "MAISIN22",   "+", "MAISIN04"},
      {"maison", "ATELI02",    "+", "CHAMBRE2"},
      {"maison", "ATELI06",    "+", "ATELI02"},
      {"maison", "ATELI07",    "+", "ATELI06"},
      {"maison", "ATELI07A",   "+", "ATELI06"},
      {"maison", "ATELI09",    "+", "ATELI02"},
      {"maison", "ATELI10",    "+", "ATELI09"},
      {"maison", "ATELI13",    "+", "ATELI02"},
      {"maison", "GREEN_MAISON", "+", "2MAIS06A"},
      {"maison", "2MAIS06A",   "+", "GREEN_MAISON"},
      {"maison", "MAISON09",   "+", "GREEN_MAISON"},
      {"maison", "2MAISP",     "+", "2MAIS08A"},
      {"maison", "2MAIS08A",   "+", "2MAISP"},
      {"maison", "2MAIS01A",   "+", "2MAIS08A"},
      {"maison", "ATELI03",    "+", "2MAIS01A"},
      {"maison", "BUREAU05F",  "+", "ATELI03"},
      {"maison", "MAISON27",   "+", "BUREAU05F"},
      // The house's far corridors and the living room's far side, off the entrance MAISON02's
      // upper strip: the corridors turn back the way they came (the second visit turns them to
      // the MAIS rooms), Alice's other first view STARTAL1 turns to her first one.
      {"maison", "MAISON06",   "+", "MAISON02"},
      {"maison", "MAISON11",   "+", "MAISON06"},
      {"maison", "MAISON13",   "+", "MAISON11"},
      {"maison", "MAISON17",   "+", "MAISON13"},
      {"maison", "MAISON19A",  "+", "MAISON13"},
      {"maison", "MAISON20",   "+", "MAISON17"},
      {"maison", "MAISON22",   "+", "MAISON20"},
      {"maison", "MAISON23",   "+", "MAISON22"},
      {"maison", "MAISON26",   "+", "MAISON23"},
      {"maison", "2MAIS01",    "+", "MAISON23"},
      {"maison", "2MAIS07",    "+", "MAISON06"},
      {"maison", "2MAIS07A",   "+", "2MAIS07"},
      {"maison", "SALON13",    "+", "MAISON02"},
      {"maison", "SALON14",    "+", "SALON13"},
      {"maison", "SALON15",    "+", "SALON14"},
      {"maison", "SALON16",    "+", "SALON14"},
      {"maison", "SALON17",    "+", "SALON14"},
      {"maison", "STARTAL1",   "+", "STARTAL"},
      // Every other place: the scene travel starts on turns to the place's entry, where the map
      // opens above the ground; the border scenes of the locked places are those first scenes.
      {"eaux",    "RIVI01",   "+", "RIVI02"},   {"eaux",    "RIVI02",   "+", "RIVI01"},
      {"stpaul",  "POIT1",    "+", "POIT2"},    {"stpaul",  "POIT2",    "+", "POIT1"},
      {"rouille", "2ROUI1",   "+", "ROUIL02"},  {"rouille", "ROUIL02",  "+", "2ROUI1"},
      {"morland", "CIMET01",  "+", "CIMET02"},  {"morland", "CIMET02",  "+", "CIMET01"},
      {"chateau", "CHAT101",  "+", "CHAT102"},  {"chateau", "CHAT102",  "+", "CHAT101"},
      {"cheval",  "ROGER10",  "+", "ROGER11"},  {"cheval",  "ROGER11",  "+", "ROGER10"},
      {"virgin",  "VIRGIN02", "+", "VIRGIN03"}, {"virgin",  "VIRGIN03", "+", "VIRGIN02"},
      {"maxime",  "MOTHE06",  "+", "MOTHE07"},  {"maxime",  "MOTHE07",  "+", "MOTHE06"},
      {"marche",  "COUHE01",  "+", "COUHE03"},  {"marche",  "COUHE03",  "+", "COUHE01"},
      {"vero",    "VERO1",    "+", "VERO1B"},   {"vero",    "VERO1B",   "+", "VERO1"},
      {"martin",  "LIGU01",   "+", "LIGU02"},   {"martin",  "LIGU02",   "+", "LIGU01"},
      {"martin",  "LIGU23",   "+", "LIGU02"},   {"martin",  "LIGU21",   "+", "LIGU02"},
      {"martin",  "LIGU23A",  "+", "LIGU21"},
      {"chateau", "CHAT123A", "+", "CHAT102"},  {"chateau", "CHAT123",  "+", "CHAT102"},
      {"chateau", "CHAT209A", "+", "CHAT102"},  {"chateau", "CHAT213",  "+", "CHAT102"},
      {"chateau", "CHAT223",  "+", "CHAT213"},  {"chateau", "CHAT203",  "+", "CHAT213"},
      // The castle's rooms off the path: the chalice's room CHAT209 (no turn there: its zones
      // lead out), the way to the cellar CHAT122 and the library CHAT221B beyond it, the stair
      // SCALAP off the hall, the room CHAT135 beyond CHAT133, the cell's corner PRISON5, and the
      // arrival after Saint-Hermon's blow CHAT101F with its corridor CHAT107.
      {"chateau", "CHAT209",  "+", "CHAT102"},  {"chateau", "CHAT122",  "+", "CHAT102"},
      {"chateau", "CHAT221B", "+", "CHAT122"},  {"chateau", "SCALAP",   "+", "CHAT113"},
      {"chateau", "CHAT135",  "+", "CHAT133"},  {"chateau", "PRISON5",  "+", "PRISON06"},
      {"chateau", "CHAT101F", "+", "CHAT102"},  {"chateau", "CHAT107",  "+", "CHAT101F"},
      {"maxime",  "MOTHE18A", "+", "MOTHE16"},
      // Off the places' ways, for the streets' pointers: the waters' streets RIVI10 to RIVI07,
      // Saint-Paul's POIT4, POIT5 and POIT12, the wood's VIRGIN08 and VIRGIN14, Sainte-Veronique's
      // VERO2, Morland's alleys CIMET03 to CIMET12 and the information centre's hall IR02 and
      // IR02B; each turns back towards its place's first scene or entry. Saint-Maxime's cliff
      // beyond MOTHE18A: the ledge MOTHE18B, whose turn MOTHE16 is safe (the ledge disarms the
      // fall), the foot of the cliff MOTHE09, MOTHE16 and MOTHE15 (MOTHE15E while the book waits).
      {"eaux",    "RIVI07",   "+", "RIVI01"},   {"eaux",    "RIVI10",   "+", "RIVI01"},
      {"eaux",    "RIVI13",   "+", "RIVI01"},   {"eaux",    "RIVI20",   "+", "RIVI01"},
      {"stpaul",  "POIT4",    "+", "POIT2"},    {"stpaul",  "POIT5",    "+", "POIT2"},
      {"stpaul",  "POIT12",   "+", "POIT2"},
      {"virgin",  "VIRGIN08", "+", "VIRGIN02"}, {"virgin",  "VIRGIN14", "+", "VIRGIN02"},
      {"vero",    "VERO2",    "+", "VERO1"},
      {"morland", "CIMET03",  "+", "CIMET02"},  {"morland", "CIMET04",  "+", "CIMET02"},
      {"morland", "CIMET05",  "+", "CIMET02"},  {"morland", "CIMET06",  "+", "CIMET05"},
      {"morland", "CIMET07",  "+", "CIMET05"},  {"morland", "CIMET12",  "+", "CIMET05"},
      {"inter",   "IR02",     "+", "IR01B"},    {"inter",   "IR02B",    "+", "IR02"},
      {"maxime",  "MOTHE18B", "+", "MOTHE16"},  {"maxime",  "MOTHE09",  "+", "MOTHE16"},
      {"maxime",  "MOTHE16",  "+", "MOTHE15"},  {"maxime",  "MOTHE15",  "+", "MOTHE09"},
      {"maxime",  "MOTHE15E", "+", "MOTHE09"},
      // Chapter 4: the castle's courtyard, its hall, the cabinet of the Saint-Martin plan.
      {"archer",  "ARCHER20", "+", "GRO2"},
      {"archer",  "IMAGE01",  "+", "ARCHER20"}, {"archer",  "IMAGE",    "+", "IMAGE01"},
      {"archer",  "IMAGE00",  "+", "IMAGE"},    {"archer",  "FIND5",    "+", "IMAGE00"},
      {"chateau", "PRISON06", "+", "PRISON07"}, {"chateau", "PRISON07", "+", "PRISON06"},
      {"chateau", "CHAT309",  "+", "PRISON06"}, {"chateau", "CHAT305",  "+", "CHAT309"},
      {"chateau", "CHAT301",  "+", "CHAT309"},  {"chateau", "IGOROMBRE", "+", "CHAT309"},
      {"chateau", "CHAT109",  "+", "CHAT309"},
      {"chateau", "CHAT111",  "+", "CHAT301"},
      {"chateau", "ECU",      "+", "CHAT106"},  {"chateau", "ECU0",     "+", "ECU"},
      {"chateau", "ECU0L",    "+", "ECU"},      {"chateau", "ECU0R",    "+", "ECU"},
      {"chateau", "ECU0VID",  "+", "ECU"},
      {"rouille", "ROUIL08",  "+", "2ROUI1"},   {"maxime",  "LIVRE01",  "+", "MOTHE06"},
      {"chateau", "CHAT106",  "+", "CHAT101"},  {"chateau", "CHAT113",  "+", "CHAT106"},
      {"chateau", "CHAT127",  "+", "CHAT113"},
      // Scenes shown from two places, written in each: Morland's drawer seen from the castle's
      // CHAT117A (above the hall CHAT113); the car BMW beside the house's MAISON15; the stele
      // passage from Saint-Martin's LIGU13 and LIGU35.
      {"chateau", "CHAT117A", "+", "CHAT113"},
      {"chateau", "TIRMARC",  "+", "CHAT117A"}, {"chateau", "TIRMARC0", "+", "CHAT117A"},
      {"maison",  "BMW02",    "+", "MAISON15"}, {"maison",  "BMW04",    "+", "MAISON15"},
      {"maison",  "BMW05",    "+", "MAISON15"}, {"maison",  "BMW07",    "+", "BMW02"},
      {"martin",  "STELEPASS", "+", "LIGU13"},
      {"maison",  "MAISON15", "+", "MAISON02"},
      {"martin",  "LIGU17",   "+", "LIGU02"},   {"martin",  "LIGU13",   "+", "LIGU35"},
      {"martin",  "LIGU35",   "+", "LIGU13"},
      // Scenes the rules show that no table names: the later spheres offered on the laboratory's
      // shelf and the metals placed at the DROMOS, MAISON12's doors before the knock-out, the television's
      // question screen and the test card after a broadcast at BUREAU22.
      {"labo",    "DROMOS1",  "+", "DROMOS"},   {"labo",    "DROMOS2",  "+", "DROMOS"},
      {"labo",    "DROMOS3",  "+", "DROMOS"},   {"labo",    "DROMOS4",  "+", "DROMOS"},
      {"labo",    "ZOOMTFIOLES2", "+", "LABO2"}, {"labo",   "ZOOMTFIOLES3", "+", "LABO2"},
      {"labo",    "ZOOMTFIOLES4", "+", "LABO2"},
      {"maison",  "18",       "+", "MAISON12"}, {"maison",  "16",       "+", "MAISON12"},
      {"maison",  "tv_q01",   "+", "BUREAU22"}, {"maison",  "telemire", "+", "BUREAU22"},
      {"maison",  "BUREAU22", "+", "BUREAU08"},
      {"maison",  "MAISIN14", "+", "2MAISP"},
      {"chateau", "POLICE",   "+", "CHAT101"},  {"rouille", "2ROUI3",   "+", "ROUIL02"},  {"eaux",    "BMW05",    "+", "RIVI02"},  {"rouille", "ROUIL30A", "+", "ROUIL02"},
      // Side trips: the stones of the waters and Igor's blow at RIVI06; the cave of the archer
      // behind the tomb, where Igor waits, sleeps on the stones and guards the way out.
      {"eaux",    "RIVI28",   "+", "RIVI01"},   {"eaux",    "RIVI290",  "+", "RIVI01"},
      {"eaux",    "RIVI06",   "+", "RIVI01"},
      {"archer",  "EX_IGOR",  "+", "GRO2"},     {"archer",  "HIDE",     "+", "EX_IGOR"},
      {"archer",  "EXGROT",   "+", "HIDE"},     {"archer",  "ZOOMDORT", "+", "EXITGROT"},
      {"archer",  "DORT_PIERRES", "+", "ZOOMDORT"}, {"archer", "EXITGROT", "+", "ZOOMDORT"},
      // Side trips in the cave: the archers' passage's upper strip ARCHER3 and ARCHER1 beyond it;
      // the stones at Igor's feet as the pointers' table spells them, DORT_PIERRS, above the
      // stones DORT_PIERRES.
      {"archer",  "ARCHER3",  "+", "ARCHER20"}, {"archer",  "ARCHER1",  "+", "ARCHER3"},
      {"archer",  "DORT_PIERRS", "+", "ZOOMDORT"},
      // Chapter 5: Saint-Hermon's way to Darek's cell and the cell where the player wakes; Darek's
      // house with the stolen objects and the word that opens the way; the way beyond it to the
      // guardian; the information centre and its door to the laboratory; the fourth enigma's door.
      {"rouille", "ROUIL03",  "+", "ROUIL02"},  {"rouille", "ROUIL06",  "+", "ROUIL03"},
      {"rouille", "2R",       "+", "ROUIL03"},  {"rouille", "DAREK2",   "+", "ROUIL06"},
      {"rouille", "DAREK3O",  "+", "DAREK2"},   {"rouille", "DAREK3",   "+", "DAREK2"},
      {"rouille", "IOZ",      "+", "DAREK3"},
      {"rouille", "FINC1",    "+", "FINC2"},    {"rouille", "FINC2",    "+", "FINC1"},
      {"rouille", "FINC3",    "+", "FINC2"},    {"rouille", "FINC31",   "+", "FINC4"},
      {"rouille", "FINC4",    "+", "FINC31"},   {"rouille", "FINC5A",   "+", "FINC4"},
      {"rouille", "FINC5B",   "+", "FINC4"},    {"rouille", "CRETOUR",  "+", "FINC1"},
      {"rouille", "FINCR21",  "+", "FINC4"},    {"rouille", "FINC2A",   "+", "FINC1"},
      {"rouille", "FINCR1",   "+", "FINC1"},
      {"inter",   "IR01B",    "+", "IR03"},     {"inter",   "IR03",     "+", "IR01B"},
      {"inter",   "IR03B",    "+", "IR02C"},
      {"labo",    "SALLED",   "+", "SALLEA"},
      {"labo",    "SALLE5",   "+", "SALLEA"},
      {"archer",  "NOIR1",    "+", "HIDE"},     {"archer",  "EXITLOOK", "+", "HIDE"},
      {"archer",  "INGROTFOOT", "+", "HIDE"},
      {"archer",  "ARCHER31", "+", "ARCHER20"},
      {"chateau", "CHAT227",  "+", "CHAT113"},  {"chateau", "CHAT227B", "+", "CHAT131"},
      {"chateau", "CHAT131",  "+", "CHAT113"},  {"chateau", "CHAT133",  "+", "CHAT131"},
      // Side trips in the places: Saint-Paul's first key and the stone it rolls away, Saint-Maxime's
      // clue and book, the old market's stones and parchment, Sainte-Veronique's clue and statue,
      // Saint-Hermon's epitaph, the Virgin's river; the house's door where the shot sounds.
      {"stpaul",  "CLEF",     "+", "POIT1"},    {"stpaul",  "POIT6",    "+", "POIT1"},
      {"stpaul",  "POIT15",   "+", "POIT6"},    {"stpaul",  "POIT15BIS", "+", "POIT15"},
      // Side trip at Saint-Paul: the first scene's upper right, SP1 and SP2 beyond it.
      {"stpaul",  "SP1",      "+", "POIT1"},    {"stpaul",  "SP2",      "+", "SP1"},
      {"maxime",  "MOTHE32C", "+", "MOTHE07"},
      {"marche",  "COUHE08",  "+", "COUHE01"},  {"marche",  "COUHE14",  "+", "COUHE08"},
      {"marche",  "COUHE09",  "+", "COUHE01"},
      {"vero",    "VERO2B",   "+", "VERO1"},    {"vero",    "VERO22ZOOM", "+", "VERO1"},
      {"rouille", "ROUIL13",  "+", "ROUIL02"},
      {"rouille", "ROUIL14A", "+", "ROUIL13"},  {"rouille", "ROUIL14",  "+", "ROUIL13"},
      // Side trips in Saint-Hermon's streets and Saint-Martin's, off the story's path: the streets
      // turn back the way they came; the tobacconist's way TABACRET turns to the shop itself (the
      // rules turn it to the closed shop 2ROUI3F), LIGU05 to LIGU06, LIGU10's close view U1F.
      {"rouille", "ROUIL05",  "+", "2ROUI1"},   {"rouille", "ROUIL07",  "+", "ROUIL05"},
      {"rouille", "ROUIL11",  "+", "ROUIL07"},  {"rouille", "ROUIL12",  "+", "ROUIL05"},
      {"rouille", "2ROUI7",   "+", "ROUIL07"},  {"rouille", "ROUIL26",  "+", "ROUIL11"},
      {"rouille", "ROUIL01",  "+", "ROUIL03"},  {"rouille", "2ROUI3F",  "+", "2ROUI1"},
      {"martin",  "LIGU19",   "+", "LIGU02"},   {"martin",  "LIGU05",   "+", "LIGU06"},
      {"martin",  "LIGU06",   "+", "LIGU19"},   {"martin",  "LIGU08",   "+", "LIGU06"},
      {"martin",  "LIGU16",   "+", "LIGU08"},   {"martin",  "LIGU12",   "+", "LIGU16"},
      {"martin",  "LIGU29",   "+", "LIGU12"},   {"martin",  "LIGU10",   "+", "LIGU19"},
      {"martin",  "U1F",      "+", "LIGU10"},
      {"maison",  "MAISON08", "+", "MAISON03"},
      {"virgin",  "VIRGIN26", "+", "VIRGIN02"},
  };
  return all;
}

const std::vector<Link>& world_links() {
  static const std::vector<Link> all = {
      // folder, scene, zone, rectangle x1, y1, x2, y2, target, sound
      // The laboratory of the prologue: the room where Orvandesse waits, his chest, the way out
      // with its lock for the pentacle box, and the door that ends the prologue. The rules lead
      // LABO1's zone 4 to the way out as the story opens it.
      {"labo", "LABO1",       1, 200, 120, 440, 300, "LABO3",       "pas.wav"},
      {"labo", "LABO1",       2,  20, 300, 150, 470, "LABO2",       "0"},
      {"labo", "LABO1",       3, 460, 100, 580, 200, "ZOOMBIBLIO",  "0"},
      {"labo", "LABO1",       4, 460, 230, 580, 400, "porte00",     "pas.wav"},
      {"labo", "LABO1",       5,  60, 100, 180, 280, "COFFRELABO",  "pas.wav"},
      {"labo", "LABO1",       6, 200, 310, 440, 400, "SALLEA",      "pas.wav"},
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
      {"labo", "LABO_OUT",    2, 220, 150, 420, 400, "LABO_5",      "pas.wav"},
      // The pointers: the side zones that the cursor and arrow tables name, for the hover.
      {"labo", "LABO_OUT",    3, 440, 150, 580, 400, "LABO1",       "pas.wav"},

      // The rooms of the enigmas: the first one's door room, which also leads to the fifth room,
      // where a solved enigma opens the laboratory's way out.
      {"labo", "SALLEA",      1, 220, 150, 420, 370, "ENIGMA1",     "0"},
      {"labo", "SALLEA",      2,  20, 300, 150, 470, "LABO1",       "pas.wav"},
      {"labo", "SALLEA",      3, 460, 150, 580, 370, "SALLE5Z",     "pas.wav"},
      {"labo", "SALLE5Z",     1, 200, 150, 440, 400, "SALLEA",      "pas.wav"},
      // Side trip in the laboratory: once Orvandesse offers the sphere, LABO2's zone 2 (the
      // demo's room) shows it on the flasks' shelf ZOOMTFIOLES1, where a click takes it; the
      // empty shelf ZOOMTFIOLES leads on to the DROMOS, whose zone 1 is its empty place DROMOS0
      // (DROMOS and the metal once one is placed), where the sphere goes (anywhere).
      {"labo", "ZOOMTFIOLES1", 1, 200, 150, 440, 400, "LABO2",     "0"},
      {"labo", "ZOOMTFIOLES", 1,  60, 150, 180, 400, "DROMOS",      "pas.wav"},
      {"labo", "ZOOMTFIOLES", 2, 460, 150, 580, 400, "LABO2",       "0"},
      {"labo", "DROMOS",      1, 200, 150, 440, 400, "DROMOS0",     "0"},
      {"labo", "DROMOS",      2, 480, 150, 580, 400, "LABO2",       "pas.wav"},
      {"labo", "DROMOS0",     1, 480, 150, 580, 400, "DROMOS",      "0"},
      // Chapter 5: the fourth enigma's door room above the first one's, its door (zone 1) and the
      // way back; the demo's ENIGMA4 holds the device.
      {"labo", "SALLEA",      4, 220,  20, 420, 140, "SALLED",      "pas.wav"},
      {"labo", "SALLED",      1, 240, 120, 400, 400, "ENIGMA4",     "pas.wav"},
      {"labo", "SALLED",      2,  20, 300, 150, 470, "SALLEA",      "pas.wav"},
      // Chapter 5: the fifth room SALLE5, which the sphere set in its place opens, leads to SALLE5Z.
      {"labo", "SALLE5",      1, 200, 150, 440, 400, "SALLE5Z",     "pas.wav"},
      // Chapter 4: the third enigma's door room SALLEX, up on SALLEA's left (its zone 5), whose
      // zone 2 leads back.
      {"labo", "SALLEA",      5,  20,  70, 200, 140, "SALLEX",      "pas.wav"},
      {"labo", "SALLEX",      1, 240, 120, 400, 400, "SALLEX",      "0"},
      {"labo", "SALLEX",      2,  20, 300, 150, 470, "SALLEA",      "pas.wav"},
      // Side trip in the laboratory, the disc's own zones stood in for: LABO1's upper strip (its
      // zone 7) is the bench's close view ZOOMLABO2, whose zone opens it (ZOOMLABO2O); there the
      // book BOOK, whose zone leads back to LABO1.
      {"labo", "LABO1",       7, 200,  20, 440, 100, "ZOOMLABO2",   "0"},
      {"labo", "ZOOMLABO2",   1, 200, 150, 440, 400, "ZOOMLABO2O",  "0"},
      {"labo", "ZOOMLABO2O",  1, 200, 150, 440, 400, "BOOK",        "0"},
      {"labo", "BOOK",        1, 200, 150, 440, 400, "LABO1",       "0"},
      // The house. Its entrance keeps its zones on the ground, below the travel area.
      {"maison", "MAISON02",   1, 200, 150, 440, 400, "MAISON03", "pas.wav"},
      {"maison", "MAISON02",   2,  60, 150, 180, 400, "MAISON16", "pas.wav"},
      // Side trip: the entrance's upper strip, the locked door MAISON21 (its zone 3 does not
      // open; its zones lead back).
      {"maison", "MAISON02",   4, 200,  75, 440, 145, "MAISON21", "pas.wav"},
      // The upstairs landing where the attacker waits, the bedroom and the living room.
      {"maison", "MAISON16",   1,  60, 150, 300, 400, "MAISIN01", "pas.wav"},
      {"maison", "MAISON16",   2, 340, 150, 580, 400, "SALON01",  "pas.wav"},
      {"maison", "MAISON16",   3, 200, 310, 440, 400, "2MAISP",   "pas.wav"},
      {"maison", "MAISIN01",   1, 200, 150, 440, 400, "MAISON16", "pas.wav"},
      {"maison", "SALON01",    1, 200, 150, 440, 400, "MAISON16", "pas.wav"},
      // Side trips in the house, on the scenes' upper strips (y 75 to 145) where the path's zones
      // leave room: the living room's table SALON18 (any click opens the tarot) and camcorder
      // (any click plays it), whose turns lead back; the flasks' shelf POT14A above the landing,
      // whose zone 1 takes them and leads to the empty shelf POT14, where they go back; the
      // bedroom's telephone MAISIN15, which has a zone only while it rings, and its receiver
      // CELLULAR; the house plan MAX on MAISIN20's shelf, MAXVIDE once it is taken.
      {"maison", "SALON01",    2, 460, 150, 580, 400, "SALON18",  "pas.wav"},
      {"maison", "SALON01",    3,  60, 150, 180, 400, "CAMESCOPE", "pas.wav"},
      {"maison", "SALON18",    1, 200, 150, 440, 400, "SALON01",  "0"},
      {"maison", "CAMESCOPE",  1, 200, 150, 440, 400, "SALON01",  "0"},
      // SALON01's upper strip: its desk SALON12 with the note on Morland, whose right side is
      // the television TELEZOOM, empty, whose video leaves the player before MAISIN13.
      {"maison", "SALON01",    4, 200,  75, 440, 145, "SALON12",  "pas.wav"},
      {"maison", "SALON12",    1,  60, 150, 300, 400, "SALON01",  "pas.wav"},
      {"maison", "SALON12",    2, 340, 150, 580, 400, "TELEZOOM", "0"},
      {"maison", "TELEZOOM",   1, 200, 150, 440, 400, "SALON12",  "0"},
      {"maison", "MAISON16",   4, 200,  75, 440, 145, "POT14A",   "pas.wav"},
      {"maison", "POT14A",     1,  60, 150, 300, 400, "POT14",    "0"},
      {"maison", "POT14A",     2, 340, 150, 580, 400, "MAISON16", "pas.wav"},
      {"maison", "POT14",      1, 340, 150, 580, 400, "MAISON16", "pas.wav"},
      {"maison", "MAISIN01",   2, 200,  75, 440, 145, "MAISIN15", "pas.wav"},
      // The pointers: the bedroom's window and its way on, for the hover.
      {"maison", "MAISIN01",   3,  60, 150, 180, 400, "MAISIN01", "0"},
      {"maison", "MAISIN01",   4, 460, 150, 580, 400, "MAISON16", "pas.wav"},
      {"maison", "MAISIN15",   1, 200, 150, 440, 400, "CELLULAR", "0"},
      {"maison", "CELLULAR",   1, 200, 150, 440, 400, "MAISIN01", "0"},
      {"maison", "MAISIN20",   3, 200,  75, 440, 145, "MAX",      "0"},
      {"maison", "MAX",        1, 200, 150, 440, 400, "MAISIN20", "0"},
      {"maison", "MAXVIDE",    1, 200, 150, 440, 400, "MAISIN20", "0"},
      // The entrance's upper strip leads to the door MAISON08, where the attacker's door opens on
      // the way in and a click starts the shot's time; on to the landing, or back.
      {"maison", "MAISON03",   5, 200,  75, 440, 145, "MAISON08", "pas.wav"},
      {"maison", "MAISON08",   1,  60, 150, 300, 400, "MAISON16", "pas.wav"},
      {"maison", "MAISON08",   2, 340, 150, 580, 400, "MAISON03", "pas.wav"},
      // Its upper strip: the room MAISIN13 and the demo's stairs MAISON_ESCALIER, where the player
      // says she is not found yet (MAISIN13's zone 5, the stairs' zone 3).
      {"maison", "MAISON08",   3,  60,  75, 300, 145, "MAISIN13", "pas.wav"},
      {"maison", "MAISON08",   4, 340,  75, 580, 145, "MAISON_ESCALIER", "pas.wav"},
      {"maison", "STARTMA",    1, 200, 150, 440, 400, "MAISON03", "pas.wav"},
      {"maison", "STARTAL",    1, 200, 150, 440, 400, "MAISON03", "pas.wav"},
      {"maison", "PAUL1",      1, 200, 150, 440, 400, "MAISON03", "pas.wav"},
      {"maison", "MOTOMAISON", 1, 200, 150, 440, 400, "MAISON03", "pas.wav"},
      {"maison", "MAISON03",   1,  60, 360, 180, 405, "TIROIR",   "0"},
      {"maison", "MAISON03",   2, 200, 360, 320, 405, "MAISON24", "pas.wav"},
      {"maison", "MAISON03",   3, 340, 360, 460, 405, "MAISON05", "pas.wav"},
      {"maison", "MAISON03",   4, 480, 360, 580, 405, "STARTMA",  "pas.wav"},
      {"maison", "TIROIR",     1, 200, 150, 440, 400, "MAISON03", "0"},
      {"maison", "MAISON24",   1, 200, 150, 440, 400, "MAISON03", "0"},
      {"maison", "MAISON05",   1, 200, 150, 440, 400, "MAISON03", "pas.wav"},
      {"maison", "MAISON05",   2,  60, 150, 180, 400, "GIRL1",    "pas.wav"},
      {"maison", "MAISON05",   3, 460, 150, 580, 400, "BUREAU08", "pas.wav"},
      // The victim's room, her photograph (zone 1) and her note (zone 2); the study's desk.
      {"maison", "GIRL1",      1,  60, 150, 300, 400, "MAISON05", "0"},
      {"maison", "GIRL1",      2, 340, 150, 580, 400, "MAISON05", "0"},
      {"maison", "BUREAU08",   1,  60, 150, 180, 400, "MAISON05", "0"},
      {"maison", "BUREAU08",   2, 200, 150, 300, 400, "MAISIN06", "pas.wav"},
      {"maison", "BUREAU08",   3, 320, 150, 420, 400, "PFO",      "pas.wav"},
      {"maison", "BUREAU08",   4, 440, 150, 580, 400, "MAISIN20", "pas.wav"},
      // The television with its cassette, the PFO's photograph, the shelf of MAISIN20.
      {"maison", "MAISIN06",   1, 200, 150, 440, 400, "BUREAU08", "0"},
      {"maison", "PFO",        1, 200, 150, 440, 400, "BUREAU08", "0"},
      {"maison", "MAISIN20",   1,  60, 150, 300, 400, "BUREAU18", "pas.wav"},
      {"maison", "MAISIN20",   2, 340, 150, 580, 400, "BUREAU08", "0"},
      // The study's computer (zone 1, under its screen once it is on) and the way out.
      {"maison", "BUREAU18",   1, 100, 100, 440, 330, "BUREAU08", "0"},
      // The study and the rooms beyond it: the desk's upper left leads to the study BUREAU01,
      // whose zones are its desk BUREAU05, the corridor BUREAU02 (its right), the harp's room
      // MAISIN02 of the demo (with the CD player BUREAUCD and MAISIN03 beside it) and the book
      // GRIM01 (its upper strip). The desk BUREAU05: the photograph PF, the shelf BUREAU09, the
      // keyboard (zone 3, the password's sound while nothing is typed), the pots POT11, the way
      // back, the computer. Once the workshop is seen the study turns to CHAMBRE4, and after
      // the arrest its ways lead to the other views BUREAU01F and BUREAU05F.
      {"maison", "BUREAU08",   6,  60,  75, 180, 145, "BUREAU01", "pas.wav"},
      {"maison", "BUREAU01",   1,  60, 150, 180, 400, "BUREAU05", "0"},
      {"maison", "BUREAU01",   2, 460, 150, 580, 400, "BUREAU02", "pas.wav"},
      {"maison", "BUREAU01",   3, 200, 150, 440, 400, "MAISIN02", "pas.wav"},
      {"maison", "BUREAU01",   4, 200,  75, 440, 145, "GRIM01",   "0"},
      {"maison", "BUREAU05",   1,  60, 150, 140, 400, "PF",       "0"},
      {"maison", "BUREAU05",   2, 160, 150, 240, 400, "BUREAU09", "0"},
      {"maison", "BUREAU05",   3, 260, 150, 380, 400, "BUREAU05", "0"},
      {"maison", "BUREAU05",   4, 400, 150, 480, 400, "POT11",    "0"},
      {"maison", "BUREAU05",   5, 500, 150, 580, 400, "BUREAU01", "pas.wav"},
      {"maison", "BUREAU05",   6, 200,  75, 440, 145, "BUREAU18", "0"},
      {"maison", "PF",         1, 200, 150, 440, 400, "BUREAU05", "0"},
      {"maison", "BUREAU09",   1, 200, 150, 440, 400, "BUREAU05", "0"},
      {"maison", "POT11",      1, 200, 150, 440, 400, "BUREAU01", "pas.wav"},
      {"maison", "GRIM01",     1, 200, 150, 440, 400, "GRIM04",   "0"},
      {"maison", "GRIM01",     2, 460, 150, 580, 400, "BUREAU01", "pas.wav"},
      {"maison", "GRIM04",     1, 200, 150, 440, 400, "GRIM01",   "0"},
      // The corridor BUREAU02: the bedroom CHAMBRE3 (whose zone 2 is a look), the bedroom
      // CHAMBRE2 (its zone leads into the workshop once it is seen), the cupboard BUREAU21
      // (which turns to the pots once the flasks are held) and the neighbour's desk MAISIN04:
      // two zones, the third (the room MAISIN05) only once the computer's password is typed;
      // its zone 2 is the room MAISIN22, whose right leads back.
      {"maison", "BUREAU02",   1,  60, 150, 180, 400, "CHAMBRE3", "pas.wav"},
      {"maison", "BUREAU02",   2, 200, 150, 320, 400, "CHAMBRE2", "pas.wav"},
      {"maison", "BUREAU02",   3, 340, 150, 460, 400, "BUREAU21", "pas.wav"},
      {"maison", "BUREAU02",   4, 480, 150, 580, 400, "MAISIN04", "pas.wav"},
      {"maison", "CHAMBRE3",   1,  60, 150, 300, 400, "BUREAU02", "pas.wav"},
      {"maison", "CHAMBRE3",   2, 340, 150, 580, 400, "CHAMBRE3", "0"},
      {"maison", "CHAMBRE2",   1, 200, 150, 440, 400, "BUREAU02", "pas.wav"},
      {"maison", "BUREAU21",   1, 200, 150, 440, 400, "BUREAU02", "pas.wav"},
      {"maison", "MAISIN04",   1,  60, 150, 180, 400, "BUREAU02", "pas.wav"},
      {"maison", "MAISIN04",   2, 200, 150, 440, 400, "MAISIN22", "pas.wav"},
      {"maison", "MAISIN04",   3, 460, 150, 580, 400, "MAISIN05", "0"},
      {"maison", "MAISIN05",   1,  60, 150, 300, 400, "MAISIN04", "0"},
      {"maison", "MAISIN05",   2, 340, 150, 580, 400, "MAISIN05", "0"},
      {"maison", "MAISIN22",   1,  60, 150, 180, 400, "MAISIN04", "pas.wav"},
      {"maison", "MAISIN22",   2, 200, 150, 440, 400, "MAISIN22", "0"},
      {"maison", "MAISIN22",   3, 460, 150, 580, 400, "MAISIN04", "pas.wav"},
      // The workshop ATELI02, behind CHAMBRE2: the bench ATELI06, whose zone 1 is the back room
      // ATELI07 (ATELI07A once ATELI03 is seen), the shelf ATELI09 (one zone, its close-up
      // ATELI10, until ATELI10 is seen), the corner ATELI13 (which turns to ATELI07A once ATELI03
      // is seen), the way back, and on its upper strip the back room.
      {"maison", "ATELI02",    1,  60, 150, 180, 400, "ATELI06",  "pas.wav"},
      {"maison", "ATELI02",    2, 200, 150, 320, 400, "ATELI09",  "pas.wav"},
      {"maison", "ATELI02",    3, 340, 150, 460, 400, "ATELI13",  "pas.wav"},
      {"maison", "ATELI02",    4, 480, 150, 580, 400, "CHAMBRE2", "pas.wav"},
      {"maison", "ATELI02",    5, 200,  75, 440, 145, "ATELI07",  "pas.wav"},
      {"maison", "ATELI06",    1, 200, 150, 440, 400, "ATELI07",  "pas.wav"},
      {"maison", "ATELI06",    2, 460, 150, 580, 400, "ATELI02",  "pas.wav"},
      {"maison", "ATELI07",    1, 200, 150, 440, 400, "ATELI06",  "pas.wav"},
      {"maison", "ATELI07A",   1, 200, 150, 440, 400, "ATELI06",  "pas.wav"},
      {"maison", "ATELI09",    1, 200, 150, 440, 400, "ATELI10",  "0"},
      {"maison", "ATELI09",    2, 460, 150, 580, 400, "ATELI02",  "pas.wav"},
      {"maison", "ATELI10",    1, 200, 150, 440, 400, "ATELI09",  "0"},
      {"maison", "ATELI13",    1, 200, 150, 440, 400, "ATELI02",  "pas.wav"},
      // The second visit of the house, after the car on the road: the garden, and the hall
      // 2MAIS06A where the police wait.
      {"maison", "GREEN_MAISON", 1, 200, 150, 440, 400, "2MAIS06A", "pas.wav"},
      {"maison", "GREEN_MAISON", 2, 460, 150, 580, 400, "MAISON09", "pas.wav"},
      {"maison", "MAISON09",   1, 200, 150, 440, 400, "GREEN_MAISON", "pas.wav"},
      // The second visit's way through the house, from its first scene 2MAISP: the hall
      // 2MAIS08A (without zones while the knock-out stage is below 0: 2MAISP's zone 3 goes
      // upstairs too), the upstairs 2MAIS01A, the workshop ATELI03, the study's other desk
      // BUREAU05F (the second interlude) and MAISON27; the landing MAISON16 for the ambush.
      {"maison", "2MAISP",     1, 200, 150, 440, 400, "2MAIS08A", "pas.wav"},
      {"maison", "2MAISP",     2,  60, 150, 180, 400, "MAISON16", "pas.wav"},
      {"maison", "2MAISP",     3, 460, 150, 580, 400, "2MAIS01A", "pas.wav"},
      // Off the second visit's way in, its upper strip: the desk's drawer MAISIN14, whose zones
      // only a keen eye (Perception 80) sees, and nobody once the first key is taken.
      {"maison", "2MAISP",     4, 200,  75, 440, 145, "MAISIN14", "pas.wav"},
      {"maison", "MAISIN14",   1, 200, 150, 440, 400, "2MAISP",   "0"},
      {"maison", "2MAIS08A",   1, 200, 150, 440, 400, "2MAIS01A", "pas.wav"},
      {"maison", "2MAIS01A",   1, 200, 150, 440, 400, "ATELI03",  "pas.wav"},
      {"maison", "ATELI03",    1, 200, 150, 440, 400, "BUREAU05F", "pas.wav"},
      {"maison", "BUREAU05F",  1, 200, 150, 440, 400, "MAISON27", "pas.wav"},
      {"maison", "MAISON27",   1, 200, 150, 440, 400, "MAISON05", "pas.wav"},
      {"maison", "2MAIS06A",   1, 200, 150, 440, 400, "GREEN_MAISON", "pas.wav"},
      {"maison", "BUREAU18",   2, 500, 200, 620, 320, "BUREAU08", "pas.wav"},
      // Chapter 5: after the arrest MAISIN20's zone 1 is the study's other view BUREAU01F, whose
      // zone leads on to the computer.
      {"maison", "BUREAU01F",  1, 200, 150, 440, 400, "BUREAU18", "pas.wav"},
      // The pointers: the study's way back, for the hover.
      {"maison", "BUREAU01F",  2, 460, 150, 580, 400, "MAISIN20", "pas.wav"},
      // The house's far corridors, off the entrance's upper strip on the left (MAISON02's zone
      // 5): MAISON06, whose zone 1 leads back (to MAIS08 on the second visit), zone 2 on and zone
      // 3 to the landing 2MAIS07 (whose zone leads back, to 2MAISP on the second visit before its
      // last stage); the escape after the murder ends on the landing 2MAIS07A, which leads to
      // 2MAIS07. MAISON11 (its zone 2, on the left, back), MAISON13 (zone 2, its upper strip, a
      // look; zone 4 the side room MAISON19A), MAISON17 and MAISON20, whose zone 2 on the right
      // leads to MAISON22 and zone 3 to the back door MAISON26 (the workshop ATELI06 on the
      // second visit); MAISON22 (of whose two zones one stays once the bicycle is ready), MAISON23
      // and the room 2MAIS01, where the moving music starts; MAISON26 leads out to the entrance.
      {"maison", "MAISON02",   5,  60,  75, 180, 145, "MAISON06", "pas.wav"},
      {"maison", "MAISON06",   1, 200, 150, 440, 400, "MAISON02", "pas.wav"},
      {"maison", "MAISON06",   2, 460, 150, 580, 400, "MAISON11", "pas.wav"},
      {"maison", "MAISON06",   3,  60, 150, 180, 400, "2MAIS07",  "pas.wav"},
      {"maison", "2MAIS07",    1, 200, 150, 440, 400, "MAISON06", "pas.wav"},
      {"maison", "2MAIS07A",   1, 200, 150, 440, 400, "2MAIS07",  "pas.wav"},
      {"maison", "MAISON11",   1, 200, 150, 440, 400, "MAISON13", "pas.wav"},
      {"maison", "MAISON11",   2,  60, 150, 180, 400, "MAISON06", "pas.wav"},
      {"maison", "MAISON13",   1,  60, 150, 180, 400, "MAISON11", "pas.wav"},
      {"maison", "MAISON13",   2, 200,  75, 440, 145, "MAISON13", "0"},
      {"maison", "MAISON13",   3, 200, 150, 440, 400, "MAISON17", "pas.wav"},
      {"maison", "MAISON13",   4, 460, 150, 580, 400, "MAISON19A", "pas.wav"},
      {"maison", "MAISON19A",  1, 200, 150, 440, 400, "MAISON13", "pas.wav"},
      {"maison", "MAISON17",   1, 200, 150, 440, 400, "MAISON20", "pas.wav"},
      {"maison", "MAISON17",   2,  60, 150, 180, 400, "MAISON13", "pas.wav"},
      {"maison", "MAISON20",   1,  60, 150, 180, 400, "MAISON17", "pas.wav"},
      {"maison", "MAISON20",   2, 460, 150, 580, 400, "MAISON22", "pas.wav"},
      {"maison", "MAISON20",   3, 200, 150, 440, 400, "MAISON26", "pas.wav"},
      {"maison", "MAISON22",   1, 200, 150, 440, 400, "MAISON23", "pas.wav"},
      {"maison", "MAISON22",   2,  60, 150, 180, 400, "MAISON20", "pas.wav"},
      {"maison", "MAISON23",   1, 200, 150, 440, 400, "MAISON26", "pas.wav"},
      {"maison", "MAISON23",   2, 460, 150, 580, 400, "2MAIS01",  "pas.wav"},
      {"maison", "2MAIS01",    1, 200, 150, 440, 400, "MAISON23", "pas.wav"},
      {"maison", "MAISON26",   1, 200, 150, 440, 400, "MAISON02", "pas.wav"},
      // The living room's far side, off the entrance's upper strip on the right (MAISON02's zone
      // 6): SALON13, whose zone 1 on the right leads on to SALON14; there zone 2 leads to SALON15,
      // zone 3 to the covered shape SALON16, where the victim is uncovered, and zone 4, its upper
      // strip, to SALON17, where the killer waits once she is found. Their zones lead back.
      {"maison", "MAISON02",   6, 460,  75, 580, 145, "SALON13",  "pas.wav"},
      {"maison", "SALON13",    1, 460, 150, 580, 400, "SALON14",  "pas.wav"},
      {"maison", "SALON13",    2,  60, 150, 180, 400, "MAISON02", "pas.wav"},
      {"maison", "SALON14",    1,  60, 150, 180, 400, "SALON13",  "pas.wav"},
      {"maison", "SALON14",    2, 200, 150, 440, 400, "SALON15",  "pas.wav"},
      {"maison", "SALON14",    3, 460, 150, 580, 400, "SALON16",  "0"},
      {"maison", "SALON14",    4, 200,  75, 440, 145, "SALON17",  "0"},
      {"maison", "SALON15",    1, 200, 150, 440, 400, "SALON14",  "pas.wav"},
      {"maison", "SALON16",    1, 200, 150, 440, 400, "SALON14",  "0"},
      {"maison", "SALON17",    1, 200, 150, 440, 400, "SALON14",  "0"},
      // Alice's first scene STARTAL, its upper strip: her other first view STARTAL1, whose zone
      // leads into the entrance MAISON02.
      {"maison", "STARTAL",    2, 200,  75, 440, 145, "STARTAL1", "pas.wav"},
      {"maison", "STARTAL1",   1, 200, 150, 440, 400, "MAISON02", "pas.wav"},
      // The places: the first scene's zone leads to the entry (refused while the place is
      // locked), the entry's zone on its ground back to the first scene.
      {"eaux",    "RIVI01",   1, 200, 150, 440, 400, "RIVI02",   "pas.wav"},
      {"eaux",    "RIVI02",   1,  60, 360, 300, 405, "RIVI01",   "pas.wav"},
      {"eaux",    "RIVI02",   2, 340, 360, 580, 405, "BMW05",    "pas.wav"},
      // The road where Jean Vernon's car stands.
      {"eaux",    "BMW05",    1, 200, 150, 440, 400, "RIVI02",   "pas.wav"},
      // Side trips at the waters: RIVI01's sides lead to the ford RIVI28, whose stones lie in
      // RIVI29 (taken, it shows RIVI290), and to the bank RIVI06, where Igor waits for them.
      {"eaux",    "RIVI01",   2,  60, 150, 180, 400, "RIVI28",   "pas.wav"},
      {"eaux",    "RIVI01",   3, 460, 150, 580, 400, "RIVI06",   "pas.wav"},
      {"eaux",    "RIVI28",   1, 200, 150, 440, 400, "RIVI29",   "pas.wav"},
      {"eaux",    "RIVI290",  1, 200, 150, 440, 400, "RIVI01",   "pas.wav"},
      {"eaux",    "RIVI06",   1, 200, 150, 440, 400, "RIVI01",   "pas.wav"},
      // Off the waters' way, for the streets' pointers: RIVI01's upper strip is the street
      // RIVI10, whose right leads to RIVI20 and left to RIVI13, on to the waters' border RIVI07
      // (its zones refuse the player while the waters are closed; its turn goes).
      {"eaux",    "RIVI01",   4, 200,  75, 440, 145, "RIVI10",   "pas.wav"},
      {"eaux",    "RIVI10",   1, 340, 150, 580, 400, "RIVI20",   "pas.wav"},
      {"eaux",    "RIVI10",   2,  60, 150, 300, 400, "RIVI13",   "pas.wav"},
      {"eaux",    "RIVI20",   1,  60, 150, 300, 400, "RIVI10",   "pas.wav"},
      {"eaux",    "RIVI20",   2, 340, 150, 580, 400, "RIVI01",   "pas.wav"},
      {"eaux",    "RIVI13",   1, 200, 150, 440, 400, "RIVI07",   "pas.wav"},
      {"eaux",    "RIVI07",   1,  60, 150, 300, 400, "RIVI13",   "pas.wav"},
      {"eaux",    "RIVI07",   2, 340, 150, 580, 400, "RIVI01",   "pas.wav"},
      {"stpaul",  "POIT1",    1, 200, 150, 440, 400, "POIT2",    "pas.wav"},
      {"stpaul",  "POIT2",    1, 200, 360, 440, 405, "POIT1",    "pas.wav"},
      // Side trips at Saint-Paul: POIT1's sides lead to the first key (CLEF) and to the stone
      // POIT6, which the key rolls away (over 420..490, 310..395) onto POIT15 and the harp's
      // strip POIT15BIS.
      {"stpaul",  "POIT1",    2,  60, 150, 180, 400, "CLEF",     "pas.wav"},
      {"stpaul",  "POIT1",    3, 460, 150, 580, 400, "POIT6",    "pas.wav"},
      // POIT1's upper strip, POIT10, of whose three zones two stay once the first key is taken.
      {"stpaul",  "POIT1",    4, 200,  75, 440, 145, "POIT10",   "pas.wav"},
      {"stpaul",  "CLEF",     1, 200, 150, 440, 400, "POIT1",    "0"},
      {"stpaul",  "POIT6",    1,  60, 150, 180, 400, "POIT1",    "pas.wav"},
      {"stpaul",  "POIT15",   1, 200, 150, 440, 400, "POIT15BIS", "pas.wav"},
      {"stpaul",  "POIT15BIS", 1, 200, 150, 440, 400, "POIT1",   "pas.wav"},
      // Side trip at Saint-Paul: POIT1's upper right leads to SP1, on to SP2 and back.
      {"stpaul",  "POIT1",    5, 460,  75, 580, 145, "SP1",      "pas.wav"},
      {"stpaul",  "SP1",      1, 200, 150, 440, 400, "SP2",      "pas.wav"},
      {"stpaul",  "SP2",      1, 200, 150, 440, 400, "POIT1",    "pas.wav"},
      // Off Saint-Paul's way, for the streets' pointers: the entry's ground on the right is the
      // street POIT4, on to POIT5, whose middle leads to POIT12, its right back to POIT4 and its
      // left (a look) back to the entry; POIT12's left leads back to the entry.
      {"stpaul",  "POIT2",    2, 460, 360, 580, 405, "POIT4",    "pas.wav"},
      {"stpaul",  "POIT4",    1, 200, 150, 440, 400, "POIT5",    "pas.wav"},
      {"stpaul",  "POIT5",    1, 200, 150, 440, 400, "POIT12",   "pas.wav"},
      {"stpaul",  "POIT5",    2, 460, 150, 580, 400, "POIT4",    "pas.wav"},
      {"stpaul",  "POIT5",    3,  60, 150, 180, 400, "POIT2",    "0"},
      {"stpaul",  "POIT12",   1, 200, 150, 440, 400, "POIT5",    "pas.wav"},
      {"stpaul",  "POIT12",   2,  60, 150, 180, 400, "POIT2",    "pas.wav"},
      // Chapter 4: Saint-Martin's entry LIGU02 leads on (zone 2) to the stone LIGU23, whose hole
      // opens at a click; LIGU21 then leads (zone 3) to the hole LIGU23A, where the goblets wait.
      // LIGU21's zones 1 and 2 are Saint-Hermon's clues, looked at where the player stands.
      {"martin",  "LIGU02",   2, 460, 360, 580, 405, "LIGU23",   "pas.wav"},
      {"martin",  "LIGU23",   1, 200, 150, 440, 400, "LIGU21",   "pas.wav"},
      {"martin",  "LIGU21",   1,  60, 150, 200, 400, "LIGU21",   "0"},
      {"martin",  "LIGU21",   2, 220, 150, 420, 400, "LIGU21",   "0"},
      {"martin",  "LIGU21",   3, 440, 150, 580, 400, "LIGU02",   "pas.wav"},
      {"martin",  "LIGU23A",  1, 200, 150, 440, 400, "LIGU21",   "pas.wav"},
      // Side trip in Saint-Martin's streets, off the story's path: the entry's upper strip (zone 4)
      // leads to LIGU19, whose zone 2 is LIGU21 (the hole LIGU23A once it is open), its zone 1 the
      // street LIGU05, which turns to LIGU06. On from there, one street's zone to the next: LIGU06
      // (zone 1), LIGU08 (zone 4), LIGU16 (zone 2), LIGU12, LIGU29 (zone 1), LIGU10, whose zone is
      // its close view U1F and whose turn is LIGU19 again. The zones that look stay where they are.
      {"martin",  "LIGU02",   4, 200,  75, 440, 145, "LIGU19",   "pas.wav"},
      {"martin",  "LIGU19",   1,  60, 150, 300, 400, "LIGU05",   "pas.wav"},
      {"martin",  "LIGU19",   2, 340, 150, 580, 400, "LIGU21",   "pas.wav"},
      {"martin",  "LIGU05",   1, 200, 150, 440, 400, "LIGU19",   "pas.wav"},
      {"martin",  "LIGU06",   1,  60, 150, 300, 400, "LIGU08",   "pas.wav"},
      {"martin",  "LIGU06",   2, 340, 150, 580, 400, "LIGU19",   "pas.wav"},
      {"martin",  "LIGU08",   1,  60, 150, 170, 400, "LIGU06",   "pas.wav"},
      {"martin",  "LIGU08",   2, 190, 150, 300, 400, "LIGU08",   "0"},
      {"martin",  "LIGU08",   3, 320, 150, 430, 400, "LIGU06",   "pas.wav"},
      {"martin",  "LIGU08",   4, 450, 150, 580, 400, "LIGU16",   "pas.wav"},
      {"martin",  "LIGU16",   1,  60, 150, 300, 400, "LIGU16",   "0"},
      {"martin",  "LIGU16",   2, 340, 150, 580, 400, "LIGU12",   "pas.wav"},
      {"martin",  "LIGU12",   1, 200, 150, 440, 400, "LIGU29",   "pas.wav"},
      {"martin",  "LIGU29",   1,  60, 150, 300, 400, "LIGU10",   "pas.wav"},
      {"martin",  "LIGU29",   2, 340, 150, 580, 400, "LIGU29",   "0"},
      {"martin",  "LIGU10",   1, 200, 150, 440, 400, "U1F",      "0"},
      {"martin",  "U1F",      1, 200, 150, 440, 400, "LIGU10",   "0"},
      {"rouille", "2ROUI1",   1, 200, 150, 440, 400, "ROUIL02",  "pas.wav"},
      // Chapter 4: Saint-Hermon's first scene leads (zone 2) to ROUIL08, whose zone 3 is the
      // glass ROUIL21A.
      {"rouille", "2ROUI1",   2, 460, 150, 580, 400, "ROUIL08",  "pas.wav"},
      {"rouille", "ROUIL08",  1,  60, 150, 200, 400, "2ROUI1",   "pas.wav"},
      {"rouille", "ROUIL08",  2, 220, 150, 420, 400, "2ROUI1",   "pas.wav"},
      {"rouille", "ROUIL08",  3, 440, 150, 580, 400, "ROUIL21A", "0"},
      {"rouille", "ROUIL21",  1, 200, 150, 440, 400, "ROUIL08",  "0"},
      {"rouille", "ROUIL02",  1,  60, 360, 220, 405, "2ROUI1",   "pas.wav"},
      {"rouille", "ROUIL02",  2, 240, 360, 400, 405, "2ROUI3",   "pas.wav"},
      {"rouille", "ROUIL02",  3, 420, 360, 580, 405, "ROUIL30A", "pas.wav"},
      // Side trip at Saint-Hermon: the entry's upper strip leads to ROUIL13, whose zone leads to
      // the epitaph ROUIL14A, and once it is read to the tomb ROUIL14.
      {"rouille", "ROUIL02",  5, 200,  75, 440, 145, "ROUIL13",  "pas.wav"},
      {"rouille", "ROUIL13",  1, 200, 150, 440, 400, "ROUIL14A", "pas.wav"},
      {"rouille", "ROUIL14A", 1, 200, 150, 440, 400, "ROUIL13",  "0"},
      {"rouille", "ROUIL14",  1, 200, 150, 440, 400, "ROUIL02",  "pas.wav"},
      // The tobacco shop of Saint-Hermon, where the newspaper is bought.
      {"rouille", "2ROUI3",   1, 200, 150, 440, 400, "ROUIL02",  "pas.wav"},
      // Darek's house, entered too soon: the bad way.
      {"rouille", "ROUIL30A", 1, 200, 150, 440, 400, "ROUIL02",  "0"},
      // Side trips in Saint-Hermon's streets, off the story's path. The closed tobacco shop
      // 2ROUI3F (the first scene's zone 1 while the shop is not open) leads to the tobacconist's
      // way TABACRET. The first scene's left (zone 3) leads to ROUIL05, whose zone 3 is the close
      // view ROUIL12 and zone 2 the street ROUIL07; its zone 1 the close view 2ROUI7, its zone 2
      // ROUIL11, whose zone 2 is ROUIL26, on to ROUIL01 (the rules lead its zone to DAREK1 once
      // Darek has struck; otherwise it leads back to the first scene). ROUIL03's upper strip
      // (zone 3) leads to ROUIL01 too, and DAREK1 to Darek's house DAREK2.
      {"rouille", "2ROUI3F",  1, 200, 150, 440, 400, "TABACRET", "pas.wav"},
      {"rouille", "2ROUI1",   3,  60, 150, 170, 400, "ROUIL05",  "pas.wav"},
      {"rouille", "ROUIL05",  1,  60, 150, 220, 400, "2ROUI1",   "pas.wav"},
      {"rouille", "ROUIL05",  2, 240, 150, 400, 400, "ROUIL07",  "pas.wav"},
      {"rouille", "ROUIL05",  3, 420, 150, 580, 400, "ROUIL12",  "0"},
      {"rouille", "ROUIL12",  1, 200, 150, 440, 400, "ROUIL05",  "0"},
      {"rouille", "ROUIL07",  1,  60, 150, 300, 400, "2ROUI7",   "0"},
      {"rouille", "ROUIL07",  2, 340, 150, 580, 400, "ROUIL11",  "pas.wav"},
      {"rouille", "2ROUI7",   1,  60, 150, 220, 400, "ROUIL07",  "0"},
      {"rouille", "2ROUI7",   2, 240, 150, 400, 400, "ROUIL07",  "0"},
      {"rouille", "2ROUI7",   3, 420, 150, 580, 400, "ROUIL07",  "0"},
      {"rouille", "ROUIL11",  1,  60, 150, 300, 400, "ROUIL07",  "pas.wav"},
      {"rouille", "ROUIL11",  2, 340, 150, 580, 400, "ROUIL26",  "pas.wav"},
      {"rouille", "ROUIL26",  1, 200, 150, 440, 400, "ROUIL01",  "pas.wav"},
      {"rouille", "ROUIL01",  1, 200, 150, 440, 400, "2ROUI1",   "pas.wav"},
      {"rouille", "ROUIL03",  3, 200,  75, 440, 145, "ROUIL01",  "pas.wav"},
      {"rouille", "DAREK1",   1, 200, 150, 440, 400, "DAREK2",   "pas.wav"},
      // Chapter 5: from the entry (its zone 4, up on the left) to ROUIL03 and ROUIL06, where the
      // player is struck down once everything is known and carried; the cell 2R, out to ROUIL03.
      // After the blow ROUIL06 turns to Darek's house DAREK2 and its zone 2 leads to ROUIL30A.
      {"rouille", "ROUIL02",  4,  20,  20, 150, 120, "ROUIL03",  "pas.wav"},
      {"rouille", "ROUIL03",  1, 340, 150, 580, 400, "ROUIL06",  "pas.wav"},
      {"rouille", "ROUIL03",  2,  60, 150, 300, 400, "ROUIL02",  "pas.wav"},
      {"rouille", "ROUIL06",  1,  60, 150, 300, 400, "ROUIL03",  "pas.wav"},
      {"rouille", "ROUIL06",  2, 340, 150, 580, 400, "ROUIL03",  "pas.wav"},
      {"rouille", "2R",       1, 200, 150, 440, 400, "ROUIL03",  "pas.wav"},
      // Darek's house: DAREK2's zone leads to the stolen objects (DAREK3O, zone 1 takes them back)
      // and, once they are back, to DAREK3, where the word IOZ is read.
      {"rouille", "DAREK2",   1, 200, 150, 440, 400, "DAREK3O",  "pas.wav"},
      {"rouille", "DAREK3O",  1,  60, 150, 300, 400, "DAREK2",   "0"},
      {"rouille", "DAREK3O",  2, 340, 150, 580, 400, "DAREK2",   "0"},
      {"rouille", "DAREK3",   1,  60, 150, 300, 400, "IOZ",      "0"},
      {"rouille", "DAREK3",   2, 340, 150, 580, 400, "DAREK2",   "pas.wav"},
      {"rouille", "IOZ",      1, 200, 150, 440, 400, "DAREK3",   "0"},
      // Beyond Darek's house: the place of the pentacle FINC3, the way on FINC31 and FINC4, the
      // guardian's gate FINC5A (the pentagram opens it) and door FINC5B; the way back CRETOUR, and
      // FINCR21, which the rules lead to FINC31 once the pentacle is placed, as they lead FINC1 to
      // FINC2A and the way back FINCR1 to FINCR21.
      {"rouille", "FINC1",    1, 200, 150, 440, 400, "FINC2",    "pas.wav"},
      {"rouille", "FINC1",    2, 460, 150, 580, 400, "CRETOUR",  "pas.wav"},
      {"rouille", "CRETOUR",  1, 200, 150, 440, 400, "FINC1",    "pas.wav"},
      {"rouille", "FINC2",    1,  60, 150, 300, 400, "FINC1",    "pas.wav"},
      {"rouille", "FINC2",    2, 340, 150, 580, 400, "FINC3",    "pas.wav"},
      {"rouille", "FINC3",    1,  20, 300, 150, 400, "FINC2",    "pas.wav"},
      {"rouille", "FINC31",   1, 200, 150, 440, 400, "FINC4",    "pas.wav"},
      {"rouille", "FINC31",   2,  20, 150, 180, 400, "FINC2",    "pas.wav"},
      {"rouille", "FINC2A",   1, 200, 150, 440, 400, "FINCR1",   "pas.wav"},
      {"rouille", "FINCR1",   1, 200, 150, 440, 400, "FINC1",    "pas.wav"},
      {"rouille", "FINC4",    1, 200, 150, 440, 400, "FINC5A",   "pas.wav"},
      {"rouille", "FINCR21",  1, 200, 150, 440, 400, "FINC4",    "pas.wav"},
      {"rouille", "FINC5A",   1, 460, 150, 580, 400, "FINC4",    "pas.wav"},
      {"rouille", "FINC5B",   1, 200, 150, 440, 400, "FINC4",    "pas.wav"},
      // The information centre: its door IR03 leads back into the laboratory (PORTE00, whose door
      // ZOOMPORTE comes back to IR03B); IR03B's zone to the table's room IR02C.
      {"inter",   "IR01B",    1, 200, 150, 440, 400, "IR03",     "pas.wav"},
      {"inter",   "IR03",     1, 200, 150, 440, 400, "IR01B",    "pas.wav"},
      {"inter",   "IR03B",    1, 200, 150, 440, 400, "IR02C",    "pas.wav"},
      // Off the way to the table, for the hall's pointers: IR01B's right is the hall IR02, whose
      // middle is the table IR02D (before Orvandesse's warning the table is not ready), its left
      // back to IR01B and its right the hall's other side IR02B.
      {"inter",   "IR01B",    2, 460, 150, 580, 400, "IR02",     "pas.wav"},
      {"inter",   "IR02",     1, 220, 150, 420, 400, "IR02D",    "pas.wav"},
      {"inter",   "IR02",     2,  60, 150, 200, 400, "IR01B",    "pas.wav"},
      {"inter",   "IR02",     3, 440, 150, 580, 400, "IR02B",    "pas.wav"},
      {"inter",   "IR02B",    1,  60, 150, 300, 400, "IR02",     "pas.wav"},
      {"inter",   "IR02B",    2, 340, 150, 580, 400, "IR01B",    "pas.wav"},
      // Chapter 4: in the archer's cave, GRO2's zone 2 is the archers' passage ARCHER20, open to
      // a beginner, to IMAGE01 and the door IMAGE, whose lever (zone 2) lets the player through
      // to IMAGE00: the pentacle's hiding place FIND5A behind its zone 1, and the cave's exit
      // EXITGROT behind its zone 2, back to the cemetery.
      {"archer",  "GRO2",     1, 200, 150, 440, 370, "GRO1",     "pas.wav"},
      {"archer",  "GRO2",     2, 460, 150, 580, 370, "ARCHER20", "pas.wav"},
      {"archer",  "ARCHER20", 1, 200, 150, 440, 400, "IMAGE01",  "pas.wav"},
      {"archer",  "IMAGE01",  1, 200, 150, 440, 400, "IMAGE",    "pas.wav"},
      {"archer",  "IMAGE",    1,  60, 150, 300, 400, "IMAGE01",  "pas.wav"},
      {"archer",  "IMAGE",    2, 340, 150, 580, 400, "IMAGE00",  "pas.wav"},
      {"archer",  "IMAGE00",  1,  60, 150, 300, 400, "FIND5A",   "0"},
      {"archer",  "IMAGE00",  2, 340, 150, 580, 400, "EXITGROT", "pas.wav"},
      {"archer",  "FIND5",    1, 200, 150, 440, 400, "IMAGE00",  "0"},
      // Side trip in the archers' passage: ARCHER20's right side, the levers of ARCHER31 (zone 2
      // turns one, zone 3 pulls the other; zone 1 leads back).
      {"archer",  "ARCHER20", 2, 460, 150, 580, 400, "ARCHER31", "pas.wav"},
      {"archer",  "ARCHER31", 1,  60, 150, 180, 400, "ARCHER20", "pas.wav"},
      {"archer",  "ARCHER31", 2, 200, 150, 320, 400, "ARCHER31", "0"},
      {"archer",  "ARCHER31", 3, 340, 150, 580, 400, "ARCHER31", "0"},
      // Side trip in the archers' passage: its upper strip ARCHER3, whose right side is ARCHER1,
      // whose zone leads back to the passage.
      {"archer",  "ARCHER20", 3, 200,  75, 440, 145, "ARCHER3",  "pas.wav"},
      {"archer",  "ARCHER3",  1, 340, 150, 580, 400, "ARCHER1",  "pas.wav"},
      {"archer",  "ARCHER1",  1, 200, 150, 440, 400, "ARCHER20", "pas.wav"},
      {"morland", "CIMET01",  1, 200, 150, 440, 400, "CIMET02",  "pas.wav"},
      {"morland", "CIMET02",  1, 200, 360, 440, 405, "CIMET01",  "pas.wav"},
      // Side trips at the cemetery: the entry's left leads to Marc's drawer TIRMARC, where the
      // Morland object lies, its right to the tomb CIMET14 (the demo's own), which the object
      // opens onto the cave. The cave: past Igor (EX_IGOR's zone 1 is his shot, zone 2 the
      // hiding place), the sleeper's cave EXGROT, his stones (DORT_PIERRES) and the way out;
      // from the hiding place, the dark passage NOIR1 and the look-out EXITLOOK, which Igor
      // turns towards himself and his feet (INGROTFOOT) while he is there.
      {"morland", "CIMET02",  2,  60, 360, 180, 405, "TIRMARC",  "pas.wav"},
      {"morland", "CIMET02",  3, 460, 360, 580, 405, "CIMET14",  "pas.wav"},
      // Off the cemetery's way, for the alleys' pointers: the entry's upper strip is the alley
      // CIMET03, whose right leads on to CIMET04 and CIMET05, the crossing of the graves CIMET06
      // (a look), CIMET07 and CIMET12, which lead back to it.
      {"morland", "CIMET02",  4, 200,  75, 440, 145, "CIMET03",  "pas.wav"},
      {"morland", "CIMET03",  1, 460, 150, 580, 400, "CIMET04",  "pas.wav"},
      {"morland", "CIMET04",  1, 200, 150, 440, 400, "CIMET05",  "pas.wav"},
      {"morland", "CIMET05",  1,  60, 150, 170, 400, "CIMET06",  "0"},
      {"morland", "CIMET05",  2, 190, 150, 300, 400, "CIMET07",  "pas.wav"},
      {"morland", "CIMET05",  3, 340, 150, 450, 400, "CIMET12",  "pas.wav"},
      {"morland", "CIMET05",  4, 470, 150, 580, 400, "CIMET04",  "0"},
      {"morland", "CIMET06",  1, 200, 150, 440, 400, "CIMET05",  "0"},
      {"morland", "CIMET07",  1, 200, 150, 440, 400, "CIMET05",  "pas.wav"},
      {"morland", "CIMET12",  1,  60, 150, 300, 400, "CIMET05",  "0"},
      {"morland", "CIMET12",  2, 340, 150, 580, 400, "CIMET05",  "pas.wav"},
      {"archer",  "EX_IGOR",  1,  60, 150, 300, 370, "GRO2",     "pas.wav"},
      {"archer",  "EX_IGOR",  2, 340, 150, 580, 370, "HIDE",     "pas.wav"},
      {"archer",  "HIDE",     1, 200, 150, 440, 400, "EXGROT",   "pas.wav"},
      {"archer",  "HIDE",     2,  60, 150, 180, 400, "EXITLOOK", "pas.wav"},
      {"archer",  "HIDE",     3, 460, 150, 580, 400, "NOIR1",    "pas.wav"},
      {"archer",  "NOIR1",    1, 200, 150, 440, 400, "HIDE",     "pas.wav"},
      {"archer",  "EXITLOOK", 1, 200, 150, 440, 400, "EXITGROT", "pas.wav"},
      // The pointers: the look-out's way back, for the hover.
      {"archer",  "EXITLOOK", 2,  60, 150, 180, 400, "HIDE",     "pas.wav"},
      {"archer",  "INGROTFOOT", 1,  60, 150, 180, 400, "HIDE",   "pas.wav"},
      {"archer",  "INGROTFOOT", 2, 200, 150, 440, 400, "HIDE",   "pas.wav"},
      {"archer",  "INGROTFOOT", 3, 460, 150, 580, 400, "HIDE",   "pas.wav"},
      {"archer",  "EXGROT",   1, 200, 150, 440, 400, "ZOOMDORT", "pas.wav"},
      {"archer",  "ZOOMDORT", 1,  60, 150, 220, 400, "DORT_PIERRES", "0"},
      {"archer",  "ZOOMDORT", 2, 240, 150, 400, 400, "EXGROT",   "0"},
      {"archer",  "ZOOMDORT", 3, 420, 150, 580, 400, "EXGROT",   "0"},
      {"archer",  "DORT_PIERRES", 1,  60, 150, 300, 400, "ZOOMDORT", "0"},
      {"archer",  "DORT_PIERRES", 2, 340, 150, 580, 400, "ZOOMDORT", "0"},
      // The stones' upper strip: DORT_PIERRS, the stones as the pointers' table spells them; its
      // zone 1 leads back to them, its zone 2 to the sleeper.
      {"archer",  "DORT_PIERRES", 3, 200, 75, 440, 145, "DORT_PIERRS", "0"},
      {"archer",  "DORT_PIERRS", 1,  60, 150, 300, 400, "DORT_PIERRES", "0"},
      {"archer",  "DORT_PIERRS", 2, 340, 150, 580, 400, "ZOOMDORT", "0"},
      {"archer",  "EXITGROT", 1, 200, 150, 440, 400, "ZOOMDORT", "pas.wav"},
      {"chateau", "CHAT101",  1,  60, 150, 300, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT101",  2, 340, 150, 580, 400, "POLICE",   "pas.wav"},
      // Chapter 4: above the arrival scene's two ways, the courtyard CHAT106, where the police
      // wait on the first visit after the newspaper (its zone 1); its zone 2 the hall CHAT113,
      // whose zones lead back and to the cabinet CHAT127 (the plan CHAT128, after which its zones
      // are gone: the turn leads back).
      {"chateau", "CHAT101",  3,  60,  70, 580, 140, "CHAT106",  "pas.wav"},
      {"chateau", "CHAT106",  1,  60, 150, 300, 400, "CHAT101",  "pas.wav"},
      {"chateau", "CHAT106",  2, 340, 150, 580, 400, "CHAT113",  "pas.wav"},
      {"chateau", "CHAT113",  1,  60, 150, 200, 400, "CHAT106",  "pas.wav"},
      {"chateau", "CHAT113",  2, 220, 150, 420, 400, "CHAT127",  "pas.wav"},
      // The hall's right (CHAT113's zone 3) to CHAT117A, whose zone 3 the rules lead to Morland's
      // drawer, in the castle's folder too: a click there takes the object, as at the cemetery.
      // Its zone 1 is CHAT134 and its zone 2 CHAT117, whose zones Perception counts.
      {"chateau", "CHAT113",  3, 440, 150, 580, 400, "CHAT117A", "pas.wav"},
      {"chateau", "CHAT117A", 1,  60, 150, 200, 400, "CHAT134",  "pas.wav"},
      {"chateau", "CHAT117A", 2, 220, 150, 420, 400, "CHAT117",  "pas.wav"},
      {"chateau", "CHAT117A", 3, 440, 150, 580, 400, "TIRMARC",  "0"},
      {"chateau", "TIRMARC",  1, 200, 150, 440, 400, "CHAT117A", "0"},
      {"chateau", "TIRMARC0", 1, 200, 150, 440, 400, "CHAT117A", "0"},
      // The car beside the house: MAISON15's zone leads to BMW02 once BMW05 was seen; the car's
      // two looks, the seat BMW05 and the tape recorder BMW07.
      {"maison",  "MAISON02",   3, 460, 150, 580, 400, "MAISON15", "pas.wav"},
      {"maison",  "MAISON15",   1, 200, 150, 440, 400, "BMW05",    "pas.wav"},
      {"maison",  "BMW02",    1,  60, 150, 300, 400, "BMW05",    "0"},
      {"maison",  "BMW02",    2, 340, 150, 580, 400, "BMW07",    "0"},
      {"maison",  "BMW04",    1, 200, 150, 440, 400, "MAISON15", "0"},
      {"maison",  "BMW05",    1, 200, 150, 440, 400, "MAISON15", "0"},
      {"maison",  "BMW07",    1, 200, 150, 440, 400, "BMW02",    "0"},
      // Saint-Martin's entry LIGU02 leads left (its zone 3) to the switch LIGU17, whose click turns
      // it, on to LIGU13; turned, LIGU13's zone and LIGU35's turn lead to the stele passage.
      {"martin",  "LIGU02",   3,  60, 360, 180, 405, "LIGU17",   "pas.wav"},
      {"martin",  "LIGU17",   1, 200, 150, 440, 400, "LIGU13",   "0"},
      {"martin",  "LIGU13",   1, 200, 150, 440, 400, "LIGU02",   "pas.wav"},
      {"martin",  "LIGU35",   1, 200, 150, 440, 400, "LIGU02",   "pas.wav"},
      {"martin",  "STELEPASS", 1, 200, 150, 440, 400, "LIGU13",  "pas.wav"},
      {"labo",    "DROMOS1",  1, 200, 150, 440, 400, "DROMOS",   "0"},
      {"labo",    "DROMOS2",  1, 200, 150, 440, 400, "DROMOS",   "0"},
      {"labo",    "DROMOS3",  1, 200, 150, 440, 400, "DROMOS",   "0"},
      {"labo",    "DROMOS4",  1, 200, 150, 440, 400, "DROMOS",   "0"},
      {"labo",    "ZOOMTFIOLES2", 1, 200, 150, 440, 400, "LABO2", "0"},
      {"labo",    "ZOOMTFIOLES3", 1, 200, 150, 440, 400, "LABO2", "0"},
      {"labo",    "ZOOMTFIOLES4", 1, 200, 150, 440, 400, "LABO2", "0"},
      // The upstairs landing MAISON12 (the demo's) off the entrance's right top (MAISON03's zone
      // 6); before the ambush the rules lead its zones 1 and 2 to the doors "18" and "16".
      {"maison",  "MAISON03", 6, 460,  75, 580, 145, "MAISON12", "pas.wav"},
      {"maison",  "18",       1, 200, 150, 440, 400, "MAISON12", "pas.wav"},
      {"maison",  "16",       1, 200, 150, 440, 400, "MAISON12", "pas.wav"},
      // The study's television BUREAU22 above the desk BUREAU08 (its zone 5); the set is zone 2.
      {"maison",  "BUREAU08", 5, 200,  75, 440, 145, "BUREAU22", "pas.wav"},
      {"maison",  "BUREAU22", 1,  60, 150, 300, 400, "BUREAU08", "pas.wav"},
      {"maison",  "BUREAU22", 2, 340, 150, 580, 400, "BUREAU08", "0"},
      {"maison",  "tv_q01",   1, 200, 150, 440, 400, "BUREAU22", "0"},
      {"maison",  "telemire", 1, 200, 150, 440, 400, "BUREAU22", "0"},
      // Side trip in the castle: the hall's upper strip, the second key's drawer CHAT227 (taken
      // at a click, CHAT227B then only shows it gone; its turn leads on), the door CHAT131 that
      // the key opens (over 350..426, 240..360) onto CHAT133.
      {"chateau", "CHAT113",  4, 200,  75, 440, 145, "CHAT227",  "pas.wav"},
      {"chateau", "CHAT227",  1, 200, 150, 440, 400, "CHAT113",  "0"},
      {"chateau", "CHAT227B", 1, 200, 150, 440, 400, "CHAT113",  "0"},
      {"chateau", "CHAT131",  1,  60, 150, 180, 400, "CHAT113",  "pas.wav"},
      {"chateau", "CHAT133",  1, 200, 150, 440, 400, "CHAT113",  "pas.wav"},
      // Beyond the door: CHAT133's right leads to CHAT135 and its left is a look that stays; CHAT135's
      // left is a look, its right the way back.
      {"chateau", "CHAT133",  2, 460, 150, 580, 400, "CHAT135",  "pas.wav"},
      {"chateau", "CHAT133",  3,  60, 150, 180, 400, "CHAT133",  "0"},
      {"chateau", "CHAT135",  1,  60, 150, 300, 400, "CHAT135",  "0"},
      {"chateau", "CHAT135",  2, 340, 150, 580, 400, "CHAT133",  "pas.wav"},
      // The hall's upper left, the stair SCALAP, whose zone leads back.
      {"chateau", "CHAT113",  5,  60,  75, 180, 145, "SCALAP",   "pas.wav"},
      {"chateau", "SCALAP",   1, 200, 150, 440, 400, "CHAT113",  "pas.wav"},
      {"chateau", "CHAT127",  1, 200, 150, 440, 400, "CHAT128",  "0"},
      // Chapter 4: the castle cell. PRISON06 where the player wakes, PRISON07 whose zone 1 is the
      // search (it stays in the cell) and whose zone 2, once the key is found, the key PRISKEY.
      {"chateau", "PRISON06", 1, 200, 150, 440, 400, "PRISON07", "0"},
      {"chateau", "PRISON07", 1,  60, 150, 300, 400, "PRISON07", "0"},
      {"chateau", "PRISON07", 2, 340, 150, 580, 400, "PRISON06", "0"},
      // The cell's upper strip, its corner PRISON5: a look that stays (zone 1), the way back.
      {"chateau", "PRISON06", 2, 200,  75, 440, 145, "PRISON5",  "0"},
      {"chateau", "PRISON5",  1,  60, 150, 300, 400, "PRISON5",  "0"},
      {"chateau", "PRISON5",  2, 340, 150, 580, 400, "PRISON06", "0"},
      // Chapter 4: the way out of the cell, CHAT309: the wrong way CHAT308 (zone 1), the way
      // out CHAT305 (zone 2), where a click shows the screen of chapter 4, and Igor's corridor
      // CHAT108 (zone 3). CHAT305 leads back to the arrival scene.
      {"chateau", "CHAT309",  1,  60, 150, 200, 400, "CHAT308",  "pas.wav"},
      {"chateau", "CHAT309",  2, 220, 150, 420, 400, "CHAT305",  "pas.wav"},
      {"chateau", "CHAT309",  3, 440, 150, 580, 400, "CHAT108",  "pas.wav"},
      // Above CHAT309's ways (its zone 4), the stair CHAT301, whose zone leads to Igor's shadow
      // IGOROMBRE once the player is out of the cell; the shadow's zones, the corridor CHAT109,
      // whose zone 1 leads back to CHAT309 and whose zone 2 is Igor's shot once he was seen.
      {"chateau", "CHAT309",  4,  60,  70, 580, 140, "CHAT301",  "pas.wav"},
      {"chateau", "CHAT301",  1, 200, 150, 440, 400, "CHAT309",  "pas.wav"},
      // The stair's right, CHAT111, where Igor walks past once his shadow was seen.
      {"chateau", "CHAT301",  2, 460, 150, 580, 400, "CHAT111",  "pas.wav"},
      {"chateau", "CHAT111",  1, 200, 150, 440, 400, "CHAT301",  "pas.wav"},
      {"chateau", "IGOROMBRE", 1,  60, 150, 300, 400, "CHAT109", "pas.wav"},
      {"chateau", "IGOROMBRE", 2, 340, 150, 580, 400, "CHAT109", "pas.wav"},
      {"chateau", "CHAT109",  1,  60, 150, 300, 400, "CHAT309",  "pas.wav"},
      {"chateau", "CHAT109",  2, 340, 150, 580, 400, "CHAT309",  "pas.wav"},
      {"chateau", "CHAT305",  1, 200, 150, 440, 400, "CHAT101",  "pas.wav"},
      // Chapter 4: the shield, above the courtyard's ways (CHAT106's zone 3): ECU, whose zone 1
      // is its left view ECU0L, zone 3 its right view ECU0R, zone 2 the way back. A view's zone
      // 1 stays in it; ECU0L's zone 2 is the close view ECU0, where the shield opens.
      {"chateau", "CHAT106",  3,  60,  70, 580, 140, "ECU",      "pas.wav"},
      {"chateau", "ECU",      1,  60, 150, 200, 400, "ECU0L",    "0"},
      {"chateau", "ECU",      2, 220, 150, 420, 400, "CHAT106",  "pas.wav"},
      {"chateau", "ECU",      3, 440, 150, 580, 400, "ECU0R",    "0"},
      {"chateau", "ECU0L",    1,  60, 150, 300, 400, "ECU0L",    "0"},
      {"chateau", "ECU0L",    2, 340, 150, 580, 400, "ECU0",     "0"},
      {"chateau", "ECU0R",    1,  60, 150, 300, 400, "ECU0R",    "0"},
      {"chateau", "ECU0R",    2, 340, 150, 580, 400, "ECU0",     "0"},
      {"chateau", "ECU0",     1, 200, 150, 440, 400, "ECU",      "0"},
      // The close view's sides lead to the side views, as the expert's combination goes from one
      // to the other without a click on the shield itself, which would start its count again.
      {"chateau", "ECU0",     2,  60, 150, 180, 400, "ECU0L",    "0"},
      {"chateau", "ECU0",     3, 460, 150, 580, 400, "ECU0R",    "0"},
      {"chateau", "ECU0VID",  1, 200, 150, 440, 400, "ECU",      "0"},
      // The police waiting at the castle: an arrest.
      {"chateau", "POLICE",   1, 200, 150, 440, 400, "CHAT101",  "0"},
      {"chateau", "CHAT102",  1,  60, 360, 150, 405, "CHAT101",  "pas.wav"},
      {"chateau", "CHAT102",  2, 160, 360, 250, 405, "CHAT123A", "pas.wav"},
      {"chateau", "CHAT102",  3, 260, 360, 350, 405, "CHAT209A", "pas.wav"},
      {"chateau", "CHAT102",  4, 360, 360, 450, 405, "CHAT123",  "pas.wav"},
      {"chateau", "CHAT102",  5, 460, 360, 580, 405, "CHAT203",  "pas.wav"},
      // The castle's deaths: the pit behind CHAT123A's third zone, and the chalice of CHAT209A,
      // which the cellar (CHAT123's zone 2), the stairs (CHAT223, CHAT213's one zone while the
      // chalice is taken; its turn leads back) and the moat (CHAT203) do not forgive.
      {"chateau", "CHAT123A", 1,  60, 150, 180, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT123A", 2, 200, 150, 320, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT123A", 3, 340, 150, 580, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT123",  1,  60, 150, 300, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT123",  2, 340, 150, 580, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT209A", 1, 200, 150, 440, 400, "CHAT102",  "0"},
      {"chateau", "CHAT213",  1, 200, 150, 440, 400, "CHAT223",  "pas.wav"},
      {"chateau", "CHAT223",  1, 200, 150, 440, 400, "CHAT213",  "pas.wav"},
      {"chateau", "CHAT203",  1, 200, 150, 440, 400, "CHAT102",  "pas.wav"},
      // The entry's upper strip: the chalice's room CHAT209 (its zone 1 the chalice CHAT209A, its
      // zone 2 the way back), the way to the cellar CHAT122 (the rules turn it to the pit's
      // CHAT123A once the chalice is taken; its zone 2 the library CHAT221B, whose book and plant
      // list are looks that stay), and the ramparts CHAT103, where the crows call.
      {"chateau", "CHAT102",  6,  60,  75, 180, 145, "CHAT209",  "pas.wav"},
      {"chateau", "CHAT102",  7, 200,  75, 320, 145, "CHAT122",  "pas.wav"},
      {"chateau", "CHAT102",  8, 340,  75, 460, 145, "CHAT103",  "pas.wav"},
      {"chateau", "CHAT209",  1,  60, 150, 300, 400, "CHAT209A", "0"},
      {"chateau", "CHAT209",  2, 340, 150, 580, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT122",  1,  60, 150, 300, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT122",  2, 340, 150, 580, 400, "CHAT221B", "pas.wav"},
      {"chateau", "CHAT221B", 1,  60, 150, 300, 400, "CHAT221B", "0"},
      {"chateau", "CHAT221B", 2, 340, 150, 580, 400, "CHAT221B", "0"},
      // Chapter 5: the first arrival after Saint-Hermon's blow, CHAT101F: its left leads to the
      // entry CHAT102 (which the rules turn back to it), its right to the corridor CHAT107, whose
      // zone the rules hide after the blow.
      {"chateau", "CHAT101F", 1,  60, 150, 300, 400, "CHAT102",  "pas.wav"},
      {"chateau", "CHAT101F", 2, 340, 150, 580, 400, "CHAT107",  "pas.wav"},
      {"chateau", "CHAT107",  1, 200, 150, 440, 400, "CHAT101F", "pas.wav"},
      {"cheval",  "ROGER10",  1, 200, 150, 440, 400, "ROGER11",  "pas.wav"},
      {"cheval",  "ROGER11",  1,  60, 360, 300, 405, "ROGER10",  "pas.wav"},
      {"cheval",  "ROGER11",  2, 340, 360, 580, 405, "ROGER14",  "pas.wav"},
      // The inn's room, where the scene of Le Cheval Blanc plays once.
      {"cheval",  "ROGER14",  1, 200, 150, 440, 400, "ROGER11",  "pas.wav"},
      // Off the inn's way: the first scene's right is ROGER12, where the voice is heard.
      {"cheval",  "ROGER10",  2, 460, 150, 580, 400, "ROGER12",  "pas.wav"},
      {"virgin",  "VIRGIN02", 1, 200, 150, 440, 400, "VIRGIN03", "pas.wav"},
      {"virgin",  "VIRGIN03", 1, 200, 360, 440, 405, "VIRGIN02", "pas.wav"},
      // Side trip in the wood of the Virgin: the entry's upper strip leads to its river VIRGIN26
      // (where things are dipped over 75..440, 150..420).
      {"virgin",  "VIRGIN03", 2, 200,  75, 440, 145, "VIRGIN26", "pas.wav"},
      {"virgin",  "VIRGIN26", 1, 480, 150, 580, 400, "VIRGIN02", "pas.wav"},
      // Chapter 4: the Bois de la Vierge's first scene leads (zone 2) to its spring VIRGIN26.
      {"virgin",  "VIRGIN02", 2, 460, 150, 580, 400, "VIRGIN26", "pas.wav"},
      // Off the wood's way, for the paths' pointers: the first scene's left is the path VIRGIN08,
      // on to VIRGIN14, whose left leads back to it.
      {"virgin",  "VIRGIN02", 3,  60, 150, 180, 400, "VIRGIN08", "pas.wav"},
      {"virgin",  "VIRGIN08", 1, 200, 150, 440, 400, "VIRGIN14", "pas.wav"},
      {"virgin",  "VIRGIN14", 1,  60, 150, 180, 400, "VIRGIN08", "pas.wav"},
      {"virgin",  "VIRGIN14", 2, 200, 150, 440, 400, "VIRGIN02", "pas.wav"},
      {"virgin",  "VIRGIN14", 3, 460, 150, 580, 400, "VIRGIN02", "pas.wav"},
      {"maxime",  "MOTHE06",  1, 200, 150, 440, 400, "MOTHE07",  "pas.wav"},
      // Chapter 4: Saint-Maxime's first scene leads (zone 2) to the open book LIVRE01.
      {"maxime",  "MOTHE06",  2, 460, 150, 580, 400, "LIVRE01",  "pas.wav"},
      {"maxime",  "LIVRE01",  1, 200, 150, 440, 400, "MOTHE06",  "pas.wav"},
      // Saint-Maxime's book, the disc's own zone stood in for: the open book's right side (its
      // zone 2) turns to its next page LIVRE02, whose zone turns back.
      {"maxime",  "LIVRE01",  2, 460, 150, 580, 400, "LIVRE02",  "0"},
      {"maxime",  "LIVRE02",  1, 200, 150, 440, 400, "LIVRE01",  "0"},
      {"maxime",  "MOTHE07",  1,  60, 360, 300, 405, "MOTHE06",  "pas.wav"},
      {"maxime",  "MOTHE07",  2, 340, 360, 580, 405, "MOTHE18A", "pas.wav"},
      // Side trips at Saint-Maxime: the entry's upper strip leads to the clue MOTHE32C, whose
      // sides lead to the book's page LIVRE01 and to the book itself, MOTHE32E.
      {"maxime",  "MOTHE07",  3, 200,  75, 440, 145, "MOTHE32C", "pas.wav"},
      {"maxime",  "MOTHE32C", 1,  60, 150, 300, 400, "LIVRE01",  "0"},
      {"maxime",  "MOTHE32C", 2, 340, 150, 580, 400, "MOTHE32E", "0"},
      // The cliff path: turned towards the edge, MOTHE16, the player falls.
      {"maxime",  "MOTHE18A", 1, 200, 150, 440, 400, "MOTHE07",  "pas.wav"},
      // The cliff beyond: MOTHE18A's left is the ledge MOTHE18B (the pentagram opens its passage
      // over its ground, 235..360, 370..420), whose left leads back and whose right is the slide
      // down to the foot of the cliff MOTHE09, on to MOTHE15 (MOTHE15E while the book waits with
      // the objects back); MOTHE15's and MOTHE15E's left is MOTHE16, whose way climbs back to
      // the ledge; MOTHE15's right is the entry, MOTHE15E's the book's clue.
      {"maxime",  "MOTHE18A", 2,  60, 150, 180, 400, "MOTHE18B", "pas.wav"},
      {"maxime",  "MOTHE18B", 1,  60, 150, 220, 360, "MOTHE18A", "pas.wav"},
      {"maxime",  "MOTHE18B", 2, 400, 150, 580, 360, "MOTHE09",  "0"},
      {"maxime",  "MOTHE09",  1, 200, 150, 440, 400, "MOTHE15",  "pas.wav"},
      {"maxime",  "MOTHE16",  1, 200, 150, 440, 400, "MOTHE18B", "pas.wav"},
      {"maxime",  "MOTHE15",  1,  60, 150, 300, 400, "MOTHE16",  "pas.wav"},
      {"maxime",  "MOTHE15",  2, 340, 150, 580, 400, "MOTHE07",  "pas.wav"},
      {"maxime",  "MOTHE15E", 1,  60, 150, 300, 400, "MOTHE16",  "pas.wav"},
      {"maxime",  "MOTHE15E", 2, 340, 150, 580, 400, "MOTHE32C", "pas.wav"},
      {"marche",  "COUHE01",  1, 200, 150, 440, 400, "COUHE03",  "pas.wav"},
      // Side trips at the old market: COUHE01's sides lead to the clue COUHE08 and on to COUHE14,
      // and to the wall COUHE09 where the stones go (over 170..440, 200..350), which shows the
      // parchment COUHE09PARCH.
      {"marche",  "COUHE01",  2,  60, 150, 180, 400, "COUHE08",  "pas.wav"},
      {"marche",  "COUHE01",  3, 460, 150, 580, 400, "COUHE09",  "pas.wav"},
      {"marche",  "COUHE08",  1, 200, 150, 440, 400, "COUHE14",  "pas.wav"},
      {"marche",  "COUHE14",  1,  60, 150, 300, 400, "COUHE01",  "pas.wav"},
      {"marche",  "COUHE14",  2, 340, 150, 580, 400, "COUHE01",  "pas.wav"},
      {"marche",  "COUHE09",  1, 480, 150, 580, 400, "COUHE01",  "pas.wav"},
      {"marche",  "COUHE03",  1, 200, 360, 440, 405, "COUHE01",  "pas.wav"},
      {"vero",    "VERO1",    1, 200, 150, 440, 400, "VERO1B",   "pas.wav"},
      // Side trips at Sainte-Veronique: VERO1's sides lead to the clue VERO2B (its zone 2) and to
      // the statue VERO22ZOOM.
      {"vero",    "VERO1",    2,  60, 150, 180, 400, "VERO2B",   "pas.wav"},
      {"vero",    "VERO1",    3, 460, 150, 580, 400, "VERO22ZOOM", "pas.wav"},
      {"vero",    "VERO2B",   1,  60, 150, 300, 400, "VERO1",    "pas.wav"},
      {"vero",    "VERO2B",   2, 340, 150, 580, 400, "VERO1",    "pas.wav"},
      {"vero",    "VERO22ZOOM", 1, 200, 150, 440, 400, "VERO1",  "0"},
      {"vero",    "VERO1B",   1, 200, 360, 440, 405, "VERO1",    "pas.wav"},
      // Off Sainte-Veronique's way, for the streets' pointers: VERO1's upper strip is the street
      // VERO2, whose left leads on to VERO20.
      {"vero",    "VERO1",    4, 200,  75, 440, 145, "VERO2",    "pas.wav"},
      {"vero",    "VERO2",    1,  60, 150, 300, 400, "VERO20",   "pas.wav"},
      {"martin",  "LIGU01",   1, 200, 150, 440, 400, "LIGU02",   "pas.wav"},
      {"martin",  "LIGU02",   1, 200, 360, 440, 405, "LIGU01",   "pas.wav"},
  };
  return all;
}
// clang-format on

}  // namespace demo
