/*
 * Gathers the arena's fixed numbers, its entry price and its display name in one class of static
 * members, so it's used without an object.
 */
#pragma once
// The arena's constants.
#include <string>

#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "ui/pic_enums.h"

namespace ns_pvp_basic {

class pvp_basic_enum {
 public:
  static constexpr map::map_enum::battle_type BATTLE_TYPE = map::map_enum::VS;
  // Goods type and value belong together: pvp_mgr::get_direct_enter_data joins them into one
  // price.
  static constexpr ns_goods::goods_enum::goods_type DIRECT_ENTER_GOODS_TYPE = ns_goods::goods_enum::STAR_STONE;
  static constexpr int DIRECT_ENTER_GOODS_VALUE = 200;
  static constexpr int DEFAULT_SCORE = 1000;
  static constexpr int REWARD_ENABLE_ATTACK_COUNT = 15;
  static constexpr int MAX_ENABLE_COUNT = 5;
  // The same numbering as pvp_basic_mgr::str_set, where 0 gives the attack text and 1 the defense
  // text.
  static constexpr int SET_INDEX_ATTACK = 0;
  static constexpr int SET_INDEX_DEFENSE = 1;
  static constexpr int COOLTIME_MIN_RELEASE = 60;
  static constexpr int COOLTIME_MIN_DEV = 5;  // a development build's; not used
  static constexpr int COOLTIME_MIN = COOLTIME_MIN_RELEASE;
  // 60 * 60 = 3600.
  static constexpr int COOLTIME = COOLTIME_MIN * 60;

  // What an enable request asks for.
  enum ENABLE_SEND_TYPE : int { REFRESH = 0, BATTLE_START = 1 };

  // Looked up at each call, since the text comes from the language table and can't be a
  // compile-time constant.
  static std::string NAME() { return lang_mgr::instance().get_text("PVP_BASIC"); }
};

}  // namespace ns_pvp_basic
