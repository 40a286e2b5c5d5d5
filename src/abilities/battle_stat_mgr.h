#pragma once
// The entry point that records battle statistics; the hit path and the heal
// call it. Statistics count in hit order, so a replayed battle counts alike.
#include <cstdint>

#include "abilities/battle_stat_enum.h"
#include "abilities/battle_stat_links.h"

namespace ns_battle_stat {

class battle_stat_mgr {
 public:
  static battle_stat_mgr& instance();

  // Records a hit under the attack kind's statistics (NORMAL, SKILL, else ETC).
  bool add_attack(int32_t in_attack_type, const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit,
                  int32_t in_value);
  bool add_attack_normal(const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit, int32_t in_value);
  bool add_attack_skill(const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit, int32_t in_value);
  bool add_attack_etc(const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit, int32_t in_value);
  // Adds to the unit's row in its side's store; the new sum, or -1 for NONE,
  // a value of 0 or a missing unit.
  int32_t add_value(int32_t in_type, const ns_unit::unit* in_unit, int32_t in_value);
  // Empties both stores (battle start).
  void reset_stores();

 private:
  battle_stat_mgr() = default;
  bool add_attack_kind(battle_stat_enum::type in_attack_kind, battle_stat_enum::type in_hurt_kind,
                       const ns_unit::unit* in_attack_unit, const ns_unit::unit* in_hurt_unit, int32_t in_value);
  static bool read(const ns_unit::unit* in_unit, unit_view& out_view);
};

}  // namespace ns_battle_stat
