// The game-state record: every piece of shared game state, one named field per item, in a single
// instance that lives for the whole run. Routines read and write the fields directly by name; the
// field table below lets the save file and the replay driver reach them by name as well.
//
// Types: a flag is a 16-bit integer, -1 true and 0 false (some flags take other values too);
// integers are 16-bit unless said otherwise. Arrays keep the game's index ranges: an array indexed
// 0..N has N + 1 elements, and element 0 is kept even where the game only uses 1..N.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// The operating system's display-mode record, kept to restore the screen on exit.
struct DisplayMode {
  int32_t mask = 0;  // which of the other members are meaningful
  int32_t width = 0;
  int32_t height = 0;
  int32_t bits = 0;  // bits per pixel

  bool operator==(const DisplayMode&) const = default;
};

struct GameState {
  // --- Paths, options and game status (never saved) ---
  std::string windows_dir;          // Windows directory, trailing backslash
  std::string install_dir;          // installation folder, trailing backslash
  std::string disc_dir;             // data-disc root: drive letter and ":\ozmire\"
  int16_t opt_fast_scroll = 0;      // "Défilement rapide", 0 or 1
  int16_t opt_auto_resume = 0;      // "Lancement automatique", 0 or 1
  int16_t opt_auto_resolution = 0;  // "Changement de résolution automatique", 0 or 1
  int16_t opt_expert_player = 0;    // "Joueur confirmé": 0 turns the beginner aids on
  int16_t game_status = 0;  // 0 no game, 1 in progress, 2/3 good/bad ending due, 4 end screen shown
  std::string load_path;    // save file restored when the play screen loads; "" = new game
  std::string save_target_path;    // save file chosen on the title's save page
  std::string scene_text_path;     // descriptor handed to txtopen (also the typed slot description)
  std::string music_path;          // MIDI file handed to play_midi
  int32_t saved_screen_width = 0;  // width before the switch to 800x600; -1 = not switched
  DisplayMode display_settings_record;
  int16_t progress_x = 0;  // right end of the filled part of the loading bar
  std::string sheet_char;  // character whose sheet the character sheet shows

  // --- Character and attributes (set by the character choice, never reset) ---
  std::string player_char;  // "MARI", "ALIC", "PAUL" or "MARC"
  int16_t attr_dexterity = 0;
  int16_t attr_perception = 0;
  int16_t attr_luck = 0;
  int16_t attr_hidden = 0;  // never shown, never raised by a bonus

  // --- Place, scene and zones (filled by txtopen) ---
  std::string place_dir;                    // disc_dir, the place folder and a backslash
  std::array<std::string, 3> scene_names;   // (1) current_scene, (2) turn_scene
  std::string scene_kind;                   // "+", "/", "*" or "-"
  std::array<std::string, 3> scene_sounds;  // (1) arrival_sound, (2) turn_sound; "0" = none
  int16_t zone_count = 0;                   // 0 to 10
  std::string zone_count_text;              // raw text of the descriptor's zone-count line
  std::array<std::array<int16_t, 11>, 5> zone_rects{};  // (1..4, i) = x1, y1, x2, y2 of zone i
  std::array<std::string, 11> zone_targets;             // (i) = descriptor zone i leads to
  std::array<std::string, 11> zone_sounds;              // (i) = sound of zone i; "0" = none
  std::string previous_scene;                           // scene name at the last scene click
  int16_t place_locked = 0;  // flag: the current place is not yet unlocked

  // --- Inventory ---
  std::array<int16_t, 17> inventory{};  // slots 0..15: object 1..20 or -1; slot 16 never used
  int16_t inventory_last = 0;           // last filled slot, -1 = empty
  int16_t selected_slot = 0;            // slot chosen for use, -1 = none

