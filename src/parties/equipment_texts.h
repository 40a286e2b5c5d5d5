#pragma once
// The equipment texts the screens and notices show: names, grades and their
// colours, reinforcement levels, equipment kinds, ticket names, stat ranges,
// ability texts and help lines. A language key stands for its text, empty
// when the key is missing.
#include <cstdint>
#include <string>

#include "items/equipment_utils.h"

namespace ns_equipment {

class equipment_texts final : public util_str {
 public:
  using util_str::str_equipment;
  std::string str_name(int32_t in_equipment_index) const override;
  // D..SET: "GRADE_D".."GRADE_SET", inside "EQUIPMENT_GRADE" when the word is
  // added; any other grade: "GRADE_HIDDEN".
  std::string str_grade(int32_t in_grade, bool in_add_grade_word) const override;
  std::string str_pick_type(int32_t in_pick_type) const override;
  // "WEAPON", "SHIELD", "RING", "NECKLACE"; "EQUIPMENT" for any other value.
  std::string str_equipment(int32_t in_type) const override;
  // "+level"; empty for a negative level.
  std::string str_reinforcement_lv(int32_t in_lv) const override;
  std::string str_name_with_grade(const std::string& in_name, int32_t in_grade) const;
  std::string str_name_with_reinforcement_lv(const std::string& in_name, int32_t in_lv, bool in_add_lv_0) const override;
  static const char* get_grade_color_str(int32_t in_grade);
  // The ticket name of a pick type (0..30); empty outside.
  std::string str_free_base(int32_t in_pick_type) const;
  std::string str_free(int32_t in_pick_type) const;
  // "min~max unit", or "min unit" when both are equal; empty without a range.
  std::string str_stat_min_max(const ns_unit::stat_minmax_data* in_range, bool in_is_using_sec_attack_speed,
                               bool in_is_using_percent_move_speed) const override;
  std::string str_grade_type(int32_t in_grade, int32_t in_type, bool in_add_grade_word) const override;
  // A weapon by its kind ("CANE", "BOW", "SWORD"); another kind is empty when
  // asked, "WEAPON" otherwise. Other types as str_equipment(type).
  std::string str_equipment(int32_t in_type, int32_t in_sub_type, bool in_is_empty_if_none) const override;
  // "EQUIPMENT_DISABLE_TYPE" with the hero type's name; empty for -1.
  std::string str_disable_type(int32_t in_hero_type, bool in_add_line) const override;
  // The item's ability for the hero (reduced when unsuitable), scaled by an
  // owned hero's skill attack, in "#00FFFF"; empty without one.
  std::string str_ability(const equipment_info* in_item, int32_t in_hero_index, int32_t in_team) const override;
  // The row's ability range in "#FF0000"; empty without a template or text.
  std::string str_ability(const equipment_data* in_row, bool in_add_line) const override;
  // How many extra stats the row rolls; empty when it rolls none.
  std::string str_stat_help(const equipment_data* in_row) const override;
};

}  // namespace ns_equipment
