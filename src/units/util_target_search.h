#pragma once
// The stateless searches behind the target finder: nearest in a list by a
// cell score weighing rows four times as much as columns, the ring search
// outwards from the unit's cell, the column sweep of the waiting states, the
// walking direction and the defense-line rule.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/rect.h"

namespace ns_team {
class util_team_abstract;
}

namespace ns_unit {

class unit;

class util_target_search {
 public:
  static constexpr float COL_WEIGHT = 0.25f;
  static constexpr int DIR_COL_REACH = 99;
  static constexpr int RING_COUNT = 20;
  static constexpr int RING_REACH_COLS = 2;

  // Nearest candidate; a single one unchanged; null without a cell.
  static unit* nearest_in_list(const unit* in_unit, const std::vector<unit*>& in_list, bool in_is_check_row,
                               bool in_use_row_origin);
  // A candidate's score from the searcher's column and reference row: the
  // column distance weighed by COL_WEIGHT, plus the row distance when asked.
  static float cell_score(int32_t in_col, int32_t in_ref_row, const ns_rect::rect_row_col& in_at,
                          bool in_is_check_row) {
    float score = COL_WEIGHT * static_cast<float>(std::abs(in_col - in_at.col()));
    if (in_is_check_row) score += static_cast<float>(std::abs(in_ref_row - in_at.row()));
    return score;
  }
  // Whether a candidate of that hp and score replaces the best so far.
  static bool is_enable_change_target(const unit* in_best, float in_best_score, int32_t in_hp, float in_score);
  // The first ring of cells around the unit's own that holds a candidate
  // (nearest in it, rows not counted); null once a ring lies wholly outside
  // the reach window and the grid's rows, or after the last ring.
  static unit* ring_search(const unit* in_unit, const ns_team::util_team_abstract* in_opponents);
  // The column sweep from the unit's column outwards.
  static unit* column_sweep(const unit* in_unit, const ns_team::util_team_abstract* in_opponents,
                            bool in_is_check_short_range);
  // Appends the attackable candidates of a block of cells.
  static bool gather_block(const unit* in_unit, const ns_team::util_team_abstract* in_opponents, int32_t in_col_min,
                           int32_t in_row_min, int32_t in_col_max, int32_t in_row_max, std::vector<unit*>* out_list);
  static unit_enum::dir find_target_dir(const unit* in_unit);
  // A ground unit attacks a defending side's line before what stands behind it.
  static unit* apply_defense_line(const unit* in_unit, unit* in_target);

 private:
  // The border of ring i > 0 as four edges: top row, left column, bottom row, right column.
  static void gather_ring(const unit* in_unit, const ns_team::util_team_abstract* in_opponents, int32_t in_row,
                          int32_t in_col, int32_t in_ring, std::vector<unit*>* out_list);
  // The lowest and highest grid column holding an attackable opponent within
  // the direction reach of the unit's column; empty: min above max.
  struct column_span {
    int32_t min_col = INT32_MAX;
    int32_t max_col = INT32_MIN;
  };
  static column_span target_columns(const unit* in_unit, const ns_team::util_team_abstract* in_opponents);
};

}  // namespace ns_unit
