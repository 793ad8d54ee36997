#include "engine/state.h"

#include <charconv>
#include <limits>
#include <type_traits>

namespace orv {

GameState g;

void nouveau_jeu_record(GameState& s) {
  // Only the record is reset here. The play screen resets its own members and controls (its
  // conversation and video state, the end flags, the password box) in its own routine.

  // Inventory: empty, slot 16 untouched.
  for (int slot = 0; slot <= 15; ++slot) s.inventory[slot] = -1;
  s.inventory_last = -1;

  // Stages and counters.
  s.chapter_stage = 0;
  s.enigma_stage = 0;
  s.current_enigma = 0;
  s.dialog_kind = 0;
  s.arrest_stage = 0;
  s.knockout_stage = -3;
  s.news_step = 0;
  s.phone_stage = 0;
  s.second_visit_stage = 0;
  s.journal_stage = 0;
  s.visit_mode = 0;
  s.castle_escape_stage = 0;
  s.darek_house_stage = 0;
  s.meanwhile_stage = 0;
  s.shield_content = 0;
  s.glass_state = 0;
  s.pentacle_pieces = 0;
  s.sphere_metal = 0;
  s.sphere_offered = 0;
  s.sphere_placed = 0;
  s.lab_exit_locked = -1;
  s.lab_marks.fill(0);
  for (int clue = 1; clue <= 5; ++clue) s.rouille_clues[clue] = -1;
  s.scan_buttons.fill(0);
  s.scan_clicks = 0;
  s.computer_screen = 0;
  s.prison_clicks = 0;
  s.archer_lever_count = 0;
  s.crow_sound_count = 0;
  s.archer_sound_count = 0;
  s.cheval_voice_count = 0;
  s.doc_saint_martin_read = 0;
  s.stones_found = 0;
  s.morland_note_read = 0;

  // Play-screen state that a new game resets.
  s.input_lock = 0;
  s.closeup_shown = 0;
  s.info_screen_active = 0;
  s.computer_active = 0;
  s.sphere_hint_given = 0;
  s.castle_return_stage = 0;

  // Story flags. grim04_seen and igor_in_cave carry over into the next game.
  s.archer31_lever_pulled = 0;
  s.arrival_sound_played = 0;
  s.ateli03_seen = 0;
  s.ateli10_seen = 0;
  s.bmw05_death_seen = 0;
  s.bmw05_voice_played = 0;
  s.book_taken = 0;
  s.bureau08_seen = 0;
  s.castle_before_journal = 0;
  s.castle_entered = 0;
  s.cave_exit_found = 0;
  s.car_event_done = 0;
  s.chalice_in_place = 0;
  s.chalice_just_taken = 0;
  s.chalice_taken = 0;
  s.chat117_zone4_taken = 0;
  s.cheval_scene_done = 0;
  s.couhe08_seen = 0;
  s.couhe14_zone1_taken = 0;
  s.crow_sound_played = 0;
  s.darek_prison_talk_done = 0;
  s.death_warning_given = 0;
  s.doc_darek_mail_read = 0;
  s.doc_essence_read = 0;
  s.doc_plants_read = 0;
  s.doc_potion_read = 0;
  s.doc_vatican_read = 0;
  s.enigma_solved = 0;
  s.fatal_fall_armed = 0;
  s.flasks_held = 0;
  s.gate_object_used = 0;
  s.goblets_held = 0;
  s.ligu_hole_opened = 0;
  s.house_plan_taken = 0;
  s.igor_shadow_seen = 0;
  s.igor_wants_stones = 0;
  s.image_lever_down = 0;
  s.inter_reached = 0;
  s.journal_taken = 0;
  s.key1_taken = 0;
  s.key2_taken = 0;
  s.lab_chest_emptied = 0;
  s.lab_complete_announced = 0;
  s.lab_exit_open = 0;
  s.ligu17_switch = 0;
  s.livre01_seen = 0;
  s.mail_opened = 0;
  s.mail_seen = 0;
  s.maisin20_zone2_taken = 0;
  s.map_found = 0;
  s.martin_plan_taken = 0;
  s.meanwhile2_seen = 0;
  s.meanwhile4_seen = 0;
  s.meanwhile5_seen = 0;
  s.mission_given = 0;
  s.morland_object_taken = 0;
  s.murder_done = 0;
  s.net_first_done = 0;
  s.news_pending = 0;
  s.objects_recovered = 0;
  s.objects_stolen = 0;
  s.open_cheval = 0;
  s.open_chateau = 0;
  s.open_cimetiere = 0;
  s.open_eaux = 0;
  s.open_marche = 0;
  s.open_martin = 0;
  s.open_maxime = 0;
  s.open_rouille = 0;
  s.open_stpaul = 0;
  s.open_veronique = 0;
  s.open_vierge = 0;
  s.parchment_taken = 0;
  s.pentacle_placed = 0;
  s.pentagon_held = 0;
  s.pentagram_held = 0;
  s.pfo_seen = 0;
  s.plant_list_found = 0;
  s.prologue_done = 0;
  s.rouil14a_seen = 0;
  s.rouille_knockout_done = 0;
  s.salon_trap_sprung = 0;
  s.second_password_known = 0;
  s.second_visit_allowed = -1;
  s.second_visit_started = 0;
  s.siren_played = 0;
  s.stones_held = 0;
  s.stones_placed = 0;
  s.study_f_variant = 0;
  s.tarot_opened = 0;
  s.tarot_solved = 0;
  s.travel_area_seen = 0;
  s.vehicle_ready = 0;
  s.victim_found = 0;
  s.victim_note_read = 0;
  s.victim_photo_seen = 0;
  s.victim_scene_entered = 0;
  s.xeno_sound_played = 0;

  // Reserved fields. spare_flag_150, spare_text_151, villager_talk_done and open_maison carry over.
  s.spare_flag_29 = 0;
  s.spare_flag_33 = 0;
  s.spare_flag_38 = 0;
  s.spare_flag_39 = 0;
  s.spare_flag_58 = 0;
  s.spare_flag_92 = 0;
  s.spare_flag_112 = 0;
  s.spare_flag_115 = 0;
  s.spare_flag_122 = 0;
  s.spare_flag_136 = 0;
  s.spare_score_flag = 0;
  s.spare_map_flag = 0;
  s.tape_played = 0;
  s.escape_video_seen = 0;
  s.escape_video_seen2 = 0;
  s.lab_visited = 0;

  // Last, after everything else: a beginner starts with the plant list found.
  if (s.opt_expert_player == 0) s.plant_list_found = -1;
}

// ---------------------------------------------------------------------------------------------
// Field table

namespace {

// Shape of a member: a single value, an array or an array of arrays.
template <typename T>
struct Shape {
  using Element = T;
  static constexpr int count1 = 0;
  static constexpr int count2 = 0;
};
template <typename T, std::size_t N>
struct Shape<std::array<T, N>> {
  using Element = T;
  static constexpr int count1 = static_cast<int>(N);
  static constexpr int count2 = 0;
};
template <typename T, std::size_t M, std::size_t N>
struct Shape<std::array<std::array<T, M>, N>> {
  using Element = T;
  static constexpr int count1 = static_cast<int>(N);
  static constexpr int count2 = static_cast<int>(M);
};

template <typename T>
constexpr FieldType type_of() {
  if constexpr (std::is_same_v<T, int16_t>) {
    return FieldType::kInt16;
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return FieldType::kInt32;
  } else if constexpr (std::is_same_v<T, float>) {
    return FieldType::kFloat;
  } else {
    static_assert(std::is_same_v<T, std::string>, "unsupported field type");
    return FieldType::kText;
  }
}

template <typename Class, typename Member>
Member member_type_of(Member Class::*);

template <auto Member>
void* element_of(GameState& s, [[maybe_unused]] int i, [[maybe_unused]] int j) {
  auto& value = s.*Member;
  using S = Shape<std::remove_cvref_t<decltype(value)>>;
  if constexpr (S::count2 > 0) {
    return &value[i][j];
  } else if constexpr (S::count1 > 0) {
    return &value[i];
  } else {
    return &value;
  }
}

template <auto Member>
constexpr FieldInfo make_field(std::string_view name) {
  using S = Shape<decltype(member_type_of(Member))>;
  return {name, type_of<typename S::Element>(), S::count1, S::count2, &element_of<Member>};
}

template <auto Record, auto Member>
void* subelement_of(GameState& s, int, int) {
  return &((s.*Record).*Member);
}

template <auto Record, auto Member>
constexpr FieldInfo make_subfield(std::string_view name) {
  return {name, type_of<decltype(member_type_of(Member))>(), 0, 0, &subelement_of<Record, Member>};
}

#define ORV_FIELD(member) make_field<&GameState::member>(#member)
#define ORV_DISPLAY_FIELD(member)                                           \
  make_subfield<&GameState::display_settings_record, &DisplayMode::member>( \
      "display_settings_record." #member)

constexpr FieldInfo kFields[] = {
    // Paths, options and game status
    ORV_FIELD(windows_dir),
    ORV_FIELD(install_dir),
    ORV_FIELD(disc_dir),
    ORV_FIELD(opt_fast_scroll),
    ORV_FIELD(opt_auto_resume),
    ORV_FIELD(opt_auto_resolution),
    ORV_FIELD(opt_expert_player),
    ORV_FIELD(game_status),
    ORV_FIELD(load_path),
    ORV_FIELD(save_target_path),
    ORV_FIELD(scene_text_path),
    ORV_FIELD(music_path),
    ORV_FIELD(saved_screen_width),
    ORV_DISPLAY_FIELD(mask),
    ORV_DISPLAY_FIELD(width),
    ORV_DISPLAY_FIELD(height),
    ORV_DISPLAY_FIELD(bits),
    ORV_FIELD(progress_x),
    ORV_FIELD(sheet_char),
    // Character and attributes
    ORV_FIELD(player_char),
    ORV_FIELD(attr_dexterity),
    ORV_FIELD(attr_perception),
    ORV_FIELD(attr_luck),
    ORV_FIELD(attr_hidden),
    // Place, scene and zones
    ORV_FIELD(place_dir),
    ORV_FIELD(scene_names),
    ORV_FIELD(scene_kind),
    ORV_FIELD(scene_sounds),
    ORV_FIELD(zone_count),
    ORV_FIELD(zone_count_text),
    ORV_FIELD(zone_rects),
    ORV_FIELD(zone_targets),
    ORV_FIELD(zone_sounds),
    ORV_FIELD(previous_scene),
    ORV_FIELD(place_locked),
    // Inventory
    ORV_FIELD(inventory),
    ORV_FIELD(inventory_last),
    ORV_FIELD(selected_slot),
    // Stages and counters
    ORV_FIELD(chapter_stage),
    ORV_FIELD(enigma_stage),
    ORV_FIELD(current_enigma),
    ORV_FIELD(dialog_kind),
    ORV_FIELD(arrest_stage),
    ORV_FIELD(knockout_stage),
    ORV_FIELD(news_step),
    ORV_FIELD(phone_stage),
    ORV_FIELD(second_visit_stage),
    ORV_FIELD(journal_stage),
    ORV_FIELD(visit_mode),
    ORV_FIELD(castle_escape_stage),
    ORV_FIELD(darek_house_stage),
    ORV_FIELD(meanwhile_stage),
    ORV_FIELD(shield_content),
    ORV_FIELD(glass_state),
    ORV_FIELD(pentacle_pieces),
    ORV_FIELD(sphere_metal),
    ORV_FIELD(sphere_offered),
    ORV_FIELD(sphere_placed),
    ORV_FIELD(lab_exit_locked),
    ORV_FIELD(lab_marks),
    ORV_FIELD(rouille_clues),
    ORV_FIELD(scan_buttons),
    ORV_FIELD(scan_clicks),
    ORV_FIELD(computer_screen),
    ORV_FIELD(prison_clicks),
    ORV_FIELD(archer_lever_count),
    ORV_FIELD(crow_sound_count),
    ORV_FIELD(archer_sound_count),
    ORV_FIELD(cheval_voice_count),
    ORV_FIELD(doc_saint_martin_read),
    ORV_FIELD(stones_found),
    ORV_FIELD(morland_note_read),
    // Play-screen state
    ORV_FIELD(input_lock),
    ORV_FIELD(short_lock),
    ORV_FIELD(closeup_shown),
    ORV_FIELD(info_screen_active),
    ORV_FIELD(computer_active),
    ORV_FIELD(net_waiting),
    ORV_FIELD(sphere_hint_given),
    ORV_FIELD(castle_return_stage),
    ORV_FIELD(hint_shown),
    ORV_FIELD(skip_retest),
    ORV_FIELD(zoom_drawn),
    ORV_FIELD(travel_cursor_shown),
    ORV_FIELD(strip_left),
    ORV_FIELD(strip_top),
    ORV_FIELD(last_x),
    ORV_FIELD(last_y),
    ORV_FIELD(drag_x),
    ORV_FIELD(drag_y),
    ORV_FIELD(score),
    ORV_FIELD(score_shown),
    ORV_FIELD(murder_frame),
    ORV_FIELD(playing_opening),
    ORV_FIELD(playing_enter_lab),
    ORV_FIELD(map_preview_mode),
    ORV_FIELD(map_title_hidden),
    ORV_FIELD(dest_maison),
    ORV_FIELD(dest_eaux),
    ORV_FIELD(dest_stpaul),
    ORV_FIELD(dest_rouille),
    ORV_FIELD(dest_cimetiere),
    ORV_FIELD(dest_chateau),
    ORV_FIELD(dest_cheval),
    ORV_FIELD(dest_vierge),
    ORV_FIELD(dest_maxime),
    ORV_FIELD(dest_marche),
    ORV_FIELD(dest_archer),
    ORV_FIELD(dest_veronique),
    ORV_FIELD(dest_martin),
    ORV_FIELD(house_music_on),
    ORV_FIELD(moving_music_first),
    ORV_FIELD(moving_music_second),
    ORV_FIELD(shield_state),
    ORV_FIELD(shield_right_count),
    ORV_FIELD(shield_left_count),
    ORV_FIELD(cd_sound_index),
    ORV_FIELD(archer_sound_played),
    // Story flags
    ORV_FIELD(archer31_lever_pulled),
    ORV_FIELD(arrival_sound_played),
    ORV_FIELD(ateli03_seen),
    ORV_FIELD(ateli10_seen),
    ORV_FIELD(bmw05_death_seen),
    ORV_FIELD(bmw05_voice_played),
    ORV_FIELD(book_taken),
    ORV_FIELD(bureau08_seen),
    ORV_FIELD(castle_before_journal),
    ORV_FIELD(castle_entered),
    ORV_FIELD(cave_exit_found),
    ORV_FIELD(car_event_done),
    ORV_FIELD(chalice_in_place),
    ORV_FIELD(chalice_just_taken),
    ORV_FIELD(chalice_taken),
    ORV_FIELD(chat117_zone4_taken),
    ORV_FIELD(cheval_scene_done),
    ORV_FIELD(couhe08_seen),
    ORV_FIELD(couhe14_zone1_taken),
    ORV_FIELD(crow_sound_played),
    ORV_FIELD(darek_prison_talk_done),
    ORV_FIELD(death_warning_given),
    ORV_FIELD(doc_darek_mail_read),
    ORV_FIELD(doc_essence_read),
    ORV_FIELD(doc_plants_read),
    ORV_FIELD(doc_potion_read),
    ORV_FIELD(doc_vatican_read),
    ORV_FIELD(enigma_solved),
    ORV_FIELD(fatal_fall_armed),
    ORV_FIELD(flasks_held),
    ORV_FIELD(gate_object_used),
    ORV_FIELD(goblets_held),
    ORV_FIELD(grim04_seen),
    ORV_FIELD(ligu_hole_opened),
    ORV_FIELD(house_plan_taken),
    ORV_FIELD(igor_in_cave),
    ORV_FIELD(igor_shadow_seen),
    ORV_FIELD(igor_wants_stones),
    ORV_FIELD(image_lever_down),
    ORV_FIELD(inter_reached),
    ORV_FIELD(journal_taken),
    ORV_FIELD(key1_taken),
    ORV_FIELD(key2_taken),
    ORV_FIELD(lab_chest_emptied),
    ORV_FIELD(lab_complete_announced),
    ORV_FIELD(lab_exit_open),
    ORV_FIELD(ligu17_switch),
    ORV_FIELD(livre01_seen),
    ORV_FIELD(mail_opened),
    ORV_FIELD(mail_seen),
    ORV_FIELD(maisin20_zone2_taken),
    ORV_FIELD(map_found),
    ORV_FIELD(martin_plan_taken),
    ORV_FIELD(meanwhile2_seen),
    ORV_FIELD(meanwhile4_seen),
    ORV_FIELD(meanwhile5_seen),
    ORV_FIELD(mission_given),
    ORV_FIELD(morland_object_taken),
    ORV_FIELD(murder_done),
    ORV_FIELD(net_first_done),
    ORV_FIELD(news_pending),
    ORV_FIELD(objects_recovered),
    ORV_FIELD(objects_stolen),
    ORV_FIELD(open_cheval),
    ORV_FIELD(open_chateau),
    ORV_FIELD(open_cimetiere),
    ORV_FIELD(open_eaux),
    ORV_FIELD(open_marche),
    ORV_FIELD(open_martin),
    ORV_FIELD(open_maxime),
    ORV_FIELD(open_rouille),
    ORV_FIELD(open_stpaul),
    ORV_FIELD(open_veronique),
    ORV_FIELD(open_vierge),
    ORV_FIELD(parchment_taken),
    ORV_FIELD(pentacle_placed),
    ORV_FIELD(pentagon_held),
    ORV_FIELD(pentagram_held),
    ORV_FIELD(pfo_seen),
    ORV_FIELD(plant_list_found),
    ORV_FIELD(prologue_done),
    ORV_FIELD(rouil14a_seen),
    ORV_FIELD(rouille_knockout_done),
    ORV_FIELD(salon_trap_sprung),
    ORV_FIELD(second_password_known),
    ORV_FIELD(second_visit_allowed),
    ORV_FIELD(second_visit_started),
    ORV_FIELD(siren_played),
    ORV_FIELD(stones_held),
    ORV_FIELD(stones_placed),
    ORV_FIELD(study_f_variant),
    ORV_FIELD(tarot_opened),
    ORV_FIELD(tarot_solved),
    ORV_FIELD(travel_area_seen),
    ORV_FIELD(vehicle_ready),
    ORV_FIELD(victim_found),
    ORV_FIELD(victim_note_read),
    ORV_FIELD(victim_photo_seen),
    ORV_FIELD(victim_scene_entered),
    ORV_FIELD(xeno_sound_played),
    // Reserved fields
    ORV_FIELD(spare_flag_29),
    ORV_FIELD(spare_flag_33),
    ORV_FIELD(spare_flag_38),
    ORV_FIELD(spare_flag_39),
    ORV_FIELD(spare_flag_58),
    ORV_FIELD(spare_flag_92),
    ORV_FIELD(spare_flag_112),
    ORV_FIELD(spare_flag_115),
    ORV_FIELD(spare_flag_122),
    ORV_FIELD(spare_flag_136),
    ORV_FIELD(spare_flag_150),
    ORV_FIELD(spare_text_151),
    ORV_FIELD(spare_score_flag),
    ORV_FIELD(spare_map_flag),
    ORV_FIELD(tape_played),
    ORV_FIELD(escape_video_seen),
    ORV_FIELD(escape_video_seen2),
    ORV_FIELD(villager_talk_done),
    ORV_FIELD(lab_visited),
    ORV_FIELD(open_maison),
};

#undef ORV_FIELD
#undef ORV_DISPLAY_FIELD

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::optional<int> parse_index(std::string_view text) {
  text = trim(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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

std::string format_element(const FieldInfo& field, const GameState& s, int i, int j) {
  if (field.is_text()) return quoted(field.get_text(s, i, j));
  if (field.type == FieldType::kFloat) {
    const float value = *static_cast<const float*>(field.element(const_cast<GameState&>(s), i, j));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
  return std::to_string(field.get_int(s, i, j));
}

std::string format_row(const FieldInfo& field, const GameState& s, int i) {
  std::string out = "(";
  for (int j = 0; j < field.count2; ++j) {
    if (j > 0) out += ',';
    out += format_element(field, s, i, j);
  }
  return out + ")";
}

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

bool FieldInfo::valid_index(int i, int j) const {
  if (count1 == 0) return i == 0 && j == 0;
  if (i < 0 || i >= count1) return false;
  if (count2 == 0) return j == 0;
  return j >= 0 && j < count2;
}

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
      return static_cast<int32_t>(*static_cast<const float*>(p));
    case FieldType::kText:
      break;
  }
  return 0;
}

bool FieldInfo::set_int(GameState& s, int32_t value, int i, int j) const {
  if (!valid_index(i, j)) return false;
  void* p = element(s, i, j);
  switch (type) {
    case FieldType::kInt16:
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

std::string FieldInfo::get_text(const GameState& s, int i, int j) const {
  if (!valid_index(i, j)) return {};
  if (is_text()) return *static_cast<const std::string*>(element(const_cast<GameState&>(s), i, j));
  return format_element(*this, s, i, j);
}

bool FieldInfo::set_text(GameState& s, std::string_view text, int i, int j) const {
  if (!is_text() || !valid_index(i, j)) return false;
  *static_cast<std::string*>(element(s, i, j)) = text;
  return true;
}

std::span<const FieldInfo> all_fields() { return kFields; }

const FieldInfo* find_field(std::string_view name) {
  for (const FieldInfo& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

std::optional<std::string> format_field(const GameState& s, std::string_view expr) {
  expr = trim(expr);
  const auto open = expr.find('(');
  const FieldInfo* field = find_field(trim(expr.substr(0, open)));
  if (field == nullptr) return std::nullopt;
  if (open == std::string_view::npos) return format_whole(*field, s);

  if (expr.back() != ')') return std::nullopt;
  const std::string_view inside = expr.substr(open + 1, expr.size() - open - 2);
  const auto comma = inside.find(',');
  const auto i = parse_index(inside.substr(0, comma));
  if (!i) return std::nullopt;
  if (comma == std::string_view::npos) {
    if (field->index_count() == 1 && field->valid_index(*i, 0)) {
      return format_element(*field, s, *i, 0);
    }
    // One index into a two-index array: that row.
    if (field->index_count() == 2 && field->valid_index(*i, 0)) return format_row(*field, s, *i);
    return std::nullopt;
  }
  const auto j = parse_index(inside.substr(comma + 1));
  if (!j || field->index_count() != 2 || !field->valid_index(*i, *j)) return std::nullopt;
  return format_element(*field, s, *i, *j);
}

std::optional<std::string> format_field(std::string_view expr) { return format_field(g, expr); }

}  // namespace orv
