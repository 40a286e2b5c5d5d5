#pragma once
// An ordered list of reward triples, one row per (type, index): a second
// arrival of the same thing adds to the row, so the list keeps the order in
// which each (type, index) first arrived.
#include <cstdint>
#include <string>
#include <vector>

#include "goods/reward_data.h"

namespace ns_reward {

class reward_data_list {
 public:
  // False for null; else the row's values as below.
  bool add_item(const reward_data* in_data);
  // Adds to the row of (type, index) or appends one. False, nothing changed,
  // for type -1, an index below 0 or a value below 1.
  bool add_item(int32_t in_type, int32_t in_index, int64_t in_value);

  // The row of (type, index); null when absent, for type -1 or an index below 0.
  reward_data_ptr get_item(int32_t in_type, int32_t in_index) const;
  // The row at the position; null outside 0..count-1.
  reward_data_ptr get_item(int in_position) const;

  const std::vector<reward_data_ptr>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  // "type|index|value" of each valid row, joined by ","; empty without one.
  std::string str_list() const;

 private:
  std::vector<reward_data_ptr> items_;
};

}  // namespace ns_reward
