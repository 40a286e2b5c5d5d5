/*
 * Turns the current scene into a positioner kind and hands the enemy unit to that positioner. Most
 * routes meet in place_by, which answers false when no positioner of that kind exists, while the
 * two player-versus-player scenes go to the inherited refresh_pos_pvp. Scenes without a case fall
 * to refresh_pos_normal, which splits towers, game objects and plain units. The start positions
 * are worked out at each call from my side's defense line and the world rect, so nothing here
 * stores them.
 */
#include "battle/sides/util_team_enemy.h"

#include "battle/sides/util_team_my.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "units/game_obj_kinds.h"
#include "units/unit.h"
#include "units/world_rect_mgr.h"

namespace ns_team {

util_team_enemy& util_team_enemy::instance() {
  static util_team_enemy util;
  return util;
}

bool util_team_enemy::set_default_pos() {
  // The mirror of my side's call, which passes the left edge and +1.
  return set_default_pos_internal(logic::world_rect_mgr::instance().world_pos_right(), -1);
}

bool util_team_enemy::place_by(pos_kind in_kind, unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  side_positioner* placer = in_unit != nullptr ? positioner(in_kind) : nullptr;
  return placer != nullptr && placer->refresh_pos_unit(*this, in_unit, in_unit_count, in_total_count);
}

bool util_team_enemy::refresh_pos_unit(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  using scene = ns_scene::scene_enum;
  if (in_unit == nullptr) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the index is NONE, which has no case here, so the unit still gets the
  // normal placement.
  switch (scenes != nullptr ? scenes->current_scene_index() : scene::NONE) {
    case scene::STORY_CINEMA_INTRO: return place_by(pos_kind::CINEMA_INTRO, in_unit, in_unit_count, in_total_count);
    case scene::DUNGEON_BOSS: return place_by(pos_kind::DUNGEON_BOSS, in_unit, in_unit_count, in_total_count);
    case scene::PVP_BASIC:
    case scene::GUILD_BATTLE: return refresh_pos_pvp(in_unit, in_unit_count, in_total_count);
    case scene::DUNGEON_SLIME: return place_by(pos_kind::DUNGEON_SLIME, in_unit, in_unit_count, in_total_count);
    case scene::DUNGEON_FIRE_MOUNTAIN:
      return place_by(pos_kind::DUNGEON_FIRE_MOUNTAIN, in_unit, in_unit_count, in_total_count);
    case scene::DUNGEON_MARTIN: return place_by(pos_kind::DUNGEON_MARTIN, in_unit, in_unit_count, in_total_count);
    default: return refresh_pos_normal(in_unit, in_unit_count, in_total_count);
  }
}

bool util_team_enemy::refresh_pos_normal(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  // The unit is read without a null test because refresh_pos_unit has already turned null away. A
  // negative tower id means the unit belongs to no tower.
  if (in_unit->tower_id() < 0) {
    if (in_unit->unit_type() == ns_unit::unit_enum::GAME_OBJ)
      return place_by(pos_kind::GAME_OBJ, in_unit, in_unit_count, in_total_count);
    return refresh_pos_unit_cpu(in_unit, in_unit_count, in_total_count);
  }
  // A tower is placed once, through its root; the rest stand on its floors.
  if (!ns_unit::game_obj::game_obj_kinds::is_tower_root(in_unit->id(), in_unit->tower_id())) return false;
  return refresh_pos_tower(in_unit, in_unit_count, in_total_count);
}

bool util_team_enemy::refresh_pos_unit_cpu(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  return place_by(pos_kind::CPU, in_unit, in_unit_count, in_total_count);
}

bool util_team_enemy::refres_pos_drum(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  // Drums, like towers below, go to the computer's positioner whatever the scene is.
  side_positioner* cpu = in_unit != nullptr ? positioner(pos_kind::CPU) : nullptr;
  return cpu != nullptr && cpu->refresh_pos_drum(*this, in_unit, in_unit_count, in_total_count);
}

bool util_team_enemy::refresh_pos_tower(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  side_positioner* cpu = in_unit != nullptr ? positioner(pos_kind::CPU) : nullptr;
  return cpu != nullptr && cpu->refresh_pos_tower(*this, in_unit, in_unit_count, in_total_count);
}

bool util_team_enemy::set_defense_obj_pos_cpu(int32_t in_total_count) {
  const side_positioner* cpu = positioner(pos_kind::CPU);
  float x = 0.0f;
  // The crystal moves only when an x was found; on failure it keeps its place and the 0 in x is
  // never used.
  if (cpu == nullptr || !cpu->find_defense_obj_pos(*this, in_total_count, x)) return false;
  set_crystal_x(x);
  return true;
}

float util_team_enemy::offense_start_pos() const {
  // With my defense line at x 12 this gives 22, and it follows that line if it moves.
  return util_team_my::instance().defense_line_x() + OFFENSE_START_GAP;
}

float util_team_enemy::defense_start_pos() const {
  return logic::world_rect_mgr::instance().unit_appear_rect_pos_center_x();
}

float util_team_enemy::vs_start_pos() const { return defense_start_pos() + VS_START_GAP; }

}  // namespace ns_team
