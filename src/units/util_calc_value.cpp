/*
 * Computes a stat from its origin value and buffs with three formulas, each in a current variant
 * fed by terms() and an origin variant fed by the item's origin buff fields.
 */
#include "units/util_calc_value.h"

namespace ns_unit {

namespace {
// Keeps the divisor in calc_type3 at about 0.1 or more: an origin of 2 with a sum of -1.5 gives 2
// / 0.1 = 20.
constexpr float kAttackSpeedRatioMin = -0.9f;
}

float util_calc_value::calc_type1(const stat_item_abstract* in_item) {
  if (in_item == nullptr) return 0.0f;
  const stat_item_abstract::buff_terms t = in_item->terms();
  const float x = t.value + in_item->origin_value();
  // Origin 100, value 20, ratio 0.5 and revise 0.1 give x = 120 and 120 + 0.6 * 120 = 192.
  return x + (t.ratio + t.revise) * x;
}

float util_calc_value::calc_type2(const stat_item_abstract* in_item) {
  if (in_item == nullptr) return 0.0f;
  const stat_item_abstract::buff_terms t = in_item->terms();
  return t.value + (t.ratio + in_item->origin_value());
}

float util_calc_value::calc_type3(const stat_item_abstract* in_item) {
  if (in_item == nullptr) return 0.0f;
  const stat_item_abstract::buff_terms t = in_item->terms();
  float s = t.ratio + t.value;
  if (s < kAttackSpeedRatioMin) s = kAttackSpeedRatioMin;
  return in_item->origin_value() / (s + 1.0f);
}

float util_calc_origin_value::calc_type1(const stat_item_abstract* in_item) {
  if (in_item == nullptr) return 0.0f;
  const float base = in_item->origin_value() + in_item->origin_buff_value();
  return base + base * in_item->origin_buff_ratio();
}

float util_calc_origin_value::calc_type2(const stat_item_abstract* in_item) {
  if (in_item == nullptr) return 0.0f;
  return in_item->origin_value() + in_item->origin_buff_value() + in_item->origin_buff_ratio();
}

float util_calc_origin_value::calc_type3(const stat_item_abstract* in_item) {
  if (in_item == nullptr) return 0.0f;
  const float base = in_item->origin_value() + in_item->origin_buff_value();
  // A ratio of exactly -1 would make the divisor 0, so the base comes back undivided.
  if (in_item->origin_buff_ratio() == -1.0f) return base;
  return base / (in_item->origin_buff_ratio() + 1.0f);
}

}  // namespace ns_unit
