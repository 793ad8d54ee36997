#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/state.h"

namespace orv {
namespace {

// Writes a marker into every element of every field, through the field table.
void fill_with_markers(GameState& s) {
  for (const FieldInfo& field : all_fields()) {
    for (int i = 0; i < std::max(field.count1, 1); ++i) {
      for (int j = 0; j < std::max(field.count2, 1); ++j) {
        if (field.is_text()) {
          ASSERT_TRUE(field.set_text(s, "x", i, j)) << field.name;
        } else {
          ASSERT_TRUE(field.set_int(s, 7, i, j)) << field.name;
        }
      }
    }
  }
}

// Fields whose new-game column is a dash: a new game leaves them as they are.
// clang-format off
const std::set<std::string_view> kKeptByNewGame = {
    "windows_dir", "install_dir", "disc_dir", "opt_fast_scroll", "opt_auto_resume",
    "opt_auto_resolution", "opt_expert_player", "game_status", "load_path", "save_target_path",
    "scene_text_path", "music_path", "saved_screen_width", "display_settings_record.mask",
    "display_settings_record.width", "display_settings_record.height",
    "display_settings_record.bits", "progress_x", "sheet_char", "player_char", "attr_dexterity",
    "attr_perception", "attr_luck", "attr_hidden", "place_dir", "scene_names", "scene_kind",
    "scene_sounds", "zone_count", "zone_count_text", "zone_rects", "zone_targets", "zone_sounds",
    "previous_scene", "place_locked", "selected_slot", "short_lock", "net_waiting", "hint_shown",
    "skip_retest", "zoom_drawn", "travel_cursor_shown", "strip_left", "strip_top", "last_x",
    "last_y", "drag_x", "drag_y", "score", "score_shown", "murder_frame", "playing_opening",
    "playing_enter_lab", "map_preview_mode", "map_title_hidden", "dest_maison", "dest_eaux",
    "dest_stpaul", "dest_rouille", "dest_cimetiere", "dest_chateau", "dest_cheval", "dest_vierge",
    "dest_maxime", "dest_marche", "dest_archer", "dest_veronique", "dest_martin", "house_music_on",
    "moving_music_first", "moving_music_second", "shield_state", "shield_right_count",
    "shield_left_count", "cd_sound_index", "archer_sound_played", "grim04_seen", "igor_in_cave",
    "spare_flag_150", "spare_text_151", "villager_talk_done", "open_maison",
};
// clang-format on

// New-game value of element i of a field that a new game resets.
int new_game_value(std::string_view name, int i) {
  if (name == "knockout_stage") return -3;
  if (name == "lab_exit_locked" || name == "second_visit_allowed") return -1;
  if (name == "inventory_last") return -1;
  if (name == "inventory") return i <= 15 ? -1 : 7;     // slot 16 is left alone
  if (name == "rouille_clues") return i >= 1 ? -1 : 7;  // element 0 is left alone
  return 0;
}

TEST(NouveauJeuRecord, StoresNewGameValuesAndKeepsTheRest) {
  GameState s;
  fill_with_markers(s);  // opt_expert_player = 7: not a beginner
  nouveau_jeu_record(s);

  for (const FieldInfo& field : all_fields()) {
    const bool kept = kKeptByNewGame.count(field.name) > 0;
    for (int i = 0; i < std::max(field.count1, 1); ++i) {
      for (int j = 0; j < std::max(field.count2, 1); ++j) {
        if (field.is_text()) {
          EXPECT_TRUE(kept) << field.name;  // no text has a new-game value
          EXPECT_EQ(field.get_text(s, i, j), "x") << field.name << "(" << i << ")";
        } else {
          const int expected = kept ? 7 : new_game_value(field.name, i);
          EXPECT_EQ(field.get_int(s, i, j), expected) << field.name << "(" << i << ")";
        }
      }
    }
  }
}

TEST(NouveauJeuRecord, BeginnerStartsWithThePlantListFound) {
  GameState s;
  s.opt_expert_player = 0;
  nouveau_jeu_record(s);
  EXPECT_EQ(s.plant_list_found, -1);

  s.opt_expert_player = 1;
  nouveau_jeu_record(s);
  EXPECT_EQ(s.plant_list_found, 0);
}

TEST(NouveauJeuRecord, TwiceGivesTheSameStateAsOnce) {
  GameState once;
  fill_with_markers(once);
  once.opt_expert_player = 0;
  nouveau_jeu_record(once);
  GameState twice = once;
  nouveau_jeu_record(twice);
  EXPECT_EQ(once, twice);
}

TEST(FieldTable, NamesAreUniqueAndFound) {
  std::set<std::string_view> names;
  for (const FieldInfo& field : all_fields()) {
    EXPECT_TRUE(names.insert(field.name).second) << "twice: " << field.name;
    EXPECT_EQ(find_field(field.name), &field);
  }
  EXPECT_EQ(find_field("no_such_field"), nullptr);
}

TEST(FieldTable, AccessorsReachTheNamedMember) {
  GameState s;
  ASSERT_TRUE(find_field("zone_rects")->set_int(s, 321, 3, 9));
  EXPECT_EQ(s.zone_rects[3][9], 321);
  ASSERT_TRUE(find_field("zone_targets")->set_text(s, "CHAT101", 10));
  EXPECT_EQ(s.zone_targets[10], "CHAT101");
  ASSERT_TRUE(find_field("display_settings_record.height")->set_int(s, 600));
  EXPECT_EQ(s.display_settings_record.height, 600);
  s.saved_screen_width = 1 << 20;
  EXPECT_EQ(find_field("saved_screen_width")->get_int(s), 1 << 20);

  const FieldInfo& inventory = *find_field("inventory");
  EXPECT_FALSE(inventory.set_int(s, 40000, 0)) << "does not fit 16 bits";
  EXPECT_FALSE(inventory.set_int(s, 1, 17));
  EXPECT_FALSE(inventory.set_text(s, "1", 0));
  EXPECT_EQ(s.inventory[0], 0);
  EXPECT_FALSE(find_field("player_char")->set_int(s, 1));
}

TEST(FormatField, PrintsFieldsElementsAndWholeArrays) {
  GameState s;
  s.key1_taken = -1;
  s.player_char = R"(Il dit "oui" \ non)";
  s.place_dir = R"(D:\ozmire\maison\)";
  s.inventory[3] = 12;
  s.zone_rects[2][7] = -45;
  s.lab_marks = {0, 1, 0, 0, 1};
  s.scene_names[1] = "MAISON02";
  s.zone_rects[1] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  s.last_x = 12.5f;
  s.last_y = 0.1f;
  s.saved_screen_width = -1;
  s.display_settings_record.width = 800;

  const struct {
    const char* expr;
    const char* expected;
  } cases[] = {
      {"key1_taken", "-1"},
      {"player_char", R"("Il dit \"oui\" \\ non")"},
      {"place_dir", R"("D:\\ozmire\\maison\\")"},
      {"inventory(3)", "12"},
      {"inventory( 3 )", "12"},
      {"zone_rects(2,7)", "-45"},
      {"zone_rects( 2 , 7 )", "-45"},
      {"lab_marks", "(0,1,0,0,1)"},
      {"scene_names", R"(("","MAISON02",""))"},
      {"zone_rects(1)", "(1,2,3,4,5,6,7,8,9,10,11)"},
      {"last_x", "12.5"},
      {"last_y", "0.1"},
      {"saved_screen_width", "-1"},
      {"display_settings_record.width", "800"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_field(s, c.expr), std::optional<std::string>(c.expected)) << c.expr;
  }

  const std::string zone_rects = *format_field(s, "zone_rects");
  EXPECT_EQ(zone_rects.substr(0, 26), "((0,0,0,0,0,0,0,0,0,0,0),(");
  EXPECT_EQ(std::count(zone_rects.begin(), zone_rects.end(), '('), 6);
}

TEST(FormatField, NothingForUnknownNamesAndBadIndices) {
  const char* exprs[] = {"no_such_field",    "inventory(17)",
                         "inventory(-1)",    "zone_rects(5,0)",
                         "zone_rects(0,11)", "zone_rects(5)",
                         "key1_taken(0)",    "inventory(1,2)",
                         "inventory(x)",     "inventory(",
                         "inventory()",      "zone_rects(1,2,3)",
                         "inventory(1)x",    ""};
  for (const char* expr : exprs) EXPECT_EQ(format_field(GameState{}, expr), std::nullopt) << expr;
}

TEST(FormatField, SceneStateNamesStandForTheirElements) {
  GameState s;
  s.scene_names = {"", "MAISON02", "MAISON03"};
  s.scene_sounds = {"", "cri.wav", "0"};
  const struct {
    const char* expr;
    std::optional<std::string> expected;
  } cases[] = {
      {"current_scene", R"("MAISON02")"}, {" turn_scene ", R"("MAISON03")"},
      {"arrival_sound", R"("cri.wav")"},  {"turn_sound", R"("0")"},
      {"current_scene(1)", std::nullopt}, {"Current_Scene", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(format_field(s, c.expr), c.expected) << c.expr;
}

TEST(FormatField, ReadsTheGlobalRecord) {
  g.arrest_stage = 2;
  EXPECT_EQ(format_field("arrest_stage"), "2");
  g = GameState{};
}

}  // namespace
}  // namespace orv
