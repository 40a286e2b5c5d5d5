#include "units/util_unit_collision.h"

#include "frame/util_collision.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

struct span {
  float low, high;
};

// The source's left-right span widened by the range on the side it faces.
span widened(const unit& in_src, float in_range) {
  if (in_src.target_dir() == unit_enum::dir::LEFT) return {in_src.left() - in_range, in_src.right()};
  return {in_src.left(), in_src.right() + in_range};
}

bool overlap(span in_a, span in_b) {
  return util_collision::is_collision_horizontal(in_a.low, in_a.high, in_b.low, in_b.high);
}

}  // namespace

util_unit_collision& util_unit_collision::instance() {
  static util_unit_collision util;
  return util;
}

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
  return overlap({in_src->left(), in_src->right()}, {in_dest->left(), in_dest->right()});
}

bool util_unit_collision::is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest,
                                                              bool in_need_add_offset) const {
  if (in_src == nullptr) return false;
  return is_collision_horizontal_using_range(in_src, in_dest, get_range_offset(in_src->range_offset(), in_need_add_offset));
}

bool util_unit_collision::is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest,
                                                              float in_range) const {
  if (in_src == nullptr || in_dest == nullptr || in_src->data() == nullptr) return false;
  return overlap(widened(*in_src, in_range), {in_dest->left(), in_dest->right()});
}

bool util_unit_collision::is_collision_vertical(const unit* in_src, const unit* in_dest) const {
  if (in_src == nullptr || in_dest == nullptr) return false;
  return util_collision::is_collision_vertical(in_src->top(), in_src->bottom(), in_dest->top(), in_dest->bottom());
}

bool util_unit_collision::is_collision_vertical_using_attack_rect(const unit* in_src, const unit* in_dest) const {
  if (in_src == nullptr || in_dest == nullptr) return false;
  return util_collision::is_collision_vertical(in_src->bottom() + in_src->attack_rect_height(), in_src->bottom(),
                                               in_dest->bottom() + in_dest->attack_rect_height(), in_dest->bottom());
}

}  // namespace ns_unit
