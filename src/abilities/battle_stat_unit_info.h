#pragma once
// One unit's row in one statistics table: who it is (copied when the row is
// made), its running sum and, once a list is built, its share of its side.
#include <cstdint>
#include <limits>

#include "abilities/battle_stat_links.h"

namespace ns_battle_stat {

class battle_stat_unit_info {
 public:
  battle_stat_unit_info() = default;
  explicit battle_stat_unit_info(const unit_view& in_unit)
      : unit_type_(in_unit.unit_type),
        unit_index_(in_unit.unit_index),
        inventory_index_(in_unit.inventory_index),
        lv_(in_unit.lv) {}

  int32_t unit_type() const { return unit_type_; }
  int32_t unit_index() const { return unit_index_; }
  int32_t inventory_index() const { return inventory_index_; }
  int32_t lv() const { return lv_; }
  int32_t value() const { return value_; }
  void set_value(int32_t in_value) { value_ = in_value; }
  float percent() const { return percent_; }

  // Adds to the sum, stopping at the 32-bit limits rather than wrapping;
  // returns the new sum.
  int32_t add_value(int32_t in_value) {
    const int64_t sum = static_cast<int64_t>(value_) + in_value;
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    value_ = static_cast<int32_t>(sum > hi ? hi : sum < lo ? lo : sum);
    return value_;
  }

  // The share of the total, clamped to [0, 1]; 0 and false for a total below 1.
  bool calc_percent(int64_t in_total_value) {
    if (in_total_value < 1) {
      percent_ = 0.0f;
      return false;
    }
    const double share = static_cast<double>(value_) / static_cast<double>(in_total_value);
    percent_ = static_cast<float>(share < 0.0 ? 0.0 : share > 1.0 ? 1.0 : share);
    return true;
  }

 private:
  int32_t unit_type_ = -1;
  int32_t unit_index_ = -1;
  int32_t inventory_index_ = -1;
  int32_t lv_ = -1;
  int32_t value_ = 0;
  float percent_ = 0.0f;
};

}  // namespace ns_battle_stat
