/*
 * Makes the arena's drop with its blast particle and keeps the clear drop to one.
 */
#include "battle_modes/pvp_basic/util_reward.h"

#include <any>
#include <memory>

#include "combat/effect_enum.h"
#include "combat/particle_mgr.h"
#include "goods/reward_data.h"
#include "ui/pic_enums.h"

namespace ns_scene_pvp_basic {

bool util_reward::take_clear_reward(float in_x, float in_y, ns_scene_ingame::game_data_abstract*) {
  if (did_take_clear_reward_) return false;
  make_battle_reward(in_x, in_y);
  // Set after make_battle_reward, so nothing its reset() does can undo the flag. The drop's own
  // result is not passed on.
  did_take_clear_reward_ = true;
  return true;
}

bool util_reward::make_battle_reward(float in_x, float in_y) {
  // Clears the earlier drop before the new one is made.
  reset();
  auto drop = std::make_shared<ns_reward::reward_full_data>(ns_reward::reward_enum::SOUL_STONE, 0, 1, std::any{});
  ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::GOLD_BLAST, in_x, in_y, 0.0f, 1.0f);
  return make_reward(drop, in_x, in_y);
}

}  // namespace ns_scene_pvp_basic
