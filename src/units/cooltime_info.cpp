/*
 * Builds a timer and restarts it in place; the elapsed times are not constructor arguments, so a
 * new timer starts from the zeros in the class.
 */
#include "units/cooltime_info.h"

#include <utility>

namespace ns_unit {

cooltime_info::cooltime_info(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, int32_t in_id,
                             bool in_use_dispatch_1sec_passed, logic::enums::obj_list in_additional_info_list)
    : type_(in_type),
      duration_(in_duration),
      id_(in_id),
      is_buff_type_(in_is_buff_type),
      use_dispatch_1sec_passed_(in_use_dispatch_1sec_passed),
      additional_info_list_(std::move(in_additional_info_list)) {}

// Type, id and both flags stay, so the id given out earlier still names the renewed timer.
void cooltime_info::reset(float in_duration, logic::enums::obj_list in_additional_info_list) {
  duration_ = in_duration;
  additional_info_list_ = std::move(in_additional_info_list);
  current_time_ = 0.0f;
  prev_time_ = 0.0f;
}

}  // namespace ns_unit
