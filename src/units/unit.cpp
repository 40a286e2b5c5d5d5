/*
 * Runs a battle unit's life: making and disposing its parts, changing hp and curse, dying and
 * reviving, choosing its basic state and placing it in the battle. The brain handles states and
 * cooldowns, data() holds the numbers and the view shows them, so a change of hp or curse ends in
 * a gauge refresh. init must come before add_event, since it makes the brain and the view that
 * add_event listens to. Optional hooks in unit_links and unit_view_links let other code step into
 * death and revival.
 */
#include "units/unit.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/util_mgr.h"
#include "units/maker_gift_registry.h"
#include "units/stat_round.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/unit_view_links.h"

namespace ns_unit {

// Afterwards brain_ and view_ are null, and the checks in the other methods turn calls into
// refusals, such as false from set_state and -1 from add_cooltime.
void unit::dispose() {
  ComponentCustomCallback::dispose();
  kill_tween();
  equipment_sub_list_.reset();
  view_.reset();
  if (brain_) brain_->dispose();
  brain_.reset();
  rect_.reset();
}

bool unit::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  if (view_) subscribe_view();
  if (cooltime* timers = brain_ ? brain_->cooltime_list() : nullptr) {
    listen(timers->event_cooltime_end, this, &unit::onCooltimeEnd);
    listen(timers->event_cooltime_1sec_passed, this, &unit::onCooltime1SecPassed);
  }
  return true;
}

// The base undoes every `listen`.
bool unit::remove_event() { return ComponentCustomCallback::remove_event(); }

bool unit::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  // A unit is made once; a reused one passes this check and keeps the brain and view it has.
  // did_init_ is set last, so an init that fails at set_make_info can be tried again, and the
  // checks on brain_ and view_ then keep the parts from the first try.
  if (in_make_data == nullptr || (!in_is_reuse && did_init_)) return false;
  if (!in_is_reuse) {
    init_brain();
    note_gifts();
    const unit_links& links = unit_links::instance();
    if (!view_ && links.make_view) set_view(links.make_view(*this));
    if (!equipment_sub_list_ && links.make_equipment_sub_list)
      equipment_sub_list_ = links.make_equipment_sub_list(*this);
  }
  // After the view is made: a new unit's gauges start hidden too (the lobby's stand at rest).
  if (view_) {
    view_->hide_hp_gauge();
    view_->hide_curse_gauge();
  }
  if (data() == nullptr || !data()->set_make_info(*in_make_data)) return false;
  did_init_ = true;
  return true;
}

bool unit::init_after() { return brain_ && brain_->init_after(this); }

bool unit::init_brain() {
  if (!brain_) brain_ = std::make_unique<brain_abstract<unit>>(this);
  return true;
}

// Every ability or permanent buff this unit is given is noted under its maker.
void unit::note_gifts() {
  if (!brain_) return;
  const auto note = [this](ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id) {
    maker_gift_registry::instance().note(in_maker_team, in_maker_unit_id, this);
  };
  if (brain_->ability_data() != nullptr) brain_->ability_data()->set_maker_note(note);
  if (brain_->stat() != nullptr) brain_->stat()->set_maker_note(note);
}

std::optional<ns_rect::rect_center> unit::take_child_rect(const char* in_name) const {
  if (owner() == nullptr) return std::nullopt;
  engine::game_object* child = owner()->find_child(in_name);
  if (child == nullptr || child->is_destroying()) return std::nullopt;
  std::optional<ns_rect::rect_center> read;
  if (const auto* box = child->get_component<engine::box_collider>())
    read = ns_rect::rect_center(box->center().x, box->center().y, box->size().x, box->size().y);
  // The child is a marker to be read once and goes even when it has no box collider. The
  // is_destroying check above skips one that is already on its way out.
  engine::destroy(child);
  return read;
}

bool unit::set_rect() {
  if (data() == nullptr) return false;
  if (const auto body = take_child_rect("rect")) data()->set_rect(&*body);
  if (const auto attack = take_child_rect("attack_rect")) {
    // Just the height band is kept; x and width become 0. A box centred at (0.3, 0.5) with size
    // (1, 2) is stored with centre (0, 0.5) and size (0, 2).
    const ns_rect::rect_center heights(0.0f, attack->center_y(), 0.0f, attack->height());
    data()->set_attack_rect(&heights);
  }
  if (const auto foot = take_child_rect("btm_rect")) data()->set_btm_rect(&*foot);
  if (view_ && data()->rect()) view_->set_model_rect(*data()->rect());
  return true;
}

