#pragma once
// A prize-table row that rolls its amount: type, index and an amount range.
#include <cstdint>

#include "frame/encrypt_obj.h"

namespace ns_reward {

class reward_minmax_data {
 public:
  // All four -1.
  reward_minmax_data();
  reward_minmax_data(int32_t in_type, int32_t in_index, int64_t in_value_min, int64_t in_value_max);

  int32_t type() const { return type_e_.get_value(); }
  int32_t index() const { return index_e_.get_value(); }
  int64_t value_min() const { return value_min_e_.get_value(); }
  int64_t value_max() const { return value_max_e_.get_value(); }
  void set_type(int32_t in_value) { type_e_.set_value(in_value, false); }
  void set_index(int32_t in_value) { index_e_.set_value(in_value, false); }
  void set_value_min(int64_t in_value) { value_min_e_.set_value(in_value, false); }
  void set_value_max(int64_t in_value) { value_max_e_.set_value(in_value, false); }
  int32_t value_min_int() const { return static_cast<int32_t>(value_min()); }
  int32_t value_max_int() const { return static_cast<int32_t>(value_max()); }

  // min when min equals max, else a uniform draw from min to max inclusive
  // on the logic random source (both taken as 32-bit).
  int32_t random_value() const;
  // Type not -1, min or max above 0, and max not below min.
  bool is_valid() const;

 private:
  encrypt_obj_int type_e_;
  encrypt_obj_int index_e_;
  encrypt_obj_long value_min_e_;
  encrypt_obj_long value_max_e_;
};

}  // namespace ns_reward
