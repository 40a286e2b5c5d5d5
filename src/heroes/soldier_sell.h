#pragma once
// The sale price of an owned soldier and whether it may be sold.
#include <cstdint>
#include <memory>
#include <vector>

#include "heroes/sell_result_data.h"

namespace ns_unit::soldier {

class soldier_info;
class soldier_data;

class util_sell {
 public:
  // 0.6 of the use cost, halves to even; the row's buy cost when that is 0
  // or less; -1 without soldier or row and for SPECIAL kinds.
  static int32_t get_sell_cost(const soldier_info* in_soldier, const soldier_data* in_row);
  // Known NORMAL kinds that are not locked.
  static bool is_sell_enable(const soldier_info* in_soldier);
  // The sale price, or -1 when it may not be sold.
  static int32_t sell_internal(const soldier_info* in_soldier);
  // Sells every sellable soldier of the list from the player's store (out of
  // every slot too when asked), adds the gold, once the sale report is
  // queued; the total, or -1 for no list or a refused report.
  static int64_t sell(const std::vector<std::shared_ptr<soldier_info>>* in_list, bool in_is_unequip = false);
  // Takes the soldier out of every slot too; none when nothing was sold.
  static std::unique_ptr<ns_blacksmith::sell_result_data> sell(int32_t in_inventory_index);
};

}  // namespace ns_unit::soldier
