/*
 * Gives each placed child a running index and turns it into a column and a row.
 */
#include "ui/grid_place.h"

#include <algorithm>

#include "engine/game_object.h"
#include "ui/ui_place.h"

namespace ns_ui {

void grid_place::set_grid(int in_columns, engine::vec2 in_cell, float in_gap) {
  // At least one column, since place divides by this number.
  columns_ = std::max(1, in_columns);
  cell_ = in_cell;
  gap_ = in_gap;
}

namespace {

bool is_placed(const engine::game_object& in_child) { return in_child.active_self() && !in_child.is_destroying(); }

}  // namespace

int grid_place::place() {
  int count = 0;
  if (is_reversed_)
    for (const engine::game_object* child : owner()->children()) count += is_placed(*child) ? 1 : 0;
  int i = 0;
  for (engine::game_object* child : owner()->children()) {
    if (!is_placed(*child)) continue;
    // With 3 columns, 100 by 100 cells and a gap of 10, index 4 is column 1, row 1, pinned at
    // (110, -110). Reversed with 5 children, the first child gets index 4.
    const int at = is_reversed_ ? count - 1 - i : i;
    const float x = static_cast<float>(at % columns_) * (cell_.x + gap_);
    const float y = static_cast<float>(at / columns_) * (cell_.y + gap_);
    pin_in_parent(*child, {0.0f, 1.0f}, {x, -y}, cell_);
    ++i;
  }
  return i;
}

}  // namespace ns_ui
