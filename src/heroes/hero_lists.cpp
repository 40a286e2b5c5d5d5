#include "heroes/hero_lists.h"

#include "frame/scene_mgr.h"

namespace ns_unit::hero {

std::optional<hero_make_data> enemy_hero_list::make_data_during_battle(int32_t in_hero_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr || !scenes->is_current_scene_pvp()) return std::nullopt;
  return make_data(in_hero_index, false, true, -1);
}

std::optional<hero_make_data> enemy_hero_list::make_tower_data(int32_t in_hero_index, int32_t in_lv,
                                                               int32_t in_tower_id, int32_t in_tower_floor) {
  if (in_tower_id < 0 || in_tower_floor < 0) return std::nullopt;
  auto data = make_data(in_hero_index, in_lv);
  if (!data) return std::nullopt;
  data->set_tower_id(in_tower_id);
  data->set_tower_floor(in_tower_floor);
  return data;
}

}  // namespace ns_unit::hero
