#pragma once
// One running unit timer: counts up from 0 to its duration.
#include <cstdint>

#include "frame/battle_enums.h"
#include "frame/logic_enums.h"

namespace ns_unit {

class cooltime_info {
 public:
  cooltime_info(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, int32_t in_id,
                bool in_use_dispatch_1sec_passed, logic::enums::obj_list in_additional_info_list);

  cooltime_enum::type type() const { return type_; }
  float duration() const { return duration_; }
  bool is_buff_type() const { return is_buff_type_; }
  int32_t id() const { return id_; }
  bool use_dispatch_1sec_passed() const { return use_dispatch_1sec_passed_; }
  const logic::enums::obj_list& additional_info_list() const { return additional_info_list_; }
  float prev_time() const { return prev_time_; }
  float current_time() const { return current_time_; }
  // Moves the old value into prev_time first.
  void set_current_time(float in_value) {
    prev_time_ = current_time_;
    current_time_ = in_value;
  }
  float remain_time() const { return duration_ - current_time_; }
  bool is_complete() const { return !(current_time_ < duration_); }

  // A new duration and info list; both times back to 0.
  void reset(float in_duration, logic::enums::obj_list in_additional_info_list);

 private:
  cooltime_enum::type type_;
  float duration_;
  float current_time_ = 0.0f;
  float prev_time_ = 0.0f;
  int32_t id_;
  // Together after the numbers: a list holds its timers side by side.
  bool is_buff_type_;
  bool use_dispatch_1sec_passed_;
  logic::enums::obj_list additional_info_list_;
};

}  // namespace ns_unit
