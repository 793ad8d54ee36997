// The conversations' first steps and endings: the tables copied into the dialogue box, the single
// exchanges with Orvandesse, Darek's cell conversation, the police interrogation with its arrest
// and release, and the guardian's and Darek's ways into the box.
#include "story/conversations.h"

#include <string>

#include "engine/game.h"
#include "engine/lieux.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/travel.h"
#include "flow/deaths.h"
#include "objects/inventory.h"
#include "platform/app.h"
#include "story/conversation_tables.h"
#include "story/dialogue.h"
#include "story/video.h"

namespace orv {
namespace {

using conversations::NodeLine;

std::string sound_file(const std::string& name) { return g.install_dir + "sound\\" + name; }

// A table conversation's lines into the box's table, every other cell emptied.
void fill_table(std::span<const NodeLine> lines) {
  Game& w = game();
  clear_table();
  for (const NodeLine& l : lines) {
    if (l.choice > w.choice_count(l.node)) w.choice_count.set(l.node, int16_t(l.choice));
    w.choice_text.set(l.choice, l.node, l.text);
    w.choice_voice.set(l.choice, l.node, l.voice);
    w.choice_next.set(l.choice, l.node, int16_t(l.next));
    w.answer_text.set(l.choice, l.node, l.answer);
    w.answer_voice.set(l.choice, l.node, l.answer_voice);
    w.answer_length.set(l.choice, l.node, int16_t(l.count));
  }
}

void hide_choices() {
  Game& w = game();
  for (int i = 1; i <= 2; ++i) w.Phrases(i).set_visible(false);
}

void show_line(const std::string& text) {
  Game& w = game();
  w.PNJ.set_caption(text);
  w.PNJ.set_visible(true);
}

void offer_reply(const std::string& text) {
  Game& w = game();
  w.Phrases(1).set_caption(text);
  w.Phrases(1).set_visible(true);
}

// One line of Orvandesse and one reply. A row the table does not have (the sphere hint at a
// stage the hints do not know) is no line, no voice, no beat and the "Ok" reply.
void single_exchange() {
  Game& w = game();
  const int kind = g.dialog_kind;
  const conversations::Exchange* e =
      conversations::exchange_for(kind, g.player_char, g.enigma_stage);
  const std::string reply = e ? e->reply : "Ok";
  w.reply_voice = g.install_dir + (e ? e->reply_voice : "sound\\_ok.wav");
  if (kind == 12) g.sphere_offered = g.enigma_stage;
  const std::string voice = e && *e->voice ? g.install_dir + e->voice : std::string();
  talk(voice, 1, e ? e->count : 0);
  show_line(e ? e->line : "");
  hide_choices();
  offer_reply(reply);
}

// Darek's lines from 5 down and the player's from 4 down, as the character says them; his first
// line, then the player's first answer offered.
void cell_conversation() {
  Game& w = game();
  w.npc_lines.clear();
  w.npc_line_lengths.clear();
  w.player_lines.clear();
  for (const conversations::DarekLine& l : conversations::darek_lines()) {
    w.npc_lines.set(l.j, l.text);
    w.npc_line_lengths.set(l.j, int16_t(l.count));
  }
  for (const conversations::CellLine& l : conversations::cell_lines())
    w.player_lines.set(l.k, conversations::cell_line_for(l, g.player_char));
  w.npc_line_index = 5;
  w.speech_length = 3;
  talk_darek(sound_file("_d5.wav"));
  show_line(w.npc_lines(5));
  w.player_line_count = 5;
  hide_choices();
  offer_reply(w.player_lines(4));
}

void interrogation() {
  Game& w = game();
  data_dialog0();
  talk_darek(sound_file(conversations::kPoliceFirstVoice));
  show_line(conversations::kPoliceFirstLine);
  w.dialog_node = 0;
  p_copy();
}

// The interrogation's end in prison: the end screen, then the title window.
void arrested() {
  Game& w = game();
  w.Plan(1).set_picture(nullptr);
  attente(2);
  w.dialog_open = 0;
  w.jail_end = -1;
  w.enigma_end = w.bad_way_end = w.bad_pentacle_end = 0;
  w.Savepic.set_enabled(false);
  close_lost_game();
}

// Let go: the danger gone, the story at its next chapter, and the travel map to go on from.
void released() {
  Game& w = game();
  g.map_title_hidden = 0;
  g.map_preview_mode = 0;
  w.Deathplan.set_picture(w.Image2(0).picture());
  w.MortTimer.set_enabled(false);
  w.dialog_open = 0;
  w.PNJ.set_caption("");
  g.arrest_stage = 2;
  g.chapter_stage = 3;
  lieux().load();  // it hides the box
  ou_aller();
}

}  // namespace

void data_dialog() { fill_table(conversations::opening()); }

void data_dialog0() {
  fill_table(conversations::police());
  for (const conversations::OtherWords& o : conversations::police_other_words())
    if (conversations::says(o.who, g.player_char)) game().choice_text.set(o.choice, o.node, o.text);
}

void init_dialog0() {
  switch (g.dialog_kind) {
    case 6:
      cell_conversation();
      return;
    case 8:
      interrogation();
      return;
    case 1:
    case 2:
    case 3:
    case 5:
    case 12:
    case 13:
      single_exchange();
      return;
    default:
      return;
  }
}

void flics(int i) {
  Game& w = game();
  const int node = w.dialog_node;
  const std::string answer = w.answer_voice(i, node);
  const std::string police_voice = answer.empty() ? std::string() : sound_file(answer);
  for (int c = 1; c <= 2; ++c) {
    w.Phrases(c).set_visible(false);
    w.Phrases(c).set_caption("");
  }
  const std::string said = w.choice_voice(i, node);
  talk_labo(said.empty() ? std::string() : sound_file(said));
  attente(3);
  talk_darek(police_voice);
  show_line(w.answer_text(i, node));
  w.dialog_node = w.next_node = w.police_outcome = w.choice_next(i, node);
  if (w.police_outcome >= 0) {
    p_copy();
  } else if (w.police_outcome == -1) {
    arrested();
  } else if (w.police_outcome == -99) {
    released();
  }
}

void other_dialog_book() {
  Game& w = game();
  w.Plan(1).set_picture(nullptr);
  give_livre();
  g.selected_slot = -1;
  w.Boitedial.set_visible(false);
  w.dialog_open = 0;
  video_inter();
}

void app_gardien(int n) {
  g.dialog_kind = int16_t(n);
  display_dialog();
}

void app_darek() {
  Game& w = game();
  play(g.install_dir + "sound\\hit.wav", 0);
  if (plat::Picture p = plat::load_picture(g.place_dir + "prisdar.bit"))
    w.Plan(1).set_picture(std::move(p));
  attente(4);
  g.dialog_kind = 6;
  display_dialog();
  g.darek_prison_talk_done = -1;
}

}  // namespace orv
