#pragma once
// The templates of the arena's two season popups: the reward standards and
// the season result, and the reward standards' row.
#include "engine/game_object.h"

namespace ns_pvp_basic {

void build_pvp_basic_reward_standard(engine::game_object& in_root);
void build_pvp_basic_season_result(engine::game_object& in_root);
// The row template of the reward standards list; the count registered now.
int register_reward_standard_item_template();

}  // namespace ns_pvp_basic
