#pragma once
// The pages of the stat detail popup: the overview, one stat's page with
// its per-source buff lines and cap, and the three formula pages. Values go
// through the stat formatting links; lines are joined by "\n" without a
// trailing one.
#include <cstdint>
#include <string>

#include "abilities/stat_detail_data.h"
#include "frame/data_struct.h"

namespace ns_stat_detail {

class stat_detail_text {
 public:
  static std::string str_overview(const unit_stat_view& in_stat);
  // Empty when the unit has no item for the stat (or the index is out of 0..19).
  static std::string str_stat_page(const unit_stat_view& in_stat, int32_t in_stat_index);
  static std::string str_damage_formula();
  static std::string str_attack_speed_formula();
  static std::string str_resistance_formula();

  // The buff lines of one stat item, one per source in first-added order.
  static std::string str_buff(const stat_item_view& in_item);
  // Every source but DEFAULT and ETC.
  static bool is_buff_type(int32_t in_buff_type);
  // A ratio buff's amount: the ratio for a percentage stat, else ratio x origin.
  static float calc_buff_value(const stat_item_view& in_item, const stat_buff_entry& in_buff);
  static float calc_buff_ratio(const stat_buff_entry& in_buff) { return in_buff.ratio; }
  // Adds to the source's sum; nothing for a zero amount or source -1.
  static bool add_buff_item(data_struct<int32_t, stat_detail_data>& io_sums, int32_t in_buff_type, float in_value,
                            float in_ratio);
  // The cap text of a stat ("" when it has none), its "(MAXIMUM cap)" form
  // and its cap lines for a stat page.
  static std::string str_buff_max_value(int32_t in_stat_index);
  static std::string str_buff_max_brief(int32_t in_stat_index);
  static std::string str_buff_max(int32_t in_stat_index);
};

}  // namespace ns_stat_detail
