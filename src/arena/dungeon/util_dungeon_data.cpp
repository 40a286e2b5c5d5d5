/*
 * Holds the dungeon definitions by scene index: init makes the four of them, and the getters look
 * them up by scene or by stage.
 */
#include "arena/dungeon/util_dungeon_data.h"

#include "arena/dungeon/util_dungeon_data_makers.h"

namespace ns_dungeon {

void util_dungeon_data::init() {
  // Emptied first, so a repeated init does not run into the entries of the former one.
  clear();
  add_item(util_dungeon_data_boss{}.make());
  add_item(util_dungeon_data_slime{}.make());
  add_item(util_dungeon_data_fire_mountain{}.make());
  add_item(util_dungeon_data_martin{}.make());
}

bool util_dungeon_data::add_item(std::shared_ptr<dungeon_data> in_data) {
  if (!in_data || in_data->dungeon_index() == -1) return false;
  // Read before the move: within one call the pointer could be moved from before its index is
  // taken.
  const int32_t scene = in_data->dungeon_index();
  return items_.add(scene, std::move(in_data)) == 1;
}

const dungeon_data* util_dungeon_data::get_item(int32_t in_scene_index) const { return get_item_mutable(in_scene_index); }

// Const, yet it hands out a mutable definition: the map holds shared pointers, whose constness
// does not reach the object.
dungeon_data* util_dungeon_data::get_item_mutable(int32_t in_scene_index) const {
  if (in_scene_index == -1) return nullptr;
  const auto* found = items_.find_item(in_scene_index);
  return found ? found->get() : nullptr;
}

const dungeon_data* util_dungeon_data::get_item_using_stage_index(int32_t in_stage_index) const {
  if (in_stage_index < 0) return nullptr;
  // Searches one by one and returns the first match.
  for (int32_t scene : items_.index_list()) {
    const dungeon_data* data = get_item(scene);
    if (data && data->stage_index() == in_stage_index) return data;
  }
  return nullptr;
}

int util_dungeon_data::reset_str() {
  for (int32_t scene : items_.index_list())
    if (dungeon_data* data = get_item_mutable(scene)) data->reset_str();
  return 1;
}

}  // namespace ns_dungeon
