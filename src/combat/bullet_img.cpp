#include "combat/bullet_img.h"

#include <cmath>

#include "combat/bullet_data.h"
#include "combat/bullet_mgr.h"
#include "combat/effect_enum.h"
#include "combat/particle_mgr.h"
#include "engine/game_object.h"
#include "units/unit.h"

namespace ns_bullet {

namespace {

// The arctangent of t in [-tan(pi/8), tan(pi/8)], about one float step off.
float atan_near_zero(float in_t) {
  const float z = in_t * in_t;
  return (((8.05374449538e-2f * z - 1.38776856032e-1f) * z + 1.99777106478e-1f) * z - 3.33329491539e-1f) * z * in_t +
         in_t;
}

// atan(in_y / in_x) for positive in_x and non-negative in_y, folded into
// [0, tan(pi/8)] where the short polynomial holds. The range is chosen by
// products and the folded ratio made with one division: two divisions in a
// row were most of a flying shot's turn.
float atan_of_ratio(float in_y, float in_x) {
  constexpr float HALF_PI = 1.5707963267948966f, QUARTER_PI = 0.7853981633974483f;
  if (in_y > 2.414213562373095f * in_x) return HALF_PI + atan_near_zero(-in_x / in_y);
  if (in_y > 0.4142135623730950f * in_x) return QUARTER_PI + atan_near_zero((in_y - in_x) / (in_y + in_x));
  return atan_near_zero(in_y / in_x);
}

// atan2 to within 3e-5 degrees once turned to degrees. Every flying shot
// turns along its path each frame, and the library's atan2 cost more than
// the rest of the shot's frame; a vertical or zero difference takes the
// library's exact answer.
float angle_of(float in_y, float in_x) {
  if (in_x == 0.0f) return std::atan2(in_y, in_x);
  const float folded = atan_of_ratio(std::fabs(in_y), std::fabs(in_x));
  const float angle = in_x > 0.0f ? folded : 3.14159265358979f - folded;
  return std::signbit(in_y) ? -angle : angle;
}

}  // namespace

bool bullet_img::check_rotation(const bullet_data& in_row) {
  return in_row.move_type() == bullet_enum::move_type::CURVE && in_row.shape() != bullet_enum::shape::CIRCLE;
}

float bullet_img::rotation_from_to(const engine::vec3& in_from, const engine::vec3& in_to) {
  return angle_of(in_to.y - in_from.y, in_to.x - in_from.x) * 57.29578f + 90.0f;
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
