#include "units/util_move_during_attack.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/ref.h"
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

// Every attacking unit asks it every frame. The intro is a story scene, which
// the player sees as loaded whatever popup shows, so the loaded index
// answers without asking the select popups.
bool is_cinema_intro() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->current_origin_scene_index() == ns_scene::scene_enum::STORY_CINEMA_INTRO &&
         scenes->is_current_scene_battle();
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
  bool operator==(const grid_cell&) const = default;
};

grid_cell cell_of(float in_x, float in_y) {
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  return grid_cell{grid.get_row(in_y), grid.get_col(in_x)};
}

// A standing teammate as a walk reads it. Made unset: a gather sizes its
// storage for every unit of the cells read, then writes the ones it keeps
// (in a crowd, filling the storage with zeros first cost as much as the
// copying).
struct teammate {
  teammate() {}
  teammate(unit* in_each, float in_x, float in_y) : each(in_each), x(in_x), y(in_y) {}
  unit* each;
  float x, y;
};
using teammates = std::vector<teammate>;

// Cells about a unit's own as a mask: bit (row offset + 1) * 3 + column
// offset + 1 for offsets -1 to 1.
using cell_mask = uint16_t;
constexpr cell_mask OWN_CELL = 1u << 4;
constexpr cell_mask ALL_CELLS = 0x1FF;
constexpr cell_mask bit_of(int32_t in_row_offset, int32_t in_col_offset) {
  return static_cast<cell_mask>(1u << ((in_row_offset + 1) * 3 + in_col_offset + 1));
}

// The cells of `in_cells` about `in_around` that lie in the grid, as
// indices into `out`; their count.
using cell_list = std::array<int32_t, 9>;
size_t cells_about(const grid_cell& in_around, cell_mask in_cells, cell_list& out) {
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  const int32_t cols = grid.max_col();
  // Most reads are of the own cell alone.
  if (in_cells == OWN_CELL) {
    const bool inside = in_around.row >= 0 && in_around.row < grid.max_row() && in_around.col >= 0 && in_around.col < cols;
    if (inside) out[0] = in_around.col + in_around.row * cols;
    return inside ? 1 : 0;
  }
  // Only the asked cells are visited (mostly two or three of the nine), in
  // the mask's order: rows, then columns.
  size_t count = 0;
  for (unsigned bits = in_cells & ALL_CELLS; bits != 0; bits &= bits - 1) {
    const int32_t bit = std::countr_zero(bits);
    const int32_t row = in_around.row + bit / 3 - 1, col = in_around.col + bit % 3 - 1;
    if (row >= 0 && row < grid.max_row() && col >= 0 && col < cols) out[count++] = col + row * cols;
  }
  return count;
}

// The unit's side, through which its teammates are read; null outside a battle.
const ns_team::team_abstract* side_of(const unit& in_unit) { return battle_mgr::instance().get_team(in_unit.team()); }

// The teammates of the unit in the cells of `in_cells` about `in_around`, in
// the side's order, into `out`; whether each lives and stands is asked only of
// those near enough to be chosen (`nearest_teammate`). Every attacking unit of
// my side asks this every 1 to 3 frames: the side gives the units its cell
// table holds in those cells (a side without one its whole side: every unit
// shares the one cell of a field without grid), into storage kept between
// calls, and the teammates are written in place rather than appended. Only
// the units of a side without a true table have their places tested (in a
// crowd the tests cost more than the rest of the gather).
void gather_teammates(const ns_team::team_abstract* in_side, const unit& in_unit, const grid_cell& in_around,
                      cell_mask in_cells, teammates& out) {
  static std::vector<unit*> units;
  out.clear();
  if (in_side == nullptr) return;
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  cell_list cells{};
  const size_t cell_count = cells_about(in_around, in_cells, cells);
  const bool exact = in_side->get_units_in_cells(std::span<const int32_t>(cells.data(), cell_count), units);
  out.resize(units.size());
  teammate* to = out.data();
  for (unit* each : units) {
    if (each == nullptr || each == &in_unit) continue;
    const float x = each->x(), y = each->y();
    if (!exact) {
      const int32_t row = grid.get_row(y) - in_around.row;
      if (std::abs(row) > 1) continue;
      const int32_t col = grid.get_col(x) - in_around.col;
      if (std::abs(col) > 1 || (in_cells & bit_of(row, col)) == 0) continue;
    }
    *to++ = teammate{each, x, y};
  }
  out.resize(static_cast<size_t>(to - out.data()));
}

