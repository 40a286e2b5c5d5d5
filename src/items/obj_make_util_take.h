#pragma once
// ns_obj_make::util_take: the take of a recipe with its condition checks,
// and the messages of a refused take. No state.
#include <cstdint>

#include "items/obj_make_data.h"

namespace ns_obj_make {

class obj_make_info;

class util_take {
 public:
  // 1 when the take was sent; refusals show their notice or popup.
  int take(int32_t in_index, int32_t in_make_count) const;

  bool check_condition(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                       int32_t in_make_count, bool in_use_error_notice) const;
  bool check_condition_equipment_grade(const obj_make_condition_data& in_condition, const obj_make_info* in_job,
                                       int32_t in_make_count) const;
  bool check_condition_equipment_stat(const obj_make_condition_data& in_condition, const obj_make_info* in_job,
                                      int32_t in_make_count) const;
  bool check_condition_equipment_specific(const obj_make_condition_data& in_condition, const obj_make_info* in_job,
                                          int32_t in_make_count) const;
  bool check_condition_equipment_count(const obj_make_condition_data& in_condition, const obj_make_info* in_job,
                                       int32_t in_make_count) const;
  // The need is make count × amount in 64 bits: a huge count must fail, not wrap.
  bool check_condition_goods(const obj_make_condition_data& in_condition, const obj_make_info* in_job,
                             int32_t in_make_count) const;

  // The red "ERROR_NONE" notice.
  void show_error_notice() const;
  // The condition-failure popup: the condition and how far the player is.
  void show_error_popup(const obj_make_condition_data* in_condition, const obj_make_info* in_job,
                        int32_t in_make_count) const;
};

}  // namespace ns_obj_make
