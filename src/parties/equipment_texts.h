#pragma once
// The equipment texts the screens and notices show: names, grades and their
// colours, reinforcement levels, equipment kinds and ticket names. A
// language key stands for its text, empty when the key is missing.
#include <cstdint>
#include <string>

#include "items/equipment_utils.h"

namespace ns_equipment {

class equipment_texts final : public util_str {
 public:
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
};

}  // namespace ns_equipment
