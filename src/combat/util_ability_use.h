#pragma once
// Fires one ability entry of a unit by the type of its ability row: skills,
// buffs and debuffs, summons and sub-weapon attacks each go to their own
// user. The users are built beside the ability engine and reach this door
// through `ability_use_links` (filled in app/).
#include <functional>
#include <memory>
#include <vector>

namespace ns_ability {
class ability_stat_data;
}

namespace ns_unit {

class unit;

struct ability_use_links {
  // Ability engine: the skill user (once: remove the entry after a success; force: skip its roll).
  std::function<bool(unit& io_unit, const ns_ability::ability_stat_data& in_data, bool in_is_once, bool in_is_force)>
      use_skill;
  // Ability engine: the buff user for BUFF and DEBUFF entries.
  std::function<bool(unit& io_unit, const ns_ability::ability_stat_data& in_data)> use_buff;
  // Ability engine: the make user, without extra information.
  std::function<bool(unit& io_unit, const ns_ability::ability_stat_data& in_data)> use_make;
  // Sub-weapons: the unit readies the sub-weapon the ability maps to.
  std::function<bool(unit& io_unit, const ns_ability::ability_stat_data& in_data)> attack_equipment_sub;

  static ability_use_links& instance();
  void reset_to_defaults() { *this = ability_use_links{}; }
};

class util_ability_use {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use";
  static util_ability_use& instance();

  // 1 when the entry's user took it; 0 without unit, entry or ability row, for other types or an empty user.
  int use_ability(unit* in_unit, const ns_ability::ability_stat_data* in_data) const;

 private:
  util_ability_use() = default;
};

}  // namespace ns_unit
