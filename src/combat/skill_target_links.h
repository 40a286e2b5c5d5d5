#pragma once
// What skill target selection asks of the parts beside and above it: the
// battle sides' unit lists, the team-wide target description, the unit's
// leader, skill and skill readiness, and the tactics narrowing. Filled in
// app/. An empty entry answers "absent": no side units, no description,
// leader -1, skill -1, no cooldown, not ready, no narrowing.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "frame/shared_enums.h"

namespace ns_unit {

class unit;

// A team-wide target description: -1 fields match anything.
struct target_description {
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  int32_t unit_sub_type = -1;
  int32_t range_type = -1;
  int32_t pos_type = -1;
  int32_t leader_index = -1;
};

struct skill_target_links {
  // Battle sides: that side's candidates in side order; with a source and a reach above 0 only those
  // overlapping the source's extent widened by the reach. Attack candidates are the attackable units (an
  // empty list then stays a list); other candidates, for heals, buffs and debuffs, the living units
  // without the defence objects. Nothing when the side has no units.
  using side_query = std::function<std::optional<std::vector<unit*>>(ns_team::team_enum::team_type in_side,
                                                                     unit* in_src, float in_reach)>;
  side_query attack_candidates;
  side_query other_candidates;
  // Team-wide buffs: the description of a target type for a target team and leader; nothing for types
  // outside its table.
  std::function<std::optional<target_description>(int32_t in_target_type, int32_t in_target_team,
                                                  int32_t in_leader_index)>
      make_target_data;
  // Units: the unit's leader index, its own skill, its skill cooldown, whether it can use its skill now,
  // and the skill state.
  std::function<int32_t(const unit& in_unit)> leader_index;
  std::function<int32_t(const unit& in_unit)> skill_index;
  std::function<float(const unit& in_unit)> skill_cooltime;
  std::function<bool(const unit& in_unit)> is_skill_use_enable;
  std::function<bool(unit& io_unit)> set_state_skill;
  // Tactics: the source's tactics rules of that action applied to the candidates; nothing when it has none.
  std::function<std::optional<std::vector<unit*>>(unit& in_src, const std::vector<unit*>& in_candidates,
                                                  int32_t in_tactics_action, bool in_is_in_squad)>
      tactics_find;

  static skill_target_links& instance();
  void reset_to_defaults() { *this = skill_target_links{}; }
};

}  // namespace ns_unit
