// The equipment popup openers: each hands its parameters, in order, to the
// popup manager and answers its result; a failed guard opens nothing.
#include <any>
#include <vector>

#include "items/equipment_data.h"
#include "items/equipment_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_equipment {
namespace {

using popup_index = ns_popup::popup_enum::index;

// Each braced value becomes a std::any that keeps its exact type: an int32_t index stays an
// int32_t, a flag stays a bool. The receiver must any_cast to that same type at that position, so
// a change of type or order in an opener needs the matching change where the popup reads it. A
// single value such as {in_tab} makes a list of one element, not a list of that size.
int show_with(popup_index in_index, std::vector<std::any> in_params) {
  return ns_popup::popup_mgr::instance().show_using_params(in_index, in_params) ? 1 : 0;
}

// Goes through show instead of show_using_params, for the openers that carry no values.
int show_plain(popup_index in_index) {
  return ns_popup::popup_mgr::instance().show(in_index, {}) ? 1 : 0;
}

}  // namespace

// No guard here: the tab goes on as given, negative values included, so a 0 comes from the popup
// manager alone.
int equipment_mgr::show_manage(int32_t in_tab) { return show_with(popup_index::EQUIPMENT_MANAGE, {in_tab}); }

int equipment_mgr::show_overview(int32_t in_equipment_index) {
  if (in_equipment_index < 0) return 0;
  // The second value is fixed per opener, true here and false in show_overview_set, so callers
  // cannot choose it. Index 0 passes the guard, which stops negative values only.
  return show_with(popup_index::EQUIPMENT_OVERVIEW, {in_equipment_index, true});
}

int equipment_mgr::show_overview_set(int32_t in_equipment_index) {
  if (in_equipment_index < 0) return 0;
  return show_with(popup_index::EQUIPMENT_OVERVIEW_SET, {in_equipment_index, false});
}

// The lock is tested first, so a locked unique item only asks for the unlock.
int equipment_mgr::show_disassemble(int32_t in_inventory_index) {
  // The || chain stops at the first failure: a negative index returns before either check runs,
  // and a failed lock check keeps the uniqueness check from running. The false asks that check for
  // the disassembly case; show_sell passes true for the sale.
  if (in_inventory_index < 0 || !check_lock_for_action(in_inventory_index) ||
      !check_unique_for_remove(in_inventory_index, false))
    return 0;
  return show_with(popup_index::EQUIPMENT_DISASSEMBLE, {in_inventory_index});
}

int equipment_mgr::show_sell(int32_t in_inventory_index) {
  if (in_inventory_index < 0 || !check_lock_for_action(in_inventory_index) ||
      !check_unique_for_remove(in_inventory_index, true))
    return 0;
  return show_with(popup_index::EQUIPMENT_SELL, {in_inventory_index});
}

int equipment_mgr::show_select_sell() { return show_plain(popup_index::EQUIPMENT_SELECT_SELL); }
int equipment_mgr::show_select_disassemble() { return show_plain(popup_index::EQUIPMENT_SELECT_DISASSEMBLE); }

int equipment_mgr::show_overview_have(int32_t in_inventory_index, int32_t in_team, bool in_is_equip_enable) {
  // The team is compared with -1 alone, while the inventory index may not be negative at all; 0 is
  // accepted for both.
  if (in_inventory_index < 0 || in_team == -1) return 0;
  return show_with(popup_index::EQUIPMENT_OVERVIEW_HAVE, {in_inventory_index, in_team, in_is_equip_enable});
}

int equipment_mgr::show_overview_have_equip(int32_t in_inventory_index, int32_t in_team) {
  if (in_inventory_index < 0 || in_team == -1) return 0;
  return show_with(popup_index::EQUIPMENT_OVERVIEW_HAVE_EQUIP, {in_inventory_index, in_team});
}

int equipment_mgr::show_overview_have_compare(int32_t in_type, int32_t in_left, int32_t in_right) {
  // Only the type is guarded; both sides of the comparison go on as given, negative or not.
  if (in_type == -1) return 0;
  return show_with(popup_index::EQUIPMENT_OVERVIEW_HAVE_COMPARE, {in_type, in_left, in_right});
}

