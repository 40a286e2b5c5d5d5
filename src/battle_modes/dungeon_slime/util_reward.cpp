/*
 * Gives the clear reward of the level played, at most once until the flag is lifted, by finding
 * its row in the current scene's dungeon definition and passing it to the shared dungeon code.
 */
#include "battle_modes/dungeon_slime/util_reward.h"

#include "arena/dungeon/dungeon_data.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "battle/frame/game_data_abstract.h"
#include "battle_modes/dungeon/dungeon_reward_give.h"
#include "world_map/stage_reward_data.h"

namespace ns_scene_dungeon_slime {

bool util_reward::take_clear_reward(float in_x, float in_y, ns_scene_ingame::game_data_abstract* in_game_data) {
  if (in_game_data == nullptr || did_take_clear_reward_) return false;
  const ns_reward::reward_data_ptr reward = get_reward_data(in_game_data->current_lv());
  if (!reward) return false;
  // Set only once a reward is found, so a missing row does not use up the take, but set before the
  // giving, so a refused one does.
  did_take_clear_reward_ = true;
  return ns_scene_dungeon::give_clear_reward(*this, reward, in_x, in_y);
}

ns_reward::reward_data_ptr util_reward::get_reward_data(int32_t in_dungeon_lv) {
  if (in_dungeon_lv <= 0) return nullptr;
  const ns_dungeon::dungeon_data* data = ns_dungeon::dungeon_mgr::instance().get_data(ns_modes::current_scene_index());
  const auto* rows = data != nullptr ? data->get_reward_item(in_dungeon_lv) : nullptr;
  if (rows == nullptr) return nullptr;
  // Empty entries are skipped: for rows of null, A, B the reward is A's.
  for (const auto& row : *rows)
    if (row) return row->reward_data();
  return nullptr;
}

}  // namespace ns_scene_dungeon_slime
