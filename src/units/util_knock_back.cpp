/*
 * Turns one hit into at most one push. knock_back chooses between the skill route and the normal
 * route, the direction helpers supply the sign, and the unit's view plays the movement to a final
 * x. A forced skill push replaces one that is still running, while a normal push gives way to it.
 * False means no push was started, whether the input was missing or a rule refused it.
 */
#include "units/util_knock_back.h"

#include <algorithm>
#include <cmath>

#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "units/unit.h"
#include "units/util_unit.h"

namespace ns_unit {

namespace {

bool is_cinema_intro() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->current_battle_scene_index_for_party() == ns_scene::scene_enum::STORY_CINEMA_INTRO;
}

bool is_skill_attack(unit_enum::attack_type in_type) {
  return in_type == unit_enum::SKILL || in_type == unit_enum::SKILL_UNABLE_DODGE || in_type == unit_enum::SKILL_DIRECT;
}

}  // namespace

util_knock_back& util_knock_back::instance() {
  static util_knock_back util;
  return util;
}

bool util_knock_back::knock_back(unit* in_unit, const unit* in_from, float in_distance,
                                 unit_enum::attack_type in_attack_type) const {
  if (in_unit == nullptr || is_cinema_intro()) return false;
  if (in_unit->unit_type() == unit_enum::MONSTER_BIG || in_unit->unit_type() == unit_enum::MONSTER_BIG_OBJ) return false;
  // Skill hits push even when they carry no distance, using the default one, and their direction
  // comes from the unit's side rather than from where the attacker stands.
  if (is_skill_attack(in_attack_type)) {
    const float distance = in_distance > 0.0f ? in_distance : unit_enum::DEFAULT_KNOCK_BACK_DISTANCE_USING_SKILL;
    return knock_back_by_skill(in_unit, in_from, distance, true, false);
  }
  if (in_distance > 0.0f) return knock_back_by_skill(in_unit, in_from, in_distance, true, true);
  return knock_back_by_normal_attack(in_unit, in_from);
}

bool util_knock_back::knock_back_by_skill(unit* in_unit, const unit* in_from, float in_distance, bool in_is_force,
                                          bool in_is_dir_by_pos) const {
  if (in_unit == nullptr || in_unit->tower_id() >= 0 || in_distance <= 0.0f) return false;
  unit_view* view = in_unit->view();
  if (view == nullptr || in_unit->stat() == nullptr) return false;
  if (view->is_knock_back_ing()) {
    if (!in_is_force) return false;
    // Stopping comes before model_x is read below, so the new push starts from the place the old
    // one reached. The checks that follow can still refuse the new push.
    view->stop_knock_back();
  }
  if (in_unit->stat()->move_speed() <= 0.0f) return false;
  const float resistance = in_unit->stat()->get_stat_value(stat_enum::RESISTANCE_KNOCK_BACK);
  // Resistance is a fraction of the distance: 0.25 turns a push of 2 into 1.5, and 1 or more
  // leaves nothing to push. Zero or a negative value leaves the distance unchanged.
  const float distance = resistance > 0.0f ? in_distance - resistance * in_distance : in_distance;
  if (distance <= 0.0f) return false;
  const float push = calc_knock_back_distance(in_unit, in_from, distance, in_is_dir_by_pos);
  if (push == 0.0f) return false;
  const float current = view->model_x();
  const float target = util_unit::instance().check_pos_x_exception(current, current + push, in_unit->width_half(),
                                                                   in_unit->team(), true);
  if (target == current) return false;
  // The time follows the distance after resistance, not the corrected target, so a push shortened
  // by the position check keeps its full duration.
  return view->knock_back_skill(target, skill_push_duration(distance));
}

bool util_knock_back::knock_back_by_normal_attack(unit* in_unit, const unit* in_from) const {
  if (in_unit == nullptr || in_unit->view() == nullptr || in_unit->stat() == nullptr) return false;
  unit_view* view = in_unit->view();
  // A walking unit, or one already being pushed, ignores normal hits; resistance is not read on
  // this route.
  if (in_unit->brain()->is_moving_state() || view->is_knock_back_ing() || in_unit->stat()->move_speed() <= 0.0f)
    return false;
  const float push = calc_knock_back_distance(in_unit, in_from, NORMAL_PUSH, true);
  return push != 0.0f && view->knock_back_normal(view->model_x() + push, NORMAL_PUSH_TIME);
}

float util_knock_back::calc_knock_back_distance(const unit* in_unit, const unit* in_from, float in_distance,
                                                bool in_is_dir_by_pos) const {
  switch (find_knock_back_dir(in_unit, in_from, in_is_dir_by_pos)) {
    // The absolute value leaves the sign to the direction alone.
    case unit_enum::dir::RIGHT: return std::fabs(in_distance);
    case unit_enum::dir::LEFT: return -std::fabs(in_distance);
    default: return 0.0f;
  }
}

unit_enum::dir util_knock_back::find_knock_back_dir(const unit* in_unit, const unit* in_from,
                                                    bool in_is_dir_by_pos) const {
  if (in_unit == nullptr) return unit_enum::dir::NONE;
  if (in_is_dir_by_pos) {
    // Without an attacker the unit is pushed against its facing; with one, equal centers count as
    // a push to the right.
    if (in_from == nullptr) return in_unit->target_dir() == unit_enum::dir::RIGHT ? unit_enum::dir::LEFT : unit_enum::dir::RIGHT;
    return in_unit->center_x() < in_from->center_x() ? unit_enum::dir::LEFT : unit_enum::dir::RIGHT;
  }
  if (in_unit->team() == ns_team::team_enum::MY_TEAM) return unit_enum::dir::LEFT;
  if (in_unit->team() == ns_team::team_enum::ENEMY_TEAM) return unit_enum::dir::RIGHT;
  return unit_enum::dir::NONE;
}

float util_knock_back::skill_push_duration(float in_distance) {
  // The clamp keeps the time between 0.1 and 0.5 s. A distance of 1.05 gives t = 0.95 / 1.9 = 0.5,
  // so 0.1 + 0.4 * 0.5 = 0.3 s.
  const float t = std::clamp((in_distance - SKILL_PUSH_SHORT) / (SKILL_PUSH_LONG - SKILL_PUSH_SHORT), 0.0f, 1.0f);
  return SKILL_PUSH_TIME_MIN + SKILL_PUSH_TIME_RANGE * t;
}

}  // namespace ns_unit
