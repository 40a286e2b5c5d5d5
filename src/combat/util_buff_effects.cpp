// The effects of the buff kinds once a buff took hold.

#include "abilities/battle_stat_enum.h"
#include "abilities/battle_stat_mgr.h"
#include "combat/buff_links.h"
#include "combat/buff_local_data.h"
#include "combat/buff_mgr.h"
#include "combat/hurt_links.h"
#include "combat/skill_effect_data.h"
#include "combat/skill_mgr.h"
#include "combat/util_buff.h"
#include "units/stat_round.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using B = ns_buff::buff_enum;
// Stat buffs of timed buffs are booked with this buff type.
constexpr stat_enum::buff_type BUFF_TYPE = stat_enum::ETC;
const ns_frame::color HEAL_COLOR{1.0f, 1.0f, 0.0f, 1.0f};

const buff_links& links() { return buff_links::instance(); }

// An unset link is skipped silently, so a kind such as CLOCKING still reports success without it.
void call(const std::function<void(unit&)>& in_link, unit& io_unit) {
  if (in_link) in_link(io_unit);
}

// A buff without a maker is still booked, under team NONE and id -1.
ns_team::team_enum::team_type maker_team(const unit* in_from) {
  return in_from ? in_from->team() : ns_team::team_enum::NONE;
}
int32_t maker_id(const unit* in_from) { return in_from ? in_from->id() : -1; }

bool is_monster_big_kind(const unit& in_unit) {
  return in_unit.unit_type() == unit_enum::MONSTER_BIG || in_unit.unit_type() == unit_enum::MONSTER_BIG_OBJ;
}

}  // namespace

// Applies the effect of one kind; the checks and the timer are do_buff's work and are not repeated
// here. The result becomes do_buff's own answer, and the timer id is what util_buff_restore later
// uses to find the records and stat changes made here.
bool util_buff::do_buff_internal(unit* in_target, unit* in_from, const ns_skill::skill_effect_data* in_record,
                                 int32_t in_cooltime_id, const ns_buff::buff_data* in_buff_data) const {
  if (in_buff_data == nullptr || in_record == nullptr || in_target == nullptr || in_target->data() == nullptr)
    return false;
  unit& target = *in_target;
  const float ratio = in_record->ratio();
  switch (in_buff_data->index()) {
    case B::POISON:
    case B::PUMPKIN_BLOOD:
      // The gauge changes only once the damage record is stored, so a refused poison leaves it as
      // it was.
      if (!add_dps(target, *in_record, in_cooltime_id)) return false;
      call(links().set_hp_gauge_poison, target);
      return true;
    case B::DAZZLE: target.set_state_dazzle(); return true;
    case B::SHOCK:
      // Shock is both a ticking record and a stun. If the record is refused the unit is not
      // stunned; on the way back, status_restore waits until both the timers and the records are
      // gone.
      if (!add_dps(target, *in_record, in_cooltime_id)) return false;
      target.set_state_stun();
      return true;
    case B::TIME_STOP:
    // Both kinds use the stun state but end differently: status_restore drops the target after
    // TIME_STOP and not after STUN.
    case B::STUN: target.set_state_stun(); return true;
    case B::ATK_SPEED_ADD:
    case B::ATK_ADD:
    case B::DEF_ADD:
    case B::RESISTANCE_ALL_ADD:
    case B::SLOW:
      return stat_buff(in_target, in_from, in_buff_data->index(), ratio, in_record->duration(), in_cooltime_id);
    case B::CLOCKING: call(links().clocking, target); return true;
    case B::HEAL: return heal(in_target, in_from, in_record);
    case B::CURSE: return curse(target, ratio, true);
    case B::CURSE_HEAL: return curse(target, ratio, false);
    case B::BERSERKER:
      // Unlike the kinds that go through call(), a missing link here counts as a failure.
      return links().berserker_start && links().berserker_start(target, 1.0f, in_record->duration(), true);
    case B::BLEEDING: return add_dps(target, *in_record, in_cooltime_id);
    case B::GRAVITY:
      if (links().pos_y_change) links().pos_y_change(target, unit_enum::pos_type::GROUND);
      return true;
    case B::HEAL_STATUS: return heal_status(in_target);
    // The push's own answer is ignored, so the buff reports true even for a unit that cannot be
    // moved.
    case B::WIND_PRESSURE: knock_back(in_target, in_from, ratio); return true;
    case B::ATK_UP_USING_SKILL_ATK:
      return stat_tansfer(in_target, in_from, stat_enum::SKILL_ATTACK, stat_enum::ATTACK, ratio);
    case B::FLAT: target.set_state_flat(); return true;
    case B::DAZZLE_ATTACK: return dazzle_attack(target);
    default: return false;  // SHIELD acts through its timer; CRITICAL_PROB_UP does nothing
  }
}

