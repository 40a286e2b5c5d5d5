#pragma once
// The equipment popup reached from the world map menu, and an owned item
// brought into its detail panel as a person does: its kind's tab, then its
// grid cell, both tapped. An item is chosen by its inventory index, never by
// where the grid sorts it.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/game_object.h"
#include "item_screens/equipment/equipment_detail.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/manage_inventory_list.h"
#include "support/tap.h"
#include "ui/popup_mgr.h"

namespace e2e_support {

template <class Base>
class equipment_taps : public Base {
 protected:
  using detail_panel = ns_equipment::manage::manage::detail::detail;

  ns_equipment::manage::equipment_manage* open_equipment() {
    using ns_popup::popup_enum;
    if (!this->tap_map_menu("btn_equipment")) return nullptr;
    if (!this->shown_and_settled(popup_enum::index::EQUIPMENT_MANAGE)) return nullptr;
    this->settle(10);
    return dynamic_cast<ns_equipment::manage::equipment_manage*>(
        ns_popup::popup_mgr::instance().get_item(popup_enum::index::EQUIPMENT_MANAGE));
  }
  // The equipment popup with the item in its detail. Null (with the reason
  // reported) when it cannot be.
  detail_panel* select(const char* in_kind_tab, int32_t in_inventory) {
    ns_equipment::manage::equipment_manage* manage = open_equipment();
    if (!manage) return ADD_FAILURE() << "the equipment popup does not open", nullptr;
    // The kind shown already takes no tap on its own tab.
    if (this->tap(in_kind_tab, manage->owner())) this->settle(10);
    engine::game_object* sort = nullptr;
    engine::vec2 centre;
    if (!test_support::find_reachable("sort", manage->owner(), sort, centre)) return ADD_FAILURE() << "no grid", nullptr;
    auto* grid = sort->parent()->get_component<ns_equipment::manage::manage::inventory::part_equipment>()->get_list();
    for (int i = 0; i < grid->data_count(); ++i) {
      if (grid->GetDataType(i)->inventory_index() != in_inventory || !grid->GetItemType(i)) continue;
      auto* detail = manage->owner()->find_child("contents/manage/detail")->template get_component<detail_panel>();
      // A tap on the item already chosen puts it on (double clicks are off): the player taps only another one.
      if (detail->inventory_index() == in_inventory) return detail;
      if (auto tapped = this->tap(*grid->GetItemType(i)->owner()); !tapped)
        return ADD_FAILURE() << tapped.message(), nullptr;
      this->settle(5);
      if (detail->inventory_index() == in_inventory) return detail;
      return ADD_FAILURE() << "the detail shows " << detail->inventory_index(), nullptr;
    }
    return ADD_FAILURE() << "the grid shows no item " << in_inventory, nullptr;
  }
};

}  // namespace e2e_support
