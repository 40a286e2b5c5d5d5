#include "units/util_move_during_attack.h"

#include <cstdlib>
#include <vector>

#include "frame/battle_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "frame/util_collision.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/util_unit_collision.h"
#include "units/util_unit_move.h"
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

// Whether the attack spans overlap in y with `in_a` standing at `in_a_y`: a
// step is tried before the unit is put there.
bool overlaps_attack_rect_vertically(const unit& in_a, float in_a_y, const unit& in_b) {
  return util_collision::is_collision_vertical(in_a_y + in_a.attack_rect_height(), in_a_y,
                                               in_b.bottom() + in_b.attack_rect_height(), in_b.bottom());
}

// A unit's grid row and column.
struct grid_cell {
  int32_t row;
  int32_t col;
};

grid_cell cell_of(float in_x, float in_y) {
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  return grid_cell{grid.get_row(in_y), grid.get_col(in_x)};
}
grid_cell cell_of(const unit& in_unit) { return cell_of(in_unit.x(), in_unit.y()); }

// A standing teammate as a walk reads it.
struct teammate {
  unit* each;
  float x, y;
  grid_cell cell;
};
using teammates = std::vector<teammate>;

// Whether the cells are one and the same or next to each other (every unit
// shares the one cell of a field without grid).
bool is_next_cell(const grid_cell& in_a, const grid_cell& in_b) {
  return std::abs(in_a.row - in_b.row) <= 1 && std::abs(in_a.col - in_b.col) <= 1;
}

// The living, standing teammates of the unit in the cell `in_around` and the
// eight about it, in the side's order, into `out`. Every attacking unit of my
// side asks this every 1 to 3 frames: the side gives the units its cell table
// holds about the cell (not the whole side), into storage kept between calls,
// and the place test comes before the state reads.
void gather_near_teammates(const unit& in_unit, const grid_cell& in_around, teammates& out) {
  static std::vector<unit*> units;
  out.clear();
  const ns_team::team_abstract* side = battle_mgr::instance().get_team(in_unit.team());
  if (side == nullptr) return;
  side->get_units_about_cell(in_around.row, in_around.col, units);
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  for (unit* each : units) {
    if (each == nullptr || each == &in_unit) continue;
    const float x = each->x(), y = each->y();
    const int32_t row = grid.get_row(y);
    if (std::abs(row - in_around.row) > 1) continue;
    const int32_t col = grid.get_col(x);
    if (std::abs(col - in_around.col) > 1) continue;
    if (each->is_dead() || each->brain()->is_moving_state()) continue;
    out.push_back(teammate{each, x, y, grid_cell{row, col}});
  }
}

// The near teammates of a step, read once for its walks: only the stepping
// unit moves meanwhile. Kept between steps for its storage.
const teammates& near_teammates(const unit& in_unit, const grid_cell& in_around) {
  static teammates near;
  gather_near_teammates(in_unit, in_around, near);
  return near;
}

// The nearest of the teammates passing the test to (own_x, own_y); a later one wins a tie.
template <class F>
unit* nearest_teammate(float own_x, float own_y, const teammates& in_teammates, F in_is_candidate) {
  unit* nearest = nullptr;
  float best = 0.0f;
  for (const teammate& each : in_teammates) {
    if (!in_is_candidate(each)) continue;
    const float dx = own_x - each.x, dy = own_y - each.y;
    const float distance = dx * dx + dy * dy;
    if (nearest == nullptr || distance <= best) {
      nearest = each.each;
      best = distance;
    }
  }
  return nearest;
}

// The nearest of the teammates around the unit, when it overlaps the unit
// and is not spreading itself.
unit* find_dest(const unit& in_unit, const teammates& in_near) {
  unit* nearest = nearest_teammate(in_unit.x(), in_unit.y(), in_near, [](const teammate&) { return true; });
  if (nearest == nullptr || nearest->data()->is_moving_overlap_ || !overlaps_body(in_unit, *nearest)) return nullptr;
  return nearest;
}

