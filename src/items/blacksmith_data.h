#pragma once
// The blacksmith's records of costs and yields: one reinforcement step's
// currency, cost and needed items; the expected yield (min..max per reward)
// and the actual yield of a disassembly. A second item of one (type, index)
// adds to the first; invalid items (type NONE, negative index, count below 1)
// are left out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "goods/reward_data_list.h"
#include "goods/reward_minmax_data.h"

namespace ns_blacksmith {

class reinforcement_data {
 public:
  reinforcement_data(int32_t in_goods_type, int64_t in_cost) : goods_type_(in_goods_type), cost_(in_cost) {}

  bool add_need_item(int32_t in_type, int32_t in_index, int64_t in_count) {
    return need_items_list_.add_item(in_type, in_index, in_count);
  }
  int32_t goods_type() const { return goods_type_; }
  int64_t cost() const { return cost_; }
  void set_cost(int64_t in_cost) { cost_ = in_cost; }
  const std::vector<ns_reward::reward_data_ptr>& need_items_list() const { return need_items_list_.items(); }
  // The cost on the wire, as both blacksmiths send it: the needed items
  // ("type|index|amount,..."), then the currency row; empty without an item.
  std::string str_goods_list() const;

 private:
  int32_t goods_type_ = -1;
  int64_t cost_ = 0;
  ns_reward::reward_data_list need_items_list_;
};

class disassemble_expect_data {
 public:
  using item_ptr = std::shared_ptr<ns_reward::reward_minmax_data>;

  bool add_item(int32_t in_type, int32_t in_index, int64_t in_min, int64_t in_max);
  bool add_item(int32_t in_type, int32_t in_index, int64_t in_count) { return add_item(in_type, in_index, in_count, in_count); }
  void copy(const disassemble_expect_data& in_source);
  const std::vector<item_ptr>& items() const { return items_; }

 private:
  std::vector<item_ptr> items_;
};

class disassemble_result_data {
 public:
  bool add_count(int32_t in_type, int32_t in_index, int64_t in_count) { return items_.add_item(in_type, in_index, in_count); }
  const std::vector<ns_reward::reward_data_ptr>& items() const { return items_.items(); }
  std::string str_list() const { return items_.str_list(); }

 private:
  ns_reward::reward_data_list items_;
};

}  // namespace ns_blacksmith