  // --- Stages and counters ---
  int16_t chapter_stage = 0;       // next chapter screen: 0 prologue, 1..5, -1 none left
  int16_t enigma_stage = 0;        // laboratory enigma stage 0..4
  int16_t current_enigma = 0;      // laboratory enigma being played, 1..4
  int16_t dialog_kind = 0;         // conversation the dialogue box runs
  int16_t arrest_stage = 0;        // police sequence 0..2
  int16_t knockout_stage = 0;      // ambush in the house: -3..2, 99 done
  int16_t news_step = 0;           // information-centre broadcast step 0..5
  int16_t phone_stage = 0;         // 0 none, 1 rang, 2 answered
  int16_t second_visit_stage = 0;  // second house visit, 0..5
  int16_t journal_stage = 0;       // 0 none, 1 second visit begun, 2 newspaper scene reached
  int16_t visit_mode = 0;  // 0 normal, 1 second-visit house, 3 castle arrival towards the police
  int16_t castle_escape_stage = 0;  // 0 none, 1 after the prison key, 2 after the Igor animation
  int16_t darek_house_stage = 0;    // way at ROUIL30A: 0 and 1 lead to an ending, 2 safe
  int16_t meanwhile_stage = 0;      // last interlude video shown, 0 none
  int16_t shield_content = 0;       // 0 none, 99 trap armed, 1 contents present, -1 taken
  int16_t glass_state = 0;      // 0 none or stolen, 1 empty glass taken, 2 filled with river water
  int16_t pentacle_pieces = 0;  // pentacle pieces held, 0..4
  int16_t sphere_metal = 0;     // carried sphere: 0 none, 1 lead, 2 bronze, 3 silver, 4 gold
  int16_t sphere_offered = 0;   // metal of the sphere offered in the laboratory
  int16_t sphere_placed = 0;    // metal of the sphere placed at DROMOS
  int16_t lab_exit_locked = 0;  // -1 locked, 1 after the chest key was taken, 0 open
  std::array<int16_t, 5> lab_marks{};      // laboratory marks, 0 or 1 each
  std::array<int16_t, 6> rouille_clues{};  // (1..5): facts needed for the Saint-Hermon knock-out
  std::array<int16_t, 5> scan_buttons{};   // (1..4): Scanshop buttons pressed (-1)
  int16_t scan_clicks = 0;
  int16_t computer_screen = 0;        // -99 while the Scanshop screen is up
  int16_t prison_clicks = 0;          // clicks in the castle cell PRISON07; 99 = key found
  int16_t archer_lever_count = 0;     // ARCHER31 lever position 0..3
  int16_t crow_sound_count = 0;       // crow sounds at CHAT103, at most 4
  int16_t archer_sound_count = 0;     // archer.wav at ARCHER3, at most 3
  int16_t cheval_voice_count = 0;     // q1.wav at ROGER12, at most 2
  int16_t doc_saint_martin_read = 0;  // 2 once the document "Saint Martin" was opened
  int16_t stones_found = 0;           // 1 once the three stones were first taken
  int16_t morland_note_read = 0;      // 1 once the note about Morland was read at SALON12

  // --- Play-screen state (not saved unless said) ---
  int16_t input_lock = 0;  // saved: clicks, turns, keys and menus are ignored
  int16_t short_lock = 0;  // clicks and turns are ignored for a short pause
  int16_t closeup_shown = 0;
  int16_t info_screen_active = 0;
  int16_t computer_active = 0;  // saved
  int16_t net_waiting = 0;
  int16_t sphere_hint_given = 0;
  int16_t castle_return_stage = 0;  // 0 none, 2 castle after the knock-out, 3 elsewhere since
  int16_t hint_shown = 0;
  int16_t skip_retest = 0;
  int16_t zoom_drawn = 0;
  int16_t travel_cursor_shown = 0;
  int16_t strip_left = 0;
  int16_t strip_top = 0;
  float last_x = 0;  // last pointer position over the scene, scene pixels
  float last_y = 0;
  int16_t drag_x = 0;
  int16_t drag_y = 0;
  int16_t score = 0;
  int16_t score_shown = 0;
  int16_t murder_frame = 0;
  int16_t playing_opening = 0;
  int16_t playing_enter_lab = 0;
  int16_t map_preview_mode = 0;
  int16_t map_title_hidden = 0;
  // The travel map's choice, one flag per place.
  int16_t dest_maison = 0;
  int16_t dest_eaux = 0;
  int16_t dest_stpaul = 0;
  int16_t dest_rouille = 0;
  int16_t dest_cimetiere = 0;
  int16_t dest_chateau = 0;
  int16_t dest_cheval = 0;
  int16_t dest_vierge = 0;
  int16_t dest_maxime = 0;
  int16_t dest_marche = 0;
  int16_t dest_archer = 0;
  int16_t dest_veronique = 0;
  int16_t dest_martin = 0;
  int16_t house_music_on = 0;       // 0 or 1
  int16_t moving_music_first = 0;   // 0, 1 or 99
  int16_t moving_music_second = 0;  // 0, 1 or 99
  int16_t shield_state = 0;
  int16_t shield_right_count = 0;
  int16_t shield_left_count = 0;
  int16_t cd_sound_index = 0;  // next of the three sounds at BUREAUCD, 0..2
  int16_t archer_sound_played = 0;

