#pragma once
// One buff entry on a stat: a ratio (or, in the value list, an amount) with
// the id that may remove it, its source and its maker.
#include <cstdint>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit_stat_buff_info {
 public:
  unit_stat_buff_info() = default;
  unit_stat_buff_info(int32_t in_id, float in_ratio, stat_enum::buff_type in_buff_type,
                      ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id)
      : id_(in_id), ratio_(in_ratio), buff_type_(in_buff_type), maker_team_(in_maker_team), maker_unit_id_(in_maker_unit_id) {}

  int32_t id() const { return id_; }
  float ratio() const { return ratio_; }
  stat_enum::buff_type buff_type() const { return buff_type_; }
  ns_team::team_enum::team_type maker_team() const { return maker_team_; }
  int32_t maker_unit_id() const { return maker_unit_id_; }

 private:
  int32_t id_ = -1;
  float ratio_ = 0.0f;
  stat_enum::buff_type buff_type_ = stat_enum::BUFF_NONE;
  ns_team::team_enum::team_type maker_team_ = ns_team::team_enum::NONE;
  int32_t maker_unit_id_ = -1;
};

}  // namespace ns_unit
