/*
 * Routes a freshly made unit to one placement rule and passes back that rule's answer. The side
 * picks the first branch, the scene index the second, and enemy scenes without a rule of their own
 * fall through to the computer's rule, which splits once more by tower, object and ordinary unit.
 * No state is kept here, so the result depends on the arguments, the scene manager and the rule
 * called.
 */
#include "battle/sides/team_pos_choice.h"

#include "battle/sides/team_pos_cinema_intro.h"
#include "battle/sides/team_pos_cpu.h"
#include "battle/sides/team_pos_dungeon.h"
#include "battle/sides/team_pos_game_obj.h"
#include "battle/sides/team_pos_pvp.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "units/unit.h"

namespace ns_team {

namespace {
using scene = ns_scene::scene_enum;
}  // namespace

bool team_pos_choice::refresh_pos_unit(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                       int32_t in_total_count) {
  const auto* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return false;
  // The two sides read different scene indexes: mine the one for the party, the other the current
  // scene. Any team other than MY_TEAM takes the enemy path.
  if (in_side.get_team_type() == team_enum::MY_TEAM)
    return refresh_pos_unit_my(in_side, in_unit, in_unit_count, in_total_count,
                               scenes->current_battle_scene_index_for_party());
  return refresh_pos_unit_enemy(in_side, in_unit, in_unit_count, in_total_count, scenes->current_scene_index());
}

bool team_pos_choice::refresh_pos_unit_my(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                          int32_t in_total_count, int32_t in_party_scene) {
  if (in_party_scene == scene::DUNGEON_SLIME) return util_pos_dungeon_slime_my::refresh_pos_unit(in_side, in_unit);
  if (in_party_scene == scene::STORY_CINEMA_INTRO)
    return util_pos_cinema_intro_my{}.refresh_pos(in_unit, in_unit_count, in_total_count);
  // My side has just two special scenes; every other one uses the pvp rule, which also gets the
  // party scene.
  return util_pos_pvp::refresh_pos_unit(in_side, in_unit, in_unit_count, in_total_count, in_party_scene);
}

bool team_pos_choice::refresh_pos_unit_enemy(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                             int32_t in_total_count, int32_t in_scene) {
  switch (in_scene) {
    case scene::STORY_CINEMA_INTRO:
      return util_pos_cinema_intro_enemy{}.refresh_pos(in_unit, in_unit_count, in_total_count);
    case scene::DUNGEON_BOSS: return util_pos_dungeon_boss_enemy::refresh_pos_unit(in_side, in_unit, in_unit_count);
    case scene::DUNGEON_SLIME: return util_pos_dungeon_slime_enemy::refresh_pos_unit(in_unit);
    case scene::DUNGEON_FIRE_MOUNTAIN:
      return util_pos_dungeon_fire_mountain_enemy::refresh_pos_unit(in_side, in_unit, in_unit_count, in_total_count);
    case scene::DUNGEON_MARTIN: return util_pos_dungeon_martin_enemy::refresh_pos_unit(in_side, in_unit);
    case scene::PVP_BASIC:
    case scene::GUILD_BATTLE:
      return util_pos_pvp::refresh_pos_unit(in_side, in_unit, in_unit_count, in_total_count, in_scene);
    // A scene added to the enum lands here until it gets its own case.
    default: return refresh_pos_unit_cpu(in_side, in_unit, in_unit_count, in_total_count);
  }
}

bool team_pos_choice::refresh_pos_unit_cpu(pos_side& in_side, ns_unit::unit* in_unit, int32_t in_unit_count,
                                           int32_t in_total_count) {
  if (in_unit == nullptr) return false;
  // The tower test comes before the object test, so an object that belongs to a tower is placed
  // with its tower and not by the object table. A negative tower id means the unit is on no tower.
  if (in_unit->tower_id() >= 0) {
    // The root is the unit whose id equals the tower id. The others answer false and stay where
    // they were made until the root's call places the whole tower.
    if (in_unit->id() != in_unit->tower_id()) return false;
    return util_pos_cpu::refresh_pos_tower(in_side, in_unit, in_unit_count, in_total_count);
  }
  if (in_unit->unit_type() == ns_unit::unit_enum::GAME_OBJ)
    return team_pos_game_obj::refresh_pos_game_obj(in_side, in_unit, in_unit_count, in_total_count);
  return util_pos_cpu::refresh_pos_unit(in_side, in_unit, in_unit_count, in_total_count);
}

}  // namespace ns_team
