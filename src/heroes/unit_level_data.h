#pragma once
// One experience lookup: the level reached, where it starts and where the
// next one starts, and the total asked about.
#include <cstdint>

namespace ns_unit {

class unit_level_data {
 public:
  unit_level_data(int32_t in_lv, int32_t in_next_exp, int32_t in_start_exp, int32_t in_current_exp)
      : lv_(in_lv), next_exp_(in_next_exp), start_exp_(in_start_exp), current_exp_(in_current_exp) {}

  int32_t lv() const { return lv_; }
  int32_t next_exp() const { return next_exp_; }
  int32_t start_exp() const { return start_exp_; }
  int32_t current_exp() const { return current_exp_; }
  int64_t remain_exp() const { return int64_t{next_exp_} - current_exp_; }
  // Progress through the level; 0 unless both differences are above 0.
  float progress_ratio() const {
    const int64_t done = int64_t{current_exp_} - start_exp_;
    const int64_t span = int64_t{next_exp_} - start_exp_;
    return done > 0 && span > 0 ? static_cast<float>(done) / static_cast<float>(span) : 0.0f;
  }

 private:
  int32_t lv_;
  int32_t next_exp_;
  int32_t start_exp_;
  int32_t current_exp_;
};

}  // namespace ns_unit
