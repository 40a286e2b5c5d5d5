#pragma once
// One statistics table of one side: a row per unit id, in the order the
// units first scored.
#include <cstdint>
#include <memory>
#include <vector>

#include "abilities/battle_stat_unit_info.h"
#include <unordered_map>

namespace ns_battle_stat {

class battle_stat_info {
 public:
  battle_stat_info() { init(); }

  void init() { reset(); }
  void reset();

  // Adds to the unit's row, making it on first use; the new sum, or -1 for
  // a unit with no id or a value of 0.
  int32_t add_value(const unit_view& in_unit, int32_t in_value);

  const battle_stat_unit_info* get_item(int32_t in_unit_id) const;
  // The rows in map order (shared: a ranked list sets their percentages).
  std::vector<std::shared_ptr<battle_stat_unit_info>> item_list() const;
  const std::vector<int32_t>& index_list() const;
  // The sum of every row, in 64 bits so a long battle cannot wrap it.
  int64_t total_value() const;

 private:
  // 1 + the row's place in rows_ for a unit id, 0 for none.
  int32_t place_of(int32_t in_unit_id) const;

  // Rows and their unit ids in first-scored order. The hit path looks a row
  // up four times a hit, so battle ids (small, dense) index a plain vector;
  // any larger id goes to the map.
  static constexpr int32_t DIRECT_IDS = 1 << 16;
  std::vector<int32_t> ids_;
  std::vector<std::shared_ptr<battle_stat_unit_info>> rows_;
  std::vector<int32_t> place_by_id_;
  std::unordered_map<int32_t, int32_t> place_far_;
};

}  // namespace ns_battle_stat
