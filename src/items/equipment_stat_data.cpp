/*
 * Builds stat ranges from raw table values and stores them as one table row, where an unusable
 * range becomes an empty entry instead of failing the load.
 */
#include "items/equipment_stat_data.h"

namespace ns_equipment {

std::optional<ns_unit::stat_minmax_data> util_local_stat::make_stat(int32_t in_stat_index, float in_min,
                                                                   float in_max) {
  // Zero is a valid bound; 0 to 5 gives a range, -1 to 5 gives none.
  if (in_stat_index == -1 || in_min < 0.0f || in_max < 0.0f) return std::nullopt;
  ns_unit::stat_minmax_data range;
  range.index_ = static_cast<ns_unit::stat_enum::index>(in_stat_index);
  range.value_min_ = in_min;
  range.value_max_ = in_max;
  return range;
}

void equipment_stat_data::load(int32_t in_index, add_stat_entry in_stat, int32_t in_add_min, int32_t in_add_max,
                               std::vector<add_stat_entry> in_add_stat_list) {
  index_ = in_index;
  stat_ = in_stat;
  add_stat_min_ = in_add_min;
  add_stat_max_ = in_add_max;
  // The list was taken by value, so it can be moved in without another copy.
  add_stat_list_ = std::move(in_add_stat_list);
}

}  // namespace ns_equipment
