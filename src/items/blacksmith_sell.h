#pragma once
// Equipment sale: the price (60 % of the gold spent on the levels reached, a
// grade price when unreinforced, a fixed price when hidden) and the sale of
// one item or of a selection, reported and then credited locally.
#include <cstdint>
#include <memory>
#include <vector>

#include "heroes/sell_result_data.h"
#include "items/equipment_info.h"

namespace ns_blacksmith {

class util_reinforcement;

class util_sell {
 public:
  static constexpr int64_t HIDDEN_SELL_COST = 500;
  using result_ptr = std::shared_ptr<sell_result_data>;
  using item_list = std::vector<std::shared_ptr<ns_equipment::equipment_info>>;

  explicit util_sell(const util_reinforcement& in_prices) : prices_(in_prices) {}

  int64_t get_sell_cost(int32_t in_grade, int32_t in_lv, int32_t in_max_lv, bool in_is_hidden) const;
  int64_t get_sell_cost_default(int32_t in_grade, bool in_is_hidden) const;
  int64_t get_sell_cost(const ns_equipment::equipment_info* in_item) const;
  int64_t get_sell_cost(const item_list* in_list) const;

  // Null for a negative index, an item the player does not hold, a locked or
  // unique item or one without a base record; the sold item leaves every
  // wearer too.
  result_ptr sell(int32_t in_inventory_index) const;
  // Null for no list, an empty one, one of which nothing was sold, or a sale
  // whose report the transport refused (then nothing changes).
  result_ptr sell(const item_list* in_list) const;
  // Adds one accepted item's price; false for a refused one.
  bool sell_internal(const ns_equipment::equipment_info* in_item, sell_result_data& io_result) const;

 private:
  result_ptr sell_items(const item_list& in_list, bool in_is_unequip) const;

  const util_reinforcement& prices_;
};

}  // namespace ns_blacksmith
