#pragma once
// util_unit_collision: overlap questions between two units' body and attack
// spans, with or without the attacker's reach on its facing side. Spans that
// only touch do not overlap; a missing unit never overlaps. Stateless.

namespace ns_unit {

class unit;

class util_unit_collision {
 public:
  static util_unit_collision& instance() {
    static util_unit_collision util;
    return util;
  }

  bool is_collision(const unit* in_src, const unit* in_dest) const;
  // The source's attack span, widened by its reach when asked, against the
  // destination's attack span.
  bool is_collision_using_range(const unit* in_src, const unit* in_dest, bool in_need_add_offset) const;
  bool is_collision_horizontal(const unit* in_src, const unit* in_dest) const;
  bool is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest, bool in_need_add_offset) const;
  bool is_collision_horizontal_using_range(const unit* in_src, const unit* in_dest, float in_range) const;
  bool is_collision_vertical(const unit* in_src, const unit* in_dest) const;
  bool is_collision_vertical_using_attack_rect(const unit* in_src, const unit* in_dest) const;
  static float get_range_offset(float in_offset, bool in_need_add_offset) { return in_need_add_offset ? in_offset : 0.0f; }

 private:
  util_unit_collision() = default;
};

}  // namespace ns_unit
