/*
 * Picks one positioner for my unit from the party's battle scene and lets it do the placing.
 */
#include "battle/sides/util_team_my.h"

#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "units/world_rect_mgr.h"

namespace ns_team {

util_team_my& util_team_my::instance() {
  static util_team_my util;
  return util;
}

bool util_team_my::set_default_pos() {
  return set_default_pos_internal(logic::world_rect_mgr::instance().world_pos_left(), +1);
}

bool util_team_my::refresh_pos_unit(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  if (in_unit == nullptr) return false;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the scene is NONE, which leaves the kind at SLOT, the choice for every
  // scene not named below.
  const int scene = scenes != nullptr ? scenes->current_battle_scene_index_for_party() : ns_scene::scene_enum::NONE;
  pos_kind kind = pos_kind::SLOT;
  if (scene == ns_scene::scene_enum::DUNGEON_SLIME) kind = pos_kind::DUNGEON_SLIME;
  if (scene == ns_scene::scene_enum::STORY_CINEMA_INTRO) kind = pos_kind::CINEMA_INTRO;
  side_positioner* placer = positioner(kind);
  // A missing positioner answers false; there is no second try with SLOT.
  return placer != nullptr && placer->refresh_pos_unit(*this, in_unit, in_unit_count, in_total_count);
}

}  // namespace ns_team
