// What is said in the dialogue box: the opening conversation with Orvandesse (a table of nodes),
// his single exchanges (one line of his and one reply), Darek's lines in the castle cell and the
// police interrogation (a table whose last answers arrest or release the player). The texts are
// the game's own, kept as they were written; voices are file names of the installation folder's
// sound folder.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orv::conversations {

// Who says a row's words.
enum Who : uint8_t {
  Marie = 1,
  Alice = 2,
  Paul = 4,
  Marc = 8,
  Women = Marie | Alice,
  Anyone = 0xFF,  // every character, and a record that names none
};
constexpr Who operator|(Who a, Who b) { return Who(uint8_t(a) | uint8_t(b)); }
// Whether the player character `player_char` ("MARI", "ALIC", "PAUL", "MARC") is among `who`.
bool says(Who who, std::string_view player_char);

// A line of a table conversation: at `node` the player's choice `choice` says `text` (voice
// `voice`) and leads to `next` (-1 the end; the police also -99, the release); the interlocutor
// answers `answer` (voice `answer_voice`), paced by `count`.
struct NodeLine {
  int node, choice;
  const char* text;
  const char* voice;
  int next;
  const char* answer;
  const char* answer_voice;
  int count;
};

// A line of a table that some characters say otherwise.
struct OtherWords {
  int node, choice;
  Who who;
  const char* text;
};

// Orvandesse's single exchanges: for conversation `kind`, the player `who` and the laboratory's
// `stage` (kAnyStage: whatever it is), his line with its voice and pacing count, and the reply
// offered with its voice. The voices carry their "sound\" folder.
inline constexpr int kAnyStage = -100000;  // outside every stage a record can hold
struct Exchange {
  int kind;
  Who who;
  int stage;
  const char* line;
  const char* voice;
  int count;
  const char* reply;
  const char* reply_voice;
};

// Darek's line j (5 at the start, then 4 down to 0) with its pacing count.
struct DarekLine {
  int j;
  const char* text;
  int count;
};
// The player's line k (4 said first, 0 last), as each character says it.
struct CellLine {
  int k;
  const char* paul;
  const char* marc;
  const char* mari;
  const char* alic;
};

// The police's first words, before the choices of node 0.
inline constexpr const char* kPoliceFirstLine = "Bon maintenant avouez!";
inline constexpr const char* kPoliceFirstVoice = "p7.wav";

std::span<const NodeLine> opening();
std::span<const NodeLine> police();
std::span<const OtherWords> police_other_words();
std::span<const Exchange> exchanges();
std::span<const DarekLine> darek_lines();
std::span<const CellLine> cell_lines();

// The single exchange for `kind`, the player and the stage: the first row that holds, or null.
const Exchange* exchange_for(int kind, std::string_view player_char, int stage);
// The player's cell line as `player_char` says it ("" for a record that names no character).
const char* cell_line_for(const CellLine& line, std::string_view player_char);

}  // namespace orv::conversations
