/*
 * Checks the text format of saved games: 197 values on 37 lines, with a table that says which
 * state field each value belongs to. A state, a description and a password go through
 * write_save_text, then parse_save_text checks the text and apply_save copies the accepted values
 * into a state and a password string. A hand-written fixture in the game's layout tests the reader
 * without relying on the writer. Damaged inputs are made either by changing that fixture or by
 * writing a state with one value out of range. Two smaller readers, for the description and for
 * the leading values, are held to the same quoting rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/save_format.h"

namespace orv {
namespace {

// Splits at CR LF only, so a lone LF would stay inside a line. It also expects the text to end
// with CR LF, and so checks the end of the file for its callers.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// The line end follows the last line too, because the parser refuses a file without it.
std::string join_lines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// A save as the game writes it: a house scene in the second visit, three objects carried, the
// first key written as taken in field 47 and as not taken in field 135.
std::vector<std::string> fixture_lines() {
  // Entry k is line k + 1 of the file. The long fourth line holds fields 9 to 62, and its last
  // value, 7, is already inventory slot 0; the slots from 1 up then have a line each.
  std::vector<std::string> lines = {
      R"("Avant le château, sauvé")",
      R"("MAISON02","D:\ozmire\maison\")",
      R"("PAUL",62,71,55,80)",
      "-1,-1,0,0,0,0,0,99,-1,0,0,-1,3,1,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-1,-1,99,0,0,1,-1,0,"
      "0,0,0,2,0,0,0,0,0,0,0,0,0,7",
      "12",
      "4",
  };
  for (int slot = 3; slot <= 15; ++slot) lines.push_back("-1");
  lines.push_back("2");
  lines.push_back("0,0,0,0,0,0,0,-1,3,0,0,-1,0,0,-1");
  for (const char* clue : {"0", "-1", "0", "-1"}) lines.push_back(clue);
  // This line starts at field 98, so the password, its thirteenth value, is field 110.
  lines.push_back(R"(2,0,-1,1,0,0,-1,-1,0,0,-1,1,"MORLAND",0,0,0,0,0,0,-1,-1,-1,0,0,0,0,0)");
  for (const char* button : {"0", "-1", "0", "0"}) lines.push_back(button);
  // This line starts at field 129. Its seventh value is field 135, the second copy of key1_taken,
  // here 0 where field 47 says -1.
  lines.push_back(R"(5,0,1,1,0,0,0,0,-1,-1,-1,0,0,0,0,0,-1,-1,0,0,0,0,"","SALON12",0,1)");
  for (const char* mark : {"0", "1", "0", "0"}) lines.push_back(mark);
  lines.push_back(
      "0,-1,0,0,2,0,0,1,0,-1,-1,2,0,0,0,-1,0,0,0,0,0,0,0,0,0,-1,0,0,-1,0,0,0,0,0,0,0,0,0");
  lines.push_back("1");
  return lines;
}

TEST(SaveTable, FollowsTheFileLayout) {
  const auto fields = save_fields();
  ASSERT_EQ(fields.size(), 197u);
  // Pairs of field and index already met. A second insertion of the same pair fails, which shows
  // an element that is saved twice; key1_taken is left out because it is saved twice on purpose.
  std::set<std::pair<std::string_view, int>> elements;
  std::set<int> text_fields;
  int line = 1;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const SaveField& row = fields[k];
    EXPECT_EQ(row.number, static_cast<int>(k) + 1);
    // Rows may stay on a line or move to the next one, but not skip a line or go back.
    EXPECT_TRUE(row.line == line || row.line == line + 1) << row.number;
    line = row.line;
    if (is_text_save_field(row.number)) text_fields.insert(row.number);
    if (row.source == SaveSource::kRecord && row.field != "key1_taken") {
      EXPECT_TRUE(elements.insert({row.field, row.index}).second) << "twice: " << row.number;
    }
  }
  EXPECT_EQ(line, 37);
  EXPECT_EQ(text_fields, (std::set<int>{1, 2, 3, 4, 110, 151, 152}));
  // Field numbers start at 1 and the table at 0, so entry 46 is field 47.
  EXPECT_EQ(fields[46].field, "key1_taken");
  EXPECT_EQ(fields[134].field, "key1_taken");
  EXPECT_EQ(fields[109].source, SaveSource::kPasswordText);
  EXPECT_EQ(elements.size() + 1 /* key1_taken */, 194u);  // 197 less description, password, copy
}

