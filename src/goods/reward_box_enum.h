#pragma once
// Box grades, box states and the box inventory's constants. The key grades
// (ui/pic_enums.h) use the same letters and numbers.
#include <cstdint>

#include "ui/pic_enums.h"

namespace ns_reward_box {

class reward_box_enum {
 public:
  enum index : int32_t { NONE = -1, D = 0, C = 1, B = 2, A = 3, S = 4, S2 = 5, END = 6 };
  enum state : int32_t { ING = 0, COMPLETE = 1 };

  static constexpr int32_t DEFAULT_INVENTORY_COUNT = 12;
  static constexpr int32_t ADD_INVENTORY_COUNT = 6;
  static constexpr int32_t MAX_INVENTORY_COUNT = 120;
  static constexpr int32_t COST_TYPE_INVENTORY_ADD = ns_goods::goods_enum::STAR_STONE;
  static constexpr int32_t COOLTIME_NONE_SEC = 999999;
};

}  // namespace ns_reward_box
