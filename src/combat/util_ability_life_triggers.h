#pragma once
// The abilities at the turning points of a unit's life: before it dies
// (revival at once, revival while a black ball stands, the drum's
// self-destruct), after it was revived (invincibility), after a sub skill
// reached it (status and curse heal) and before a normal attack (none).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frame/shared_enums.h"
#include "units/unit_revival_data.h"

namespace ns_ability {
class ability_container;
}
namespace ns_skill {
class skill_effect_data;
}

namespace ns_unit {

class unit;

class util_ability_before_dead {
 public:
  static constexpr float DRUM_KNOCK_BACK_DISTANCE = 0.5f;
  static constexpr int32_t GAME_OBJ_BLACK_BALL = 10;
  static util_ability_before_dead& instance();

  // True when the unit stands again (or will, on its side's timer).
  bool use_ability(unit* in_unit);
  bool use_revival_direct(unit* in_unit) const;
  bool use_revival_if_black_ball_exist(unit* in_unit);
  bool use_self_destruct_drum(unit* in_unit) const;
  // The revival record a side's black-ball timer carries, handed out once when that timer ends
  // (to `util_ability_engine::use_revival`); none for another timer.
  std::optional<unit_revival_data> take_black_ball_revival(ns_team::team_enum::team_type in_team,
                                                           int32_t in_cooltime_id);

 private:
  util_ability_before_dead() = default;
  struct pending_revival {
    ns_team::team_enum::team_type team;
    int32_t cooltime_id;
    unit_revival_data record;
  };
  // Records of side timers still running, in start order.
  std::vector<pending_revival> pending_;
};

class util_ability_after_revival {
 public:
  static util_ability_after_revival& instance();
  bool use_ability(unit* in_unit, float in_invincible_time) const;
  bool use_invincible(unit* in_unit, const ns_ability::ability_container* in_ability_data,
                      float in_invincible_time) const;

 private:
  util_ability_after_revival() = default;
};

class util_ability_after_skill_sub {
 public:
  static util_ability_after_skill_sub& instance();
  bool use_ability(unit* in_from, unit* in_to) const;
  bool use_status_heal(const ns_ability::ability_container* in_ability_data, unit* in_from, unit* in_to) const;
  bool use_curse_heal(const ns_ability::ability_container* in_ability_data, unit* in_from, unit* in_to) const;

 private:
  util_ability_after_skill_sub() = default;
};

class util_ability_before_attack {
 public:
  static constexpr float PROB_REDUCE_RATIO_AT_SUB_TARGET = 0.5f;
  static util_ability_before_attack& instance();
  // No ability changes a normal attack before it starts.
  std::shared_ptr<ns_skill::skill_effect_data> find_ability(unit*) const { return nullptr; }

 private:
  util_ability_before_attack() = default;
};

}  // namespace ns_unit
