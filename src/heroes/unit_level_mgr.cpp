/*
 * Turns an experience total into a level record and prices experience in gold. The make_data()
 * overload with a unit type looks up base and increment and hands them to the other, which does
 * the counting; the level, next-start, start and ratio queries read their answers from its record.
 * A type without a rule gets increment 0, which yields no record, and the queries turn that into
 * -1 or a ratio of 0. The manager stores nothing, so a query counts again from level 1.
 */
#include "heroes/unit_level_mgr.h"

#include <algorithm>
#include <limits>

#include "goods/user_info_mgr.h"

namespace ns_unit {

namespace {

constexpr int64_t INT32_TOP = std::numeric_limits<int32_t>::max();

int32_t clamp32(int64_t in_value) { return static_cast<int32_t>(std::min(in_value, INT32_TOP)); }

bool has_rule(unit_enum::unit_type in_type) { return in_type == unit_enum::HERO || in_type == unit_enum::SOLDIER; }

}  // namespace

unit_level_mgr& unit_level_mgr::instance() {
  static unit_level_mgr mgr;
  return mgr;
}

int32_t unit_level_mgr::gold_per_exp(unit_type in_type) {
  if (in_type == unit_enum::HERO) return 50;
  if (in_type == unit_enum::SOLDIER) return 35;
  return 0;
}

int32_t unit_level_mgr::get_cost(unit_type in_type, int32_t in_exp) const {
  if (in_exp <= 0) return 0;
  // Multiplied in 64 bits: 50,000,000 experience at 50 gold is 2,500,000,000, past the 32-bit
  // range, and is capped afterwards.
  return clamp32(int64_t{in_exp} * gold_per_exp(in_type));
}

bool unit_level_mgr::buy_exp(unit_type in_type, int32_t in_exp) const {
  if (in_exp <= 0 || !has_rule(in_type)) return false;
  const int32_t price = get_cost(in_type, in_exp);
  if (price <= 0) return false;
  return ns_user::user_info_mgr::instance().gold_sub(price, "buy_exp", true, true);
}

int32_t unit_level_mgr::get_exp_base(unit_type in_type) const {
  return has_rule(in_type) ? ns_unit::hero::hero_enum::EXP_BASE : 0;
}

int32_t unit_level_mgr::get_exp_inc(unit_type in_type) const {
  return has_rule(in_type) ? ns_unit::hero::hero_enum::EXP_INC : 0;
}

std::optional<unit_level_data> unit_level_mgr::make_data(unit_type in_type, int32_t in_exp) const {
  return make_data(get_exp_base(in_type), get_exp_inc(in_type), in_exp);
}

std::optional<unit_level_data> unit_level_mgr::make_data(int32_t in_base, int32_t in_inc, int32_t in_exp) const {
  if (in_inc < 1) return std::nullopt;
  // 64-bit steps: the requirement grows cubically, so a 32-bit total is left
  // behind within about 820 levels and the loop always ends.
  int32_t lv = 1;
  int64_t start = 0, need = in_base, step = in_inc;
  // With base 20, increment 24 and total 100: 100 >= 20 gives level 2 (start 20, need 44), 100 >=
  // 64 gives level 3 (start 64, need 92), and 100 < 156 stops. The >= puts a total equal to a
  // start into the new level.
  while (int64_t{in_exp} >= start + need) {
    start += need;
    ++lv;
    // need takes the old step before step grows; swapped, level 2 would need 20 + 48 = 68 instead
    // of 44.
    need += step;
    step += in_inc;
  }
  return unit_level_data(lv, clamp32(start + need), clamp32(start), in_exp);
}

int32_t unit_level_mgr::get_level(unit_type in_type, int32_t in_exp) const {
  return get_level(get_exp_base(in_type), get_exp_inc(in_type), in_exp);
}

int32_t unit_level_mgr::get_level(int32_t in_base, int32_t in_inc, int32_t in_exp) const {
  const auto data = make_data(in_base, in_inc, in_exp);
  return data ? data->lv() : -1;
}

int32_t unit_level_mgr::get_next_exp(unit_type in_type, int32_t in_exp) const {
  return get_next_exp(get_exp_base(in_type), get_exp_inc(in_type), in_exp);
}

int32_t unit_level_mgr::get_next_exp(int32_t in_base, int32_t in_inc, int32_t in_exp) const {
  const auto data = make_data(in_base, in_inc, in_exp);
  return data ? data->next_exp() : -1;
}

int32_t unit_level_mgr::get_exp(unit_type in_type, int32_t in_lv) const {
  if (in_lv <= 0) return -1;
  auto data = make_data(in_type, 1);
  if (!data) return -1;
  if (data->lv() == in_lv) return data->start_exp();
  for (int i = 0; i < EXP_SEARCH_LIMIT; ++i) {
    const int32_t previous_lv = data->lv();
    // next_exp is the first total of the following level, so a pass climbs one level: from total
    // 1, the totals 20 and 64 lead to level 3, whose start is 64. The record cannot be empty here,
    // since the type already gave one above.
    data = make_data(in_type, data->next_exp());
    if (data->lv() == in_lv) return data->start_exp();
    // Past 32 bits the next start reads as the largest int: no higher level.
    if (data->lv() == previous_lv) return -1;
  }
  return -1;
}

float unit_level_mgr::get_exp_ratio(unit_type in_type, int32_t in_exp) const {
  return get_exp_ratio(make_data(in_type, in_exp), in_exp);
}

float unit_level_mgr::get_exp_ratio(int32_t in_base, int32_t in_inc, int32_t in_exp) const {
  return get_exp_ratio(make_data(in_base, in_inc, in_exp), in_exp);
}

float unit_level_mgr::get_exp_ratio(const std::optional<unit_level_data>& in_data, int32_t in_exp) const {
  if (!in_data) return 0.0f;
  const int64_t span = int64_t{in_data->next_exp()} - in_data->start_exp();
  if (span <= 0) return 0.0f;
  const float ratio = static_cast<float>(int64_t{in_exp} - in_data->start_exp()) / static_cast<float>(span);
  // The total is passed apart from the record and may lie outside its level; a total of -5 at
  // level 1 would otherwise give a negative ratio.
  return std::clamp(ratio, 0.0f, 1.0f);
}

}  // namespace ns_unit
