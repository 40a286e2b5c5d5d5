#pragma once
// ns_obj_make::util_str: the texts of recipe conditions and of the player's
// progress towards them; shortfalls in red. No state.
#include <cstdint>
#include <string>

#include "items/obj_make_data.h"

namespace ns_obj_make {

class obj_make_info;

class util_str {
 public:
  static constexpr const char* COLOR_SHORT = "#FF0000";

  std::string str_condition(const obj_make_condition_data* in_condition, int32_t in_make_count) const;
  std::string str_progress(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                           int32_t in_make_count) const;

  std::string str_condition_equipment_grade(const obj_make_condition_data& in_condition) const;
  std::string str_condition_equipment_stat(const obj_make_condition_data& in_condition) const;
  std::string str_condition_equipment_specific(const obj_make_condition_data& in_condition) const;
  std::string str_condition_equipment_count(const obj_make_condition_data& in_condition) const;
  std::string str_condition_goods(const obj_make_condition_data& in_condition, int32_t in_make_count) const;

  std::string str_progres_equipment_grade(const obj_make_condition_data& in_condition,
                                          const obj_make_info* in_job) const;
  std::string str_progres_equipment_stat(const obj_make_condition_data& in_condition,
                                         const obj_make_info* in_job) const;
  std::string str_progres_equipment_specific(const obj_make_condition_data& in_condition,
                                             const obj_make_info* in_job) const;
  std::string str_progres_equipment_count(const obj_make_condition_data& in_condition,
                                          const obj_make_info* in_job) const;
  std::string str_progres_goods(const obj_make_condition_data& in_condition, int32_t in_make_count) const;

  // "EQUIPMENT" for type -1; a weapon by its kind.
  std::string str_equipment(int32_t in_type, int32_t in_sub_type) const;
  // "(current/target)", the current number red below the target.
  std::string str_progress_internal(int64_t in_current, int64_t in_target) const;
  // "(average)" to one decimal, red outside min..max.
  std::string str_progress_internal(float in_current, int32_t in_min, int32_t in_max) const;
};

}  // namespace ns_obj_make