// Each application stores its own copy of the record under its timer id. The skill effect keeps
// the original, so several targets or repeated hits do not share one object.
bool util_buff::add_dps(unit& io_target, const ns_skill::skill_effect_data& in_record, int32_t in_cooltime_id) const {
  if (in_record.dps_data() == nullptr) return false;
  return io_target.data()->add_hurt_dps_item(in_cooltime_id, std::make_shared<hurt_dps_data>(*in_record.dps_data()));
}

bool util_buff::curse(unit& io_target, float in_ratio, bool in_is_add) const {
  // The curse is counted in whole points, so the ratio serves as an amount here and not as a
  // fraction. The gauge is shown only when the unit accepts the change.
  const int32_t amount = round_half_even_int(in_ratio);
  if (!(in_is_add ? io_target.add_curse(amount) : io_target.sub_curse(amount))) return false;
  call(links().show_curse_gauge, io_target);
  return true;
}

// Dropping the target is the whole effect on applying; the unit goes back to its basic state when
// status_restore ends the kind.
bool util_buff::dazzle_attack(unit& io_target) const {
  links().drop_target(io_target);
  return true;
}

// Books the change under the timer id, so that status_restore can take back this application alone
// while others of the same kind go on. The duration is not needed here because the timer carries
// it.
bool util_buff::stat_buff(unit* in_unit, unit* in_from, int32_t in_buff_index, float in_ratio, float,
                          int32_t in_cooltime_id) const {
  if (in_buff_index == B::NONE || in_unit == nullptr || in_unit->stat() == nullptr) return false;
  unit_stat& stat = *in_unit->stat();
  const auto team = maker_team(in_from);
  const int32_t id = maker_id(in_from);
  // A result of 0 from the stat means failure for the kinds that return this answer; the two speed
  // kinds ignore it and report true.
  const auto book = [&](stat_enum::index in_stat, float in_value) {
    return stat.buff_stat(in_stat, in_value, in_cooltime_id, BUFF_TYPE, team, id) != 0;
  };
  switch (in_buff_index) {
    case B::ATK_SPEED_ADD:
      book(stat_enum::ATTACK_SPEED, in_ratio);
      call(links().refresh_model_speed, *in_unit);
      return true;
    case B::SLOW:
      // Slow books two stats under one id, both negative: ratio 0.3 books -0.3 on each. end_speed
      // must restore the same pair.
      book(stat_enum::ATTACK_SPEED, -in_ratio);
      book(stat_enum::MOVE_SPEED, -in_ratio);
      // The refresh follows the bookings so that the model's speed is taken from the changed
      // stats.
      call(links().refresh_model_speed, *in_unit);
      return true;
    case B::ATK_ADD: return book(stat_enum::ATTACK, in_ratio);
    case B::DEF_ADD: return book(stat_enum::DEFENSE, in_ratio);
    case B::RESISTANCE_ALL_ADD: return stat.buff_resistance_all(in_ratio, in_cooltime_id, BUFF_TYPE, team, id) != 0;
    default: return false;
  }
}

