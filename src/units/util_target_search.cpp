/*
 * Chooses targets by grid cell for a searching unit and keeps no state between calls. ring_search
 * and column_sweep grow outwards from the unit's cell: they collect attackable opponents batch by
 * batch through gather_block and pass each batch to nearest_in_list, so the first batch that
 * yields a unit ends the search. find_target_dir instead walks the opposing side once, reduces it
 * to a span of columns and compares that span with the unit's own column. apply_defense_line is a
 * separate step for a target already chosen, which it may keep, swap for the defense line or drop.
 */
#include "units/util_target_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/game_obj_kinds.h"
#include "units/unit.h"
#include "units/util_move.h"
#include "units/world_rect_mgr.h"

namespace ns_unit {

namespace {

using team_type = ns_team::team_enum::team_type;
constexpr int TEAM_BATTLE_DEFENSE = 1;

const logic::world_rect_mgr& grid() { return logic::world_rect_mgr::instance(); }

// The side is looked up from team_for_find_target(), not team(). The result can be null, which
// find_target_dir checks for.
ns_team::util_team_abstract* opponents_of(const unit* in_unit) {
  return battle_mgr::instance().get_opponent_util_team(static_cast<team_type>(in_unit->team_for_find_target()));
}

// The defense line and the defense towers stay targets behind the line.
bool is_line_or_tower(const unit* in_unit) {
  return game_obj::game_obj_kinds::is_defense_line(in_unit) || game_obj::game_obj_kinds::is_defense_tower(in_unit);
}

}  // namespace

// The lower score wins, and on equal scores the lower hp: at score 0.5, a candidate with 80 hp
// replaces one with 100. A tie in both keeps the earlier unit, so list order decides last.
bool util_target_search::is_enable_change_target(const unit* in_best, float in_best_score, int32_t in_hp,
                                                 float in_score) {
  if (in_best == nullptr || in_score < in_best_score) return true;
  return in_score == in_best_score && in_hp < in_best->hp();
}

unit* util_target_search::nearest_in_list(const unit* in_unit, const std::vector<unit*>& in_list,
                                          bool in_is_check_row, bool in_use_row_origin) {
  if (in_list.empty()) return nullptr;
  // A lone entry is returned before any filter or cell lookup, so even a MONSTER_BIG, which the
  // loop below skips, can come back from a list of one.
  if (in_list.size() == 1) return in_list.front();
  if (in_unit == nullptr || in_unit->data() == nullptr) return nullptr;
  const auto& cell = in_unit->data()->pos_rect_info();
  const auto& origin = in_unit->data()->pos_rect_info_origin();
  if (!cell || (in_use_row_origin && !origin)) return nullptr;
  // The reference row affects the score only when in_is_check_row is set; the column always comes
  // from the current cell.
  const int32_t ref_row = in_use_row_origin ? origin->row() : cell->row();
  unit* best = nullptr;
  float best_score = 0.0f;
  for (unit* candidate : in_list) {
    if (candidate == nullptr || candidate == in_unit || candidate->unit_type() == unit_enum::MONSTER_BIG ||
        candidate->data() == nullptr || !candidate->data()->pos_rect_info())
      continue;
    const auto& at = *candidate->data()->pos_rect_info();
    // From column 10, row 3, a candidate at column 14, row 3 scores 0.25 * 4 = 1 and one at column
    // 10, row 5 scores 2, so the first wins. Without the row check the second scores 0 and wins.
    const float score = cell_score(cell->col(), ref_row, at, in_is_check_row);
    if (!is_enable_change_target(best, best_score, candidate->hp(), score)) continue;
    best = candidate;
    best_score = score;
  }
  return best;
}

// Bounds are inclusive and cut to the grid, so callers may pass cells beyond it: columns -3 to -1
// become 0 to -1 and the loops do not run. That still returns true; false means a null argument.
// Units are appended, so the caller must clear a reused list.
bool util_target_search::gather_block(const unit* in_unit, const ns_team::util_team_abstract* in_opponents,
                                      int32_t in_col_min, int32_t in_row_min, int32_t in_col_max,
                                      int32_t in_row_max, std::vector<unit*>* out_list) {
  if (in_unit == nullptr || in_opponents == nullptr || out_list == nullptr) return false;
  const int32_t col_min = std::max(in_col_min, 0), col_max = std::min(in_col_max, grid().max_col());
  const int32_t row_min = std::max(in_row_min, 0), row_max = std::min(in_row_max, grid().max_row());
  for (int32_t row = row_min; row <= row_max; ++row)
    for (int32_t col = col_min; col <= col_max; ++col)
      for (unit* found :
           in_opponents->get_attack_enable_unit_list_using_rect(in_unit, grid().get_index(row, col), true, 0.0f, true))
        if (found != nullptr) out_list->push_back(found);
  return true;
}

// Each corner cell belongs to two edges, so a unit there is listed twice. The repeat cannot
// displace itself in nearest_in_list, as its score and hp are equal. Edges beyond the grid add
// nothing.
void util_target_search::gather_ring(const unit* in_unit, const ns_team::util_team_abstract* in_opponents,
                                     int32_t in_row, int32_t in_col, int32_t in_ring, std::vector<unit*>* out_list) {
  const int32_t col_min = in_col - in_ring, col_max = in_col + in_ring;
  const int32_t row_min = in_row - in_ring, row_max = in_row + in_ring;
  gather_block(in_unit, in_opponents, col_min, row_min, col_max, row_min, out_list);
  gather_block(in_unit, in_opponents, col_min, row_min, col_min, row_max, out_list);
  gather_block(in_unit, in_opponents, col_min, row_max, col_max, row_max, out_list);
  gather_block(in_unit, in_opponents, col_max, row_min, col_max, row_max, out_list);
}

unit* util_target_search::ring_search(const unit* in_unit, const ns_team::util_team_abstract* in_opponents) {
  if (in_unit == nullptr || in_unit->data() == nullptr || in_opponents == nullptr) return nullptr;
  const auto& cell = in_unit->data()->pos_rect_info();
  if (!cell) return nullptr;
  const int32_t r = cell->row(), c = cell->col();
  const float o = in_unit->range_offset();
  // The window reaches from the unit's sides, widened by its range offset, a further
  // RING_REACH_COLS columns each way. It serves only the stop test below and does not trim the
  // cells of a ring.
  const int32_t left = std::clamp(grid().get_col(in_unit->left() - o) - RING_REACH_COLS, 0, grid().max_col());
  const int32_t right = std::clamp(grid().get_col(in_unit->right() + o) + RING_REACH_COLS, 0, grid().max_col());
  std::vector<unit*> list;
  for (int32_t i = 0; i < RING_COUNT; ++i) {
    // The search stops only when the ring has passed all four bounds. With c = 5, r = 2, a window
    // of 2 to 8 and max_row 4, ring 3 is still searched because 8 is not above 8; ring 4 ends it.
    if (c + i > right && c - i < left && r - i < 0 && r + i > grid().max_row()) return nullptr;
    list.clear();
    // Ring 0 is a single cell; as four edges it would be gathered four times.
    if (i == 0) gather_block(in_unit, in_opponents, c, r, c, r, &list);
    else gather_ring(in_unit, in_opponents, r, c, i, &list);
    // Only columns count here, so within ring 2 a unit straight above scores 0 and beats one two
    // columns aside at 0.5. If every candidate is rejected, the next ring is tried.
    if (unit* found = nearest_in_list(in_unit, list, false, false)) return found;
  }
  return nullptr;
}

unit* util_target_search::column_sweep(const unit* in_unit, const ns_team::util_team_abstract* in_opponents,
                                       bool in_is_check_short_range) {
  if (in_unit == nullptr || in_unit->data() == nullptr || in_opponents == nullptr) return nullptr;
  // Units of SHORT range get no sweep unless the caller asks for it.
  if (!in_is_check_short_range && in_unit->data()->range_type() == unit_enum::range_type::SHORT) return nullptr;
  const auto& cell = in_unit->data()->pos_rect_info();
  if (!cell) return nullptr;
  const int32_t c = cell->col();
  auto search_col = [&](int32_t in_col) -> unit* {
    if (in_col < 0 || in_col > grid().max_col()) return nullptr;
    std::vector<unit*> list;
    gather_block(in_unit, in_opponents, in_col, 0, in_col, grid().max_row(), &list);
    // Units in one column have the same column distance, so among several the lowest hp decides,
    // whatever their rows.
    return nearest_in_list(in_unit, list, false, false);
  };
  // Runs until both sides have left the grid. With c = 2 and max_col 5 the order is 2, 1, 3, 0, 4,
  // 5, so the left column goes first at equal distance.
  for (int32_t k = 0; c - k >= 0 || c + k <= grid().max_col(); ++k) {
    if (unit* found = search_col(c - k)) return found;
    if (k > 0)
      if (unit* found = search_col(c + k)) return found;
  }
  return nullptr;
}

namespace {

// Widens a column span (lowest, highest column) by the attackable opponents
// within its column reach. Only a unit whose column lies outside the span so
// far could widen it, so only such a unit is put to the attack test (every
// unit walks on its first frame, over the whole opposing side).
class column_span_walker : public ns_team::attack_enable_walker {
 public:
  // The span is held by reference, so take() writes straight into the caller's variables, which
  // must outlive the walker.
  column_span_walker(int32_t in_lowest, int32_t in_highest, int32_t& io_min_col, int32_t& io_max_col)
      : lowest_(in_lowest), highest_(in_highest), min_col_(io_min_col), max_col_(io_max_col) {}
  // Stores the column that take() then reads, so take() must follow a true result for the same
  // unit. With a span of 4 to 9, column 6 is declined and column 11 accepted.
  bool may_take(const unit& in_each) override {
    col_ = column_in_reach(in_each);
    return col_ && (*col_ < min_col_ || *col_ > max_col_);
  }
  bool take(unit&) override {
    // Both ends are updated because the first unit has to set both: column 7 turns the empty span
    // into 7 to 7.
    min_col_ = std::min(min_col_, *col_);
    max_col_ = std::max(max_col_, *col_);
    return true;
  }

