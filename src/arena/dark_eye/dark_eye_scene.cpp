/*
 * Decides by the type column of the scene table whether a scene is a dark eye, and asks the scene
 * manager which scene is running. A scene without a row counts as no dark eye.
 */
#include "arena/dark_eye/dark_eye_scene.h"

#include "frame/scene_enum.h"
#include "frame/scene_info.h"
#include "frame/scene_mgr.h"

namespace ns_dark_eye {

namespace {

bool is_dark_eye_row(const ns_scene::util_scene_info& in_table, int32_t in_scene_index) {
  const ns_scene::scene_info* row = in_table.get_item(in_scene_index);
  return row && row->type() == ns_scene::scene_enum::type::DARK_EYE;
}

ns_scene::util_scene_info scene_table() {
  ns_scene::util_scene_info table;
  table.init();
  return table;
}

}  // namespace

bool is_dark_eye_scene(int32_t in_scene_index) { return is_dark_eye_row(scene_table(), in_scene_index); }

std::vector<int32_t> dark_eye_scene_list() {
  // One table serves the whole loop, whereas is_dark_eye_scene fills a new one on each call.
  // Counting upwards gives the rising order.
  const ns_scene::util_scene_info table = scene_table();
  std::vector<int32_t> out;
  for (int32_t scene = 0; scene < ns_scene::scene_enum::END; ++scene)
    if (is_dark_eye_row(table, scene)) out.push_back(scene);
  return out;
}

int32_t current_scene_index() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : -1;
}

int32_t running_dark_eye_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return -1;
  const int32_t scene = scenes->current_origin_scene_index();
  // The battle check comes first, so outside a battle no table is built.
  return scenes->is_battle_scene(scene) && is_dark_eye_scene(scene) ? scene : -1;
}

}  // namespace ns_dark_eye
