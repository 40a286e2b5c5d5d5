#pragma once
// One ranked row of a statistics list: its place, side, row and the side's total.
#include <cstdint>
#include <memory>
#include <vector>

#include "abilities/battle_stat_info.h"
#include "ui/list_view_item.h"

namespace ns_battle_stat {

using unit_info_ptr = std::shared_ptr<const battle_stat_unit_info>;

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(int32_t in_rank, int32_t in_team, unit_info_ptr in_row,
            int64_t in_total_value)
      : rank_(in_rank), team_(in_team), battle_stat_unit_info_(std::move(in_row)), total_value_(in_total_value) {}

  int32_t rank() const { return rank_; }
  int32_t team() const { return team_; }
  const unit_info_ptr& battle_stat_unit_info() const { return battle_stat_unit_info_; }
  int64_t total_value() const { return total_value_; }

 private:
  int32_t rank_;
  int32_t team_;
  unit_info_ptr battle_stat_unit_info_;
  int64_t total_value_;
};

// The table's rows with their shares of the total, highest share first; rows
// of equal share keep the order their units first scored.
std::vector<std::shared_ptr<battle_stat_unit_info>> make_sort_list(const battle_stat_info& in_table,
                                                                   int64_t in_total_value);

// The ranked records of one side's table of a kind; empty for NONE or no table.
std::vector<std::shared_ptr<item_data>> make_ranked_items(int32_t in_type, int32_t in_team);

}  // namespace ns_battle_stat
