#pragma once
// What a clear gives: experience and gold, each a line in the enemy level
// limited to 1..its top. -1 for a missing result.
#include <cstdint>

namespace map {

class util_exp {
 public:
  int32_t get_exp(int32_t in_stage_index, int32_t in_lv) const;
  // 4 x enemy level + 41, within 1..3000.
  int32_t get_exp(int32_t in_enemy_lv) const;
};

class util_gold {
 public:
  int32_t get_gold(int32_t in_stage_index, int32_t in_lv) const;
  // 20 x enemy level + 380, within 1..6000.
  int32_t get_gold(int32_t in_enemy_lv) const;
};

}  // namespace map
