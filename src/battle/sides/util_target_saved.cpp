/*
 * Remembers one target per key. Saving and reading build the key the same way from the unit's
 * position type, range type and cell, then use one of four maps; a unit without a key neither
 * saves nor finds. Saved targets are tested again on reading, because they can die after being
 * saved.
 */
#include "battle/sides/util_target_saved.h"

#include "frame/battle_mgr.h"
#include "units/unit.h"
#include "units/unit_data.h"

namespace ns_team {

util_target_saved::key util_target_saved::key_of(const ns_unit::unit* in_unit) {
  using ns_unit::unit_enum;
  if (in_unit == nullptr || in_unit->data() == nullptr) return {};
  const ns_unit::unit_data& record = *in_unit->data();
  const unit_enum::pos_type pos = record.pos_type();
  const unit_enum::range_type range = record.range_type();
  if (pos != unit_enum::pos_type::GROUND && pos != unit_enum::pos_type::SKY) return {};
  if (range != unit_enum::range_type::SHORT && range != unit_enum::range_type::LONG) return {};
  const bool is_cpu = battle_mgr::instance().is_cpu(in_unit->team());
  const int32_t cell = is_cpu ? record.pos_rect_index_big() : record.pos_rect_index();
  if (cell < 0) return {};
  // Sky adds 2 and long range adds 1: ground short is 0, ground long 1, sky short 2 and sky long
  // 3, which fills the four maps.
  const int32_t map = (pos == unit_enum::pos_type::SKY ? 2 : 0) + (range == unit_enum::range_type::LONG ? 1 : 0);
  return {map, cell};
}

bool util_target_saved::save_target(const ns_unit::unit* in_unit, ns_unit::unit* in_target) {
  const key at = key_of(in_unit);
  if (in_target == nullptr || at.map < 0) return false;
  // A later save under the same key replaces the earlier target.
  items_[static_cast<size_t>(at.map)][at.cell] = engine::ref<ns_unit::unit>(in_target);
  return true;
}

ns_unit::unit* util_target_saved::get_target(const ns_unit::unit* in_unit, bool in_is_check_hurtable) const {
  const key at = key_of(in_unit);
  if (at.map < 0) return nullptr;
  const cell_map& cells = items_[static_cast<size_t>(at.map)];
  const auto found = cells.find(at.cell);
  ns_unit::unit* target = found != cells.end() ? found->second.get() : nullptr;
  // An unhurtable target is only withheld, not erased: a call without that check can still get it.
  if (target == nullptr || target->is_dead() || (in_is_check_hurtable && !target->is_hurt_enable())) return nullptr;
  return target;
}

bool util_target_saved::reset() {
  for (cell_map& each : items_) each.clear();
  return true;
}

}  // namespace ns_team
