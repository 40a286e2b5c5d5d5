#pragma once
// The soldier texts screens show: names with levels, the NORMAL and SPECIAL
// wording, the type line and the level line with cap and transcendence.
// Empty for a missing row or soldier. No state.
#include <cstdint>
#include <string>

#include "heroes/soldier_enum.h"

namespace ns_unit::soldier {

class soldier_data;
class soldier_info;

class util_str {
 public:
  static constexpr const char* COLOR_LV = "#FFFFFF";
  static constexpr const char* COLOR_TRANSCEDENCE = "#FF0099";

  std::string str_name(int32_t in_soldier_index) const;
  std::string str_name(const soldier_data* in_row) const;
  // The name alone for a level below 1.
  std::string str_name_with_lv(const soldier_data* in_row, int32_t in_lv) const;
  std::string str_type(int32_t in_type) const;
  std::string str_type_brief(int32_t in_type) const;
  // NORMAL for slots 0 and 1, SPECIAL for slot 2.
  std::string str_type_using_slot(int32_t in_slot_index) const;
  // The hero type wording.
  std::string str_sub_type(int32_t in_sub_type) const;
  // Position / range / sub type, and the brief type when asked.
  std::string str_type_detail(const soldier_data* in_row, bool in_is_include_type) const;
  // "level(cap)", and " / transcendence" for a kind that can transcend.
  std::string str_lv_info(int32_t in_soldier_index, int32_t in_lv, int32_t in_max_lv,
                          int32_t in_transcedence_lv) const;
  std::string str_lv_info(const soldier_info* in_soldier) const;
};

}  // namespace ns_unit::soldier
