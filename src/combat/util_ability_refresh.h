#pragma once
// Turns what a unit carries into ability entries: its passive skill, its
// worn equipment and the complete sets among the worn pieces.
#include <array>
#include <cstdint>

#include "combat/ability_engine_links.h"
#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

struct unit_base_stat;

class util_ability_refresh {
 public:
  using team_type = ns_team::team_enum::team_type;
  static util_ability_refresh& instance();

  // The row's skill as an entry (buff type HERO), unless its ability is team-wide.
  bool refresh_ability_using_skill(const unit_base_stat* in_unit_base_stat,
                                   ns_ability::ability_container* in_ability_data, team_type in_team,
                                   int32_t in_unit_id) const;
  // The hero's four worn pieces (buff type EQUIPMENT), then the complete sets.
  bool refresh_ability_using_equipment(ns_ability::ability_container* in_ability_data, team_type in_team,
                                       int32_t in_scene, int32_t in_hero_index, int32_t in_unit_id) const;
  bool refresh_ability_using_equipment_internal(ns_ability::ability_container* in_ability_data,
                                                const ability_worn_item& in_item, team_type in_team,
                                                int32_t in_unit_id) const;
  static int32_t get_equipment_base_index(const ability_worn_item* in_info) {
    return in_info != nullptr ? in_info->base_index : -1;
  }
  // False when a fulfilled set has no row.
  bool check_set_ability(ns_ability::ability_container* in_ability_data, team_type in_team, int32_t in_unit_id,
                         const std::array<int32_t, 4>& in_base_indices) const;

 private:
  util_ability_refresh() = default;
};

}  // namespace ns_unit
