// The soldier facade's popup openers; a popup that is not registered answers false.
#include <any>
#include <array>

#include "heroes/soldier_data.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_unit::soldier {

namespace {

using popup = ns_popup::popup_enum::index;
using layer = ns_popup::popup_enum::layer;

// Boxes each argument in its own std::any, in call order. The popup gets them by position, and
// std::any_cast needs the exact type, int32_t for every opener below. Inserting an argument or
// changing its type therefore has to be matched in the popup that reads it.
template <class... Params>
bool open_on(popup in_popup, layer in_layer, Params&&... in_params) {
  const std::array<std::any, sizeof...(Params)> params{std::any(std::forward<Params>(in_params))...};
  return ns_popup::popup_mgr::instance().show_using_params2(in_popup, in_layer, params);
}

// For openers without a layer of their own; show_manage calls open_on directly because its caller
// picks the layer.
template <class... Params>
bool open(popup in_popup, Params&&... in_params) {
  return open_on(in_popup, layer::NONE, std::forward<Params>(in_params)...);
}

}  // namespace

bool soldier_mgr::show_overview_have(int32_t in_inventory_index) const {
  return in_inventory_index >= 0 && open(popup::SOLDIER_OVERVIEW_HAVE, in_inventory_index);
}

bool soldier_mgr::show_overview(int32_t in_soldier_index, int32_t in_lv, int32_t in_team,
                                bool in_is_show_random_range) const {
  // NONE is ruled out before the table lookup, and a kind without a row opens nothing. Level and
  // team go to the popup unchecked.
  const auto row = in_soldier_index == soldier_enum::NONE ? nullptr : get_data(in_soldier_index);
  if (row == nullptr) return false;
  // Both conditions must hold: a SPECIAL kind asked for with ranges still gets the plain overview.
  const bool ranged = in_is_show_random_range && row->type() == soldier_enum::NORMAL;
  return open(ranged ? popup::SOLDIER_OVERVIEW_RANGE : popup::SOLDIER_OVERVIEW, in_soldier_index, in_lv, in_team);
}

bool soldier_mgr::show_manage(int32_t in_scene_index, int32_t in_type, layer in_layer) const {
  return open_on(popup::SOLDIER_MANAGE, in_layer, in_scene_index, in_type);
}

bool soldier_mgr::show_replace(int32_t in_scene_index, int32_t in_hero_index, int32_t in_slot_index,
                               int32_t in_pos_type, int32_t in_type) const {
  if (in_scene_index == -1 || in_hero_index == -1 || in_slot_index < 0) return false;
  return open(popup::SOLDIER_REPLACE, in_scene_index, in_hero_index, in_slot_index, in_pos_type, in_type);
}

bool soldier_mgr::show_pos_popup(int32_t in_scene_index, int32_t in_hero_index, int32_t in_slot_index) const {
  return in_hero_index != -1 && open(popup::SOLDIER_POS, in_scene_index, in_hero_index, in_slot_index);
}

bool soldier_mgr::show_sell(int32_t in_inventory_index) const {
  const auto soldier = soldier_info_mgr_my::instance().get_item(in_inventory_index);
  // The order matters because each check opens its own popup on refusal. A locked SPECIAL soldier
  // stops at the lock check, so the player sees only the unlock-first popup. The null test comes
  // first so that an index without a soldier is refused with no popup.
  if (soldier == nullptr || !check_lock_for_action(soldier.get()) || !check_unique_for_remove(soldier.get()))
    return false;
  return open(popup::SOLDIER_SELL, in_inventory_index);
}

bool soldier_mgr::show_select_sell() const { return open(popup::SOLDIER_SELECT_SELL); }

}  // namespace ns_unit::soldier
