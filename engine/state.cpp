/*
 * Defines the one shared game record and a compile-time table describing its fields: name, element
 * type, array sizes, accessor and new-game rule. Templates derive type, sizes and accessor from
 * the member pointer, so a table row states just the member and its rule. The FieldInfo getters
 * and setters check the indexes, ask the accessor for an untyped pointer and cast it by the type
 * tag, so tag and accessor must describe the same member. nouveau_jeu_record walks the table to
 * reset a record, then applies the exceptions. format_field goes from a text such as
 * "scene_names(1)" to the field and back to readable text.
 */
#include "engine/state.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>
#include <utility>

namespace orv {

// The record the rest of the engine reads and writes directly. The field functions below take a
// GameState parameter instead, so they work on another record just as well; the one-argument
// format_field at the end is what ties them to this one.
GameState g;

// ---------------------------------------------------------------------------------------------
// Field table

namespace {

// Shape of a member: a single value, an array or an array of arrays.
template <typename T>
struct Shape {
  using Element = T;
  // Zero stands for "no such index", not for an empty array: a scalar has both counts zero, a
  // plain array just the second. valid_index, element_of and the formatters all branch on this.
  static constexpr int count1 = 0;
  static constexpr int count2 = 0;
};
// This also fits an array of arrays, but the specialisation after it is more specialised and wins
// there, so Element ends up as the innermost type in both cases.
template <typename T, std::size_t N>
struct Shape<std::array<T, N>> {
  using Element = T;
  static constexpr int count1 = static_cast<int>(N);
  static constexpr int count2 = 0;
};
// The outer size N becomes count1 and the inner size M becomes count2, matching the access
// value[i][j]. For std::array<std::array<int16_t, 4>, 10> the counts are 10 and 4, so i runs from
// 0 to 9 and j from 0 to 3. Swapping them would let valid_index accept pairs outside the array.
template <typename T, std::size_t M, std::size_t N>
struct Shape<std::array<std::array<T, M>, N>> {
  using Element = T;
  static constexpr int count1 = static_cast<int>(N);
  static constexpr int count2 = static_cast<int>(M);
};

// Turns the C++ element type into the run-time tag that later picks the cast from void*. A new
// kind of field needs a branch here and a matching case in get_int and set_int.
template <typename T>
constexpr FieldType type_of() {
  if constexpr (std::is_same_v<T, int16_t>) {
    return FieldType::kInt16;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return FieldType::kInt32;
  } else if constexpr (std::is_same_v<T, float>) {
    return FieldType::kFloat;
  } else {
    // The condition depends on T, so it is checked only when this branch is really used. A member
    // of another type, such as bool or double, then stops the build instead of being read through
    // a wrong cast.
    static_assert(std::is_same_v<T, std::string>, "unsupported field type");
    return FieldType::kText;
  }
}

// Declared without a body because it is used only inside decltype: passing a member pointer lets
// the compiler deduce the member's type, and nothing is ever called.
template <typename Class, typename Member>
Member member_type_of(Member Class::*);

// One instance is made per member, and its address is stored in the table as the accessor. All
// instances share this signature whatever the member's shape, so unused indexes are simply
// ignored. There is no range check here: callers must have passed valid_index or be looping within
// the counts.
template <auto Member>
void* element_of(GameState& s, [[maybe_unused]] int i, [[maybe_unused]] int j) {
  auto& value = s.*Member;
  using S = Shape<std::remove_cvref_t<decltype(value)>>;
  // The choice must be made at compile time, since value[i][j] would not compile for a scalar or a
  // one-index array of numbers.
  if constexpr (S::count2 > 0) {
    return &value[i][j];
  } else if constexpr (S::count1 > 0) {
    return &value[i];
  } else {
    return &value;
  }
}

// Builds a table row from the member pointer alone, so type, counts and accessor cannot disagree
// with each other or with the declaration in GameState. Resizing an array there changes the row
// without an edit here.
template <auto Member>
constexpr FieldInfo make_field(std::string_view name, NewGame new_game) {
  using S = Shape<decltype(member_type_of(Member))>;
  return {name,    type_of<typename S::Element>(), S::count1, S::count2, &element_of<Member>,
          new_game};
}

// Accessor for a member of a structure nested in the record. It takes the two unused indexes only
// to have the same signature as element_of.
template <auto Record, auto Member>
void* subelement_of(GameState& s, int, int) {
  return &((s.*Record).*Member);
}

// The nested member is always entered as a scalar with both counts zero. An array inside the
// nested structure would be refused by type_of, because its type is none of the supported ones.
template <auto Record, auto Member>
constexpr FieldInfo make_subfield(std::string_view name, NewGame new_game) {
  return {
      name,    type_of<decltype(member_type_of(Member))>(), 0, 0, &subelement_of<Record, Member>,
      new_game};
}

// The new-game column: a value (given to every element), or one of these.
constexpr NewGame Kept{NewGame::kKept};        // a new game leaves the field as it is
// The table loop skips this kind just as it skips Kept. It marks arrays whose elements are not all
// reset alike, so a single value in the table would be wrong: it would also overwrite inventory
// slot 16 and clue 0.
constexpr NewGame OwnRule{NewGame::kOwnRule};  // an element rule of nouveau_jeu_record sets it

// The name is the member's own spelling turned into text, so renaming a member in GameState also
// changes the name that find_field and format_field accept.
#define ORV_FIELD(member, new_game) make_field<&GameState::member>(#member, new_game)
// Gives a dotted name, for instance "display_settings_record.width". The structure has no row of
// its own, so looking up "display_settings_record" alone finds nothing.
#define ORV_DISPLAY_FIELD(member, new_game)                                 \
  make_subfield<&GameState::display_settings_record, &DisplayMode::member>( \
      "display_settings_record." #member, new_game)

// Every field of the record, in its order, with its new-game value.
// clang-format off
constexpr FieldInfo kFields[] = {
    // name, new game
    // Paths, options and game status
    ORV_FIELD(windows_dir,                   Kept),
    ORV_FIELD(install_dir,                   Kept),
    ORV_FIELD(disc_dir,                      Kept),
    ORV_FIELD(opt_fast_scroll,               Kept),
    ORV_FIELD(opt_auto_resume,               Kept),
    ORV_FIELD(opt_auto_resolution,           Kept),
    ORV_FIELD(opt_expert_player,             Kept),
    ORV_FIELD(game_status,                   Kept),
    ORV_FIELD(load_path,                     Kept),
    ORV_FIELD(save_target_path,              Kept),
    ORV_FIELD(scene_text_path,               Kept),
    ORV_FIELD(music_path,                    Kept),
    ORV_FIELD(saved_screen_width,            Kept),
    ORV_DISPLAY_FIELD(mask,                  Kept),
    ORV_DISPLAY_FIELD(width,                 Kept),
    ORV_DISPLAY_FIELD(height,                Kept),
    ORV_DISPLAY_FIELD(bits,                  Kept),
    ORV_FIELD(progress_x,                    Kept),
    ORV_FIELD(sheet_char,                    Kept),
    // Character and attributes
    ORV_FIELD(player_char,                   Kept),
    ORV_FIELD(attr_dexterity,                Kept),
    ORV_FIELD(attr_perception,               Kept),
    ORV_FIELD(attr_luck,                     Kept),
    ORV_FIELD(attr_hidden,                   Kept),
    // Place, scene and zones
    ORV_FIELD(place_dir,                     Kept),
    ORV_FIELD(scene_names,                   Kept),
    ORV_FIELD(scene_kind,                    Kept),
    ORV_FIELD(scene_sounds,                  Kept),
    ORV_FIELD(zone_count,                    Kept),
    ORV_FIELD(zone_count_text,               Kept),
    ORV_FIELD(zone_rects,                    Kept),
    ORV_FIELD(zone_targets,                  Kept),
    ORV_FIELD(zone_sounds,                   Kept),
    ORV_FIELD(previous_scene,                Kept),
    ORV_FIELD(place_locked,                  Kept),
    // Inventory
    ORV_FIELD(inventory,                     OwnRule),
    ORV_FIELD(inventory_last,                -1),
    ORV_FIELD(selected_slot,                 Kept),
    // Stages and counters
    ORV_FIELD(chapter_stage,                 0),
    ORV_FIELD(enigma_stage,                  0),
    ORV_FIELD(current_enigma,                0),
    ORV_FIELD(dialog_kind,                   0),
    ORV_FIELD(arrest_stage,                  0),
    ORV_FIELD(knockout_stage,                -3),
    ORV_FIELD(news_step,                     0),
    ORV_FIELD(phone_stage,                   0),
    ORV_FIELD(second_visit_stage,            0),
    ORV_FIELD(journal_stage,                 0),
    ORV_FIELD(visit_mode,                    0),
    ORV_FIELD(castle_escape_stage,           0),
    ORV_FIELD(darek_house_stage,             0),
    ORV_FIELD(meanwhile_stage,               0),
    ORV_FIELD(shield_content,                0),
    ORV_FIELD(glass_state,                   0),
    ORV_FIELD(pentacle_pieces,               0),
    ORV_FIELD(sphere_metal,                  0),
    ORV_FIELD(sphere_offered,                0),
    ORV_FIELD(sphere_placed,                 0),
    ORV_FIELD(lab_exit_locked,               -1),
    ORV_FIELD(lab_marks,                     0),
    ORV_FIELD(rouille_clues,                 OwnRule),
    ORV_FIELD(scan_buttons,                  0),
    ORV_FIELD(scan_clicks,                   0),
    ORV_FIELD(computer_screen,               0),
    ORV_FIELD(prison_clicks,                 0),
    ORV_FIELD(archer_lever_count,            0),
    ORV_FIELD(crow_sound_count,              0),
    ORV_FIELD(archer_sound_count,            0),
    ORV_FIELD(cheval_voice_count,            0),
    ORV_FIELD(doc_saint_martin_read,         0),
    ORV_FIELD(stones_found,                  0),
    ORV_FIELD(morland_note_read,             0),
    // Play-screen state
    ORV_FIELD(input_lock,                    0),
    ORV_FIELD(short_lock,                    Kept),
    ORV_FIELD(closeup_shown,                 0),
    ORV_FIELD(info_screen_active,            0),
    ORV_FIELD(computer_active,               0),
    ORV_FIELD(net_waiting,                   Kept),
    ORV_FIELD(sphere_hint_given,             0),
    ORV_FIELD(castle_return_stage,           0),
    ORV_FIELD(hint_shown,                    Kept),
    ORV_FIELD(skip_retest,                   Kept),
    ORV_FIELD(zoom_drawn,                    Kept),
    ORV_FIELD(travel_cursor_shown,           Kept),
    ORV_FIELD(strip_left,                    Kept),
    ORV_FIELD(strip_top,                     Kept),
    ORV_FIELD(last_x,                        Kept),
    ORV_FIELD(last_y,                        Kept),
    ORV_FIELD(drag_x,                        Kept),
    ORV_FIELD(drag_y,                        Kept),
    ORV_FIELD(score,                         Kept),
    ORV_FIELD(score_shown,                   Kept),
    ORV_FIELD(murder_frame,                  Kept),
    ORV_FIELD(playing_opening,               Kept),
    ORV_FIELD(playing_enter_lab,             Kept),
    ORV_FIELD(map_preview_mode,              Kept),
    ORV_FIELD(map_title_hidden,              Kept),
    ORV_FIELD(dest_maison,                   Kept),
    ORV_FIELD(dest_eaux,                     Kept),
    ORV_FIELD(dest_stpaul,                   Kept),
    ORV_FIELD(dest_rouille,                  Kept),
    ORV_FIELD(dest_cimetiere,                Kept),
    ORV_FIELD(dest_chateau,                  Kept),
    ORV_FIELD(dest_cheval,                   Kept),
    ORV_FIELD(dest_vierge,                   Kept),
    ORV_FIELD(dest_maxime,                   Kept),
    ORV_FIELD(dest_marche,                   Kept),
    ORV_FIELD(dest_archer,                   Kept),
    ORV_FIELD(dest_veronique,                Kept),
    ORV_FIELD(dest_martin,                   Kept),
    ORV_FIELD(house_music_on,                Kept),
    ORV_FIELD(moving_music_first,            Kept),
    ORV_FIELD(moving_music_second,           Kept),
    ORV_FIELD(shield_state,                  Kept),
    ORV_FIELD(shield_right_count,            Kept),
    ORV_FIELD(shield_left_count,             Kept),
    ORV_FIELD(cd_sound_index,                Kept),
    ORV_FIELD(archer_sound_played,           Kept),
    // Story flags
    ORV_FIELD(archer31_lever_pulled,         0),
    ORV_FIELD(arrival_sound_played,          0),
    ORV_FIELD(ateli03_seen,                  0),
    ORV_FIELD(ateli10_seen,                  0),
    ORV_FIELD(bmw05_death_seen,              0),
    ORV_FIELD(bmw05_voice_played,            0),
    ORV_FIELD(book_taken,                    0),
    ORV_FIELD(bureau08_seen,                 0),
    ORV_FIELD(castle_before_journal,         0),
    ORV_FIELD(castle_entered,                0),
    ORV_FIELD(cave_exit_found,               0),
    ORV_FIELD(car_event_done,                0),
    ORV_FIELD(chalice_in_place,              0),
    ORV_FIELD(chalice_just_taken,            0),
    ORV_FIELD(chalice_taken,                 0),
    ORV_FIELD(chat117_zone4_taken,           0),
    ORV_FIELD(cheval_scene_done,             0),
    ORV_FIELD(couhe08_seen,                  0),
    ORV_FIELD(couhe14_zone1_taken,           0),
    ORV_FIELD(crow_sound_played,             0),
    ORV_FIELD(darek_prison_talk_done,        0),
    ORV_FIELD(death_warning_given,           0),
    ORV_FIELD(doc_darek_mail_read,           0),
    ORV_FIELD(doc_essence_read,              0),
    ORV_FIELD(doc_plants_read,               0),
    ORV_FIELD(doc_potion_read,               0),
    ORV_FIELD(doc_vatican_read,              0),
    ORV_FIELD(enigma_solved,                 0),
    ORV_FIELD(fatal_fall_armed,              0),
    ORV_FIELD(flasks_held,                   0),
    ORV_FIELD(gate_object_used,              0),
    ORV_FIELD(goblets_held,                  0),
    ORV_FIELD(grim04_seen,                   Kept),
    ORV_FIELD(ligu_hole_opened,              0),
    ORV_FIELD(house_plan_taken,              0),
    ORV_FIELD(igor_in_cave,                  Kept),
    ORV_FIELD(igor_shadow_seen,              0),
    ORV_FIELD(igor_wants_stones,             0),
    ORV_FIELD(image_lever_down,              0),
    ORV_FIELD(inter_reached,                 0),
    ORV_FIELD(journal_taken,                 0),
    ORV_FIELD(key1_taken,                    0),
    ORV_FIELD(key2_taken,                    0),
    ORV_FIELD(lab_chest_emptied,             0),
    ORV_FIELD(lab_complete_announced,        0),
    ORV_FIELD(lab_exit_open,                 0),
    ORV_FIELD(ligu17_switch,                 0),
    ORV_FIELD(livre01_seen,                  0),
    ORV_FIELD(mail_opened,                   0),
    ORV_FIELD(mail_seen,                     0),
    ORV_FIELD(maisin20_zone2_taken,          0),
    ORV_FIELD(map_found,                     0),
    ORV_FIELD(martin_plan_taken,             0),
    ORV_FIELD(meanwhile2_seen,               0),
    ORV_FIELD(meanwhile4_seen,               0),
    ORV_FIELD(meanwhile5_seen,               0),
    ORV_FIELD(mission_given,                 0),
    ORV_FIELD(morland_object_taken,          0),
    ORV_FIELD(murder_done,                   0),
    ORV_FIELD(net_first_done,                0),
    ORV_FIELD(news_pending,                  0),
    ORV_FIELD(objects_recovered,             0),
    ORV_FIELD(objects_stolen,                0),
    ORV_FIELD(open_cheval,                   0),
    ORV_FIELD(open_chateau,                  0),
    ORV_FIELD(open_cimetiere,                0),
    ORV_FIELD(open_eaux,                     0),
    ORV_FIELD(open_marche,                   0),
    ORV_FIELD(open_martin,                   0),
    ORV_FIELD(open_maxime,                   0),
    ORV_FIELD(open_rouille,                  0),
    ORV_FIELD(open_stpaul,                   0),
    ORV_FIELD(open_veronique,                0),
    ORV_FIELD(open_vierge,                   0),
    ORV_FIELD(parchment_taken,               0),
    ORV_FIELD(pentacle_placed,               0),
    ORV_FIELD(pentagon_held,                 0),
    ORV_FIELD(pentagram_held,                0),
    ORV_FIELD(pfo_seen,                      0),
    ORV_FIELD(plant_list_found,              0),
    ORV_FIELD(prologue_done,                 0),
    ORV_FIELD(rouil14a_seen,                 0),
    ORV_FIELD(rouille_knockout_done,         0),
    ORV_FIELD(salon_trap_sprung,             0),
    ORV_FIELD(second_password_known,         0),
    ORV_FIELD(second_visit_allowed,          -1),
    ORV_FIELD(second_visit_started,          0),
    ORV_FIELD(siren_played,                  0),
    ORV_FIELD(stones_held,                   0),
    ORV_FIELD(stones_placed,                 0),
    ORV_FIELD(study_f_variant,               0),
    ORV_FIELD(tarot_opened,                  0),
    ORV_FIELD(tarot_solved,                  0),
    ORV_FIELD(travel_area_seen,              0),
    ORV_FIELD(vehicle_ready,                 0),
    ORV_FIELD(victim_found,                  0),
    ORV_FIELD(victim_note_read,              0),
    ORV_FIELD(victim_photo_seen,             0),
    ORV_FIELD(victim_scene_entered,          0),
    ORV_FIELD(xeno_sound_played,             0),
    // Reserved fields
    ORV_FIELD(spare_flag_29,                 0),
    ORV_FIELD(spare_flag_33,                 0),
    ORV_FIELD(spare_flag_38,                 0),
    ORV_FIELD(spare_flag_39,                 0),
    ORV_FIELD(spare_flag_58,                 0),
    ORV_FIELD(spare_flag_92,                 0),
    ORV_FIELD(spare_flag_112,                0),
    ORV_FIELD(spare_flag_115,                0),
    ORV_FIELD(spare_flag_122,                0),
    ORV_FIELD(spare_flag_136,                0),
    ORV_FIELD(spare_flag_150,                Kept),
    ORV_FIELD(spare_text_151,                Kept),
    ORV_FIELD(spare_score_flag,              0),
    ORV_FIELD(spare_map_flag,                0),
    ORV_FIELD(tape_played,                   0),
    ORV_FIELD(escape_video_seen,             0),
    ORV_FIELD(escape_video_seen2,            0),
    ORV_FIELD(villager_talk_done,            Kept),
    ORV_FIELD(lab_visited,                   0),
    ORV_FIELD(open_maison,                   Kept),
};
// clang-format on

#undef ORV_FIELD
#undef ORV_DISPLAY_FIELD

// The scene state's own names for elements of the record.
constexpr std::pair<std::string_view, std::string_view> kSceneStateNames[] = {
    {"current_scene", "scene_names(1)"},
    {"turn_scene", "scene_names(2)"},
    {"arrival_sound", "scene_sounds(1)"},
    {"turn_sound", "scene_sounds(2)"},
};

// Strips spaces and tabs only. The result is a view into the caller's text, so it must not outlive
// it.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Text that is empty or all blanks has no first character to keep; returning here keeps npos out
  // of the length arithmetic below.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Accepts a whole decimal number with blanks around it: " 3 " gives 3, while "3x", "+3", an empty
// text and a number too large for int give nothing. "-1" does parse, and it is left to valid_index
// to refuse it.
std::optional<int> parse_index(std::string_view text) {
  text = trim(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end pointer has to be
  // compared too; without that, "3x" would pass as 3.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// Formats one element: texts quoted, numbers bare. The float branch uses the pointer without an
// index check, so callers pass indexes already known to be valid.
std::string format_element(const FieldInfo& field, const GameState& s, int i, int j) {
  if (field.is_text()) return quoted(field.get_text(s, i, j));
  // Floats need their own path because get_int would drop the fraction, turning 2.5 into 2.
  if (field.type == FieldType::kFloat) {
    const float value = *static_cast<const float*>(field.element(const_cast<GameState&>(s), i, j));
    char buffer[32];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // float, and ignores the locale, so the decimal sign is a point. 32 characters are ample for
    // that, which is why the error code is not looked at.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
  return std::to_string(field.get_int(s, i, j));
}

// Gives the inner elements of row i as "(a,b,c)". It is meant for fields with two indexes; with
// count2 at zero the result would be just "()".
std::string format_row(const FieldInfo& field, const GameState& s, int i) {
  std::string out = "(";
  for (int j = 0; j < field.count2; ++j) {
    if (j > 0) out += ',';
    out += format_element(field, s, i, j);
  }
  return out + ")";
}

// Gives a scalar bare, a one-index array as "(1,2,3)" and a two-index array as nested rows,
// "((1,2),(3,4))".
std::string format_whole(const FieldInfo& field, const GameState& s) {
  if (field.count1 == 0) return format_element(field, s, 0, 0);
  std::string out = "(";
  for (int i = 0; i < field.count1; ++i) {
    if (i > 0) out += ',';
    out += field.count2 == 0 ? format_element(field, s, i, 0) : format_row(field, s, i);
  }
  return out + ")";
}

}  // namespace

// The gate before the unchecked accessor. Indexes are zero-based, and an index the field does not
// have must be 0: a scalar accepts only (0,0), and an array with count1 at 5 accepts (4,0) but
// neither (5,0) nor (4,1).
bool FieldInfo::valid_index(int i, int j) const {
  if (count1 == 0) return i == 0 && j == 0;
  if (i < 0 || i >= count1) return false;
  if (count2 == 0) return j == 0;
  return j >= 0 && j < count2;
}

// A bad index and a text field both give 0, which cannot be told from a stored 0. Callers who need
// the difference must test valid_index and is_text first.
int32_t FieldInfo::get_int(const GameState& s, int i, int j) const {
  if (!valid_index(i, j)) return 0;
  // Reading through the shared accessor; nothing is written.
  const void* p = element(const_cast<GameState&>(s), i, j);
  switch (type) {
    case FieldType::kInt16:
      return *static_cast<const int16_t*>(p);
    case FieldType::kInt32:
      return *static_cast<const int32_t*>(p);
    case FieldType::kFloat:
      // The cast cuts towards zero: 2.7 gives 2 and -2.7 gives -2.
      return static_cast<int32_t>(*static_cast<const float*>(p));
    case FieldType::kText:
      break;
  }
  return 0;
}

// Returns true only when the value was stored; on false the record is unchanged. The reasons for
// false are a bad index, a text field, or a value too large for a 16-bit field.
bool FieldInfo::set_int(GameState& s, int32_t value, int i, int j) const {
  if (!valid_index(i, j)) return false;
  void* p = element(s, i, j);
  switch (type) {
    case FieldType::kInt16:
      // Refused rather than narrowed: 40000 cast to int16_t would be stored as -25536.
      if (value < std::numeric_limits<int16_t>::min() ||
          value > std::numeric_limits<int16_t>::max()) {
        return false;
      }
      *static_cast<int16_t*>(p) = static_cast<int16_t>(value);
      return true;
    case FieldType::kInt32:
      *static_cast<int32_t*>(p) = value;
      return true;
    case FieldType::kFloat:
      *static_cast<float*>(p) = static_cast<float>(value);
      return true;
    case FieldType::kText:
      break;
  }
  return false;
}

// Gives a text field's contents raw, without the quotes format_element adds, and a number in its
// printed form. Text has to return before the last line, since format_element calls back here for
// text fields and the two would otherwise recurse without end.
std::string FieldInfo::get_text(const GameState& s, int i, int j) const {
  if (!valid_index(i, j)) return {};
  if (is_text()) return *static_cast<const std::string*>(element(const_cast<GameState&>(s), i, j));
  return format_element(*this, s, i, j);
}

// Accepts text fields only; digits are not converted for a numeric field, which needs set_int.
bool FieldInfo::set_text(GameState& s, std::string_view text, int i, int j) const {
  if (!is_text() || !valid_index(i, j)) return false;
  *static_cast<std::string*>(element(s, i, j)) = text;
  return true;
}

// Brings a record to its new-game state in two passes: the table's values first, then the rules
// that depend on the element or on an option. Fields marked Kept, such as paths, options and the
// chosen character, come through untouched.
void nouveau_jeu_record(GameState& s) {
  // Only the record is reset here. The play screen resets its own members and controls (its
  // conversation and video state, the end flags, the password box) in its own routine.
  for (const FieldInfo& field : kFields) {
    // Kept and OwnRule both stop here, so just the rows carrying a number go on.
    if (field.new_game.kind != NewGame::kValue) continue;
    // Counts of zero are raised to one so that a scalar gets its single write at (0,0); with the
    // raw count the loop body would never run for it. The result of set_int is ignored, so a
    // number placed on a text row, or one too large for its field, would leave that field unreset
    // without any sign.
    for (int i = 0; i < std::max(field.count1, 1); ++i)
      for (int j = 0; j < std::max(field.count2, 1); ++j)
        field.set_int(s, field.new_game.value, i, j);
  }

  // The element rules. The inventory is empty; its slot 16 is left alone.
  for (int slot = 0; slot <= 15; ++slot) s.inventory[slot] = -1;
  // The five facts the Saint-Hermon knock-out waits for start as found (-1), so the clues
  // the story gives later change nothing of it; element 0 is left alone.
  for (int clue = 1; clue <= 5; ++clue) s.rouille_clues[clue] = -1;
  // Last, after everything else: a beginner starts with the plant list found.
  if (s.opt_expert_player == 0) s.plant_list_found = -1;
}

// The span refers to the constant table, which lives as long as the program, so callers may keep
// it or pointers to its rows.
std::span<const FieldInfo> all_fields() { return kFields; }

// Compares whole names, case included, from the top of the table, and gives nullptr for an unknown
// name. Scene-state names such as "current_scene" are not rows; format_field translates those
// itself.
const FieldInfo* find_field(std::string_view name) {
  for (const FieldInfo& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Accepts "name", "name(i)" or "name(i,j)", with blanks allowed around the name and the indexes.
// Anything else gives an empty optional: an unknown name, a missing bracket, a bad number or an
// index out of range.
std::optional<std::string> format_field(const GameState& s, std::string_view expr) {
  expr = trim(expr);
  // An alias is replaced by its element and looked up again, so "current_scene" becomes
  // "scene_names(1)". The replacements are not aliases themselves, so this goes one level deep.
  // The alias must be the whole expression; "current_scene(1)" does not match here and then fails
  // as an unknown field.
  for (const auto& [name, element] : kSceneStateNames)
    if (expr == name) return format_field(s, element);
  // With no bracket, open is npos and substr(0, npos) is the entire text, so one lookup serves
  // both forms. An empty expression also ends at this lookup, before back() is called on it below.
  const auto open = expr.find('(');
  const FieldInfo* field = find_field(trim(expr.substr(0, open)));
  if (field == nullptr) return std::nullopt;
  if (open == std::string_view::npos) return format_whole(*field, s);

  // Besides refusing trailing text, this guarantees that the closing bracket comes after the
  // opening one, so the length computed next cannot drop below zero.
  if (expr.back() != ')') return std::nullopt;
  // Leaves out both brackets. For "scene_names(1)" open is 11 and the size 14, so one character is
  // taken from position 12: "1".
  const std::string_view inside = expr.substr(open + 1, expr.size() - open - 2);
  const auto comma = inside.find(',');
  // Without a comma the whole inside is taken as the first index. Empty brackets fail here,
  // because an empty text is no number.
  const auto i = parse_index(inside.substr(0, comma));
  if (!i) return std::nullopt;
  if (comma == std::string_view::npos) {
    // The number of indexes is tested as well as their range, since valid_index alone accepts 0
    // for a scalar.
    if (field->index_count() == 1 && field->valid_index(*i, 0)) {
      return format_element(*field, s, *i, 0);
    }
    // One index into a two-index array: that row.
    if (field->index_count() == 2 && field->valid_index(*i, 0)) return format_row(*field, s, *i);
    return std::nullopt;
  }
  // The text after the first comma must be a single number, so a third index fails: "1,2,3" leaves
  // "2,3", which parse_index refuses. A comma is likewise refused for a field that does not have
  // two indexes.
  const auto j = parse_index(inside.substr(comma + 1));
  if (!j || field->index_count() != 2 || !field->valid_index(*i, *j)) return std::nullopt;
  return format_element(*field, s, *i, *j);
}

// Shorthand for the shared record; it reads g at the moment of the call and returns a copy, so
// later changes to the game do not alter the text.
std::optional<std::string> format_field(std::string_view expr) { return format_field(g, expr); }

}  // namespace orv
