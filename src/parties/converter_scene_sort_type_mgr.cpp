/*
 * Both directions are served from one table held by the base class, filled once on first use. The
 * getters cast the raw number and test for the pair before reading it, so an unknown number ends
 * in NONE.
 */
#include "parties/converter_scene_sort_type_mgr.h"

#include "ui/sort_mgr.h"

converter_scene_sort_type_mgr& converter_scene_sort_type_mgr::instance() {
  static converter_scene_sort_type_mgr table;
  return table;
}

void converter_scene_sort_type_mgr::init() {
  converter_abstract::init();
  // The scene is passed first and so is type1; get_type2 is therefore looked up by scene.
  for (const ns_sort::scene_sort_pair& pair : ns_sort::sort_mgr::scene_sort_pairs()) init_internal(pair.scene, pair.sort);
}

ns_sort::sort_enum::type converter_scene_sort_type_mgr::get_sort_type(int32_t in_scene) const {
  const auto scene = static_cast<ns_scene::scene_enum::index>(in_scene);
  return is_exist_type2(scene) ? get_type2(scene) : ns_sort::sort_enum::NONE;
}

ns_scene::scene_enum::index converter_scene_sort_type_mgr::get_scene_index(int32_t in_sort_type) const {
  const auto sort = static_cast<ns_sort::sort_enum::type>(in_sort_type);
  return is_exist_type1(sort) ? get_type1(sort) : ns_scene::scene_enum::NONE;
}
