/*
 * Keeps the latest chemistry result of each side and serves it again while team, scene, stage and
 * resolved set index all match. calc_chemistry asks get_data first unless forced, then computes
 * through util_calc and replaces the side's pointer. Callers share ownership, so a result they
 * hold outlives its replacement here. The heroes are not part of the key: a changed lineup in the
 * same set needs a forced calculation.
 */
#include "abilities/chemistry_mgr.h"

#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"

namespace ns_chemistry {

namespace {

using team_enum = ns_team::team_enum;
using ns_scene::scene_enum;

bool is_guild_scene(int32_t in_scene) {
  return in_scene == scene_enum::GUILD_BATTLE || in_scene == scene_enum::GUILD_BATTLE_MONSTER;
}

}  // namespace

chemistry_mgr& chemistry_mgr::instance() {
  static chemistry_mgr mgr;
  return mgr;
}

const std::shared_ptr<const chemistry_data>* chemistry_mgr::side_data(int32_t in_team) const {
  if (in_team == team_enum::MY_TEAM) return &data_my_;
  if (in_team == team_enum::ENEMY_TEAM) return &data_enemy_;
  return nullptr;
}

int32_t chemistry_mgr::resolve_set_index(int32_t in_team, int32_t in_scene, int32_t in_stage_index,
                                         int32_t in_set_index) const {
  // Comes before the explicit set, which is therefore ignored for these stages. Here -1 is a real
  // key value, while -2 below means the set could not be resolved.
  if (in_team == team_enum::MY_TEAM && in_stage_index >= 0 && is_guild_scene(in_scene)) return -1;
  if (in_set_index >= 0) return in_set_index;
  const chemistry_links& links = chemistry_links::instance();
  if (!links.current_set_index) return -2;
  // If the current set is 0, a request for set -1 looks up key 0 and finds the same result as a
  // request for set 0.
  return links.current_set_index(in_team, in_scene).value_or(-2);
}

std::shared_ptr<const chemistry_data> chemistry_mgr::get_data(int32_t in_team, int32_t in_scene,
                                                              int32_t in_stage_index, int32_t in_set_index) const {
  const std::shared_ptr<const chemistry_data>* side = side_data(in_team);
  if (!side || !*side) return nullptr;
  const int32_t set = resolve_set_index(in_team, in_scene, in_stage_index, in_set_index);
  if (set == -2) return nullptr;  // no party store to resolve the current set
  const chemistry_data& data = **side;
  const bool match = data.team() == in_team && data.scene() == in_scene && data.stage_index() == in_stage_index &&
                     data.set_index() == set;
  return match ? *side : nullptr;
}

std::shared_ptr<const chemistry_data> chemistry_mgr::calc_chemistry(int32_t in_team, int32_t in_scene,
                                                                    int32_t in_stage_index, int32_t in_set_index,
                                                                    bool in_is_force) {
  // A stored null is not a hit, so a side without a result is computed again on each call.
  if (!in_is_force)
    if (auto cached = get_data(in_team, in_scene, in_stage_index, in_set_index)) return cached;
  std::shared_ptr<const chemistry_data> result = util_calc_.calc_chemistry(in_team, in_scene, in_stage_index, in_set_index);
  if (in_team == team_enum::MY_TEAM) {
    data_my_ = result;
  } else if (in_team == team_enum::ENEMY_TEAM) {
    data_enemy_ = result;
  } else {
    return nullptr;
  }
  return result;
}

bool chemistry_mgr::refresh_global_buff(int32_t in_scene, int32_t in_team, bool in_need_force) {
  return util_buff_.refresh_global_buff(*this, in_scene, in_team, in_need_force);
}

bool chemistry_mgr::refresh_global_buff(bool in_is_force) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the buff goes to the GAME scene.
  const int32_t scene = scenes ? scenes->current_battle_scene_index_for_party() : static_cast<int32_t>(scene_enum::GAME);
  return refresh_global_buff(scene, team_enum::MY_TEAM, in_is_force);
}

void chemistry_mgr::reset() {
  data_my_.reset();
  data_enemy_.reset();
  util_buff_.init();
}

}  // namespace ns_chemistry
