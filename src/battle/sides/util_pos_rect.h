#pragma once
// The unit ids standing in each cell of the battlefield grid, for one side.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ns_team {

// A number above every one it gave before: stamps drawn from it are never
// shared by two tables or sides, nor by two states of one.
uint64_t next_stamp();

class util_pos_rect {
 public:
  // One empty list per cell; no map for fewer than one cell.
  explicit util_pos_rect(int32_t in_cell_count);
  // Null for a negative cell or one past the grid. Inline: the overlap mover
  // reads nine cells a step.
  const std::vector<int32_t>* get_item(int32_t in_cell) const {
    if (!items_ || in_cell < 0 || in_cell >= cell_count()) return nullptr;
    return &(*items_)[static_cast<size_t>(in_cell)];
  }
  bool add_item(int32_t in_cell, int32_t in_unit_id);
  bool remove_item(int32_t in_cell, int32_t in_unit_id);
  // Out of the previous cell (nothing for an invalid one) into the new one.
  bool set_item(int32_t in_unit_id, int32_t in_prev_cell, int32_t in_new_cell);
  bool reset();
  // Something a reader of the cell sees changed other than its list (a
  // listed unit moved within it, or started or stopped standing).
  void touch(int32_t in_cell);
  void dispose() {
    items_.reset();
    stamps_.clear();
  }
  int32_t cell_count() const { return items_ ? static_cast<int32_t>(items_->size()) : 0; }
  // Changes with every write of the cell's list, and no two writes of any
  // table share one: a reader that kept what it made of a list knows when
  // to read it again. 0 outside the grid.
  uint64_t stamp(int32_t in_cell) const {
    return in_cell >= 0 && static_cast<size_t>(in_cell) < stamps_.size() ? stamps_[static_cast<size_t>(in_cell)] : 0;
  }
  // The sum of those cells' stamps, as stamp gives each: a spreading step
  // asks it of the nine cells about its unit.
  uint64_t stamp_sum(std::span<const int32_t> in_cells) const {
    const uint64_t* stamps = stamps_.data();
    const size_t count = stamps_.size();
    uint64_t sum = 0;
    for (const int32_t cell : in_cells)
      if (static_cast<size_t>(cell) < count) sum += stamps[static_cast<size_t>(cell)];
    return sum;
  }

 private:
  std::vector<int32_t>* cell(int32_t in_cell);
  std::optional<std::vector<std::vector<int32_t>>> items_;
  std::vector<uint64_t> stamps_;
};

}  // namespace ns_team