// Adds a share of one stat to another as a fixed amount, within two limits: one on used skills
// times ratio, one on what is already booked.
bool util_buff::stat_tansfer(unit* in_unit, unit* in_from, int32_t in_from_stat_index, int32_t in_to_stat_index,
                             float in_ratio) const {
  if (in_ratio <= 0.0f || in_from_stat_index == -1 || in_to_stat_index == -1 || in_unit == nullptr ||
      in_unit->stat() == nullptr || in_unit->data() == nullptr)
    return false;
  unit_stat& stat = *in_unit->stat();
  // With ratio 0.1, three used skills give 0.3 and pass, while four give 0.4 and are refused.
  if (static_cast<float>(in_unit->data()->use_skill_count()) * in_ratio > unit_enum::STAT_TRANSFER_RATIO_MAX)
    return false;
  // The test looks at the buffs booked so far and not at the coming gain. With an original value
  // of 500, a booked 500 still passes and 501 does not.
  if (stat.get_buff_value(in_to_stat_index, BUFF_TYPE) >
      static_cast<float>(stat.get_stat_origin_value_int(in_to_stat_index)))
    return false;
  // The gain is worked out once from the current value: 0.1 of a skill attack of 1000 adds 100. It
  // is booked with the infinity id, and status_restore has no case that would take it back.
  const float gain = in_ratio * stat.get_stat_value(in_from_stat_index);
  return stat.buff_stat_value(in_to_stat_index, gain, B::ID_TYPE_INFINITY, BUFF_TYPE, maker_team(in_from),
                              maker_id(in_from)) != 0;
}

bool util_buff::heal(unit* in_target, unit* in_from, const ns_skill::skill_effect_data* in_record) const {
  if (in_record == nullptr || in_target == nullptr || in_target->is_dead() || in_target->data() == nullptr)
    return false;
  // Skills that use the skill value heal by the skill attack carried in the record, the others by
  // the target's own maximum hp.
  const bool by_skill_value = ns_skill::skill_mgr::is_use_skill_value(in_record->skill_index());
  const float base = static_cast<float>(by_skill_value ? in_record->skill_attack() : in_target->data()->max_hp());
  // At least 1 hp is healed, however small the product: ratio 0.0001 of 1000 hp would round to 0.
  const int32_t amount = std::max(1, round_half_even_int(in_record->ratio() * base));
  // When the unit takes no hp, the gauge, the statistics and the number on screen are all left
  // alone.
  if (!in_target->add_hp(amount)) return false;
  const hurt_links& hurt = hurt_links::instance();
  if (hurt.refresh_hp_gauge) hurt.refresh_hp_gauge(*in_target);
  ns_battle_stat::battle_stat_mgr::instance().add_value(ns_battle_stat::battle_stat_enum::HEAL, in_from, amount);
  if (hurt.make_damage_string) hurt.make_damage_string(*in_target, HEAL_COLOR, amount);
  return true;
}

// Walks the kinds of the loaded buff table and asks the link to clear each debuff, whether or not
// the unit has it. True therefore means the table was walked, not that a status was removed.
bool util_buff::heal_status(unit* in_target) const {
  if (in_target == nullptr || in_target->is_dead()) return false;
  const auto* kinds = ns_buff::local_data::instance().index_list();
  if (kinds == nullptr || kinds->empty()) return false;
  for (int32_t kind : *kinds) {
    const auto row = ns_buff::buff_mgr::instance().get_data(kind);
    if (row && row->buff_type() == B::type::DEBUFF && links().recover_status)
      links().recover_status(*in_target, static_cast<B::index>(kind));
  }
  return true;
}

bool util_buff::knock_back(unit* in_target, unit* in_from, float in_distance) const {
  if (in_distance < 0.1f || in_target == nullptr || in_target->data() == nullptr) return false;
  // Units with a tower id and both big monster kinds cannot be pushed.
  if (in_target->data()->tower_id_ >= 0 || is_monster_big_kind(*in_target)) return false;
  if (links().is_knock_back_enable && !links().is_knock_back_enable(*in_target)) return false;
  const float old_x = in_target->x();
  // A maker of the enemy team pushes to lower x, any other or a missing maker to higher x: from
  // 5.0, a distance of 1.5 leads to 3.5 or 6.5.
  float new_x = old_x + (get_knock_back_from_unit_dir(in_from) == 1 ? -in_distance : in_distance);
  // The link has the last word on the position; its answer replaces the computed x before the unit
  // is moved.
  if (links().check_pos_x_exception)
    new_x = links().check_pos_x_exception(old_x, new_x, in_target->width_half(), in_target->team());
  in_target->set_x(new_x);
  call(links().set_state_hurt, *in_target);
  return true;
}

int32_t util_buff::get_knock_back_from_unit_dir(const unit* in_unit) {
  if (in_unit == nullptr) return 0;
  return in_unit->team() == ns_team::team_enum::ENEMY_TEAM ? 1 : 2;
}

}  // namespace ns_unit
