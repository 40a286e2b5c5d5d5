#pragma once
// The stat rows of one owned item: its stats at its reinforcement level as
// they apply to a hero, or, for an unanalysed item, the stats it may roll
// with their values hidden ("???").
#include <cstdint>
#include <string_view>

#include "abilities/stat_item.h"
#include "abilities/unit_stat_data.h"
#include "hero_screens/stat_line_item.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"

namespace ns_equipment::manage::manage::detail::stat {

class item_data : public ListView::ListViewItemData {
 public:
  item_data(const ns_unit::stat_data& in_stat, bool in_is_hidden) : stat_data_(in_stat), is_hidden_(in_is_hidden) {}
  const ns_unit::stat_data& stat_data() const { return stat_data_; }
  bool is_hidden() const { return is_hidden_; }

 private:
  ns_unit::stat_data stat_data_;
  bool is_hidden_ = false;
};

class item : public ns_hero_ui::stat_line_item<item_data, ns_stat::stat_item> {
 public:
  bool refresh() override;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_manage/stat_item";
  // (owned item, hero index); false before set-up, without the item or without stats.
  bool refresh(const logic::enums::obj_list& in_obj_list);
};

// Registers the row template; the number registered now.
int register_stat_item_template();

}  // namespace ns_equipment::manage::manage::detail::stat
