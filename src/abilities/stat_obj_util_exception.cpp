/*
 * Corrects the stored values of stat objects against the ranges of their row. Both checks walk the
 * list and pass each value with its limits to one clamp helper, which writes back through a setter
 * so that it serves plain fields and accessor methods alike. The results are gathered into one
 * flag that tells the caller whether the object was altered.
 */
#include "abilities/stat_obj_util_exception.h"

#include "frame/util_mgr.h"

namespace ns_stat_obj {

namespace {

// Clamps through the setter when outside; true when it was.
template <class Set>
bool pull_in(float in_value, float in_min, float in_max, Set in_set) {
  // Both limits belong to the range, so a value equal to one is left alone and does not count as a
  // change.
  if (in_value >= in_min && in_value <= in_max) return false;
  in_set(util_mgr::instance().find_value(in_value, in_min, in_max));
  return true;
}

}  // namespace

bool util_exception::check_exception_stat(std::vector<ns_unit::stat_data>* io_stat_list,
                                          const stat_obj_data* in_row) const {
  // Nothing to check is not an exception, so a missing list or row gives false.
  if (io_stat_list == nullptr || in_row == nullptr || io_stat_list->empty()) return false;
  bool changed = false;
  for (ns_unit::stat_data& stat : *io_stat_list) {
    const ns_unit::stat_minmax_data* range = in_row->get_stat_data(stat.index_);
    // A stat the row has no range for is left as it is and not reported here; the count check is
    // separate.
    if (range == nullptr) continue;
    changed |= pull_in(stat.value_, range->value_min_, range->value_max_, [&](float v) { stat.value_ = v; });
  }
  return changed;
}

bool util_exception::check_exception_ability(std::vector<ns_ability::ability_stat_data>* io_ability_list,
                                             const stat_obj_data* in_row) const {
  if (io_ability_list == nullptr || in_row == nullptr || io_ability_list->empty()) return false;
  const ns_ability::ability_stat_minmax_default_data* range = in_row->get_ability_data();
  if (range == nullptr) return true;
  bool changed = false;
  for (ns_ability::ability_stat_data& a : *io_ability_list) {
    // The compound assignment does not short-circuit, so the remaining values are still corrected
    // after the first change.
    changed |= pull_in(a.probability(), range->probability_min(), range->probability_max(),
                       [&](float v) { a.set_probability(v); });
    changed |= pull_in(a.ratio(), range->ratio_min(), range->ratio_max(), [&](float v) { a.set_ratio(v); });
    changed |= pull_in(a.cooltime(), range->cooltime_min(), range->cooltime_max(), [&](float v) { a.set_cooltime(v); });
    changed |= pull_in(a.duration(), range->duration_min(), range->duration_max(), [&](float v) { a.set_duration(v); });
  }
  return changed;
}

}  // namespace ns_stat_obj