int equipment_mgr::show_overview_list(const std::vector<std::shared_ptr<equipment_data>>& in_rows, int32_t in_first) {
  if (in_rows.empty()) return 0;
  // std::any stores its own copy of the vector, and the copied shared_ptrs keep the rows alive
  // after the caller's list is gone. in_first is passed on as given.
  return show_with(popup_index::EQUIPMENT_OVERVIEW_LIST, {in_rows, in_first});
}

int equipment_mgr::show_overview_hidden(int32_t in_base_index, int32_t in_inventory_index) {
  if (in_base_index < 0) return 0;
  return show_with(popup_index::EQUIPMENT_OVERVIEW_HIDDEN, {in_base_index, in_inventory_index});
}

int equipment_mgr::show_equip_auto_confirm(int32_t in_scene_index, int32_t in_hero_index) {
  if (in_scene_index == -1 || in_hero_index == -1) return 0;
  return show_with(popup_index::EQUIPMENT_EQUIP_AUTO_CONFIRM, {in_scene_index, in_hero_index});
}

int equipment_mgr::show_pick_multi_result(const std::vector<int32_t>& in_inventory_indices, int32_t in_type) {
  if (in_inventory_indices.empty()) return 0;
  // The index list is copied too, so the caller may change or drop its own afterwards.
  return show_with(popup_index::EQUIPMENT_PICK_MULTI_RESULT, {in_inventory_indices, in_type});
}

int equipment_mgr::show_reinforcement(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return 0;
  return show_with(popup_index::EQUIPMENT_REINFORCEMENT, {in_inventory_index});
}

int equipment_mgr::show_pick_result(int32_t in_inventory_index, int32_t in_type, int32_t in_free_pick_type,
                                    bool in_use_pick_btn) {
  if (in_inventory_index < 0) return 0;
  return show_with(popup_index::EQUIPMENT_PICK_RESULT, {in_inventory_index, in_type, in_free_pick_type, in_use_pick_btn});
}

int equipment_mgr::show_select_list(int32_t in_pick_type, bool in_is_free) {
  // A false in_is_free is refused outright, so whenever this popup is asked for, its second value
  // is true. show_select_overview keeps the same rule for its third.
  if (in_pick_type == -1 || !in_is_free) return 0;
  return show_with(popup_index::EQUIPMENT_SELECT_LIST, {in_pick_type, in_is_free});
}

int equipment_mgr::show_select_overview(int32_t in_equipment_index, int32_t in_pick_type, bool in_is_free) {
  if (in_equipment_index < 0 || in_pick_type == -1 || !in_is_free) return 0;
  return show_with(popup_index::EQUIPMENT_SELECT_OVERVIEW, {in_equipment_index, in_pick_type, in_is_free});
}

int equipment_mgr::show_pick_free(int32_t in_pick_type) {
  if (in_pick_type == -1) return 0;
  return show_with(popup_index::EQUIPMENT_PICK_FREE, {in_pick_type});
}

int equipment_mgr::show_equip_state(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return 0;
  return show_with(popup_index::EQUIPMENT_EQUIP_STATE, {in_inventory_index});
}

int equipment_mgr::show_equip(int32_t in_scene_index, int32_t in_inventory_index) {
  if (in_scene_index == -1 || in_inventory_index < 0) return 0;
  return show_with(popup_index::EQUIPMENT_EQUIP, {in_scene_index, in_inventory_index});
}

int equipment_mgr::show_replace(int32_t in_scene_index, int32_t in_hero_index, int32_t in_type) {
  if (in_scene_index == -1 || in_hero_index == -1 || in_type == -1) return 0;
  return show_with(popup_index::EQUIPMENT_REPLACE, {in_scene_index, in_hero_index, in_type});
}

int equipment_mgr::show_set_effect_overview(int32_t in_scene_index, int32_t in_hero_index,
                                            int32_t in_equipment_index) {
  // Unlike in show_replace, scene and hero may be -1 here; the equipment index alone decides.
  if (in_equipment_index < 0) return 0;
  return show_with(popup_index::EQUIPMENT_SET_EFFECT_OVERVIEW, {in_scene_index, in_hero_index, in_equipment_index});
}

int equipment_mgr::show_select_analyze() { return show_plain(popup_index::EQUIPMENT_SELECT_ANALYZE); }

}  // namespace ns_equipment
