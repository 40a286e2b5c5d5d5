/*
 * Builds display strings from language keys and item data, keeping nothing between calls. Grades,
 * kinds and pick types are checked against their range and then used as indexes into the key
 * tables below; a value out of range falls back to a general text or an empty string. Longer texts
 * are templates whose {0} and {1} are filled from the shorter methods, so str_free goes through
 * str_free_base and str_equipment. Ability texts leave the wording to ability_mgr and choose only
 * the data, the colour and the skill attack.
 */
#include "parties/equipment_texts.h"

#include <array>

#include "abilities/ability_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_base_data.h"
#include "items/equipment_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_info.h"
#include "items/equipment_mgr.h"
#include "units/stat_mgr.h"
#include "units/unit_stat.h"
#include "units/util_str.h"

namespace ns_equipment {

namespace {

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// The grade itself is the index, so the order here and in GRADE_COLORS has to follow the grade
// values from D to SET.
constexpr std::array<const char*, 5> GRADE_KEYS = {"GRADE_D", "GRADE_C", "GRADE_B", "GRADE_A", "GRADE_SET"};
constexpr std::array<const char*, 5> GRADE_COLORS = {
    equipment_enum::TXT_COLOR_STR_GRADE_D, equipment_enum::TXT_COLOR_STR_GRADE_C,
    equipment_enum::TXT_COLOR_STR_GRADE_B, equipment_enum::TXT_COLOR_STR_GRADE_A,
    equipment_enum::TXT_COLOR_STR_GRADE_SET};
// Indexed by the equipment type; a type without a key here is shown as the general "EQUIPMENT".
constexpr std::array<const char*, 4> TYPE_KEYS = {"WEAPON", "SHIELD", "RING", "NECKLACE"};
// The ticket names of the pick types, five types (any, then one per kind) a name.
constexpr std::array<const char*, 6> FREE_KEYS = {"EQUIPMENT_FREE_NORMAL",   "EQUIPMENT_FREE_ABOVE_B",
                                                  "EQUIPMENT_FREE_ABOVE_A",  "EQUIPMENT_FREE_SELECT_B",
                                                  "EQUIPMENT_FREE_SELECT_A", "EQUIPMENT_FREE_PREMIUM"};

// Indexed by a weapon's sub type: 0 reads SWORD, 1 BOW and 2 CANE.
constexpr std::array<const char*, 3> WEAPON_KEYS = {"SWORD", "BOW", "CANE"};
constexpr const char* COLOR_ABILITY_ROW = "#FF0000";
constexpr const char* COLOR_ABILITY_OWNED = "#00FFFF";

// An empty text skips str_line, so a missing text stays empty for the caller.
std::string lined(std::string in_text, bool in_add_line) {
  return in_add_line && !in_text.empty() ? util_mgr::instance().str_line(in_text) : in_text;
}

// Guards the grade tables: only a value that passes may be used as their index.
bool is_grade(int32_t in_grade) { return in_grade >= equipment_enum::D && in_grade <= equipment_enum::SET; }

}  // namespace

std::string equipment_texts::str_name(int32_t in_equipment_index) const {
  const auto base = equipment_mgr::instance().get_base_data_using_index(in_equipment_index);
  return base ? base->name() : std::string();
}

std::string equipment_texts::str_grade(int32_t in_grade, bool in_add_grade_word) const {
  // Has to come before the table lookup, which checks no bounds. The hidden text is returned bare
  // even when the grade word was asked for.
  if (!is_grade(in_grade)) return text_of("GRADE_HIDDEN");
  std::string grade = text_of(GRADE_KEYS[static_cast<size_t>(in_grade)]);
  if (!in_add_grade_word) return grade;
  std::string text = text_of("EQUIPMENT_GRADE");
  ns_goods::fill_text(text, "{0}", grade);
  return text;
}

// Only the kind held in the pick type is shown, not its grade class; a kind outside the four reads
// as the general "EQUIPMENT" text.
std::string equipment_texts::str_pick_type(int32_t in_pick_type) const {
  std::string text = text_of("EQUIPMENT_PICK_NORMAL");
  ns_goods::fill_text(text, "{0}", str_equipment(equipment_mgr::get_equipment_type(in_pick_type)));
  return text;
}

std::string equipment_texts::str_equipment(int32_t in_type) const {
  const bool known = in_type >= 0 && in_type < static_cast<int32_t>(TYPE_KEYS.size());
  return text_of(known ? TYPE_KEYS[static_cast<size_t>(in_type)] : "EQUIPMENT");
}

// Level 0 gives "+0", so a caller that wants no mark on such an item has to skip the call, as
// str_name_with_reinforcement_lv does.
std::string equipment_texts::str_reinforcement_lv(int32_t in_lv) const {
  return in_lv < 0 ? std::string() : "+" + std::to_string(in_lv);
}

std::string equipment_texts::str_name_with_grade(const std::string& in_name, int32_t in_grade) const {
  return in_name + " <" + str_grade(in_grade, true) + ">";
}

// Level 3 gives "name +3". Level 0 gives "name +0" only with in_add_lv_0, and a negative level
// leaves the name alone.
std::string equipment_texts::str_name_with_reinforcement_lv(const std::string& in_name, int32_t in_lv,
                                                            bool in_add_lv_0) const {
  if (in_lv > 0 || (in_lv == 0 && in_add_lv_0)) return in_name + " " + str_reinforcement_lv(in_lv);
  return in_name;
}

// Uses the same range check as str_grade, so a text and its colour agree on which grades count as
// hidden.
const char* equipment_texts::get_grade_color_str(int32_t in_grade) {
  return is_grade(in_grade) ? GRADE_COLORS[static_cast<size_t>(in_grade)]
                            : equipment_enum::TXT_COLOR_STR_GRADE_HIDDEN;
}

std::string equipment_texts::str_free_base(int32_t in_pick_type) const {
  constexpr auto LOW = static_cast<int32_t>(equipment_enum::pick_type::LOW);
  // LOW is handled first because it has a single name: as the value 30 it would give index 6, one
  // past the six keys.
  if (in_pick_type == LOW) return text_of("EQUIPMENT_FREE_LOW");
  if (in_pick_type < 0 || in_pick_type > LOW) return {};
  // Integer division groups five pick types under one name: 10 to 14 all give index 2,
  // "EQUIPMENT_FREE_ABOVE_A".
  return text_of(FREE_KEYS[static_cast<size_t>(in_pick_type / 5)]);
}

std::string equipment_texts::str_free(int32_t in_pick_type) const {
  std::string text = str_free_base(in_pick_type);
  if (text.empty()) return text;
  ns_goods::fill_text(text, "{0}", str_equipment(equipment_mgr::get_equipment_type(in_pick_type)));
  return text;
}

std::string equipment_texts::str_stat_min_max(const ns_unit::stat_minmax_data* in_range,
                                              bool in_is_using_sec_attack_speed,
                                              bool in_is_using_percent_move_speed) const {
  if (in_range == nullptr) return {};
  // Converts a raw stat value to its displayed form before formatting. The two flags must be the
  // same as those given to str_unit, or number and unit would disagree.
  const auto viewed = [&](float in_value) {
    return ns_unit::util_str::str_general(ns_unit::stat_mgr::convert_value_for_viewing(
        in_range->index_, in_value, in_is_using_sec_attack_speed, in_is_using_percent_move_speed));
  };
  const std::string min = viewed(in_range->value_min_);
  const std::string max = viewed(in_range->value_max_);
  const std::string unit =
      ns_unit::stat_mgr::instance().str_unit(in_range->index_, in_is_using_sec_attack_speed,
                                             in_is_using_percent_move_speed);
  // Compares the formatted texts, not the floats, so two values that look the same on screen are
  // shown once. With the unit "%", 5 and 8 give "5~8%", while 5 and 5 give "5%".
  return min == max ? min + unit : min + "~" + max + unit;
}

std::string equipment_texts::str_grade_type(int32_t in_grade, int32_t in_type, bool in_add_grade_word) const {
  return str_grade(in_grade, in_add_grade_word) + " " + str_equipment(in_type);
}

std::string equipment_texts::str_equipment(int32_t in_type, int32_t in_sub_type, bool in_is_empty_if_none) const {
  // Shields, rings and necklaces leave here, so neither the sub type nor in_is_empty_if_none
  // affects them.
  if (in_type != static_cast<int32_t>(equipment_enum::type::WEAPON)) return str_equipment(in_type);
  if (in_sub_type >= 0 && in_sub_type < static_cast<int32_t>(WEAPON_KEYS.size()))
    return text_of(WEAPON_KEYS[static_cast<size_t>(in_sub_type)]);
  return in_is_empty_if_none ? std::string() : str_equipment(in_type);
}

std::string equipment_texts::str_disable_type(int32_t in_hero_type, bool in_add_line) const {
  if (in_hero_type == -1) return {};
  std::string text = text_of("EQUIPMENT_DISABLE_TYPE");
  ns_goods::fill_text(text, "{0}", ns_unit::hero::hero_mgr::instance().str_type(in_hero_type));
  return lined(std::move(text), in_add_line);
}

// The hero index does two jobs: it selects the item's ability for that hero, and it finds the hero
// in the team's store whose skill attack scales the text.
std::string equipment_texts::str_ability(const equipment_info* in_item, int32_t in_hero_index, int32_t in_team) const {
  if (in_item == nullptr) return {};
  const auto ability = equipment_mgr::instance().get_ability(*in_item, in_hero_index);
  if (!ability) return {};
  // Stays -1 when the hero is not owned or has no stat; the ability text is still built then.
  int32_t skill_attack = -1;
  const auto hero = ns_unit::hero::hero_info_mgr::get_info_mgr(static_cast<ns_team::team_enum::team_type>(in_team))
                        .get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
  // Abilities scaled by skill attack show the owned hero's value.
  if (hero != nullptr) {
    // Refreshed before the read below, so the text does not use an outdated skill attack.
    hero->refresh_stat(false);
    if (hero->stat() != nullptr) skill_attack = hero->stat()->skill_attack();
  }
  return ns_ability::ability_mgr::instance().str_ability_using_data(&*ability, skill_attack, -1, COLOR_ABILITY_OWNED,
                                                                    false, true);
}

std::string equipment_texts::str_ability(const equipment_data* in_row, bool in_add_line) const {
  const auto* fixed = in_row != nullptr ? in_row->get_ability_data() : nullptr;
  if (fixed == nullptr) return {};
  return lined(ns_ability::ability_mgr::instance().str_ability_minmax_using_data(fixed, -1, COLOR_ABILITY_ROW, false,
                                                                                 true),
               in_add_line);
}

// A minimum and maximum of 2 use the one-number text with "2"; 1 and 3 use the second text with
// {0} as 1 and {1} as 3. The maximum alone decides whether there is a text, so a row with 0 to 2
// still gets one.
std::string equipment_texts::str_stat_help(const equipment_data* in_row) const {
  if (in_row == nullptr || in_row->add_stat_count_max() <= 0) return {};
  if (in_row->add_stat_count_max() == in_row->add_stat_count_min())
    return ns_goods::filled_text(text_of("EQUIPMENT_RANDOM_DESC1"), std::to_string(in_row->add_stat_count_min()));
  std::string text = text_of("EQUIPMENT_RANDOM_DESC2");
  ns_goods::fill_text(text, "{0}", std::to_string(in_row->add_stat_count_min()));
  ns_goods::fill_text(text, "{1}", std::to_string(in_row->add_stat_count_max()));
  return text;
}

}  // namespace ns_equipment
