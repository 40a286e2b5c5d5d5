#pragma once
// The making of one side's units from its reserved list, a record at a time
// from the end, each unit placed as soon as it is made; and the make states'
// per-frame budget over it.
#include <cstdint>

#include "battle/sides/team_make_side.h"

namespace ns_team {

// What one step answers. A record that does not become a unit is dropped
// (it has left the list) and making goes on; only EMPTY ends the making.
enum class make_step_result { MADE, DROPPED, EMPTY };

class util_make_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_abstract";
  virtual ~util_make_abstract() = default;

  // The list makes the unit (unit-add event raised, the reset flag passed on),
  // then the side places it. Null for a missing argument or no unit.
  ns_unit::unit* make_unit(make_side& in_side, ns_unit::unit_list_abstract* in_list,
                           const ns_unit::unit_make_data* in_make_data, bool in_need_reset_detail) const;
  // Takes the last record and makes its unit.
  make_step_result make_reserved_item(make_side& in_side, bool in_need_reset_detail) const;
};

class util_make_my final : public util_make_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_my";
};

class util_make_enemy final : public util_make_abstract {
 public:
  static constexpr const char* TAG = "ns_team.util_make_enemy";
};

// One frame of a make state: makes units until the frame times of the units
// made pass half a second (31, 16 and 11 units at 60, 30 and 20 frames per
// second) or the list is empty.
struct make_frame_result {
  int32_t made = 0;
  int32_t dropped = 0;
  bool is_list_empty = false;
};

class team_make_budget {
 public:
  static constexpr float FRAME_BUDGET = 0.5f;
  // A frame time from a target rate carries float rounding (1/60 is a hair
  // above its value, so thirty of them pass 0.5); the budget allows for it.
  static constexpr float BUDGET_TOLERANCE = 1e-4f;

  static make_frame_result make_frame(const util_make_abstract& in_maker, make_side& in_side, float in_frame_time);
};

}  // namespace ns_team
