#pragma once
// Berserk: one draw decides, then a unique buff timer carries four stat
// changes (attack up, defence down, faster attacks and steps) and a black
// tint until its end undoes them.
#include <cstdint>

#include "frame/shared_enums.h"

namespace ns_unit {

class unit;
class unit_stat;

class util_ability_berserker {
 public:
  static constexpr float BERSERKER_ATK_RATIO = 0.1f;
  static constexpr float BERSERKER_DEF_RATIO = -0.2f;
  static constexpr float BERSERKER_SPEED_RATIO = 1.0f;
  static util_ability_berserker& instance();

  // The maker may be absent; the unit's own probability and duration additions count.
  bool berserker_start(unit* in_unit, const unit* in_from, float in_prob, float in_duration,
                       bool in_is_check_state) const;
  bool berserker_buff(unit_stat* in_unit_stat, int32_t in_id, int32_t in_stat_index, float in_ratio,
                      ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id) const;
  bool berserker_end(unit* in_unit, int32_t in_id, bool in_need_restore_detail) const;

 private:
  util_ability_berserker() = default;
  static void set_tint(unit& io_unit, bool in_is_black);
};

}  // namespace ns_unit
