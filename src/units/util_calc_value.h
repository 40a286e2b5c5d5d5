#pragma once
// The three stat formulas, for the current value and for the origin value.
// Stateless; single-precision arithmetic in the order written. 0 for a
// missing item.
#include "units/stat_item_abstract.h"

namespace ns_unit {

class util_calc_value {
 public:
  // Ratios multiply the origin plus the flat amounts.
  static float calc_type1(const stat_item_abstract* in_item);
  // Ratios and amounts are plain additions.
  static float calc_type2(const stat_item_abstract* in_item);
  // An interval: the ratio sum (at least -0.9) divides it.
  static float calc_type3(const stat_item_abstract* in_item);
};

class util_calc_origin_value {
 public:
  static float calc_type1(const stat_item_abstract* in_item);
  static float calc_type2(const stat_item_abstract* in_item);
  static float calc_type3(const stat_item_abstract* in_item);
};

}  // namespace ns_unit
