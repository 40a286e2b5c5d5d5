#pragma once
// Installs a side's team HP buff from its chemistry under the team-wide buff
// part CHEMISTRY, once per scene unless forced.
#include <cstdint>

#include "frame/util_buff_abstract.h"

namespace ns_chemistry {

class chemistry_mgr;

class util_buff : public lib_util_buff::util_buff_abstract {
 public:
  // ns_global_buff::global_buff_enum::part CHEMISTRY.
  static constexpr int32_t PART_TYPE = 5;

  // The team HP ratio a team score earns; 0 for no buff.
  static float team_hp_ratio(int32_t in_team_score);

  // Clears the side's CHEMISTRY part, recomputes its chemistry (stored as its
  // current result) and adds the team HP buff it earns; false for scene -1,
  // a refused refresh or no chemistry.
  bool refresh_global_buff(chemistry_mgr& io_mgr, int32_t in_scene, int32_t in_team, bool in_need_force);
};

}  // namespace ns_chemistry
