/*
 * Stores the given limits and single values in their holders exactly as passed.
 */
#include "abilities/ability_stat_minmax_data.h"

namespace ns_ability {

// The parameters start with ratio but the initializers start with probability, because they follow
// the order in which the header declares the members. C++ initializes in that declared order, so a
// member added to the class belongs at the same place in this list.
ability_stat_minmax_data::ability_stat_minmax_data(ability_enum::index in_index, float in_ratio_min,
                                                   float in_ratio_max, float in_probability_min,
                                                   float in_probability_max, float in_cooltime_min,
                                                   float in_cooltime_max, float in_duration_min,
                                                   float in_duration_max, float in_range, float in_range_circle,
                                                   int32_t in_target_type, int32_t in_src_stat_index)
    : index_e_(in_index),
      probability_min_e_(in_probability_min),
      probability_max_e_(in_probability_max),
      ratio_min_e_(in_ratio_min),
      ratio_max_e_(in_ratio_max),
      cooltime_min_e_(in_cooltime_min),
      cooltime_max_e_(in_cooltime_max),
      duration_min_e_(in_duration_min),
      duration_max_e_(in_duration_max),
      range_e_(in_range),
      range_circle_e_(in_range_circle),
      target_type_e_(in_target_type),
      src_stat_index_e_(in_src_stat_index) {}

}  // namespace ns_ability
