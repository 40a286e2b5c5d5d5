#pragma once
// The stat range a soldier kind can have at a level (the overview with
// ranges): the random additions from 0 up to and including their limits on
// top of the row's base and increment, without transcendence. Every value
// is stored at least 1.
#include <array>
#include <cstdint>
#include <memory>

#include "units/unit_stat.h"

namespace ns_unit::soldier {

class soldier_stat_range {
 public:
  struct range {
    int32_t min = 1, max = 1, inc_min = 1, inc_max = 1;
  };

  // The four values of one of ATTACK, SKILL_ATTACK, DEFENSE, SKILL_DEFENSE, HP.
  const range& of(stat_enum::index in_stat) const;
  void set(stat_enum::index in_stat, int32_t in_min, int32_t in_max, int32_t in_inc_min, int32_t in_inc_max);

  int32_t atk_min() const { return of(stat_enum::ATTACK).min; }
  int32_t atk_max() const { return of(stat_enum::ATTACK).max; }
  int32_t atk_inc_min() const { return of(stat_enum::ATTACK).inc_min; }
  int32_t atk_inc_max() const { return of(stat_enum::ATTACK).inc_max; }
  int32_t skill_atk_min() const { return of(stat_enum::SKILL_ATTACK).min; }
  int32_t skill_atk_max() const { return of(stat_enum::SKILL_ATTACK).max; }
  int32_t skill_atk_inc_min() const { return of(stat_enum::SKILL_ATTACK).inc_min; }
  int32_t skill_atk_inc_max() const { return of(stat_enum::SKILL_ATTACK).inc_max; }
  int32_t def_min() const { return of(stat_enum::DEFENSE).min; }
  int32_t def_max() const { return of(stat_enum::DEFENSE).max; }
  int32_t def_inc_min() const { return of(stat_enum::DEFENSE).inc_min; }
  int32_t def_inc_max() const { return of(stat_enum::DEFENSE).inc_max; }
  int32_t skill_def_min() const { return of(stat_enum::SKILL_DEFENSE).min; }
  int32_t skill_def_max() const { return of(stat_enum::SKILL_DEFENSE).max; }
  int32_t skill_def_inc_min() const { return of(stat_enum::SKILL_DEFENSE).inc_min; }
  int32_t skill_def_inc_max() const { return of(stat_enum::SKILL_DEFENSE).inc_max; }
  int32_t hp_min() const { return of(stat_enum::HP).min; }
  int32_t hp_max() const { return of(stat_enum::HP).max; }
  int32_t hp_inc_min() const { return of(stat_enum::HP).inc_min; }
  int32_t hp_inc_max() const { return of(stat_enum::HP).inc_max; }

 private:
  static size_t slot_of(stat_enum::index in_stat);
  std::array<range, 5> ranges_{};
};

class util_stat_range {
 public:
  // None for kind -1, a level below 1, an unknown kind or a row without base stat.
  static std::unique_ptr<soldier_stat_range> calc_stat_range(int32_t in_soldier_index, int32_t in_lv);
  // The addition limits the range counts: 4 (150 for HP) and 5 (100 for HP); 0 for other stats.
  static int32_t get_stat_value_range(stat_enum::index in_stat);
  static int32_t get_stat_inc_value_range(stat_enum::index in_stat);
};

}  // namespace ns_unit::soldier
