/*
 * Works out the lowest and highest stats of a soldier kind at a level from its table row alone,
 * without a soldier. Growth is linear: level 1 has the base, and each further level adds one
 * increment. The upper ends also count the addition limits of soldier_stat_add.
 */
#include "heroes/soldier_stat_range.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "heroes/soldier_data.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_stat_add.h"

namespace ns_unit::soldier {

namespace {

// This is the slot order of ranges_, so the two sizes must match. It differs from the key order in
// soldier_stat_add, which does not matter because both are addressed by stat.
constexpr std::array<stat_enum::index, 5> STATS = {stat_enum::ATTACK, stat_enum::SKILL_ATTACK, stat_enum::DEFENSE,
                                                    stat_enum::SKILL_DEFENSE, stat_enum::HP};

struct row_values {
  int32_t base, inc;
};

row_values values_of(const unit_base_stat& in_base, stat_enum::index in_stat) {
  switch (in_stat) {
    case stat_enum::ATTACK: return {in_base.base_attack, in_base.lv_inc_attack};
    case stat_enum::SKILL_ATTACK: return {in_base.base_skill_attack, in_base.lv_inc_skill_attack};
    case stat_enum::DEFENSE: return {in_base.base_defense, in_base.lv_inc_defense};
    case stat_enum::SKILL_DEFENSE: return {in_base.base_skill_defense, in_base.lv_inc_skill_defense};
    // HP is the remaining member of STATS, the list calc_stat_range loops over.
    default: return {in_base.base_hp, in_base.lv_inc_hp};
  }
}

// A range far beyond any level the table reaches stays at the largest value it can hold.
int32_t capped(int64_t in_value) {
  return static_cast<int32_t>(std::min<int64_t>(in_value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

size_t soldier_stat_range::slot_of(stat_enum::index in_stat) {
  const auto* found = std::find(STATS.begin(), STATS.end(), in_stat);
  // A stat outside STATS would share slot 0 with ATTACK, so of and set expect one of the five.
  return found == STATS.end() ? 0 : static_cast<size_t>(found - STATS.begin());
}

const soldier_stat_range::range& soldier_stat_range::of(stat_enum::index in_stat) const {
  return ranges_[slot_of(in_stat)];
}

void soldier_stat_range::set(stat_enum::index in_stat, int32_t in_min, int32_t in_max, int32_t in_inc_min,
                             int32_t in_inc_max) {
  // The floor of 1 applies to each value by itself, so a row with an increment of 0 still grows by
  // 1 per level here.
  ranges_[slot_of(in_stat)] = {std::max(in_min, 1), std::max(in_max, 1), std::max(in_inc_min, 1),
                               std::max(in_inc_max, 1)};
}

std::unique_ptr<soldier_stat_range> util_stat_range::calc_stat_range(int32_t in_soldier_index, int32_t in_lv) {
  if (in_soldier_index == -1 || in_lv <= 0) return nullptr;
  const auto row = local_data::instance().get_data_using_index(in_soldier_index);
  if (!row || !row->base_stat()) return nullptr;
  auto out = std::make_unique<soldier_stat_range>();
  for (stat_enum::index stat : STATS) {
    const row_values v = values_of(*row->base_stat(), stat);
    // The increments are stored first (at least 1), and the values grow by the stored ones.
    out->set(stat, 1, 1, v.inc, capped(static_cast<int64_t>(v.inc) + get_stat_inc_value_range(stat)));
    const soldier_stat_range::range& inc = out->of(stat);
    // Counted in 64 bits, so the products below cannot overflow before capped cuts them to the
    // int32_t range.
    const int64_t steps = static_cast<int64_t>(in_lv) - 1;
    // For ATTACK with base 10, increment 2, level 30 and limits 4 and 5, the increments are 2 and
    // 7. The minimum is 10 + 29 * 2 = 68 and the maximum 10 + 29 * 7 + 4 = 217; the value addition
    // counts once, the increment addition once per step.
    out->set(stat, capped(v.base + steps * inc.inc_min),
             capped(v.base + steps * inc.inc_max + get_stat_value_range(stat)), inc.inc_min, inc.inc_max);
  }
  return out;
}

// The limits the random additions are drawn below.
int32_t util_stat_range::get_stat_value_range(stat_enum::index in_stat) { return soldier_stat_add::value_limit(in_stat); }

int32_t util_stat_range::get_stat_inc_value_range(stat_enum::index in_stat) {
  return soldier_stat_add::inc_limit(in_stat);
}

}  // namespace ns_unit::soldier
