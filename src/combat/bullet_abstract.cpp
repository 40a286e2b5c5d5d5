/*
 * Carries a projectile through one flight: init or set_data stores the hit record, start_point and
 * dest_point derive the path from it, and start_flight calls the view's start_move at once or
 * after the delay. On arrival do_hurt must come before dispatch_complete, because bullet_list
 * answers completion with reset, which drops the record the attack needs.
 */
#include "combat/bullet_abstract.h"

#include <algorithm>

#include "combat/bullet_data.h"
#include "combat/bullet_mgr.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_mgr.h"
#include "units/util_move.h"

namespace ns_bullet {

bool bullet_abstract::set_bullet_obj_data(record_ptr in_record) {
  if (!in_record) return false;
  // Read before the move empties in_record. reset keeps this copy, so is_same_index still works on
  // a pooled projectile without a record.
  bullet_index_ = in_record->bullet_index();
  bullet_obj_data_ = std::move(in_record);
  return true;
}

void bullet_abstract::reset() {
  bullet_obj_data_.reset();
  did_hurt_ = did_start_ = false;
  // Otherwise a pending wait could call start_move on a projectile that is already pooled.
  delay_.stop();
  stop_tween();
}

void bullet_abstract::dispose() {
  ComponentCustomCallback::dispose();
  stop_tween();
  delay_.stop();
  bullet_obj_data_.reset();
  did_start_ = false;
}

bool bullet_abstract::do_hurt() {
  if (did_hurt_) return false;
  // Set before the attack, so a nested call from inside it returns false.
  did_hurt_ = true;
  return bullet_mgr::instance().attack(bullet_obj_data_.get());
}

void bullet_abstract::show() {
  if (owner() != nullptr) owner()->set_active(true);
}

void bullet_abstract::hide() {
  if (owner() != nullptr) owner()->set_active(false);
}

void bullet_abstract::stop_tween() {
  if (owner() != nullptr) engine::stop_tweens(owner());
}

bool bullet_abstract::is_from_boss() const {
  const ns_unit::unit* from = bullet_obj_data_ ? bullet_obj_data_->from() : nullptr;
  return from != nullptr && ns_unit::unit_mgr::instance().is_boss(from);
}

std::shared_ptr<bullet_data> bullet_abstract::row() const {
  return bullet_obj_data_ ? bullet_mgr::instance().get_data(bullet_obj_data_->bullet_index()) : nullptr;
}

std::optional<engine::vec3> bullet_abstract::start_point() const {
  const ns_unit::unit* from = bullet_obj_data_ ? bullet_obj_data_->from() : nullptr;
  if (from == nullptr || owner() == nullptr) return std::nullopt;
  // A component of exactly 0 counts as not given: start (0, 3) with the attacker at (5, 1)
  // launches from (5, 3).
  const float x = bullet_obj_data_->start_pos_x() != 0.0f ? bullet_obj_data_->start_pos_x() : from->x();
  const float y = bullet_obj_data_->start_pos_y() != 0.0f ? bullet_obj_data_->start_pos_y() : from->y();
  return engine::vec3{x, y, owner()->position().z};
}

std::optional<engine::vec3> bullet_abstract::dest_point(float in_jitter) {
  if (!bullet_obj_data_ || !bullet_obj_data_->target_data().is_valid()) return std::nullopt;
  const ns_unit::unit_target_data& t = bullet_obj_data_->target_data();
  const ns_unit::unit* target = t.target();
  if (target == nullptr) return std::nullopt;
  const util_mgr& random = util_mgr::instance();
  const engine::vec2 c = t.center();
  engine::vec3 point{c.x, c.y, 0.0f};
  const bool is_line = target->unit_type() == ns_unit::unit_enum::GAME_OBJ &&
                       target->index() == ns_unit::util_move::GAME_OBJ_DEFENSE_LINE;
  if (is_line) {
    point.y = random.random_value(t.bottom() + 2.0f, t.top() - 2.0f);
  } else {
    // With centre 4, body 3.8 to 4.2 and a random offset of 0.5, x is 4.5 clamped to 4.2. The max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    point.x = std::clamp(c.x + random.random_value(-in_jitter, in_jitter), t.left(), std::max(t.left(), t.right()));
    point.y = std::clamp(c.y + random.random_value(-in_jitter, in_jitter), t.bottom(), std::max(t.bottom(), t.top()));
  }
  bullet_obj_data_->set_hit_rect(ns_rect::rect_center(c.x, c.y, t.width(), t.height()));
  return point;
}

bool bullet_abstract::start_flight() {
  if (!bullet_obj_data_ || did_start_) return false;
  const float delay = bullet_obj_data_->delay();
  if (delay <= 0.0f) {
    start_move();
    return true;
  }
  // True here means accepted, not yet moving. The kept handle lets reset and dispose cancel the
  // wait.
  delay_ = start_routine(wait_then_move(delay));
  return true;
}

engine::routine bullet_abstract::wait_then_move(float in_delay) {
  co_await engine::wait_seconds(in_delay);
  start_move();
}

}  // namespace ns_bullet
