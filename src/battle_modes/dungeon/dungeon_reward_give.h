#pragma once
// How the dungeon battles hand out what they drop: the reward taken (saved and
// reported to the server), announced on the map's reward-take event (the
// game data's taken rewards and the HUD's list), a gold blast and the drop
// object at the place. A kill drop is given whatever the store answers; a
// clear reward the store refuses (a full inventory) is not announced, shown
// or dropped, only reported to the diagnostics.
#include <cstdint>
#include <memory>

#include "battle/frame/util_reward_abstract.h"
#include "frame/unit_dead_data.h"
#include "goods/reward_data.h"
#include "units/monster_data.h"

namespace ns_scene_dungeon {

// True when the drop object's load was started.
bool give_drop(ns_scene_ingame::util_reward_abstract& io_util, const ns_reward::reward_data_ptr& in_reward, float in_x,
               float in_y);
// False when there is no reward or the store refused it.
bool give_clear_reward(ns_scene_ingame::util_reward_abstract& io_util, const ns_reward::reward_data_ptr& in_reward,
                       float in_x, float in_y);
// The data row of a killed monster at a level of 1 or more; null for no dead
// data, a level below 1, a unit that is not a monster or an unknown index.
std::shared_ptr<ns_unit::monster::monster_data> dead_monster_row(const ns_unit::unit_dead_data* in_dead_data,
                                                                 int32_t in_dungeon_lv);

}  // namespace ns_scene_dungeon
