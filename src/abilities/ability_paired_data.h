#pragma once
// Numbers or ranges paired with what they grow by or when they unlock:
// fixed numbers with a level-up rule (trophies), ranges with a rule (the
// rolled-ability rows of equipment, cards and stat objects), and numbers
// available from a level.
#include <cstdint>

#include "abilities/ability_level_up_data.h"
#include "abilities/ability_stat_data.h"
#include "abilities/ability_stat_minmax_data.h"

namespace ns_ability {

class ability_stat_default_data {
 public:
  ability_stat_default_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                            float in_duration, float in_range, float in_range_circle, int32_t in_target_type,
                            int32_t in_src_stat_index, ability_enum::levelup_type in_level_up_type,
                            float in_level_up_value)
      : ability_data_(in_index, in_ratio, in_probability, in_cooltime, in_duration, in_range, in_range_circle,
                      in_target_type, in_src_stat_index),
        level_up_data_(in_level_up_type, in_level_up_value) {}

  // True when the record is unusable (see ability checks).
  bool check_exception() const;

  const ability_stat_data& ability_data() const { return ability_data_; }
  const ability_level_up_data& level_up_data() const { return level_up_data_; }
  ability_enum::index index() const { return ability_data_.index(); }
  float probability() const { return ability_data_.probability(); }
  float ratio() const { return ability_data_.ratio(); }
  float cooltime() const { return ability_data_.cooltime(); }
  float duration() const { return ability_data_.duration(); }
  float range() const { return ability_data_.range(); }
  int32_t target_type() const { return ability_data_.target_type(); }
  ability_enum::levelup_type level_up_type() const { return level_up_data_.level_up_type(); }
  float level_up_value() const { return level_up_data_.level_up_value(); }

 private:
  ability_stat_data ability_data_;
  ability_level_up_data level_up_data_;
};

class ability_stat_minmax_default_data {
 public:
  ability_stat_minmax_default_data(ability_enum::index in_index, float in_ratio_min, float in_ratio_max,
                                   float in_probability_min, float in_probability_max, float in_cooltime_min,
                                   float in_cooltime_max, float in_duration_min, float in_duration_max,
                                   float in_range, float in_range_circle, int32_t in_target_type,
                                   int32_t in_src_stat_index, ability_enum::levelup_type in_level_up_type,
                                   float in_level_up_value)
      : ability_data_(in_index, in_ratio_min, in_ratio_max, in_probability_min, in_probability_max,
                      in_cooltime_min, in_cooltime_max, in_duration_min, in_duration_max, in_range,
                      in_range_circle, in_target_type, in_src_stat_index),
        level_up_data_(in_level_up_type, in_level_up_value) {}
  // Deep copy: new holders with the same values.
  ability_stat_minmax_default_data(const ability_stat_minmax_default_data& in_src) = default;

  const ability_stat_minmax_data& ability_data() const { return ability_data_; }
  ability_enum::index index() const { return ability_data_.index(); }
  float probability_min() const { return ability_data_.probability_min(); }
  float probability_max() const { return ability_data_.probability_max(); }
  float ratio_min() const { return ability_data_.ratio_min(); }
  float ratio_max() const { return ability_data_.ratio_max(); }
  float cooltime_min() const { return ability_data_.cooltime_min(); }
  float cooltime_max() const { return ability_data_.cooltime_max(); }
  float duration_min() const { return ability_data_.duration_min(); }
  float duration_max() const { return ability_data_.duration_max(); }
  float range() const { return ability_data_.range(); }
  float range_circle() const { return ability_data_.range_circle(); }
  int32_t target_type() const { return ability_data_.target_type(); }
  int32_t src_stat_index() const { return ability_data_.src_stat_index(); }
  ability_enum::levelup_type level_up_type() const { return level_up_data_.level_up_type(); }
  float level_up_value() const { return level_up_data_.level_up_value(); }

 private:
  ability_stat_minmax_data ability_data_;
  ability_level_up_data level_up_data_;
};

class ability_stat_lv_data {
 public:
  ability_stat_lv_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                       float in_duration, float in_range, float in_range_circle, int32_t in_target_type,
                       int32_t in_src_stat_index, int32_t in_enable_lv)
      : ability_(in_index, in_ratio, in_probability, in_cooltime, in_duration, in_range, in_range_circle,
                 in_target_type, in_src_stat_index),
        enable_lv_(in_enable_lv) {}

  const ability_stat_data& ability() const { return ability_; }
  int32_t enable_lv() const { return enable_lv_; }
  ability_enum::index index() const { return ability_.index(); }
  float ratio() const { return ability_.ratio(); }
  float probability() const { return ability_.probability(); }
  float cooltime() const { return ability_.cooltime(); }
  float duration() const { return ability_.duration(); }
  float range() const { return ability_.range(); }
  float range_circle() const { return ability_.range_circle(); }
  int32_t target_type() const { return ability_.target_type(); }
  int32_t src_stat_index() const { return ability_.src_stat_index(); }

 private:
  ability_stat_data ability_;
  int32_t enable_lv_ = -1;
};

}  // namespace ns_ability
