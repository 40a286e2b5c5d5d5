/*
 * Computes the origin value of each level-driven stat and the transcendence ratio applied with it.
 * Both refresh functions check their input, then walk LEVEL_STATS: the per-level increment is
 * adjusted first, scaled by level onto the base, then added to the origin already held, and apply
 * writes the result. Because the held origin is an input, refreshing again without resetting it
 * adds the level part a second time.
 */
#include "units/util_stat.h"

#include <algorithm>

#include "units/stat_round.h"
#include "units/unit_base_stat.h"
#include "units/unit_stat.h"

namespace ns_unit {

namespace {
constexpr float kTranscedenceRatioPerLevel = 0.07f;

bool is_hp(stat_enum::index in_stat) { return in_stat == stat_enum::HP; }
}  // namespace

float util_stat::calc_buff_ratio_using_transcedence(int32_t in_unit_type, int32_t in_lv) {
  // Level 3 on a hero gives about 0.21; no upper cap is applied here.
  if (in_lv <= 0 || (in_unit_type != unit_enum::HERO && in_unit_type != unit_enum::SOLDIER)) return 0.0f;
  return static_cast<float>(in_lv) * kTranscedenceRatioPerLevel;
}

int32_t util_stat::get_inc_value_using_star(stat_enum::index in_stat, int32_t in_star) {
  if (in_star < 2) return 0;
  // Three stars count as two steps, +24 for HP and +4 for the others; the clamp stops growth at
  // five stars (+48 and +8).
  return (is_hp(in_stat) ? 12 : 2) * (std::clamp(in_star, 2, 5) - 1);
}

int32_t util_stat::get_inc_value_using_awakening(stat_enum::index in_stat, int32_t in_awakening_lv) {
  if (in_awakening_lv < 1) return 0;
  // Levels above 2 count as 2.
  return (is_hp(in_stat) ? 24 : 4) * std::clamp(in_awakening_lv, 1, 2);
}

int32_t util_stat::calc_inc_value(stat_enum::index in_stat, int32_t in_inc, int32_t in_star, int32_t in_awakening_lv) {
  // A stat without growth stays without it; star and awakening bonuses only adjust an existing
  // increment.
  if (in_inc == 0) return 0;
  return in_inc + get_inc_value_using_star(in_stat, in_star) + get_inc_value_using_awakening(in_stat, in_awakening_lv);
}

float util_stat::calc_value_internal(int32_t in_level, int32_t in_inc, int32_t in_base) {
  if (in_level < 2) return static_cast<float>(in_base);
  // Level 1 is the bare base, so in_level - 1 steps count: level 10, increment 5, base 100 gives
  // 145.
  return round_half_even(static_cast<float>(in_level - 1) * static_cast<float>(in_inc) + static_cast<float>(in_base));
}

float util_stat::calc_value(float in_level_value, float in_origin) {
  // The origin is rounded before the sum, which matters at halves: 145 and 2.5 give 147, whereas
  // rounding only the sum would give 148.
  return round_half_even(in_level_value + round_half_even(in_origin));
}

void util_stat::apply(unit_stat& io_stat, stat_enum::index in_stat, float in_origin, float in_transcedence_ratio) {
  io_stat.set_origin_value(in_stat, in_origin);
  io_stat.buff_stat(in_stat, in_transcedence_ratio, ns_buff::buff_enum::ID_TYPE_INFINITY, stat_enum::TRANSCEDENCE);
}

int util_stat::refresh_stat(int32_t in_unit_type, unit_stat* io_stat, const unit_base_stat* in_base_stat, int32_t in_level,
                            int32_t in_star, int32_t in_awakening_lv, int32_t in_transcedence_lv) {
  if (io_stat == nullptr || in_base_stat == nullptr || in_level < 1) return 0;
  const float t = calc_buff_ratio_using_transcedence(in_unit_type, in_transcedence_lv);
  for (const stat_enum::index stat : LEVEL_STATS) {
    const int32_t p = calc_inc_value(stat, in_base_stat->get_lv_inc_stat(stat), in_star, in_awakening_lv);
    const float level_value = calc_value_internal(in_level, p, in_base_stat->get_base_stat(stat));
    apply(*io_stat, stat, calc_value(level_value, io_stat->get_stat_origin_value(stat)), t);
  }
  return 1;
}

int32_t util_stat_add::calc_inc_value(int32_t in_inc, int32_t in_inc_add) {
  if (in_inc <= 0) return 0;
  // A growing stat keeps at least 1 per level whatever the addition: 3 with -5 gives 1.
  return std::max(1, in_inc + in_inc_add);
}

int32_t util_stat_add::calc_value_internal(int32_t in_level, int32_t in_inc, int32_t in_base) {
  if (in_level < 2) return in_base;
  return std::max(1, in_base + in_inc * (in_level - 1));
}

int32_t util_stat_add::calc_value(int32_t in_origin, int32_t in_level_value) {
  return std::max(1, in_origin + in_level_value);
}

int util_stat_add::refresh_stat(int32_t in_unit_type, unit_stat* io_stat, const unit_base_stat* in_base_stat,
                                const soldier_stat_add* in_stat_add, int32_t in_level, int32_t in_transcedence_lv) {
  if (io_stat == nullptr || in_base_stat == nullptr || in_stat_add == nullptr || in_level <= 0) return 0;
  const float t = util_stat::calc_buff_ratio_using_transcedence(in_unit_type, in_transcedence_lv);
  for (size_t i = 0; i < util_stat::LEVEL_STATS.size(); ++i) {
    const stat_enum::index stat = util_stat::LEVEL_STATS[i];
    // inc_add and base_add follow the order of LEVEL_STATS, so one index serves all three.
    const int32_t p = calc_inc_value(in_base_stat->get_lv_inc_stat(stat), in_stat_add->inc_add[i]);
    const int32_t b = in_base_stat->get_base_stat(stat) + in_stat_add->base_add[i];
    const int32_t origin = calc_value(io_stat->get_stat_origin_value_int(stat), calc_value_internal(in_level, p, b));
    util_stat::apply(*io_stat, stat, static_cast<float>(origin), t);
  }
  return 1;
}

}  // namespace ns_unit