float distance_to(float in_x, float in_y, const teammate& in_each) {
  const float dx = in_x - in_each.x, dy = in_y - in_each.y;
  return dx * dx + dy * dy;
}

// A nearest teammate and its squared distance; none when nothing passed.
struct nearest_found {
  unit* each = nullptr;
  float distance = std::numeric_limits<float>::infinity();
};

bool is_standing(const unit& in_each) { return !in_each.is_dead() && !in_each.brain()->is_moving_state(); }

// The nearest of the living, standing teammates passing the test to (own_x,
// own_y); a later one wins a tie. The distance is compared first: reading a
// unit's state costs more than its place, and most teammates of a crowd are
// farther than the nearest found so far.
template <class F>
nearest_found nearest_teammate(float own_x, float own_y, const teammates& in_teammates, F in_is_candidate) {
  nearest_found nearest;
  for (const teammate& each : in_teammates) {
    const float distance = distance_to(own_x, own_y, each);
    if (nearest.each != nullptr && !(distance <= nearest.distance)) continue;
    if (!is_standing(*each.each) || !in_is_candidate(each)) continue;
    nearest = {each.each, distance};
  }
  return nearest;
}

// The least squared distance from (x, y) in the cell `in_own` to any place of
// the cell beside it at the offsets (cells one unit square, rows counted down
// from the field's top), a little short so that rounding never leaves out a
// cell that could hold the nearest teammate.
float least_distance_to_cell(float in_x, float in_y, const grid_cell& in_own, int32_t in_row_offset,
                             int32_t in_col_offset) {
  constexpr float SLACK = 1e-3f;
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  const float own_left = grid.world_pos_left() + static_cast<float>(in_own.col);
  const float own_top = grid.world_pos_top() - static_cast<float>(in_own.row);
  float gap_x = 0.0f, gap_y = 0.0f;
  if (in_col_offset < 0) gap_x = in_x - own_left;
  if (in_col_offset > 0) gap_x = own_left + 1.0f - in_x;
  if (in_row_offset < 0) gap_y = own_top - in_y;
  if (in_row_offset > 0) gap_y = in_y - (own_top - 1.0f);
  gap_x = std::max(0.0f, gap_x - SLACK);
  gap_y = std::max(0.0f, gap_y - SLACK);
  return gap_x * gap_x + gap_y * gap_y;
}

// The teammates of a stepping unit's own cell as find_dest read them: the
// blocking test of the same step reuses them while the step stays in that
// cell (only the stepping unit moves meanwhile).
struct own_cell_read {
  const unit* of = nullptr;
  grid_cell cell{};
  teammates list;
};
own_cell_read& last_own_cell_read() {
  static own_cell_read read;
  return read;
}

// The grid as a kept search saw it: another grid reads other cells.
struct grid_shape {
  int32_t rows = 0, cols = 0;
  float left = 0.0f, top = 0.0f;
  bool operator==(const grid_shape&) const = default;
};
grid_shape shape_of(const logic::world_rect_mgr& in_grid) {
  return {in_grid.max_row(), in_grid.max_col(), in_grid.world_pos_left(), in_grid.world_pos_top()};
}

// A search's nearest teammate (or none) from (x, y), with the stamp of the
// nine cells about the unit's cell when it was read.
struct kept_search {
  ns_team::cells_stamp stamp;
  float x = 0.0f, y = 0.0f;
  engine::ref<unit> found;
  bool found_none = false;
};

}  // namespace

