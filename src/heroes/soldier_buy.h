#pragma once
// Buying a soldier of a kind for the row's price. Everything the store would
// refuse is checked before paying, and a payment whose add still fails is
// given back, so a refused purchase never costs anything.
#include "heroes/soldier_enum.h"

namespace ns_unit::soldier {

class util_buy {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_buy";

  // The click throttle and room for one more soldier.
  bool check_enable(int32_t in_count) const;
  // True when bought.
  bool buy(soldier_enum::index in_soldier_index) const;
};

}  // namespace ns_unit::soldier
