#pragma once
// The ability engine of a battle: owns the skill, buff, make and etc. users
// and fires entries when their timer ends, as sub-weapon readiness, for a
// played card and as a side's delayed revival. The by-type use of one entry
// is reached through ability_engine_links::use_ability.
#include <cstdint>
#include <vector>

#include "combat/ability_engine_links.h"
#include "combat/util_ability_use_buff.h"
#include "combat/util_ability_use_etc.h"
#include "combat/util_ability_use_make.h"
#include "combat/util_ability_use_skill.h"

namespace ns_unit {

class unit;
class unit_revival_data;

class util_ability_engine {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_engine";
  using team_type = ns_team::team_enum::team_type;
  static util_ability_engine& instance();

  // The entry of the ended timer's ability fires; all but once-only ones are armed again.
  bool use_ability_when_cooltime_end(unit* in_unit, cooltime_enum::type in_cooltime_type) const;
  bool attack_equipment_sub(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data) const;
  // A played card's entry, from the side's source hero.
  bool use_ability_using_card(const ns_ability::ability_stat_data* in_ability_stat_data, team_type in_team) const;
  bool use_revival(const unit_revival_data* in_revival_data) const;
  bool invincible_after_revival(unit*) const { return false; }

  const util_ability_use_buff& buff() const { return util_ability_use_buff_; }
  const util_ability_use_make& make() const { return util_ability_use_make_; }
  const util_ability_use_skill& skill() const { return util_ability_use_skill_; }
  const util_ability_use_etc& etc() const { return util_ability_use_etc_; }

 private:
  util_ability_engine() = default;

  util_ability_use_skill util_ability_use_skill_;
  util_ability_use_buff util_ability_use_buff_;
  util_ability_use_make util_ability_use_make_;
  util_ability_use_etc util_ability_use_etc_;
};

}  // namespace ns_unit
