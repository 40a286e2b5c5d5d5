/*
 * Raises a stat by its reinforcement level, using a fixed table of rises.
 */
#include "abilities/util_reinforcement.h"

#include "abilities/stat_percent_unit.h"

namespace ns_stat_obj {

float util_reinforcement::get_add_ratio(int in_stat_index) {
  // A negative index turns into a huge unsigned one, so a single test covers both ends.
  const auto at = static_cast<unsigned>(in_stat_index);
  return at < k_add_ratio.size() ? k_add_ratio[at] : 0.0f;
}

float util_reinforcement::get_stat_value_include_reinforcement(int in_stat_index, float in_value, int in_lv) const {
  if (in_lv <= 0) return in_value;
  const float ratio = get_add_ratio(in_stat_index);
  if (ratio <= 0.0f) return in_value;
  const auto lv = static_cast<float>(in_lv);
  // At level 3 and 0.05, a flat 200 becomes 230.
  return is_percent_unit(in_stat_index) ? in_value + lv * ratio : in_value + lv * (ratio * in_value);
}

}  // namespace ns_stat_obj
