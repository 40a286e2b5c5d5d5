/*
 * Carries the values needed to create one soldier battle unit, passing the shared ones to the unit
 * base and keeping the soldier's own behind read-only getters.
 */
#pragma once
// Make data of a soldier battle unit: which owned soldier it is (-1 for
// stage and tower soldiers) and on which cell around its hero it stands.
#include <any>
#include <cstdint>

#include "heroes/soldier_equip_enum.h"
#include "units/unit_make_data.h"

namespace ns_unit::soldier {

class soldier_make_data final : public ns_unit::unit_make_data {
 public:
  using pos_type = ns_soldier_equip::soldier_equip_enum::pos_type;

  // The soldier kind goes to the base as its unit index. Two base values are fixed at -1 here, one
  // on each side of the transcedence level, so keep the argument order when the base constructor
  // changes.
  soldier_make_data(int32_t in_id, int32_t in_soldier_index, int32_t in_inventory_index, int32_t in_squad_id,
                    int32_t in_lv, int32_t in_transcedence_lv, team_type in_team, float in_live_duration,
                    float in_attack_hurt_damage_reduce_summon, unit_enum::make_type in_make_type, int32_t in_maker_id,
                    pos_type in_pos_type_along_hero, std::any in_additional_info)
      : unit_make_data(unit_enum::SOLDIER, in_id, in_squad_id, in_soldier_index, in_lv, -1, in_transcedence_lv, -1,
                       in_team, in_make_type, in_maker_id, in_live_duration),
        inventory_index_(in_inventory_index), pos_type_along_hero_(in_pos_type_along_hero),
        additional_info_(std::move(in_additional_info)),
        attack_hurt_damage_reduce_summon_(in_attack_hurt_damage_reduce_summon) {}

  int32_t inventory_index() const { return inventory_index_; }
  pos_type pos_type_along_hero() const { return pos_type_along_hero_; }
  // Returns a reference into this object, so copy the value if it must live longer. A reader has
  // to name the exact stored type, and an empty any means nothing was carried.
  const std::any& additional_info() const { return additional_info_; }
  float attack_hurt_damage_reduce_summon() const { return attack_hurt_damage_reduce_summon_; }

 private:
  int32_t inventory_index_;
  pos_type pos_type_along_hero_;
  std::any additional_info_;
  float attack_hurt_damage_reduce_summon_;
};

}  // namespace ns_unit::soldier
