#pragma once
// Places an object's active children (less those being destroyed) as a grid of equal boxes read from its
// rectangle's top left, row by row. Lists make and drop their items at every
// refresh, so the grid is laid again each frame, after the lists ran.
#include "engine/component.h"
#include "engine/vec.h"

namespace ns_ui {

class grid_place : public engine::component {
 public:
  // in_columns below 1 counts as 1.
  void set_grid(int in_columns, engine::vec2 in_cell, float in_gap);
  // The first child takes the last box, the last child the first: items
  // made in reverse order stand in reading order.
  void set_reversed(bool in_is_reversed) { is_reversed_ = in_is_reversed; }
  // Lays the children now; how many were placed.
  int place();

 protected:
  void late_update() override { place(); }

 private:
  int columns_ = 1;
  engine::vec2 cell_{100.0f, 100.0f};
  float gap_ = 0.0f;
  bool is_reversed_ = false;
};

}  // namespace ns_ui
