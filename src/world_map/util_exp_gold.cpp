/*
 * Computes experience and gold from an enemy level, either given directly or first looked up from
 * a stage and its level. A failed lookup travels as level -1 through the same path and comes out
 * as -1.
 */
#include "world_map/util_exp_gold.h"

#include <algorithm>
#include <cstdint>

#include "frame/shared_enums.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/util_enemy.h"

namespace map {
namespace {

int32_t by_enemy_lv(int32_t in_enemy_lv, int64_t in_base, int64_t in_add, int64_t in_max) {
  if (in_enemy_lv < 1) return -1;
  // Level 1 gives the base itself. Enemy level 10 gives 81 experience and 580 gold; level 1000
  // would give 4041 experience and is cut to 3000.
  return static_cast<int32_t>(std::clamp<int64_t>(in_base + in_add * (in_enemy_lv - 1), 1, in_max));
}

// The stage's enemy level at that level; -1 for lv below 1 or no stage.
int32_t stage_enemy_lv(int32_t in_stage_index, int32_t in_lv) {
  if (in_lv < 1) return -1;
  const auto stage = stage_data_mgr::instance().get_item(in_stage_index);
  return stage ? util_enemy().get_enemy_lv(stage.get(), in_lv) : -1;
}

}  // namespace

int32_t util_exp::get_exp(int32_t in_enemy_lv) const {
  return by_enemy_lv(in_enemy_lv, map_enum::EXP_BASE, map_enum::EXP_ADD_USING_UNIT_LV, map_enum::EXP_MAX);
}

int32_t util_exp::get_exp(int32_t in_stage_index, int32_t in_lv) const {
  return get_exp(stage_enemy_lv(in_stage_index, in_lv));
}

int32_t util_gold::get_gold(int32_t in_enemy_lv) const {
  return by_enemy_lv(in_enemy_lv, map_enum::GOLD_BASE, map_enum::GOLD_ADD_USING_UNIT_LV, map_enum::GOLD_MAX);
}

int32_t util_gold::get_gold(int32_t in_stage_index, int32_t in_lv) const {
  return get_gold(stage_enemy_lv(in_stage_index, in_lv));
}

}  // namespace map