  // --- Story flags (all saved) ---
  int16_t archer31_lever_pulled = 0;
  int16_t arrival_sound_played = 0;
  int16_t ateli03_seen = 0;
  int16_t ateli10_seen = 0;
  int16_t bmw05_death_seen = 0;
  int16_t bmw05_voice_played = 0;
  int16_t book_taken = 0;
  int16_t bureau08_seen = 0;
  int16_t castle_before_journal = 0;
  int16_t castle_entered = 0;
  int16_t cave_exit_found = 0;
  int16_t car_event_done = 0;
  int16_t chalice_in_place = 0;
  int16_t chalice_just_taken = 0;
  int16_t chalice_taken = 0;
  int16_t chat117_zone4_taken = 0;
  int16_t cheval_scene_done = 0;
  int16_t couhe08_seen = 0;
  int16_t couhe14_zone1_taken = 0;
  int16_t crow_sound_played = 0;
  int16_t darek_prison_talk_done = 0;
  int16_t death_warning_given = 0;
  int16_t doc_darek_mail_read = 0;
  int16_t doc_essence_read = 0;
  int16_t doc_plants_read = 0;
  int16_t doc_potion_read = 0;
  int16_t doc_vatican_read = 0;
  int16_t enigma_solved = 0;
  int16_t fatal_fall_armed = 0;
  int16_t flasks_held = 0;
  int16_t gate_object_used = 0;
  int16_t goblets_held = 0;
  int16_t grim04_seen = 0;
  int16_t ligu_hole_opened = 0;
  int16_t house_plan_taken = 0;
  int16_t igor_in_cave = 0;
  int16_t igor_shadow_seen = 0;
  int16_t igor_wants_stones = 0;
  int16_t image_lever_down = 0;
  int16_t inter_reached = 0;
  int16_t journal_taken = 0;
  int16_t key1_taken = 0;  // saved twice; the later copy wins on load
  int16_t key2_taken = 0;
  int16_t lab_chest_emptied = 0;
  int16_t lab_complete_announced = 0;
  int16_t lab_exit_open = 0;
  int16_t ligu17_switch = 0;
  int16_t livre01_seen = 0;
  int16_t mail_opened = 0;
  int16_t mail_seen = 0;
  int16_t maisin20_zone2_taken = 0;
  int16_t map_found = 0;
  int16_t martin_plan_taken = 0;
  int16_t meanwhile2_seen = 0;
  int16_t meanwhile4_seen = 0;
  int16_t meanwhile5_seen = 0;
  int16_t mission_given = 0;
  int16_t morland_object_taken = 0;
  int16_t murder_done = 0;
  int16_t net_first_done = 0;
  int16_t news_pending = 0;
  int16_t objects_recovered = 0;
  int16_t objects_stolen = 0;
  int16_t open_cheval = 0;
  int16_t open_chateau = 0;
  int16_t open_cimetiere = 0;
  int16_t open_eaux = 0;
  int16_t open_marche = 0;
  int16_t open_martin = 0;
  int16_t open_maxime = 0;
  int16_t open_rouille = 0;
  int16_t open_stpaul = 0;
  int16_t open_veronique = 0;
  int16_t open_vierge = 0;
  int16_t parchment_taken = 0;
  int16_t pentacle_placed = 0;
  int16_t pentagon_held = 0;
  int16_t pentagram_held = 0;
  int16_t pfo_seen = 0;
  int16_t plant_list_found = 0;
  int16_t prologue_done = 0;
  int16_t rouil14a_seen = 0;
  int16_t rouille_knockout_done = 0;
  int16_t salon_trap_sprung = 0;
  int16_t second_password_known = 0;
  int16_t second_visit_allowed = 0;
  int16_t second_visit_started = 0;
  int16_t siren_played = 0;
  int16_t stones_held = 0;
  int16_t stones_placed = 0;
  int16_t study_f_variant = 0;
  int16_t tarot_opened = 0;
  int16_t tarot_solved = 0;
  int16_t travel_area_seen = 0;
  int16_t vehicle_ready = 0;
  int16_t victim_found = 0;
  int16_t victim_note_read = 0;
  int16_t victim_photo_seen = 0;
  int16_t victim_scene_entered = 0;
  int16_t xeno_sound_played = 0;

