#pragma once
// Enumerations of goods, rewards, keys, equipment and trophies that the
// buttons and pictures read. The owning subsystems add their other values
// (and move these beside their own code) when they are built.
#include <cstdint>

namespace ns_goods {
class goods_enum {
 public:
  enum goods_type : int32_t { NONE = -1, GOLD = 0, STAR_STONE = 1, CASH = 2, RUBY = 3, KEY_STONE = 4, END = 5 };
};
}  // namespace ns_goods

namespace ns_reward {
class reward_enum {
 public:
  enum type : int32_t { NONE = -1, GOODS = 0 };
};
}  // namespace ns_reward

namespace ns_reward_box_key {
class reward_box_key_enum {
 public:
  enum index : int32_t { NONE = -1, D = 0, C = 1, B = 2, A = 3, S = 4, S2 = 5, END = 6 };
};
}  // namespace ns_reward_box_key

namespace ns_equipment {
class equipment_enum {
 public:
  enum grade : int32_t { NONE = -1, D = 0, C = 1, B = 2, A = 3, SET = 4 };
};
}  // namespace ns_equipment

namespace ns_trophy {
class trophy_enum {
 public:
  enum type : int32_t { NONE = -1, NORMAL = 0, HERO_STAT = 1 };
};
}  // namespace ns_trophy
