// The dialogue box engine: opening the box, the three ways a conversation moves on (a table of
// nodes, a single exchange, the linear cell conversation), the lines spoken with their beats, the
// hover colours of the choices and the portrait's two small routines.
#include "story/dialogue.h"

#include <algorithm>
#include <string>

#include "engine/coverage.h"
#include "engine/game.h"
#include "engine/scene_display.h"
#include "engine/scene_file.h"
#include "engine/scene_questions.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "platform/app.h"
#include "story/conversations.h"
#include "story/video.h"
#include "story/voices.h"

namespace orv {
namespace {

constexpr uint32_t kInk = plat::rgb(137, 98, 53);
constexpr uint32_t kLitInk = plat::rgb(196, 150, 100);

// Orvandesse speaks in kinds up to 5 and above 11; his single exchanges 1 to 3 need no
// appearance.
bool orvandesse(int kind) { return kind <= 5 || kind > 11; }
bool appears_first(int kind) { return orvandesse(kind) && (kind < 1 || kind > 3); }

// A voice of the installation folder's sound folder; an empty cell names none.
std::string voice_file(const std::string& name) {
  return name.empty() ? std::string() : g.install_dir + "sound\\" + name;
}

void say(const std::string& voice, int flags) {
  if (!voice.empty()) play(voice, flags);
}

void hide_choices() {
  Game& w = game();
  for (int i = 1; i <= 2; ++i) {
    w.Phrases(i).set_visible(false);
    w.Phrases(i).set_caption("");
  }
}

void close_box() {
  Game& w = game();
  w.Boitedial.set_visible(false);
  w.dialog_open = 0;
}

// The opening conversation: the player's line, the answer with its beats, then the next node's
// choices, or the end, after which the laboratory's way out leads outside.
void table_step(int index) {
  Game& w = game();
  const int node = w.dialog_node;
  const std::string answer = voice_file(w.answer_voice(index, node));
  const int count = w.answer_length(index, node);
  hide_choices();
  talk_labo(voice_file(w.choice_voice(index, node)));
  attente(1);
  talk(answer, 1, count);
  if (node == 9) {
    video_alex();  // the conversation goes on when the kidnapping has been seen
    return;
  }
  w.dialog_node = w.next_node = w.choice_next(index, node);
  if (w.dialog_node != -1) {
    p_copy();
    return;
  }
  attente(8);
  w.PNJ.set_caption("");
  close_box();
  g.lab_exit_open = -1;
  g.zone_targets[4] = g.lab_exit_locked != 0 ? "laboxi" : "labo_out";
}

// The cell: each click, the player's next line and Darek's answer, from the last line down;
// after the last one the box closes on the cell.
void linear_step() {
  Game& w = game();
  w.Phrases(1).set_visible(false);
  --w.player_line_count;
  --w.npc_line_index;
  talk_labo(g.install_dir + "sound\\6" + std::to_string(w.player_line_count) + ".wav");
  w.speech_length = w.npc_line_lengths(w.npc_line_index);
  talk_darek(g.install_dir + "sound\\_d" + std::to_string(w.npc_line_index) + ".wav");
  w.PNJ.set_caption(w.npc_lines(w.npc_line_index));
  if (w.player_line_count > 0) {
    w.Phrases(1).set_caption(w.player_lines(w.player_line_count - 1));
    w.Phrases(1).set_visible(true);
  }
  if (w.player_line_count >= 1) return;
  close_box();
  g.scene_text_path = g.place_dir + "prison07.txt";
  txtopen(g.scene_text_path);
  picload();
}

}  // namespace

int beats_of(int count) {
  if (count <= 0) return 0;
  const int half = count / 2;
  if (count % 2 == 0 || half % 2 == 0) return half;
  return half + 1;
}

void display_dialog() {
  Game& w = game();
  for (int i = 1; i <= 2; ++i) {
    w.Phrases(i).set_enabled(false);
    w.Phrases(i).set_caption("");
  }
  w.Boitedial.set_enabled(true);
  w.PNJ.set_caption("");
  const int kind = g.dialog_kind;
  coverage::reach("conversation kinds", kind);
  if (kind >= 6 && kind <= 11) copy_dialog(kind);
  w.dialog_open = -1;
  w.Boitedial.move(0, -600);
  const char* picture = orvandesse(kind) ? "dial\\a.bit"
                        : kind == 6      ? "dial\\d.bit"
                        : kind == 8      ? "dial\\p.bit"
                                         : nullptr;
  if (picture) w.Boitedial.set_picture(plat::load_picture(g.disc_dir + picture));
  anim_dialog();
  // The appearance video's end shows the box and starts the conversation.
  if (w.playing_appearance != 0) return;
  start_conversation();
}

void start_conversation() {
  if (g.dialog_kind == 0)
    init_dialog();
  else
    init_dialog0();
  game().Phrases(1).set_enabled(true);
  game().Phrases(2).set_enabled(true);
}

void anim_dialog() {
  if (appears_first(g.dialog_kind)) {
    video_app_orvan();
    return;
  }
  Game& w = game();
  w.Boitedial.move(0, 0);
  w.Boitedial.set_visible(true);
}

void init_dialog() {
  Game& w = game();
  play_wave(g.install_dir + "sound\\orv.wav", 1);
  w.dialog_node = 1;
  attente(1.2);
  w.PNJ.set_caption("Je vous attendais");
  w.PNJ.set_visible(true);
  p_copy();
}

void Game::Phrases_Click(int index) {
  if (choice_busy != 0) return;
  choice_busy = -1;
  phrases_bis(index);
  choice_busy = 0;
}

void phrases_bis(int index) {
  Game& w = game();
  w.chosen_phrase = static_cast<int16_t>(index);
  const int kind = g.dialog_kind;
  if (kind == 12 || kind == 13) {
    if (kind == 13) g.death_warning_given = -1;
    other_dialog(w.reply_voice);
  } else if (kind >= 1 && kind <= 5) {
    other_dialog(w.reply_voice);
  } else if (kind == 8) {
    flics(index);
  } else if (kind == 6) {
    linear_step();
  } else {
    table_step(index);
  }
}

void p_copy() {
  Game& w = game();
  w.Phrases(1).set_visible(false);
  w.Phrases(2).set_visible(false);
  const int count = std::min<int>(w.choice_count(w.dialog_node), 2);
  for (int i = 1; i <= count; ++i) {
    w.Phrases(i).set_caption(w.choice_text(i, w.dialog_node));
    w.Phrases(i).set_visible(true);
  }
}

void clear_table() {
  Game& w = game();
  for (auto* cells : {&w.choice_text, &w.choice_voice, &w.answer_text, &w.answer_voice})
    cells->clear();
  w.choice_next.clear();
  w.answer_length.clear();
  w.choice_count.clear();
}

void talk(const std::string& voice, int flags, int count) {
  Game& w = game();
  w.PNJ.set_visible(false);
  w.PNJ.set_caption("");
  say(voice, flags);
  for (int beat = beats_of(count); beat > 0; --beat) {
    attente(0.8);
    if (g.dialog_kind != 0) {
      w.PNJ.set_visible(true);
    } else if (!w.PNJ.visible()) {
      w.PNJ.set_caption(w.answer_text(w.chosen_phrase, w.dialog_node));
      w.PNJ.set_visible(true);
    }
    plat::do_events();
    attente(0.7);
    plat::do_events();
    attente(0.6);
    plat::do_events();
    attente(0.8);
    plat::do_events();
  }
}

void talk_darek(const std::string& voice) {
  if (g.dialog_kind != 6) {
    say(voice, 0);
    return;
  }
  say(voice, 1);
  for (int beat = beats_of(game().speech_length); beat > 0; --beat) {
    attente(0.7);
    plat::do_events();
    attente(0.6);
    attente(0.8);
  }
  attente(1);
}

void talk_labo(const std::string& voice) {
  Game& w = game();
  w.PNJ.set_caption("");
  w.Phrases(1).set_caption("");
  w.Phrases(2).set_caption("");
  say(voice, 2);
}

void other_dialog(const std::string& voice) {
  talk_labo(voice);
  if (g.dialog_kind == 3) {
    other_dialog_book();
    return;
  }
  close_box();
}

void Game::Phrases_MouseMove(int index, int, int, float, float) {
  Phrases(index).set_fore_color(kLitInk);
  Phrases(index == 1 ? 2 : 1).set_fore_color(kInk);
}

void Game::Boitedial_MouseMove(int, int, float, float) {
  Phrases(1).set_fore_color(kInk);
  Phrases(2).set_fore_color(kInk);
}

void mouth() { show_player_face(1); }

void pj_talk() {
  if (!portrait_frames()) return;
  // Open, shut, open, shut, open, shut: each face painted, then held.
  constexpr struct {
    int frame;
    double hold;
  } kFaces[] = {{1, 0.5}, {0, 1.5}, {1, 0.7}, {0, 0.5}, {1, 0.5}, {0, 0}};
  for (const auto& face : kFaces) {
    show_player_face(face.frame);
    plat::do_events();
    attente(face.hold);
  }
}

}  // namespace orv