 private:
  std::optional<int32_t> column_in_reach(const unit& in_each) const {
    const auto at = in_each.data() != nullptr ? grid().get_row_col(in_each.data()->pos_rect_index()) : std::nullopt;
    if (!at || at->row() < 0 || at->row() > grid().max_row() || at->col() < lowest_ || at->col() > highest_)
      return std::nullopt;
    return at->col();
  }

  int32_t lowest_, highest_;
  int32_t& min_col_;
  int32_t& max_col_;
  std::optional<int32_t> col_;
};

}  // namespace

// Dereferences the unit's data and cell unchecked; find_target_dir tests them, and the opponents,
// beforehand.
util_target_search::column_span util_target_search::target_columns(const unit* in_unit,
                                                                     const ns_team::util_team_abstract* in_opponents) {
  // One walk over the whole side instead of one query per cell: the walk
  // gives the units get_attack_enable_unit_list(unit, true, 0, true) holds,
  // whose cell form is the same filter over that cell's units.
  column_span span;
  const int32_t c = in_unit->data()->pos_rect_info()->col();
  const int32_t lowest = std::max(c - DIR_COL_REACH, 0), highest = std::min(c + DIR_COL_REACH, grid().max_col());
  column_span_walker walker(lowest, highest, span.min_col, span.max_col);
  in_opponents->walk_attack_enable_units(in_unit, walker);
  return span;
}

unit_enum::dir util_target_search::find_target_dir(const unit* in_unit) {
  using dir = unit_enum::dir;
  if (in_unit == nullptr || in_unit->data() == nullptr || !in_unit->data()->pos_rect_info()) return dir::NONE;
  const auto* opponents = opponents_of(in_unit);
  if (opponents == nullptr) return dir::NONE;
  const int32_t c = in_unit->data()->pos_rect_info()->col();
  const column_span span = target_columns(in_unit, opponents);
  // An empty span fails both tests, since its minimum is INT32_MAX and its maximum INT32_MIN, and
  // so ends in NONE.
  const bool any_left = span.min_col <= c, any_right = span.max_col >= c;
  // The preferred side counts the unit's own column; the other side does not.
  if (in_unit->target_dir() == dir::LEFT) {
    if (any_left) return dir::LEFT;
    return span.max_col > c ? dir::RIGHT : dir::NONE;
  }
  // Any target_dir other than LEFT is handled as a preference for the right.
  if (any_right) return dir::RIGHT;
  return span.min_col < c ? dir::LEFT : dir::NONE;
}

unit* util_target_search::apply_defense_line(const unit* in_unit, unit* in_target) {
  if (in_unit == nullptr || in_target == nullptr) return in_target;
  const auto* target_side = battle_mgr::instance().get_team(in_target->team());
  if (target_side == nullptr || target_side->battle_type() != TEAM_BATTLE_DEFENSE) return in_target;
  // Sky units pass over the line, and a target that is itself the line or a tower needs no swap.
  if (in_unit->data() == nullptr || in_unit->data()->pos_type() == unit_enum::pos_type::SKY ||
      is_line_or_tower(in_target))
    return in_target;
  unit* line = util_move::find_own_game_obj(in_target, util_move::GAME_OBJ_DEFENSE_LINE);
  if (line == nullptr) return in_target;
  // A line that exists but cannot be placed, or a target without a cell, gives null rather than
  // the original target.
  if (line->data() == nullptr || !line->data()->pos_rect_info() || in_target->data() == nullptr ||
      !in_target->data()->pos_rect_info())
    return nullptr;
  const int32_t target_col = in_target->data()->pos_rect_info()->col();
  const int32_t line_col = line->data()->pos_rect_info()->col();
  // The enemy side's front faces lower columns: with its line at 40, a target at 38 stays, while
  // one at 40 or 45 is replaced by the line. For the other side the comparison is mirrored.
  if (in_target->team() == team_type::ENEMY_TEAM) return target_col < line_col ? in_target : line;
  return target_col > line_col ? in_target : line;
}

}  // namespace ns_unit