// A unit's last searches, kept while nothing in the cells about it changed.
struct spread_memo {
  const ns_team::team_abstract* side = nullptr;
  grid_shape shape;
  kept_search dest;
  kept_search blocking;
  const unit* blocking_dest = nullptr;
  bool blocking_up = false;
  // The nine cells about the cell of the last step, which a unit mostly keeps.
  std::optional<grid_cell> cells_of;
  cell_list cells{};
  size_t cell_count = 0;
};

namespace {

// A spreading step's reads: the unit's memo and the stamp of the nine cells
// about its cell at the step's start (nothing kept without either).
struct step_reads {
  spread_memo* memo = nullptr;
  ns_team::cells_stamp stamp;
  grid_cell around{};
  // The blocking test may reuse find_dest's read of the own cell.
  bool may_reuse_own_cell = false;
};

// The reads of a step of the unit at (x, y) in `in_around`; a memo kept for
// another side or grid is dropped.
step_reads reads_of_step(spread_memo* io_memo, const ns_team::team_abstract* in_side, const grid_cell& in_around) {
  step_reads reads{io_memo, {}, in_around, true};
  if (io_memo == nullptr || in_side == nullptr) return reads;
  const grid_shape shape = shape_of(logic::world_rect_mgr::instance());
  if (io_memo->side != in_side || !(io_memo->shape == shape)) {
    *io_memo = spread_memo{};
    io_memo->side = in_side;
    io_memo->shape = shape;
  }
  if (io_memo->cells_of != in_around) {
    io_memo->cell_count = cells_about(in_around, ALL_CELLS, io_memo->cells);
    io_memo->cells_of = in_around;
  }
  reads.stamp = in_side->get_cells_stamp(std::span<const int32_t>(io_memo->cells.data(), io_memo->cell_count));
  return reads;
}

// The kept nearest from (x, y) into `out` when it still holds: the same
// stamp, and the teammate found then still stands (one that stopped may
// leave another nearest; one that started touched its cell).
bool kept_nearest(const kept_search& in_kept, const ns_team::cells_stamp& in_stamp, float in_x, float in_y,
                  unit*& out) {
  if (in_stamp.cells == 0 || !(in_kept.stamp == in_stamp) || in_kept.x != in_x || in_kept.y != in_y) return false;
  if (in_kept.found_none) {
    out = nullptr;
    return true;
  }
  unit* found = in_kept.found.get();
  if (found == nullptr || !is_standing(*found)) return false;
  out = found;
  return true;
}

void keep_nearest(kept_search& out_kept, const ns_team::cells_stamp& in_stamp, float in_x, float in_y, unit* in_found) {
  if (in_stamp.cells == 0) return;
  out_kept.stamp = in_stamp;
  out_kept.x = in_x;
  out_kept.y = in_y;
  out_kept.found = engine::ref<unit>(in_found);
  out_kept.found_none = in_found == nullptr;
}

// The nearest standing teammate in the unit's cell and the eight about it.
// The unit's own cell is read first; a cell about it that lies farther than
// the nearest found there can hold neither the nearest nor a tie and is not
// read (in a crowd one or two cells instead of nine). The nearest of the
// other cells read wins when strictly nearer; an exact tie between the two
// reads is settled by the side's order over both.
unit* nearest_about(const unit& in_unit, float x, float y, const ns_team::team_abstract* in_side, const grid_cell& in_around) {
  static teammates others;
  own_cell_read& read = last_own_cell_read();
  const teammates& own = read.list;
  const auto all = [](const teammate&) { return true; };
  if (logic::world_rect_mgr::instance().max_col() < 1) {
    gather_teammates(in_side, in_unit, in_around, ALL_CELLS, others);
    return nearest_teammate(x, y, others, all).each;
  }
  gather_teammates(in_side, in_unit, in_around, OWN_CELL, read.list);
  read.of = &in_unit;
  read.cell = in_around;
  nearest_found nearest = nearest_teammate(x, y, own, all);
  cell_mask cells = 0;
  for (int32_t row = -1; row <= 1; ++row)
    for (int32_t col = -1; col <= 1; ++col)
      if ((row != 0 || col != 0) && !(least_distance_to_cell(x, y, in_around, row, col) > nearest.distance))
        cells |= bit_of(row, col);
  if (cells == 0) return nearest.each;
  gather_teammates(in_side, in_unit, in_around, cells, others);
  const nearest_found other = nearest_teammate(x, y, others, all);
  if (other.each != nullptr && (nearest.each == nullptr || other.distance < nearest.distance)) return other.each;
  if (other.each != nullptr && other.distance == nearest.distance) {
    gather_teammates(in_side, in_unit, in_around, cells | OWN_CELL, others);
    return nearest_teammate(x, y, others, all).each;
  }
  return nearest.each;
}

// The nearest standing teammate about the unit when it overlaps the unit and
// is not spreading itself; null otherwise. With a memo, a search whose cells
// did not change since is not made again.
unit* find_dest(const unit& in_unit, step_reads& io_reads) {
  last_own_cell_read().of = nullptr;
  const float x = in_unit.x(), y = in_unit.y();
  const ns_team::team_abstract* side = side_of(in_unit);
  io_reads = reads_of_step(io_reads.memo, side, cell_of(x, y));
  unit* dest = nullptr;
  if (io_reads.memo == nullptr || !kept_nearest(io_reads.memo->dest, io_reads.stamp, x, y, dest)) {
    dest = nearest_about(in_unit, x, y, side, io_reads.around);
    if (io_reads.memo != nullptr) keep_nearest(io_reads.memo->dest, io_reads.stamp, x, y, dest);
  }
  if (dest == nullptr || dest->data()->is_moving_overlap_ || !overlaps_body(in_unit, *dest)) return nullptr;
  return dest;
}

// The nearest standing teammate in `in_cell`, the own cell of the unit
// standing at (x, in_y), on the side it steps to, other than `in_dest`. Only
// that cell is read, or within one step the read find_dest made of it.
unit* nearest_blocking(const unit& in_unit, float x, float in_y, const grid_cell& in_cell, const unit* in_dest,
                       bool in_is_up, bool in_may_reuse) {
  static teammates fresh;
  const own_cell_read& read = last_own_cell_read();
  const bool reuse = in_may_reuse && read.of == &in_unit && read.cell == in_cell;
  if (!reuse) gather_teammates(side_of(in_unit), in_unit, in_cell, OWN_CELL, fresh);
  const teammates& own = reuse ? read.list : fresh;
  return nearest_teammate(x, in_y, own, [&](const teammate& in_each) {
           if (in_each.each == in_dest) return false;
           return !(in_is_up ? in_each.y < in_y : in_each.y > in_y);
         }).each;
}

// Whether, with the unit standing at `in_y`, that nearest teammate overlaps
// its attack rectangle vertically. The memo serves while the cell read lies
// among the nine the step's stamp covers.
bool is_blocked_vertically(const unit& in_unit, float in_y, const unit* in_dest, bool in_is_up, const step_reads& in_reads) {
  const float x = in_unit.x();
  spread_memo* memo = in_reads.memo;
  const grid_cell cell = cell_of(x, in_y);
  const bool covered = memo != nullptr && std::abs(cell.row - in_reads.around.row) <= 1 &&
                       std::abs(cell.col - in_reads.around.col) <= 1;
  const bool same_ask = covered && memo->blocking_dest == in_dest && memo->blocking_up == in_is_up;
  unit* nearest = nullptr;
  if (!same_ask || !kept_nearest(memo->blocking, in_reads.stamp, x, in_y, nearest)) {
    nearest = nearest_blocking(in_unit, x, in_y, cell, in_dest, in_is_up, in_reads.may_reuse_own_cell);
    if (covered) {
      keep_nearest(memo->blocking, in_reads.stamp, x, in_y, nearest);
      memo->blocking_dest = in_dest;
      memo->blocking_up = in_is_up;
    }
  }
  return nearest != nullptr && overlaps_attack_rect_vertically(in_unit, in_y, *nearest);
}

// Steps the unit up or down away from `in_dest`; it stays where it is when
// the step would leave the field's band, lose a short ground unit its target
// or meet another teammate (tried at the new y before the unit goes there).
bool move_y(unit& io_unit, const unit& in_dest, float in_move, const unit* in_target, const step_reads& in_reads) {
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
  if (loses_target || is_blocked_vertically(io_unit, new_y, &in_dest, is_up, in_reads)) return false;
  io_unit.set_y(new_y);
  return true;
}

}  // namespace

