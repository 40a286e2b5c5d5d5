/*
 * Keeps the lower and upper limits of four numbers, along with single values for the rest, each in
 * its own holder. Values enter through the constructor and are read through getters that ask the
 * holder each time. No number is drawn here; the class only supplies the limits.
 */
#pragma once
// The ranges a rolled ability (equipment, cards, stat objects) draws its
// numbers from; range, area radius, target type and source stat are single.
#include <cstdint>

#include "abilities/ability_enum.h"
#include "frame/encrypt_obj.h"

namespace ns_ability {

// Has no setters, unlike ability_stat_data, so the limits are not adjusted one by one after
// construction.
class ability_stat_minmax_data {
 public:
  ability_stat_minmax_data(ability_enum::index in_index, float in_ratio_min, float in_ratio_max,
                           float in_probability_min, float in_probability_max, float in_cooltime_min,
                           float in_cooltime_max, float in_duration_min, float in_duration_max, float in_range,
                           float in_range_circle, int32_t in_target_type, int32_t in_src_stat_index);

  // The holder stores a plain integer, so the index is cast back to the enum on each read.
  ability_enum::index index() const { return static_cast<ability_enum::index>(index_e_.get_value()); }
  float probability_min() const { return probability_min_e_.get_value(); }
  float probability_max() const { return probability_max_e_.get_value(); }
  float ratio_min() const { return ratio_min_e_.get_value(); }
  float ratio_max() const { return ratio_max_e_.get_value(); }
  float cooltime_min() const { return cooltime_min_e_.get_value(); }
  float cooltime_max() const { return cooltime_max_e_.get_value(); }
  float duration_min() const { return duration_min_e_.get_value(); }
  float duration_max() const { return duration_max_e_.get_value(); }
  float range() const { return range_e_.get_value(); }
  float range_circle() const { return range_circle_e_.get_value(); }
  int32_t target_type() const { return target_type_e_.get_value(); }
  int32_t src_stat_index() const { return src_stat_index_e_.get_value(); }

 private:
  // These starting values match those of ability_stat_data, with both ends of a pair alike. The
  // constructor replaces them all.
  encrypt_obj_int index_e_{-1};
  encrypt_obj_num probability_min_e_{-1.0f};
  encrypt_obj_num probability_max_e_{-1.0f};
  encrypt_obj_num ratio_min_e_{0.0f};
  encrypt_obj_num ratio_max_e_{0.0f};
  encrypt_obj_num cooltime_min_e_{0.0f};
  encrypt_obj_num cooltime_max_e_{0.0f};
  encrypt_obj_num duration_min_e_{0.0f};
  encrypt_obj_num duration_max_e_{0.0f};
  encrypt_obj_num range_e_{-1.0f};
  encrypt_obj_num range_circle_e_{-1.0f};
  encrypt_obj_int target_type_e_{-1};
  encrypt_obj_int src_stat_index_e_{-1};
};

}  // namespace ns_ability
