/*
 * Answers questions about a boss ingredient by its index alone, passing each to the table, the
 * picture atlas or the count store, and holds no data of its own.
 */
#include "items/boss_ingredient_mgr.h"

#include "frame/atlas_mgr.h"
#include "goods/counted_stores.h"

namespace ns_boss_ingredient {

boss_ingredient_mgr& boss_ingredient_mgr::instance() {
  static boss_ingredient_mgr mgr;
  return mgr;
}

std::shared_ptr<boss_ingredient_data> boss_ingredient_mgr::get_data(int32_t in_index) {
  return local_data::instance().get_data_using_index(in_index);
}

engine::sprite_ptr boss_ingredient_mgr::get_pic(int32_t in_index) {
  // Without this check index -1 would be turned into the sprite name "-1".
  if (in_index < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::BOSS_INGREDIENT_PIC,
                                                    std::to_string(in_index));
}

std::string boss_ingredient_mgr::str_name(int32_t in_index) {
  const auto row = get_data(in_index);
  // An unknown index gives an empty name, so callers need no null check.
  return row ? row->name() : std::string();
}

int64_t boss_ingredient_mgr::get_count(int32_t in_index) {
  return boss_ingredient_info_mgr::instance().get_count(in_index);
}

}  // namespace ns_boss_ingredient
