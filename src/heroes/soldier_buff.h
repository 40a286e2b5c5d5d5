#pragma once
// The SOLDIER part of the team-wide buffs: for every hero of a side's current
// party set (joker slots not counted), the skill of each soldier in its slots
// joins the side's team-wide buffs. Rebuilt once per scene unless forced.
#include <cstdint>

#include "frame/shared_enums.h"
#include "frame/util_buff_abstract.h"

namespace ns_unit::soldier {

class util_buff : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_buff";
  using team_type = ns_team::team_enum::team_type;

  // My side in the party screens' current battle scene.
  int32_t refresh_global_buff(bool in_need_dispatch, bool in_need_force, bool in_use_unit_id);
  // 0 for scene -1, a scene already rebuilt (unless forced) or no party set; 1 otherwise.
  int32_t refresh_global_buff(int32_t in_scene_index, int32_t in_team, bool in_need_dispatch, bool in_need_force,
                              bool in_use_unit_id);
  // One hero's soldiers; 0 for a -1 argument, a hero without a slot record in
  // the scene, or a soldier whose kind has no row (later slots then stay out).
  int32_t refresh_global_buff_item(int32_t in_hero_index, int32_t in_team, int32_t in_scene_index,
                                   bool in_use_unit_id) const;
};

// The facade's one instance.
util_buff& soldier_buff_rules();

}  // namespace ns_unit::soldier
