#pragma once
// Equipment reinforcement: the price of every level by grade, the success
// chance with its bonus after failures, the checks and the attempt, which the
// client pays, rolls, applies and then reports.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "items/blacksmith_data.h"
#include "items/equipment_info.h"

namespace ns_blacksmith {

class reinforcement_enum {
 public:
  static constexpr int32_t GOODS_TYPE = 0;  // gold
  enum result : int32_t {
    OK = 0,
    FAIL_UNKNOWN = 1,
    FAIL_INGREDIENT_SHORTAGE = 2,
    FAIL_GOODS_SHORTAGE = 3,
    FAIL_HIDDEN = 4,
    FAIL_MAX_LV = 5,
  };
};

class util_reinforcement {
 public:
  static constexpr std::string_view TAG = "ns_blacksmith.util_reinforcement";
  using data_ptr = std::shared_ptr<reinforcement_data>;
  using item_list = std::vector<std::shared_ptr<ns_equipment::equipment_info>>;

  // The price of reaching `in_lv`; null above the maximum, at 0 or below,
  // for grade NONE or a hidden item. A boss index of -1 adds no boss entry.
  data_ptr make_data(int32_t in_grade, int32_t in_lv, int32_t in_max_lv, bool in_is_hidden,
                     int32_t in_boss_ingredient_index) const;
  // One more level of every present, unhidden item below its maximum,
  // summed; null for no list or an empty one.
  data_ptr make_data(const item_list* in_list) const;

  // The next attempt's chance: 0 for no item, -1 for a grade outside D..SET.
  float get_prob(const ns_equipment::equipment_info* in_item) const;

  reinforcement_enum::result is_enable_reinforcement(const ns_equipment::equipment_info* in_item,
                                                     bool in_need_shortage_popup) const;
  reinforcement_enum::result is_enable_reinforcement(int32_t in_lv, int32_t in_max_lv, const reinforcement_data* in_data,
                                                     bool in_need_shortage_popup) const;
  bool has_enough_ingredient(const reinforcement_data* in_data, bool in_need_shortage_popup) const;
  // False for no price or no materials, and at the first refusal.
  bool sub_ingredient(const reinforcement_data* in_data) const;
  // Merges the source's valid materials into the target by type and index.
  bool add_ingredient(const reinforcement_data* in_source, reinforcement_data* io_target) const;

  // One attempt; true for a success whose report the transport took.
  bool reinforcement(ns_equipment::equipment_info* in_item) const;

  // `in_base` below level 2, else base + add x (lv - 1).
  static int64_t calc_value(int32_t in_lv, int64_t in_base, int64_t in_add);
  bool show_succ_all_notice() const;
};

}  // namespace ns_blacksmith
