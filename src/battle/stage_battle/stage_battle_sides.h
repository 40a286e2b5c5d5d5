#pragma once
// What the stage battle's states and controller reach of the battle: the two
// real sides and their util teams through the battle context, and the
// unscaled frame time their waits count.
#include "battle/sides/team_base.h"
#include "battle/sides/util_team_base.h"
#include "frame/shared_enums.h"

namespace ns_scene_game::sides {

// The current side of that type as the full side; null outside a battle.
ns_team::team_base* team(ns_team::team_enum::team_type in_team);
ns_team::util_team_base* util_team(ns_team::team_enum::team_type in_team);
// The frame time divided by the time scale (one target frame while it is 0).
float unscaled_time();
// One frame of making the side's reserved units: units until the frame
// times of those made pass 0.5 s. False when nothing more was made.
bool make_items_budget(ns_team::team_base& io_side, float in_frame_time);
// The stage's progress level capped at its maximum; -1 without a record
// unless `in_need_add` creates it.
int stage_lv_capped(int in_stage_index, bool in_need_add);

}  // namespace ns_scene_game::sides
