#pragma once
// What the soldier facade and the soldier slots use of subsystems above
// them. The application fills them; an empty link answers "none": no party
// set, no team-wide buffs rebuilt, no mission counted.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "heroes/soldier_record_links.h"

namespace ns_unit {
class unit_factory;
}

namespace ns_unit::soldier {

// The heroes of a team's current party set of a scene, in slot order.
struct soldier_party_heroes {
  std::vector<int32_t> party;
  std::vector<int32_t> joker;
};

enum class soldier_mission { SOLDIER_BUY, SOLDIER_JOB_CHANGE, SOLDIER_TRANSCEDENCE };

struct soldier_mgr_links {
  // The current party set of the scene for that team; false when there is none.
  std::function<bool(int32_t in_scene, int32_t in_team, soldier_party_heroes& out_heroes)> current_party;
  // Whether the hero stands in the team's current party set of the scene.
  std::function<bool(int32_t in_scene, int32_t in_team, int32_t in_hero_index)> is_party;
  // Rebuilds the SOLDIER part of the team-wide buffs of that scene and team.
  std::function<int32_t(int32_t in_scene, int32_t in_team, bool in_need_dispatch, bool in_need_force,
                        bool in_use_unit_id)>
      refresh_global_buff;
  std::function<void(soldier_mission in_mission, int32_t in_value)> mission_set_value;
  // Adds the kind's passive skill abilities and, when asked, the team-wide
  // ability buffs to the request's (emptied) container.
  std::function<void(const soldier_stat_request&)> refresh_ability;
  // Re-applies the ability and chemistry buffs of the request's team and
  // scene to its stat set.
  std::function<void(const soldier_stat_request&)> refresh_buff_stat;
  // The soldier battle unit's factory for the soldier lists; none: the lists make nothing.
  std::function<std::unique_ptr<ns_unit::unit_factory>()> make_factory;

  static soldier_mgr_links& instance();
};

}  // namespace ns_unit::soldier
