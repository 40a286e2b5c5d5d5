/*
 * Narrows the scene manager's battle scenes to those open to the player and turns each into a
 * chooser entry. The lock checks are callbacks in party_links, asked again for each scene whenever
 * the list is built.
 */
#include "parties/sort_scene.h"

#include <functional>

#include "frame/scene_mgr.h"
#include "parties/converter_scene_sort_type_mgr.h"
#include "parties/party_links.h"

namespace ns_party {

namespace {

// An unset check counts as unlocked, so a lock nobody has hooked up hides no scene.
bool is_locked(const std::function<bool(int32_t)>& in_check, int32_t in_scene) {
  return in_check && in_check(in_scene);
}

}  // namespace

bool sort_scene::is_play_enable_scene(int32_t in_scene) {
  if (in_scene == -1) return false;
  const party_links& links = party_links::instance();
  return !is_locked(links.is_dungeon_locked, in_scene) && !is_locked(links.is_special_place_locked, in_scene) &&
         !is_locked(links.is_dark_eye_locked, in_scene) && !is_locked(links.is_infinity_tower_locked, in_scene);
}

void sort_scene::init_sort_type_list() {
  // Made before the scene manager is looked up, so without one the chooser still has an empty
  // list.
  create_sort_type_list();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return;
  const converter_scene_sort_type_mgr& table = converter_scene_sort_type_mgr::instance();
  for (int scene : scenes->battle_scene_index_list()) {
    if (scene == ns_scene::scene_enum::GUILD_BATTLE_MONSTER || !is_play_enable_scene(scene)) continue;
    const ns_sort::sort_enum::type entry = table.get_sort_type(scene);
    if (entry != ns_sort::sort_enum::NONE) init_sort_type_list_internal(entry);
  }
}

}  // namespace ns_party
