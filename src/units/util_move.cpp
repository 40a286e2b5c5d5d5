/*
 * Works out one frame's step for a walking unit and leaves the position change to util_unit_move,
 * apart from the placing at a defense line, which sets x here. A walk to a target tries a teleport
 * first, then a normal step, and falls back to the line placing when neither moved the unit. A
 * walk to a line steps first and then tests for arrival.
 */
#include "units/util_move.h"

#include "abilities/ability_enum.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/util_unit_move.h"

namespace ns_unit {

namespace {

using team_type = ns_team::team_enum::team_type;
// Places the unit 0.01 past the exact stopping point, so the arrival test still holds for a placed
// unit instead of depending on float rounding at the edge.
constexpr float PLACE_GAP = 0.01f;

const util_unit_move& mover() { return util_unit_move::instance(); }

// A line the unit walks into from its own side: an enemy facing left, one of
// my units facing right; units of any other side always.
bool faces_line(const unit& in_unit) {
  if (in_unit.team() == team_type::ENEMY_TEAM) return in_unit.target_dir() == unit_enum::dir::LEFT;
  if (in_unit.team() == team_type::MY_TEAM) return in_unit.target_dir() == unit_enum::dir::RIGHT;
  return true;
}

bool is_defense_line(const unit* in_unit) {
  return in_unit != nullptr && in_unit->unit_type() == unit_enum::GAME_OBJ &&
         in_unit->index() == util_move::GAME_OBJ_DEFENSE_LINE;
}

}  // namespace

bool util_move::move(unit* in_unit, unit* in_target, float in_time_elapsed, bool in_need_add_range_offset) const {
  // Checked here as well because move_vel is read before the other overload can test for null.
  if (in_unit == nullptr) return false;
  return move(in_unit, in_target, in_unit->move_vel(), in_time_elapsed, in_need_add_range_offset);
}

bool util_move::move(unit* in_unit, unit* in_target, float in_speed, float in_time_elapsed,
                     bool in_need_add_range_offset) const {
  if (in_unit == nullptr || in_time_elapsed <= 0.0f || in_speed <= 0.0f) return false;
  const float step = in_speed * in_time_elapsed;
  // Without a target the unit walks along its facing, and neither teleport nor line placing is
  // tried.
  if (in_target == nullptr) return mover().move_x_internal(in_unit, step);
  const float teleport_range = get_teleport_range(in_unit);
  if (teleport_range > 0.0f && mover().teleport(in_unit, in_target, teleport_range)) return true;
  if (mover().move(in_unit, step, in_target, in_need_add_range_offset)) return true;
  check_exception_move_normal_to_defense_line(in_unit, in_target, in_need_add_range_offset);
  // Stays false even when the unit was just placed at the line, so the caller sees a unit that has
  // stopped walking.
  return false;
}

float util_move::get_teleport_range(const unit* in_unit) const {
  // A missing brain or ability data gives 0, which move takes as having no teleport.
  if (in_unit == nullptr || in_unit->brain() == nullptr || in_unit->brain()->ability_data() == nullptr) return 0.0f;
  return in_unit->brain()->ability_data()->get_range(static_cast<int32_t>(ns_ability::ability_enum::TELEPORT));
}

bool util_move::move_to_defense_line(unit* in_unit, const unit* in_line, float in_time_elapsed,
                                     float in_add_range) const {
  if (in_unit == nullptr || in_line == nullptr || in_time_elapsed <= 0.0f || in_unit->move_vel() <= 0.0f)
    return false;
  if (!mover().move_x_internal(in_unit, in_unit->move_vel() * in_time_elapsed)) return false;
  // Tested after the step, so a unit that overshot is put back at the line within the same frame.
  // False therefore means either arrived or unable to step.
  return !check_exception_move_to_defense_line(in_unit, in_line, in_add_range);
}

bool util_move::check_exception_move_to_defense_line(unit* in_unit, const unit* in_line, float in_add_range) const {
  if (in_unit == nullptr || in_line == nullptr) return false;
  bool arrived = false;
  float reach = 0.0f;
  if (in_unit->target_dir() == unit_enum::dir::LEFT) {
    // One of my units facing left gets no extra reach, nor does an enemy facing right. For an
    // enemy facing left with its left edge at 2.8, a reach of 1 gives 1.8, which meets a line
    // whose right edge is at 2.
    reach = in_unit->team() != team_type::MY_TEAM ? in_add_range : 0.0f;
    arrived = in_line->right() >= in_unit->left() - reach;
  } else {
    reach = in_unit->team() != team_type::ENEMY_TEAM ? in_add_range : 0.0f;
    arrived = in_unit->right() + reach >= in_line->left();
  }
  // The same reach is passed on so that the placing matches the distance at which arrival was
  // found. Arrival is reported even for a side the placing refuses.
  if (arrived) set_pos_in_front_of_defense_line(in_unit, in_line, reach);
  return arrived;
}

bool util_move::check_exception_move_normal_to_defense_line(unit* in_unit, const unit* in_target,
                                                            bool in_need_add_range_offset) const {
  if (in_unit == nullptr || !is_defense_line(in_target) || !faces_line(*in_unit)) return false;
  return set_pos_in_front_of_defense_line(in_unit, in_target,
                                          in_need_add_range_offset ? in_unit->range_offset() : 0.0f);
}

bool util_move::set_pos_in_front_of_defense_line(unit* in_unit, const unit* in_line, float in_add_range) const {
  if (in_unit == nullptr || in_line == nullptr) return false;
  // The side, not the facing, picks the edge. One of my units with half width 0.5 and range 1, at
  // a line whose left edge is 5, goes to 5 - 0.5 - 1 + 0.01 = 3.51.
  if (in_unit->team() == team_type::ENEMY_TEAM)
    in_unit->set_x(in_line->right() + in_unit->width_half() + in_add_range - PLACE_GAP);
  else if (in_unit->team() == team_type::MY_TEAM)
    in_unit->set_x(in_line->left() - in_unit->width_half() - in_add_range + PLACE_GAP);
  else
    return false;
  return true;
}

unit* util_move::find_own_game_obj(const unit* in_unit, int in_obj_index) {
  if (in_unit == nullptr) return nullptr;
  auto* side = battle_mgr::instance().get_util_team(in_unit->team());
  return side == nullptr ? nullptr : side->get_unit_using_type(unit_enum::GAME_OBJ, in_obj_index, -1);
}

}  // namespace ns_unit
