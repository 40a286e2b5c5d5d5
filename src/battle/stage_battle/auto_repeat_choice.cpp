/*
 * Both functions map the chosen auto type to a popup step and keep no state of their own. The loss
 * path also leaves its stage search in the caller's `io_next`.
 */
#include "battle/stage_battle/auto_repeat_choice.h"

namespace ns_scene_game::auto_repeat {

clear_choice choose_on_clear(game_enum::auto_type in_type, bool in_is_clear_max) {
  switch (in_type) {
    case game_enum::NEXT_LV_LAST_LV_REPEAT:
      return clear_choice::NEXT_LEVEL;
    case game_enum::NEXT_LV_NEXT_STAGE_MOVE:
    case game_enum::NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL:
      // Both types climb levels first: false gives NEXT_LEVEL, true gives NEXT_STAGE_BRANCH_MOVE.
      return in_is_clear_max ? clear_choice::NEXT_STAGE_BRANCH_MOVE : clear_choice::NEXT_LEVEL;
    case game_enum::NEXT_STAGE_BRANCH_STOP:
      return clear_choice::NEXT_STAGE;
    case game_enum::NEXT_STAGE_BRANCH_MOVE:
      return clear_choice::NEXT_STAGE_BRANCH_MOVE;
    default:
      return clear_choice::NONE;
  }
}

fail_choice choose_on_fail(game_enum::auto_type in_type, const map::stage_data* in_stage,
                           const map::stage_info* in_record, util_next_stage& io_next) {
  // Tested before the pointers, so other types retry even with a null stage and leave `io_next`
  // untouched.
  if (in_type != game_enum::NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL) return fail_choice::RETRY;
  if (!in_stage || !in_record) return fail_choice::NONE;
  io_next.set_next_stage(in_stage, in_record, false);
  // A fork is searched again with the flag true, which replaces the first result: BRANCH then
  // NORMAL moves on, BRANCH twice retries.
  if (io_next.state() == util_next_stage::BRANCH) io_next.set_next_stage(in_stage, in_record, true);
  return io_next.state() == util_next_stage::NORMAL ? fail_choice::NEXT_STAGE : fail_choice::RETRY;
}

}  // namespace ns_scene_game::auto_repeat
