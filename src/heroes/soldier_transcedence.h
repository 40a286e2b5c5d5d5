#pragma once
// Transcendence of SPECIAL kinds and last jobs, twice at most: at its cap a
// soldier pays rubies and ingredient A, its cap rises by 10 and its stats by
// a ratio. Everything is checked before anything is paid.
#include <cstdint>

#include "ui/pic_enums.h"

namespace ns_unit::soldier {

class soldier_info;

class util_transcedence {
 public:
  static constexpr ns_goods::goods_enum::goods_type GOODS_TYPE = ns_goods::goods_enum::RUBY;
  static constexpr int32_t ITEM_TYPE = 2;  // ingredient A

  // The kind's base cap + 10 per level; -1 for an unknown kind.
  static int32_t get_need_lv(int32_t in_soldier_index, int32_t in_lv);
  // 200, 400, 600 for levels 0..2; -1 otherwise.
  static int32_t get_cost(int32_t in_lv);
  // 1, 3, 5 for levels 0..2; -1 otherwise.
  static int32_t get_need_item(int32_t in_lv);
  // True when the soldier transcended (and the request went out).
  static bool transcedence(int32_t in_inventory_index);

  static bool show_fail_notice(const char* in_key);
  static bool show_fail_lv(int32_t in_current_lv, int32_t in_need_lv);
  static bool show_fail_need_item(int32_t in_need_count);
  static bool show_succ_notice(int32_t in_lv);
  static bool sub_cost(const soldier_info* in_soldier, int32_t in_cost, int32_t in_need_item);
};

}  // namespace ns_unit::soldier