// Whether, with the unit standing at `in_y`, the nearest teammate in its own
// cell on the side it steps to (other than `in_dest`) overlaps its attack
// rectangle vertically. `in_near` holds the teammates around `in_around`; a
// step that left those cells reads the side again.
bool is_blocked_vertically(const unit& in_unit, float in_y, const unit* in_dest, bool in_is_up,
                           const teammates& in_near, const grid_cell& in_around) {
  const float x = in_unit.x();
  const grid_cell own = cell_of(x, in_y);
  static teammates moved_far;
  const bool left_around = !is_next_cell(own, in_around);
  if (left_around) gather_near_teammates(in_unit, own, moved_far);
  const teammates& around = left_around ? moved_far : in_near;
  const unit* nearest = nearest_teammate(x, in_y, around, [&](const teammate& in_each) {
    if (in_each.each == in_dest || in_each.cell.row != own.row || in_each.cell.col != own.col) return false;
    return !(in_is_up ? in_each.y < in_y : in_each.y > in_y);
  });
  return nearest != nullptr && overlaps_attack_rect_vertically(in_unit, in_y, *nearest);
}

// Steps the unit up or down away from `in_dest`; it stays where it is when
// the step would leave the field's band, lose a short ground unit its target
// or meet another teammate (tried at the new y before the unit goes there).
bool move_y(unit& io_unit, const unit& in_dest, float in_move, const unit* in_target, const teammates& in_near,
            const grid_cell& in_around) {
  if (io_unit.data() == nullptr) return false;
  const float old_y = io_unit.y();
  const bool is_up = !(old_y < in_dest.y());
  const float new_y = is_up ? old_y + in_move : old_y - in_move;
  const bool sky = io_unit.data()->pos_type() == unit_enum::pos_type::SKY;
  if (new_y < (sky ? SKY_Y_MIN : GROUND_Y_MIN) || new_y > (sky ? SKY_Y_MAX : GROUND_Y_MAX)) return false;
  const bool short_ground = io_unit.data()->pos_type() == unit_enum::pos_type::GROUND &&
                            io_unit.data()->range_type() == unit_enum::range_type::SHORT;
  const bool loses_target =
      in_target != nullptr && short_ground && !overlaps_attack_rect_vertically(io_unit, new_y, *in_target);
  if (loses_target || is_blocked_vertically(io_unit, new_y, &in_dest, is_up, in_near, in_around)) return false;
  io_unit.set_y(new_y);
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
  return util_unit_move::instance().move_back_x_to_border(in_unit, in_move, in_target);
}

bool util_move_during_attack::move_when_overlap_same_team(unit* in_unit, const unit* in_target, float in_move) {
  if (in_unit == nullptr || in_unit->team() == ns_team::team_enum::ENEMY_TEAM) return false;
  const grid_cell around = cell_of(*in_unit);
  const teammates& near = near_teammates(*in_unit, around);
  const unit* dest = find_dest(*in_unit, near);
  if (dest == nullptr || !move_y(*in_unit, *dest, in_move, in_target, near, around)) return false;
  const move_y_dir dir = in_unit->y() < dest->y() ? move_y_dir::DOWN : move_y_dir::UP;
  if (prev_move_y_dir_ != move_y_dir::NONE && prev_move_y_dir_ != dir) target_time_ = TARGET_TIME_AFTER_DIR_CHANGE;
  prev_move_y_dir_ = dir;
  return true;
}

unit* util_move_during_attack::find_dest_for_move_when_overlap_same_team(const unit* in_unit) const {
  return in_unit != nullptr ? find_dest(*in_unit, near_teammates(*in_unit, cell_of(*in_unit))) : nullptr;
}

bool util_move_during_attack::move_y_when_overlap_same_team(unit* in_unit, const unit* in_dest, float in_move,
                                                            const unit* in_target) const {
  if (in_unit == nullptr || in_dest == nullptr) return false;
  const grid_cell around = cell_of(*in_unit);
  return move_y(*in_unit, *in_dest, in_move, in_target, near_teammates(*in_unit, around), around);
}

bool util_move_during_attack::is_collision_vertical_same_team(const unit* in_unit, const unit* in_dest,
                                                              bool in_is_up) const {
  if (in_unit == nullptr) return false;
  const grid_cell around = cell_of(*in_unit);
  return is_blocked_vertically(*in_unit, in_unit->y(), in_dest, in_is_up, near_teammates(*in_unit, around), around);
}

}  // namespace ns_unit
