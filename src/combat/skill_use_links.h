#pragma once
// What skill use asks of the battle unit and the unit skill kinds, which are
// built with the units' use of their skills. Filled in app/. An empty entry
// answers "absent": no kind object, no bullets fired, no wait, no monster.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "units/unit_skill_abstract.h"
#include "combat/unit_skill_kind.h"

namespace ns_unit {

struct skill_use_links {
  // Units: the unit's own skill kind object (made when its brain starts).
  std::function<unit_skill_abstract*(unit& in_unit)> unit_skill;
  // Skill kinds: a new kind object of that kind.
  std::function<std::unique_ptr<unit_skill_abstract>(unit_skill_kind in_kind, unit& in_unit, int32_t in_skill_index,
                                                     bool in_need_delay)>
      make_unit_skill;
  // Units (attack kind): fires a skill as bullets from the unit's bullet positions; false without one.
  std::function<bool(unit& io_unit, int32_t in_skill_index, const std::vector<unit*>& in_targets)> attack_using_skill;
  // Units: the short wait after a skill found no target.
  std::function<void(unit& io_unit)> add_skill_wating_cooltime;
  // Units (monster table): a random normal monster, a random boss (passive ones allowed); -1 for none.
  std::function<int32_t()> random_normal_monster_index;
  std::function<int32_t()> random_boss_index;

  static skill_use_links& instance();
  void reset_to_defaults() { *this = skill_use_links{}; }
};

}  // namespace ns_unit
