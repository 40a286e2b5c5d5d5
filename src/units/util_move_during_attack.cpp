#include "units/util_move_during_attack.h"

#include <cstdlib>

#include "frame/battle_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "frame/util_collision.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/util_unit_collision.h"
#include "units/world_rect_mgr.h"

namespace ns_unit {

namespace {

constexpr float SKY_Y_MIN = 1.3f, SKY_Y_MAX = 3.0f;
constexpr float GROUND_Y_MIN = -2.0f, GROUND_Y_MAX = 0.6f;

bool is_cinema_intro() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->current_battle_scene_index_for_party() == ns_scene::scene_enum::STORY_CINEMA_INTRO;
}

bool overlaps_body(const unit& in_a, const unit& in_b) { return util_unit_collision::instance().is_collision(&in_a, &in_b); }

bool overlaps_attack_rect_vertically(const unit& in_a, const unit& in_b) {
  return util_unit_collision::instance().is_collision_vertical_using_attack_rect(&in_a, &in_b);
}

// A unit's grid row and column.
struct grid_cell {
  int32_t row;
  int32_t col;
};

grid_cell cell_at(float in_x, float in_y) {
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  return grid_cell{grid.get_row(in_y), grid.get_col(in_x)};
}

grid_cell cell_of(const unit& in_unit) { return cell_at(in_unit.x(), in_unit.y()); }

// A standing teammate with its place and cell, read once for all the walks
// of one step: only the stepping unit moves meanwhile.
struct teammate {
  unit* each;
  float x, y;
  grid_cell cell;
};

// The unit's own cell and the eight around it (every unit shares the one
// cell of a field without grid).
bool is_near_cell(const grid_cell& in_a, const teammate& in_b, bool in_is_own_cell_only) {
  const int32_t rows = std::abs(in_a.row - in_b.cell.row);
  const int32_t cols = std::abs(in_a.col - in_b.cell.col);
  return in_is_own_cell_only ? rows == 0 && cols == 0 : rows <= 1 && cols <= 1;
}

float squared_distance(const unit& in_a, const teammate& in_b) {
  const float dx = in_a.x() - in_b.x, dy = in_a.y() - in_b.y;
  return dx * dx + dy * dy;
}

// Living, standing teammates of the unit, without it, in the side's order.
std::vector<teammate> standing_teammates(const unit& in_unit) {
  std::vector<teammate> found;
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(in_unit.team());
  if (side == nullptr) return found;
  const std::vector<unit*> listed = side->get_unit_list(&in_unit, false, nullptr, -1.0f, true);
  found.reserve(listed.size());
  for (unit* each : listed)
    if (each != nullptr && !each->brain()->is_moving_state()) {
      const float x = each->x(), y = each->y();
      found.push_back(teammate{each, x, y, cell_at(x, y)});
    }
  return found;
}

// The nearest of the teammates passing the test; a later one wins a tie.
template <class F>
unit* nearest_teammate(const unit& in_unit, const std::vector<teammate>& in_teammates, F in_is_candidate) {
  unit* nearest = nullptr;
  float best = 0.0f;
  for (const teammate& each : in_teammates) {
    if (!in_is_candidate(each)) continue;
    const float distance = squared_distance(in_unit, each);
    if (nearest == nullptr || distance <= best) {
      nearest = each.each;
      best = distance;
    }
  }
  return nearest;
}

unit* find_dest(const unit& in_unit, const std::vector<teammate>& in_teammates) {
  const grid_cell own = cell_of(in_unit);
  unit* nearest =
      nearest_teammate(in_unit, in_teammates, [&own](const teammate& in_each) { return is_near_cell(own, in_each, false); });
  if (nearest == nullptr || nearest->data()->is_moving_overlap_ || !overlaps_body(in_unit, *nearest)) return nullptr;
  return nearest;
}

bool is_blocked_vertically(const unit& in_unit, const unit* in_dest, bool in_is_up,
                           const std::vector<teammate>& in_teammates) {
  const grid_cell own = cell_of(in_unit);
  const float y = in_unit.y();
  const unit* nearest = nearest_teammate(in_unit, in_teammates, [&](const teammate& in_each) {
    if (in_each.each == in_dest || !is_near_cell(own, in_each, true)) return false;
    return !(in_is_up ? in_each.y < y : in_each.y > y);
  });
  return nearest != nullptr && overlaps_attack_rect_vertically(in_unit, *nearest);
}

// Steps the unit up or down away from `in_dest`; back where it was when the
// step leaves the field's band, loses a short ground unit its target or
// meets another teammate.
bool move_y(unit& io_unit, const unit& in_dest, float in_move, const unit* in_target,
            const std::vector<teammate>& in_teammates) {
  if (io_unit.data() == nullptr) return false;
  const float old_y = io_unit.y();
  const bool is_up = !(old_y < in_dest.y());
  const float new_y = is_up ? old_y + in_move : old_y - in_move;
  const bool sky = io_unit.data()->pos_type() == unit_enum::pos_type::SKY;
  if (new_y < (sky ? SKY_Y_MIN : GROUND_Y_MIN) || new_y > (sky ? SKY_Y_MAX : GROUND_Y_MAX)) return false;
  io_unit.set_y(new_y);
  const bool short_ground = io_unit.data()->pos_type() == unit_enum::pos_type::GROUND &&
                            io_unit.data()->range_type() == unit_enum::range_type::SHORT;
  const bool loses_target =
      in_target != nullptr && short_ground && !overlaps_attack_rect_vertically(io_unit, *in_target);
  if (loses_target || is_blocked_vertically(io_unit, &in_dest, is_up, in_teammates)) {
    io_unit.set_y(old_y);
    return false;
  }
  return true;
}

}  // namespace

