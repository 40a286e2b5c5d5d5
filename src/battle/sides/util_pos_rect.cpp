/*
 * Keeps, per grid cell, a list of unit ids and a stamp that is renewed when the list changes.
 * Moves go through set_item, a removal followed by an addition, and both reach the lists through
 * the bounds-checked cell lookup. With a cell count below one, or after dispose, there is no grid
 * and adding, removing, moving and resetting return false.
 */
#include "battle/sides/util_pos_rect.h"

#include <algorithm>

namespace ns_team {

uint64_t next_stamp() {
  // The first stamp is 1, which keeps 0 free for cells outside the grid.
  static uint64_t last = 0;
  return ++last;
}

util_pos_rect::util_pos_rect(int32_t in_cell_count) {
  if (in_cell_count < 1) return;
  items_.emplace(static_cast<size_t>(in_cell_count));
  stamps_.resize(static_cast<size_t>(in_cell_count));
  for (uint64_t& each : stamps_) each = next_stamp();
}

void util_pos_rect::touch(int32_t in_cell) {
  if (in_cell >= 0 && static_cast<size_t>(in_cell) < stamps_.size()) stamps_[static_cast<size_t>(in_cell)] = next_stamp();
}

std::vector<int32_t>* util_pos_rect::cell(int32_t in_cell) {
  return const_cast<std::vector<int32_t>*>(get_item(in_cell));
}

bool util_pos_rect::add_item(int32_t in_cell, int32_t in_unit_id) {
  std::vector<int32_t>* ids = in_unit_id >= 0 ? cell(in_cell) : nullptr;
  if (ids == nullptr || std::find(ids->begin(), ids->end(), in_unit_id) != ids->end()) return false;
  ids->push_back(in_unit_id);
  touch(in_cell);
  return true;
}

bool util_pos_rect::remove_item(int32_t in_cell, int32_t in_unit_id) {
  std::vector<int32_t>* ids = in_unit_id >= 0 ? cell(in_cell) : nullptr;
  if (ids == nullptr) return false;
  const auto it = std::find(ids->begin(), ids->end(), in_unit_id);
  if (it != ids->end()) {
    ids->erase(it);
    touch(in_cell);
  }
  // True also when the id was not in the cell; the stamp then stays as it was.
  return true;
}

bool util_pos_rect::set_item(int32_t in_unit_id, int32_t in_prev_cell, int32_t in_new_cell) {
  if (!items_ || in_unit_id < 0 || in_new_cell < 0) return false;
  // Even when both cells are the same, the id leaves and rejoins at the end of the list, drawing
  // two stamps.
  remove_item(in_prev_cell, in_unit_id);
  return add_item(in_new_cell, in_unit_id);
}

bool util_pos_rect::reset() {
  if (!items_) return false;
  for (std::vector<int32_t>& each : *items_) each.clear();
  // Fresh stamps, not zeros: three cells at 1, 2, 3 become 4, 5, 6 if nothing else drew in
  // between.
  for (uint64_t& each : stamps_) each = next_stamp();
  return true;
}

}  // namespace ns_team
