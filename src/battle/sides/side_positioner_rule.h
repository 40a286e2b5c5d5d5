#pragma once
// The positioner of one kind over the placement rules: each call views the
// util team as a pos_side and hands the unit to the rule of its kind (the
// party grid reads my side's party scene and the enemy's current scene).
#include <memory>

#include "battle/sides/side_make_interface.h"
#include "frame/shared_enums.h"

namespace ns_team {

class side_positioner_rule final : public side_positioner {
 public:
  // Null for a kind the side has none of (my side: the party grid, the
  // cinema intro and the slime dungeon).
  static std::unique_ptr<side_positioner> make(team_enum::team_type in_team, pos_kind in_kind);

  side_positioner_rule(team_enum::team_type in_team, pos_kind in_kind) : team_(in_team), kind_(in_kind) {}

  bool refresh_pos_unit(util_team_base& io_util, ns_unit::unit* in_unit, int32_t in_unit_count,
                        int32_t in_total_count) override;
  bool refresh_pos_drum(util_team_base& io_util, ns_unit::unit* in_unit, int32_t in_unit_count,
                        int32_t in_total_count) override;
  bool refresh_pos_tower(util_team_base& io_util, ns_unit::unit* in_unit, int32_t in_unit_count,
                         int32_t in_total_count) override;
  bool refresh_pos_soldier(util_team_base& io_util, ns_unit::unit* in_hero) override;
  bool find_defense_obj_pos(const util_team_base& in_util, int32_t in_total_count, float& out_x) const override;

 private:
  bool is_mine() const { return team_ == team_enum::MY_TEAM; }

  team_enum::team_type team_;
  pos_kind kind_;
};

}  // namespace ns_team
