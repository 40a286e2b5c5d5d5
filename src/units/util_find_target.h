#pragma once
// util_find_target: a moving or waiting state's target finder. It keeps the
// current target while it can be hurt, searches again only when its refresh
// timer allows, prefers the side's saved target (units without attack
// tactics), follows the hero tactics and the player's team-wide attack
// override, and otherwise takes the nearest attackable opponent; while there
// is none it tells the walking direction. One per owning state; main thread only.

#include <vector>

#include "frame/battle_enums.h"

namespace ns_team {
class util_team_abstract;
}

namespace ns_unit {

class unit;

class util_find_target {
 public:
  static constexpr float REFRESH_MIN = 0.5f, REFRESH_MAX = 1.5f;
  static constexpr float FIRST_CPU_MIN = 1.0f, FIRST_CPU_MAX = 3.0f;

  // Arms both timers; false for a missing unit or record.
  bool reset(unit* in_unit);
  void set_target_time_refresh_target_default();
  // Advances both timers; always true.
  bool update(unit* in_unit, float in_time_elapsed);
  // The target of the offensive states, or null.
  unit* get_target(unit* in_unit);
  // The target of the defensive and waiting states, or null.
  unit* get_target_when_defense(unit* in_unit, bool in_is_check_short_range);
  // The walking direction while there is no target.
  unit_enum::dir get_target_dir(unit* in_unit);
  // The nearest suitable opponent by the offensive rules, or null.
  unit* find_target(unit* in_unit) const;

  float target_time_refresh_target() const { return target_time_refresh_target_; }
  bool need_refresh_target() const { return need_refresh_target_; }

 private:
  // The current target while hurtable; else null, and whether a search may run.
  unit* current_or_refresh(unit* in_unit, bool* out_may_search);
  static bool is_first_cpu_reset(const unit* in_unit);
  // The search that follows the agro and crystal rules: the nearest
  // candidate, the ring search (cinema battles, bosses, bombs), my side's
  // team-wide attack rule, or the unit's own tactics rules.
  enum class search_kind { NEAREST, RING, TEAM_RULE, OWN_RULES };
  static search_kind search_kind_of(const unit* in_unit);
  // The nearest search with the agro rule in one walk of the side, without
  // the candidate list; null when it found no candidate it could score, and
  // the list decides.
  static unit* find_target_walking(const unit* in_unit, const ns_team::util_team_abstract& in_opponents);
  // The search of that kind over the candidates; my side's team-wide rule
  // falls back to the unit's own rules when it keeps nobody.
  static unit* find_target_of_kind(const unit* in_unit, search_kind in_kind, const std::vector<unit*>& in_candidates);
  static unit* find_target_using_own_tactics(const unit* in_unit, const std::vector<unit*>& in_candidates);
  // Without tactics: the ring search for cinema battles, bosses and bombs,
  // else the nearest candidate (by the current row when the unit charges or
  // moves with its squad).
  static unit* find_target_normal(const unit* in_unit, const std::vector<unit*>& in_candidates);

  float time_refresh_target_ = 0.0f;
  float target_time_refresh_target_ = 0.0f;
  bool need_refresh_target_ = false;
  float time_refresh_target_dir_ = 0.0f;
  float target_time_refresh_target_dir_ = 0.0f;
  bool need_refresh_target_dir_ = false;
  unit_enum::dir current_dir_ = unit_enum::dir::NONE;
};

}  // namespace ns_unit
