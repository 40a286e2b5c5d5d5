/*
 * Works out a level's experience from the dungeon's definition: start 20 and step 15 give 20 + 2 x
 * 15 = 50 at level 3.
 */
#include "arena/dungeon/util_exp.h"

#include <algorithm>

#include "arena/dungeon/dungeon_mgr.h"

namespace ns_dungeon {

int32_t util_exp::get_exp(int32_t in_scene_index, int32_t in_lv) const {
  const dungeon_data* data = dungeon_mgr::instance().get_data(in_scene_index);
  if (in_lv <= 0 || !data) return -1;
  return std::max(1, data->exp_start() + (in_lv - 1) * data->exp_add());
}

}  // namespace ns_dungeon
