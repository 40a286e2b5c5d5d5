#pragma once
// The level formulas that set the origin values of attack, defenses and hp:
// `util_stat` for every unit from stars and awakening, `util_stat_add` for
// soldiers that carry random stat additions. Stateless.
#include <array>
#include <cstdint>

#include "frame/battle_enums.h"

namespace ns_unit {

class unit_stat;
struct unit_base_stat;

// A soldier's random additions, per stat ATTACK..HP: base value and per-level increment.
struct soldier_stat_add {
  std::array<int32_t, 5> base_add{};
  std::array<int32_t, 5> inc_add{};
};

class util_stat {
 public:
  // The five stats the level formula sets, in its order.
  static constexpr std::array<stat_enum::index, 5> LEVEL_STATS = {stat_enum::ATTACK, stat_enum::DEFENSE,
                                                                   stat_enum::SKILL_ATTACK, stat_enum::SKILL_DEFENSE,
                                                                   stat_enum::HP};

  static int refresh_stat(int32_t in_unit_type, unit_stat* io_stat, const unit_base_stat* in_base_stat, int32_t in_level,
                          int32_t in_star, int32_t in_awakening_lv, int32_t in_transcedence_lv);
  // lv × 0.07 for heroes and soldiers above level 0; 0 otherwise.
  static float calc_buff_ratio_using_transcedence(int32_t in_unit_type, int32_t in_lv);
  static int32_t calc_inc_value(stat_enum::index in_stat, int32_t in_inc, int32_t in_star, int32_t in_awakening_lv);
  static float calc_value_internal(int32_t in_level, int32_t in_inc, int32_t in_base);
  static float calc_value(float in_level_value, float in_origin);
  static int32_t get_inc_value_using_star(stat_enum::index in_stat, int32_t in_star);
  static int32_t get_inc_value_using_awakening(stat_enum::index in_stat, int32_t in_awakening_lv);
  // Sets the origin and adds the permanent transcendence ratio.
  static void apply(unit_stat& io_stat, stat_enum::index in_stat, float in_origin, float in_transcedence_ratio);
};

class util_stat_add {
 public:
  static int refresh_stat(int32_t in_unit_type, unit_stat* io_stat, const unit_base_stat* in_base_stat,
                          const soldier_stat_add* in_stat_add, int32_t in_level, int32_t in_transcedence_lv);
  static int32_t calc_inc_value(int32_t in_inc, int32_t in_inc_add);
  static int32_t calc_value_internal(int32_t in_level, int32_t in_inc, int32_t in_base);
  static int32_t calc_value(int32_t in_origin, int32_t in_level_value);
};

}  // namespace ns_unit
