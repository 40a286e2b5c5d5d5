#pragma once
// The experience a dungeon level gives: start + step x (level - 1), at least 1.
#include <cstdint>

namespace ns_dungeon {

class util_exp {
 public:
  // -1 for a level of 0 or less or a scene without definition.
  int32_t get_exp(int32_t in_scene_index, int32_t in_lv) const;
};

}  // namespace ns_dungeon
