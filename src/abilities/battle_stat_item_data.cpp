/*
 * Turns one statistics table into ranked list records. make_ranked_items finds the side's table,
 * takes its total once and has make_sort_list work out the shares and order the rows before it
 * numbers them.
 */
#include "abilities/battle_stat_item_data.h"

#include <algorithm>

#include "abilities/battle_stat_info_mgr.h"

namespace ns_battle_stat {

std::vector<std::shared_ptr<battle_stat_unit_info>> make_sort_list(const battle_stat_info& in_table,
                                                                   int64_t in_total_value) {
  std::vector<std::shared_ptr<battle_stat_unit_info>> rows = in_table.item_list();
  // Must run before the sort, which compares these shares. The rows are shared with the table, so
  // the new percentages show there too.
  for (const auto& row : rows) row->calc_percent(in_total_value);
  // Stable: the same battle always lists the same way.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->percent() > b->percent(); });
  return rows;
}

std::vector<std::shared_ptr<item_data>> make_ranked_items(int32_t in_type, int32_t in_team) {
  std::vector<std::shared_ptr<item_data>> out;
  const battle_stat_info* table = battle_stat_info_mgr::get_info_mgr(in_team).get_item(in_type);
  if (!table) return out;
  const int64_t total = table->total_value();
  const auto rows = make_sort_list(*table, total);
  out.reserve(rows.size());
  int32_t rank = 0;
  // Ranks count up from 1 without ties: two rows of equal share still get different numbers.
  for (const auto& row : rows) out.push_back(std::make_shared<item_data>(++rank, in_team, row, total));
  return out;
}

}  // namespace ns_battle_stat
