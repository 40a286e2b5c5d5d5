/*
 * Picks the placement rule for a unit from the positioner's kind and side. The factory filters the
 * pairs of side and kind, and each refresh call then wraps the util team in a side_pos_view built
 * for that one call and passes it, where the rule needs it, to a static rule or a temporary rule
 * object. Drums, towers and defence objects are handled by the CPU kind alone and soldiers by SLOT
 * alone; for other kinds those calls return false and touch nothing. The positioner holds just its
 * team and kind, so it carries nothing over between calls.
 */
#include "battle/sides/side_positioner_rule.h"

#include "battle/sides/side_pos_view.h"
#include "battle/sides/team_pos_cinema_intro.h"
#include "battle/sides/team_pos_cpu.h"
#include "battle/sides/team_pos_dungeon.h"
#include "battle/sides/team_pos_game_obj.h"
#include "battle/sides/team_pos_pvp.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"

namespace ns_team {

namespace {

// The scene the party grid reads: my side's party scene, the enemy's current scene.
int slot_scene(bool in_is_mine) {
  // With no scene manager the grid gets NONE, so callers need no null check of their own.
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return ns_scene::scene_enum::NONE;
  return in_is_mine ? scenes->current_battle_scene_index_for_party() : scenes->current_scene_index();
}

// These kinds have an answer for my side in refresh_pos_unit. A new kind for my side must be added
// here too, or make returns null for it.
bool is_kind_of_my_side(pos_kind in_kind) {
  return in_kind == pos_kind::SLOT || in_kind == pos_kind::CINEMA_INTRO || in_kind == pos_kind::DUNGEON_SLIME;
}

}  // namespace

std::unique_ptr<side_positioner> side_positioner_rule::make(team_enum::team_type in_team, pos_kind in_kind) {
  if (in_team != team_enum::MY_TEAM && in_team != team_enum::ENEMY_TEAM) return nullptr;
  // END is a bound and not a kind, so it is refused here along with values cast from outside the
  // range.
  if (in_kind < pos_kind::SLOT || in_kind >= pos_kind::END) return nullptr;
  if (in_team == team_enum::MY_TEAM && !is_kind_of_my_side(in_kind)) return nullptr;
  return std::make_unique<side_positioner_rule>(in_team, in_kind);
}

bool side_positioner_rule::refresh_pos_unit(util_team_base& io_util, ns_unit::unit* in_unit, int32_t in_unit_count,
                                            int32_t in_total_count) {
  if (in_unit == nullptr) return false;
  side_pos_view side(io_util);
  switch (kind_) {
    case pos_kind::SLOT:
      return util_pos_pvp::refresh_pos_unit(side, in_unit, in_unit_count, in_total_count, slot_scene(is_mine()));
    case pos_kind::CINEMA_INTRO:
      if (is_mine()) return util_pos_cinema_intro_my{}.refresh_pos(in_unit, in_unit_count, in_total_count);
      return util_pos_cinema_intro_enemy{}.refresh_pos(in_unit, in_unit_count, in_total_count);
    case pos_kind::DUNGEON_SLIME:
      if (is_mine()) return util_pos_dungeon_slime_my::refresh_pos_unit(side, in_unit);
      return util_pos_dungeon_slime_enemy::refresh_pos_unit(in_unit);
    case pos_kind::DUNGEON_BOSS: return util_pos_dungeon_boss_enemy::refresh_pos_unit(side, in_unit, in_unit_count);
    case pos_kind::DUNGEON_FIRE_MOUNTAIN:
      return util_pos_dungeon_fire_mountain_enemy::refresh_pos_unit(side, in_unit, in_unit_count, in_total_count);
    case pos_kind::DUNGEON_MARTIN: return util_pos_dungeon_martin_enemy::refresh_pos_unit(side, in_unit);
    case pos_kind::CPU: return util_pos_cpu::refresh_pos_unit(side, in_unit, in_unit_count, in_total_count);
    case pos_kind::GAME_OBJ:
      return team_pos_game_obj::refresh_pos_game_obj(side, in_unit, in_unit_count, in_total_count);
    case pos_kind::END: break;
  }
  return false;
}

bool side_positioner_rule::refresh_pos_drum(util_team_base& io_util, ns_unit::unit* in_unit, int32_t in_unit_count,
                                            int32_t in_total_count) {
  if (kind_ != pos_kind::CPU || in_unit == nullptr) return false;
  side_pos_view side(io_util);
  return util_pos_cpu::refresh_pos_drum(side, in_unit, in_unit_count, in_total_count);
}

bool side_positioner_rule::refresh_pos_tower(util_team_base& io_util, ns_unit::unit* in_unit, int32_t in_unit_count,
                                             int32_t in_total_count) {
  if (kind_ != pos_kind::CPU || in_unit == nullptr) return false;
  side_pos_view side(io_util);
  return util_pos_cpu::refresh_pos_tower(side, in_unit, in_unit_count, in_total_count);
}

bool side_positioner_rule::refresh_pos_soldier(util_team_base& io_util, ns_unit::unit* in_hero) {
  // True means that the kind and the hero were accepted and the rule ran, not that a soldier was
  // moved.
  if (kind_ != pos_kind::SLOT || in_hero == nullptr) return false;
  const side_pos_view side(io_util);
  util_pos_pvp::refresh_pos_soldier(side, in_hero);
  return true;
}

bool side_positioner_rule::find_defense_obj_pos(const util_team_base& in_util, int32_t in_total_count,
                                                float& out_x) const {
  // out_x is written only when the result is true, so a caller must not read it after false.
  if (kind_ != pos_kind::CPU) return false;
  const side_pos_view side(in_util, nullptr);
  // The enemy's current scene is read here whatever team_ is, unlike SLOT, which picks the scene
  // by side.
  out_x = util_pos_cpu::find_defense_obj_pos(side, in_total_count, slot_scene(false));
  return true;
}

}  // namespace ns_team
