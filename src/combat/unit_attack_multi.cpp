/*
 * Chooses the main target through the inherited check, fills the rest of the target list from the
 * opposing team and limits the projectiles per target, leaving the inherited attack code to walk
 * the list and send the hits.
 */
#include "combat/unit_attack_multi.h"

#include <algorithm>

#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"

namespace ns_unit {

// A count of 2 gives one extra target; 1 or 0 gives one as well, since the lower clamp is 1.
unit_attack_multi::unit_attack_multi(unit& io_owner, float in_attack_interval, float in_range, int32_t in_count)
    : unit_attack_normal(io_owner, in_attack_interval),
      range_(in_range),
      add_count_(std::clamp(in_count - 1, 1, ADD_COUNT_MAX)) {}

bool unit_attack_multi::attack_target_add(unit* in_target, bool in_is_multi_enable) {
  if (!choose_main_target(in_target)) return false;
  if (!in_is_multi_enable) return true;
  const auto team = static_cast<ns_team::team_enum::team_type>(unit_->team_for_find_target());
  ns_team::util_team_abstract* opponent = battle_mgr::instance().get_opponent_util_team(team);
  if (opponent == nullptr) return true;
  // A range of zero or below is passed on as -1.
  const std::vector<unit*> near = opponent->get_unit_list(in_target, false, unit_, range_ > 0.0f ? range_ : -1.0f, true);
  int32_t added = 0;
  for (unit* each : near) {
    if (added >= add_count_) break;
    if (each == nullptr) continue;
    target_add(each);
    ++added;
  }
  return true;
}

int32_t unit_attack_multi::get_bullet_count(const std::vector<engine::vec2>& in_bullet_pos_list) const {
  if (is_ghost_obj()) return 0;
  return in_bullet_pos_list.empty() ? 0 : 1;
}

}  // namespace ns_unit
