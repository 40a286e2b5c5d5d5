#pragma once
// The infinity tower's constants: the return's ratios, reward and prices,
// the floor range and the purposes of an entry check.
#include "ui/pic_enums.h"

namespace ns_infinity_tower {

class infinity_tower_enum {
 public:
  static constexpr float RETURN_STAGE_RATIO_DEFAULT = 0.1f;
  static constexpr float RETURN_RATIO_MAX = 0.8f;
  static constexpr float RETURN_REWARD_BUFF_RATIO_STAR_STONE = 0.2f;
  static constexpr float RETURN_REWARD_BUFF_RATIO_MAX = 1.0f;
  static constexpr ns_reward::reward_enum::type REWARD_TYPE = ns_reward::reward_enum::SOUL_STONE;
  static constexpr int REWARD_INDEX = 3;
  static constexpr int RETURN_ENABLE_STAGE = 11;
  static constexpr int RETURN_ENABLE_HOUR = 6;
  static constexpr int REWARD_VALUE_ADD = 5;
  static constexpr int STAGE_LV_MAX = 1000;
  static constexpr ns_goods::goods_enum::goods_type RETURN_DIRECT_GOODS_TYPE = ns_goods::goods_enum::STAR_STONE;
  static constexpr int RETURN_DIRECT_GOODS_VALUE = 400;
  static constexpr int RETURN_BUFF_GOODS_VALUE = 200;

  // What an entry check is asked for.
  enum ENABLE_SEND_TYPE : int { RETURN = 0, START = 1, CLEAR = 2 };
};

}  // namespace ns_infinity_tower
