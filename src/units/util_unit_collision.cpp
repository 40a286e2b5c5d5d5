/*
 * Reduces units to intervals on each axis and lets util_collision compare them. The combined
 * checks need an overlap on both axes and stop at the first that fails. Reach widens just the
 * source, on the side given by its target_dir_, so swapping source and destination can change the
 * answer. Missing units, and a missing data record where reach is needed, give false.
 */
#include "units/util_unit_collision.h"

#include "frame/util_collision.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

struct span {
  float low, high;
};

// The unit's left-right span: the same sums as left() and right(), with the
// position and the record read once.
span body(const unit& in_unit) {
  const float x = in_unit.x();
  const float half = in_unit.width_half();
  return {x - half, x + half};
}

// The source's left-right span widened by the range on the side it faces.
span widened(const unit& in_src, const unit_data& in_src_data, float in_range) {
  const span own = body(in_src);
  // With x = 2, a half width of 0.5 and a range of 3, facing left gives -1.5 to 2.5 and otherwise
  // 1.5 to 5.5. Any direction but LEFT widens to the right, NONE included.
  if (in_src_data.target_dir_ == unit_enum::dir::LEFT) return {own.low - in_range, own.high};
  return {own.low, own.high + in_range};
}

bool overlap(span in_a, span in_b) {
  return util_collision::is_collision_horizontal(in_a.low, in_a.high, in_b.low, in_b.high);
}

}  // namespace

bool util_unit_collision::is_collision(const unit* in_src, const unit* in_dest) const {
  return is_collision_horizontal(in_src, in_dest) && is_collision_vertical(in_src, in_dest);
}

bool util_unit_collision::is_collision_using_range(const unit* in_src, const unit* in_dest,
                                                   bool in_need_add_offset) const {
  if (in_src == nullptr || in_dest == nullptr || in_src->data() == nullptr) return false;
  return is_collision_horizontal_using_range(in_src, in_dest, in_need_add_offset) &&
         is_collision_vertical_using_attack_rect(in_src, in_dest);
}

bool util_unit_collision::is_collision_horizontal(const unit* in_src, const unit* in_dest) const {
  if (in_src == nullptr || in_dest == nullptr) return false;
  return overlap(body(*in_src), body(*in_dest));
}

bool util_unit_collision::is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest,
                                                              bool in_need_add_offset) const {
  // Every attacking unit asks this each frame: the record is read once.
  const unit_data* src_data = in_src != nullptr ? in_src->data() : nullptr;
  if (src_data == nullptr || in_dest == nullptr) return false;
  return overlap(widened(*in_src, *src_data, get_range_offset(src_data->range_offset(), in_need_add_offset)),
                 body(*in_dest));
}

// The type of the third argument picks the overload: a float is used as the range itself, while a
// bool decides whether the source's own range_offset counts.
bool util_unit_collision::is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest,
                                                              float in_range) const {
  const unit_data* src_data = in_src != nullptr ? in_src->data() : nullptr;
  if (src_data == nullptr || in_dest == nullptr) return false;
  return overlap(widened(*in_src, *src_data, in_range), body(*in_dest));
}

bool util_unit_collision::is_collision_vertical(const unit* in_src, const unit* in_dest) const {
  if (in_src == nullptr || in_dest == nullptr) return false;
  return util_collision::is_collision_vertical(in_src->top(), in_src->bottom(), in_dest->top(), in_dest->bottom());
}

// The attack rect rises from the unit's bottom by attack_rect_height(), independent of top(), so
// this can differ from the body check above.
bool util_unit_collision::is_collision_vertical_using_attack_rect(const unit* in_src, const unit* in_dest) const {
  if (in_src == nullptr || in_dest == nullptr) return false;
  return util_collision::is_collision_vertical(in_src->bottom() + in_src->attack_rect_height(), in_src->bottom(),
                                               in_dest->bottom() + in_dest->attack_rect_height(), in_dest->bottom());
}

}  // namespace ns_unit
