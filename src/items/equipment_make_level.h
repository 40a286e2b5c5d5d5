#pragma once
// The making level that a making experience reaches: thresholds
// T(k) = 10 k (k+1) (k+2) / 6 (0, 10, 40, 100, 200, ...); an experience of
// exactly T(L) is already level L+1; a negative one is level 0.
#include <cstdint>
#include <memory>

namespace ns_equipment_make {

class equipment_make_enum {
 public:
  static constexpr int32_t EXP_GRADE_D = 2;
  static constexpr int32_t EXP_GRADE_C = 5;
  static constexpr int32_t EXP_GRADE_B = 10;
  static constexpr int32_t EXP_GRADE_A = 20;
  static constexpr int32_t EXP_GRADE_SET = 20;
  static constexpr int64_t LV_BASE_EXP = 0;
  static constexpr int64_t LV_INC_EXP = 10;
};

class equipment_make_level_data {
 public:
  equipment_make_level_data(int32_t in_lv, int64_t in_exp, int64_t in_prev_exp, int64_t in_next_exp)
      : lv_(in_lv), exp_(in_exp), next_exp_(in_next_exp), prev_exp_(in_prev_exp) {}
  int32_t lv() const { return lv_; }
  int64_t exp() const { return exp_; }
  int64_t next_exp() const { return next_exp_; }
  int64_t prev_exp() const { return prev_exp_; }

 private:
  int32_t lv_;
  int64_t exp_;
  int64_t next_exp_;
  int64_t prev_exp_;
};

class util_lv {
 public:
  std::unique_ptr<equipment_make_level_data> make_level_data(int64_t in_exp) const;
  int32_t calc_lv(int64_t in_exp) const;
  // The experience at which level k + 1 starts.
  static int64_t threshold(int64_t in_k);
};

}  // namespace ns_equipment_make
