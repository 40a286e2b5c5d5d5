/*
 * Answers the stage pass event: onStagePass checks the current floor, rolls for skipping the next
 * one and then kills the enemy side. The roll's outcome is kept as a mark in infinity_tower_mgr,
 * which the scene's reset clears, so it counts for one floor.
 */
#include "battle_modes/infinity_tower/controller.h"

#include <memory>

#include "abilities/ability_enum.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "battle_modes/infinity_tower/brain.h"
#include "battle_modes/infinity_tower/util_reward.h"
#include "combat/global_buff_ability_mgr.h"
#include "frame/battle_enums.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/scene_enum.h"
#include "frame/util_mgr.h"
#include "units/util_unit.h"

namespace ns_scene_infinity_tower {

namespace {

using ns_infinity_tower::infinity_tower_mgr;

int32_t current_floor() { return ns_infinity_tower::infinity_tower_info_mgr::instance().current_lv(); }

}  // namespace

void controller::init() {
  controller_abstract::init();
  // Assigned after the base init, so the tower's reward helper is the one that stays.
  util_reward_ = std::make_unique<ns_scene_infinity_tower::util_reward>();
}

bool controller::add_event() {
  if (!controller_abstract::add_event()) return false;
  listen(game_event_mgr::instance().event_stage_pass, this, &controller::onStagePass);
  return true;
}

void controller::onStagePass() {
  ns_team::util_team_abstract* enemy = battle_mgr::instance().get_util_team(ns_team::team_enum::ENEMY_TEAM);
  if (enemy == nullptr || !is_stage_pass_enable(current_floor())) return;
  // The roll comes before the kill, so the mark is already set when the deaths clear the floor.
  // Its result is not needed here: the current floor is passed either way.
  check_stage_pass_2();
  ns_unit::util_unit::instance().dead_all(enemy);
}

bool controller::is_stage_pass_enable(int32_t in_floor) {
  // The best floor itself is excluded: with a best of 20, floors 1 to 19 get past this line and 20
  // does not.
  if (in_floor < 1 || in_floor >= ns_infinity_tower::infinity_tower_info_mgr::instance().best_lv()) return false;
  return !infinity_tower_mgr::is_big_boss_stage(in_floor) && !infinity_tower_mgr::is_normal_boss_stage(in_floor);
}

bool controller::check_stage_pass_2() {
  // Floor 7 asks about 8 and may roll; floor 9 asks about 10, a boss floor, and returns without a
  // roll.
  if (!is_stage_pass_enable(current_floor() + 1)) return false;
  ns_global_buff::global_buff_unit_query team;
  team.team = ns_team::team_enum::MY_TEAM;
  team.unit_type = ns_unit::unit_enum::TEAM;
  team.unit_index = 0;
  // The ratio is asked for my team as a whole, in the tower's scene. At 0 the next floor is not
  // skipped, at 1 it always is.
  const float ratio = ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
      ns_ability::ability_enum::SKILL_CARIB_STAGE_PASS_2, ns_scene::scene_enum::INFINITY_TOWER, team);
  if (!util_mgr::instance().is_random_prob_ok(ratio)) return false;
  infinity_tower_mgr::instance().set_is_stage_pass_2(true);
  return true;
}

}  // namespace ns_scene_infinity_tower
