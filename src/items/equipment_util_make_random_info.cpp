/*
 * Turns the ranges of a stat-object row into concrete stats and abilities, or rolls the values of
 * existing ones again. make_stat rolls the main stat and then lets make_add_stat choose further
 * ranges, while make_ability fills one ability from the row's template. Stat values and ability
 * ratios share one choice between real and whole numbers. The object holds no data, so results
 * depend on the arguments and the random source alone, and the order of draws is part of the
 * outcome for a given seed.
 */
#include "items/equipment_util_make_random_info.h"

#include <algorithm>

#include "abilities/ability_mgr.h"
#include "abilities/stat_percent_unit.h"
#include "frame/util_mgr.h"

namespace ns_equipment {
namespace {

const util_mgr& rng() { return util_mgr::instance(); }

}  // namespace

util_make_random_info& util_make_random_info::instance() {
  static util_make_random_info maker;
  return maker;
}

float util_make_random_info::roll_integer_or_real(float in_min, float in_max, bool in_is_real) const {
  if (in_is_real) return rng().random_value(in_min, in_max);
  // Integers: the bounds cut toward zero; the maximum itself is never drawn.
  return static_cast<float>(rng().random_value(static_cast<int32_t>(in_min), static_cast<int32_t>(in_max)));
}

float util_make_random_info::calc_rand_value(const ns_unit::stat_minmax_data* in_range) const {
  if (in_range == nullptr) return 0.0f;
  // The stat's index, not its bounds, decides the kind of draw: bounds 3.9 and 7.2 of a stat
  // without a percent unit become 3 and 7, so the result is 3, 4, 5 or 6.
  return roll_integer_or_real(in_range->value_min_, in_range->value_max_,
                              ns_stat_obj::is_percent_unit(in_range->index_));
}

void util_make_random_info::make_stat_internal(const ns_unit::stat_minmax_data& in_range, stat_list& io_list) const {
  io_list.emplace_back(in_range.index_, calc_rand_value(&in_range));
}

int util_make_random_info::get_add_stat_count_max(int in_count, int in_list_count) {
  return std::min(in_count, in_list_count);
}

int util_make_random_info::get_add_stat_count_min(int in_count, int in_max, int in_list_count) {
  if (in_count < 0) return 0;
  if (in_count > in_max) return in_max;
  return std::min(in_count, in_list_count);
}

// Five candidates with a row range of 1 to 3 give most = 3 and least = 1. Two candidates with a
// range of 3 to 4 give 2 without a draw.
int util_make_random_info::get_add_count(int in_list_count, int in_min, int in_max) const {
  const int most = get_add_stat_count_max(in_max, in_list_count);
  if (most < 1) return 0;
  if (in_min < 0) return rng().random_value(0, most, true);
  const int least = std::min(in_min, in_list_count);
  // A maximum below the minimum, such as 4 to 2 with five candidates, would hand reversed bounds
  // to the draw; it yields 2 instead.
  if (most < in_min || most == least) return most;
  return rng().random_value(least, most, true);
}

void util_make_random_info::make_add_stat(const ns_stat_obj::stat_obj_data& in_row, stat_list& io_list) const {
  const auto& ranges = in_row.add_stat_list();
  if (ranges.empty()) return;
  const int count = get_add_count(static_cast<int>(ranges.size()), in_row.add_stat_count_min(),
                                  in_row.add_stat_count_max());
  // Holds positions into ranges, so a chosen range can be struck off without touching the row.
  std::vector<size_t> candidates(ranges.size());
  for (size_t k = 0; k < candidates.size(); ++k) candidates[k] = k;
  // Drawn without repetition: each round takes one remaining candidate.
  for (int round = 0; round < count && !candidates.empty(); ++round) {
    const int pick = rng().random_value(0, static_cast<int32_t>(candidates.size()));
    const auto at = candidates.begin() + pick;
    // The position is read before the erase, which invalidates the iterator.
    make_stat_internal(ranges[*at], io_list);
    candidates.erase(at);
  }
}

std::unique_ptr<util_make_random_info::stat_list> util_make_random_info::make_stat(
    const ns_stat_obj::stat_obj_data* in_row) const {
  if (in_row == nullptr) return nullptr;
  auto out = std::make_unique<stat_list>();
  make_stat_internal(in_row->stat(), *out);
  make_add_stat(*in_row, *out);
  return out;
}

ns_ability::ability_stat_data util_make_random_info::make_ability_stat_data(
    const ns_ability::ability_stat_minmax_default_data& in_row) const {
  // Each draw has its own statement because C++ leaves the evaluation order of constructor
  // arguments open; drawing inside the call below could change what a seed yields.
  const float ratio = roll_integer_or_real(in_row.ratio_min(), in_row.ratio_max(),
                                           ns_ability::ability_mgr::is_percent_ratio(in_row.index()));
  const float probability = rng().random_value(in_row.probability_min(), in_row.probability_max());
  const float cooltime = rng().random_value(in_row.cooltime_min(), in_row.cooltime_max());
  const float duration = rng().random_value(in_row.duration_min(), in_row.duration_max());
  return ns_ability::ability_stat_data(in_row.index(), ratio, probability, cooltime, duration, in_row.range(),
                                       in_row.range_circle(), in_row.target_type(), in_row.src_stat_index());
}

std::unique_ptr<util_make_random_info::ability_list> util_make_random_info::make_ability(
    const ns_stat_obj::stat_obj_data* in_row) const {
  if (in_row == nullptr || in_row->get_ability_data() == nullptr) return nullptr;
  auto out = std::make_unique<ability_list>();
  out->push_back(make_ability_stat_data(*in_row->get_ability_data()));
  return out;
}

bool util_make_random_info::reset_stat(const ns_stat_obj::stat_obj_data* in_row, stat_list* io_list) const {
  if (in_row == nullptr || io_list == nullptr || io_list->empty()) return false;
  // A stat the row has no range for keeps its old value, and the result is still true. Length,
  // order and indexes of the list stay as they were.
  for (ns_unit::stat_data& stat : *io_list)
    if (const ns_unit::stat_minmax_data* range = in_row->get_stat_data(stat.index_)) stat.value_ = calc_rand_value(range);
  return true;
}

bool util_make_random_info::reset_ability(const ns_stat_obj::stat_obj_data* in_row, ability_list* io_list) const {
  if (in_row == nullptr || io_list == nullptr || in_row->get_ability_data() == nullptr) return false;
  for (ns_ability::ability_stat_data& ability : *io_list) {
    // Rolled anew for each entry, so two abilities in the list can end up with different values.
    // Only the four rolled numbers are copied over; the rest of the entry stays.
    const ns_ability::ability_stat_data fresh = make_ability_stat_data(*in_row->get_ability_data());
    ability.set_ratio(fresh.ratio());
    ability.set_probability(fresh.probability());
    ability.set_cooltime(fresh.cooltime());
    ability.set_duration(fresh.duration());
  }
  return true;
}

}  // namespace ns_equipment
