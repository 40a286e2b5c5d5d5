#include "arena/dungeon/dungeon_mgr.h"

namespace ns_dungeon {

dungeon_mgr& dungeon_mgr::instance() {
  static dungeon_mgr mgr;
  return mgr;
}

int32_t dungeon_mgr::get_max_lv(int32_t in_scene_index) const {
  const dungeon_data* data = util_data_.get_item(in_scene_index);
  return data ? data->max_lv() : -1;
}

}  // namespace ns_dungeon
