/*
 * Builds monster rows and picks lists of indices out of them. Rows enter through make_data,
 * load_complete checks the finished table, and the two list methods then walk index_list() and
 * look up each row by its key. Both lists come back empty when there is no index list. The summon
 * rule itself stays in monster_mgr.
 */
#include "units/monster_local_data.h"

#include "units/monster_mgr.h"
#include "units/unit_table_rows.h"

namespace ns_unit::monster {

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::model_ptr local_data::make_data(const json_data* in_data) {
  if (in_data == nullptr) return nullptr;
  auto row = std::make_shared<monster_data>();
  row->load(in_data);
  return row;
}

int local_data::load_complete() {
  check_unit_rows(*this, tag_, [this](auto in_describe) { drop_misplaced(in_describe); });
  return 1;
}

std::vector<int32_t> local_data::get_normal_index_list_for_summon(int32_t in_pos_type, int32_t in_range_type) const {
  std::vector<int32_t> found;
  if (index_list() == nullptr) return found;
  for (int32_t key : *index_list()) {
    const auto row = get_data_using_index(key);
    if (row->type() != monster_enum::type::NORMAL || !monster_mgr::is_summon_enable(row.get())) continue;
    const unit_base_stat* stat = row->base_stat();
    if (stat == nullptr) continue;
    // A negative argument switches its test off: (2, -1) keeps rows of position type 2 with any
    // range type.
    if (in_pos_type >= 0 && static_cast<int32_t>(stat->pos_type) != in_pos_type) continue;
    if (in_range_type >= 0 && static_cast<int32_t>(stat->range_type) != in_range_type) continue;
    found.push_back(key);
  }
  return found;
}

std::vector<int32_t> local_data::get_boss_index_list(bool in_is_for_summon, bool in_is_include_martin_king,
                                                     bool in_is_include_passive) const {
  std::vector<int32_t> found;
  if (index_list() == nullptr) return found;
  for (int32_t key : *index_list()) {
    const auto row = get_data_using_index(key);
    if (!monster_enum::is_boss_type(row->type())) continue;
    // Runs before the MARTIN_KING case, so a passive skill keeps even that row out unless
    // in_is_include_passive is set.
    if (!in_is_include_passive && row->passive_skill_index() >= 0) continue;
    // Has to precede the summon test, which refuses MARTIN_KING. The continue keeps the key from
    // being added twice.
    if (in_is_include_martin_king && row->monster_index() == monster_enum::MARTIN_KING) {
      found.push_back(key);
      continue;
    }
    if (in_is_for_summon && !monster_mgr::is_summon_enable(row.get())) continue;
    found.push_back(key);
  }
  return found;
}

}  // namespace ns_unit::monster
