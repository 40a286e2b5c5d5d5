#pragma once
// The manage tab's inventory panel: six kind tabs (sword, bow, cane,
// shield, ring, necklace) over their kind parts. It follows the chosen item
// to its kind's tab and marks it there, and opens the multi-select popups.
// Children: "tab" (item_sword .. item_necklace) and the six kind parts.
#include <cstdint>
#include <string_view>

#include "frame/component_custom_callback.h"
#include "item_screens/equipment/manage_inventory_list.h"
#include "ui/part_base.h"

namespace ns_equipment::manage::manage::inventory {

class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_equipment.manage.manage.inventory.inventory";
  enum type : int32_t { NONE = 0, WEAPON_SWORD = 1, WEAPON_BOW = 2, WEAPON_CANE = 3, SHIELD = 4, RING = 5, NECKLACE = 6 };

  static type convert_equipment_type_to_tab_type(int32_t in_type, int32_t in_sub_type);
  static int32_t convert_tab_type_to_equipment_type(type in_tab);
  static int32_t convert_tab_type_to_equipment_sub_type(type in_tab);

  bool add_event() override;
  bool remove_event() override;
  void reset();
  void onClickTab(type in_tab);
  int set_part(type in_tab);
  int refresh_current_part();
  void onRefresh(int32_t in_scene, int32_t in_hero);
  void onItemRefresh(int32_t in_scene, int32_t in_hero, int32_t in_type, int32_t in_inventory_index);
  int select_item(int32_t in_inventory_index);
  void onSelectSellClick();
  void onSelectDisassembleClick();
  void onSelectAnalyzeClick();

  type current_tab() const { return part_base_.current_type(); }
  int32_t scene_index() const { return scene_index_; }

 protected:
  void awake() override;

 private:
  void init();

  bool is_show_hidden_ = true;
  part_base<type> part_base_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_equipment::manage::manage::inventory