bool unit::update_brain(float in_time_elapsed, bool in_need_update_cooltime) {
  return brain_ && brain_->update(in_time_elapsed, in_need_update_cooltime);
}

int32_t unit::add_cooltime(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                           bool in_use_dispatch_1sec_passed, bool in_is_reset_force) {
  if (!brain_) return -1;
  return brain_->add_cooltime(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                              in_is_reset_force);
}

bool unit::set_state(st in_type, st in_check_current_type) {
  if (!brain_) return false;
  return brain_->change_state(static_cast<int>(in_type), static_cast<int>(in_check_current_type)) == 1;
}

bool unit::add_hp(int32_t in_value) {
  if (in_value < 1 || is_dead() || brain_->is_max_hp()) return false;
  brain_->add_hp(in_value);
  return refresh_hp_gauge();
}

bool unit::add_curse(int32_t in_value) {
  if (in_value < 1 || is_dead()) return false;
  data()->set_curse(data()->curse() + in_value);
  // A full curse kills with the death animation, the dead list and the do_before_dead hook all
  // enabled. The result below still tells whether the gauge was refreshed, not whether the unit
  // died.
  if (data()->is_max_curse()) dead(false, true, true);
  return refresh_curse_gauge();
}

bool unit::sub_curse(int32_t in_value) {
  if (in_value < 1 || is_dead()) return false;
  data()->set_curse(data()->curse() - in_value);
  return refresh_curse_gauge();
}

bool unit::reset_curse() {
  if (data() == nullptr) return false;
  data()->reset_curse(0);
  refresh_curse_gauge();
  hide_curse_gauge(false);
  return true;
}

bool unit::dead(bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead) {
  // A unit can count as dead before it has entered a dead state, so a call is refused as a repeat
  // only when both hold.
  if (!brain_ || (is_dead() && (brain_->is_dead_state() || brain_->is_dead_ani_state()))) return false;
  brain_->dead(in_is_enable_dead_list);
  const unit_links& links = unit_links::instance();
  if (in_is_enable_do_before_dead && links.do_before_dead) {
    links.do_before_dead(*this);
    // The hook may bring the unit back. The gauge hiding, tower cleanup and state change below
    // must then be skipped, and false tells the caller that the unit lives on.
    if (!is_dead()) return false;
  }
  if (view_) view_->hide_hp_gauge();
  hide_curse_gauge(false);
  check_tower_destroy();
  data()->reset_tower_info();
  return set_state(in_is_direct ? st::DEAD : st::DEAD_ANI);
}

bool unit::revival(const unit_revival_data& in_revival_data, bool) {
  if (!in_revival_data.is_valid() || data() == nullptr || brain_->ability_data() == nullptr) return false;
  const int32_t max = data()->max_hp();
  // With 100 max hp a ratio of 0.5 gives 50, while 0.004 gives 0.4, which rounds to 0 and is
  // raised to 1.
  const int32_t share = round_half_even_int(in_revival_data.hp_ratio_ * static_cast<float>(max));
  // A share that rounds to 0 would leave the unit alive with no hp.
  data()->set_hp(std::max(1, std::min(share, max)));
  refresh_hp_gauge();
  show_hp_gauge();
  set_base_info_after_revival(in_revival_data);
  reset_opponent_target();
  brain_->ability_data()->reset_after_revival(this);
  const unit_links& links = unit_links::instance();
  if (links.do_after_revival) links.do_after_revival(*this, in_revival_data.invincible_time_);
  const unit_view_links& views = unit_view_links::instance();
  if (views.show_appear_particle) views.show_appear_particle(*this);
  return true;
}

bool unit::set_base_info_after_revival(const unit_revival_data& in_revival_data) {
  if (data() == nullptr) return false;
  // A negative id keeps the present one; the three fields below are overwritten in either case.
  if (in_revival_data.unit_id_ >= 0) data()->id_ = in_revival_data.unit_id_;
  data()->squad_id_ = in_revival_data.squad_id_;
  data()->make_type_ = in_revival_data.make_type_;
  data()->maker_id_ = in_revival_data.maker_id_;
  return true;
}

bool unit::set_basic_state() {
  if (is_dead()) return false;
  const st basic = data()->basic_state_;
  if (basic == st::IDLE_COOLTIME) return set_state(basic);
  if (unit_state_table::is_moving(static_cast<int>(basic))) return set_state_move_internal(basic);
  // This range test leans on the order of the enum: a state added between READY and
  // READY_DEFENSE_MONSTER would be taken as a ready state too.
  if (basic >= st::READY && basic <= st::READY_DEFENSE_MONSTER) return set_state(basic);
  return false;
}

