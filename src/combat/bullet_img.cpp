#include "combat/bullet_img.h"

#include <cmath>

#include "combat/bullet_data.h"
#include "combat/bullet_mgr.h"
#include "combat/effect_enum.h"
#include "combat/particle_mgr.h"
#include "engine/game_object.h"
#include "units/unit.h"

namespace ns_bullet {

bool bullet_img::check_rotation(const bullet_data& in_row) {
  return in_row.move_type() == bullet_enum::move_type::CURVE && in_row.shape() != bullet_enum::shape::CIRCLE;
}

float bullet_img::rotation_from_to(const engine::vec3& in_from, const engine::vec3& in_to) {
  return std::atan2(in_to.y - in_from.y, in_to.x - in_from.x) * 57.29578f + 90.0f;
}

engine::vec3 bullet_img::position() const { return owner() != nullptr ? owner()->position() : engine::vec3{}; }

bool bullet_img::init(record_ptr in_record) {
  if (!bullet_abstract::init(std::move(in_record))) return false;
  type_ = bullet_enum::item_type::IMG;
  const std::shared_ptr<bullet_data> found = row();
  if (!found) return false;
  if (found->move_type() == bullet_enum::move_type::CURVE) bullet_move_ = std::make_unique<bullet_move_curve>();
  else bullet_move_ = std::make_unique<bullet_move_linear>();
  return set_info(*found);
}

bool bullet_img::set_data(record_ptr in_record) {
  if (!bullet_abstract::set_data(std::move(in_record))) return false;
  const std::shared_ptr<bullet_data> found = row();
  return found && set_info(*found);
}

bool bullet_img::set_info(const bullet_data& in_row) {
  need_rotation_ = check_rotation(in_row);
  const std::optional<engine::vec3> from = start_point();
  if (!from || !bullet_move_) return false;
  owner()->set_position(*from);
  prev_pos_ = *from;
  const std::optional<engine::vec3> to = dest_point(0.5f);
  const ns_unit::unit* target = bullet_obj_data_->target();
  if (!to || target == nullptr) return false;
  dest_ = *to;
  owner()->set_rotation(rotation_from_to(*from, {target->x(), target->y(), 0.0f}));
  set_scale();
  // A speed of 0 or less has no flight time: the view does not start.
  if (!bullet_move_->set_info(bullet_index_, *from, dest_, bullet_enum::DEFAULT_VEL + in_row.speed_offset()))
    return false;
  return start_flight();
}

bool bullet_img::set_scale() {
  const float s = bullet_mgr::calc_scale(bullet_index_, is_from_boss(), 0.0f);
  owner()->set_local_scale({s, s, 1.0f});
  return true;
}

void bullet_img::start_move() {
  if (!bullet_move_ || did_start_) return;
  did_start_ = true;
  bullet_move_->start_move(owner(), [this] { onArrived(); }, [this] { onUpdated(); });
}

void bullet_img::onUpdated() {
  if (!need_rotation_ || owner() == nullptr) return;
  const engine::vec3 now = owner()->position();
  owner()->set_rotation(rotation_from_to(prev_pos_, now));
  prev_pos_ = now;
}

void bullet_img::onArrived() {
  if (!bullet_obj_data_ || !did_start_) return;
  did_start_ = false;
  stop_tween();
  do_hurt();
  ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::HIT_NORMAL_1, dest_.x, dest_.y,
                                                      0.0f, 1.0f);
  dispatch_complete();
}

void bullet_img::reset() {
  bullet_abstract::reset();
  dest_ = {};
}

void bullet_img::dispose() {
  bullet_abstract::dispose();
  dest_ = {};
  bullet_move_.reset();
}

}  // namespace ns_bullet
