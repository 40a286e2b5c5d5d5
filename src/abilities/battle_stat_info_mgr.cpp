/*
 * Picks a side's store and, inside it, the table of a statistic kind. A value passes from
 * get_info_mgr through add_value and get_item to the table, which keeps the unit's row.
 */
#include "abilities/battle_stat_info_mgr.h"

#include "frame/shared_enums.h"

namespace ns_battle_stat {

battle_stat_info_mgr_my& battle_stat_info_mgr_my::instance() {
  static battle_stat_info_mgr_my mgr;
  return mgr;
}

battle_stat_info_mgr_enemy& battle_stat_info_mgr_enemy::instance() {
  static battle_stat_info_mgr_enemy mgr;
  return mgr;
}

battle_stat_info_mgr& battle_stat_info_mgr::get_info_mgr(int32_t in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return battle_stat_info_mgr_enemy::instance();
  return battle_stat_info_mgr_my::instance();
}

void battle_stat_info_mgr::init() {
  for (battle_stat_info& table : items_) table.init();
}

bool battle_stat_info_mgr::reset() {
  bool had_rows = false;
  for (battle_stat_info& table : items_) {
    // Looked at before the table is emptied; after the reset the list would always be empty.
    had_rows = had_rows || !table.index_list().empty();
    table.reset();
  }
  return had_rows;
}

battle_stat_info* battle_stat_info_mgr::get_item(int32_t in_type) {
  // Guards the array access: KILL is 0 and END is 10, so -1 and 10 both give null.
  if (in_type < battle_stat_enum::KILL || in_type >= battle_stat_enum::END) return nullptr;
  return &items_[static_cast<std::size_t>(in_type)];
}

const battle_stat_info* battle_stat_info_mgr::get_item(int32_t in_type) const {
  // Shares the range check of the other overload, which changes nothing in the store.
  return const_cast<battle_stat_info_mgr*>(this)->get_item(in_type);
}

int32_t battle_stat_info_mgr::add_value(int32_t in_type, const unit_view& in_unit, int32_t in_value) {
  battle_stat_info* table = get_item(in_type);
  return table ? table->add_value(in_unit, in_value) : -1;
}

const std::vector<int32_t>& battle_stat_info_mgr::index_list() const {
  // Static because callers get a reference that must outlive the call.
  static const std::vector<int32_t> kinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  return kinds;
}

}  // namespace ns_battle_stat
