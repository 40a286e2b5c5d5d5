#pragma once
// Whom a team-wide buff reaches: a side and, where set, a unit kind, one
// unit, a position, a range, a hero or soldier type and a squad leader. A
// field of -1 is not restricted and matches anything.
#include <cstdint>

#include "frame/shared_enums.h"

namespace ns_global_buff {

class global_buff_target_data {
 public:
  explicit global_buff_target_data(ns_team::team_enum::team_type in_team) : team_type_(in_team) {}

  ns_team::team_enum::team_type team_type() const { return team_type_; }
  int32_t unit_type = -1;
  int32_t unit_index = -1;
  int32_t pos_type = -1;
  int32_t range_type = -1;
  int32_t sub_type = -1;
  int32_t leader_index = -1;

  // All seven fields.
  friend bool operator==(const global_buff_target_data&, const global_buff_target_data&) = default;

 private:
  ns_team::team_enum::team_type team_type_;
};

}  // namespace ns_global_buff
