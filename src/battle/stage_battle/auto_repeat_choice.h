#pragma once
// What auto-repeat picks on a result popup, by the auto type chosen in the
// stage select popup: the same stage again, its next level, or the next
// stage (moving on at a fork or stopping there).
#include "battle/stage_battle/util_next_stage.h"
#include "frame/game_enum.h"

namespace ns_scene_game::auto_repeat {

enum class clear_choice { NONE, NEXT_LEVEL, NEXT_STAGE, NEXT_STAGE_BRANCH_MOVE };
enum class fail_choice { NONE, RETRY, NEXT_STAGE };

// After a clear; `in_is_clear_max`: the stage is cleared up to its top level.
clear_choice choose_on_clear(game_enum::auto_type in_type, bool in_is_clear_max);

// After a loss: the fail type moves on from a cleared stage that has a
// normal next stage (deciding in `io_next`); every other case retries.
// NONE for the fail type without the stage or its record.
fail_choice choose_on_fail(game_enum::auto_type in_type, const map::stage_data* in_stage,
                           const map::stage_info* in_record, util_next_stage& io_next);

}  // namespace ns_scene_game::auto_repeat
