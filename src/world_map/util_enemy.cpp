/*
 * Derives enemy counts and levels from a stage's scaling values, each growing in a straight line
 * with the stage level. The sums run in 64 bits and are limited before they are narrowed, so large
 * table values cannot overflow. The share per normal entry builds on the total count.
 */
#include "world_map/util_enemy.h"

#include <algorithm>
#include <cstdint>

#include "frame/shared_enums.h"
#include "world_map/stage_data.h"
#include "world_map/stage_unit_data.h"
#include "world_map/world_map_links.h"

namespace map {
namespace {

// The level from which the stage's second scaling pair applies.
constexpr int32_t SECOND_SCALING_LV = 11;

// Below 1 gives 1, else above the top gives the top (a top below 1 gives 1).
int32_t limit(int64_t in_value, int32_t in_max) {
  if (in_value < 1) return 1;
  return in_value > in_max ? std::max(in_max, 1) : static_cast<int32_t>(in_value);
}

// start + add a level, in 64 bits: the table's values are not bounded.
int64_t scaled(int32_t in_start, int32_t in_add, int64_t in_levels) {
  return int64_t{in_start} + int64_t{in_add} * in_levels;
}

// Whether an entry shares the stage's count at that level.
bool shares_count(const stage_unit_data& in_entry, int32_t in_lv) {
  // Locked entries, heroes, entries with a count limit of their own and bosses take no part in the
  // split.
  if (in_entry.stage_lv_ > in_lv || in_entry.data_.type_ == ns_unit::unit_enum::HERO || in_entry.count_max_ > 0)
    return false;
  const world_map_links& links = world_map_links::instance();
  return !(links.is_boss && links.is_boss(in_entry.data_.type_, in_entry.data_.index_));
}

}  // namespace

int32_t util_enemy::get_enemy_count(const stage_data* in_stage, int32_t in_lv) const {
  if (!in_stage || in_lv < 1) return -1;
  const stage_data::enemy_scaling& s = in_stage->scaling();
  // Level 1 gives the start value itself. With start 10, add 3 and top 20, level 5 computes 22 and
  // gives 20.
  const int32_t count = limit(scaled(s.count_start_, s.count_add_, int64_t{in_lv} - 1), s.count_max_);
  return limit(count, map_enum::ENEMY_MAX_COUNT);
}

int32_t util_enemy::get_normal_enemy_count(const stage_data* in_stage, int32_t in_lv) const {
  if (!in_stage || in_lv < 1 || in_stage->enemy_items().count() == 0) return -1;
  int32_t sharing = 0;
  for (int32_t key : in_stage->enemy_index_list()) {
    const auto entry = in_stage->get_enemy_item(key);
    if (entry && shares_count(*entry, in_lv)) ++sharing;
  }
  // Whole division drops the remainder: 20 enemies over 3 entries give 6 each. With more entries
  // than enemies the share is 0.
  return sharing < 1 ? -1 : get_enemy_count(in_stage, in_lv) / sharing;
}

int32_t util_enemy::get_enemy_lv(const stage_data* in_stage, int32_t in_lv) const {
  if (!in_stage) return -1;
  const stage_data::enemy_scaling& s = in_stage->scaling();
  // The second pair restarts from its own start value: level 11 gives lv_start_11_, level 13 adds
  // lv_add_11_ twice.
  const int64_t lv = in_lv < SECOND_SCALING_LV ? scaled(s.lv_start_, s.lv_add_, int64_t{in_lv} - 1)
                                               : scaled(s.lv_start_11_, s.lv_add_11_, int64_t{in_lv} - SECOND_SCALING_LV);
  return static_cast<int32_t>(std::clamp<int64_t>(lv, 1, INT32_MAX));
}

int32_t util_enemy::get_enemy_individueal_lv(const stage_unit_data* in_entry, int32_t in_lv,
                                             int32_t in_default_lv) const {
  // An entry scales by itself only when both its start and its step are at least 1.
  if (!in_entry || in_lv < 1 || in_lv >= SECOND_SCALING_LV || in_entry->lv_start_ < 1 || in_entry->lv_add_ < 1)
    return in_default_lv;
  const int64_t lv = scaled(in_entry->lv_start_, in_entry->lv_add_, int64_t{in_lv} - 1);
  return static_cast<int32_t>(std::clamp<int64_t>(lv, 1, INT32_MAX));
}

}  // namespace map
