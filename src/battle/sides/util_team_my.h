#pragma once
// My side's util team: starts at the battlefield's left edge facing right
// and places my units by the party scene.
#include "battle/sides/util_team_base.h"

namespace ns_team {

class util_team_my final : public util_team_base {
 public:
  static util_team_my& instance();
  bool set_default_pos() override;
  bool refresh_pos_unit(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) override;

 private:
  util_team_my() : util_team_base(team_enum::MY_TEAM) {}
};

}  // namespace ns_team
