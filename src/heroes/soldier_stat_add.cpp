/*
 * Keeps the additions in two parallel vectors, stat keys and items, and finds an item by the
 * position of its key. For a stat without an item, reads give 0 and writes return false. The
 * setters store a number as given; one beyond the limits stays until check_exception or
 * check_exception_item clamps it.
 */
#include "heroes/soldier_stat_add.h"

#include <algorithm>

#include "heroes/soldier_enum.h"

namespace ns_unit::soldier {
namespace {

// The order only sets the slots and the order of index_list, since lookups go by key. A stat added
// here also needs a case in value_limit and inc_limit, or the clamping turns its additions into 0.
constexpr stat_enum::index STAT_KEYS[] = {stat_enum::ATTACK, stat_enum::DEFENSE, stat_enum::SKILL_ATTACK,
                                          stat_enum::SKILL_DEFENSE, stat_enum::HP};

// Clamps into -limit..limit; true when it changed the value.
bool clamp_into(int32_t in_value, int32_t in_limit, int32_t& out_value) {
  // With a limit of 4, 6 becomes 4 and -7 becomes -4, both reported as changed, while 4 stays. The
  // limit must not be negative, as std::clamp needs its low bound at or below the high one.
  out_value = std::clamp(in_value, -in_limit, in_limit);
  return out_value != in_value;
}

}  // namespace

void soldier_stat_add::init_items() {
  // Both vectors are rebuilt together, which also makes the object usable again after dispose.
  keys_.assign(std::begin(STAT_KEYS), std::end(STAT_KEYS));
  items_.assign(keys_.size(), soldier_stat_add_value());
}

int32_t soldier_stat_add::value_limit(stat_enum::index in_stat) {
  switch (in_stat) {
    case stat_enum::ATTACK: return soldier_enum::STAT_RANGE_ATK;
    case stat_enum::DEFENSE: return soldier_enum::STAT_RANGE_DEF;
    case stat_enum::SKILL_ATTACK: return soldier_enum::STAT_RANGE_SKILL_ATK;
    case stat_enum::SKILL_DEFENSE: return soldier_enum::STAT_RANGE_SKILL_DEF;
    case stat_enum::HP: return soldier_enum::STAT_RANGE_HP;
    default: return 0;
  }
}

int32_t soldier_stat_add::inc_limit(stat_enum::index in_stat) {
  switch (in_stat) {
    case stat_enum::ATTACK: return soldier_enum::STAT_RANGE_ATK_INC;
    case stat_enum::DEFENSE: return soldier_enum::STAT_RANGE_DEF_INC;
    case stat_enum::SKILL_ATTACK: return soldier_enum::STAT_RANGE_SKILL_ATK_INC;
    case stat_enum::SKILL_DEFENSE: return soldier_enum::STAT_RANGE_SKILL_DEF_INC;
    case stat_enum::HP: return soldier_enum::STAT_RANGE_HP_INC;
    default: return 0;
  }
}

soldier_stat_add_value* soldier_stat_add::get_item(stat_enum::index in_stat) {
  const auto at = std::find(keys_.begin(), keys_.end(), in_stat);
  // dispose clears the items but leaves the keys, so a key can be found with no item behind it;
  // the size test catches that before the index is used.
  if (at == keys_.end() || items_.size() != keys_.size()) return nullptr;
  return &items_[static_cast<size_t>(at - keys_.begin())];
}

const soldier_stat_add_value* soldier_stat_add::get_item(stat_enum::index in_stat) const {
  // The lookup modifies nothing, so both overloads can share it; the result turns const again on
  // return.
  return const_cast<soldier_stat_add*>(this)->get_item(in_stat);
}

bool soldier_stat_add::set_value(stat_enum::index in_stat, int32_t in_value) {
  soldier_stat_add_value* item = get_item(in_stat);
  if (item == nullptr) return false;
  item->set_value(in_value);
  return true;
}

bool soldier_stat_add::set_inc_value(stat_enum::index in_stat, int32_t in_value) {
  soldier_stat_add_value* item = get_item(in_stat);
  if (item == nullptr) return false;
  item->set_inc_value(in_value);
  return true;
}

int32_t soldier_stat_add::get_value(stat_enum::index in_stat) const {
  const soldier_stat_add_value* item = get_item(in_stat);
  return item ? item->value() : 0;
}

int32_t soldier_stat_add::get_inc_value(stat_enum::index in_stat) const {
  const soldier_stat_add_value* item = get_item(in_stat);
  return item ? item->inc_value() : 0;
}

bool soldier_stat_add::check_exception_item(stat_enum::index in_stat) {
  soldier_stat_add_value* item = get_item(in_stat);
  if (item == nullptr) return false;
  int32_t value = 0;
  int32_t inc = 0;
  const bool value_changed = clamp_into(item->value(), value_limit(in_stat), value);
  const bool inc_changed = clamp_into(item->inc_value(), inc_limit(in_stat), inc);
  item->set_value(value);
  item->set_inc_value(inc);
  return value_changed || inc_changed;
}

bool soldier_stat_add::check_exception() {
  bool changed = false;
  // The call stands before changed in the ||, so the stats after the first change are clamped too.
  // The other way round, short-circuiting would skip them.
  for (stat_enum::index key : keys_) changed = check_exception_item(key) || changed;
  return changed;
}

}  // namespace ns_unit::soldier
