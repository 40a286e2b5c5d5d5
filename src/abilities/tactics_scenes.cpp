/*
 * Chooses where the battle scene list comes from on each call: the scene manager's own list, or a
 * fallback made once by filtering the scene table on scene type.
 */
#include "abilities/tactics_scenes.h"

#include "frame/scene_info.h"
#include "frame/scene_mgr.h"

namespace ns_tactics {

namespace {

bool is_battle_type(ns_scene::scene_enum::type in_type) {
  using type = ns_scene::scene_enum::type;
  switch (in_type) {
    case type::GAME:
    case type::DUNGEON:
    case type::PVP:
    case type::CINEMA_BATTLE:
    case type::DARK_EYE:
    case type::INFINITY_TOWER:
      return true;
    default:
      return false;
  }
}

std::vector<int> scenes_from_table() {
  ns_scene::util_scene_info table;
  table.init();
  std::vector<int> out;
  // Counts upwards, so the fallback list is in ascending scene index; an index without a row is
  // passed over.
  for (int i = 0; i < ns_scene::scene_enum::END; ++i)
    if (const ns_scene::scene_info* info = table.get_item(i); info && is_battle_type(info->type())) out.push_back(i);
  return out;
}

}  // namespace

const std::vector<int>& tactics_battle_scenes() {
  // Asked on each call, so the manager's list takes over once a manager exists, even if the
  // fallback was built earlier. A reference taken before that still points at the fallback.
  if (const ns_scene::scene_mgr* mgr = ns_scene::scene_mgr::instance()) return mgr->battle_scene_index_list();
  static const std::vector<int> from_table = scenes_from_table();
  return from_table;
}

}  // namespace ns_tactics
