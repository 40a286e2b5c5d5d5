#pragma once
// One statistics table of one side: a row per unit id, in the order the
// units first scored.
#include <cstdint>
#include <memory>
#include <vector>

#include "abilities/battle_stat_unit_info.h"
#include "frame/data_struct.h"

namespace ns_battle_stat {

class battle_stat_info {
 public:
  battle_stat_info() { init(); }

  void init() { items_ = std::make_unique<data_struct<int32_t, std::shared_ptr<battle_stat_unit_info>>>(); }
  void reset() {
    if (items_) items_->reset();
  }

  // Adds to the unit's row, making it on first use; the new sum, or -1 for
  // no map, a unit with no id or a value of 0.
  int32_t add_value(const unit_view& in_unit, int32_t in_value);

  const battle_stat_unit_info* get_item(int32_t in_unit_id) const;
  // The rows in map order (shared: a ranked list sets their percentages).
  std::vector<std::shared_ptr<battle_stat_unit_info>> item_list() const;
  const std::vector<int32_t>& index_list() const;
  // The sum of every row, in 64 bits so a long battle cannot wrap it.
  int64_t total_value() const;

 private:
  std::unique_ptr<data_struct<int32_t, std::shared_ptr<battle_stat_unit_info>>> items_;
};

}  // namespace ns_battle_stat
