/*
 * Takes back what a buff did to a unit, for one timer id at a time. buff_end turns the timer's
 * type into a buff kind and passes it to status_restore, which picks the way to undo that kind.
 * Stat changes and damage records are removed by id, while dazzle, stun and similar states are
 * shared by all timers of their type. The ended timer must already be gone from the unit, or it
 * would count as still running.
 */
#include "combat/util_buff_restore.h"

#include "combat/buff_links.h"
#include "combat/converter_tables.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using B = ns_buff::buff_enum;

const buff_links& links() { return buff_links::instance(); }

}  // namespace

util_buff_restore& util_buff_restore::instance() {
  static util_buff_restore restore;
  return restore;
}

bool util_buff_restore::status_restore(unit* in_target, int32_t in_buff_index, cooltime_enum::type in_cooltime_type,
                                       int32_t in_cooltime_id) const {
  if (in_buff_index == B::NONE || in_target == nullptr || in_target->stat() == nullptr ||
      in_target->data() == nullptr)
    return false;
  unit& target = *in_target;
  unit_data& data = *target.data();
  unit_stat& stat = *target.stat();
  // Read once for the shared states: while another timer of this type runs, they are kept and the
  // call still returns true.
  const bool still_held = target.is_exist_cooltime(in_cooltime_type);
  switch (in_buff_index) {
    case B::DAZZLE:
    case B::TIME_STOP:
    case B::FLAT:
    case B::DAZZLE_ATTACK: return still_held || end_state(target, true);
    case B::STUN: return still_held || end_state(target, false);
    case B::SHOCK:
      // Removed before the count below, which would otherwise include this very shock and keep the
      // unit stunned.
      data.remove_hurt_dps_item(in_cooltime_id);
      return still_held || data.get_count_hurt_dps_item(B::SHOCK) > 0 || end_state(target, false);
    case B::POISON:
    case B::PUMPKIN_BLOOD: return end_poison(target, in_buff_index, still_held, in_cooltime_id);
    case B::BLEEDING: return data.remove_hurt_dps_item(in_cooltime_id);
    case B::CLOCKING:
      if (links().unclocking) links().unclocking(target);
      return true;
    case B::BERSERKER: return links().berserker_end && links().berserker_end(target, in_cooltime_id, true);
    // Only the share booked under this id goes; other attack buffs stay.
    case B::ATK_ADD: return stat.restore_stat(stat_enum::ATTACK, in_cooltime_id) != 0;
    case B::DEF_ADD: return stat.restore_stat(stat_enum::DEFENSE, in_cooltime_id) != 0;
    case B::ATK_SPEED_ADD: return end_speed(target, false, in_cooltime_id);
    case B::SLOW: return end_speed(target, true, in_cooltime_id);
    case B::RESISTANCE_ALL_ADD: return stat.restore_resistance_all(in_cooltime_id) != 0;
    case B::GRAVITY:
      // Mirrors the condition in check_enable: only units that belong in the sky are lifted back.
      if (!links().pos_type_origin || links().pos_type_origin(target) != unit_enum::pos_type::SKY) return false;
      if (links().pos_y_change) links().pos_y_change(target, unit_enum::pos_type::SKY);
      return true;
    default: return false;  // the shield ends with its timer; instant kinds have nothing to undo
  }
}

bool util_buff_restore::buff_end(unit& io_target, cooltime_enum::type in_cooltime_type,
                                 int32_t in_cooltime_id) const {
  const int32_t kind = converter_cooltime_buff_mgr::instance().get_buff_index(in_cooltime_type);
  return kind != B::NONE && status_restore(&io_target, kind, in_cooltime_type, in_cooltime_id);
}

// The target is dropped before the basic state is set; stun and shock pass false and keep theirs.
bool util_buff_restore::end_state(unit& io_target, bool in_is_reset_target) {
  if (in_is_reset_target) links().drop_target(io_target);
  return io_target.set_basic_state();
}

bool util_buff_restore::end_poison(unit& io_target, int32_t in_buff_index, bool in_is_timer_running,
                                   int32_t in_cooltime_id) {
  io_target.data()->remove_hurt_dps_item(in_cooltime_id);
  // The gauge turns normal only when no record of this kind is left and no timer of the type runs.
  if (io_target.data()->get_count_hurt_dps_item(in_buff_index) == 0 && !in_is_timer_running &&
      links().set_hp_gauge_normal)
    links().set_hp_gauge_normal(io_target);
  return true;
}

bool util_buff_restore::end_speed(unit& io_target, bool in_is_slow, int32_t in_cooltime_id) {
  unit_stat& stat = *io_target.stat();
  stat.restore_stat(stat_enum::ATTACK_SPEED, in_cooltime_id);
  // Only slow also booked move speed, so a plain attack speed buff must not touch it.
  if (in_is_slow) stat.restore_stat(stat_enum::MOVE_SPEED, in_cooltime_id);
  if (links().refresh_model_speed) links().refresh_model_speed(io_target);
  return true;
}

}  // namespace ns_unit
