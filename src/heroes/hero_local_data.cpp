/*
 * Turns json records into hero rows and filters the table down to the heroes that may be offered
 * for a pick, checked against the player's own heroes.
 */
#include "heroes/hero_local_data.h"

#include "heroes/hero_info_mgr.h"

namespace ns_unit::hero {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (in_data == nullptr) return nullptr;
  auto row = std::make_shared<hero_data>();
  row->load(in_data);
  return row;
}

std::optional<local_data::row_list> local_data::get_pick_enable_hero_list(int32_t in_leave_out, bool in_is_tuto,
                                                                          bool in_include_owned) const {
  const auto* keys = index_list();
  if (keys == nullptr || keys->empty()) return std::nullopt;
  const hero_info_mgr& owned = hero_info_mgr_my::instance();
  row_list rows;
  for (int32_t key : *keys) {
    if (key < 0 || key == in_leave_out) continue;
    const auto row = get_data_using_index(key);
    if (!row || !row->pick_enable()) continue;
    // Looked up before both ownership filters because each needs it: in the tutorial an owned hero
    // is dropped even when in_include_owned is true.
    const bool is_owned = owned.get_item(static_cast<hero_enum::index>(key)) != nullptr;
    if (in_is_tuto && (key == hero_enum::GOLDY || is_owned)) continue;
    if (!in_include_owned && is_owned) continue;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace ns_unit::hero
