#pragma once
// The enemy side: heroes from id 1001, soldiers from 3001, monsters from
// 5001 and battlefield objects from 7001.
#include "battle/sides/team_base.h"

namespace ns_team {

class enemy_team final : public team_base {
 public:
  enemy_team();
  void init() override;
};

}  // namespace ns_team
