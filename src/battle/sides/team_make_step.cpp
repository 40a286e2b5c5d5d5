/*
 * Turns reserved records into placed units, one record per step, and repeats the step within a
 * time budget for each frame. A step removes its record whatever comes of it, so the loop ends
 * even with a frame time of zero.
 */
#include "battle/sides/team_make_step.h"

#include <string>

#include "engine/diagnostics.h"
#include "units/unit.h"
#include "units/unit_list_abstract.h"

namespace ns_team {

ns_unit::unit* util_make_abstract::make_unit(make_side& in_side, ns_unit::unit_list_abstract* in_list,
                                             const ns_unit::unit_make_data* in_make_data,
                                             bool in_need_reset_detail) const {
  if (in_list == nullptr || in_make_data == nullptr) return nullptr;
  ns_unit::unit* made = in_list->make_item(in_make_data, true, in_need_reset_detail);
  if (made == nullptr) return nullptr;
  const int32_t count = in_side.get_unit_count();
  // The answer is not used: a unit the side left where it was made is still returned as made.
  in_side.refresh_pos_unit(made, count, count + in_side.reserved_items().size());
  return made;
}

make_step_result util_make_abstract::make_reserved_item(make_side& in_side, bool in_need_reset_detail) const {
  // The record is off the list before its unit is made, so the total given to placement does not
  // count it twice: with 5 units including the new one and 5 records left, it is 10.
  auto taken = in_side.reserved_items().take_last();
  if (!taken) return make_step_result::EMPTY;
  ns_unit::unit_list_abstract* list = in_side.get_unit_list(taken->unit_type());
  if (make_unit(in_side, list, taken.get(), in_need_reset_detail) != nullptr) return make_step_result::MADE;
  engine::report(TAG, "team " + std::to_string(in_side.get_team_type()) + ": dropped the record of unit type " +
                          std::to_string(taken->unit_type()) + " index " + std::to_string(taken->index()) +
                          " (no list or no unit)");
  return make_step_result::DROPPED;
}

make_frame_result team_make_budget::make_frame(const util_make_abstract& in_maker, make_side& in_side,
                                               float in_frame_time) {
  make_frame_result result;
  float spent = 0.0f;
  // The budget is tested before each step, so the last unit may overrun it. At 0.25 seconds a
  // frame, the sums 0, 0.25 and 0.5 pass and 0.75 does not, which makes three units.
  while (spent <= FRAME_BUDGET + BUDGET_TOLERANCE) {
    const make_step_result step = in_maker.make_reserved_item(in_side, false);
    if (step == make_step_result::EMPTY) {
      result.is_list_empty = true;
      break;
    }
    if (step == make_step_result::DROPPED) {
      // A dropped record spends no budget, so bad records do not reduce the number of units made
      // in the frame.
      ++result.dropped;
      continue;
    }
    ++result.made;
    spent += in_frame_time;
  }
  return result;
}

}  // namespace ns_team