// Every saved field gets its own value; the fields that index tables stay within their ranges.
GameState distinct_saved_values() {
  GameState s;
  for (const SaveField& row : save_fields()) {
    // The description and the password are not part of GameState; they are handed to the writer
    // separately.
    if (row.source != SaveSource::kRecord) continue;
    const FieldInfo& field = *find_field(row.field);
    // A negative index marks a field that is not an array element; it is then accessed with index
    // 0.
    const int i = row.index < 0 ? 0 : row.index;
    if (field.is_text()) {
      // The comma, the backslash and the accented letter must all survive inside the quotes. There
      // is no double quote, because the writer would change it and the states would differ.
      field.set_text(s, "texte " + std::to_string(row.number) + ", \\ é", i);
    } else {
      // Gives a different value for each field number, all within 16 bits: field 5 gets 485 - 9600
      // = -9115 and field 197 gets 19109 - 9600 = 9509.
      field.set_int(s, row.number * 97 - 9600, i);
    }
  }
  // From here on the generated numbers are replaced where the reader checks a narrower range:
  // objects run from -1 to 20, the last slot from -1 to 15 and the pentacle pieces from 0 to 4.
  for (int slot = 0; slot <= 15; ++slot) s.inventory[slot] = static_cast<int16_t>(slot + 1);
  s.inventory_last = 15;
  s.pentacle_pieces = 4;
  s.key1_taken = -1;
  s.scene_names[1] = "MAISON02";
  s.place_dir = R"(E:\ozmire\maison\)";
  return s;
}

TEST(SaveText, RoundTripRestoresEverySavedField) {
  const GameState saved = distinct_saved_values();
  const std::string text = write_save_text(saved, "Près du château, le soir", "Mot de passe");

  const auto lines = split_lines(text);
  ASSERT_EQ(lines.size(), 37u);
  // With 37 lines split at CR LF, a count of exactly 37 LF shows that none stands alone.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 37) << "no line end but CR LF";
  EXPECT_EQ(lines[0], R"("Près du château, le soir")");
  EXPECT_EQ(lines[1], R"("MAISON02","E:\ozmire\maison\")");
  EXPECT_EQ(lines[2], R"("texte 4, \ é",-9115,-9018,-8921,-8824)");  // fields 4 to 8
  EXPECT_EQ(lines[4], "2");                                          // inventory(1)
  EXPECT_EQ(lines[19], "15");                                        // inventory_last
  EXPECT_EQ(lines[36], "9509");                                      // chapter_stage, field 197

  const SaveReadResult read = parse_save_text(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.save.description(), "Près du château, le soir");

  // Starts from a fresh state, so a saved field that the loader missed would keep its default and
  // break the comparison below.
  GameState loaded;
  std::string password;
  apply_save(read.save, loaded, password);
  EXPECT_EQ(password, "Mot de passe");
  EXPECT_EQ(loaded, saved);
}

