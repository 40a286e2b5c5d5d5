#pragma once
// The battle controller's helper for the two revival skills: whether a
// living unit's revival skill takes a death, and bringing a unit back when
// the revive-one skill raises `revival_one`.
#include <cstdint>
#include <vector>

#include "frame/frame_types.h"
#include "frame/shared_enums.h"
#include "frame/unit_dead_data.h"

namespace ns_team {
class util_team_abstract;
}
namespace ns_unit {
class unit;
}

namespace ns_scene_ingame {

class scene_ingame_abstract;

class util_revival {
 public:
  static constexpr int32_t REVIVAL_ONE = 21;
  static constexpr int32_t REVIVAL_ONE_AND_DEAD = 54;

  // The side's living units whose skill is one of the two revival skills, in side order.
  std::vector<ns_unit::unit*> get_revival_skill_has_unit_list(const ns_team::util_team_abstract* in_util_team) const;
  static bool is_revival_enable_type(int in_unit_type);
  bool check_revival_skill_use(const scene_ingame_abstract* in_scene, const ns_unit::unit_dead_data* in_dead_data) const;
  bool revival_one(const scene_ingame_abstract* in_scene, ns_team::team_enum::team_type in_team, float in_hp_ratio,
                   ns_frame::vec2 in_pos, int32_t in_unit_id, float in_invincible_time) const;
};

}  // namespace ns_scene_ingame
