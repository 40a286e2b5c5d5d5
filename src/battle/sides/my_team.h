#pragma once
// My side: heroes from id 1, soldiers from 2001, monsters from 4001 and
// battlefield objects from 6001; its tracker also follows the camera units.
#include "battle/sides/team_base.h"

namespace ns_team {

class my_team final : public team_base {
 public:
  my_team();
  void init() override;
  // The unit the camera follows when it scrolls by itself; -1 without one.
  int32_t auto_scroll_target_id() const;
};

}  // namespace ns_team