bool util_move_during_attack::reset() {
  time_ = 0.0f;
  target_time_ = util_mgr::instance().random_value(TARGET_TIME_MIN, TARGET_TIME_MAX);
  prev_move_y_dir_ = move_y_dir::NONE;
  return true;
}

bool util_move_during_attack::move(unit* in_unit, unit* in_target, float in_time_elapsed) {
  if (in_unit == nullptr || in_unit->data() == nullptr || in_unit->tower_id() >= 0 || is_cinema_intro()) return false;
  in_unit->data()->is_moving_overlap_ = false;
  time_ += in_time_elapsed;
  if (time_ < target_time_) return false;
  time_ = 0.0f;
  const float step = in_unit->move_vel() * in_time_elapsed;
  if (in_unit->move_vel() <= 0.0f || step == 0.0f) return false;
  move_when_overlap_target(in_unit, in_target, step);
  const bool spread = move_when_overlap_same_team(in_unit, in_target, step);
  in_unit->data()->is_moving_overlap_ = spread;
  if (!spread) prev_move_y_dir_ = move_y_dir::NONE;
  return true;
}

bool util_move_during_attack::move_when_overlap_target(unit* in_unit, const unit* in_target, float in_move) const {
  if (in_unit == nullptr || in_target == nullptr || in_target->brain() == nullptr) return false;
  if (in_target->brain()->is_moving_state()) return false;
  if (in_unit->team() == ns_team::team_enum::ENEMY_TEAM && in_target->target_id() == in_unit->id()) {
    const unit_attack_abstract* kind = in_target->unit_attack();
    if (kind == nullptr || kind->attack_kind() != unit_attack_abstract::kind::DEFENSE) return false;
  }
  const float back = in_unit->target_dir() == unit_enum::dir::LEFT ? in_move : -in_move;
  const float left = in_unit->left() + back, right = in_unit->right() + back;
  if (!util_collision::is_collision_horizontal(left, right, in_target->left(), in_target->right())) return false;
  in_unit->set_x(in_unit->x() + back);
  return true;
}

bool util_move_during_attack::move_when_overlap_same_team(unit* in_unit, const unit* in_target, float in_move) {
  if (in_unit == nullptr || in_unit->team() == ns_team::team_enum::ENEMY_TEAM) return false;
  const std::vector<teammate> teammates = standing_teammates(*in_unit);
  const unit* dest = find_dest(*in_unit, teammates);
  if (dest == nullptr || !move_y(*in_unit, *dest, in_move, in_target, teammates)) return false;
  const move_y_dir dir = in_unit->y() < dest->y() ? move_y_dir::DOWN : move_y_dir::UP;
  if (prev_move_y_dir_ != move_y_dir::NONE && prev_move_y_dir_ != dir) target_time_ = TARGET_TIME_AFTER_DIR_CHANGE;
  prev_move_y_dir_ = dir;
  return true;
}

unit* util_move_during_attack::find_dest_for_move_when_overlap_same_team(const unit* in_unit) const {
  return in_unit != nullptr ? find_dest(*in_unit, standing_teammates(*in_unit)) : nullptr;
}

bool util_move_during_attack::move_y_when_overlap_same_team(unit* in_unit, const unit* in_dest, float in_move,
                                                            const unit* in_target) const {
  if (in_unit == nullptr || in_dest == nullptr) return false;
  return move_y(*in_unit, *in_dest, in_move, in_target, standing_teammates(*in_unit));
}

bool util_move_during_attack::is_collision_vertical_same_team(const unit* in_unit, const unit* in_dest,
                                                              bool in_is_up) const {
  return in_unit != nullptr && is_blocked_vertically(*in_unit, in_dest, in_is_up, standing_teammates(*in_unit));
}

}  // namespace ns_unit
