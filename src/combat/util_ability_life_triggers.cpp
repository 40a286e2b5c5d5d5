/*
 * Fires abilities around a unit's death, its revival and the use of a sub skill. For a dead unit
 * the revivals are tried first, and the drum blast follows only if neither works. The black ball
 * revival is delayed: its record waits in pending_ under the side and timer id until
 * take_black_ball_revival collects it. The other triggers keep no state and pass entries straight
 * to the engine's skill and buff users.
 */
#include "combat/util_ability_life_triggers.h"

#include "abilities/ability_container.h"
#include "combat/util_ability.h"
#include "combat/util_ability_engine.h"
#include "combat/util_splash.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_revival_data.h"
#include "units/util_unit.h"

namespace ns_unit {

namespace {

using ab = ns_ability::ability_enum;

// Folds three cases into null: no container, no such entry, or an entry that may not be used now.
// Callers therefore need a single check.
const ns_ability::ability_stat_data* usable_entry(const unit* in_unit, int32_t in_index) {
  const ns_ability::ability_container* abilities = util_ability::abilities_of(in_unit);
  const ns_ability::ability_stat_data* entry = abilities != nullptr ? abilities->get_ability_stat_data(in_index) : nullptr;
  return entry != nullptr && entry->is_enable_use(0.0f, false) ? entry : nullptr;
}

// Unlike usable_entry, this does not ask is_enable_use itself; it leaves the decision to use_buff.
bool buff_from(const ns_ability::ability_container* in_abilities, int32_t in_index, unit* in_from, unit* in_to) {
  const ns_ability::ability_stat_data* entry =
      in_abilities != nullptr ? in_abilities->get_ability_stat_data(in_index) : nullptr;
  return entry != nullptr && util_ability_engine::instance().buff().use_buff(in_from, in_to, entry);
}

}  // namespace

util_ability_before_dead& util_ability_before_dead::instance() {
  static util_ability_before_dead made;
  return made;
}

// Expects a unit already counted as dead but not yet cleared away. False tells the caller that no
// revival was arranged, even if the drum went off.
bool util_ability_before_dead::use_ability(unit* in_unit) {
  if (in_unit == nullptr || !in_unit->is_dead()) return false;
  // The order saves the delayed revival: when the direct one succeeds, no black ball timer is
  // started.
  if (use_revival_direct(in_unit) || use_revival_if_black_ball_exist(in_unit)) return true;
  use_self_destruct_drum(in_unit);
  return false;
}

bool util_ability_before_dead::use_revival_direct(unit* in_unit) const {
  const ns_ability::ability_stat_data* entry = usable_entry(in_unit, ab::REVIVAL_DIRECT);
  // Written as a negated comparison so that a ratio that is not a number is refused too.
  if (entry == nullptr || !(entry->ratio() > 0.0f)) return false;
  // Built before the removal below, because entry may no longer be valid after it.
  const unit_revival_data revival(in_unit, entry->ratio());
  // Uses up the ability, so the same entry cannot revive the unit a second time. This happens
  // before the revival is attempted, whatever its result.
  util_ability::abilities_of(in_unit)->remove_item(ab::REVIVAL_DIRECT, ns_team::team_enum::NONE, -1, true);
  return util_unit::instance().revival_after_make(in_unit, &revival, true);
}

// The ball must stand at the moment of death; it is not looked for again here when the timer ends.
bool util_ability_before_dead::use_revival_if_black_ball_exist(unit* in_unit) {
  if (in_unit == nullptr || in_unit->team() == ns_team::team_enum::NONE) return false;
  ns_team::team_abstract* side = battle_mgr::instance().get_team(in_unit->team());
  const ns_team::util_team_abstract* side_util = battle_mgr::instance().get_util_team(in_unit->team());
  if (side == nullptr || side_util == nullptr || util_ability::abilities_of(in_unit) == nullptr) return false;
  if (side_util->get_unit_using_type(unit_enum::GAME_OBJ, GAME_OBJ_BLACK_BALL, -1) == nullptr) return false;
  const ns_ability::ability_stat_data* entry = usable_entry(in_unit, ab::REVIVAL_MYSELF_IF_BLACK_BALL_EXIST);
  if (entry == nullptr) return false;
  // The timer runs on the side rather than on the dead unit, and its length is the entry's
  // cooltime.
  const int32_t id = side->add_cooltime(cooltime_enum::ABILITY_REVIVAL_IF_BLACK_BALL_EXIST, entry->cooltime());
  if (id < 0) return false;
  // Stored only once the timer has an id, so each record has a timer that can later claim it. It
  // holds the unit's data by way of unit_revival_data, made now while the unit is at hand.
  pending_.push_back({in_unit->team(), id, unit_revival_data(in_unit, entry->ratio())});
  return true;
}

std::optional<unit_revival_data> util_ability_before_dead::take_black_ball_revival(
    ns_team::team_enum::team_type in_team, int32_t in_cooltime_id) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    // Both parts must match, so a timer of the other side with the same id does not take this
    // record.
    if (it->team != in_team || it->cooltime_id != in_cooltime_id) continue;
    // Copied out before the erase, which ends the stored record and makes the iterator invalid.
    unit_revival_data record = it->record;
    pending_.erase(it);
    return record;
  }
  return std::nullopt;
}

