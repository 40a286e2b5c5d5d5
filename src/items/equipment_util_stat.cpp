/*
 * Works out an item's stats at its reinforcement level and lowers them for a hero it does not
 * suit. The overload taking a team only finds the item in that team's store and passes it on to
 * the other.
 */
#include "items/equipment_util_stat.h"

#include "abilities/stat_obj_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"

namespace ns_equipment {
namespace {

// The level bound the stat objects are asked to respect for equipment.
constexpr int REINFORCEMENT_CEILING = 100;

}  // namespace

std::optional<std::vector<ns_unit::stat_data>> util_stat::stat_include_reinforcement_list(
    int32_t in_team, int32_t in_inventory_index, int32_t in_hero_index) const {
  const auto item = equipment_info_mgr::get_info_mgr(in_team).get_info_using_inventory_index(in_inventory_index);
  return item ? stat_include_reinforcement_list(item.get(), in_hero_index) : std::nullopt;
}

std::optional<std::vector<ns_unit::stat_data>> util_stat::stat_include_reinforcement_list(
    const equipment_info* in_item, int32_t in_hero_index) const {
  if (in_item == nullptr) return std::nullopt;
  auto* item = const_cast<equipment_info*>(in_item);  // read only: the list is copied
  auto raised = ns_stat_obj::stat_obj_mgr::instance().get_stat_include_reinforcement_list(
      item->get_stat_list(), item->reinforcement_lv(), REINFORCEMENT_CEILING);
  // A missing list and an empty one both become no value, so a returned list has at least one
  // stat.
  if (!raised || raised->empty()) return std::nullopt;
  const equipment_mgr& mgr = equipment_mgr::instance();
  // Hero -1, or a manager that cannot judge suitability, gets the full values.
  if (in_hero_index == -1 || !mgr.knows_proper_type() || mgr.is_proper_type(item->base_data().get(), in_hero_index))
    return std::move(*raised);
  // At the 70 % that applies here, a value of 200 loses 60 and becomes 140.
  for (ns_unit::stat_data& stat : *raised)
    stat.value_ += stat.value_ * -equipment_enum::IMPROPER_TYPE_STAT_RATIO;
  return std::move(*raised);
}

}  // namespace ns_equipment
