/*
 * Keeps one counter object for each stat kind and reaches it through get_item, so an unknown kind
 * becomes false or -1 instead of a crash. Totals should be set before have counts, because the
 * limit uses the total of that moment: with a total of 0, a have count of 3 is stored as 0.
 */
#include "world_map/map_stat_info_mgr.h"

namespace map {

void map_stat_info::set_have_count(int32_t in_value) {
  if (in_value < 0)
    have_count_ = 0;
  else
    have_count_ = in_value > total_count_ ? total_count_ : in_value;
}

map_stat_info_mgr& map_stat_info_mgr::instance() {
  static map_stat_info_mgr mgr;
  return mgr;
}

void map_stat_info_mgr::init() {
  items_.reset();
  // END is excluded.
  for (int i = static_cast<int>(stat_type::STAGE); i < static_cast<int>(stat_type::END); ++i)
    items_.add(static_cast<stat_type>(i), std::make_shared<map_stat_info>());
}

void map_stat_info_mgr::reset_have_count() {
  for (stat_type type : items_.index_list()) items_.get_item(type)->set_have_count(0);
}

std::shared_ptr<map_stat_info> map_stat_info_mgr::get_item(stat_type in_type) const {
  if (in_type == stat_type::NONE) return nullptr;
  return items_.get_item(in_type);
}

int32_t map_stat_info_mgr::get_total_count(stat_type in_type) const {
  const auto item = get_item(in_type);
  return item ? item->total_count() : -1;
}

bool map_stat_info_mgr::set_total_count(stat_type in_type, int32_t in_count) {
  const auto item = get_item(in_type);
  if (!item || in_count < 0) return false;
  item->set_total_count(in_count);
  return true;
}

bool map_stat_info_mgr::set_have_count(stat_type in_type, int32_t in_count) {
  const auto item = get_item(in_type);
  // A negative count is refused and the old value stays, whereas map_stat_info itself would store
  // 0.
  if (!item || in_count < 0) return false;
  item->set_have_count(in_count);
  return true;
}

bool map_stat_info_mgr::add_have_count(stat_type in_type) {
  const auto item = get_item(in_type);
  if (!item) return false;
  // At the total the count stays put, 5 of 5 remaining 5, and the result is still true.
  item->set_have_count(item->have_count() + 1);
  return true;
}

}  // namespace map
