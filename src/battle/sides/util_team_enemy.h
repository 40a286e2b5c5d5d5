#pragma once
// The enemy side's util team: starts at the battlefield's right edge facing
// left and places the enemy's units by the current scene; outside the modes
// with their own positioner the computer's placement rules apply.
#include "battle/sides/util_team_base.h"

namespace ns_team {

class util_team_enemy final : public util_team_base {
 public:
  static constexpr const char* TAG = "team.util_enemy_team";
  static constexpr float OFFENSE_START_GAP = 10.0f;
  static constexpr float VS_START_GAP = 5.0f;
  static util_team_enemy& instance();
  bool set_default_pos() override;
  bool refresh_pos_unit(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) override;
  bool refresh_pos_unit_cpu(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) override;
  bool refres_pos_drum(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) override;
  bool refresh_pos_tower(unit* in_unit, int32_t in_unit_count, int32_t in_total_count);
  // The crystal moves to the computer's defense-object x for that many units.
  bool set_defense_obj_pos_cpu(int32_t in_total_count);
  // My defense line + 10; the unit-appear area's centre; that centre + 5.
  float offense_start_pos() const;
  float defense_start_pos() const;
  float vs_start_pos() const;

 private:
  util_team_enemy() : util_team_base(team_enum::ENEMY_TEAM) {}
  // The normal placement outside the modes with a positioner of their own.
  bool refresh_pos_normal(unit* in_unit, int32_t in_unit_count, int32_t in_total_count);
  // That positioner's unit placement; false without one.
  bool place_by(pos_kind in_kind, unit* in_unit, int32_t in_unit_count, int32_t in_total_count);
};

}  // namespace ns_team