bool unit::set_state_move_internal(st in_move) {
  if (is_dead() || is_hurt_ani_ing()) return false;
  // Stun is tested before dazzle, so a unit under both is sent to the stun state.
  if (is_stun_ing()) return set_state_stun();
  if (is_exist_cooltime(cooltime_enum::BUFF_DAZZLE)) return set_state_dazzle();
  // Already moving: the walk goes on from idle.
  if (!set_state(in_move)) ani_idle(false, true, false);
  return true;
}

bool unit::reset_basic_state(st in_state, bool in_is_change, bool in_is_change_force) {
  if (data() == nullptr) return false;
  st chosen = in_state;
  if (chosen != st::IDLE_COOLTIME) {
    const bool defence = chosen == st::MOVE_DEFENSE_LINE || chosen == st::MOVE_DEFENSE_CRYSTAL ||
                         chosen == st::READY_DEFENSE || chosen == st::READY_DEFENSE_LINE;
    const bool monster_kind = unit_type() == unit_enum::GAME_OBJ || unit_type() == unit_enum::MONSTER;
    // Speed is tested first, so a unit that cannot move gets READY whatever move was asked for. A
    // MONSTER asked for MOVE_DEFENSE_LINE stores READY at speed 0 and MOVE at speed 1.
    if (brain_->move_vel() <= 0.0f) chosen = st::READY;
    else if (defence && monster_kind) chosen = st::MOVE;
  }
  // A short-range unit's defence-line reach belongs to the old basic state.
  if (chosen != data()->basic_state_ && data()->range_type() == unit_enum::range_type::SHORT)
    data()->set_range_offset_add(0.0f);
  data()->basic_state_ = chosen;
  // The new basic state is stored in either case; the flags decide whether the unit acts on it
  // now.
  if (in_is_change && (in_is_change_force || brain_->is_action_enable_state())) set_state_appear();
  return true;
}

bool unit::is_stun_ing() const {
  return is_exist_cooltime(cooltime_enum::BUFF_TIME_STOP) || is_exist_cooltime(cooltime_enum::BUFF_SHOCK) ||
         is_exist_cooltime(cooltime_enum::BUFF_STUN);
}

void unit::set_x(float in_x) {
  if (owner() == nullptr) return;
  engine::vec3 p = owner()->local_position();
  p.x = in_x;
  place_root(p);
}

void unit::set_pos(float in_x, float in_y) {
  if (owner() == nullptr) return;
  place_root({in_x, in_y, refresh_pos_z(in_y)});
}

void unit::place_root(const engine::vec3& in_position) {
  owner()->set_local_position(in_position);
  unit_mgr::instance().refresh_pos_rect(this);
}

void unit::set_z(float in_z) {
  if (owner() == nullptr) return;
  engine::vec3 p = owner()->local_position();
  p.z = in_z;
  // Written directly rather than through place_root, so a change of z alone does not make unit_mgr
  // refresh its rects.
  owner()->set_local_position(p);
}

void unit::set_y(float in_y) {
  if (owner() == nullptr) return;
  engine::vec3 p = owner()->local_position();
  p.y = in_y;
  p.z = refresh_pos_z(in_y);
  place_root(p);
}

float unit::refresh_pos_z(float in_y) const {
  // Depth follows height: y 1.5 gives z 1.5. A SKY unit adds SKY_Z_OFFSET instead and is kept from
  // falling below SKY_Z_MIN.
  if (data() == nullptr || data()->pos_type() != unit_enum::pos_type::SKY) return in_y;
  const float z = in_y + SKY_Z_OFFSET;
  return z < SKY_Z_MIN ? SKY_Z_MIN : z;
}

// rect() and rect_using_attack_rect() fill the same rect_, so a later call to either changes what
// an earlier reference shows; copy the result to keep it. The two differ in the top edge alone: a
// bottom of 1 and a height of 2 give a top of 3.
const ns_rect::rect& unit::fill_rect(float in_height) {
  if (!rect_) rect_.emplace();
  *rect_ = ns_rect::rect(left(), right(), bottom() + in_height, bottom());
  return *rect_;
}

const ns_rect::rect& unit::rect() { return fill_rect(height()); }
const ns_rect::rect& unit::rect_using_attack_rect() { return fill_rect(attack_rect_height()); }

}  // namespace ns_unit
