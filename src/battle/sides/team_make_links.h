#pragma once
// What unit making and placement use of the soldier battle units, which are
// built beside the sides: the soldier list's make records and a soldier's
// formation position around its hero. Filled in app/; an empty link answers
// "none": no soldier record, position -1 (placed as RIGHT_BTM).
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/sides/reserved_record_maker.h"
#include "frame/shared_enums.h"

namespace ns_unit {
class unit;
}

namespace ns_team {

struct team_make_links {
  using record = std::unique_ptr<ns_unit::unit_make_data>;

  std::function<record(team_enum::team_type, const soldier_record_args&)> make_soldier_normal_data;
  std::function<record(team_enum::team_type, int32_t in_soldier_index, int32_t in_lv, int32_t in_tower_id,
                       int32_t in_floor)>
      make_soldier_tower_data;
  std::function<int(const ns_unit::unit*)> soldier_pos_type;

  static team_make_links& instance();
  void reset_to_defaults() { *this = team_make_links{}; }
};

}  // namespace ns_team
