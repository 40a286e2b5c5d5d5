#pragma once
// What one use of a summoning ability makes: the unit kind, how many a use
// makes, how many of them one maker may have alive at once, and whether they
// appear in front of the maker.
#include <cstdint>

namespace ns_unit {

class unit_summon_data {
 public:
  unit_summon_data(int32_t in_unit_type, int32_t in_unit_index, int32_t in_count, int32_t in_max_count,
                   bool in_is_appear_forward)
      : unit_type_(in_unit_type),
        unit_index_(in_unit_index),
        count_(in_count),
        max_count_(in_max_count),
        is_appear_forward_(in_is_appear_forward) {}

  int32_t unit_type() const { return unit_type_; }
  int32_t unit_index() const { return unit_index_; }
  int32_t count() const { return count_; }
  int32_t max_count() const { return max_count_; }
  bool is_appear_forward() const { return is_appear_forward_; }

 private:
  int32_t unit_type_ = -1;
  int32_t unit_index_ = -1;
  int32_t count_ = -1;
  int32_t max_count_ = -1;
  bool is_appear_forward_ = false;
};

}  // namespace ns_unit
