/*
 * Raises one number of an ability, picked by its level-up rule, by level times step. The work is
 * done on a copy, so numbers shared with other holders stay as they are. The record overload
 * passes its own rule and step to the general one.
 */
#include "abilities/util_level_up.h"

#include <algorithm>

namespace ns_ability {

namespace {

constexpr float MIN_DURATION = 0.1f;
constexpr float MIN_COOLTIME = 1.0f;
constexpr float MIN_PROB = 0.01f;
constexpr float MAX_PROB = 1.0f;

// Applies the step to the copy; false for a rule it does not know.
bool raise(ability_stat_data& io_data, ability_enum::levelup_type in_type, float in_step) {
  switch (in_type) {
    case ability_enum::levelup_type::RATIO:
      // No floor applies, so a negative step can take the ratio below zero.
      io_data.set_ratio(io_data.ratio() + in_step);
      return true;
    case ability_enum::levelup_type::DURATION:
      // A duration of zero or less is left alone, not lifted to the minimum.
      if (io_data.duration() > 0.0f) io_data.set_duration(std::max(io_data.duration() + in_step, MIN_DURATION));
      return true;
    case ability_enum::levelup_type::COOLTIME:
      // The step is subtracted, so a positive one shortens the cooldown: 10 less 12 stops at 1.
      if (io_data.cooltime() > 0.0f) io_data.set_cooltime(std::max(io_data.cooltime() - in_step, MIN_COOLTIME));
      return true;
    case ability_enum::levelup_type::PROB:
      if (io_data.probability() > 0.0f)
        io_data.set_probability(std::clamp(io_data.probability() + in_step, MIN_PROB, MAX_PROB));
      return true;
    default:
      return false;
  }
}

}  // namespace

util_level_up::numbers_ptr util_level_up::calc_ability_stat(numbers_ptr in_data, int in_lv,
                                                            ability_enum::levelup_type in_type,
                                                            float in_value) const {
  if (!in_data || in_type == ability_enum::levelup_type::NONE || in_lv <= 0 || in_value == 0.0f) return in_data;
  auto copy = std::make_shared<ability_stat_data>(*in_data);
  if (!raise(*copy, in_type, static_cast<float>(in_lv) * in_value)) return in_data;
  return copy;
}

util_level_up::numbers_ptr util_level_up::calc_ability_stat(const ability_stat_default_data* in_data,
                                                            int in_lv) const {
  if (in_data == nullptr) return nullptr;
  // The numbers are copied out of the record first, so the result never points into it, even when
  // nothing is raised.
  return calc_ability_stat(std::make_shared<const ability_stat_data>(in_data->ability_data()), in_lv,
                           in_data->level_up_type(), in_data->level_up_value());
}

}  // namespace ns_ability
