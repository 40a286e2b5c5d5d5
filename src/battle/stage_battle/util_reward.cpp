/*
 * Drops the last played stage's fixed rewards at the given place. The checks on record, stage and
 * level run before anything is taken, and the result is that of make_reward.
 */
#include "battle/stage_battle/util_reward.h"

#include "combat/effect_enum.h"
#include "combat/particle_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_scene_game {

bool util_reward::take_clear_reward(float in_pos_x, float in_pos_y, ns_scene_ingame::game_data_abstract*) {
  if (did_take_clear_reward_) return false;
  reset();
  const map::map_mgr& maps = map::map_mgr::instance();
  const int32_t stage_index = maps.last_played_stage_index();
  const map::stage_info_ptr record = map::stage_info_mgr::instance().get_item(stage_index, false);
  const map::stage_data_ptr stage = maps.last_played_stage_data();
  if (!record || !stage) return false;
  if (stage->max_lv() < record->lv_for_reward()) return false;
  // Set only once the checks have passed, so a call that failed on them leaves the flag alone, and
  // set before the rewards are taken.
  did_take_clear_reward_ = true;
  const auto rewards = maps.take_must_reward_without_gacha(record.get());
  ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::GOLD_BLAST, in_pos_x, in_pos_y,
                                                      0.0f, 1.0f);
  // Without rewards the drop still goes through make_reward, with null for the list.
  if (!rewards) return make_reward(nullptr, in_pos_x, in_pos_y);
  return make_reward(&*rewards, in_pos_x, in_pos_y);
}

}  // namespace ns_scene_game
