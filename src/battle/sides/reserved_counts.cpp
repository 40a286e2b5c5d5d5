/*
 * Turns the count fields of a stage table entry into record counts. The upper bound goes through
 * the logged clamp first, the lower bound is then held under it, and a random count is drawn
 * between the two.
 */
#include "battle/sides/reserved_counts.h"

#include <algorithm>
#include <string>

#include "engine/diagnostics.h"
#include "frame/util_mgr.h"

namespace ns_team {

int32_t reserved_counts::clamp_logged(int32_t in_value, int32_t in_lo, int32_t in_hi, std::string_view in_what) {
  const int32_t clamped = std::clamp(in_value, in_lo, in_hi);
  if (clamped != in_value) {
    engine::report(TAG, std::string(in_what) + " " + std::to_string(in_value) + " clamped to " +
                            std::to_string(clamped));
  }
  return clamped;
}

int32_t reserved_counts::entry_count(const map::stage_unit_data& in_entry, int32_t in_default) {
  // Tested on the raw value, so an entry without a count takes the default and logs no clamp.
  if (in_entry.count_max_ < 1) return in_default;
  const int32_t max = clamp_count(in_entry.count_max_, "count_max_");
  // A minimum outside the range is pulled in without a log line: 0 with a maximum of 5 draws from
  // 1 to 5, and 9 draws exactly 5.
  const int32_t min = std::clamp(in_entry.count_min_, 1, max);
  return util_mgr::instance().random_value(min, max, true);
}

int32_t reserved_counts::entry_count_plain(const map::stage_unit_data& in_entry) {
  const int32_t max = clamp_count(in_entry.count_max_, "count_max_");
  const int32_t min = std::min(clamp_count(in_entry.count_min_, "count_min_"), max);
  return std::max(util_mgr::instance().random_value(min, max, true), 0);
}

int32_t reserved_counts::tower_floor(const map::stage_unit_data& in_entry) {
  return clamp_logged(in_entry.tower_floor_, -1, TOWER_FLOOR_MAX, "tower_floor_");
}

int32_t reserved_counts::share_of_max(int32_t in_entry_count) {
  if (in_entry_count < 1) return 0;
  // Integer division rounded up: 4 entries give 153 / 4 = 38 each, so the shares together (152)
  // can pass ENEMY_MAX_COUNT.
  return (ENEMY_MAX_COUNT + in_entry_count - 1) / in_entry_count;
}

}  // namespace ns_team