util_move_during_attack::util_move_during_attack() : memo_(std::make_unique<spread_memo>()) {}
util_move_during_attack::~util_move_during_attack() = default;

bool util_move_during_attack::reset() {
  *memo_ = spread_memo{};
  time_ = 0.0f;
  target_time_ = util_mgr::instance().random_value(TARGET_TIME_MIN, TARGET_TIME_MAX);
  prev_move_y_dir_ = move_y_dir::NONE;
  return true;
}

bool util_move_during_attack::move(unit* in_unit, unit* in_target, float in_time_elapsed) {
  // Every attacking unit's frame: its record is read once (the stores below
  // would make the compiler read it again through the unit each time).
  unit_data* record = in_unit != nullptr ? in_unit->data() : nullptr;
  if (record == nullptr || record->tower_id_ >= 0 || is_cinema_intro()) return false;
  record->is_moving_overlap_ = false;
  time_ += in_time_elapsed;
  if (time_ < target_time_) return false;
  time_ = 0.0f;
  return step(*in_unit, *record, in_target, in_time_elapsed);
}

// Out of line: half the calls end before the step, and its spilled
// registers would be saved and restored on every call.
[[gnu::noinline]] bool util_move_during_attack::step(unit& io_unit, unit_data& io_record, unit* in_target,
                                                     float in_time_elapsed) {
  const float speed = io_unit.move_vel();
  const float distance = speed * in_time_elapsed;
  if (speed <= 0.0f || distance == 0.0f) return false;
  move_when_overlap_target(&io_unit, in_target, distance);
  const bool spread = move_when_overlap_same_team(&io_unit, in_target, distance);
  io_record.is_moving_overlap_ = spread;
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
  step_reads reads;
  reads.memo = memo_.get();
  const unit* dest = find_dest(*in_unit, reads);
  if (dest == nullptr || !move_y(*in_unit, *dest, in_move, in_target, reads)) return false;
  const move_y_dir dir = in_unit->y() < dest->y() ? move_y_dir::DOWN : move_y_dir::UP;
  if (prev_move_y_dir_ != move_y_dir::NONE && prev_move_y_dir_ != dir) target_time_ = TARGET_TIME_AFTER_DIR_CHANGE;
  prev_move_y_dir_ = dir;
  return true;
}

unit* util_move_during_attack::find_dest_for_move_when_overlap_same_team(const unit* in_unit) const {
  step_reads reads;
  return in_unit != nullptr ? find_dest(*in_unit, reads) : nullptr;
}

bool util_move_during_attack::move_y_when_overlap_same_team(unit* in_unit, const unit* in_dest, float in_move,
                                                            const unit* in_target) const {
  if (in_unit == nullptr || in_dest == nullptr) return false;
  return move_y(*in_unit, *in_dest, in_move, in_target, step_reads{});
}

bool util_move_during_attack::is_collision_vertical_same_team(const unit* in_unit, const unit* in_dest,
                                                              bool in_is_up) const {
  if (in_unit == nullptr) return false;
  return is_blocked_vertically(*in_unit, in_unit->y(), in_dest, in_is_up, step_reads{});
}

}  // namespace ns_unit