TEST(SaveText, LoadsAFileInTheGamesLayout) {
  // The reader takes a bare LF as a line end as well as CR LF.
  for (const char* line_end : {"\r\n", "\n"}) {
    const std::string text = join_lines(fixture_lines(), line_end);
    EXPECT_EQ(read_save_description(text), "Avant le château, sauvé");
    const SaveReadResult read = parse_save_text(text);
    ASSERT_TRUE(read.ok) << read.error;

    GameState s;
    s.install_dir = R"(C:\jeu\)";  // not in the file: left alone
    // Neither of the two saved copies has this value, so the 0 expected below must come from the
    // file, where field 135 is applied after field 47.
    s.key1_taken = 5;
    std::string password = "avant";
    apply_save(read.save, s, password);
    EXPECT_EQ(s.install_dir, R"(C:\jeu\)");
    EXPECT_EQ(s.scene_names[1], "MAISON02");
    EXPECT_EQ(s.place_dir, R"(D:\ozmire\maison\)");
    EXPECT_EQ(s.player_char, "PAUL");
    EXPECT_EQ(s.attr_perception, 62);
    EXPECT_EQ(s.attr_dexterity, 71);
    EXPECT_EQ(s.attr_luck, 55);
    EXPECT_EQ(s.attr_hidden, 80);
    EXPECT_EQ(s.bureau08_seen, -1);
    EXPECT_EQ(s.shield_content, 99);
    EXPECT_EQ(s.second_visit_stage, 3);
    EXPECT_EQ(s.knockout_stage, 99);
    EXPECT_EQ(s.key1_taken, 0) << "field 135 wins over field 47";
    EXPECT_EQ(s.inventory[0], 7);
    EXPECT_EQ(s.inventory[1], 12);
    EXPECT_EQ(s.inventory[2], 4);
    EXPECT_EQ(s.inventory[15], -1);
    EXPECT_EQ(s.inventory_last, 2);
    EXPECT_EQ(s.rouille_clues, (std::array<int16_t, 6>{0, -1, 0, -1, 0, -1}));
    EXPECT_EQ(password, "MORLAND");
    EXPECT_EQ(s.scan_buttons, (std::array<int16_t, 5>{0, 0, -1, 0, 0}));
    EXPECT_EQ(s.scan_clicks, 5);
    EXPECT_EQ(s.spare_text_151, "");
    EXPECT_EQ(s.previous_scene, "SALON12");
    EXPECT_EQ(s.lab_marks, (std::array<int16_t, 5>{1, 0, 1, 0, 0}));
    EXPECT_EQ(s.sphere_metal, 2);
    EXPECT_EQ(s.pentacle_pieces, 2);
    EXPECT_EQ(s.igor_in_cave, -1);
    EXPECT_EQ(s.meanwhile5_seen, 0);
    EXPECT_EQ(s.chapter_stage, 1);
  }
}

TEST(SaveText, ReaderAcceptsWhatTheGameMayHaveWritten) {
  auto lines = fixture_lines();
  lines[0] = R"("Le "vrai" départ")";  // the game wrote quotes unchanged: the text stops at one
  // Blanks before a quote and around a number are skipped.
  lines[2] = R"(  "PAUL", 62 ,71,55,80)";
  std::string text = join_lines(lines) + "ignored,\"after the last field\"\r\n";
  const SaveReadResult read = parse_save_text(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.save.description(), "Le ");
  // The arrays of the parsed save are indexed by field number less one: field 4 is text[3] and
  // field 5 is number[4].
  EXPECT_EQ(read.save.text[3], "PAUL");
  EXPECT_EQ(read.save.number[4], 62);
}

TEST(SaveText, RefusesDamagedFiles) {
  // Replaces one line of the fixture, counted from 1 as in the file.
  const auto with_line = [](int line, std::string text) {
    auto lines = fixture_lines();
    lines[line - 1] = std::move(text);
    return join_lines(lines);
  };
  const std::string good = join_lines(fixture_lines());
  std::string only_100_values;
  // The first 25 lines hold 97 values; the three added after them make 100.
  for (int line = 0; line < 25; ++line) only_100_values += fixture_lines()[line] + "\r\n";
  only_100_values += "2,0,-1\r\n";
  // The writer puts out-of-range values into the text as they are; refusing them is the reader's
  // task.
  const auto written = [](void (*damage)(GameState&)) {
    GameState s = distinct_saved_values();
    damage(s);
    return write_save_text(s, "d", "p");
  };

  // The blank after a field number keeps "field 5 " from matching field 50. Dropping the last 2
  // characters leaves all 197 values, but the final number might have lost digits, so the file
  // counts as cut short. Dropping 3 removes the number itself and leaves 196.
  const struct {
    const char* what;
    std::string text;
    const char* error_mentions;
  } cases[] = {
      {"empty file", "", "only 0 values"},
      {"only 100 values", only_100_values, "only 100 values"},
      {"non-number", with_line(3, R"("PAUL",six,71,55,80)"), "field 5 "},
      {"empty number", with_line(20, ""), "field 78 "},
      {"decimal number", with_line(20, "1.5"), "field 78 "},
      {"above 16 bits", with_line(37, "40000"), "field 197 "},
      {"below 16 bits", with_line(37, "-32769"), "field 197 "},
      {"last line without its line end", good.substr(0, good.size() - 2), "cut short"},
      {"last line cut", good.substr(0, good.size() - 3), "only 196 values"},
      {"cut inside line 36", good.substr(0, good.size() - 40), "values"},
      {"unterminated quote",
       with_line(31, R"(5,0,1,1,0,0,0,0,-1,-1,-1,0,0,0,0,0,-1,-1,0,0,0,0,"","SALON12,0,1)"),
       "field 152 "},
      {"pentacle pieces 5", written([](GameState& s) { s.pentacle_pieces = 5; }), "field 170 "},
      {"pentacle pieces -1", written([](GameState& s) { s.pentacle_pieces = -1; }), "field 170"},
      {"object 21", written([](GameState& s) { s.inventory[3] = 21; }), "field 65 "},
      {"slot -2", written([](GameState& s) { s.inventory[0] = -2; }), "field 62 "},
      {"last slot 16", written([](GameState& s) { s.inventory_last = 16; }), "field 78 "},
      {"last slot -2", written([](GameState& s) { s.inventory_last = -2; }), "field 78 "},
  };
  for (const auto& c : cases) {
    const SaveReadResult read = parse_save_text(c.text);
    EXPECT_FALSE(read.ok) << c.what;
    EXPECT_NE(read.error.find(c.error_mentions), std::string::npos) << c.what << ": " << read.error;
  }
}

