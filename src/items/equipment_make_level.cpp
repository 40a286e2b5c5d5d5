/*
 * Turns a making experience into a level by stepping through cubic thresholds until one lies above
 * the experience.
 */
#include "items/equipment_make_level.h"

namespace ns_equipment_make {

int64_t util_lv::threshold(int64_t in_k) {
  // Multiplying before dividing keeps the result exact: one of three successive numbers is
  // divisible by 3 and at least one is even.
  return equipment_make_enum::LV_BASE_EXP + equipment_make_enum::LV_INC_EXP * in_k * (in_k + 1) * (in_k + 2) / 6;
}

std::unique_ptr<equipment_make_level_data> util_lv::make_level_data(int64_t in_exp) const {
  if (in_exp < 0) return std::make_unique<equipment_make_level_data>(0, in_exp, 0, 0);
  // An experience of 25 passes T(1) = 10 and stops at T(2) = 40: level 2, with bounds 10 and 40.
  int64_t lv = 1;
  while (threshold(lv) <= in_exp) ++lv;
  return std::make_unique<equipment_make_level_data>(static_cast<int32_t>(lv), in_exp, threshold(lv - 1),
                                                     threshold(lv));
}

int32_t util_lv::calc_lv(int64_t in_exp) const {
  const auto data = make_level_data(in_exp);
  return data ? data->lv() : 1;
}

}  // namespace ns_equipment_make
