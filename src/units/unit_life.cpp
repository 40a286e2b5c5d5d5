// The battle unit's life beside its hp and death: gauges, buffs, cloaking,
// the damage-over-time tick, attacks and the state requests that guard them.
#include <algorithm>

#include "abilities/ability_enum.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "units/unit.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/util_unit_collision.h"

namespace ns_unit {

namespace {
// Alpha of a cloaked unit of my side, which stays faintly visible; units of another side go to 0
// in clocking().
constexpr float CLOCKING_ALPHA_MY = 0.3f;
constexpr float MODEL_SPEED_MIN = 0.1f;
constexpr float MODEL_SPEED_MAX = 3.0f;
}  // namespace

// --- gauges -------------------------------------------------------------------------------

bool unit::reset_gauge_pos() {
  if (!view_) return false;
  view_->reset_gauge_pos(height());
  return true;
}

// An enemy boss outside pvp has no gauge of its own: init_hp_gauge and show_hp_gauge return false
// for it, and refresh_hp_gauge hands the unit to the battle manager instead. A boss on my side, or
// in pvp, keeps the normal gauge.
bool unit::is_boss_gauge_using() const {
  return is_boss() && team() == ns_team::team_enum::ENEMY_TEAM && !battle_mgr::instance().in_pvp_scene();
}

bool unit::init_hp_gauge() { return !is_boss_gauge_using() && set_hp_gauge_normal(); }

bool unit::refresh_hp_gauge() {
  if (!view_ || data() == nullptr) return false;
  if (is_boss_gauge_using()) return battle_mgr::instance().dispatch_boss_gauge_refresh(this);
  return view_->refresh_hp_gauge(hp(), max_hp());
}

// Shows the gauge and starts the timer that is to hide it. The timer comes last in the checks, so
// it is not started when the view refuses to show the gauge; a negative timer id counts as
// failure.
bool unit::show_hp_gauge() {
  if (!view_ || is_boss_gauge_using() || !view_->show_hp_gauge()) return false;
  return add_cooltime(cooltime_enum::HP_GAUGE_HIDE, unit_enum::HP_GAUGE_HIDE_TIME, false, true, false, true) >= 0;
}

bool unit::set_hp_gauge_normal() {
  if (!view_) return false;
  // Any side other than my own gets the enemy picture.
  view_->set_hp_gauge_type(team() == ns_team::team_enum::MY_TEAM ? unit_enum::hp_gauge_type::MY_TEAM
                                                                  : unit_enum::hp_gauge_type::ENEMY_TEAM);
  return true;
}

bool unit::set_hp_gauge_poison() {
  if (!view_) return false;
  view_->set_hp_gauge_type(unit_enum::hp_gauge_type::POISON);
  return true;
}

bool unit::refresh_curse_gauge() { return view_ && data() && view_->refresh_curse_gauge(curse()); }

bool unit::show_curse_gauge() {
  // Unlike the hp gauge, this one checks for death itself; do_after_hurt makes that check for the
  // hp gauge. Both gauges share the same hide time.
  if (!view_ || is_dead() || !view_->show_curse_gauge()) return false;
  return add_cooltime(cooltime_enum::CURSE_GAUGE_HIDE, unit_enum::HP_GAUGE_HIDE_TIME, false, true, false, true) >= 0;
}

bool unit::hide_curse_gauge(bool) {
  if (!view_) return false;
  view_->hide_curse_gauge();
  return true;
}

bool unit::reset_hp() {
  if (data() == nullptr) return false;
  data()->reset_hp(-1);
  // The fill is refreshed before the gauge is hidden, so the next showing starts from the restored
  // hp. For a boss with the shared gauge the refresh goes to the battle manager.
  refresh_hp_gauge();
  if (view_) view_->hide_hp_gauge();
  return true;
}

// False also for a living boss with the shared gauge, since show_hp_gauge refuses it.
bool unit::do_after_hurt(unit*) { return !is_dead() && show_hp_gauge(); }

// --- buffs and looks ----------------------------------------------------------------------

bool unit::buff_show(int32_t in_buff_index, float in_ratio) { return view_ && view_->buff_show(in_buff_index, in_ratio); }

bool unit::buff_hide(int32_t in_buff_index) { return view_ && view_->buff_hide(in_buff_index); }

bool unit::reset_buff() {
  // All three parts must be there before anything is cleared, so the stat buffs and their icons
  // are not reset one without the other.
  if (!brain_ || stat() == nullptr || !view_) return false;
  stat()->reset_buff(true, true);
  view_->reset_buff();
  return true;
}

bool unit::clocking() {
  if (!view_) return false;
  view_->set_alpha(team() == ns_team::team_enum::MY_TEAM ? CLOCKING_ALPHA_MY : 0.0f);
  return true;
}

// Undoes clocking() and also drops the cloak timer, so a cloak ended early leaves no timer behind.
// The opposing side then resets its target, now that this unit can be seen. True even without a
// view or an opposing side.
bool unit::unclocking() {
  if (view_) view_->set_alpha(1.0f);
  remove_cooltime(cooltime_enum::BUFF_CLOCKING);
  reset_opponent_target();
  return true;
}

bool unit::reset_opponent_target() {
  ns_team::team_abstract* other = battle_mgr::instance().get_opponent_team(team());
  if (other == nullptr) return false;
  other->reset_target();
  return true;
}

bool unit::refresh_model_speed() {
  if (!view_ || stat() == nullptr) return false;
  // The buff total is added to a base of 1 and the sum is held within 0.1 to 3: a total of 0.5
  // gives 1.5, -0.95 gives 0.05 and so 0.1, and 2.5 gives 3.5 and so 3.
  const float speed = 1.0f + stat()->get_buff_ratio_total(stat_enum::ATTACK_SPEED);
  view_->set_speed(std::clamp(speed, MODEL_SPEED_MIN, MODEL_SPEED_MAX));
  return true;
}

// One tick of damage over time. The timer's id is the key of its entry; a missing entry, a ratio
// of 0 or less, or an empty hurt_dps link means no damage and false.
bool unit::hurt_using_dps(int32_t in_cooltime_id) {
  if (in_cooltime_id < 0 || is_dead()) return false;
  const std::shared_ptr<hurt_dps_data> entry = data()->get_hurt_dps_item(in_cooltime_id);
  if (!entry || entry->ratio() <= 0.0f) return false;
  const unit_links& links = unit_links::instance();
  return links.hurt_dps && links.hurt_dps(*this, *entry);
}

// Takes a dying unit out of play. The reward goes out first, because the count of the living below
// reads is_visible() and the unit is hidden at the end. Enemy objects and big monster objects give
// no reward event.
void unit::leave_battle_life() {
  if (team() == ns_team::team_enum::ENEMY_TEAM && unit_type() != unit_enum::GAME_OBJ &&
      unit_type() != unit_enum::MONSTER_BIG_OBJ) {
    const ns_team::team_abstract* side = battle_mgr::instance().enemy_team();
    // The dying unit itself still stands in its side's count.
    const bool is_counted = side != nullptr && side->get_unit(id()) == this && is_visible();
    // With two enemy monsters, the first to die sees a count of 2 against 1 and is not the last;
    // the second sees 1 against 1 and is. A unit that is not counted compares with 0, and without
    // an enemy side the answer is false.
    const bool is_last = side != nullptr && side->get_alive_unit_count(true, false) == (is_counted ? 1 : 0);
    battle_mgr::instance().dispatch_reward_make(center_x(), center_y(), is_boss(), is_last, unit_type(), index());
  }
  if (brain_->ability_data() != nullptr && brain_->ability_data()->has_ability_bool(ns_ability::ability_enum::BOMB_DEAD))
    game_event_mgr::instance().event_bomb_time_hide.dispatch();
  // The damage entries are found by timer id, so they are cleared together with the timers below.
  data()->reset_hurt_dps_items();
  reset_buff();
  reset_cooltime();
  if (view_) view_->reset_model_obj();
  ani_idle(false, true, false);
  hide(false);
}

// --- questions ---------------------------------------------------------------------------

bool unit::check_enable_attack_sky() const {
  if (data() == nullptr) return false;
  // Three ways to reach the sky, cheapest first: the unit's own attack layer, existing sub
  // equipment, or a skill whose facts say it is an action attack. A skill without facts counts as
  // no.
  if (unit_mgr::is_enable_attack_sky(data()->attack_pos_type())) return true;
  if (equipment_sub_list_ && equipment_sub_list_->is_exist()) return true;
  const std::optional<unit_skill_facts> facts = brain_abstract<unit>::skill_facts(skill_index());
  return facts && facts->is_action_attack;
}

// Passes the name to whichever of the object, the abilities and the stats exist. True even when
// none does.
bool unit::name_set(const std::string& in_name) {
  if (owner() != nullptr) owner()->set_name(in_name);
  if (brain_ && brain_->ability_data() != nullptr) brain_->ability_data()->set_unit_name(in_name);
  if (stat() != nullptr) stat()->set_unit_name(in_name);
  return true;
}

// A dazzled unit looks for targets as if it stood on the other side, which turns it on its own
// team. A dazzled unit of neither side gets -1.
int unit::team_for_find_target() const {
  const bool dazzled = view_ && view_->is_buff_showing(ns_buff::buff_enum::DAZZLE_ATTACK);
  if (!dazzled) return team();
  if (team() == ns_team::team_enum::MY_TEAM) return ns_team::team_enum::ENEMY_TEAM;
  if (team() == ns_team::team_enum::ENEMY_TEAM) return ns_team::team_enum::MY_TEAM;
  return -1;
}

// -1 when there is no brain or no ability container.
float unit::agro_range() const {
  const ns_ability::ability_container* abilities = brain_ ? brain_->ability_data() : nullptr;
  return abilities != nullptr ? abilities->get_range_circle(ns_ability::ability_enum::AGRO) : -1.0f;
}

bool unit::has_agro_squad() const {
  const ns_ability::ability_container* abilities = brain_ ? brain_->ability_data() : nullptr;
  return abilities != nullptr && abilities->has_ability_bool(ns_ability::ability_enum::AGRO_SQUAD);
}

// --- attacks --------------------------------------------------------------------------------

bool unit::do_after_attack() {
  unit_mgr::instance().check_tuto_after_attack(this);
  return true;
}

bool unit::attack(unit* in_target, bool in_is_multi_enable) {
  return unit_attack() != nullptr && unit_attack()->attack_ready(in_target, in_is_multi_enable);
}

bool unit::attack_during_attack_ing(unit* in_target) {
  unit_attack_abstract* kind = unit_attack();
  // Refused while the attack reports is_attack(). The target has to be added before onAttack runs,
  // and a refused target stops the shot.
  if (!view_ || kind == nullptr || kind->is_attack()) return false;
  if (!kind->attack_target_add(in_target, true)) return false;
  onAttack(view_->bullet_pos_list());
  return true;
}

bool unit::attack_target_reset() { return unit_attack() != nullptr && unit_attack()->attack_target_reset(); }

bool unit::attack_state_end() {
  // Cleared even when there is no attack to reset, so the overlap move does not outlive the attack
  // state.
  if (data() != nullptr) data()->is_moving_overlap_ = false;
  return attack_target_reset();
}

// A null target or one that cannot be hurt clears the kept target as well as returning false, so
// the unit does not go on with its old one.
bool unit::set_attack_target(unit* in_target) {
  if (!brain_) return false;
  if (in_target == nullptr || !in_target->is_hurt_enable()) {
    brain_->reset_target();
    return false;
  }
  return brain_->set_target_id(in_target->id());
}

// The target has to be present but does not change the number; 0 without a target or stats.
int32_t unit::calc_atk(const unit* in_target) const {
  return in_target != nullptr && stat() != nullptr ? stat()->attack() : 0;
}

namespace {

// The look-up of a target the kept one does not answer, kept in `out_seen`
// (the unit's record of it). Out of line: the kept answer, nearly every
// unit-frame's, then saves no registers for it.
template <class Seen>
[[gnu::noinline]] unit* look_up_target(int32_t in_id, const ns_team::team_abstract* in_own,
                                       const ns_team::team_abstract* in_opponents, uint64_t in_own_stamp,
                                       uint64_t in_opponents_stamp, Seen& out_seen) {
  // The opponents first, and my own side only when the target is not there:
  // nearly every target is an opponent, so one side look-up answers.
  unit* found = in_opponents != nullptr ? in_opponents->get_unit(in_id) : nullptr;
  if (found == nullptr && in_own != nullptr) found = in_own->get_unit(in_id);
  // A miss is stored too, but with an empty ref, so target_unit looks again on its next call
  // rather than trusting it.
  out_seen = {in_id, in_opponents_stamp, in_own_stamp, engine::ref<engine::component>(found)};
  return found;
}

}  // namespace

// Finds the unit behind the target id, keeping the last answer. The kept answer holds while the id
// and the member stamps of both sides are unchanged; a unit joining or leaving a side is meant to
// show as a new stamp and so force a new look-up.
unit* unit::target_unit() const {
  const int32_t id = target_id();
  if (id < 0) return nullptr;
  const auto [own, opponents] = battle_mgr::instance().get_sides(team());
  const uint64_t opponents_stamp = opponents != nullptr ? opponents->members_stamp() : 0;
  const uint64_t own_stamp = own != nullptr ? own->members_stamp() : 0;
  // Stamps are never shared by two sides: equal ones mean the same sides
  // with the same members, so the same look-up.
  const target_seen& seen = target_seen_;
  // 0 stands for a missing side. Without the test against 0, two absent sides would match a record
  // made while they were absent.
  if (opponents_stamp != 0 && own_stamp != 0 && seen.id == id && seen.opponents == opponents_stamp &&
      seen.own == own_stamp)
    if (engine::component* kept = seen.found.get()) return static_cast<unit*>(kept);
  return look_up_target(id, own, opponents, own_stamp, opponents_stamp, target_seen_);
}

bool unit::is_in_attack_range(const unit& in_target) const {
  return util_unit_collision::instance().is_collision_horizontal_using_range(this, &in_target, true);
}

// --- guarded state requests ---------------------------------------------------------------

bool unit::set_state_attack() {
  // The kind of attack picks the state: defenders go to DEFENSE, makers to ATTACK_MAKE and the
  // rest to ATTACK. The dead and units without an attack are refused.
  unit_attack_abstract* kind = unit_attack();
  if (is_dead() || kind == nullptr) return false;
  switch (kind->attack_kind()) {
    case unit_attack_abstract::kind::DEFENSE: return set_state(st::DEFENSE);
    case unit_attack_abstract::kind::MAKE: return set_state(st::ATTACK_MAKE);
    default: return set_state(st::ATTACK);
  }
}

// Force gets past a running skill or the flat state, but not past a stun or a unit that cannot be
// hurt.
bool unit::set_state_hurt(bool in_is_force) {
  if (!brain_ || !is_hurt_enable() || is_stun_ing()) return false;
  if (!in_is_force && (brain_->is_skill_ing_state() || is_flat_ing())) return false;
  return set_state(st::HURT);
}

bool unit::set_state_skill() { return brain_ && brain_->set_state_skill(this); }

bool unit::set_state_skill_move(st in_type) {
  if (data() == nullptr) return false;
  // Set before the state request and left set even if that request is refused.
  data()->did_use_skill_ = true;
  return set_state(in_type);
}

}  // namespace ns_unit