  // --- Reserved fields: saved and restored, read by no rule ---
  int16_t spare_flag_29 = 0;
  int16_t spare_flag_33 = 0;
  int16_t spare_flag_38 = 0;
  int16_t spare_flag_39 = 0;
  int16_t spare_flag_58 = 0;
  int16_t spare_flag_92 = 0;
  int16_t spare_flag_112 = 0;
  int16_t spare_flag_115 = 0;
  int16_t spare_flag_122 = 0;
  int16_t spare_flag_136 = 0;
  int16_t spare_flag_150 = 0;    // only the load sets it
  std::string spare_text_151;    // only the load sets it
  int16_t spare_score_flag = 0;  // saved and loaded; the score does not count it
  int16_t spare_map_flag = 0;    // cleared before each map opening
  int16_t tape_played = 0;
  int16_t escape_video_seen = 0;
  int16_t escape_video_seen2 = 0;
  int16_t villager_talk_done = 0;
  int16_t lab_visited = 0;  // carried by the save file only
  int16_t open_maison = 0;

  bool operator==(const GameState&) const = default;
};

// The one record of the running game.
extern GameState g;

// Gives a new game its starting values (the field table's new-game column, then the element
// rules): every field that has a new-game value gets it and every other field keeps its own (the
// character, the place and scene, the paths, the options and a few story flags carry over from
// one game to the next in the same run).
void nouveau_jeu_record(GameState& s);

// ---------------------------------------------------------------------------------------------
// Field table: the record's fields by name, for the save file and the replay driver.

enum class FieldType { kInt16, kInt32, kFloat, kText };

// What a new game does to a field: keeps it, gives every element one value, or leaves it to the
// element rules of nouveau_jeu_record (the inventory, the clues).
struct NewGame {
  enum Kind : uint8_t { kKept, kValue, kOwnRule };
  Kind kind;
  int16_t value;  // kValue: the value of every element

  constexpr NewGame(int new_value)  // NOLINT: the table writes the bare value
      : kind(kValue), value(static_cast<int16_t>(new_value)) {}
  constexpr explicit NewGame(Kind k) : kind(k), value(0) {}
};

struct FieldInfo {
  std::string_view name;
  FieldType type;
  int count1;  // elements of the first index; 0 for a single value
  int count2;  // elements of the second index; 0 unless the field has two
  void* (*element)(GameState& s, int i, int j);
  NewGame new_game;

  bool is_text() const { return type == FieldType::kText; }
  int index_count() const { return count1 == 0 ? 0 : (count2 == 0 ? 1 : 2); }
  // A single value takes no index (pass 0, 0); an array takes as many as it has.
  bool valid_index(int i, int j) const;

  // Element (i, j) as a number; 0 for a text or an invalid index. Floats are truncated.
  int32_t get_int(const GameState& s, int i = 0, int j = 0) const;
  // Stores a number; false (nothing stored) for a text, an invalid index or a value the field's
  // type cannot hold.
  bool set_int(GameState& s, int32_t value, int i = 0, int j = 0) const;
  // Element (i, j) as text: a text as it stands, a number in decimal; "" for an invalid index.
  std::string get_text(const GameState& s, int i = 0, int j = 0) const;
  // Stores a text; false (nothing stored) for a number field or an invalid index.
  bool set_text(GameState& s, std::string_view text, int i = 0, int j = 0) const;
};

// Every field, in the order of the record.
std::span<const FieldInfo> all_fields();
const FieldInfo* find_field(std::string_view name);

// Prints "name", "name(i)" or "name(i,j)": integers in decimal, floats in shortest form, texts in
// double quotes with \" and \\ escaped; an array without index prints as (v0,v1,...), one index
// into a two-index array prints that row. The scene state's own names stand for their elements:
// current_scene for scene_names(1), turn_scene for scene_names(2), arrival_sound and turn_sound
// for scene_sounds(1) and (2). Nothing for an unknown name or an index out of range.
std::optional<std::string> format_field(const GameState& s, std::string_view expr);
std::optional<std::string> format_field(std::string_view expr);  // of g

}  // namespace orv