TEST(SaveText, AcceptsValuesAtTheEdgesOfTheirRanges) {
  GameState s = distinct_saved_values();
  s.shield_content = -32768;
  s.prison_clicks = 32767;
  s.pentacle_pieces = 0;
  // Object 20 and object 0 are both valid, and -1 is an empty slot. The final 0 lies past slot 15,
  // the last one saved, so it has to equal the default of a fresh state.
  s.inventory = {20, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0};
  s.inventory_last = -1;
  const SaveReadResult read = parse_save_text(write_save_text(s, "", ""));
  ASSERT_TRUE(read.ok) << read.error;
  GameState loaded;
  std::string password;
  apply_save(read.save, loaded, password);
  EXPECT_EQ(loaded, s);
}

// The quotes, not the comma, delimit a text. Without a closing quote there is no description at
// all, and the result is nullopt just as for an empty file.
TEST(SaveText, DescriptionWithACommaReadsBackWhole) {
  const std::string text = write_save_text(GameState{}, "Un, deux, trois", "");
  EXPECT_EQ(read_save_description(text), "Un, deux, trois");
  EXPECT_EQ(parse_save_text(text).save.description(), "Un, deux, trois");
  EXPECT_EQ(read_save_description(""), std::nullopt);
  EXPECT_EQ(read_save_description("\"sans fin"), std::nullopt);
}

// The slot list reads the first four values as far as the file lets it.
TEST(SaveText, TheLeadingValuesStopWhereTheFileDoes) {
  using Values = std::vector<std::string>;
  GameState s;
  s.scene_names[1] = "CHAT101";
  s.place_dir = "D:\\ozmire\\chateau\\";
  s.player_char = "MARI";
  struct Case {
    std::string text;
    Values values;
  };
  // A value counts once it is complete: "CHAT101" is returned even without a line end after it,
  // while a text without its closing quote is dropped and the values before it are kept. The full
  // parser would refuse both files.
  const Case cases[] = {
      {write_save_text(s, "Au château, le soir", ""),
       {"Au château, le soir", "CHAT101", "D:\\ozmire\\chateau\\", "MARI"}},
      {"\"Seul\"\r\n\"CHAT101\"", {"Seul", "CHAT101"}},
      {"\"Un\"\r\n\"CHAT101\",\"sans fin", {"Un", "CHAT101"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_leading_save_values(c.text, 4), c.values) << c.text;
}

// A text ends at the first double quote when read, so an unchanged quote would cut the description
// down to "Le ". The writer replaces it in the description, the password and the state's own
// texts, which means such texts do not come back exactly as they were.
TEST(SaveText, DoubleQuotesAreWrittenAsApostrophes) {
  GameState s;
  s.previous_scene = R"(A"B)";
  const std::string text = write_save_text(s, R"(Le "vrai" départ)", R"(mot"de"passe)");
  const auto lines = split_lines(text);
  ASSERT_EQ(lines.size(), 37u);
  EXPECT_EQ(lines[0], R"("Le 'vrai' départ")");

  const SaveReadResult read = parse_save_text(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.save.description(), "Le 'vrai' départ");
  EXPECT_EQ(read.save.password_text(), "mot'de'passe");
  EXPECT_EQ(read.save.text[151], "A'B");
}

}  // namespace
}  // namespace orv
