/*
 * Joins ability numbers to one more value, either a level-up rule or an enabling level. The two
 * fixed-number records share a base that holds the numbers by value and forwards reads to them.
 * The range record derives from the range class instead, so it can be passed wherever plain ranges
 * are expected. Constructors send the leading arguments to the numbers and the last ones to the
 * rule or level, and the records offer no setters.
 */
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

// Fixed numbers with read-through properties, for the records that pair them.
class ability_stat_holder {
 public:
  // The getters read numbers_ at each call and keep no second copy, so they cannot disagree with
  // the numbers that a derived class hands out whole.
  ability_enum::index index() const { return numbers_.index(); }
  float ratio() const { return numbers_.ratio(); }
  float probability() const { return numbers_.probability(); }
  float cooltime() const { return numbers_.cooltime(); }
  float duration() const { return numbers_.duration(); }
  float range() const { return numbers_.range(); }
  float range_circle() const { return numbers_.range_circle(); }
  int32_t target_type() const { return numbers_.target_type(); }
  int32_t src_stat_index() const { return numbers_.src_stat_index(); }

 protected:
  // Protected, so a holder is created only as part of a derived record. The argument is copied,
  // which lets the derived constructors pass a temporary.
  explicit ability_stat_holder(const ability_stat_data& in_numbers) : numbers_(in_numbers) {}
  ability_stat_data numbers_;
};

class ability_stat_default_data : public ability_stat_holder {
 public:
  // Six floats stand side by side, so the compiler cannot notice two that are swapped. Their order
  // is ratio, probability, cooltime, duration, range, range circle.
  ability_stat_default_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                            float in_duration, float in_range, float in_range_circle, int32_t in_target_type,
                            int32_t in_src_stat_index, ability_enum::levelup_type in_level_up_type,
                            float in_level_up_value)
      : ability_stat_holder(ability_stat_data(in_index, in_ratio, in_probability, in_cooltime, in_duration,
                                              in_range, in_range_circle, in_target_type, in_src_stat_index)),
        level_up_data_(in_level_up_type, in_level_up_value) {}

  // True when the record is unusable (see ability checks).
  bool check_exception() const;

  // Refers to the numbers inside this record, so the reference is valid only as long as the record
  // lives. The level-up rule is not part of it.
  const ability_stat_data& ability_data() const { return numbers_; }
  const ability_level_up_data& level_up_data() const { return level_up_data_; }
  ability_enum::levelup_type level_up_type() const { return level_up_data_.level_up_type(); }
  float level_up_value() const { return level_up_data_.level_up_value(); }

 private:
  ability_level_up_data level_up_data_;
};

// The ranges with their read-only properties, plus the rule.
class ability_stat_minmax_default_data : public ability_stat_minmax_data {
 public:
  // Ten floats in a row: four pairs with the minimum first, then range and range circle as single
  // values. The order must match the base constructor, which receives the first thirteen
  // arguments; the last two form the rule.
  ability_stat_minmax_default_data(ability_enum::index in_index, float in_ratio_min, float in_ratio_max,
                                   float in_probability_min, float in_probability_max, float in_cooltime_min,
                                   float in_cooltime_max, float in_duration_min, float in_duration_max,
                                   float in_range, float in_range_circle, int32_t in_target_type,
                                   int32_t in_src_stat_index, ability_enum::levelup_type in_level_up_type,
                                   float in_level_up_value)
      : ability_stat_minmax_data(in_index, in_ratio_min, in_ratio_max, in_probability_min, in_probability_max,
                                 in_cooltime_min, in_cooltime_max, in_duration_min, in_duration_max, in_range,
                                 in_range_circle, in_target_type, in_src_stat_index),
        level_up_data_(in_level_up_type, in_level_up_value) {}
  // Deep copy: new holders with the same values.
  ability_stat_minmax_default_data(const ability_stat_minmax_default_data& in_src) = default;

  // Returns this same object seen as its base, not a separate member. Copying the result into an
  // ability_stat_minmax_data keeps the ranges and leaves the rule behind.
  const ability_stat_minmax_data& ability_data() const { return *this; }
  ability_enum::levelup_type level_up_type() const { return level_up_data_.level_up_type(); }
  float level_up_value() const { return level_up_data_.level_up_value(); }

 private:
  ability_level_up_data level_up_data_;
};

// Stores the level but compares nothing with it: a reader that takes ability() without looking at
// enable_lv() gets the numbers whatever the owner's level.
class ability_stat_lv_data : public ability_stat_holder {
 public:
  ability_stat_lv_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                       float in_duration, float in_range, float in_range_circle, int32_t in_target_type,
                       int32_t in_src_stat_index, int32_t in_enable_lv)
      : ability_stat_holder(ability_stat_data(in_index, in_ratio, in_probability, in_cooltime, in_duration,
                                              in_range, in_range_circle, in_target_type, in_src_stat_index)),
        enable_lv_(in_enable_lv) {}

  const ability_stat_data& ability() const { return numbers_; }
  int32_t enable_lv() const { return enable_lv_; }

 private:
  // A plain integer, unlike the numbers, which sit in holders. The constructor above replaces the
  // -1.
  int32_t enable_lv_ = -1;
};

}  // namespace ns_ability
