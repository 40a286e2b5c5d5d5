/*
 * Moves units towards a target, back from it, by teleport, or between ground and sky. A normal
 * step asks the collision helper whether the target is already reached, moves along the unit's
 * facing within the limit set by util_unit, then adjusts the height. The horizontal step follows
 * the stored facing and does not look at where the target is, so refresh_target_dir() has to run
 * first for the unit to approach it. Positions and position types live in the units; nothing is
 * kept here.
 */
#include "units/util_unit_move.h"

#include <algorithm>
#include <cmath>

#include "frame/battle_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "frame/util_collision.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_mgr.h"
#include "units/util_unit.h"
#include "units/util_unit_collision.h"

namespace ns_unit {

namespace {

const util_unit_collision& collision() { return util_unit_collision::instance(); }

// GROUND_AND_SKY counts as ground, so such units are held to the ground band as well.
bool is_ground_type(unit_enum::pos_type in_type) {
  return in_type == unit_enum::pos_type::GROUND || in_type == unit_enum::pos_type::GROUND_AND_SKY;
}

}  // namespace

util_unit_move& util_unit_move::instance() {
  static util_unit_move util;
  return util;
}

unit_enum::dir util_unit_move::refresh_target_dir(unit* in_unit, const unit* in_target) const {
  if (in_unit == nullptr || in_unit->data() == nullptr) return unit_enum::dir::NONE;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // In the intro cinema the player's units keep their facing, and NONE tells the caller that no
  // direction was chosen.
  if (scenes != nullptr && scenes->current_battle_scene_index_for_party() == ns_scene::scene_enum::STORY_CINEMA_INTRO &&
      in_unit->team() == ns_team::team_enum::MY_TEAM)
    return unit_enum::dir::NONE;
  if (in_target == nullptr) return in_unit->target_dir();
  // Equal centres give RIGHT.
  const unit_enum::dir wanted = in_target->center_x() < in_unit->center_x() ? unit_enum::dir::LEFT : unit_enum::dir::RIGHT;
  if (wanted != in_unit->target_dir()) in_unit->set_dir(wanted, false);
  return wanted;
}

// Returns true when the target was not yet reached, even if neither axis changed, for instance
// because the crystal line blocked the step and the heights already matched.
bool util_unit_move::move(unit* in_unit, float in_move, const unit* in_target, bool in_need_add_offset) const {
  if (in_unit == nullptr || in_target == nullptr || in_unit == in_target || in_move <= 0.0f) return false;
  // A unit behind its own crystal line is not stopped by a target in range, and its reach counts
  // as 0. A long-range unit therefore walks out onto the field before it can halt to attack.
  const bool behind = util_unit::instance().is_start_pos_x_exception(in_unit->x(), in_unit->width_half(), in_unit->team());
  if (!behind && collision().is_collision_using_range(in_unit, in_target, in_need_add_offset)) return false;
  const float reach = in_need_add_offset && !behind ? in_unit->range_offset() : 0.0f;
  // The axes are handled apart: once the target is within reach horizontally, x stays and just the
  // height is corrected.
  if (!collision().is_collision_horizontal_using_range(in_unit, in_target, reach)) move_x_internal(in_unit, in_move);
  check_move_y(in_unit, in_move, in_target);
  return true;
}

// A null target is accepted and means walking along the facing with no stop condition except the
// crystal line.
bool util_unit_move::move_x(unit* in_unit, float in_move, const unit* in_target, bool in_need_add_offset) const {
  if (in_unit == nullptr || in_unit == in_target || in_move <= 0.0f) return false;
  if (in_target != nullptr &&
      !util_unit::instance().is_start_pos_x_exception(in_unit->x(), in_unit->width_half(), in_unit->team()) &&
      collision().is_collision_horizontal_using_range(in_unit, in_target, in_need_add_offset))
    return false;
  return move_x_internal(in_unit, in_move);
}

bool util_unit_move::move_x_internal(unit* in_unit, float in_move) const {
  if (in_unit == nullptr || in_move <= 0.0f || in_unit->data() == nullptr) return false;
  const float current = in_unit->x();
  const float wanted = in_unit->target_dir() == unit_enum::dir::LEFT ? current - in_move : current + in_move;
  // The start check is off, so a unit behind its own line can walk out freely and just the other
  // side's line limits it.
  const float next =
      util_unit::instance().check_pos_x_exception(current, wanted, in_unit->width_half(), in_unit->team(), false);
  // A unit resting against the line gets its own position back. With the line at 10, a half width
  // of 0.5 and x = 9.5, a step of 0.2 is cut back to 9.5, which is reported as no movement.
  if (next == current) return false;
  in_unit->set_x(next);
  return true;
}

bool util_unit_move::check_move_y(unit* in_unit, float in_move, const unit* in_target) const {
  if (in_unit == nullptr || in_target == nullptr) return false;
  // Vertical movement waits until the centres are close enough. The window grows with the unit's
  // reach, and the minimum keeps it open for units with very little reach.
  const float limit = std::max(MOVE_Y_DISTANCE_MIN, in_unit->range_offset() + MOVE_Y_REACH_ADD);
  if (std::fabs(in_unit->center_x() - in_target->center_x()) > limit) return false;
  if (collision().is_collision_vertical_using_attack_rect(in_unit, in_target)) return false;
  return move_y(in_unit, in_target, in_move);
}

// The step is not shortened to end at the target's y; check_move_y() ends the approach once the
// attack rects overlap. With equal heights the y is still clamped and written, and the result is
// true.
bool util_unit_move::move_y(unit* in_unit, const unit* in_target, float in_move) const {
  if (in_unit == nullptr || in_target == nullptr || in_move <= 0.0f || in_unit->data() == nullptr) return false;
  float y = in_unit->y();
  if (y < in_target->y()) y += in_move;
  else if (y > in_target->y()) y -= in_move;
  // A ground unit following a target in the sky stops at GROUND_Y_MAX.
  if (is_ground_type(in_unit->data()->pos_type())) y = std::clamp(y, GROUND_Y_MIN, GROUND_Y_MAX);
  in_unit->set_y(y);
  return true;
}

bool util_unit_move::move_back_x_to_border(unit* in_unit, float in_move, const unit* in_target) const {
  if (in_unit == nullptr || in_target == nullptr || in_move <= 0.0f || in_unit->data() == nullptr) return false;
  const float shift = in_unit->target_dir() == unit_enum::dir::LEFT ? in_move : -in_move;
  // The unit backs off just while the shifted body still overlaps the target. Facing right with a
  // body from 0 to 1 and a target starting at 0.8, a step of 0.1 is taken and a step of 0.3 is
  // refused as a whole.
  if (!util_collision::is_collision_horizontal(in_unit->left() + shift, in_unit->right() + shift, in_target->left(),
                                               in_target->right()))
    return false;
  in_unit->set_x(in_unit->x() + shift);
  return true;
}

// Long-range units do not adjust their height. Others may, except a ground unit whose target is in
// the sky.
bool util_unit_move::is_enable_move_vertical(const unit* in_unit, const unit* in_target) const {
  if (in_unit == nullptr || in_target == nullptr || in_unit->data() == nullptr || in_target->data() == nullptr)
    return false;
  if (in_unit->data()->range_type() == unit_enum::range_type::LONG) return false;
  if (!is_ground_type(in_unit->data()->pos_type())) return true;
  return in_target->data()->pos_type() != unit_enum::pos_type::SKY;
}

bool util_unit_move::teleport(unit* in_unit, const unit* in_target, float in_range) const {
  if (in_unit == nullptr || in_target == nullptr || in_unit == in_target || in_range <= 0.0f || in_unit->is_dead())
    return false;
  // A target the unit cannot attack, or one it already reaches, is no reason to jump.
  if (unit_mgr::calc_range_type_priority(in_unit, in_target) == static_cast<int>(unit_enum::range_priority::DISABLE) ||
      collision().is_collision_using_range(in_unit, in_target, true))
    return false;
  const unit_enum::dir facing = in_unit->target_dir();
  if (facing != unit_enum::dir::LEFT && facing != unit_enum::dir::RIGHT) return false;
  const bool left = facing == unit_enum::dir::LEFT;
  // The gap runs between the edges that face each other, not between centres, so wide units are
  // measured fairly.
  const float gap = left ? std::fabs(in_unit->left() - in_target->right()) : std::fabs(in_unit->right() - in_target->left());
  if (gap > in_range || gap < TELEPORT_GAP_MIN) return false;
  // The unit lands with its front edge TELEPORT_OVERLAP inside the target, because spans that only
  // touch do not count as a collision.
  const float x = left ? in_target->right() + in_unit->width_half() - TELEPORT_OVERLAP
                       : in_target->left() - in_unit->width_half() + TELEPORT_OVERLAP;
  const float y = util_mgr::instance().random_value(in_target->bottom(),
                                                     in_target->bottom() + in_target->attack_rect_height());
  in_unit->set_pos(x, y);
  return true;
}

// Changes the position type and moves the unit just where its height would not fit. GROUND_AND_SKY
// is refused as a destination.
bool util_unit_move::pos_y_change(unit* in_unit, unit_enum::pos_type in_target_pos_type) const {
  if (in_unit == nullptr || in_unit->is_dead() || in_unit->data() == nullptr) return false;
  unit_data& record = *in_unit->data();
  if (in_target_pos_type == record.pos_type()) return false;
  const util_mgr& random = util_mgr::instance();
  if (in_target_pos_type == unit_enum::pos_type::SKY) {
    // Long-range units are lifted into the sky band; others become SKY at their present height.
    if (record.range_type() == unit_enum::range_type::LONG) in_unit->set_y(random.random_value(SKY_Y_MIN, SKY_Y_MAX));
  } else if (in_target_pos_type == unit_enum::pos_type::GROUND) {
    // A unit already at or below the top of the ground band keeps its y.
    if (in_unit->y() > GROUND_Y_MAX) in_unit->set_y(random.random_value(GROUND_Y_MIN, GROUND_Y_MAX));
  } else {
    return false;
  }
  record.set_pos_type(in_target_pos_type);
  // Who can hit whom depends on the position type, so the unit's own target and those of the whole
  // opposing team are dropped after the new type is stored.
  in_unit->reset_target();
  reset_target_opponent_team(in_unit->team());
  return true;
}

bool util_unit_move::pos_y_change_auto(unit* in_unit) const {
  if (in_unit == nullptr || in_unit->data() == nullptr) return false;
  // GROUND_AND_SKY is not SKY, so such a unit is sent to the sky like a ground unit.
  const bool sky = in_unit->data()->pos_type() == unit_enum::pos_type::SKY;
  return pos_y_change(in_unit, sky ? unit_enum::pos_type::GROUND : unit_enum::pos_type::SKY);
}

bool util_unit_move::reset_target_opponent_team(ns_team::team_enum::team_type in_my_team) const {
  // Any team other than ENEMY_TEAM is treated as the player's side, so its opponent is ENEMY_TEAM.
  const auto other = in_my_team == ns_team::team_enum::ENEMY_TEAM ? ns_team::team_enum::MY_TEAM
                                                                  : ns_team::team_enum::ENEMY_TEAM;
  ns_team::team_abstract* side = battle_mgr::instance().get_team(other);
  if (side == nullptr) return false;
  side->reset_target();
  return true;
}

}  // namespace ns_unit
