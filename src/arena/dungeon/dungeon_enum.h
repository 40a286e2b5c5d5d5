#pragma once
// The dungeons' constants: the price of a direct entry, the clear count of
// the forced clear reward and the refill time of one entry.
#include "ui/pic_enums.h"

namespace ns_dungeon {

class dungeon_enum {
 public:
  static constexpr ns_goods::goods_enum::goods_type DIRECT_ENTER_GOODS_TYPE = ns_goods::goods_enum::STAR_STONE;
  static constexpr int DIRECT_ENTER_GOODS_VALUE = 200;
  static constexpr int REWARD_FORCE_CLEAR_COUNT = 50;
  static constexpr int COOLTIME_MIN_RELEASE = 60;
  static constexpr int COOLTIME_MIN_DEV = 5;
  static constexpr int COOLTIME_RELEASE = 3600;
  static constexpr int COOLTIME_DEV = 300;

  static constexpr int COOLTIME() { return COOLTIME_RELEASE; }
  static constexpr int COOLTIME_MIN() { return COOLTIME_MIN_RELEASE; }
};

}  // namespace ns_dungeon
