/*
 * Turns the story's flags into the two pages of an in-game notebook window. Form_Load runs a table
 * of clue conditions, records the result in clue_on, stacks the lines that hold and then shows the
 * window. The right arrow picks a question and a remark from two further tables, where the first
 * row that holds wins; the left arrow displays again what clue_on recorded, without deciding anew.
 * The window is one reused object, so Form_Load has to reset its fields before the page turns read
 * them. In its flag fields -1 stands for true and 0 for false.
 */
#include "objects/notebook.h"

#include "engine/game.h"
#include "engine/scene_questions.h"
#include "engine/state.h"
#include "objects/computer.h"
#include "platform/app.h"
#include "platform/media.h"
#include "platform/text.h"

namespace orv {
namespace {

using namespace rules;

constexpr uint32_t kBlack = plat::rgb(0, 0, 0);
constexpr int kClueLeft = 213;
// With a spacing of 20, even thirteen stacked lines would put the last top at 60 + 12 * 20 = 300,
// above the arrows at 336.
constexpr int kFirstClueTop = 60;
constexpr int kClueSpacing = 20;

// Accepts the part anywhere in the scene name, unlike scene_is_trimmed, which needs the whole
// trimmed name to be equal.
bool scene_has(std::string_view part) { return plat::contains(current_scene(), part); }
bool scene_is_trimmed(std::string_view name) { return trimmed_scene() == name; }

// clang-format off

// line, text, on when
const ClueRow kClues[] = {
    {0,  "Note sur Morland (Maison de Vernon)",           [] { return g.morland_note_read == 1; }},
    {1,  "Cartes de Tarot. Bonne ordre : 1 4 2 5 3",      [] { return g.tarot_solved == -1; }},
    {2,  "Photo sur le cadavre de la fille",              [] { return g.victim_photo_seen == -1; }},
    {3,  "Note sur le cadavre de la jeune fille: OZMIRE", [] { return g.victim_note_read == -1 && g.second_password_known == 0; }},
    {4,  "Il me faudrait un moyen de transport",          [] { return g.vehicle_ready == 0 && g.victim_found == -1 && g.murder_done == -1; }},
    {5,  "Il me faudrait un guide de la région",          [] { return g.vehicle_ready == -1 && g.murder_done == -1 && g.map_found == 0 && g.victim_found == -1; }},
    {6,  "Mandragora, Rosa Gallica.. etc..  ",            [] { return g.plant_list_found == -1 && g.opt_expert_player != 0; }},
    {7,  "I, IV, II, V, III  (St.Hermon)",                [] { return g.rouil14a_seen == -1; }},
    {8,  "Plan (Maison de Vernon)",                       [] { return g.house_plan_taken == -1; }},
    {9,  "Plan St.Martin (Château)",                      [] { return g.martin_plan_taken == -1; }},
    {10, nullptr,                                         nullptr},
    {11, "Je devrais peut-être lire le journal",          [] { return g.second_visit_stage == 4 && g.journal_stage != 2; }},
    {12, "Darek et moi  sommes suspectés (Journal)",      [] { return g.journal_stage == 2 && g.rouille_knockout_done == 0; }},
};

// The question: row, key, when, question, the situation that replaces question 0. The scene is
// compared whole.
const NotebookRow kQuestions[] = {
    {1,  SceneContains("PRIS").in("CHATEAU"), nullptr,                                                             0,  "Comment sortir d'ici ?"},
    {2,  Place("CHATEAU"),  [] { return g.castle_escape_stage == 1 && g.goblets_held == 0; },                       0,  "Je devrais faire attention..."},
    {3,  AnyScene(),        [] { return g.book_taken == -1 && g.goblets_held == -1 && g.flasks_held == -1 && g.rouille_knockout_done == -1 && g.inter_reached == 0; }, 14, nullptr},
    {4,  AnyScene(),        [] { return g.rouille_knockout_done == -1; },                                           13, nullptr},
    {5,  Place("VIRGIN"),   [] { return g.glass_state != 2; },                                                      12, nullptr},
    {6,  Place("CHATEAU"),  [] { return g.chalice_taken == -1 && g.goblets_held == 0 && g.martin_plan_taken == 0; }, 11, nullptr},
    {7,  Scene("VEROZOI"),  nullptr,                                                                                9,  nullptr},
    {8,  Place("CHATEAU"),  [] { return g.castle_before_journal == -1; },                                           8,  nullptr},
    {9,  Place("CHATEAU"),  [] { return g.castle_escape_stage == 1; },                                              7,  nullptr},
    {10, Place("MORLAND"),  [] { return g.morland_object_taken == 0; },                                             6,  nullptr},
    {11, Place("ROUILLE"),  [] { return g.rouil14a_seen == -1; },                                                   5,  nullptr},
    {12, AnyScene(),        [] { return g.igor_wants_stones == -1 && g.stones_held == 0 && g.stones_placed == 0 && g.parchment_taken == 0 && (in_place("MARCHE") || in_place("EAUX") || in_place("CHATEAU")); }, 4, nullptr},
    {13, AnyScene(),        [] { return g.bureau08_seen == -1 && g.castle_before_journal == -1; },                  3,  nullptr},
    {14, Place("MAISON"),   [] { return g.pfo_seen == -1 && g.morland_object_taken == 0; },                         2,  nullptr},
    {15, AnyScene(),        [] { return g.flasks_held == -1 && g.castle_before_journal == -1; },                    1,  nullptr},
    {16, Place("MAISON"),   [] { return g.victim_found == -1 && g.murder_done == -1 && !(g.vehicle_ready == -1 && g.map_found == -1); }, 0, nullptr},
    {17, Place("MAISON"),   [] { return g.victim_found == 0; },                                                     0,  "Que dois-je faire ?"},
    // 18: otherwise no question, and the user page is empty.
};

// The remark: row, key, when, remark. A scene "is" a name once trimmed.
const NotebookRow kRemarks[] = {
    {1,  Place("CHATEAU"),  [] { return g.igor_shadow_seen == -1 && g.castle_escape_stage == 1; },                  12, nullptr},
    {2,  Place("CHATEAU"),  [] { return g.castle_escape_stage == 1 && g.goblets_held == 0; },                       11, nullptr},
    {3,  SceneContains("PRIS").in("CHATEAU"), nullptr,                                                             10, nullptr},
    {4,  AnyScene(),        [] { return scene_is_trimmed("EX_IGOR"); },                                             9,  nullptr},
    {5,  AnyScene(),        [] { return scene_is_trimmed("CHAT131") && g.key2_taken == 0; },                        8,  nullptr},
    {6,  AnyScene().outside({"CHATEAU"}), [] { return g.journal_stage == 2 && g.castle_before_journal == 0 && g.key2_taken == 0; }, 7, nullptr},
    {7,  AnyScene(),        [] { return scene_is_trimmed("2MAISP") && g.arrest_stage > 1; },                        6,  nullptr},
    {8,  AnyScene(),        [] { return scene_is_trimmed("ROUIL14"); },                                             5,  nullptr},
    {9,  Place("STPAUL"),   [] { return scene_has("LIVRESP"); },                                                    4,  nullptr},
    {10, Place("STPAUL"),   [] { return scene_is_trimmed("POIT6") && g.key1_taken == 0; },                          3,  nullptr},
    {11, Place("MAISON"),   [] { return g.second_password_known == -1; },                                           2,  nullptr},
    {12, AnyScene(),        [] { return g.victim_found == -1 && g.second_visit_allowed == -1 && g.vehicle_ready == 0; }, 1, nullptr},
    {13, Place("MAISON"),   [] { return g.victim_found == 0; },                                                     0,  nullptr},
    // 14: otherwise no remark.
};

// clang-format on

const NotebookRow* first_holding(std::span<const NotebookRow> table) {
  // Order decides between rows that hold together, so a narrow row must stand before a broader
  // one. In CHATEAU with castle_escape_stage 1 and goblets_held 0, question rows 2 and 9 both
  // hold; row 2 wins and row 9's entry 7 is not reached. A row without a condition rests on its
  // key alone.
  for (const NotebookRow& row : table)
    if (row.key.holds(0) && (!row.when || row.when())) return &row;
  // Null is an ordinary result: indx_data then leaves the user page empty, and indx_data0 leaves
  // the question without a remark.
  return nullptr;
}

}  // namespace

// The three accessors return views of the static tables, not copies, so callers see the rows in
// the order in which they are tried.
std::span<const ClueRow> clue_table() { return kClues; }
std::span<const NotebookRow> question_table() { return kQuestions; }
std::span<const NotebookRow> remark_table() { return kRemarks; }

// Not a plain query: for Marc it also changes the story state, so a second call with the same box
// gives null. Callers must keep the text from the first call.
const char* password_clue() {
  if (g.second_password_known == -1) return nullptr;
  // The emptiness test below uses this raw text, while the comparison uses the trimmed, upper-case
  // copy. Case and surrounding blanks therefore do not matter for a match, provided the password
  // table holds its word in upper case.
  const std::string& box = game().Text1.text();
  const std::string typed = plat::ucase(plat::trim(box));
  const bool first_password = typed == passwords().front().word;
  const bool beginner = g.opt_expert_player == 0;
  // A wrong word earns a hint for a beginner and nothing for an expert. An empty box skips this
  // branch and ends at the final null, whatever the level.
  if (!box.empty() && !first_password) return beginner ? "Il me faudrait un mot de passe" : nullptr;
  if (first_password && g.second_password_known == 0) {
    if (g.player_char == "MARC") {
      g.second_password_known = -1;
      return "Il y a un 2éme mot de passe (Veltra ?)";
    }
    // Other characters get at most a hint and the flag stays 0, so the hint comes back at later
    // openings as long as the first password is still in the box.
    return beginner ? "Il y a certainement un 2éme mot de passe" : nullptr;
  }
  return nullptr;
}

Notebook::Notebook()
    : plat::Form("Notebook"),
      Picture1(*this, "Picture1"),
      Label1(*this, "Label1", 0, 12, &Picture1),
      Label3(*this, "Label3", -1, &Picture1),
      Label2(*this, "Label2", -1, &Picture1),
      Label4(*this, "Label4", -1, &Picture1),
      Pilot_Left(*this, "Pilot_Left", -1, &Picture1),
      Pilot_Right(*this, "Pilot_Right", -1, &Picture1),
      Hand_Cur(*this, "Hand_Cur", -1, &Picture1),
      History(*this, "History", -1, &Picture1) {
  // The index is captured by value because the handler outlives this loop. Capturing the window's
  // address is sound as long as the window stays where it was built, which the static object in
  // notebook() ensures.
  Label1.for_each(
      [this](int i, plat::Label& line) { line.on_click = [this, i] { Label1_Click(i); }; });
  Picture1.on_click = [this] { Picture1_Click(); };
  Pilot_Left.on_click = [this] { Pilot_Left_Click(); };
  Pilot_Right.on_click = [this] { Pilot_Right_Click(); };
}

void Notebook::design() {
  // Borderless and maximised over the play screen, black, with its own pointer.
  move(0, 0, plat::kScreenWidth, plat::kScreenHeight);
  set_back_color(kBlack);
  set_mouse_pointer(plat::kPointerCustom);

  Picture1.move(0, 0, 640, 480);
  Picture1.set_back_color(kBlack);
  Picture1.set_mouse_pointer(plat::kPointerCustom);
  Picture1.set_visible(false);
  // The table drives the loop, so a label gets its look here through its row; clue.line must stay
  // within the control array's 0 to 12.
  for (const ClueRow& clue : kClues) {
    plat::Label& line = Label1(clue.line);
    line.set_left(kClueLeft);
    line.set_font("Arial", 7, true);
    line.set_fore_color(kBlack);
    line.opaque = false;
    line.alignment = plat::kAlignCenter;
    line.set_auto_size(true);
    if (clue.text) line.set_caption(clue.text);
    line.set_visible(false);
  }
  Label3.move(261, 54);
  Label3.set_font({"Arial", 8.25f, true, false, true});
  Label3.set_fore_color(plat::rgb(64, 64, 64));
  Label3.opaque = false;
  Label3.alignment = plat::kAlignCenter;
  Label3.set_auto_size(true);
  Label3.set_caption("Mémoire utilisateur");
  Label3.set_visible(false);
  for (plat::Label* text : {&Label2, &Label4}) {
    text->set_font("Arial", 8.25f);
    text->opaque = false;
    text->word_wrap = true;
    text->set_visible(false);
  }
  Label2.move(232, 80, 169, 50);
  Label4.move(232, 140, 169, 50);
  for (plat::Image* arrow : {&Pilot_Left, &Pilot_Right}) {
    arrow->stretch = true;
    arrow->set_width(57);
    arrow->set_height(41);
  }
  Pilot_Left.move(176, 336);
  Pilot_Right.move(408, 336);
  Hand_Cur.set_visible(false);
  History.set_visible(false);
}

// The tables refer to these texts by position, so inserting or moving one means renumbering the
// entries in kQuestions or kRemarks. Valid entries are 0 to 14 for questions and 0 to 12 for
// remarks. Filling the arrays again also restores question 0, which indx_data may have overwritten
// during an earlier opening.
void Notebook::initialize_data() {
  question = {"Qui a essayé de me tuer? Darek?",
              "Les poudres dans les pots de Vernon servent-elles à l'ozmire?",
              "Quel est le rapport entre Morland et la grotte de l' Archer?",
              "Quel est le rapport entre le Cheval Blanc et le Château?",
              "Pourquoi Igor s'intéresse t'il autant aux 3 pierres de St Marie?",
              "St Hermon doit avoir une importance primordiale dans cette histoire.",
              "Un cimetière banal, pourquoi Jean Vernon s'y intéressait-il?",
              "Je devrais peut-être revenir plus tard.",
              "Darek doit être chez lui.",
              "Darek m'a devancé. Qu'a t'il en sa possession ?",
              "L' Orvandesse me fait passer des épreuves, dans quel but?",
              "Est-ce le calice servant à l'ozmire ?",
              "Un petit bois paisible, Que cache t'il?",
              "Darek est mort, dois-je préparer l'ozmire ? Comment faire?",
              "Je dois apporter le livre de Luc à l' Orvandesse."};
  remark = {
      "Suis-je prisonnier d'un songe ou d'un cauchemar?",
      "C'est un carnage !",
      "Jean Vernon semble aimer Veltra.",
      "Il faut que j'ouvre cette grille.",
      "Je devrais trouver les éléments de l'ozmire avant Darek.",
      "Un épitaphe en chiffres romains. Trés curieux...",
      "La police est toujours là. Je devrais faire le tour de la maison.",
      "Si Darek est arrêté, je vais enfin pouvoir visiter le Château.",
      "La clef de cette porte doit être cachée quelque part.",
      "Igor est là, je devrais essayer de me cacher.",
      "Je suis prisonnier. Les gobelets, les pentacles et les pots de Vernon m'ont été volés.",
      "Il faut que je retrouve mes objets rapidement...",
      "Igor est là. Je dois me cacher."};
}

// Resets first, then decides the clues, then places them, and shows the window last, so the
// automatic page is complete when it appears.
void Notebook::Form_Load() {
  initialize_data();
  Label3.move(261, 54);
  Pilot_Left.move(176, 336);
  Pilot_Right.move(408, 336);
  for (plat::Image* arrow : {&Pilot_Left, &Pilot_Right}) {
    arrow->set_mouse_icon(Hand_Cur.picture());
    arrow->set_mouse_pointer(plat::kPointerCustom);
  }
  // Picture1 is a control of its own lying over the window, so it is given the window's pointer
  // picture explicitly.
  Picture1.set_mouse_icon(mouse_icon());
  // Left at true, this would make both arrows ignore their clicks.
  turning = false;

  auto_empty = -1;
  user_empty = -1;
  clue_last = 12;
  Label1.for_each([](int, plat::Label& line) {
    plat::FontRequest font = line.font();
    font.size_pt = 7;
    font.bold = true;
    line.set_font(font);
    line.set_fore_color(kBlack);
  });
  // The loop below sets entries to -1 but does not clear any, so a clue that no longer holds would
  // otherwise stay on from the previous opening.
  clue_on.fill(0);

  // Decided in the order of the lines: line 3 still sees the second password unknown when
  // line 10 is the one that makes it known.
  for (const ClueRow& clue : kClues) {
    // The condition is called without a null test: a row that has a text must have a condition
    // too.
    if (clue.text) {
      if (clue.when()) clue_on[clue.line] = -1;
      continue;
    }
    // Called once per opening, with the text stored in the caption and the result in clue_on. The
    // left arrow relies on these two, since asking again after Marc's discovery would give null.
    if (const char* text = password_clue()) {
      Label1(clue.line).set_caption(text);
      clue_on[clue.line] = -1;
    }
  }

  Label1(0).move(kClueLeft, kFirstClueTop);
  int top = kFirstClueTop;
  for (int i = 0; i <= clue_last; ++i) {
    // Lines that are off take no space. With clues 0, 2 and 7 on, the tops are 60, 80 and 100. The
    // left arrow shows the lines at these positions without computing them again.
    if (clue_on[i] != -1) continue;
    Label1(i).move(kClueLeft, top);
    Label1(i).set_visible(true);
    top += kClueSpacing;
    auto_empty = 0;
  }

  Label2.move(232, 80);
  Label4.move(232, 140);
  show(true);
}

void Notebook::Form_Activate() {
  // Centres the 640x480 picture in the window: at 800x600 it lands at 400 - 320 = 80 and 300 - 240
  // = 60. It stays hidden from design() until this point.
  Picture1.move(width() / 2 - Picture1.width() / 2, height() / 2 - Picture1.height() / 2);
  Picture1.set_visible(true);
}

// Signals success by setting user_empty to 0 and leaves it alone on failure, so the caller must
// set it to -1 beforehand.
void Notebook::indx_data() {
  const NotebookRow* row = first_holding(kQuestions);
  if (!row) return;
  question_idx = row->entry;
  // The rows that carry a situation all have entry 0, so the replaced text is the one displayed.
  // Row 17, for instance, shows "Que dois-je faire ?", whereas row 16 has the same entry but no
  // situation and shows question 0 as it stands.
  if (row->situation) question[0] = row->situation;
  user_empty = 0;
}

void Notebook::indx_data0() {
  indx_data();
  // A remark depends on a question: without one the remark table is not consulted, even if a row
  // there would hold.
  if (user_empty == -1) return;
  const NotebookRow* row = first_holding(kRemarks);
  if (!row) return;
  remark_idx = row->entry;
  remark_on = -1;
}

void Notebook::joue(const std::string& son, int w) {
  // Stays silent in these places and on these screens; the page turn that asked for the sound
  // carries on regardless.
  if (in_place("LABO") || in_place("VIRGIN") || g.info_screen_active == -1 ||
      current_scene() == "ZOOMDORT")
    return;
  plat::play_sound(son, w);
}

// A page turns while events run after each clue line is hidden: an arrow clicked meanwhile is
// not a second turn inside the first; a click or Esc that closes the notebook closes it once
// the turn is over.
void Notebook::Pilot_Right_Click() {
  if (turning) return;
  turning = true;
  History.set_visible(false);
  joue(g.install_dir + "sound\\pilot.wav", 3);
  Label1.for_each([](int, plat::Label& line) {
    line.set_visible(false);
    plat::do_events();
  });
  Label3.set_visible(false);
  Label2.set_visible(false);
  Label4.set_visible(false);

  // Both marks must be cleared before choosing, because indx_data0 only ever sets them. The choice
  // is made afresh at each right turn, and a leftover remark_on would bring back the previous
  // remark.
  user_empty = -1;
  remark_on = 0;
  indx_data0();
  if (user_empty == -1) {
    Label1(0).set_caption("MEMOIRE UTILISATEUR VIDE");
    Label1(0).set_visible(true);
  } else {
    Label3.set_visible(true);
    Label2.set_caption(question[question_idx]);
    Label2.set_visible(true);
    Label2.zorder(0);
    plat::do_events();
    // Without a remark, Label4 simply remains hidden from the start of the turn.
    if (remark_on == -1) {
      Label4.set_caption(remark[remark_idx]);
      Label4.set_visible(true);
    }
  }
  turning = false;
}

void Notebook::Pilot_Left_Click() {
  if (turning) return;
  turning = true;
  History.set_visible(false);
  Label3.set_visible(false);
  Label2.set_visible(false);
  Label4.set_visible(false);
  Label1(0).set_caption("Note sur Morland (Maison de Vernon).");
  plat::do_events();
  joue(g.install_dir + "sound\\pilot.wav", 3);
  Label1.for_each([](int, plat::Label& line) {
    line.set_visible(false);
    plat::do_events();
  });

  // Uses the decisions recorded at the opening, so this page keeps the same lines until the
  // notebook is closed and opened again.
  for (int i = 0; i <= clue_last; ++i) {
    if (clue_on[i] != -1) continue;
    Label1(i).set_visible(true);
    auto_empty = 0;
  }
  if (auto_empty == -1) {
    Label1(0).set_caption("MEMOIRE AUTOMATIQUE VIDE");
    Label1(0).set_visible(true);
  }
  turning = false;
}

// The index is ignored: a click on a clue line closes the notebook just like a click on the
// picture or the window.
void Notebook::Label1_Click(int) { unload(); }
void Notebook::Picture1_Click() { unload(); }
void Notebook::Form_Click() { unload(); }

void Notebook::Form_KeyDown(int& key_code, int) {
  if (key_code == plat::kKeyEscape) unload();
}

Notebook& notebook() {
  // Built at the first call and kept until the program ends, so closing the notebook does not
  // clear its fields.
  static Notebook window;
  return window;
}

void open_notebook() { notebook().load(); }

}  // namespace orv
