#include "arena/dungeon/util_dungeon_data.h"

namespace ns_dungeon {

bool util_dungeon_data::add_item(std::shared_ptr<dungeon_data> in_data) {
  if (!in_data) return false;
  const int32_t scene = in_data->dungeon_index();
  return items_.add(scene, std::move(in_data)) == 1;
}

const dungeon_data* util_dungeon_data::get_item(int32_t in_scene_index) const {
  const auto* found = items_.find_item(in_scene_index);
  return found ? found->get() : nullptr;
}

}  // namespace ns_dungeon
