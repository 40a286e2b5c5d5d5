/*
 * Installs the boss dungeon's reward helper after the base init and passes a killed unit to it
 * with the level in play. A helper of another type or missing game data gives no drop and answers
 * false.
 */
#include "battle_modes/dungeon_boss/controller.h"

#include <memory>

#include "battle_modes/dungeon_boss/brain.h"
#include "battle_modes/dungeon_boss/util_reward.h"

namespace ns_scene_dungeon_boss {

void controller::init() {
  controller_abstract::init();
  util_reward_ = std::make_unique<ns_scene_dungeon_boss::util_reward>();
}

bool controller::take_dead_reward(const ns_unit::unit_dead_data& in_dead_data) {
  auto* rewards = dynamic_cast<ns_scene_dungeon_boss::util_reward*>(util_reward_.get());
  const ns_scene_dungeon_boss::game_data* data = game_data_concrete();
  if (rewards == nullptr || data == nullptr) return false;
  return rewards->take_dead_reward(&in_dead_data, data->current_lv());
}

}  // namespace ns_scene_dungeon_boss
