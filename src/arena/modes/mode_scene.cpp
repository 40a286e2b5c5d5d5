/*
 * Passes scene questions on to the scene manager. Two helpers take the query as a member pointer,
 * so dungeons and dark eye share the same null check and battle test.
 */
#include "arena/modes/mode_scene.h"

#include "frame/scene_mgr.h"

namespace ns_modes {

namespace {

using scene_query = bool (ns_scene::scene_mgr::*)(int) const;

bool scene_is(scene_query in_query, int32_t in_scene_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && (scenes->*in_query)(in_scene_index);
}

int32_t running_scene(scene_query in_query) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return -1;
  const int32_t scene = scenes->current_origin_scene_index();
  // Both tests have to hold: a battle scene of another mode gives -1, and so does a scene of this
  // mode that is not a battle scene.
  return scenes->is_battle_scene(scene) && (scenes->*in_query)(scene) ? scene : -1;
}

}  // namespace

bool is_dungeon(int32_t in_scene_index) { return scene_is(&ns_scene::scene_mgr::is_dungeon, in_scene_index); }
bool is_dark_eye(int32_t in_scene_index) { return scene_is(&ns_scene::scene_mgr::is_dark_eye, in_scene_index); }

int32_t current_scene_index() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : -1;
}

int32_t running_dungeon() { return running_scene(&ns_scene::scene_mgr::is_dungeon); }
int32_t running_dark_eye() { return running_scene(&ns_scene::scene_mgr::is_dark_eye); }

}  // namespace ns_modes
