/*
 * Answers scene questions from the scene table and the scene manager. A scene without a table row
 * is simply no dungeon. running_dungeon_scene combines both sources: the loaded scene has to be a
 * battle for the manager and a dungeon in the table.
 */
#include "arena/dungeon/dungeon_scene.h"

#include "frame/scene_enum.h"
#include "frame/scene_info.h"
#include "frame/scene_mgr.h"

namespace ns_dungeon {

bool is_dungeon_scene(int32_t in_scene_index) {
  ns_scene::util_scene_info table;
  table.init();
  const ns_scene::scene_info* row = table.get_item(in_scene_index);
  return row && row->type() == ns_scene::scene_enum::type::DUNGEON;
}

int32_t current_scene_index() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : -1;
}

int32_t running_dungeon_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return -1;
  // The loaded scene: the current index reads the select popup's dungeon while it shows.
  const int32_t scene = scenes->current_origin_scene_index();
  return scenes->is_battle_scene(scene) && is_dungeon_scene(scene) ? scene : -1;
}

}  // namespace ns_dungeon
