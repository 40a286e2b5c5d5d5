#pragma once
// One target query: the source, its candidates and the fields the filters
// test (-1: any). The unit index narrows a query to one named hero or
// soldier kind.
#include <cstdint>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit;

struct unit_skill_target_data {
  int32_t skill_index_ = -1;
  unit* src_ = nullptr;
  std::vector<unit*> target_list_;
  int32_t action_type_ = -1;
  int32_t unit_type_ = -1;
  int32_t unit_index_ = -1;
  int32_t unit_sub_type_ = -1;
  int32_t range_type_ = -1;
  int32_t pos_type_ = -1;
  ns_skill::skill_enum::target_side target_side_ = ns_skill::skill_enum::target_side::NONE;
  bool is_src_monster_big_kind_ = false;
  bool is_in_squad_ = false;
  float range_circle_ = -1.0f;
  ns_team::team_enum::team_type src_team_ = ns_team::team_enum::NONE;
  int32_t target_team_ = -1;
  int32_t target_type_ = -1;

  int32_t target_count() const { return static_cast<int32_t>(target_list_.size()); }
};

}  // namespace ns_unit
