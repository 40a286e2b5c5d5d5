#include "ui/grid_place.h"

#include <algorithm>

#include "engine/game_object.h"
#include "ui/ui_place.h"

namespace ns_ui {

void grid_place::set_grid(int in_columns, engine::vec2 in_cell, float in_gap) {
  columns_ = std::max(1, in_columns);
  cell_ = in_cell;
  gap_ = in_gap;
}

int grid_place::place() {
  int at = 0;
  for (engine::game_object* child : owner()->children()) {
    if (!child->active_self() || child->is_destroying()) continue;
    const float x = static_cast<float>(at % columns_) * (cell_.x + gap_);
    const float y = static_cast<float>(at / columns_) * (cell_.y + gap_);
    pin_in_parent(*child, {0.0f, 1.0f}, {x, -y}, cell_);
    ++at;
  }
  return at;
}

}  // namespace ns_ui