// A splash centred on where the unit died, using its current attack stat together with the entry's
// ratio and circle. The entry is not removed.
bool util_ability_before_dead::use_self_destruct_drum(unit* in_unit) const {
  const ns_ability::ability_stat_data* entry = usable_entry(in_unit, ab::SELF_DESTRUCT_DRUM);
  if (entry == nullptr || in_unit->stat() == nullptr || in_unit->data() == nullptr) return false;
  splash_args args;
  args.src_pos = {in_unit->x(), in_unit->y()};
  args.src_unit = in_unit;
  args.src_team = -1;
  args.src_pos_type = in_unit->data()->pos_type();
  args.attack = in_unit->stat()->attack();
  args.splash_ratio = entry->ratio();
  args.knock_back_distance = DRUM_KNOCK_BACK_DISTANCE;
  args.range_circle = entry->range_circle();
  return util_splash::instance().attack(args);
}

util_ability_after_revival& util_ability_after_revival::instance() {
  static util_ability_after_revival made;
  return made;
}

// The container is required even when a time is passed in, so a unit without one gets no
// invincibility.
bool util_ability_after_revival::use_ability(unit* in_unit, float in_invincible_time) const {
  const ns_ability::ability_container* abilities = util_ability::abilities_of(in_unit);
  return abilities != nullptr && use_invincible(in_unit, abilities, in_invincible_time);
}

bool util_ability_after_revival::use_invincible(unit* in_unit, const ns_ability::ability_container* in_ability_data,
                                                float in_invincible_time) const {
  if (in_unit == nullptr || in_ability_data == nullptr) return false;
  // A time above 0 overrides the unit's own entry and works without one: 2.0 builds an entry
  // lasting 2.0. With 0 or less, the unit must own the ability.
  if (in_invincible_time > 0.0f) {
    const ns_ability::ability_stat_data made(ab::INVINCIBLE_AFTER_REVIVAL, 1.0f, 1.0f, -1.0f, in_invincible_time,
                                             -1.0f, -1.0f, ns_skill::skill_enum::MYSELF, -1);
    // made lives only until this function returns, so the pointer is good for the length of the
    // call.
    return util_ability_engine::instance().skill().use_skill(in_unit, &made, false, false);
  }
  const ns_ability::ability_stat_data* own = in_ability_data->get_ability_stat_data(ab::INVINCIBLE_AFTER_REVIVAL);
  return own != nullptr && util_ability_engine::instance().skill().use_skill(in_unit, own, false, false);
}

util_ability_after_skill_sub& util_ability_after_skill_sub::instance() {
  static util_ability_after_skill_sub made;
  return made;
}

// The abilities belong to the skill's user, the buffs land on the target. Both heals are tried
// independently, and true does not promise that either took hold.
bool util_ability_after_skill_sub::use_ability(unit* in_from, unit* in_to) const {
  const ns_ability::ability_container* abilities = util_ability::abilities_of(in_from);
  if (in_to == nullptr || abilities == nullptr) return false;
  use_status_heal(abilities, in_from, in_to);
  use_curse_heal(abilities, in_from, in_to);
  return true;
}

bool util_ability_after_skill_sub::use_status_heal(const ns_ability::ability_container* in_ability_data,
                                                   unit* in_from, unit* in_to) const {
  return buff_from(in_ability_data, ab::STATUS_HEAL_AFTER_SKILL_USE, in_from, in_to);
}

bool util_ability_after_skill_sub::use_curse_heal(const ns_ability::ability_container* in_ability_data,
                                                  unit* in_from, unit* in_to) const {
  return buff_from(in_ability_data, ab::CURSE_HEAL_AFTER_SKILL_USE, in_from, in_to);
}

util_ability_before_attack& util_ability_before_attack::instance() {
  static util_ability_before_attack made;
  return made;
}

}  // namespace ns_unit
