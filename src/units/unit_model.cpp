// The battle unit's view side: animation requests, the model's events,
// facing, showing and the reset to the start of a battle life.
#include <string>

#include "engine/game_object.h"
#include "engine/tween.h"
#include "frame/battle_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "units/unit.h"
#include "units/unit_links.h"
#include "units/util_unit.h"

namespace ns_unit {

namespace {
// Far above the usual orders of 0 and the tower floors, so flying units are drawn over those on
// the ground.
constexpr int32_t SORTING_ORDER_SKY = 100;
constexpr float BOMB_SELF_SCALE = 4.0f;
}

// The previous view is destroyed by this assignment. The new one is subscribed only if the unit
// has already added its events, so that a view given later does not stay unheard.
void unit::set_view(std::unique_ptr<unit_view> in_view) {
  view_ = std::move(in_view);
  if (did_add_event() && view_) subscribe_view();
}

// Needs a view: the pointer is used without a check, and set_view() tests it before calling.
void unit::subscribe_view() {
  listen(view_->event_attack, this, &unit::onAttack);
  listen(view_->event_attack_ani_end, this, &unit::onAttackAniEnd);
  listen(view_->event_skill, this, &unit::onSkill);
  listen(view_->event_skill_ani_end, this, &unit::onSkillAniEnd);
  listen(view_->event_dead_ani_end, this, &unit::onDeadAniEnd);
  listen(view_->event_hurt_ani_end, this, &unit::onHurtAniEnd);
  listen(view_->event_appear_ani_end, this, &unit::onAppearAniEnd);
  listen(view_->event_ani_end, this, &unit::onAniEnd);
  listen(view_->event_pos_reset, this, &unit::onModelObjPosReset);
}

// The common gate for animation requests. Tweens of the model's scale pass through it as well,
// while ani_stop() and ani_resume() do not, so hiding and showing also work on a unit that may not
// move.
bool unit::is_motion_blocked() const { return is_dead() || is_clocking_and_no_motion() || is_bomb_dead_ing(); }

bool unit::play_guarded(const char* in_name, bool in_is_loop, bool in_use_blending) {
  if (!view_ || is_motion_blocked()) return false;
  return view_->play(in_name, in_is_loop, in_use_blending);
}

// Force lifts the motion block but not the need for a view.
bool unit::ani_idle(bool in_is_force, bool in_use_blending, bool) {
  if (!view_ || (!in_is_force && is_motion_blocked())) return false;
  return view_->play("idle", true, in_use_blending);
}

bool unit::ani_stop() {
  if (!view_) return false;
  view_->stop();
  return true;
}

bool unit::ani_resume() {
  if (!view_) return false;
  view_->resume();
  return true;
}

bool unit::model_tween_scale(float in_x, float in_y, float in_z, float in_duration) {
  if (!view_ || is_motion_blocked()) return false;
  view_->tween_scale(in_x, in_y, in_z, in_duration);
  return true;
}

void unit::onAttack(std::vector<engine::vec2> in_bullet_pos_list) {
  // A unit without an attack part fires nothing, yet the steps after an attack still run.
  if (unit_attack_abstract* kind = unit_attack()) kind->attack_start(false, -1, in_bullet_pos_list);
  do_after_attack();
}

void unit::onAttackAniEnd() {
  // During the tutorial the end of the attack only returns the unit to idle and clears the flag.
  // Leaving early keeps its target and state untouched.
  if (is_tuto_ing()) {
    ani_idle(false, true, false);
    data()->is_tuto_ing_ = false;
    return;
  }
  attack_target_reset();
  set_basic_state();
}

void unit::onSkill(int32_t in_value) {
  namespace si = unit_skill_index;
  // The event comes from the animation and may arrive after the unit has left the skill state; it
  // must not start a skill then.
  if (!is_state(st::USE_SKILL)) return;
  const int32_t skill = skill_index();
  const std::optional<unit_skill_facts> facts = brain_abstract<unit>::skill_facts(skill);
  // A skill that starts directly does not wait for this event, so nothing is done and the state is
  // kept.
  if (facts && facts->is_direct_start) return;
  bool done = false;
  if (skill == si::TORNADO_ATTACK) done = set_state_skill_tornado();
  else if (skill == si::RUSH_ATTACK) done = set_state_skill_rush();
  else if (skill == si::FLAT_MOVE_ATTACK) done = set_state_skill_flat_move();
  else {
    // Only the ordinary skills choose their target anew, and only for a positive event value. The
    // three movement skills above set their own state instead.
    if (in_value > 0) refresh_target_unit_skill();
    done = use_skill();
  }
  // A skill that could not start must not leave the unit waiting in USE_SKILL, so it goes back to
  // the basic state.
  if (!done) set_basic_state();
}

void unit::onSkillAniEnd() {
  if (!is_state(st::USE_SKILL) || unit_skill() == nullptr) return;
  // The skill finishes its work while the unit is still in USE_SKILL; the basic state follows
  // afterwards.
  unit_skill()->do_after_skill_ani();
  set_basic_state();
}

void unit::onDeadAniEnd() {
  // The end of the death animation counts only while the unit is in that state, so a late event
  // cannot kill a unit that has been reset.
  if (is_state(st::DEAD_ANI)) set_state_dead();
}

void unit::onAniEnd(std::string in_name) {
  if (is_dead() || in_name.empty()) return;
  // Two animation names carry a meaning: "boom" sets off the explosion, and "drop" puts a fallen
  // unit back to idle and in its place in the tower.
  if (in_name == "boom") {
    explode();
    return;
  }
  if (in_name == "drop") {
    ani_idle(false, false, false);
    reset_tower_pos();
  }
}

void unit::onModelObjPosReset() {
  if (!view_ || owner() == nullptr) return;
  // The offset the model gathered is moved over to the unit: at (2, 1) with an offset of (0.5, 0),
  // the unit ends at (2.5, 1). The tower is put in order afterwards, from the new position.
  const engine::vec2 moved = view_->take_moved_pos();
  set_pos(x() + moved.x, y() + moved.y);
  reset_tower_pos();
}

// Without an opposing side nothing happens at all and the unit stays alive. Otherwise the whole
// opposing side dies first and this unit after it.
bool unit::explode() {
  ns_team::util_team_abstract* other = battle_mgr::instance().get_opponent_util_team(team());
  if (other == nullptr) return false;
  util_unit::instance().dead_all(other);
  dead(true, false, false);
  const unit_links& links = unit_links::instance();
  if (links.show_bomb_effect) links.show_bomb_effect(*this, BOMB_SELF_SCALE);
  return true;
}

bool unit::reset_tower_pos() { return util_unit::instance().reset_tower_pos(this); }

bool unit::check_tower_destroy() { return util_unit::instance().check_tower_destroy(this); }

// False means that nothing changed, which includes a unit already facing the given way.
bool unit::set_dir(unit_enum::dir in_dir, bool in_is_reset) {
  unit_data* record = data();
  if (record == nullptr || in_dir == record->target_dir_) return false;
  // A standing unit is not turned over unless this is a reset, and without a body rectangle there
  // is nothing to flip.
  if ((in_is_reset || move_vel() > 0.0f) && record->rect()) {
    // The flip is measured against the way the model faces by default: a model made facing LEFT is
    // flipped for RIGHT and left as it is for LEFT.
    const bool flip = in_dir != record->default_dir();
    record->set_rect_flip(flip);
    if (view_) view_->set_flip(flip);
  }
  record->target_dir_ = in_dir;
  // Follows the flip, so the model receives the rectangle as it now lies.
  if (view_ && record->rect()) view_->set_model_rect(*record->rect());
  return true;
}

bool unit::reset_dir() {
  using ns_team::team_enum;
  const bool my = team() == team_enum::MY_TEAM;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const bool intro =
      scenes != nullptr && scenes->current_battle_scene_index_for_party() == ns_scene::scene_enum::STORY_CINEMA_INTRO;
  // My team faces right and the other side left; the intro scene swaps them. For my team in the
  // intro both flags are true, so the comparison is false and gives LEFT. Without a scene manager
  // the usual sides apply.
  return set_dir(my != intro ? unit_enum::dir::RIGHT : unit_enum::dir::LEFT, true);
}

bool unit::show(bool) {
  if (owner() == nullptr) return false;
  // The object is made active before its animation is resumed; hide() goes the opposite way and
  // stops the animation first.
  owner()->set_active(true);
  ani_resume();
  ani_idle(false, true, false);
  return true;
}

bool unit::hide(bool) {
  if (owner() == nullptr) return false;
  ani_stop();
  owner()->set_active(false);
  return true;
}

// Having no tween to stop counts as success too, since a count of 0 passes.
bool unit::kill_tween() { return owner() != nullptr && engine::stop_tweens(owner()) >= 0; }

bool unit::reset_sorting_order() {
  if (!view_) return false;
  const unit_data* record = data();
  int32_t order = 0;
  // The floor in a tower comes before the layer, so a flying unit on floor 3 gets order 3 and not
  // 100. A negative floor means that the unit is in no tower.
  if (record != nullptr && record->tower_floor_ >= 0) order = record->tower_floor_;
  else if (record != nullptr && record->pos_type() == unit_enum::pos_type::SKY) order = SORTING_ORDER_SKY;
  view_->set_sorting_order(order);
  return true;
}

void unit::reset_look() {
  data()->is_tuto_ing_ = false;
  // Tweens left from the previous life are stopped before the look is restored, or they could go
  // on changing it afterwards.
  kill_tween();
  reset_cooltime();
  reset_dir();
  if (view_) view_->set_speed(1.0f);
  reset_buff();
  if (view_) view_->reset_model_obj();
  reset_gauge_pos();
  reset_sorting_order();
  unclocking();
  set_hp_gauge_normal();
  hide_curse_gauge(false);
  if (view_) view_->hide_hp_gauge();
}

// Runs in two depths. The light one restores the look and the data and stops there; the detailed
// one also rebuilds stats, health, attack, skill and timers. A unit without a brain or data is
// refused before anything changes, so its life count stays the same.
bool unit::reset(bool in_need_reset_detail) {
  if (!brain_ || data() == nullptr) return false;
  ++life_count_;
  reset_look();
  const unit_links& links = unit_links::instance();
  if (links.berserker_end) links.berserker_end(*this, -1, !in_need_reset_detail);
  if (view_) {
    view_->set_alpha(1.0f);
    // Goes straight to the view and past is_motion_blocked(), which would refuse the idle
    // animation if the unit still counted as dead from its last life.
    view_->play("idle", true, false);
  }
  data()->reset();
  if (!in_need_reset_detail) return true;
  // If the stats cannot be rebuilt, the look and the data have already been reset and the life
  // counted, but did_reset_ is not set by this call.
  if (!reset_stat()) return false;
  brain_->reset_max_use_skill_count();
  reset_hp();
  reset_curse();
  reset_unit_attack();
  reset_unit_skill();
  reset_life_timers();
  // A unit that can change its layer begins each life in the air, whatever layer it ended the last
  // one in.
  if (data()->pos_type_origin() == unit_enum::pos_type::CHANGE) data()->set_pos_type(unit_enum::pos_type::SKY);
  refresh_model_speed();
  // Set last, so the flag stands for a detailed reset that ran to its end.
  data()->did_reset_ = true;
  return true;
}

// Fills the cooltimes for a new life. It uses the brain without a check and so relies on reset()
// having tested it.
bool unit::reset_life_timers() {
  add_skill_cooltime(get_skill_cooltime_first());
  add_attack_cooltime();
  add_ability_cooltime(true);
  brain_->add_target_reset_cooltime(-1.0f);
  check_add_live_cooltime();
  check_add_revival_skill_cooltime();
  return true;
}

}  // namespace ns_unit
