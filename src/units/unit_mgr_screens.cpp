// The unit manager's screens and lists: the stat detail popup, the talk
// icon event and the list of distinct names.
#include <algorithm>
#include <any>
#include <array>

#include "ui/popup_enum.h"
#include "ui/popup_mgr.h"
#include "units/unit_mgr.h"

namespace ns_unit {

// Only the unit type and the scene are required. A stage or set of -1 is passed on to the popup as
// it is.
bool unit_mgr::show_stat_detail(int32_t in_unit_type, int32_t in_unit_index, int32_t in_inventory_index,
                                int32_t in_scene_index, int32_t in_stage_index, int32_t in_set_index) const {
  if (in_unit_type == -1 || in_scene_index == -1) return false;
  // The popup gets the values by position, so this order is part of the agreement with it. Each
  // entry holds an int32_t, and std::any_cast must ask for exactly that type.
  const std::array<std::any, 6> params = {in_unit_type,   in_unit_index,  in_inventory_index,
                                          in_scene_index, in_stage_index, in_set_index};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::STAT_DETAIL, params);
}

bool unit_mgr::dispatch_talk_icon_show(int32_t in_unit_type, int32_t in_unit_index) {
  if (in_unit_index < 0 || in_unit_type == -1) return false;
  return event_talk_icon_show.dispatch(in_unit_type, in_unit_index);
}

bool unit_mgr::add_db_name(const std::string& in_name) {
  if (in_name.empty()) return false;
  // The linear search keeps the names distinct, and appending keeps them in the order they were
  // added.
  if (std::find(unit_db_names_vec_.begin(), unit_db_names_vec_.end(), in_name) != unit_db_names_vec_.end())
    return false;
  unit_db_names_vec_.push_back(in_name);
  return true;
}

// True means that there were names to go through on both sides, not that one was found: removing
// "x" from a list holding only "b" also returns true.
bool unit_mgr::remove_db_names(const std::vector<std::string>* in_names) {
  if (in_names == nullptr || in_names->empty() || unit_db_names_vec_.empty()) return false;
  for (const std::string& name : *in_names) {
    if (name.empty()) continue;
    std::erase(unit_db_names_vec_, name);
  }
  return true;
}

}  // namespace ns_unit
